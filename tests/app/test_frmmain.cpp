/*
 * Tests of the main frame and its start-up: how LeerArgumentos reads the command line, how race
 * windows open from arguments, drops, the open dialog and the server dialogs, what a failed file
 * or connection leaves behind, language switching, the start-up error box and the splash.
 * initTestCase points the configuration at a temporary folder and answers every message box with
 * Ok, and init drains the texts of boxes shown earlier, so each test checks only its own. Most
 * tests build a fresh TFrmMain on the shared manual clock and translator and check its race
 * windows through VentanasCarrera.
 */
#include "app/arranque.h"
#include "app/frminputserver.h"
#include "app/frmmain.h"
#include "app/splash.h"
#include "base/clock.h"
#include "base/error.h"
#include "base/global.h"
#include "base/idiomas.h"
#include "base/inifile.h"
#include "base/translator.h"
#include "common/testsupport.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"
#include "net/mensajestarvel.h"
#include "net/textoutf16.h"
#include "net/trama.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/uiseams.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace quenlap;

namespace {

// Splits on single spaces and drops empty parts, so Lista("") is an empty list and "b.dat a.dat"
// gives {"b.dat", "a.dat"}; the text is read as Latin-1.
QStringList Lista(const char *elementos)
{
    return QString::fromLatin1(elementos).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The titles come in the order VentanasCarrera returns the windows, which the tests compare with
// the order the files were given in.
QStringList Titulos(const TFrmMain &principal)
{
    QStringList titulos;
    for (const TFrmListaVueltas *ventana : principal.VentanasCarrera())
        titulos.append(ventana->windowTitle());
    return titulos;
}

// A drop is sent only if the frame accepts the drag-enter first, as with a real drag; a frame that
// refuses drops therefore sees no drop event at all, which is what argumentoConexion relies on.
void Soltar(TFrmMain &principal, const QStringList &ficheros)
{
    QMimeData datos;
    QList<QUrl> urls;
    for (const QString &fichero : ficheros)
        urls.append(QUrl::fromLocalFile(fichero));
    datos.setUrls(urls);
    QDragEnterEvent entrada(QPoint(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&principal, &entrada);
    if (!entrada.isAccepted())
        return;
    QDropEvent soltar(QPointF(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&principal, &soltar);
}

} // namespace

class TestFrmMain : public QObject
{
    Q_OBJECT

private slots:
    // Copies of the sample race under other names give three different paths, and so three
    // different window titles for the open and drop tests.
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        // Every ini file the frame reads or writes, including RutaTarvelIni and RutaQuenlapIni,
        // then lives in the temporary folder, which lasts as long as the test object.
        FijarCarpetaConfiguracion(carpeta.path());
        QDir::setCurrent(carpeta.path());
        // With a fixed answer no box blocks; the texts of the boxes are still recorded for
        // takeShownTexts.
        ui::MessageBox::setAnswerAll(QMessageBox::Ok);
        muestra = QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat");
        segunda = carpeta.filePath(QStringLiteral("segunda.dat"));
        tercera = carpeta.filePath(QStringLiteral("tercera.dat"));
        QVERIFY(QFile::copy(muestra, segunda));
        QVERIFY(QFile::copy(muestra, tercera));
    }

    // Discarding texts left over from earlier tests lets a later QCOMPARE on takeShownTexts count
    // only the boxes of the current test.
    void init() { ui::MessageBox::takeShownTexts(); }

    // Expected results of LeerArgumentos: host and port matter only for a fixed display, that is
    // when -c or -d is the first argument.
    void argumentos_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QStringList>("ficheros");
        QTest::addColumn<bool>("pantallaFija");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("puerto");

        QTest::newRow("none") << Lista("") << Lista("") << false << "" << 0;
        QTest::newRow("one file opens it") << Lista("a.dat") << Lista("a.dat") << false << "" << 0;
        QTest::newRow("an option alone opens nothing")
            << Lista("-x") << Lista("") << false << "" << 0;
        QTest::newRow("two files, in order")
            << Lista("b.dat a.dat") << Lista("b.dat a.dat") << false << "" << 0;
        QTest::newRow("-c alone opens nothing") << Lista("-c") << Lista("") << false << "" << 0;
        QTest::newRow("-c host and port")
            << Lista("-c localhost:6001") << Lista("") << true << "localhost" << 6001;
        // With no port after the host, -c takes port 5000 and -d takes 7000.
        QTest::newRow("-c without port")
            << Lista("-c myhost") << Lista("") << true << "myhost" << 5000;
        QTest::newRow("-c without host")
            << Lista("-c :6001") << Lista("") << true << "localhost" << 6001;
        // After -c and its address, everything else is ignored, even a file name.
        QTest::newRow("-c further arguments ignored")
            << Lista("-c h:7 x.dat") << Lista("") << true << "h" << 7;
        // -c counts only as the first argument; anywhere else it is kept as one more file name.
        QTest::newRow("-c not first: files")
            << Lista("a.dat -c") << Lista("a.dat -c") << false << "" << 0;
        QTest::newRow("-d host and port")
            << Lista("-d localhost:7100") << Lista("") << true << "localhost" << 7100;
        QTest::newRow("-d without port")
            << Lista("-d myhost") << Lista("") << true << "myhost" << 7000;
        // A port that is not a number falls back to the default of -d, 7000, and the host is still
        // kept.
        QTest::newRow("-d port not a number")
            << Lista("-d myhost:x") << Lista("") << true << "myhost" << 7000;
    }

    void argumentos()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QStringList, ficheros);
        QFETCH(bool, pantallaFija);
        QFETCH(QString, host);
        QFETCH(int, puerto);

        const ArgumentosArranque arranque = LeerArgumentos(argumentos);
        QCOMPARE(arranque.ficheros, ficheros);
        QCOMPARE(arranque.pantallaFija, pantallaFija);
        // The && keeps first() from being called on the empty list of the "none" row; dsRouter
        // must be set only for a fixed display started with -d.
        QCOMPARE(arranque.dsRouter, pantallaFija && argumentos.first() == QLatin1String("-d"));
        if (pantallaFija) {
            QCOMPARE(arranque.host, host);
            QCOMPARE(arranque.puerto, puerto);
        }
    }

    // "--web" takes the next argument as the web port, at any position, and neither of the two
    // lands among the files.
    void puertoWeb_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QStringList>("ficheros");
        QTest::addColumn<int>("puertoWeb");
        QTest::newRow("before files") << Lista("--web 8080 a.dat") << Lista("a.dat") << 8080;
        QTest::newRow("after -c") << Lista("-c h:7 --web 9000") << Lista("") << 9000;
        // A port that is not a number gives 0, but the "x" after --web is still consumed and does
        // not become a file.
        QTest::newRow("not a port") << Lista("--web x a.dat") << Lista("a.dat") << 0;
        // 70000 is above the largest TCP port, 65535, so it also gives 0.
        QTest::newRow("out of range") << Lista("--web 70000") << Lista("") << 0;
        QTest::newRow("no port") << Lista("a.dat --web") << Lista("a.dat") << 0;
    }

    void puertoWeb()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QStringList, ficheros);
        QFETCH(int, puertoWeb);
        const ArgumentosArranque arranque = LeerArgumentos(argumentos);
        QCOMPARE(arranque.puertoWeb, puertoWeb);
        QCOMPARE(arranque.ficheros, ficheros);
    }

    // The first frame is scoped so that it is destroyed before the second one is built.
    void argumentosAbrenFicheros()
    {
        {
            TFrmMain principal(reloj, traductor);
            principal.ProcesarArgumentos({muestra});
            QCOMPARE(Titulos(principal), QStringList({QStringLiteral("Vueltas de ") + muestra}));
        }
        TFrmMain principal(reloj, traductor);
        principal.ProcesarArgumentos({segunda, muestra});
        // Two files open two windows, titled in the order they were given.
        QCOMPARE(Titulos(principal), QStringList({QStringLiteral("Vueltas de ") + segunda,
                                                  QStringLiteral("Vueltas de ") + muestra}));
        // A frame opened with files alone is not a fixed display: the window menu shows and drops
        // are taken.
        QVERIFY(!principal.PantallaFija());
        QVERIFY(principal.Ver1->menuAction()->isVisible());
        QVERIFY(principal.acceptDrops());
    }

    void argumentoConexion_data()
    {
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("puerto");

        // Rows for "-c address": a missing port gives 5000 and a missing host gives localhost.
        QTest::newRow("host and port") << "localhost:6001"
                                       << "localhost" << 6001;
        QTest::newRow("no port") << "127.0.0.1"
                                 << "127.0.0.1" << 5000;
        QTest::newRow("no host") << ":6001"
                                 << "localhost" << 6001;
    }

    // "-c": one race window on that race server, reconnecting, and a frame with nothing else.
    void argumentoConexion()
    {
        QFETCH(QString, direccion);
        QFETCH(QString, host);
        QFETCH(int, puerto);

        TFrmMain principal(reloj, traductor);
        principal.ProcesarArgumentos({QStringLiteral("-c"), direccion});
        const QList<TFrmListaVueltas *> ventanas = principal.VentanasCarrera();
        QCOMPARE(ventanas.size(), 1);
        const TFrmListaVueltas &ventana = *ventanas.first();
        QCOMPARE(ventana.Origen, int(TFrmListaVueltas::OrigenTarvel));
        QCOMPARE(ventana.Servidor, host);
        QCOMPARE(ventana.Puerto, puerto);
        // A window opened by -c carries these fixed user and key values.
        QCOMPARE(ventana.Usuario, QByteArray("orvek"));
        QCOMPARE(ventana.Clave, QByteArray("qamitul"));
        QVERIFY(ventana.Reconectar);
        QVERIFY(!ventana.PanelCarrera->isHidden());

        // The fixed display hides the items that would open, close or connect other windows, and
        // the window menu, keeping only exit, tools and about.
        QVERIFY(principal.PantallaFija());
        for (QAction *oculta :
             {principal.Abrir1, principal.CerrarTodo1, principal.N2, principal.Conectar1,
              principal.ConectarDSSlot1, principal.N1, principal.Ver1->menuAction()})
            QVERIFY(!oculta->isVisible());
        for (QAction *visible :
             {principal.Salir1, principal.Herramientas1->menuAction(), principal.Acercade1})
            QVERIFY(visible->isVisible());
        QVERIFY(!principal.acceptDrops());
        // Drops are refused, so dropping a file leaves the single race window alone.
        Soltar(principal, {muestra});
        QCOMPARE(principal.VentanasCarrera().size(), 1);
    }

    // "-d": the same fixed display, on one DS Router.
    void argumentoDSRouter()
    {
        TFrmMain principal(reloj, traductor);
        principal.ProcesarArgumentos({QStringLiteral("-d"), QStringLiteral("127.0.0.1")});
        const QList<TFrmListaVueltas *> ventanas = principal.VentanasCarrera();
        QCOMPARE(ventanas.size(), 1);
        const TFrmListaVueltas &ventana = *ventanas.first();
        QCOMPARE(ventana.Origen, int(TFrmListaVueltas::OrigenDSRouter));
        QCOMPARE(ventana.Servidor, QStringLiteral("127.0.0.1"));
        QCOMPARE(ventana.Puerto, 7000);
        QVERIFY(ventana.Reconectar);
        QVERIFY(!ventana.PanelCarrera->isHidden());
        QVERIFY(principal.PantallaFija());
        QVERIFY(!principal.Ver1->menuAction()->isVisible());
        QVERIFY(!principal.ConectarDSSlot1->isVisible());
        QVERIFY(!principal.acceptDrops());
    }

    void ficherosSoltados()
    {
        TFrmMain principal(reloj, traductor);
        // Dropped files open in the order of their URLs.
        Soltar(principal, {tercera, muestra});
        QCOMPARE(Titulos(principal), QStringList({QStringLiteral("Vueltas de ") + tercera,
                                                  QStringLiteral("Vueltas de ") + muestra}));
    }

    // One file opens maximised; several open cascaded instead.
    void dialogoAbrir_data()
    {
        QTest::addColumn<int>("cuantos");
        QTest::newRow("one file, not cascaded") << 1;
        QTest::newRow("three files, cascaded") << 3;
    }

    void dialogoAbrir()
    {
        QFETCH(int, cuantos);
        // mid(0, cuantos) takes the first one or all three of the prepared paths.
        const QStringList ficheros = QStringList({muestra, segunda, tercera}).mid(0, cuantos);

        TFrmMain principal(reloj, traductor);
        principal.resize(1000, 800);
        // The frame is shown and exposed so its MDI area lays out the subwindows before their
        // state and positions are checked.
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        // The next file dialog returns these names instead of waiting for the user.
        ui::FileDialog::setNextFileNames(ficheros);
        principal.Abrir1->trigger();

        QStringList esperados;
        for (const QString &fichero : ficheros)
            esperados.append(QStringLiteral("Vueltas de ") + fichero);
        QCOMPARE(Titulos(principal), esperados);
        const QList<QMdiSubWindow *> marcos =
            principal.Area->subWindowList(QMdiArea::CreationOrder);
        // Each subwindow is maximised exactly when a single file was opened.
        for (const QMdiSubWindow *marco : marcos)
            QCOMPARE(marco->isMaximized(), cuantos == 1);
        // Cascaded means each later frame, in creation order, stands lower than the one before it.
        for (qsizetype i = 1; i < marcos.size(); ++i)
            QVERIFY(marcos[i]->pos().y() > marcos[i - 1]->pos().y());

        // Cancelling the dialog opens nothing.
        ui::FileDialog::setNextFileNames({});
        principal.Abrir1->trigger();
        // An empty answer from the dialog stands for cancelling it; the window count stays the
        // same.
        QCOMPARE(principal.VentanasCarrera().size(), cuantos);
    }

    void filtroTodosLosArchivos_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("vistos");
        // Three files, one with no extension, so that a plain "*.*" would leave LEEME out.
        QTest::newRow("all files, with or without extension")
            << QStringLiteral("Todos los archivos (*.*)")
            << QStringList({QStringLiteral("LEEME"), QStringLiteral("a.dat"),
                            QStringLiteral("b.plresult")});
        QTest::newRow("race files only") << QStringLiteral("Archivos de datos de Tarvel (*.dat)")
                                         << QStringList(QStringLiteral("a.dat"));
    }

    // "*.*" means every file, as on Windows, not only names with a dot.
    void filtroTodosLosArchivos()
    {
        QFETCH(QString, filtro);
        QFETCH(QStringList, vistos);
        QTemporaryDir dir;
        for (const char *nombre : {"LEEME", "a.dat", "b.plresult"}) {
            QFile fichero(dir.filePath(QLatin1String(nombre)));
            QVERIFY(fichero.open(QIODevice::WriteOnly));
        }
        // platformFilter rewrites a filter list for the dialog; the pelta entry must come through
        // unchanged as the first of the two.
        const QString paraDialogo = ui::FileDialog::platformFilter(
            QStringLiteral("Archivos de pelta (*.plresult);;") + filtro);
        const QStringList entradas = paraDialogo.split(QStringLiteral(";;"));
        QCOMPARE(entradas.size(), 2);
        QCOMPARE(entradas[0], QStringLiteral("Archivos de pelta (*.plresult)"));
        // The patterns between the brackets, as the dialog reads them.
        const qsizetype abre = entradas[1].lastIndexOf(u'(');
        const QStringList patrones =
            entradas[1].mid(abre + 1).chopped(1).split(u' ', Qt::SkipEmptyParts);
        // QDir applies the converted patterns as the dialog would; the "all files" row must then
        // list LEEME as well.
        QCOMPARE(QDir(dir.path()).entryList(patrones, QDir::Files, QDir::Name), vistos);
    }

    // A file that fails leaves no window behind and says why; the other files still open.
    void ficheroQueFalla()
    {
        // The load error is first taken straight from TListaVueltas, so the expected box text is
        // built from the same message rather than written out here.
        const QString mala = carpeta.filePath(QStringLiteral("mala.dat"));
        QFile fichero(mala);
        QVERIFY(fichero.open(QIODevice::WriteOnly));
        fichero.write("esto no es una vuelta\r\n");
        fichero.close();
        QString motivo;
        try {
            TListaCoches coches;
            TListaVueltas vueltas;
            vueltas.CargarFichero(mala, coches);
        } catch (const Error &error) {
            motivo = error.message();
        }
        QVERIFY(!motivo.isEmpty());

        TFrmMain principal(reloj, traductor);
        // AbrirFicheroDatos returns no window when the load fails.
        QVERIFY(!principal.AbrirFicheroDatos(mala));
        QVERIFY(principal.VentanasCarrera().isEmpty());
        QVERIFY(principal.Area->subWindowList().isEmpty());
        // The box text is the fixed prefix, the path with native separators, ": " and the loader's
        // reason.
        QCOMPARE(ui::MessageBox::takeShownTexts(),
                 QStringList(QStringLiteral("Error cargando fichero de datos. ") +
                             QDir::toNativeSeparators(mala) + QStringLiteral(": ") + motivo));

        // In one dialog answer the bad file fails on its own: the good one still opens and only
        // one box is shown.
        ui::FileDialog::setNextFileNames({mala, muestra});
        principal.Abrir1->trigger();
        QCOMPARE(Titulos(principal), QStringList(QStringLiteral("Vueltas de ") + muestra));
        QCOMPARE(ui::MessageBox::takeShownTexts().size(), 1);
    }

    // A window that fails never shows: the one the user watches stays maximised.
    void falloNoTocaLaVentanaVista()
    {
        // Reuses the bad file written by ficheroQueFalla, which runs earlier in declaration order.
        const QString mala = carpeta.filePath(QStringLiteral("mala.dat"));
        TFrmMain principal(reloj, traductor);
        principal.resize(1000, 800);
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        TFrmListaVueltas *vista = principal.AbrirFicheroDatos(muestra);
        QVERIFY(vista);
        QMdiSubWindow *marco = principal.Area->subWindowList().constFirst();
        QVERIFY(marco->isMaximized());

        QVERIFY(!principal.AbrirFicheroDatos(mala));
        // Port 70000 is out of range, so this connection fails before any window is shown.
        QVERIFY(!principal.ConectarATarvel(QStringLiteral("localhost"), 70000, QByteArray(), true));
        // Pending events are run so that any activation or layout change a failure caused is in
        // place before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(principal.Area->subWindowList().size(), 1);
        QVERIFY(marco->isMaximized());
        QCOMPARE(principal.Area->activeSubWindow(), marco);
        // One box for the bad file and one for the impossible connection.
        QCOMPARE(ui::MessageBox::takeShownTexts().size(), 2);

        // A window that a server turns away later: the watched one is maximised again.
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        // The fake server answers every connection with a connection-limit message, framed by
        // CrearTrama from its UTF-16 text.
        connect(&servidor, &QTcpServer::newConnection, this, [&servidor] {
            QTcpSocket *par = servidor.nextPendingConnection();
            par->write(CrearTrama(TextoAUtf16(MensajesTarvel::CrearLimiteConexion())));
        });
        QVERIFY(principal.ConectarATarvel(QStringLiteral("127.0.0.1"), servidor.serverPort(),
                                          QByteArray(), true));
        // The window exists at first; it closes only once the reply arrives, hence the QTRY checks
        // that follow.
        QCOMPARE(principal.Area->subWindowList().size(), 2);
        QTRY_COMPARE(principal.Area->subWindowList().size(), 1);
        QTRY_VERIFY(marco->isMaximized());
        QCOMPARE(ui::MessageBox::takeShownTexts(),
                 QStringList(QStringLiteral("Se alcanzó el límite de conexiones")));
    }

    // The frame's title carries the maximised window's title only while that window is there.
    void tituloTrasCerrarLaVentana()
    {
        TFrmMain principal(reloj, traductor);
        principal.resize(1000, 800);
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        const QString titulo = principal.windowTitle();
        TFrmListaVueltas *ventana = principal.AbrirFicheroDatos(muestra);
        QVERIFY(ventana);
        ventana->MostrarDesconectado();
        // MostrarDesconectado marks the window's title, which the maximised window lends to the
        // frame's title.
        QTRY_VERIFY(principal.windowTitle().contains(QStringLiteral("[Desconectado]")));
        // As the race window closes itself when a server turns it away.
        ventana->TarvelLimiteConexion();
        QTRY_VERIFY(principal.Area->subWindowList().isEmpty());
        // Once the window has closed, the frame must return to the title it had before the window
        // opened.
        QTRY_COMPARE(principal.windowTitle(), titulo);
    }

    void cerrarTodo()
    {
        TFrmMain principal(reloj, traductor);
        principal.AbrirFicherosDatos({muestra, segunda});
        QCOMPARE(principal.VentanasCarrera().size(), 2);

        // The "&Ventana" menu lists the windows and activates the one chosen.
        emit principal.Ver1->aboutToShow();
        QStringList lista;
        QAction *primera = nullptr;
        for (QAction *accion : principal.Ver1->actions()) {
            // Only the numbered window entries begin with '&' followed by a digit; the menu's
            // other items are skipped.
            if (accion->text().startsWith(QLatin1Char('&')) && accion->text().at(1).isDigit()) {
                lista.append(accion->text());
                if (!primera)
                    primera = accion;
            }
        }
        QCOMPARE(lista, QStringList({QStringLiteral("&1 Vueltas de ") + muestra,
                                     QStringLiteral("&2 Vueltas de ") + segunda}));
        // Choosing an entry makes that window the active subwindow.
        primera->trigger();
        QCOMPARE(principal.Area->activeSubWindow()->widget(), principal.VentanasCarrera().first());

        principal.CerrarTodo1->trigger();
        // Closing all windows does not take effect at once, so the check polls.
        QTRY_VERIFY(principal.Area->subWindowList().isEmpty());
    }

    // A language choice translates every open window, is remembered, and keeps the submenu.
    void idioma()
    {
        TFrmMain principal(reloj, traductor);
        principal.AbrirFicheroDatos(muestra);
        const QStringList menu = [&] {
            QStringList nombres;
            for (const QAction *accion : principal.Idioma1->actions())
                nombres.append(accion->text());
            return nombres;
        }();
        // The language submenu has one item per language in Idiomas(), in the same order, so the
        // index found below selects its action.
        QCOMPARE(menu.size(), principal.Idiomas().Count());
        QCOMPARE(menu.first(), QStringLiteral("Español"));

        int ingles = -1;
        for (int i = 0; i < principal.Idiomas().Count(); ++i) {
            if (principal.Idiomas().Items(i).CodigoIdioma == QLatin1String("en_US"))
                ingles = i;
        }
        QVERIFY(ingles >= 0);
        principal.Idioma1->actions().at(ingles)->trigger();
        // The change of language reaches the widgets through events, which must run before their
        // texts are checked.
        QCoreApplication::processEvents();

        QCOMPARE(principal.Abrir1->text(), QStringLiteral("&Open"));
        QCOMPARE(principal.windowTitle(), QStringLiteral("Tarvel Viewer 1.12 Build 25"));
        const TFrmListaVueltas &ventana = *principal.VentanasCarrera().first();
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Laps of ") + muestra);
        // The choice is written to the Tarvel ini under CONFIGURACION/Idioma.
        QCOMPARE(
            IniFile(RutaTarvelIni())
                .readString(QStringLiteral("CONFIGURACION"), QStringLiteral("Idioma"), QString()),
            QStringLiteral("en_US"));
        QStringList despues;
        for (const QAction *accion : principal.Idioma1->actions())
            despues.append(accion->text());
        // Switching language does not rebuild the submenu with other names: its texts stay as they
        // were.
        QCOMPARE(despues, menu);

        // Item 0 is Español, as checked above; choosing it turns texts and titles back to Spanish.
        principal.Idioma1->actions().at(0)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(principal.Abrir1->text(), QStringLiteral("&Abrir"));
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Vueltas de ") + muestra);
    }

    // "Conectar a &Tarvel": the address dialog, then a race window on that server; the address
    // joins the recent servers.
    void conectarTarvelConDialogo()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        const QString direccion = QStringLiteral("127.0.0.1:%1").arg(servidor.serverPort());
        TFrmMain principal(reloj, traductor);
        bool contestado = false;
        // Conectar1 blocks in the modal dialog, so the zero timer fires inside the dialog's event
        // loop; with no dialog there, contestado stays false and the test fails.
        QTimer::singleShot(0, this, [&] {
            auto *dialogo = qobject_cast<TfrmInputServer *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            // The Tarvel form of the dialog has this title and shows the URLTrack field.
            contestado = dialogo->windowTitle() == QLatin1String("Servidor Tarvel") &&
                         dialogo->EURLTrack->isVisibleTo(dialogo);
            dialogo->CBServidor->setEditText(direccion);
            // Unticking auto-connect is what leaves Reconectar false on the window below.
            dialogo->ChkAutoConnect->setChecked(false);
            dialogo->BtnConectar->click();
        });
        principal.Conectar1->trigger();
        QVERIFY(contestado);

        QCOMPARE(principal.VentanasCarrera().size(), 1);
        const TFrmListaVueltas &ventana = *principal.VentanasCarrera().first();
        QCOMPARE(ventana.Origen, int(TFrmListaVueltas::OrigenTarvel));
        QCOMPARE(ventana.Servidor, QStringLiteral("127.0.0.1"));
        QCOMPARE(ventana.Puerto, int(servidor.serverPort()));
        QVERIFY(!ventana.Reconectar);
        QVERIFY(!ventana.PanelCarrera->isHidden());
        // The window really connects: the server sees a pending connection within 15 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(servidor.hasPendingConnections(), 15000);
        const IniFile quenlap(RutaQuenlapIni());
        // The address exactly as typed becomes the first recent server.
        QCOMPARE(
            quenlap.readString(QStringLiteral("Recientes"), QStringLiteral("Servidor1"), QString()),
            direccion);
    }

    // "Conectar a &DS Router ...": the same dialog relabelled, port 7000 unless typed, and a list
    // of recent DS Routers of its own.
    void conectarDSRouterConDialogo()
    {
        QTcpServer servidor;
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        // Only ":port" is typed, so the host comes from the default, localhost.
        const QString direccion = QStringLiteral(":%1").arg(servidor.serverPort());
        TFrmMain principal(reloj, traductor);
        QStringList vistos;
        int puertoDefecto = 0;
        QTimer::singleShot(0, this, [&] {
            auto *dialogo = qobject_cast<TfrmInputServer *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            // Title, label and suggested server are recorded before the test edits the dialog.
            vistos = QStringList{dialogo->windowTitle(), dialogo->Label1->text(),
                                 dialogo->CBServidor->currentText()};
            puertoDefecto = dialogo->Puerto();
            QVERIFY(!dialogo->EURLTrack->isVisibleTo(dialogo));
            dialogo->CBServidor->setEditText(direccion);
            dialogo->BtnConectar->click();
        });
        principal.ConectarDSSlot1->trigger();
        QCOMPARE(vistos,
                 QStringList({QStringLiteral("Conexion a DS Router - Slot"),
                              QStringLiteral("Servidor DSRouter"), QStringLiteral("localhost")}));
        // Without a typed port the DS Router form of the dialog offers 7000.
        QCOMPARE(puertoDefecto, 7000);

        QCOMPARE(principal.VentanasCarrera().size(), 1);
        const TFrmListaVueltas &ventana = *principal.VentanasCarrera().first();
        QCOMPARE(ventana.Origen, int(TFrmListaVueltas::OrigenDSRouter));
        QCOMPARE(ventana.Servidor, QStringLiteral("localhost"));
        QCOMPARE(ventana.Puerto, int(servidor.serverPort()));
        // Reconectar holds here although the test does not touch the auto-connect box.
        QVERIFY(ventana.Reconectar);
        QTRY_VERIFY_WITH_TIMEOUT(servidor.hasPendingConnections(), 15000);
        const IniFile quenlap(RutaQuenlapIni());
        // DS Routers keep their own recent list, storing ":port" as typed.
        QCOMPARE(quenlap.readString(QStringLiteral("RecientesDSRouter"),
                                    QStringLiteral("Servidor1"), QString()),
                 direccion);
    }

    void conectarCancelado()
    {
        TFrmMain principal(reloj, traductor);
        QTimer::singleShot(0, this, [] {
            // The zero timer cancels the dialog from within its event loop; cancelling must open
            // no window.
            if (auto *dialogo = qobject_cast<TfrmInputServer *>(QApplication::activeModalWidget()))
                dialogo->BtnCancelar->click();
        });
        principal.Conectar1->trigger();
        QVERIFY(principal.VentanasCarrera().isEmpty());
    }

    // A connection that cannot be set up leaves no window and says why.
    void conexionImposible()
    {
        TFrmMain principal(reloj, traductor);
        // Ports 70000 and -1 are both outside the TCP range, so neither connection can be set up.
        QVERIFY(!principal.ConectarATarvel(QStringLiteral("localhost"), 70000, QByteArray(), true));
        QVERIFY(!principal.ConectarADSRouter(QStringLiteral("localhost"), -1, true));
        QVERIFY(principal.Area->subWindowList().isEmpty());
        const QStringList mostrados = ui::MessageBox::takeShownTexts();
        QCOMPARE(mostrados.size(), 2);
        // Both boxes begin with the Tarvel error prefix, the DS Router one included.
        for (const QString &texto : mostrados)
            QVERIFY2(texto.startsWith(QLatin1String("Error conectando con Tarvel. ")),
                     qPrintable(texto));
        // Each message names the port it refused, in the order the connections were tried.
        QVERIFY(mostrados[0].contains(QLatin1String("70000")));
        QVERIFY(mostrados[1].contains(QLatin1String("-1")));
    }

    // A file that fails at start-up is told in a box over the main frame, with no splash on top.
    void errorAlArrancarSobreElMarco()
    {
        const QString mala = carpeta.filePath(QStringLiteral("mala-arranque.dat"));
        QVERIFY(test::writeFile(mala, "x\r\n"));

        QStringList vistas;
        QTimer vigia;
        // Every 50 ms the timer checks for an open box: it records whether its parent is a visible
        // main frame and whether any splash is visible, then closes the box.
        connect(&vigia, &QTimer::timeout, this, [&vistas] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!caja)
                return;
            const auto *marco = qobject_cast<const TFrmMain *>(caja->parentWidget());
            bool splash = false;
            for (const QWidget *ventana : QApplication::topLevelWidgets())
                splash = splash || (qobject_cast<const TSplash *>(ventana) && ventana->isVisible());
            vistas.append(QStringLiteral("%1 %2").arg(marco && marco->isVisible()).arg(splash));
            caja->close();
        });
        vigia.start(50);
        // No fixed answer, so real modal boxes appear for the timer to find; the Ok answer is
        // restored afterwards for the other tests.
        ui::MessageBox::setAnswerAll(std::nullopt);
        OpcionesArranque opciones;
        opciones.esperaSplashMs = 10000;
        opciones.salirTrasMs = 3000;
        // The same bad file is passed twice, so two boxes are expected.
        EjecutarVisor(static_cast<QApplication &>(*QCoreApplication::instance()), {mala, mala},
                      reloj, opciones);
        ui::MessageBox::setAnswerAll(QMessageBox::Ok);
        // Each box: over the visible frame ("1"), no splash shown ("0").
        QCOMPARE(vistas, QStringList({QStringLiteral("1 0"), QStringLiteral("1 0")}));
    }

    // At start-up the picture ignores clicks; the about box closes on one.
    void acercaDe()
    {
        // conAviso false is the splash at start-up, true the about box.
        for (const bool conAviso : {false, true}) {
            TSplash splash(conAviso);
            QCOMPARE(splash.size(), QSize(534, 292));
            QVERIFY(!splash.Image1->pixmap().isNull());
            QCOMPARE(splash.Image1->pixmap().size(), QSize(534, 292));
            // The hint stands on plain blue background, away from the track and its lines.
            const QImage fondo = splash.Image1->pixmap().toImage();
            const QRect aviso = splash.lAviso->geometry();
            QVERIFY(fondo.rect().contains(aviso));
            for (int y = aviso.top(); y <= aviso.bottom(); ++y) {
                for (int x = aviso.left(); x <= aviso.right(); ++x) {
                    const QColor color = fondo.pixelColor(x, y);
                    QVERIFY2(color.blue() > color.red() + 40,
                             qPrintable(u"%1,%2"_qs.arg(x).arg(y)));
                }
            }
            QCOMPARE(splash.lVersion->text(), QStringLiteral("Version 1.12 Build 25"));
            splash.show();
            QVERIFY(QTest::qWaitForWindowExposed(&splash));
            QTest::mouseClick(splash.Image1, Qt::LeftButton);
            // At start-up the click is ignored and the splash stays with result 0; the about box
            // closes on it, accepted.
            QCOMPARE(splash.isVisible(), !conAviso);
            QCOMPARE(splash.result(), conAviso ? int(QDialog::Accepted) : 0);
        }
    }

private:
    // The temporary folder holds the configuration and the copied race files for the whole test
    // case.
    QTemporaryDir carpeta;
    ManualClock reloj;
    // One translator serves every frame; the idioma test leaves it back on Spanish.
    Translator traductor;
    QString muestra;
    QString segunda;
    QString tercera;
};

// The tests build widgets, run modal dialogs and need a QApplication instance, which
// errorAlArrancarSobreElMarco casts the application object to.
QTEST_MAIN(TestFrmMain)
#include "test_frmmain.moc"
