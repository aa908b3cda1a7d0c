/*
 * Builds short, one-line quotes of bad input and the translated messages for bad integers, times
 * and ports. Cita cuts a text to MaxCita characters, escapes its control characters and adds an
 * ellipsis when it cut. Both LanzarEnteroNoValido overloads quote the text this way and throw
 * quenlap::Error through one shared helper.
 */
#include "base/textoerror.h"

#include "base/error.h"

#include <QCoreApplication>

namespace quenlap {

namespace {

QString Escape(char16_t c)
{
    switch (c) {
    case u'\t':
        return QStringLiteral("\\t");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\n':
        return QStringLiteral("\\n");
    default:
        break;
    }
    const QString cifras = QString::number(c, 16).toUpper();
    if (c < 0x100)
        return QStringLiteral("\\x") + cifras.rightJustified(2, QLatin1Char('0'));
    return QStringLiteral("\\u") + cifras.rightJustified(4, QLatin1Char('0'));
}

[[noreturn]] void EnteroNoValido(const QString &cita)
{
    throw Error(
        QCoreApplication::translate("textoerror", "'%1' no es un valor entero válido").arg(cita));
}

bool EsControl(char16_t c)
{
    // C0, DEL and C1 controls, and the line and paragraph separators, which break a line too.
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

} // namespace

QString Cita(QStringView texto)
{
    // The cut counts source characters, not escaped ones, so a quote full of controls can run
    // longer than MaxCita.
    const QStringView corte = texto.first(std::min(texto.size(), MaxCita));
    QString cita;
    cita.reserve(corte.size() + 8);
    for (const QChar c : corte) {
        if (EsControl(c.unicode()))
            cita += Escape(c.unicode());
        else
            cita += c;
    }
    if (corte.size() < texto.size())
        cita += QChar(0x2026);
    return cita;
}

// One byte more than MaxCita is decoded, so the text overload still sees a cut and adds the
// ellipsis.
QString Cita(QByteArrayView texto)
{
    // Only the start is decoded: a record can be megabytes long.
    return Cita(QString::fromLatin1(texto.first(std::min(texto.size(), MaxCita + 1))));
}

void LanzarEnteroNoValido(QStringView texto)
{
    EnteroNoValido(Cita(texto));
}

void LanzarEnteroNoValido(QByteArrayView texto)
{
    EnteroNoValido(Cita(texto));
}

void LanzarTiempoNoValido()
{
    throw Error(QCoreApplication::translate("textoerror", "Valor no válido para un tiempo"));
}

QString TextoPuertoNoValido(int puerto)
{
    return QCoreApplication::translate("textoerror", "Puerto no válido %1").arg(puerto);
}

} // namespace quenlap
