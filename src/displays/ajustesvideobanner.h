#pragma once

#include <QString>

namespace quenlap {

class IniFile;

// The scoreboard's settings in section [VideoBanner] of "tarvel.ini".
struct TAjustesVideoBanner
{
    int NumeroPilotos = 0;
    bool MuestraDiff = true;
    bool MuestraBest = true;
    bool MuestraTitulo = true;
    bool MuestraLeyenda = true;
    bool Vertical = false;
    int FontSize = 16;
    QString FontName = QStringLiteral("Calibri");
    // Read only: the file of the logo picture, empty for the built-in one.
    QString Logo;

    // Each key that is missing keeps the value held.
    void Leer(const IniFile &ini);
    // Every key but "Logo".
    void Escribir(IniFile &ini) const;
};

} // namespace quenlap
