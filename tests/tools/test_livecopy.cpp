/*
 * Writes a race copy file for three competitors through the same classes a live window uses, then
 * reads it back with quenlap-cli export in three ways. initTestCase formats each lap, parses it
 * back into a car list, and saves the copy with the standings computed from that list, keeping
 * those standings. The test then checks the results format line for line against them. It also
 * checks the diff and gap fields of the JSON export, both in race order and in best-lap order.
 */
#include "base/global.h"
#include "common/testsupport.h"
#include "model/clasificacion.h"
#include "model/coche.h"
#include "model/copiacarrera.h"
#include "model/listacoches.h"
#include "model/vueltacorredor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

namespace {

// Times are kept as fractions of a day; 20.0 * Segundo is 20 seconds.
constexpr double Segundo = 1.0 / 86400.0;

// Returns standard output only when the run exits with 0, so a failed run yields empty bytes and
// the comparisons after it fail.
QByteArray Exportar(const QStringList &argumentos)
{
    const test::ProgramRun ejecucion = test::runProgram(
        QStringLiteral("quenlap-cli"), QStringList{QStringLiteral("export")} + argumentos, 30000);
    return ejecucion.exitCode == 0 ? ejecucion.output : QByteArray();
}

// carrera is the elapsed race time at the end of the lap and tiempo the lap's own time, both in
// seconds: Ana's lap 2 ends at 39.5 after a 19.5 lap.
struct Vuelta
{
    int numero;
    const char16_t *nombre;
    int vuelta;
    double carrera;
    double tiempo;
};

// Laps of three competitors: 5 runs three laps, 8 two laps with the best lap of the race, 2 one.
const Vuelta Vueltas[] = {
    {5, u"Ana", 1, 20.0, 20.0}, {8, u"Luis", 1, 21.0, 21.0}, {2, u"Eva", 1, 22.5, 22.5},
    {5, u"Ana", 2, 39.5, 19.5}, {8, u"Luis", 2, 39.9, 18.9}, {5, u"Ana", 3, 59.0, 19.5},
};

} // namespace

// A live window's race copy, written as the window writes it, read back by quenlap-cli export
// with its standings.
class TestLiveCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultadosYClasificacion();

private:
    QTemporaryDir carpeta;
    QString copia;
    QStringList resultados;
};

void TestLiveCopy::initTestCase()
{
    // Default format settings are set before any line is formatted, so the lines and standings do
    // not depend on settings left by earlier code.
    FijarAjustesFormato(FormatSettings());
    TListaCoches coches;
    TCopiaCarrera escritor;
    QStringList lineas;
    for (const Vuelta &v : Vueltas) {
        const QString linea =
            FormatearLineaVuelta(v.numero, QString::fromUtf16(v.nombre), v.vuelta,
                                 v.carrera * Segundo, v.tiempo * Segundo, QString(), 0);
        TVueltaCorredor vuelta;
        // Parsing the formatted line fills coches; the line the lap writes back is what the copy
        // stores.
        vuelta.LeerLineaVuelta(linea, coches, false, false, 0);
        lineas << vuelta.LineaVuelta();
        escritor.Cambio();
    }
    CalcularClasificacion(coches, false);
    resultados = LineasResultado(coches);
    copia = carpeta.filePath(QStringLiteral("Tarvel-Copa-20260101-100000.dat"));
    // Guardar returns an empty string on success.
    QCOMPARE(escritor.Guardar(copia, lineas, false, resultados), QString());
}

void TestLiveCopy::resultadosYClasificacion()
{
    const QByteArray lineas =
        Exportar({QStringLiteral("--format"), QStringLiteral("results"), copia});
    QCOMPARE(QString::fromUtf8(lineas).split(QLatin1Char('\n'), Qt::SkipEmptyParts), resultados);

    const QJsonArray carrera =
        QJsonDocument::fromJson(Exportar({copia})).object().value(u"competitors").toArray();
    QCOMPARE(carrera.size(), 3);
    // 8 has two laps to 5's three, so it is one lap down both to the car ahead and to the leader;
    // 2, with one lap, is one lap behind 8 and two behind 5.
    const QList<QList<QVariant>> esperado = {
        {5, 1, QString(), QString()},
        {8, 2, QStringLiteral("+1 V"), QStringLiteral("+1 V")},
        {2, 3, QStringLiteral("+1 V"), QStringLiteral("+2 V")},
    };
    for (qsizetype i = 0; i < carrera.size(); ++i) {
        const QJsonObject c = carrera[i].toObject();
        QCOMPARE(c.value(u"numero").toInt(), esperado[i][0].toInt());
        QCOMPARE(c.value(u"posicion").toInt(), esperado[i][1].toInt());
        QCOMPARE(c.value(u"diff").toString(), esperado[i][2].toString());
        QCOMPARE(c.value(u"gap").toString(), esperado[i][3].toString());
    }

    // Best-lap order: 8 (18.9 s at its lap 2), 5 (19.5 s at lap 2), 2 (22.5 s).
    const QJsonArray mejores =
        QJsonDocument::fromJson(Exportar({QStringLiteral("--clasificacion"), copia}))
            .object()
            .value(u"competitors")
            .toArray();
    QCOMPARE(mejores.size(), 3);
    QCOMPARE(mejores[0].toObject().value(u"numero").toInt(), 8);
    // 19.5 − 18.9 gives 5's 0.600 behind the best; 2's diff is 22.5 − 19.5 = 3.000 to the car
    // ahead and its gap 22.5 − 18.9 = 3.600, and here the number in brackets matches the lap of
    // that car's best.
    QCOMPARE(mejores[1].toObject().value(u"gap").toString(), QStringLiteral("+0.600 (02)"));
    QCOMPARE(mejores[2].toObject().value(u"diff").toString(), QStringLiteral("+3.000"));
    QCOMPARE(mejores[2].toObject().value(u"gap").toString(), QStringLiteral("+3.600 (01)"));
}

QTEST_GUILESS_MAIN(TestLiveCopy)
#include "test_livecopy.moc"
