// Speed of the two charts of a race window with 20 competitors of 5,000 laps each: a lap chart
// replot, a position chart paint at 1280x720, and the work one more live lap adds with each
// chart in view; beside a plain QImage fill of the same size.
// Run by hand on a release build: bench_charts [laps per competitor]

#include "base/clock.h"
#include "base/global.h"
#include "displays/graficoposiciones.h"
#include "displays/vistarejilla.h"
#include "model/generadorcarrera.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/graficavueltas.h"
#include "racewindow/vistaventana.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

using namespace quenlap;

namespace {

constexpr int Competidores = 20;
constexpr int VueltasVivas = 10;
const QSize Tamano(1280, 720);

struct Carrera
{
    QStringList corredores;
    // The laps up to the lap count asked for, then the next laps of each competitor, live.
    QStringList previas;
    QStringList vivas;
};

Carrera Generar(int vueltas)
{
    ParametrosCarrera parametros;
    parametros.Competidores = Competidores;
    // The slowest pace is 7 s a lap, and a few laps are lost to deslottings.
    parametros.Minutos = (vueltas + VueltasVivas) * 8.0 / 60.0;
    parametros.Semilla = 7;
    Carrera carrera;
    for (const VueltaGenerada &vuelta : GenerarCarrera(parametros)) {
        const QStringList linea = LineasCarrera({vuelta});
        if (vuelta.Vuelta <= vueltas)
            carrera.previas << linea;
        else if (vuelta.Vuelta <= vueltas + VueltasVivas)
            carrera.vivas << linea;
    }
    for (int numero = 1; numero <= Competidores; ++numero)
        carrera.corredores << QStringLiteral("%1\t%1\tPiloto %1").arg(numero);
    return carrera;
}

double MediaMs(int veces, const std::function<void()> &trabajo)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < veces; ++i)
        trabajo();
    return t.nsecsElapsed() / 1e6 / veces;
}

std::unique_ptr<TFrmListaVueltas> Ventana(const Carrera &carrera, int pagina)
{
    auto ventana = std::make_unique<TFrmListaVueltas>(Clock::system());
    ventana->Origen = TFrmListaVueltas::OrigenTarvel;
    ventana->resize(Tamano);
    ventana->show();
    ventana->TarvelEstado(QStringLiteral("Bench"), carrera.corredores, carrera.previas);
    ventana->Paginas->setCurrentIndex(pagina);
    QApplication::processEvents();
    return ventana;
}

// Milliseconds per live lap, each in its own pass of the event loop, painting included; with the
// position chart's panel shown or not.
double MsPorVueltaViva(const Carrera &carrera, int pagina, bool conPosiciones = true)
{
    const std::unique_ptr<TFrmListaVueltas> ventana = Ventana(carrera, pagina);
    ventana->Panel3->setVisible(conPosiciones);
    QApplication::processEvents();
    const double ms = MediaMs(int(carrera.vivas.size()), [&, i = 0]() mutable {
        ventana->TarvelVuelta(carrera.vivas[i++]);
        QApplication::processEvents();
    });
    ventana->FicheroCopia.clear();
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int vueltas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    QTemporaryDir ajustes;
    FijarCarpetaConfiguracion(ajustes.path());

    const Carrera carrera = Generar(vueltas);
    std::printf("race: %lld laps of %d competitors, %lld live laps\n",
                static_cast<long long>(carrera.previas.size()), Competidores,
                static_cast<long long>(carrera.vivas.size()));

    QImage plano(Tamano, QImage::Format_RGB32);
    const double relleno = MediaMs(200, [&] { plano.fill(Qt::black); });
    std::printf("QImage fill 1280x720:       %8.3f ms\n", relleno);

    {
        const std::unique_ptr<TFrmListaVueltas> ventana = Ventana(carrera, 2);
        const double replot = MediaMs(10, [&] { ventana->GraficaVueltas->Replot(); });
        std::printf("lap chart replot:           %8.3f ms (target <= 50 ms; %dx%d)\n", replot,
                    ventana->GraficaVueltas->width(), ventana->GraficaVueltas->height());

        const VistaVentana vista(*ventana);
        const VistaRejilla pasos(ventana->Rejilla());
        TGraficoPosiciones grafico(vista, pasos, Clock::system());
        grafico.PonerTamano(Tamano);
        const double pintado = MediaMs(10, [&] {
            grafico.DibujarPosiciones(true, true);
            grafico.Imagen();
        });
        std::printf("position chart paint:       %8.3f ms (target <= 50 ms; 1280x720)\n", pintado);
        ventana->FicheroCopia.clear();
    }

    // The same live laps with each chart in view and without it: what the chart adds to a lap.
    // The position chart is on the competitors page under the list; the lap chart has its page.
    const double listaSola = MsPorVueltaViva(carrera, 0, false);
    const double conPosiciones = MsPorVueltaViva(carrera, 0);
    const double rejilla = MsPorVueltaViva(carrera, 1);
    const double conVueltas = MsPorVueltaViva(carrera, 2);
    std::printf("live lap, competitors page without the position chart: %8.3f ms\n", listaSola);
    std::printf("live lap, lap grid page:                               %8.3f ms\n", rejilla);
    std::printf("  added, position chart in view: %8.3f ms\n", conPosiciones - listaSola);
    std::printf("  added, lap chart in view:      %8.3f ms\n", conVueltas - rejilla);
    std::printf("  added, both charts:            %8.3f ms (target <= 2 ms)\n",
                conPosiciones - listaSola + conVueltas - rejilla);
    return 0;
}
