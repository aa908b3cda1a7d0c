// Speed of the results sheet: a 20-driver, 60-minute race (about 12,000 laps) and a race of
// 100,000 laps, each written as PDF, as a web page and as the two spreadsheets, from the race as
// loaded (its standings computed).
// Run by hand on a release build: bench_report [--quick] (--quick: the first race only)

#include "base/global.h"
#include "cifras.h"
#include "model/clasificacion.h"
#include "model/generadorcarrera.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"
#include "report/carreralista.h"
#include "report/informe.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace quenlap;

namespace {

// Processor time, as the other benchmarks measure: the machine is shared.
double Ms(const std::function<void()> &trabajo)
{
    const double antes = bench::SegundosCpu();
    trabajo();
    return (bench::SegundosCpu() - antes) * 1000.0;
}

void Medir(const char *nombre, int competidores, double minutos, const QTemporaryDir &carpeta,
           double objetivoPdfMs)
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
    const QString figura = QStringLiteral("results sheet, %1: ").arg(QString::fromLatin1(nombre));
    bench::Cifra(qPrintable(figura + QStringLiteral("PDF")), msPdf, "ms", bench::Objetivo::Hasta,
                 objetivoPdfMs);
    bench::Cifra(qPrintable(figura + QStringLiteral("web page")), msHtml, "ms",
                 bench::Objetivo::Informativa);
    bench::Cifra(qPrintable(figura + QStringLiteral("spreadsheets")), msCsv, "ms",
                 bench::Objetivo::Informativa);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir carpeta;
    FijarCarpetaConfiguracion(carpeta.path());
    Medir("20 drivers, 60 min", 20, 60, carpeta, 1000);
    // 20 drivers at 4.5 to 7 s a lap: 100,000 laps and more in 480 minutes.
    if (!bench::Rapido(argc, argv))
        Medir("100,000-lap race", 20, 480, carpeta, 3000);
    return 0;
}
