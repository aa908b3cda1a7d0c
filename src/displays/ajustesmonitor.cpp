/*
 * Reads and writes the Monitor page's settings in an ini file and hands them to a
 * TPanelInformacion. Leer starts from the defaults and overlays each key, converting colour text
 * through StringToColor and collecting a warning for each colour that fails. Only the column
 * checks are written back. ConfigurarPanel defines the panel's eleven columns from ColumnasVentana
 * and copies the colours. Then AplicarColumnas replaces the initial visibility with the checks and
 * refits the font.
 */
#include "displays/ajustesmonitor.h"

#include "base/inifile.h"
#include "displays/panelinformacion.h"

#include <QCoreApplication>

namespace quenlap {

namespace {

const QString Monitor = QStringLiteral("MONITOR");

// Whether a column is shown before the menu's checks replace it.
constexpr std::array<bool, TAjustesMonitor::NumColumnas> VisibleInicial = {
    false, false, true, true, true, true, true, true, true, true, true};

// The colour held is written as text for the default, so a missing key reads back the same colour;
// a value that does not convert is reported, and the colour held is kept.
void LeerColor(const IniFile &ini, const QString &seccion, const char *clave, TColor &color,
               QStringList &avisos)
{
    const QString nombre = QString::fromLatin1(clave);
    const QString texto = ini.readString(seccion, nombre, ColorToString(color));
    // Converting into a copy means color changes only when StringToColor reports success.
    TColor leido = color;
    if (StringToColor(texto, leido)) {
        color = leido;
        return;
    }
    avisos << QCoreApplication::translate("TAjustesMonitor",
                                          "El color \"%1\" de [%2] %3 no es válido; se usa %4")
                  .arg(texto, seccion, nombre, ColorToString(color));
}

} // namespace

const std::array<ColumnaMonitor, TAjustesMonitor::NumColumnas> TAjustesMonitor::ColumnasVentana = {{
    {"p", "10", TDatoMonitor::Derecha},
    {"n", "10", TDatoMonitor::Derecha},
    {"name", "Nombre Piloto ", TDatoMonitor::Izquierda},
    {"laps", "9999", TDatoMonitor::Derecha},
    {"time", "00:00:00.0", TDatoMonitor::Derecha},
    {"diff", " +00.000 ", TDatoMonitor::Derecha},
    {"gap", " +00.000 ", TDatoMonitor::Derecha},
    {"last", " 00:00.000", TDatoMonitor::Derecha},
    {"best", "  00.000 (0000)", TDatoMonitor::Derecha},
    {"mean", "  00.000", TDatoMonitor::Derecha},
    {"est", "9999", TDatoMonitor::Derecha},
}};

const std::array<const char *, TAjustesMonitor::NumColumnas> TAjustesMonitor::ClavesColumnas = {
    "Posicion",   "Numero",       "Piloto",      "Vueltas",     "TiempoTotal", "DifSiguiente",
    "DifPrimero", "TiempoUltima", "TiempoMejor", "TiempoMedio", "Estimacion"};

void TAjustesMonitor::Leer(const IniFile &ini, QStringList &avisos)
{
    *this = TAjustesMonitor();
    // Each check is keyed by ClavesColumnas at the same index, and index i stands for panel column
    // i + 1.
    for (std::size_t i = 0; i < Columnas.size(); ++i)
        Columnas[i] = ini.readBool(Monitor, QString::fromLatin1(ClavesColumnas[i]), Columnas[i]);
    LeerColor(ini, Monitor, "ColorLetraMonitor", ColorLetraMonitor, avisos);
    LeerColor(ini, Monitor, "ColorLetraMonitor2", ColorLetraMonitor2, avisos);
    LeerColor(ini, Monitor, "ColorSombraLetraMonitor", ColorSombraLetraMonitor, avisos);
    LeerColor(ini, Monitor, "ColorCabeceraMonitor", ColorCabeceraMonitor, avisos);
    LeerColor(ini, Monitor, "ColorLetraCabeceraMonitor", ColorLetraCabeceraMonitor, avisos);
    LeerColor(ini, Monitor, "ColorFondoMonitor", ColorFondoMonitor, avisos);
    FicheroFondoMonitor =
        ini.readString(Monitor, QStringLiteral("FicheroFondoMonitor"), QStringLiteral("default"));
    // The fastest-lap colour is read from section COLORES, not MONITOR.
    LeerColor(ini, QStringLiteral("COLORES"), "VueltaRapida", VueltaRapida, avisos);
}

void TAjustesMonitor::EscribirColumnas(IniFile &ini) const
{
    for (std::size_t i = 0; i < Columnas.size(); ++i)
        ini.writeBool(Monitor, QString::fromLatin1(ClavesColumnas[i]), Columnas[i]);
}

bool TAjustesMonitor::FondoPorDefecto() const
{
    // The comparison ignores case, so "DEFAULT" also selects the built-in background.
    return FicheroFondoMonitor.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0;
}

void ConfigurarPanel(TPanelInformacion &panel, const TAjustesMonitor &ajustes)
{
    panel.ColorLetraCabecera = ajustes.ColorLetraCabeceraMonitor;
    panel.ColorCabecera = ajustes.ColorCabeceraMonitor;
    panel.ColorLetra2 = ajustes.ColorLetraMonitor2;
    panel.ColorLetra = ajustes.ColorLetraMonitor;
    panel.ColorSombra = ajustes.ColorSombraLetraMonitor;
    panel.ColorRapida = ajustes.VueltaRapida;
    // Panel columns are numbered from 1, so array index 0 defines column 1.
    for (std::size_t i = 0; i < TAjustesMonitor::ColumnasVentana.size(); ++i) {
        const ColumnaMonitor &columna = TAjustesMonitor::ColumnasVentana[i];
        panel.DefineColumna(int(i) + 1, VisibleInicial[i], QString::fromLatin1(columna.muestra),
                            QString::fromLatin1(columna.titulo), columna.alineacion);
    }
    // This must come last: DefineColumna sets visibility from VisibleInicial, and the checks then
    // override it.
    AplicarColumnas(panel, ajustes.Columnas);
}

void AplicarColumnas(TPanelInformacion &panel,
                     const std::array<bool, TAjustesMonitor::NumColumnas> &checks)
{
    // Panel column 0 is left untouched, and checks[0] goes to Columnas[1].
    for (std::size_t i = 0; i < checks.size(); ++i)
        panel.Columnas[i + 1].Visible = checks[i];
    panel.CalculaColumnas();
    // With a list the new size already redraws; without one the header still has to be drawn.
    panel.AjustaTamanoLetra(0);
    if (!panel.TieneLista())
        panel.Redibuja(nullptr);
}

} // namespace quenlap
