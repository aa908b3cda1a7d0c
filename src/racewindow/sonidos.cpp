/*
 * Synthesises the two named sounds as 16-bit mono PCM WAV data and plays them through a player
 * created on first use. Sonido either records the name, while Grabar(true) holds, or hands it to
 * the player. The player, a child of the application, writes each sound's WAV into a temporary
 * folder and loads one QSoundEffect per file. Wav builds the RIFF header around the samples made
 * by Muestras, and the player writes its output to disk.
 */
#include "racewindow/sonidos.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace quenlap {

namespace {

// Samples per second; the header's byte rate is this times 2 bytes per sample.
constexpr int Muestreo = 22050;

// One tone of a sound: its pitch and how long it lasts.
struct Tono
{
    double hercios;
    int ms;
};

// A rising two-note chime for starts and ends; one short blip per lap, so a lap every few
// seconds stays pleasant.
const std::map<QString, std::vector<Tono>> &Tonos()
{
    static const std::map<QString, std::vector<Tono>> tonos = {
        {QStringLiteral("SonidoInicio"), {{660.0, 180}, {990.0, 320}}},
        {QStringLiteral("SonidoVuelta"), {{1320.0, 90}}},
    };
    return tonos;
}

// Little-endian, low byte first, as the WAV format stores its integers.
void Anadir16(QByteArray &bytes, quint16 valor)
{
    bytes.append(char(valor & 0xFF));
    bytes.append(char(valor >> 8));
}

void Anadir32(QByteArray &bytes, quint32 valor)
{
    Anadir16(bytes, quint16(valor & 0xFFFF));
    Anadir16(bytes, quint16(valor >> 16));
}

QByteArray Muestras(const std::vector<Tono> &tonos)
{
    QByteArray muestras;
    for (const Tono &tono : tonos) {
        // Integer arithmetic: 90 ms gives 22050 * 90 / 1000 = 1984 samples.
        const int total = Muestreo * tono.ms / 1000;
        // A short fade at both ends keeps the tone from clicking.
        const int rampa = Muestreo / 200;
        for (int i = 0; i < total; ++i) {
            // Rises from 0 over the first 110 samples, falls to 0 at the last one, and stays at 1
            // between; for a tone shorter than two ramps the two slopes meet below 1.
            const double envolvente =
                std::min({1.0, double(i) / rampa, double(total - 1 - i) / rampa});
            // Peak amplitude is 0.45 of full scale, about 14745.
            const double valor =
                0.45 * envolvente * std::sin(2.0 * std::numbers::pi * tono.hercios * i / Muestreo);
            // The rounded value is made signed 16-bit and then written as its unsigned bit
            // pattern, so negative samples are stored in two's complement.
            Anadir16(muestras, quint16(qint16(std::lround(valor * 32767.0))));
        }
    }
    return muestras;
}

// The player of the process, a child of the application so that it goes before Qt does.
class Reproductor final : public QObject
{
public:
    Reproductor() : QObject(QCoreApplication::instance())
    {
        // Without an audio output or a usable temporary folder, efectos stays empty and Tocar
        // plays nothing.
        if (QMediaDevices::audioOutputs().isEmpty() || !carpeta.isValid())
            return;
        for (const auto &[nombre, tonos] : Tonos()) {
            QFile fichero(carpeta.filePath(nombre + QStringLiteral(".wav")));
            // A sound whose file cannot be written gets no effect and is never heard.
            if (!fichero.open(QIODevice::WriteOnly) || fichero.write(Sonidos::Wav(nombre)) < 0)
                continue;
            // Closed so the whole file is on disk before the effect reads it.
            fichero.close();
            auto *efecto = new QSoundEffect(this);
            efecto->setSource(QUrl::fromLocalFile(fichero.fileName()));
            efectos[nombre] = efecto;
        }
    }

    void Tocar(const QString &nombre)
    {
        const auto encontrado = efectos.find(nombre);
        // A name with no loaded effect plays nothing.
        if (encontrado == efectos.end())
            return;
        // Every effect is stopped first, the chosen one included, so only one sound is heard at a
        // time.
        for (const auto &[otro, efecto] : efectos)
            efecto->stop();
        encontrado->second->play();
    }

private:
    QTemporaryDir carpeta;
    std::map<QString, QSoundEffect *> efectos;
};

// While true, Sonido records names instead of playing them.
bool grabando = false;

QStringList &Grabados()
{
    static QStringList grabados;
    return grabados;
}

Reproductor *ElReproductor()
{
    // The QPointer goes null when the player is destroyed with the application, so a later call
    // can build a new one; without an application, nothing is built and null is returned.
    static QPointer<Reproductor> reproductor;
    if (!reproductor && QCoreApplication::instance())
        reproductor = new Reproductor();
    return reproductor.data();
}

} // namespace

void Sonidos::Sonido(const QString &Nombre)
{
    if (grabando) {
        Grabados().append(Nombre);
        return;
    }
    if (Reproductor *reproductor = ElReproductor())
        reproductor->Tocar(Nombre);
}

void Sonidos::Grabar(bool grabar)
{
    grabando = grabar;
    // Switching either way drops the names recorded so far.
    Grabados().clear();
}

QStringList Sonidos::TomarGrabados()
{
    // Hands back the list and leaves an empty one in its place.
    return std::exchange(Grabados(), {});
}

QByteArray Sonidos::Wav(const QString &Nombre)
{
    const auto encontrado = Tonos().find(Nombre);
    if (encontrado == Tonos().end())
        return {};
    const QByteArray muestras = Muestras(encontrado->second);
    QByteArray wav("RIFF");
    // The RIFF size counts everything after this field: 4 ("WAVE") + 24 (fmt chunk) + 8 (data
    // header) = 36, plus the samples; 1984 samples (3968 bytes) give 4004.
    Anadir32(wav, quint32(36 + muestras.size()));
    wav += "WAVEfmt ";
    // The fmt chunk of plain PCM is 16 bytes long.
    Anadir32(wav, 16);
    Anadir16(wav, 1); // PCM
    Anadir16(wav, 1); // mono
    Anadir32(wav, Muestreo);
    // Byte rate: 22050 samples of 2 bytes each second.
    Anadir32(wav, Muestreo * 2);
    // Block align 2 and 16 bits per sample, for one channel.
    Anadir16(wav, 2);
    Anadir16(wav, 16);
    wav += "data";
    Anadir32(wav, quint32(muestras.size()));
    return wav + muestras;
}

} // namespace quenlap
