// Speed of the results sheet: a 20-driver, 60-minute race (about 12,000 laps) and a race of
// 100,000 laps, each written as PDF, as a web page and as the two spreadsheets, from the race as
// loaded (its standings computed).
// Run by hand on a release build: bench_report

#include "base/global.h"
#include "model/clasificacion.h"
#include "model/generadorcarrera.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"
#include "report/carreralista.h"
#include "report/informe.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace quenlap;

namespace {

double Ms(const std::function<void()> &trabajo)
{
    QElapsedTimer t;
    t.start();
    trabajo();
    return t.nsecsElapsed() / 1e6;
}

void Medir(const char *nombre, int competidores, double minutos, const QTemporaryDir &carpeta)
{
    TListaCoches coches;
    TListaVueltas vueltas;
    vueltas.CargarLineas(coches, LineasCarrera(GenerarCarrera({competidores, minutos, 7})));
    CalcularClasificacion(coches, false);
    const TCarreraLista lista(coches, vueltas);
    const std::vector<TCarreraInforme> carreras = {
        lista.Carrera({QString::fromLatin1(nombre), QStringLiteral("bench"), {}, {}})};
    const TUmbralesCalidad umbrales;
    const TOpcionesInforme opciones;
    const QString pdf = carpeta.filePath(QStringLiteral("informe.pdf"));
    const double msPdf = Ms([&] { EscribirPdf(pdf, carreras, umbrales, opciones); });
    const double msHtml = Ms([&] {
        EscribirHtml(carpeta.filePath(QStringLiteral("informe.html")), carreras, umbrales,
                     opciones);
    });
    const double msCsv = Ms([&] {
        EscribirCsv(carpeta.filePath(QStringLiteral("c.csv")),
                    carpeta.filePath(QStringLiteral("v.csv")), carreras, umbrales);
    });
    std::printf("%-22s %7d laps  pdf %7.0f ms (%lld KB, %d pages)  html %7.0f ms  csv %6.0f ms\n",
                nombre, vueltas.Count(), msPdf, QFileInfo(pdf).size() / 1024,
                THojaResultados(carreras, umbrales, opciones).Paginas(), msHtml, msCsv);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir carpeta;
    FijarCarpetaConfiguracion(carpeta.path());
    Medir("20 drivers, 60 min", 20, 60, carpeta);
    // 20 drivers at 4.5 to 7 s a lap: 100,000 laps and more in 480 minutes.
    Medir("100,000-lap race", 20, 480, carpeta);
    return 0;
}
