/*
 * Runs quenlap-cli listen --tarvel as a child process and checks the JSON lines it prints on
 * standard output. Two tests put it against a local QTcpServer that plays the server side: it
 * checks the logon bytes the tool sends and replies with framed messages built by the
 * MensajesTarvel helpers. Another runs it against the quenlap-sim emulator for a generated race.
 * The rest check reconnection without --once, the single error line and exit code 1 of a failed
 * connect, and exit code 2 for bad arguments. Each wait polls the event loop up to Espera, so the
 * server lambdas run while the test waits for the process.
 */
#include "common/testsupport.h"
#include "model/generadorcarrera.h"
#include "net/mensajestarvel.h"
#include "net/textoutf16.h"
#include "net/trama.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace quenlap;
using namespace quenlap::MensajesTarvel;
using namespace Qt::StringLiterals;

namespace {

// Timeout in milliseconds for every process wait and QTRY poll in this file.
constexpr int Espera = 30000;

QString cli()
{
    return test::programPath(QStringLiteral("quenlap-cli"));
}

// Turns message text into the bytes on the wire: UTF-16 text inside a frame. It builds both what
// the fake server sends and the logon it expects.
QByteArray tramaDe(const QString &mensaje)
{
    return CrearTrama(TextoAUtf16(mensaje));
}

} // namespace

// Each slot starts its own quenlap-cli process and its own server, if any; no state passes from
// one slot to another.
class TestListenTarvel : public QObject
{
    Q_OBJECT

private slots:
    void printsEveryEventAsOneJsonLine();
    void followsAWholeRaceFromTheEmulator();
    void reconnectsThreeSecondsAfterALoss();
    void failedConnectEndsARunOnce_data();
    void failedConnectEndsARunOnce();
    void refusesBadUsage_data();
    void refusesBadUsage();
};

void TestListenTarvel::printsEveryEventAsOneJsonLine()
{
    // Port 0 lets the system pick a free port, which serverPort() reads back when the tool is
    // started.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QByteArray logon;
    connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket *par = server.nextPendingConnection();
        // Bytes may arrive over several reads, so they pile up in logon until a whole logon frame
        // is there; only then does the server write its replies.
        connect(par, &QTcpSocket::readyRead, [&, par] {
            logon += par->readAll();
            if (logon.size() < tramaDe(CrearLogon(UsuarioFijo, ClaveFijo)).size())
                return;
            // Each message kind appears in this order, 13 in all, including one frame whose text
            // is not a valid message; the tool must report an error for it and keep going.
            const QStringList mensajes{CrearRespuestaLogon(0, u"OK"),
                                       CrearEstado(u"Final", {QStringLiteral("1\t1\tAna")}, {}),
                                       CrearInicio(u"Final", 1),
                                       CrearVuelta(u"1\tAna"),
                                       CrearCrono(u"1500"),
                                       CrearTTS(u"hola \"tú\"", true),
                                       CrearPausa(true),
                                       CrearFinCoche(7),
                                       CrearDuracion(1, 25),
                                       CrearDescartarPrimeraVuelta(true),
                                       QStringLiteral("0003XYZW"),
                                       CrearFin(),
                                       CrearLimiteConexion()};
            for (const QString &mensaje : mensajes)
                par->write(tramaDe(mensaje));
            // Closing after the writes ends the session, which yields the disconnect event and,
            // with --once, ends the process.
            par->disconnectFromHost();
        });
    });

    QProcess proceso;
    proceso.start(cli(), {QStringLiteral("listen"), QStringLiteral("--tarvel"),
                          test::loopbackAddress(server.serverPort()), QStringLiteral("--once")});
    QTRY_COMPARE_WITH_TIMEOUT(proceso.state(), QProcess::NotRunning, Espera);
    QCOMPARE(proceso.exitCode(), 0);
    // The logon must be exactly the fixed user and key, framed the same way; the server replies
    // only after it.
    QCOMPARE(logon, tramaDe(u"00050005orvek0007qamitul"_s));

    const QList<QByteArray> salida = test::outputLines(proceso);
    // The same form as every other JSON line of the tools (the DS Router listener's included).
    const QList<QByteArray> esperadas{
        R"({"event": "connect"})",
        R"({"event": "logon", "resultado": 0, "msg": "OK"})",
        R"({"event": "estado", "carrera": "Final", "c": ["1\t1\tAna"], "l": []})",
        R"({"event": "inicio", "carrera": "Final", "clasificacion": 1})",
        R"({"event": "vuelta", "v": "1\tAna"})",
        R"({"event": "crono", "crono": "1500"})",
        QStringLiteral(R"({"event": "tts", "texto": "hola \"tú\"", "purga": true})").toUtf8(),
        R"({"event": "pausa", "onOff": true})",
        R"({"event": "finCoche", "coche": 7})",
        R"({"event": "duracion", "tipo": 1, "duracion": 25})",
        R"({"event": "descartarPrimeraVuelta", "descartar": true})",
        QByteArray(),
        R"({"event": "fin"})",
        R"({"event": "limiteConexion"})",
        R"({"event": "disconnect"})",
    };
    // One line per message plus connect and disconnect: 13 + 2 = 15.
    QCOMPARE(salida.size(), esperadas.size());
    for (qsizetype i = 0; i < salida.size(); ++i) {
        // Every line must be a JSON object, whatever its event; the raw line is printed on
        // failure.
        QVERIFY2(!test::jsonObject(salida[i]).isEmpty(), salida[i].constData());
        // The empty entry marks the invalid frame: only its event name and a non-empty message are
        // checked, not the wording.
        if (esperadas[i].isEmpty()) {
            QCOMPARE(test::jsonObject(salida[i]).value(QLatin1String("event")).toString(),
                     QStringLiteral("error"));
            QVERIFY(
                !test::jsonObject(salida[i]).value(QLatin1String("message")).toString().isEmpty());
        } else {
            QCOMPARE(salida[i], esperadas[i]);
        }
    }
}

void TestListenTarvel::followsAWholeRaceFromTheEmulator()
{
    // startServer is given the same port the emulator is told to use, and the timeout.
    const quint16 puerto = test::freeLoopbackPort();
    QProcess emulador;
    QVERIFY(
        test::startServer(emulador, QStringLiteral("quenlap-sim"),
                          {QStringLiteral("tarvel"), QStringLiteral("--port"),
                           QString::number(puerto), QStringLiteral("--speed"), QStringLiteral("30"),
                           QStringLiteral("--generate"), QStringLiteral("3,1,4")},
                          puerto, Espera));

    QProcess proceso;
    proceso.start(cli(), {QStringLiteral("listen"), QStringLiteral("--tarvel"),
                          test::loopbackAddress(puerto), QStringLiteral("--once")});
    QTRY_COMPARE_WITH_TIMEOUT(proceso.state(), QProcess::NotRunning, Espera);
    QCOMPARE(proceso.exitCode(), 0);
    // The emulator process must also end on its own within the timeout.
    QTRY_COMPARE_WITH_TIMEOUT(emulador.state(), QProcess::NotRunning, Espera);

    QStringList eventos;
    QStringList vueltas;
    // Laps are kept apart and compared in full; crono, tts and finCoche are left out of the event
    // sequence, so its check does not depend on how many of them arrive.
    for (const QByteArray &linea : test::outputLines(proceso)) {
        const QJsonObject objeto = test::jsonObject(linea);
        const QString evento = objeto.value(QLatin1String("event")).toString();
        if (evento == QLatin1String("vuelta"))
            vueltas.append(objeto.value(QLatin1String("v")).toString());
        else if (evento != QLatin1String("crono") && evento != QLatin1String("tts") &&
                 evento != QLatin1String("finCoche"))
            eventos.append(evento);
        // Each estado event must list three entries in c.
        if (evento == QLatin1String("estado"))
            QCOMPARE(objeto.value(QLatin1String("c")).toArray().size(), 3);
    }
    // The remaining events must come in exactly this order, each once.
    QCOMPARE(eventos,
             (QStringList{QStringLiteral("connect"), QStringLiteral("logon"),
                          QStringLiteral("estado"), QStringLiteral("duracion"),
                          QStringLiteral("descartarPrimeraVuelta"), QStringLiteral("inicio"),
                          QStringLiteral("fin"), QStringLiteral("disconnect")}));
    // Lap texts must match, in order, what LineasCarrera gives for the same input the emulator got
    // through --generate.
    QCOMPARE(vueltas, LineasCarrera(GenerarCarrera({3, 1, 4})));
}

void TestListenTarvel::reconnectsThreeSecondsAfterALoss()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QList<qint64> llegadas;
    QElapsedTimer reloj;
    reloj.start();
    // Each connection is timed on arrival and closed at once, so the tool keeps losing it.
    connect(&server, &QTcpServer::newConnection, [&] {
        llegadas.append(reloj.elapsed());
        QTcpSocket *par = server.nextPendingConnection();
        par->disconnectFromHost();
    });
    QProcess proceso;
    // Without --once the tool does not stop after a loss, so the test kills it once two
    // connections have come.
    proceso.start(cli(), {QStringLiteral("listen"), QStringLiteral("--tarvel"),
                          test::loopbackAddress(server.serverPort())});
    QTRY_VERIFY_WITH_TIMEOUT(llegadas.size() >= 2, Espera);
    proceso.kill();
    QVERIFY(proceso.waitForFinished(Espera));
    // The second connection must come at least 2500 ms after the first, a lower bound on the
    // reconnect delay with slack for timing.
    QVERIFY(llegadas[1] - llegadas[0] >= 2500);
    // Lines printed before the kill can still be read: the first three must be connect,
    // disconnect, connect.
    const QList<QByteArray> salida = test::outputLines(proceso);
    QVERIFY(salida.size() >= 3);
    QCOMPARE(salida[0], QByteArray(R"({"event": "connect"})"));
    QCOMPARE(salida[1], QByteArray(R"({"event": "disconnect"})"));
    QCOMPARE(salida[2], QByteArray(R"({"event": "connect"})"));
}

void TestListenTarvel::failedConnectEndsARunOnce_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("evento");
    // Nothing listens on a port just found free, so the connection is refused.
    QTest::newRow("refused") << test::loopbackAddress(test::freeLoopbackPort())
                             << QStringLiteral("socketError");
    // Names under .invalid are reserved and never resolve, so the tool reports a plain error event
    // instead of socketError.
    QTest::newRow("unknown host") << QStringLiteral("nonexistent.invalid:5000")
                                  << QStringLiteral("error");
}

void TestListenTarvel::failedConnectEndsARunOnce()
{
    QFETCH(QString, address);
    QFETCH(QString, evento);
    QProcess proceso;
    proceso.start(cli(), {QStringLiteral("listen"), QStringLiteral("--tarvel"), address,
                          QStringLiteral("--once")});
    QTRY_COMPARE_WITH_TIMEOUT(proceso.state(), QProcess::NotRunning, Espera);
    // A failed connect with --once ends with exit code 1 and exactly one output line.
    QCOMPARE(proceso.exitCode(), 1);
    const QList<QByteArray> salida = test::outputLines(proceso);
    QCOMPARE(salida.size(), 1);
    QCOMPARE(test::jsonObject(salida[0]).value(QLatin1String("event")).toString(), evento);
    // Only the refused case pins the whole line, error fields included.
    if (evento == QLatin1String("socketError"))
        QCOMPARE(salida[0],
                 QByteArray(R"({"event": "socketError", "errorEvent": 3, "errorCode": 10061})"));
}

void TestListenTarvel::refusesBadUsage_data()
{
    QTest::addColumn<QStringList>("argumentos");
    // Each row leaves out or breaks one part of the usage, and every one must exit with 2: no
    // --tarvel, no address, no port, port 0 or 70000, two sources, or an unknown option.
    QTest::newRow("no source") << QStringList{QStringLiteral("127.0.0.1:5000")};
    QTest::newRow("no address") << QStringList{QStringLiteral("--tarvel")};
    QTest::newRow("no port") << QStringList{QStringLiteral("--tarvel"),
                                            QStringLiteral("localhost")};
    QTest::newRow("port zero") << QStringList{QStringLiteral("--tarvel"),
                                              QStringLiteral("localhost:0")};
    QTest::newRow("port too large")
        << QStringList{QStringLiteral("--tarvel"), QStringLiteral("localhost:70000")};
    QTest::newRow("two sources") << QStringList{
        QStringLiteral("--tarvel"), QStringLiteral("--dsrouter"), QStringLiteral("localhost:5000")};
    QTest::newRow("unknown option") << QStringList{
        QStringLiteral("--tarvel"), QStringLiteral("localhost:5000"), QStringLiteral("--twice")};
}

void TestListenTarvel::refusesBadUsage()
{
    QFETCH(QStringList, argumentos);
    // runProgram waits up to Espera for the run; only the exit code is checked.
    const test::ProgramRun ejecucion = test::runProgram(
        QStringLiteral("quenlap-cli"), QStringList{QStringLiteral("listen")} + argumentos, Espera);
    QCOMPARE(ejecucion.exitCode, 2);
}

QTEST_GUILESS_MAIN(TestListenTarvel)
#include "test_listen_tarvel.moc"
