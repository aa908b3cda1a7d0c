#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace quenlap {

// Texts that error messages quote come from files and sockets: any length, any character. A quote
// shows at most MaxCita characters of them, with "…" where it was cut, and control characters as
// escapes ("\t", "\r", "\n", "\x1B"), so a message stays one short readable line.
inline constexpr qsizetype MaxCita = 40;
QString Cita(QStringView texto);
// 8-bit text (a DS Router record) read as Latin-1.
QString Cita(QByteArrayView texto);

// The failures of reading numbers and times that race files and DS Router records share, in the
// language in force. Throw quenlap::Error.
[[noreturn]] void LanzarEnteroNoValido(QStringView texto);
[[noreturn]] void LanzarEnteroNoValido(QByteArrayView texto);
[[noreturn]] void LanzarTiempoNoValido();

// "Puerto no válido" and the port, in the language in force.
QString TextoPuertoNoValido(int puerto);

} // namespace quenlap
