// Speed of the video scoreboard with 20 competitors: a full redraw (every competitor cell changed),
// the redraw after one lap and a clock-only redraw, each beside a plain fill of an image of the
// strip's size, with the ratios.
// Run by hand on a release build: bench_scoreboard [repetitions]

#include "base/clock.h"
#include "base/racetime.h"
#include "cifras.h"
#include "displays/imagenesmarcador.h"
#include "displays/videobanner.h"
#include "displays/vistaclasificacion.h"
#include "model/listacoches.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>
#include <memory>

using namespace quenlap;

namespace {

constexpr int Competidores = 20;

std::unique_ptr<TListaCoches> Coches()
{
    auto lista = std::make_unique<TListaCoches>();
    for (int i = 0; i < Competidores; ++i) {
        auto coche = std::make_unique<TCoche>();
        coche->Numero = i + 1;
        coche->Nombre = QStringLiteral("Piloto %1").arg(i + 1);
        coche->Posicion = i + 1;
        coche->Vueltas = 40 - i;
        coche->UltimaVuelta = MsToDias(5100 + i * 17);
        coche->MejorVuelta = MsToDias(4800 + i * 13);
        coche->VueltaMejor = 3 + i % 5;
        coche->TiempoTotal = MsToDias(200000 + i * 900);
        coche->Media = MsToDias(5000);
        coche->Diff = i == 0 ? QString() : QStringLiteral("+0.%1").arg(i * 37);
        lista->Agregar(std::move(coche));
    }
    return lista;
}

// Milliseconds per run of work.
double Medir(int repeticiones, const std::function<void(int)> &trabajo)
{
    trabajo(0);
    QElapsedTimer cronometro;
    cronometro.start();
    for (int i = 0; i < repeticiones; ++i)
        trabajo(i);
    return double(cronometro.nsecsElapsed()) / 1e6 / repeticiones;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    const int repeticiones =
        std::max(1, bench::Numero(argc, argv, bench::Rapido(argc, argv) ? 300 : 2000));

    ManualClock reloj;
    const auto lista = Coches();
    for (const auto &coche : *lista)
        coche->UltimaRecepcion = DateTimeToDias(reloj.now());
    VistaListaCoches vista(*lista);
    vista.PonerRelojEnMarcha(true);
    QFont fuente(QStringLiteral("Calibri"));
    fuente.setPointSize(16);
    TVideoBanner marcador(reloj, fuente);
    marcador.LogoPicture = PintarLogoPropio;
    marcador.ClockPicture = PintarRelojParado;
    marcador.RaceWindow = &vista;
    marcador.Redraw(&vista);
    const QSize tamano = marcador.Image().size();

    QImage lienzo(tamano, QImage::Format_RGB32);
    const double relleno = Medir(repeticiones, [&](int i) { lienzo.fill(QColor(i % 2, 0, 0)); });
    // Every cell shows another last lap at each redraw, so none can be kept.
    const double completo = Medir(repeticiones, [&](int i) {
        for (const auto &coche : *lista)
            coche->UltimaVuelta = MsToDias(5100 + i % 2 * 100);

        marcador.Redraw();
    });
    // A lap: its competitor's cell and the one it passed change.
    const double vuelta = Medir(repeticiones, [&](int i) {
        (*lista)[i % Competidores].Vueltas += 1;
        (*lista)[(i + 1) % Competidores].UltimaVuelta += MsToDias(1);
        marcador.Redraw();
    });
    const QString textos[] = {QStringLiteral("04:07.3"), QStringLiteral("04:07.4")};
    const double reloj1 = Medir(repeticiones, [&](int i) { marcador.DrawClock(textos[i % 2]); });

    std::printf("scoreboard %dx%d, %d competitors, %d repetitions\n", tamano.width(),
                tamano.height(), Competidores, repeticiones);
    std::printf("  image fill        %8.4f ms\n", relleno);
    std::printf("  full redraw       %8.4f ms  (%.1f x fill; target 2 ms)\n", completo,
                completo / relleno);
    std::printf("  redraw after a lap %7.4f ms  (%.1f x fill; two cells change)\n", vuelta,
                vuelta / relleno);
    std::printf("  clock-only redraw %8.4f ms  (%.1f x fill; target 0.2 ms)\n", reloj1,
                reloj1 / relleno);
    bench::Cifra("scoreboard: full redraw", completo, "ms", bench::Objetivo::Hasta, 2);
    bench::Cifra("scoreboard: clock-only redraw", reloj1, "ms", bench::Objetivo::Hasta, 0.2);
    return 0;
}
