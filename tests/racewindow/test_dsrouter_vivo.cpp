/*
 * Runs the simulator twice over loopback. The first run records every byte a plain viewer receives
 * and turns its LAP records into the expected lap lines. A race window follows the second run, and
 * the race copy it writes is exported by the command-line tool and compared with those lines. Both
 * runs use the same simulator arguments, including the fixed seed, so the comparison depends on
 * the two runs sending the same laps. The sounds the window asks for during its run are also
 * recorded and counted against the sent laps.
 */
#include "base/clock.h"
#include "base/global.h"
#include "common/testsupport.h"
#include "model/listacoches.h"
#include "model/vueltacorredor.h"
#include "net/dsrouter.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/sonidos.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace quenlap;

namespace {

// Timeout in milliseconds, shared by every server start, receive, process wait, program run and
// QTRY wait in this file.
constexpr int Espera = 30000;

QStringList Simulador(quint16 puerto)
{
    return {QStringLiteral("dsrouter"),  QStringLiteral("--listen"), QStringLiteral("127.0.0.1"),
            QStringLiteral("--port"),    QString::number(puerto),    QStringLiteral("--speed"),
            QStringLiteral("100"),       QStringLiteral("--lanes"),  QStringLiteral("3"),
            QStringLiteral("--minutes"), QStringLiteral("1"),        QStringLiteral("--seed"),
            QStringLiteral("7")};
}

// Everything one viewer of the simulator receives from its start to its end.
QByteArray CarreraEnviada()
{
    const quint16 puerto = test::freeLoopbackPort();
    QProcess sim;
    // A failed start returns an empty array, which yields no lap lines, so the caller's count
    // check fails instead of hanging.
    if (!test::startServer(sim, QStringLiteral("quenlap-sim"), Simulador(puerto), puerto, Espera))
        return {};
    // Reads until the simulator closes the connection, so the whole race is captured before the
    // process is waited for.
    const QByteArray recibido = test::receiveUntilClosed(puerto, Espera);
    sim.waitForFinished(Espera);
    return recibido;
}

// The lap lines of the LAP records sent: lane n is "Pista n", race times add up its laps.
QStringList LineasEnviadas(const QByteArray &enviado)
{
    TDSRouter router;
    std::map<int, double> totales;
    QStringList lineas;
    // The first call feeds all received bytes. Each later call passes an empty array and takes the
    // next buffered record, until Ninguno says none is left.
    for (int tipo = router.Procesar(enviado); tipo != TDSRouter::Ninguno;
         tipo = router.Procesar({})) {
        if (tipo != TDSRouter::LAP)
            continue;
        // operator[] inserts 0.0 for a lane not seen before, so a lane's first race time equals
        // its first lap time. For example, lap times 5.1 then 4.9 on lane 2 give race times 5.1
        // and 10.0.
        double &total = totales[router.Carril()];
        total += router.TiempoVuelta();
        lineas << FormatearLineaVuelta(
            router.Carril(), QStringLiteral("Pista ") + QString::number(router.Carril()),
            router.NumeroVuelta(), total, router.TiempoVuelta(), QString(), 0);
    }
    return lineas;
}

bool TieneResultados(const QString &fichero)
{
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder decodificador(QStringConverter::Utf16LE);
    // Drops the first two bytes, then decodes the rest as UTF-16LE.
    const QString texto = decodificador.decode(f.readAll().mid(2));
    // The copy counts as finished only once this marker text is present. The caller polls this
    // function until it is.
    return texto.contains(QStringLiteral("\r\n-1\r\n1\t("));
}

} // namespace

// A race window following the simulated DS Router over loopback writes a race copy that reads
// back to the very laps the router sent.
class TestDSRouterVivo : public QObject
{
    Q_OBJECT

private slots:
    void copiaDeUnaCarreraEnVivo();
};

void TestDSRouterVivo::copiaDeUnaCarreraEnVivo()
{
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    // Settings and the working folder both point at the temporary folder, so the race copy and any
    // settings are written there.
    FijarCarpetaConfiguracion(carpeta.path());
    QDir::setCurrent(carpeta.path());
    // Turns on recording of the sounds asked for, which TomarGrabados later returns.
    Sonidos::Grabar(true);

    const QStringList enviadas = LineasEnviadas(CarreraEnviada());
    // More than 20 lines guards against a run that sent nothing or stopped early.
    QVERIFY(enviadas.size() > 20);

    // The second run uses a fresh port, with the same arguments as the first.
    const quint16 puerto = test::freeLoopbackPort();
    QProcess sim;
    QVERIFY(
        test::startServer(sim, QStringLiteral("quenlap-sim"), Simulador(puerto), puerto, Espera));
    TFrmListaVueltas ventana(Clock::system());
    ventana.DisposicionDSRouter();
    ventana.ConectarDSRouter(QStringLiteral("127.0.0.1"), puerto);
    // FicheroCopia stays empty until the window has started its race copy.
    QTRY_VERIFY_WITH_TIMEOUT(!ventana.FicheroCopia.isEmpty(), Espera);
    const QString copia = ventana.FicheroCopia;
    QVERIFY(QFileInfo(copia).fileName().startsWith(QStringLiteral("DSRouter-")));
    // The copy is polled until its results section is written.
    QTRY_VERIFY_WITH_TIMEOUT(TieneResultados(copia), Espera);
    sim.waitForFinished(Espera);
    test::stopProgram(sim, 5000);
    // Three cars, matching the simulator's "--lanes 3".
    QCOMPARE(ventana.Coches->Count(), 3);
    const QStringList sonidos = Sonidos::TomarGrabados();
    // One lap sound is expected for each LAP record sent in the first run.
    QCOMPARE(sonidos.count(QStringLiteral("SonidoVuelta")), enviadas.size());
    QCOMPARE(sonidos.count(QStringLiteral("SonidoInicio")), 2);

    const test::ProgramRun exportadas = test::runProgram(
        QStringLiteral("quenlap-cli"),
        {QStringLiteral("export"), QStringLiteral("--format"), QStringLiteral("laps"), copia},
        Espera);
    QCOMPARE(exportadas.exitCode, 0);
    // Empty parts are skipped, so a trailing newline adds no entry. The exported lines must equal
    // the sent lines in the same order.
    QCOMPARE(QString::fromUtf8(exportadas.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             enviadas);
}

QTEST_MAIN(TestDSRouterVivo)
#include "test_dsrouter_vivo.moc"
