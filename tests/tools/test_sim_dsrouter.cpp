/*
 * Runs quenlap-sim in dsrouter mode as a child process on a free loopback port, reads everything
 * it sends until it closes the connection, and decodes the bytes with TDSRouter. The expected
 * record sequence is ST1, ST2, then LAP records, then END. The lap numbers and the first-position
 * and fast-lap flags are checked against values recomputed from the laps seen so far. Other tests
 * check that the same seed repeats the stream byte for byte, that bad options exit with 2, and
 * that SIGINT stops the simulator with exit code 0. initTestCase moves the current directory into
 * a temporary folder and cleanupTestCase moves it back.
 */
#include "common/testsupport.h"
#include "net/dsrouter.h"

#include <QDir>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace quenlap;

namespace {

// The one limit for starting the simulator, receiving its stream and waiting for it to finish.
constexpr int Espera = 20000;

// Starts the simulator and waits until it listens.
bool Arrancar(QProcess &sim, quint16 puerto, const QStringList &opciones)
{
    return test::startServer(
        sim, QStringLiteral("quenlap-sim"),
        QStringList{QStringLiteral("dsrouter"), QStringLiteral("--port"), QString::number(puerto)} +
            opciones,
        puerto, Espera);
}

// Runs one whole race and returns the bytes only if the simulator then ended normally with exit
// code 0. Anything else gives an empty array, which the callers' checks reject.
QByteArray Carrera(const QStringList &opciones)
{
    const quint16 puerto = test::freeLoopbackPort();
    QProcess sim;
    if (!Arrancar(sim, puerto, opciones))
        return {};
    const QByteArray recibido = test::receiveUntilClosed(puerto, Espera);
    // The simulator ends on its own once the race is over; receiveUntilClosed returns when it
    // closes the connection.
    sim.waitForFinished(Espera);
    return sim.exitStatus() == QProcess::NormalExit && sim.exitCode() == 0 ? recibido
                                                                           : QByteArray();
}

// The records of a race, decoded.
struct Registro
{
    int tipo = 0;
    int segundoCampo = 0;
    int valorST1 = 0;
    int carril = 0;
    int numeroVuelta = 0;
    double tiempoVuelta = 0;
    bool primeraPosicion = false;
    bool vueltaRapida = false;
};

QList<Registro> Leer(const QByteArray &texto)
{
    TDSRouter router;
    QList<Registro> registros;
    // The first call hands over the whole stream; each later call with no new input takes the next
    // record already buffered, until Procesar returns 0.
    for (int tipo = router.Procesar(texto); tipo != 0; tipo = router.Procesar({})) {
        registros.append({tipo, router.SegundoCampo(), router.ValorST1(), router.Carril(),
                          router.NumeroVuelta(), router.TiempoVuelta(), router.PrimeraPosicion(),
                          router.VueltaRapida()});
    }
    // Leftover unparsed bytes make the whole result empty, so a cut-off record fails the test
    // instead of being ignored.
    return router.Pendiente().isEmpty() ? registros : QList<Registro>();
}

} // namespace

class TestSimDsRouter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void carreraCompleta();
    void repetibleConSemilla();
    void opcionesMalas_data();
    void opcionesMalas();
    void ctrlC();

private:
    QTemporaryDir carpeta;
    QString carpetaAnterior;
};

void TestSimDsRouter::initTestCase()
{
    QVERIFY(QFile::exists(test::programPath(QStringLiteral("quenlap-sim"))));
    // The parser of the checks writes its log in the current directory.
    QVERIFY(carpeta.isValid());
    carpetaAnterior = QDir::currentPath();
    // Without this move, the parser's log file would be written wherever the test was started.
    QVERIFY(QDir::setCurrent(carpeta.path()));
}

void TestSimDsRouter::cleanupTestCase()
{
    QDir::setCurrent(carpetaAnterior);
}

void TestSimDsRouter::carreraCompleta()
{
    const int carriles = 3;
    const QList<Registro> registros =
        Leer(Carrera({QStringLiteral("--speed"), QStringLiteral("200"), QStringLiteral("--lanes"),
                      QString::number(carriles), QStringLiteral("--minutes"), QStringLiteral("1"),
                      QStringLiteral("--seed"), QStringLiteral("11")}));
    // More than the ST1 and ST2 records plus five laps per lane; the loop below also checks that
    // each lane has more than five laps.
    QVERIFY(registros.size() > 2 + carriles * 5);
    QCOMPARE(registros.first().tipo, int(TDSRouter::ST1));
    QCOMPARE(registros.first().valorST1, carriles);
    QCOMPARE(registros[1].tipo, int(TDSRouter::ST2));
    QCOMPARE(registros.last().tipo, int(TDSRouter::END));

    // Lap numbers run on from 1 in each lane; the flags follow from the race so far.
    QList<int> vueltas(carriles + 1, 0);
    QList<double> totales(carriles + 1, 0);
    double rapida = 0;
    QList<int> lideres;
    int rapidas = 0;
    for (qsizetype i = 2; i + 1 < registros.size(); ++i) {
        const Registro &r = registros[i];
        QCOMPARE(r.tipo, int(TDSRouter::LAP));
        // The second field counts records from 1 across the whole stream: ST1 is 1, ST2 is 2, and
        // the record at index i is i + 1.
        QCOMPARE(r.segundoCampo, int(i + 1));
        QVERIFY(r.carril >= 1 && r.carril <= carriles);
        QCOMPARE(r.numeroVuelta, vueltas[r.carril] + 1);
        vueltas[r.carril] = r.numeroVuelta;
        totales[r.carril] += r.tiempoVuelta;
        QVERIFY(r.tiempoVuelta > 0);
        // porDelante counts the other lanes that have already completed at least this lap number.
        // Example: lane 2 finishing lap 4 while lane 1 is also on 4 and lane 3 on 3 gives 1, so no
        // first position.
        int porDelante = 0;
        for (int otro = 1; otro <= carriles; ++otro)
            porDelante += otro != r.carril && vueltas[otro] >= r.numeroVuelta ? 1 : 0;
        QCOMPARE(r.primeraPosicion, porDelante == 0);
        // Lap 1 never counts as fast. The first later lap sets the record, since rapida starts at
        // 0; after that, only a strictly shorter lap counts. Example: 5.1 s is fast, 5.3 s is not,
        // and 5.0 s is.
        const bool esRapida = r.numeroVuelta > 1 && (rapida == 0 || r.tiempoVuelta < rapida);
        QCOMPARE(r.vueltaRapida, esRapida);
        if (esRapida)
            rapida = r.tiempoVuelta;
        rapidas += esRapida ? 1 : 0;
        // A lane is added only when the leader changes, so two entries mean at least one change of
        // leader.
        if (r.primeraPosicion && (lideres.isEmpty() || lideres.last() != r.carril))
            lideres.append(r.carril);
    }
    // The race exercises a viewer: fast laps and a change of leader.
    QVERIFY(rapidas >= 2);
    QVERIFY2(lideres.size() >= 2, qPrintable(QString::number(lideres.size())));
    for (int carril = 1; carril <= carriles; ++carril) {
        QVERIFY(vueltas[carril] > 5);
        // A one-minute race: each lane's summed lap times may not pass 60 seconds counted as a
        // fraction of a day, the unit these lap times are compared in.
        QVERIFY(totales[carril] <= 60.0 / 86400.0);
    }
}

void TestSimDsRouter::repetibleConSemilla()
{
    const QStringList opciones = {QStringLiteral("--speed"), QStringLiteral("500"),
                                  QStringLiteral("--minutes"), QStringLiteral("1")};
    const QByteArray una =
        Carrera(opciones + QStringList{QStringLiteral("--seed"), QStringLiteral("3")});
    const QByteArray otra =
        Carrera(opciones + QStringList{QStringLiteral("--seed"), QStringLiteral("3")});
    const QByteArray distinta =
        Carrera(opciones + QStringList{QStringLiteral("--seed"), QStringLiteral("4")});
    QVERIFY(!una.isEmpty());
    // The same seed must give the same bytes, and another seed a different stream; the empty
    // checks keep two failed runs from passing as equal.
    QCOMPARE(una, otra);
    QVERIFY(!distinta.isEmpty());
    QVERIFY(una != distinta);
}

void TestSimDsRouter::opcionesMalas_data()
{
    QTest::addColumn<QStringList>("opciones");

    QTest::newRow("no lanes") << QStringList{QStringLiteral("--lanes"), QStringLiteral("0")};
    QTest::newRow("speed not a number")
        << QStringList{QStringLiteral("--speed"), QStringLiteral("fast")};
    QTest::newRow("zero speed") << QStringList{QStringLiteral("--speed"), QStringLiteral("0")};
    QTest::newRow("port too large")
        << QStringList{QStringLiteral("--port"), QStringLiteral("70000")};
    QTest::newRow("bad address") << QStringList{QStringLiteral("--listen"),
                                                QStringLiteral("nowhere")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--laps"), QStringLiteral("3")};
    QTest::newRow("missing value") << QStringList{QStringLiteral("--seed")};
}

void TestSimDsRouter::opcionesMalas()
{
    QFETCH(QStringList, opciones);
    const test::ProgramRun sim = test::runProgram(
        QStringLiteral("quenlap-sim"), QStringList{QStringLiteral("dsrouter")} + opciones, Espera);
    // Bad options end the simulator with exit code 2 and a message on standard error, before it
    // ever listens.
    QCOMPARE(sim.exitCode, 2);
    QVERIFY(!sim.errors.isEmpty());
}

void TestSimDsRouter::ctrlC()
{
    const quint16 puerto = test::freeLoopbackPort();
    QProcess sim;
    // A sixty-minute race is still running when the signal is sent.
    QVERIFY(Arrancar(sim, puerto, {QStringLiteral("--minutes"), QStringLiteral("60")}));
    QTcpSocket visor;
    visor.connectToHost(QHostAddress::LocalHost, puerto);
    QVERIFY(visor.waitForConnected(Espera));
    // waitForReadyRead makes the socket read what has arrived while the macro retries, up to
    // Espera.
    QTRY_VERIFY_WITH_TIMEOUT(visor.bytesAvailable() > 0 || visor.waitForReadyRead(100), Espera);
    // The stream opens with the ST1 and ST2 records, numbered 1 and 2.
    QVERIFY(visor.readAll().startsWith("ST1#1#4\r\nST2#2\r\n"));

    ::kill(pid_t(sim.processId()), SIGINT);
    QTRY_COMPARE_WITH_TIMEOUT(sim.state(), QProcess::NotRunning, Espera);
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
    // On SIGINT the simulator exits normally with code 0, says it was interrupted on standard
    // error, and closes the viewer's connection.
    QVERIFY(sim.readAllStandardError().contains("interrupted"));
    QTRY_COMPARE_WITH_TIMEOUT(visor.state(), QAbstractSocket::UnconnectedState, Espera);
}

QTEST_GUILESS_MAIN(TestSimDsRouter)
#include "test_sim_dsrouter.moc"
