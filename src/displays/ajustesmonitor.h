#pragma once

#include "base/colors.h"

#include <QString>
#include <QStringList>

#include <array>

namespace quenlap {

class IniFile;
class TPanelInformacion;

// One column as the race window defines it for the panel.
struct ColumnaMonitor
{
    const char *titulo;
    const char *muestra;
    int alineacion;
};

// The Monitor page's settings of "quenlap.ini": the column checks and the colours of section
// "MONITOR", the background file and the fastest-lap colour of section "COLORES".
struct TAjustesMonitor
{
    static constexpr int NumColumnas = 11;
    // Keys of the column checks, in the order of the panel's columns 1 to 11.
    static const std::array<const char *, NumColumnas> ClavesColumnas;
    // Caption keys, width samples and alignments of panel columns 1 to 11.
    static const std::array<ColumnaMonitor, NumColumnas> ColumnasVentana;

    std::array<bool, NumColumnas> Columnas = {true, false, true, true, true, true,
                                              true, true,  true, true, true};
    TColor ColorLetraMonitor = Colores::clWhite;
    TColor ColorLetraMonitor2 = Colores::clYellow;
    TColor ColorSombraLetraMonitor = Colores::clBlack;
    TColor ColorCabeceraMonitor = Colores::clNavy;
    TColor ColorLetraCabeceraMonitor = Colores::clWhite;
    TColor ColorFondoMonitor = Colores::clWhite;
    QString FicheroFondoMonitor = QStringLiteral("default");
    TColor VueltaRapida = Colores::clFuchsia;

    // Reads every value; a colour that does not convert keeps its default and adds a message
    // to avisos.
    void Leer(const IniFile &ini, QStringList &avisos);
    // Only the column checks are written back.
    void EscribirColumnas(IniFile &ini) const;

    // FicheroFondoMonitor "default" in any case.
    bool FondoPorDefecto() const;
};

// The race window's column set (captions, samples, alignments), the checks and the colours
// given to a panel, then the columns applied: what a new Monitor page does.
void ConfigurarPanel(TPanelInformacion &panel, const TAjustesMonitor &ajustes);
// Copies the checks to the panel's columns and fits the font to the width.
void AplicarColumnas(TPanelInformacion &panel,
                     const std::array<bool, TAjustesMonitor::NumColumnas> &checks);

} // namespace quenlap
