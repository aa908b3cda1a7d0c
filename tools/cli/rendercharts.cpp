/*
 * Draws the lap chart and the position chart of a race data file into PNG files. Both functions
 * first run prepare, which parses the shared options, requires a file, takes no own options, sets
 * the 1280x720 default and loads the race with its standings. The competitors, and for positions
 * also the laps, are then fed to the display classes and their picture is written.
 */
#include "rendercharts.h"

#include "base/clock.h"
#include "displays/graficoposiciones.h"
#include "displays/vistaclasificacion.h"
#include "displays/vistarejilla.h"
#include "model/datosrejilla.h"
#include "picture.h"
#include "racewindow/graficavueltas.h"
#include "racewindow/qcustomplotqt.h"

#include <QImage>

#include <vector>

namespace cli {

namespace {

const QSize DefaultSize(1280, 720);
constexpr int SmallestPositionChart = 100;

// Reads the arguments and the race; 0 when both are good.
int prepare(const QStringList &arguments, PictureArguments &picture, LoadedRace &race)
{
    // Bad usage gives 2; otherwise the load status passes through, which is 1 for a file that
    // cannot be read.
    if (!parsePictureArguments(arguments, {}, {}, true, picture))
        return 2;
    // The size stays invalid when --size was not given, because parseSize only writes on success.
    if (!picture.size.isValid())
        picture.size = DefaultSize;
    race.file = picture.file;
    return loadRaceForPicture(race);
}

} // namespace

int renderLapChart(const QStringList &arguments)
{
    PictureArguments picture;
    LoadedRace race;
    if (const int status = prepare(arguments, picture, race))
        return status;

    quenlap::TGraficaVueltas grafica;
    // In standings order, as a race window meets the competitors of a file.
    for (const auto &coche : race.coches)
        grafica.NuevoCorredor(*coche);
    grafica.RecargarMedias();
    // The widget and its plot are both resized before Replot, so that toPixmap draws at the
    // requested size.
    grafica.resize(picture.size);
    grafica.XYPlot->resize(picture.size);
    grafica.Replot();
    const QImage image =
        grafica.XYPlot->toPixmap(picture.size.width(), picture.size.height()).toImage();
    return writePicture(image, picture.output);
}

int renderPositions(const QStringList &arguments)
{
    PictureArguments picture;
    LoadedRace race;
    if (const int status = prepare(arguments, picture, race))
        return status;
    // For example 1280x99 is refused with 2 after the race has already loaded.
    if (picture.size.width() < SmallestPositionChart ||
        picture.size.height() < SmallestPositionChart) {
        reportError(QStringLiteral("the position chart needs at least 100x100"));
        return 2;
    }

    // Declared before rejilla, which is built from it, so it is destroyed after rejilla.
    std::vector<std::vector<quenlap::TVueltaCorredor *>> porNumero;
    quenlap::TDatosRejilla rejilla(porNumero);
    // Every competitor gets a column before any lap is added.
    for (const auto &coche : race.coches)
        rejilla.NuevaColumna(*coche);
    for (const auto &vuelta : race.vueltas)
        rejilla.AnadirVuelta(*vuelta);

    const quenlap::VistaListaCoches vista(race.coches);
    const quenlap::VistaRejilla pasos(rejilla);
    quenlap::TGraficoPosiciones grafico(vista, pasos, quenlap::Clock::system());
    grafico.PonerTamano(picture.size);
    // On false, which the comment below ties to a race without competitors, a black picture of the
    // requested size is written instead.
    if (!grafico.DibujarPosiciones(true, true)) {
        // A race without competitors: the chart's empty black field.
        QImage empty(picture.size, QImage::Format_RGB32);
        empty.fill(Qt::black);
        return writePicture(empty, picture.output);
    }
    return writePicture(grafico.Imagen(), picture.output);
}

} // namespace cli
