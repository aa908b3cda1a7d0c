// Speed of the track replay: one tick of 20 cars on a 2,000-point path painted into a 1280×720
// image, beside a plain fill of that image; and live laps per second in a race window with and
// without the replay running on its page.
// Run by hand on a release build: bench_replay

#include "base/clock.h"
#include "base/global.h"
#include "base/inifile.h"
#include "cifras.h"
#include "model/generadorcarrera.h"
#include "pistabench.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/panelpista.h"
#include "replay/imagencapas.h"
#include "replay/lapsimulator.h"
#include "replay/trackarchive.h"
#include "replay/trackpath.h"
#include "replay/tracksimulator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace quenlap;

namespace {

constexpr int Coches = 20;
constexpr QSize Tamano(1280, 720);

// Microseconds per tick painted, over many frames of a running replay.
void Tick(const QString &pista, int Cuadros)
{
    ManualClock reloj;
    TImagenCapas capas;
    capas.TamanoPadre = Tamano;
    TTrackSimulator simulador(capas, reloj);
    simulador.LoadFromFile(pista);
    simulador.SetShowPath(true);
    TLapSimulator &animacion = simulador.Animacion();
    for (int coche = 1; coche <= Coches; ++coche) {
        animacion.AddCar(Colores::clRed, coche, QStringLiteral("Coche %1").arg(coche));
        for (int vuelta = 0; vuelta < 100; ++vuelta)
            animacion.AddLap(coche, (5.0 + coche * 0.05) / 86400);
    }
    simulador.StartReplay(false);
    QImage pantalla(Tamano, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer t;
    t.start();
    for (int cuadro = 0; cuadro < Cuadros; ++cuadro) {
        reloj.advanceMs(16);
        animacion.Tick();
        QPainter painter(&pantalla);
        capas.Pintar(painter);
    }
    const double tick = t.nsecsElapsed() / 1e3 / Cuadros;
    t.restart();
    for (int cuadro = 0; cuadro < Cuadros; ++cuadro)
        pantalla.fill(QColor(cuadro % 256, 0, 0));
    const double relleno = t.nsecsElapsed() / 1e3 / Cuadros;
    std::printf("replay tick:      %7.1f us (20 cars, 2000 points, painted 1280x720; "
                "target <= 2000 us)\n",
                tick);
    bench::Cifra("replay tick, 20 cars, 2000 points, 1280x720", tick, "us", bench::Objetivo::Hasta,
                 2000);
    std::printf("QImage fill:      %7.1f us (1280x720); tick / fill = %.1f\n", relleno,
                tick / relleno);
}

QStringList LineasCorredores()
{
    QStringList lineas;
    for (int numero = 1; numero <= Coches; ++numero)
        lineas << QStringLiteral("%1\t%1\tPiloto %1").arg(numero);
    return lineas;
}

// Live laps, each followed by the events (and so the replay's frames and painting), on the
// "Corredores" page with the track shown: the replay running, or stopped.
double VueltasPorSegundo(const QStringList &lineas, bool conRepeticion, int vivas)
{
    TFrmListaVueltas ventana(Clock::system());
    ventana.Origen = TFrmListaVueltas::OrigenTarvel;
    ventana.resize(Tamano);
    ventana.show();
    ventana.TarvelEstado(QStringLiteral("Bench"), LineasCorredores(), {});
    ventana.TarvelInicio(QStringLiteral("Bench"), 0);
    ventana.Paginas->setCurrentIndex(0);
    if (!conRepeticion)
        ventana.PanelPista->Stop1Click();
    QApplication::processEvents();
    const double antes = bench::SegundosCpu();
    vivas = std::min<int>(int(lineas.size()), vivas);
    for (int i = 0; i < vivas; ++i) {
        ventana.TarvelVuelta(lineas[i]);
        QApplication::processEvents();
    }
    const double porSegundo = vivas / (bench::SegundosCpu() - antes);
    ventana.FicheroCopia.clear();
    return porSegundo;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir ajustes;
    FijarCarpetaConfiguracion(ajustes.path());
    const QString pista = bench::EscribirPista(ajustes);
    const bool rapido = bench::Rapido(argc, argv);
    Tick(pista, rapido ? 500 : 3000);

    ParametrosCarrera parametros;
    parametros.Competidores = Coches;
    parametros.Minutos = 30;
    parametros.Semilla = 7;
    const QStringList lineas = LineasCarrera(GenerarCarrera(parametros));
    IniFile tarvel(RutaTarvelIni());
    tarvel.writeString(QStringLiteral("KINETRA"), QStringLiteral("TrackSimulatorFile"), pista);
    tarvel.writeInteger(QStringLiteral("KINETRA"), QStringLiteral("FPS"), 60);
    tarvel.writeBool(QStringLiteral("KINETRA"), QStringLiteral("ShowPath"), true);
    // Twice each, alternating, so that a busy machine weighs on both alike.
    double parada = 0, enMarcha = 0;
    for (int vez = 0; vez < 2; ++vez) {
        parada += VueltasPorSegundo(lineas, false, rapido ? 1000 : 3000) / 2;
        enMarcha += VueltasPorSegundo(lineas, true, rapido ? 1000 : 3000) / 2;
    }
    std::printf("live laps:        %7.0f laps/s with the replay stopped, %7.0f with it running "
                "(%+.1f %%; target within 10 %%)\n",
                parada, enMarcha, (enMarcha - parada) / parada * 100);
    bench::Cifra("live laps with the replay running, change", (enMarcha - parada) / parada * 100,
                 "%", bench::Objetivo::Desde, -10);
    return 0;
}
