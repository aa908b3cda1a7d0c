/*
 * Runs quenlap-sim in tarvel mode and connects TClienteTarvel viewers to it. Emulador owns the
 * child process and stops it when it goes out of scope. Espectador logs on as soon as it connects
 * and records every signal, so tests can check the handshake order and compare the laps received
 * with the lines GenerarCarrera produces in-process from the same competitors, minutes and seed.
 * The tests wait with QTRY macros, which spin the event loop so the clients' signals can arrive.
 * Other tests cover late joiners, the viewer limit, playing a race file, interrupts and argument
 * errors.
 */
#include "common/testsupport.h"
#include "model/generadorcarrera.h"
#include "net/clientetarvel.h"
#include "net/mensajestarvel.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <set>

using namespace quenlap;

namespace {

// The one limit for starting the emulator, waiting for viewers and waiting for it to stop.
constexpr int Espera = 30000;

// The emulator in a child process, on a port of its own.
struct Emulador
{
    QProcess proceso;
    // A free loopback port is chosen at construction, so arrancar and the viewers use the same
    // port.
    quint16 puerto = test::freeLoopbackPort();

    bool arrancar(const QStringList &opciones)
    {
        return test::startServer(proceso, QStringLiteral("quenlap-sim"),
                                 QStringList{QStringLiteral("tarvel"), QStringLiteral("--port"),
                                             QString::number(puerto)} +
                                     opciones,
                                 puerto, Espera);
    }

    // Runs however the test leaves, including an early return from a failed QVERIFY, so no
    // emulator outlives its test.
    ~Emulador() { test::stopProgram(proceso, Espera); }
};

// A race window's view of the race server: the events it got, in order.
struct Espectador
{
    // Declared first, so the client exists before the constructor connects its signals.
    TClienteTarvel cliente;
    QString carrera;
    QStringList competidores;
    // vueltasEstado holds the laps in the snapshot the server sends on logon; vueltas holds those
    // that arrive one by one afterwards.
    QStringList vueltasEstado;
    QStringList vueltas;
    // orden records only the handshake and pause events; laps, texts, clock updates and finishes
    // are counted in their own fields.
    QStringList orden;
    std::set<int> terminados;
    // Stays -1 until the logon reply arrives; the tests expect 0.
    int resultadoLogon = -1;
    int tipoDuracion = -1;
    double duracion = 0;
    int textos = 0;
    int cronos = 0;
    bool fin = false;
    bool limite = false;
    bool desconectado = false;

    explicit Espectador(quint16 puerto)
    {
        // The logon with the fixed user and password goes out as soon as the connection is made,
        // so no test logs on by hand.
        QObject::connect(&cliente, &TClienteTarvel::OnConnect, [this] {
            cliente.EnviarLogon(MensajesTarvel::UsuarioFijo, MensajesTarvel::ClaveFijo);
        });
        QObject::connect(&cliente, &TClienteTarvel::OnLogon,
                         [this](int resultado, const QString &) {
                             resultadoLogon = resultado;
                             orden.append(QStringLiteral("logon"));
                         });
        QObject::connect(&cliente, &TClienteTarvel::OnEstado,
                         [this](const QString &nombre, const QStringList &c, const QStringList &l) {
                             carrera = nombre;
                             competidores = c;
                             vueltasEstado = l;
                             orden.append(QStringLiteral("estado"));
                         });
        QObject::connect(&cliente, &TClienteTarvel::OnDuracion, [this](int tipo, double valor) {
            tipoDuracion = tipo;
            duracion = valor;
            orden.append(QStringLiteral("duracion"));
        });
        QObject::connect(&cliente, &TClienteTarvel::OnDescartarPrimeraVuelta,
                         [this](bool) { orden.append(QStringLiteral("descartar")); });
        QObject::connect(&cliente, &TClienteTarvel::OnInicio,
                         [this](const QString &, int) { orden.append(QStringLiteral("inicio")); });
        QObject::connect(&cliente, &TClienteTarvel::OnPausa, [this](bool enMarcha) {
            orden.append(enMarcha ? QStringLiteral("marcha") : QStringLiteral("pausa"));
        });
        QObject::connect(&cliente, &TClienteTarvel::OnVuelta,
                         [this](const QString &v) { vueltas.append(v); });
        QObject::connect(&cliente, &TClienteTarvel::OnTTS,
                         [this](const QString &, bool) { ++textos; });
        QObject::connect(&cliente, &TClienteTarvel::OnCrono, [this](const QString &) { ++cronos; });
        QObject::connect(&cliente, &TClienteTarvel::OnFinCoche,
                         [this](int coche) { terminados.insert(coche); });
        QObject::connect(&cliente, &TClienteTarvel::OnFin, [this] { fin = true; });
        QObject::connect(&cliente, &TClienteTarvel::OnLimiteConexion, [this] { limite = true; });
        QObject::connect(&cliente, &TClienteTarvel::OnDisconnect, [this] { desconectado = true; });
        // Connecting comes last, after every signal is wired, so no early event is missed.
        cliente.Conectar(QStringLiteral("127.0.0.1"), puerto);
    }
};

// The race the emulator's --generate option plays is expected to give these same lines for the
// same three values in the same order, as the comparisons below require.
QStringList lineasGeneradas(int competidores, double minutos, quint64 semilla)
{
    return LineasCarrera(GenerarCarrera({competidores, minutos, semilla}));
}

} // namespace

class TestSimTarvel : public QObject
{
    Q_OBJECT

private slots:
    void viewerReceivesTheWholeRace();
    void lateViewerGetsTheSnapshot();
    void viewerPastTheLimitIsTurnedAway();
    void playsARaceFile();
    void negativeCompetitorNumber();
    void stopsCleanlyOnInterrupt();
    void refusesBadArguments_data();
    void refusesBadArguments();
};

void TestSimTarvel::viewerReceivesTheWholeRace()
{
    Emulador emulador;
    // Speed 30, with four competitors, one minute and seed 7 in --generate.
    QVERIFY(emulador.arrancar({QStringLiteral("--speed"), QStringLiteral("30"),
                               QStringLiteral("--generate"), QStringLiteral("4,1,7")}));
    Espectador espectador(emulador.puerto);
    // The emulator closes the connection once the race is over and then exits by itself.
    QTRY_VERIFY_WITH_TIMEOUT(espectador.desconectado, Espera);
    QTRY_COMPARE_WITH_TIMEOUT(emulador.proceso.state(), QProcess::NotRunning, Espera);
    QCOMPARE(emulador.proceso.exitStatus(), QProcess::NormalExit);
    QCOMPARE(emulador.proceso.exitCode(), 0);

    QCOMPARE(espectador.resultadoLogon, 0);
    // A viewer that joins before the start gets "inicio" and no "marcha".
    QCOMPARE(espectador.orden, (QStringList{QStringLiteral("logon"), QStringLiteral("estado"),
                                            QStringLiteral("duracion"), QStringLiteral("descartar"),
                                            QStringLiteral("inicio")}));
    QCOMPARE(espectador.competidores.size(), 4);
    QVERIFY(espectador.vueltasEstado.isEmpty());
    QCOMPARE(espectador.tipoDuracion, 0);
    // Duration type 0 with a one-minute race, 1/1440 of a day.
    QCOMPARE(espectador.duracion, 1.0 / 1440.0);
    QCOMPARE(espectador.vueltas, lineasGeneradas(4, 1, 7));
    QCOMPARE(espectador.terminados, (std::set<int>{1, 2, 3, 4}));
    QVERIFY(espectador.textos > 0);
    QVERIFY(espectador.fin);
}

void TestSimTarvel::lateViewerGetsTheSnapshot()
{
    Emulador emulador;
    QVERIFY(emulador.arrancar({QStringLiteral("--speed"), QStringLiteral("15"),
                               QStringLiteral("--generate"), QStringLiteral("5,2,11")}));
    Espectador primero(emulador.puerto);
    // The late viewer joins only after at least ten laps have been sent.
    QTRY_VERIFY_WITH_TIMEOUT(primero.vueltas.size() >= 10, Espera);
    Espectador tarde(emulador.puerto);
    QTRY_VERIFY_WITH_TIMEOUT(primero.desconectado && tarde.desconectado, Espera);

    const QStringList todas = lineasGeneradas(5, 2, 11);
    QCOMPARE(primero.vueltas, todas);
    QVERIFY(tarde.vueltasEstado.size() >= 10);
    // The snapshot laps followed by the live laps must be the whole race, with no gap or repeated
    // lap where they meet.
    QCOMPARE(tarde.vueltasEstado + tarde.vueltas, todas);
    // Joined a race in progress: its laps, the running clock and its time; no start, which would
    // make the viewer begin the race again from nothing.
    QCOMPARE(tarde.orden, (QStringList{QStringLiteral("logon"), QStringLiteral("estado"),
                                       QStringLiteral("duracion"), QStringLiteral("descartar"),
                                       QStringLiteral("marcha")}));
    QVERIFY(tarde.cronos > 0);
    QCOMPARE(tarde.competidores, primero.competidores);
    QVERIFY(tarde.fin);
}

void TestSimTarvel::viewerPastTheLimitIsTurnedAway()
{
    Emulador emulador;
    QVERIFY(emulador.arrancar({QStringLiteral("--max-viewers"), QStringLiteral("1"),
                               QStringLiteral("--generate"), QStringLiteral("3,30,1")}));
    Espectador primero(emulador.puerto);
    QTRY_COMPARE_WITH_TIMEOUT(primero.resultadoLogon, 0, Espera);
    Espectador segundo(emulador.puerto);
    QTRY_VERIFY_WITH_TIMEOUT(segundo.desconectado, Espera);
    QVERIFY(segundo.limite);
    // The refused viewer sees the limit signal and never gets a logon reply.
    QVERIFY(segundo.orden.isEmpty());
    QVERIFY(!primero.desconectado);

    // The viewer turned away is let go: the emulator still ends when asked to.
    ::kill(pid_t(emulador.proceso.processId()), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(primero.desconectado, Espera);
    QTRY_COMPARE_WITH_TIMEOUT(emulador.proceso.state(), QProcess::NotRunning, Espera);
    QCOMPARE(emulador.proceso.exitStatus(), QProcess::NormalExit);
    QCOMPARE(emulador.proceso.exitCode(), 0);
}

void TestSimTarvel::playsARaceFile()
{
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const QString ruta = carpeta.filePath(QStringLiteral("Final.dat"));
    QVERIFY(test::writeFile(ruta, FicheroCarrera(GenerarCarrera({3, 1, 5}))));

    Emulador emulador;
    QVERIFY(emulador.arrancar({QStringLiteral("--speed"), QStringLiteral("30"), ruta}));
    Espectador espectador(emulador.puerto);
    QTRY_VERIFY_WITH_TIMEOUT(espectador.desconectado, Espera);
    // The race name comes from the file's base name.
    QCOMPARE(espectador.carrera, QStringLiteral("Final"));
    QCOMPARE(espectador.competidores.size(), 3);
    // Only the number of laps is compared with the generated lines.
    QCOMPARE(espectador.vueltas.size(), lineasGeneradas(3, 1, 5).size());
    QCOMPARE(espectador.terminados.size(), std::size_t(3));
    QVERIFY(espectador.fin);
}

// A number no message field can carry is only left out of the finish messages.
void TestSimTarvel::negativeCompetitorNumber()
{
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const QString ruta = carpeta.filePath(QStringLiteral("Negativo.dat"));
    const QStringList lineas{QStringLiteral("-3\tAna\t1\t00:00:05.000\t00:05.000\t\tRnk 1"),
                             QStringLiteral("4\tLuis\t1\t00:00:06.000\t00:06.000\t\tRnk 2"),
                             QStringLiteral("-3\tAna\t2\t00:00:10.000\t00:05.000\t\tRnk 1")};
    // Written as UTF-8 with CRLF line ends and the closing "-1" line.
    QVERIFY(test::writeFile(
        ruta, (lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n-1\r\n")).toUtf8()));

    Emulador emulador;
    QVERIFY(emulador.arrancar({QStringLiteral("--speed"), QStringLiteral("30"), ruta}));
    Espectador espectador(emulador.puerto);
    QTRY_VERIFY_WITH_TIMEOUT(espectador.desconectado, Espera);
    QTRY_COMPARE_WITH_TIMEOUT(emulador.proceso.state(), QProcess::NotRunning, Espera);
    QCOMPARE(emulador.proceso.exitStatus(), QProcess::NormalExit);
    QCOMPARE(emulador.proceso.exitCode(), 0);
    // Both of competitor -3's laps are still sent; only its finish is left out.
    QCOMPARE(espectador.vueltas.size(), 3);
    QCOMPARE(espectador.terminados, (std::set<int>{4}));
    QVERIFY(espectador.fin);
}

void TestSimTarvel::stopsCleanlyOnInterrupt()
{
    Emulador emulador;
    // A thirty-minute race, so it is still running when the signal comes.
    QVERIFY(emulador.arrancar({QStringLiteral("--generate"), QStringLiteral("3,30,2")}));
    Espectador espectador(emulador.puerto);
    QTRY_COMPARE_WITH_TIMEOUT(espectador.resultadoLogon, 0, Espera);
    ::kill(pid_t(emulador.proceso.processId()), SIGINT);
    QTRY_VERIFY_WITH_TIMEOUT(espectador.desconectado, Espera);
    QTRY_COMPARE_WITH_TIMEOUT(emulador.proceso.state(), QProcess::NotRunning, Espera);
    QCOMPARE(emulador.proceso.exitStatus(), QProcess::NormalExit);
    QCOMPARE(emulador.proceso.exitCode(), 0);
    // An interrupted race does not send its end.
    QVERIFY(!espectador.fin);
}

void TestSimTarvel::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("opciones");
    QTest::addColumn<int>("estado");
    // Usage errors end with exit code 2, while a race file that cannot be read ends with 1.
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--laps"), QStringLiteral("3")} << 2;
    QTest::newRow("bad speed") << QStringList{QStringLiteral("--speed"), QStringLiteral("0")} << 2;
    QTest::newRow("bad generate") << QStringList{QStringLiteral("--generate"),
                                                 QStringLiteral("3,x,1")}
                                  << 2;
    QTest::newRow("two races") << QStringList{QStringLiteral("a.dat"), QStringLiteral("b.dat")}
                               << 2;
    QTest::newRow("missing file") << QStringList{QStringLiteral("/nonexistent/race.dat")} << 1;
}

void TestSimTarvel::refusesBadArguments()
{
    QFETCH(QStringList, opciones);
    QFETCH(int, estado);
    const test::ProgramRun ejecucion = test::runProgram(
        QStringLiteral("quenlap-sim"), QStringList{QStringLiteral("tarvel")} + opciones, Espera);
    QCOMPARE(ejecucion.exitCode, estado);
}

QTEST_GUILESS_MAIN(TestSimTarvel)
#include "test_sim_tarvel.moc"
