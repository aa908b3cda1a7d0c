#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quenlap {

// The two built-in sounds of the DS Router feed: "SonidoInicio" (race start and end) and
// "SonidoVuelta" (each lap). They are short tones synthesised here, played without waiting; a
// new sound cuts off the one still playing. A machine without a sound device hears nothing and
// is told nothing.
class Sonidos
{
public:
    static void Sonido(const QString &Nombre);

    // Tests record the sounds asked for instead of playing them.
    static void Grabar(bool grabar);
    // The names asked for since the last call, oldest first.
    static QStringList TomarGrabados();

    // The sound as a WAV file (16-bit mono PCM); empty for a name that is no sound of ours.
    static QByteArray Wav(const QString &Nombre);
};

} // namespace quenlap
