#include "base/clock.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "common/testsupport.h"
#include "net/mensajestarvel.h"
#include "net/textoutf16.h"
#include "net/trama.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/uiseams.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quenlap;

namespace {

constexpr int Espera = 15000;

int Contar(const QSignalSpy &titulos, const QString &titulo)
{
    int n = 0;
    for (const QList<QVariant> &argumentos : titulos)
        n += argumentos.at(0).toString() == titulo ? 1 : 0;
    return n;
}

// Reads one whole frame, header and UTF-16 payload.
QString LeerTrama(QTcpSocket &socket)
{
    QByteArray datos;
    qsizetype total = -1;
    QElapsedTimer tiempo;
    tiempo.start();
    while (tiempo.elapsed() < Espera) {
        if (socket.bytesAvailable() == 0)
            QTest::qWait(20); // both ends live on this thread
        datos += socket.readAll();
        if (total < 0 && datos.size() >= LongitudCabecera)
            total = LongitudCabecera +
                    LeerCabecera(QByteArrayView(datos).first(LongitudCabecera)).value_or(0);
        if (total >= 0 && datos.size() >= total)
            break;
    }
    return TextoDeUtf16(QByteArrayView(datos).sliced(LongitudCabecera, total - LongitudCabecera));
}

// Connects a window that reconnects quickly to a loopback server, with the fixed logon, and
// returns the server's end once the window says it is connected; null when it did not.
std::unique_ptr<QTcpSocket> ConectarATarvel(TFrmListaVueltas &ventana, QTcpServer &servidor)
{
    ventana.TimerConexion->setInterval(100);
    ventana.Reconectar = true;
    ventana.ConectarTarvel(QStringLiteral("127.0.0.1"), servidor.serverPort(), "orvek", "qamitul");
    if (!servidor.waitForNewConnection(Espera))
        return nullptr;
    std::unique_ptr<QTcpSocket> par(servidor.nextPendingConnection());
    const bool conectado = QTest::qWaitFor(
        [&] { return ventana.windowTitle() == QStringLiteral("Conectado a Tarvel"); }, Espera);
    return conectado ? std::move(par) : nullptr;
}

} // namespace

class TestRacewindowConexion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        FijarCarpetaConfiguracion(carpeta.path());
        // The DS Router log and race copies go below the temporary folder.
        QDir::setCurrent(carpeta.path());
        ui::MessageBox::setAnswerAll(QMessageBox::Ok);
    }

    // Each refusal raises a socket error that posts the next attempt, paced so that an instant
    // refusal does not spin the thread.
    void puertoRechazadoReintentaSinFin()
    {
        const quint16 puerto = test::freeLoopbackPort();
        QVERIFY(puerto != 0);
        ManualClock reloj;
        TFrmListaVueltas ventana(reloj);
        QSignalSpy titulos(&ventana, &QWidget::windowTitleChanged);
        ventana.Reconectar = true;
        ventana.ConectarTarvel(QStringLiteral("127.0.0.1"), puerto, "orvek", "qamitul");
        QCOMPARE(ventana.Origen, int(TFrmListaVueltas::OrigenTarvel));
        QTRY_VERIFY_WITH_TIMEOUT(Contar(titulos, QStringLiteral("Desconectado")) >= 1, Espera);
        QTest::qWait(1500);
        QVERIFY(Contar(titulos, QStringLiteral("Reconectando a Tarvel")) <= 3);
        QTRY_VERIFY_WITH_TIMEOUT(Contar(titulos, QStringLiteral("Reconectando a Tarvel")) >= 3,
                                 Espera);
        QVERIFY(Contar(titulos, QStringLiteral("Desconectado")) >= 3);
        // While the next attempt waits, the title says that it will come.
        QTRY_VERIFY_WITH_TIMEOUT(ventana.TimerReintento->isActive(), Espera);
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Reconectando a Tarvel"));

        // Closing while attempts are under way starts none after it.
        ventana.close();
        QVERIFY(ventana.Cerrando);
        QVERIFY(!ventana.TimerConexion->isActive());
        QCoreApplication::processEvents();
        const qsizetype intentos = titulos.size();
        QTest::qWait(300);
        QCOMPARE(titulos.size(), intentos);
    }

    // The logon goes out on connect; a lost connection arms TimerConexion; closing the window
    // then disarms it, and nothing connects again.
    void cerrarDuranteUnaPerdidaNoReconecta()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        ManualClock reloj;
        TFrmListaVueltas ventana(reloj);
        const std::unique_ptr<QTcpSocket> par = ConectarATarvel(ventana, servidor);
        QVERIFY(par);
        const QString logon = LeerTrama(*par);
        QVERIFY(!logon.isEmpty());
        const auto [usuario, clave] = MensajesTarvel::LeerLogon(logon);
        QCOMPARE(usuario, QStringLiteral("orvek"));
        QCOMPARE(clave, QStringLiteral("qamitul"));

        par->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(ventana.windowTitle(), QStringLiteral("Desconectado"), Espera);
        QVERIFY(ventana.TimerConexion->isActive());
        QVERIFY(!ventana.Reloj->isActive());

        ventana.close();
        QVERIFY(!ventana.TimerConexion->isActive());
        QTest::qWait(500);
        QVERIFY(!servidor.hasPendingConnections());
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Desconectado"));
    }

    // A lost connection with Reconectar set comes back after TimerConexion.
    void perdidaReconectaTrasElTemporizador()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        ManualClock reloj;
        TFrmListaVueltas ventana(reloj);
        const std::unique_ptr<QTcpSocket> primero = ConectarATarvel(ventana, servidor);
        QVERIFY(primero);
        primero->disconnectFromHost();
        QTRY_VERIFY_WITH_TIMEOUT(servidor.hasPendingConnections(), Espera);
        QTRY_COMPARE_WITH_TIMEOUT(ventana.windowTitle(), QStringLiteral("Conectado a Tarvel"),
                                  Espera);
    }

    // "&Desconectar" stops reconnection for good.
    void desconectarParaLaReconexion()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        ManualClock reloj;
        TFrmListaVueltas ventana(reloj);
        const std::unique_ptr<QTcpSocket> par = ConectarATarvel(ventana, servidor);
        QVERIFY(par);
        ventana.MostrarPausa(true);

        emit ventana.PopupMenu2->aboutToShow();
        QVERIFY(ventana.Desconectar1->isVisible());
        ventana.Desconectar1->trigger();

        QVERIFY(!ventana.Reconectar);
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Desconectado"));
        QVERIFY(!ventana.Reloj->isActive());
        QVERIFY(!ventana.TimerConexion->isActive());
        QTest::qWait(500);
        QVERIFY(!servidor.hasPendingConnections());

        emit ventana.PopupMenu2->aboutToShow();
        QVERIFY(!ventana.Desconectar1->isVisible());
    }

    // A DS Router window logs what arrives and reconnects after a loss.
    void dsRouterRegistraYReconecta()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        ManualClock reloj;
        TFrmListaVueltas ventana(reloj);
        ventana.TimerConexion->setInterval(100);
        ventana.Reconectar = true;
        ventana.ConectarDSRouter(QStringLiteral("127.0.0.1"), servidor.serverPort());
        QCOMPARE(ventana.Origen, int(TFrmListaVueltas::OrigenDSRouter));
        QVERIFY(servidor.waitForNewConnection(Espera));
        std::unique_ptr<QTcpSocket> par(servidor.nextPendingConnection());
        QTRY_COMPARE_WITH_TIMEOUT(ventana.windowTitle(), QStringLiteral("Conectado a DSRouter"),
                                  Espera);
        par->write("texto del router\r\n");
        par->flush();

        const auto registro = [] {
            QString todo;
            const QDir dir;
            for (const QString &nombre :
                 dir.entryList({QStringLiteral("Quenlap.dsrouter.*.log")}, QDir::Files)) {
                QFile fichero(nombre);
                if (fichero.open(QIODevice::ReadOnly))
                    todo += QString::fromLatin1(fichero.readAll());
            }
            return todo;
        };
        QTRY_VERIFY_WITH_TIMEOUT(registro().contains(QLatin1String("texto del router")), Espera);
        QVERIFY(registro().contains(QLatin1String("**** DSROUTER CONECTADO ****")));

        par->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(ventana.windowTitle(), QStringLiteral("Desconectado"), Espera);
        QVERIFY(registro().contains(QLatin1String("**** DSROUTER DESCONECTADO ****")));
        QTRY_VERIFY_WITH_TIMEOUT(servidor.hasPendingConnections(), Espera);
        QTRY_COMPARE_WITH_TIMEOUT(ventana.windowTitle(), QStringLiteral("Conectado a DSRouter"),
                                  Espera);
    }

    // A host that does not resolve is named once; the attempts go on quietly, and the title and
    // the status bar say so until the user disconnects.
    void equipoDesconocidoSeAvisaUnaVez()
    {
        QStringList avisos;
        ErrorReporter::setHandler([&avisos](const QString &mensaje) { avisos.append(mensaje); });
        ManualClock reloj;
        TFrmListaVueltas ventana(reloj);
        QSignalSpy titulos(&ventana, &QWidget::windowTitleChanged);
        ventana.TimerConexion->setInterval(50);
        ventana.Reconectar = true;
        ventana.ConectarTarvel(QStringLiteral("equipo-inexistente.invalid"), 5123, "orvek",
                               "qamitul");
        QTRY_VERIFY_WITH_TIMEOUT(Contar(titulos, QStringLiteral("Reconectando a Tarvel")) >= 3,
                                 Espera * 2);
        ErrorReporter::setHandler({});
        QCOMPARE(avisos.size(), 1);
        QVERIFY2(avisos[0].contains(QLatin1String("equipo-inexistente.invalid")) &&
                     avisos[0].contains(QLatin1String("5123")),
                 qPrintable(avisos[0]));
        QTRY_VERIFY_WITH_TIMEOUT(ventana.TimerConexion->isActive(), Espera);
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Reconectando a Tarvel"));
        QVERIFY(ventana.EstadoConexion->text().contains(QLatin1String("equipo-inexistente")));

        emit ventana.PopupMenu2->aboutToShow();
        QVERIFY(ventana.Desconectar1->isVisible());
        ventana.Desconectar1->trigger();
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Desconectado"));
        QVERIFY(ventana.EstadoConexion->text().isEmpty());
        QVERIFY(!ventana.TimerConexion->isActive());
    }

    // The box about an unknown host runs its own event loop, in which the window may go (the
    // user closes the main frame): nothing touches it afterwards.
    void ventanaBorradaDuranteElAviso()
    {
        ManualClock reloj;
        auto *ventana = new TFrmListaVueltas(reloj);
        QPointer<TFrmListaVueltas> vigilada(ventana);
        ErrorReporter::setHandler([&vigilada](const QString &) { delete vigilada.data(); });
        ventana->Reconectar = true;
        ventana->ConectarTarvel(QStringLiteral("equipo-inexistente.invalid"), 5123, "orvek",
                                "qamitul");
        QTRY_VERIFY_WITH_TIMEOUT(vigilada.isNull(), Espera * 2);
        QTest::qWait(100);
        ErrorReporter::setHandler({});
    }

    // A server at its limit turns the window away once: one box, and no attempt behind it.
    void limiteDeConexionesUnaVez()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        int conexiones = 0;
        connect(&servidor, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *par = servidor.nextPendingConnection()) {
                ++conexiones;
                par->write(CrearTrama(TextoAUtf16(MensajesTarvel::CrearLimiteConexion())));
                par->disconnectFromHost();
            }
        });
        // Real boxes: the race window waits on the first one while the server closes.
        ui::MessageBox::setAnswerAll(std::nullopt);
        QTimer cerrarCajas;
        connect(&cerrarCajas, &QTimer::timeout, this, [] {
            if (QWidget *caja = QApplication::activeModalWidget())
                caja->close();
        });
        cerrarCajas.start(800);

        ManualClock reloj;
        TFrmListaVueltas ventana(reloj);
        ventana.show();
        ventana.TimerConexion->setInterval(50);
        ventana.TimerReintento->setInterval(50);
        ventana.Reconectar = true;
        ventana.ConectarTarvel(QStringLiteral("127.0.0.1"), servidor.serverPort(), "orvek",
                               "qamitul");
        QTRY_VERIFY_WITH_TIMEOUT(ventana.Cerrando, Espera);
        QTest::qWait(300);
        cerrarCajas.stop();
        ui::MessageBox::setAnswerAll(QMessageBox::Ok);
        QCOMPARE(ui::MessageBox::takeShownTexts(),
                 QStringList(QStringLiteral("Se alcanzó el límite de conexiones")));
        QCOMPARE(conexiones, 1);
        QVERIFY(!ventana.Reconectar);
    }

private:
    QTemporaryDir carpeta;
};

QTEST_MAIN(TestRacewindowConexion)
#include "test_racewindow_conexion.moc"
