// Speed of the Monitor page's standings panel at 1920×1080 with 20 competitors: a layout change
// (background and header rebuilt) and a rows repaint after a lap, beside a plain QImage fill of
// the same size as the yardstick. Run by hand on a release build: bench_monitor [repeats]

#include "cifras.h"
#include "displays/ajustesmonitor.h"
#include "displays/imagenesmonitor.h"
#include "displays/panelinformacion.h"
#include "displays/vistaclasificacion.h"
#include "model/clasificacion.h"
#include "model/coche.h"
#include "model/listacoches.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace quenlap;

namespace {

constexpr int Competidores = 20;
constexpr QSize Tamano(1920, 1080);

double Segundos(double s)
{
    return s / 86400.0;
}

// A race well under way: every competitor has run laps of about five seconds.
void Llenar(TListaCoches &coches)
{
    for (int i = 1; i <= Competidores; ++i) {
        auto coche = std::make_unique<TCoche>();
        coche->Numero = i;
        coche->Nombre = QStringLiteral("Piloto Número %1").arg(i);
        coche->Inicio = Segundos(4.8);
        for (int vuelta = 1; vuelta <= 40 - i / 3; ++vuelta)
            coche->AgregarVuelta(false, Segundos(vuelta * (5.0 + 0.013 * i)),
                                 Segundos(5.0 + 0.013 * i + 0.05 * (vuelta % 3)));
        coches.Agregar(std::move(coche));
    }
    CalcularClasificacion(coches, false);
}

// The median time of one run of work, in milliseconds; antes runs untimed before each run.
double Mediana(int repeticiones, const std::function<void(int)> &trabajo,
               const std::function<void(int)> &antes = {})
{
    std::vector<double> tiempos;
    QElapsedTimer reloj;
    for (int i = 0; i < repeticiones; ++i) {
        if (antes)
            antes(i);
        reloj.start();
        trabajo(i);
        tiempos.push_back(double(reloj.nsecsElapsed()) / 1e6);
    }
    std::sort(tiempos.begin(), tiempos.end());
    return tiempos[tiempos.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int repeticiones =
        std::max(1, bench::Numero(argc, argv, bench::Rapido(argc, argv) ? 40 : 200));

    TListaCoches coches;
    Llenar(coches);
    VistaListaCoches vista(coches);
    const std::optional<QImage> fondo = ImagenesMonitor::Recurso(QStringLiteral("Fondo"));
    TPanelInformacion panel(Tamano, fondo ? &*fondo : nullptr);
    panel.Ventana = &vista;
    TAjustesMonitor ajustes;
    ConfigurarPanel(panel, ajustes);
    panel.Redibuja(&vista);

    QImage relleno(Tamano, QImage::Format_RGB32);
    const double llenar =
        Mediana(repeticiones, [&](int i) { relleno.fill(i % 2 ? Qt::black : Qt::white); });
    // What showing any full picture of this size costs: the share of a window's repaint that is
    // not the rows.
    QImage copia(Tamano, QImage::Format_RGB32);
    const double copiar = Mediana(repeticiones, [&](int) {
        QPainter p(&copia);
        p.drawImage(0, 0, relleno);
    });

    // A column shown or hidden from the menu: columns, font fitted to the width, background and
    // header rebuilt.
    std::array<bool, TAjustesMonitor::NumColumnas> checks = ajustes.Columnas;
    const double disposicion = Mediana(repeticiones, [&](int i) {
        checks[10] = i % 2 == 0;
        AplicarColumnas(panel, checks);
    });

    // After a lap: the layer paints the rows over the background and header, with the last
    // lap's frame fading; the window shows the background first. The lap itself (counted, the
    // standings sorted) is not timed: only its new texts are.
    const auto vuelta = [&](int i) {
        TCoche &coche = coches[(i * 7) % Competidores];
        const double tiempo = Segundos(5.0 + 0.001 * (i % 97));
        coche.AgregarVuelta(false, coche.TiempoTotal + tiempo, tiempo);
        CalcularClasificacion(coches, false);
        vista.PonerUltimoCoche(&coche);
    };
    QImage pantalla(Tamano, QImage::Format_RGB32);
    const double filas = Mediana(
        repeticiones,
        [&](int) {
            QPainter p(&pantalla);
            panel.PintaCapa(p);
        },
        vuelta);
    const double ventana = Mediana(
        repeticiones,
        [&](int) {
            QPainter p(&pantalla);
            p.drawImage(0, 0, panel.Imagen());
            panel.PintaCapa(p);
        },
        vuelta);

    std::printf("monitor panel %dx%d, %d competitors, font size %d, median of %d runs\n",
                Tamano.width(), Tamano.height(), Competidores, panel.TamanoLetra, repeticiones);
    std::printf("  QImage fill (yardstick)               %8.3f ms\n", llenar);
    std::printf("  QImage drawn onto another             %8.3f ms  %6.1f x fill\n", copiar,
                copiar / llenar);
    std::printf("  layout change (target 4 ms)           %8.3f ms  %6.1f x fill\n", disposicion,
                disposicion / llenar);
    std::printf("  rows repaint after a lap (target 2 ms) %7.3f ms  %6.1f x fill\n", filas,
                filas / llenar);
    std::printf("  window repaint: background + rows     %8.3f ms  %6.1f x fill\n", ventana,
                ventana / llenar);
    bench::Cifra("monitor panel 1920x1080: layout change", disposicion, "ms",
                 bench::Objetivo::Hasta, 4);
    bench::Cifra("monitor panel 1920x1080: rows repaint after a lap", filas, "ms",
                 bench::Objetivo::Hasta, 2);
    return 0;
}
