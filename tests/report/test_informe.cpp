/*
 * Checks the race report layer: lap statistics computed from times held as fractions of a day, the
 * quality class each lap gets against its competitor's mean, and how many pages a results sheet
 * has. Times go in as seconds through Segundos and come back as seconds by multiplying by 86400.
 * The class test first loads tab-separated lap lines into a car list and computes the
 * classification. It then builds a TCarreraLista from both lists and asks it for the race whose
 * competitors the report derives.
 */
#include "base/racetime.h"
#include "model/clasificacion.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"
#include "report/carreralista.h"
#include "report/estadisticasvueltas.h"
#include "report/hojaresultados.h"

#include <QGuiApplication>
#include <QTest>

#include <vector>

using namespace quenlap;

namespace {

double Segundos(double s)
{
    // MsToDias takes milliseconds, so 5 s becomes 5000 before the conversion; the checks undo it
    // with * 86400.
    return MsToDias(s * 1000);
}

} // namespace

class TestInforme : public QObject
{
    Q_OBJECT

private slots:
    void estadisticas_data();
    void estadisticas();
    void clasesComoLaRejilla();
    void paginasDeUnaCarreraVacia();
};

// Each row gives times in seconds, then the expected best, mean, median, sample deviation and
// count of laps within 2 % of the best. For the odd row, the sorted times 5.0, 5.1, 5.11 give a
// median of 5.1, a mean of 15.21 / 3 = 5.07 and a deviation of sqrt(0.0074 / 2) ≈ 0.060828.
void TestInforme::estadisticas_data()
{
    QTest::addColumn<QList<double>>("tiempos");
    QTest::addColumn<double>("mejor");
    QTest::addColumn<double>("media");
    QTest::addColumn<double>("mediana");
    QTest::addColumn<double>("desviacion");
    QTest::addColumn<int>("cerca");
    // An empty list gives zero for every figure and no lap near the best.
    QTest::newRow("none") << QList<double>{} << 0.0 << 0.0 << 0.0 << 0.0 << 0;
    // With one lap the deviation is 0, not the result of dividing by n - 1 = 0.
    QTest::newRow("one lap") << QList<double>{5.0} << 5.0 << 5.0 << 5.0 << 0.0 << 1;
    // 5.1 is exactly 2 % over the best and counts; 5.11 does not.
    QTest::newRow("odd count") << QList<double>{5.11, 5.0, 5.1} << 5.0 << 5.07 << 5.1
                               << 0.06082762530298 << 2;
    // The 0.0 entry is left out, leaving 6, 4, 5, 7: best 4, mean 22 / 4 = 5.5, median (5 + 6) / 2
    // = 5.5. The squared deviations sum to 5, so the deviation is sqrt(5 / 3) ≈ 1.29099, and only
    // 4.0 is within 4.08.
    QTest::newRow("even count, no time ignored")
        << QList<double>{6.0, 0.0, 4.0, 5.0, 7.0} << 4.0 << 5.5 << 5.5 << 1.2909944487358 << 1;
}

void TestInforme::estadisticas()
{
    QFETCH(QList<double>, tiempos);
    QFETCH(double, mejor);
    QFETCH(double, media);
    QFETCH(double, mediana);
    QFETCH(double, desviacion);
    QFETCH(int, cerca);
    std::vector<double> dias;
    for (const double t : tiempos)
        dias.push_back(Segundos(t));
    // Calcular takes day fractions, which is why each seconds value goes through Segundos first.
    const TEstadisticasVueltas e = TEstadisticasVueltas::Calcular(dias);
    QCOMPARE(e.Mejor * 86400, mejor);
    // Mean, median and deviation go through arithmetic in day units, so they are checked within
    // 1e-9 s rather than compared directly.
    QVERIFY(qAbs(e.Media * 86400 - media) < 1e-9);
    QVERIFY(qAbs(e.Mediana * 86400 - mediana) < 1e-9);
    QVERIFY(qAbs(e.Desviacion * 86400 - desviacion) < 1e-9);
    QCOMPARE(e.CercaDeMejor, cerca);
}

void TestInforme::clasesComoLaRejilla()
{
    // One competitor, mean 20 s over its laps: the grid's example classes, best lap on purple.
    TListaCoches coches;
    TListaVueltas vueltas;
    // Fields per line are car number, name, lap, race time, lap time, an empty text and Rnk. The
    // lap times 18.9, 19.5, 21.5, 22.5 and 17.6 sum to the 100 s race time, a mean of 20 s.
    vueltas.CargarLineas(coches, QStringList{
                                     QStringLiteral("1\tAna\t1\t00:00:18.900\t00:18.900\t\tRnk 1"),
                                     QStringLiteral("1\tAna\t2\t00:00:38.400\t00:19.500\t\tRnk 1"),
                                     QStringLiteral("1\tAna\t3\t00:00:59.900\t00:21.500\t\tRnk 1"),
                                     QStringLiteral("1\tAna\t4\t00:01:22.400\t00:22.500\t\tRnk 1"),
                                     QStringLiteral("1\tAna\t5\t00:01:40.000\t00:17.600\t\tRnk 1"),
                                 });
    CalcularClasificacion(coches, false);
    const TCarreraLista lista(coches, vueltas);
    // TUmbralesCalidad() supplies the default thresholds that the expected classes depend on.
    const std::vector<TCorredorInforme> corredores =
        CorredoresInforme(lista.Carrera({}), TUmbralesCalidad());
    QCOMPARE(corredores.size(), std::size_t(1));
    std::vector<TClaseVuelta> clases;
    for (const TVueltaInforme &vuelta : corredores[0].Vueltas)
        clases.push_back(vuelta.Clase);
    // Against the 20 s mean, 18.9 is 5.5 % under, 19.5 is 2.5 % under, 21.5 is 7.5 % over and 22.5
    // is 12.5 % over. 17.6 is the best lap and gets MejorVuelta instead of a class by mean.
    const std::vector<TClaseVuelta> esperadas = {TClaseVuelta::MuyBuena, TClaseVuelta::Buena,
                                                 TClaseVuelta::Normal, TClaseVuelta::Mala,
                                                 TClaseVuelta::MejorVuelta};
    QVERIFY(clases == esperadas);
    QCOMPARE(corredores[0].Estadisticas.Vueltas, 5);
    // The report keeps each lap's race time as loaded; the third lap's is 59.9 s.
    QCOMPARE(corredores[0].Vueltas[2].TiempoCarrera, vueltas[2].TiempoCarrera);
}

void TestInforme::paginasDeUnaCarreraVacia()
{
    TListaCoches coches;
    TListaVueltas vueltas;
    const TCarreraLista lista(coches, vueltas);
    // Two empty races, both built from the same empty lists.
    const std::vector<TCarreraInforme> carreras = {lista.Carrera({}), lista.Carrera({})};
    TOpcionesInforme opciones;
    // Without the index option, two empty races come to 2 pages, one per race.
    QCOMPARE(THojaResultados(carreras, TUmbralesCalidad(), opciones).Paginas(), 2);
    // Several races in one document open with the contents page.
    opciones.Indice = true;
    QCOMPARE(THojaResultados(carreras, TUmbralesCalidad(), opciones).Paginas(), 3);
}

QTEST_MAIN(TestInforme)
#include "test_informe.moc"
