/*
 * Reads and writes the web settings in the [WEB] section of an IniFile, using the same key names
 * both ways.
 */
#include "web/ajustesweb.h"

#include "base/inifile.h"

namespace quenlap {

namespace {

const QString Seccion = QStringLiteral("WEB");

} // namespace

void AjustesWeb::Leer(const IniFile &ini)
{
    Activo = ini.readBool(Seccion, QStringLiteral("Activo"), false);
    const int puerto = ini.readInteger(Seccion, QStringLiteral("Puerto"), PuertoInicial);
    // A port of 0 or 70000 in the file falls back to 8080 instead of being clamped to the nearest
    // valid port.
    Puerto = puerto >= 1 && puerto <= 65535 ? puerto : PuertoInicial;
    RedLocal = ini.readBool(Seccion, QStringLiteral("RedLocal"), false);
    const int retraso = ini.readInteger(Seccion, QStringLiteral("Retraso"), 0);
    // A negative delay, or one above 120 seconds, reads as no delay: 300 gives 0.
    Retraso = retraso >= 0 && retraso <= RetrasoMaximo ? retraso : 0;
    Publicar = ini.readBool(Seccion, QStringLiteral("Publicar"), false);
    Broker = ini.readString(Seccion, QStringLiteral("Broker"), QString());
}

void AjustesWeb::Escribir(IniFile &ini) const
{
    ini.writeBool(Seccion, QStringLiteral("Activo"), Activo);
    ini.writeInteger(Seccion, QStringLiteral("Puerto"), Puerto);
    ini.writeBool(Seccion, QStringLiteral("RedLocal"), RedLocal);
    ini.writeInteger(Seccion, QStringLiteral("Retraso"), Retraso);
    ini.writeBool(Seccion, QStringLiteral("Publicar"), Publicar);
    ini.writeString(Seccion, QStringLiteral("Broker"), Broker);
}

} // namespace quenlap
