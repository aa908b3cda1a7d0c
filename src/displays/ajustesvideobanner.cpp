/*
 * Loads and saves the scoreboard's settings in section VideoBanner. Each key that is missing falls
 * back to the value the struct already holds.
 */
#include "displays/ajustesvideobanner.h"

#include "base/inifile.h"

namespace quenlap {

namespace {

const QString Seccion = QStringLiteral("VideoBanner");

} // namespace

void TAjustesVideoBanner::Leer(const IniFile &ini)
{
    NumeroPilotos = ini.readInteger(Seccion, QStringLiteral("NumeroPilotos"), NumeroPilotos);
    MuestraDiff = ini.readBool(Seccion, QStringLiteral("MuestraDiff"), MuestraDiff);
    MuestraBest = ini.readBool(Seccion, QStringLiteral("MuestraBest"), MuestraBest);
    MuestraTitulo = ini.readBool(Seccion, QStringLiteral("MuestraTitulo"), MuestraTitulo);
    MuestraLeyenda = ini.readBool(Seccion, QStringLiteral("MuestraLeyenda"), MuestraLeyenda);
    Vertical = ini.readBool(Seccion, QStringLiteral("Vertical"), Vertical);
    FontSize = ini.readInteger(Seccion, QStringLiteral("FontSize"), FontSize);
    FontName = ini.readString(Seccion, QStringLiteral("FontName"), FontName);
    // Logo alone falls back to empty rather than to the value held, so a file without the key
    // resets it to the built-in picture.
    Logo = ini.readString(Seccion, QStringLiteral("Logo"), QString());
}

void TAjustesVideoBanner::Escribir(IniFile &ini) const
{
    // Logo is left out because it is only ever read.
    ini.writeBool(Seccion, QStringLiteral("MuestraDiff"), MuestraDiff);
    ini.writeBool(Seccion, QStringLiteral("MuestraBest"), MuestraBest);
    ini.writeBool(Seccion, QStringLiteral("MuestraTitulo"), MuestraTitulo);
    ini.writeBool(Seccion, QStringLiteral("MuestraLeyenda"), MuestraLeyenda);
    ini.writeBool(Seccion, QStringLiteral("Vertical"), Vertical);
    ini.writeInteger(Seccion, QStringLiteral("NumeroPilotos"), NumeroPilotos);
    ini.writeInteger(Seccion, QStringLiteral("FontSize"), FontSize);
    ini.writeString(Seccion, QStringLiteral("FontName"), FontName);
}

} // namespace quenlap
