/*
 * Draws the Monitor page of a race's final standings into a PNG. A strip across the top carries
 * the file name, the final time, the lap count and two red status images. Below it, an information
 * panel is filled from the race view. Both are styled from the settings in the RutaQuenlapIni
 * file. Warnings met while reading the settings are printed but do not stop the picture.
 */
#include "base/global.h"
#include "base/inifile.h"
#include "commands.h"
#include "displays/ajustesmonitor.h"
#include "displays/dibujomonitor.h"
#include "displays/franjamonitor.h"
#include "displays/imagenesmonitor.h"
#include "displays/panelinformacion.h"
#include "displays/relojcarrera.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"
#include "picture.h"

#include <QFileInfo>

namespace cli {

namespace {

// The highest Vueltas of any competitor, or 0 for an empty list; for laps 12, 15 and 14 it gives
// 15.
int VueltasCarrera(const quenlap::TListaCoches &coches)
{
    int vueltas = 0;
    for (const auto &coche : coches)
        vueltas = std::max(vueltas, coche->Vueltas);
    return vueltas;
}

} // namespace

// The Monitor page of a race's final standings, with the settings of the settings folder.
int renderMonitor(const QStringList &arguments)
{
    using namespace quenlap;
    PictureArguments parsed;
    // Set before parsing, so a valid --size replaces it and a missing one keeps 1280x720.
    parsed.size = QSize(1280, 720);
    if (!parsePictureArguments(arguments, {}, {}, true, parsed))
        return 2;
    LoadedRace race;
    race.file = parsed.file;
    if (const int status = loadRaceForPicture(race); status != 0)
        return status;

    TAjustesMonitor ajustes;
    QStringList avisos;
    ajustes.Leer(IniFile(RutaQuenlapIni()), avisos);
    TFranjaMonitor franja;
    // The strip is as wide as the picture and TFranjaMonitor::Alto high.
    franja.Fondo = FondoFranja(ajustes, QSize(parsed.size.width(), TFranjaMonitor::Alto), avisos);
    // Printed after FondoFranja, so warnings from both reading and the strip background appear.
    for (const QString &aviso : avisos)
        reportError(aviso);
    franja.ColorDescripcion = ajustes.ColorCabeceraMonitor;
    franja.ColorLetraDescripcion = ajustes.ColorLetraCabeceraMonitor;
    franja.Descripcion = QFileInfo(parsed.file).completeBaseName();
    const VistaListaCoches vista(race.coches);
    franja.Crono = TiempoFinal(vista);
    franja.Vueltas = QString::number(VueltasCarrera(race.coches));
    franja.ImagenCrono = ImagenesMonitor::DibujarEstado(ImagenesMonitor::Estado::Rojo, true);
    franja.ImagenVueltas = ImagenesMonitor::DibujarEstado(ImagenesMonitor::Estado::Rojo, false);

    // Declared before the panel, so the image the panel points at outlives it; without a
    // background the panel gets nullptr.
    const std::optional<QImage> fondo = FondoPanel(ajustes);
    // The panel's height comes from AltoTabla of the picture height.
    TPanelInformacion panel(QSize(parsed.size.width(), AltoTabla(parsed.size.height())),
                            fondo ? &*fondo : nullptr);
    panel.Ventana = &vista;
    ConfigurarPanel(panel, ajustes);
    panel.Redibuja(&vista);
    return writePicture(DibujarPaginaMonitor(panel, franja, parsed.size), parsed.output);
}

} // namespace cli
