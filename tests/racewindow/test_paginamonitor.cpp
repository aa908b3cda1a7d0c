/*
 * Tests the race window's monitor page. It covers the default column checks on a fresh install and
 * their saving to the ini file, and the column menu hiding a column while the font grows. It
 * checks colours read from the ini with one warning for a bad value, and the strip's clock images
 * following start, pause and stop. It also covers rows drawn from a sample race and full-screen
 * switching by double-click, Escape, close and F11. initTestCase points configuration and the
 * current folder at a temporary folder and answers every message box with Ok; init deletes the ini
 * before each test. Windows whose settings are checked live in an inner scope that ends before the
 * ini is read back.
 */
#include "base/clock.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "base/inifile.h"
#include "common/testsupport.h"
#include "displays/franjamonitor.h"
#include "displays/panelinformacion.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/paginamonitor.h"
#include "racewindow/uiseams.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

namespace {

// Section of the ini file that holds the monitor's column checks and colours.
const QString Monitor = QStringLiteral("MONITOR");

} // namespace

class TestPaginaMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        FijarCarpetaConfiguracion(carpeta.path());
        QDir::setCurrent(carpeta.path());
        // Every message box returns Ok at once, so no test blocks on a dialog.
        ui::MessageBox::setAnswerAll(QMessageBox::Ok);
    }

    // Runs before each test, so each window starts as on a fresh install.
    void init() { QFile::remove(RutaQuenlapIni()); }

    void instalacionNueva()
    {
        {
            TFrmListaVueltas ventana(reloj);
            TPaginaMonitor &pagina = *ventana.Monitor;
            QCOMPARE(pagina.parentWidget(), ventana.TabMonitor);
            // Eleven menu items; Items[i] drives panel column i + 1, and only item 1 starts
            // unchecked.
            QCOMPARE(pagina.Items.size(), std::size_t(11));
            QCOMPARE(pagina.Items[0]->text(), QStringLiteral("Posició&n"));
            QCOMPARE(pagina.Items[10]->text(), QStringLiteral("&Estimación"));
            for (std::size_t i = 0; i < pagina.Items.size(); ++i) {
                QCOMPARE(pagina.Items[i]->isChecked(), i != 1);
                QCOMPARE(pagina.Monitor()->Columnas[i + 1].Visible, i != 1);
            }
            QVERIFY(pagina.Monitor()->Ventana != nullptr);
        }
        // Read after the window is gone: Posicion and Estimacion saved as true, Numero as false,
        // and VUELTAS MuyBuena as -1.
        const IniFile ini(RutaQuenlapIni());
        QVERIFY(ini.readBool(Monitor, QStringLiteral("Posicion"), false));
        QVERIFY(!ini.readBool(Monitor, QStringLiteral("Numero"), true));
        QVERIFY(ini.readBool(Monitor, QStringLiteral("Estimacion"), false));
        QCOMPARE(ini.readFloat(QStringLiteral("VUELTAS"), QStringLiteral("MuyBuena"), 0), -1.0);
    }

    void menuDeColumnas()
    {
        {
            TFrmListaVueltas ventana(reloj);
            ventana.resize(1280, 720);
            // Index 3 is the page that TarvelInicio also switches to, shown so the panel takes its
            // real size.
            ventana.Paginas->setCurrentIndex(3);
            ventana.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ventana));
            TPanelInformacion &panel = *ventana.Monitor->Monitor();
            QCOMPARE(panel.Tamano(), ventana.Monitor->imageClasificacion->size());
            const int antes = panel.TamanoLetra;
            // Item 4 drives column 5; hiding a column leaves the rest room for a larger font.
            ventana.Monitor->Items[4]->trigger(); // "&Tiempo Total"
            QVERIFY(!ventana.Monitor->Items[4]->isChecked());
            QVERIFY(!panel.Columnas[5].Visible);
            QVERIFY(panel.TamanoLetra > antes);
        }
        const IniFile ini(RutaQuenlapIni());
        QVERIFY(!ini.readBool(Monitor, QStringLiteral("TiempoTotal"), true));
        QVERIFY(ini.readBool(Monitor, QStringLiteral("TiempoUltima"), false));

        // The next window starts from the saved checks.
        TFrmListaVueltas siguiente(reloj);
        // A new window reads the saved checks, so column 5 starts hidden.
        QVERIFY(!siguiente.Monitor->Items[4]->isChecked());
        QVERIFY(!siguiente.Monitor->Monitor()->Columnas[5].Visible);
    }

    void coloresLeidos()
    {
        // The ini mixes a colour name, a hexadecimal value, an invalid value, an empty background
        // file and a background colour.
        QVERIFY(test::writeFile(
            RutaQuenlapIni(),
            "[MONITOR]\nColorCabeceraMonitor=clRed\nColorLetraMonitor=$0000FF00\n"
            "ColorLetraMonitor2=nada\nFicheroFondoMonitor=\nColorFondoMonitor=clGreen\n"
            "[COLORES]\nVueltaRapida=clAqua\n"));
        QStringList avisos;
        // Collects warnings instead of showing them, so their number can be counted.
        ErrorReporter::setHandler([&](const QString &aviso) { avisos << aviso; });
        {
            TFrmListaVueltas ventana(reloj);
            const TPanelInformacion &panel = *ventana.Monitor->Monitor();
            QCOMPARE(panel.ColorCabecera, Colores::clRed);
            QCOMPARE(panel.ColorLetra, Colores::clLime);
            // The invalid ColorLetraMonitor2 falls back to yellow.
            QCOMPARE(panel.ColorLetra2, Colores::clYellow);
            QCOMPARE(panel.ColorRapida, Colores::clAqua);
            QCOMPARE(ventana.Monitor->Franja().ColorDescripcion, Colores::clRed);
            // No background file: a white table and a strip in ColorFondoMonitor.
            QCOMPARE(panel.Imagen().pixel(panel.Imagen().width() - 2, panel.Imagen().height() - 2) &
                         0xFFFFFF,
                     0xFFFFFFu);
            QCOMPARE(ventana.Monitor->Franja().Fondo.pixel(0, 0) & 0xFFFFFF,
                     qRgb(0, 128, 0) & 0xFFFFFF);
            // A second window reads the same ini while the first still exists, yet the warning
            // count below stays one.
            TFrmListaVueltas otra(reloj);
        }
        // Restores the default handler so later tests report normally.
        ErrorReporter::setHandler({});
        // Reported once, not once per window.
        QCOMPARE(avisos.size(), 1);
        QVERIFY(avisos.first().contains(QStringLiteral("ColorLetraMonitor2")));
    }

    void estadosDelReloj()
    {
        TFrmListaVueltas ventana(reloj);
        const TFranjaMonitor &franja = ventana.Monitor->Franja();
        QCOMPARE(franja.ImagenCrono, ventana.BmpCronoRojo.toImage());
        QCOMPARE(franja.ImagenCrono.size(), QSize(281, 81));
        QCOMPARE(franja.ImagenVueltas.size(), QSize(214, 81));
        // Starting a race switches to page 3, sets the description and turns both strip images
        // blue.
        ventana.TarvelInicio(QStringLiteral("Final A"), 0);
        QCOMPARE(ventana.Paginas->currentIndex(), 3);
        QCOMPARE(franja.Descripcion, QStringLiteral("Final A"));
        QCOMPARE(franja.ImagenCrono, ventana.BmpCronoAzul.toImage());
        QCOMPARE(franja.ImagenVueltas, ventana.BmpVueltasAzul.toImage());
        // MostrarPausa(false) turns them green, and MostrarParada turns the clock back to red.
        ventana.MostrarPausa(false);
        QCOMPARE(franja.ImagenCrono, ventana.BmpCronoVerde.toImage());
        QCOMPARE(franja.ImagenVueltas, ventana.BmpVueltasVerde.toImage());
        ventana.MostrarParada();
        QCOMPARE(franja.ImagenCrono, ventana.BmpCronoRojo.toImage());
        ventana.MostrarVueltas(12);
        QCOMPARE(franja.Vueltas, QStringLiteral("12"));
        ventana.TarvelEstado(QStringLiteral("Manga 2"), {}, {});
        QCOMPARE(franja.Descripcion, QStringLiteral("Manga 2"));
    }

    void filasDeUnaCarrera()
    {
        TFrmListaVueltas ventana(reloj);
        ventana.resize(1280, 720);
        ventana.Paginas->setCurrentIndex(3);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        // QUENLAP_SAMPLES is a build-time path to the sample race.
        ventana.AbrirFichero(QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat"));
        ventana.Monitor->Redibuja();
        TPanelInformacion &panel = *ventana.Monitor->Monitor();
        const QImage imagen = panel.Componer();
        // The leader's row is drawn: light text over the dark background picture.
        int claros = 0;
        for (int x = 0; x < imagen.width(); ++x) {
            // Samples along the middle of row 1 and counts pixels with high red and blue.
            const QColor c = imagen.pixelColor(x, panel.YFila(1) + panel.AltoFila / 2);
            if (c.red() > 200 && c.blue() > 200)
                ++claros;
        }
        QVERIFY(claros > 10);
        // The last lap's frame fades and then clears the window's UltimoCoche.
        QVERIFY(ventana.UltimoCoche != nullptr);
        // The fade starts at 8; eight TicParpadeo ticks and one more Componer clear UltimoCoche.
        QCOMPARE(panel.CuentaUltimo, 8);
        for (int i = 0; i < 8; ++i)
            panel.TicParpadeo();
        (void)panel.Componer();
        QCOMPARE(ventana.UltimoCoche, nullptr);
    }

    void pantallaCompleta()
    {
        TFrmListaVueltas ventana(reloj);
        ventana.resize(900, 600);
        ventana.Paginas->setCurrentIndex(3);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        TPaginaMonitor *pagina = ventana.Monitor;

        // A double-click makes the page a full-screen window on the same screen as its window.
        QTest::mouseDClick(pagina->imageClasificacion, Qt::LeftButton);
        QVERIFY(pagina->EnPantallaCompleta());
        QVERIFY(pagina->isWindow());
        QVERIFY(pagina->windowState() & Qt::WindowFullScreen);
        QCOMPARE(pagina->screen(), ventana.screen());
        QVERIFY(QTest::qWaitForWindowExposed(pagina));

        pagina->activateWindow();
        // Escape is only sent when the page can become active; otherwise PantallaCompleta(false)
        // leaves full screen so the remaining checks still run.
        if (QTest::qWaitForWindowActive(pagina)) {
            QTest::keyClick(pagina, Qt::Key_Escape);
            QVERIFY(!pagina->EnPantallaCompleta());
        } else {
            pagina->PantallaCompleta(false);
        }
        QCOMPARE(pagina->parentWidget(), ventana.TabMonitor);
        QVERIFY(!pagina->isWindow());
        QVERIFY(pagina->isVisible());

        // F11 goes there and back; closing the full-screen page only brings it back.
        pagina->PantallaCompleta(true);
        QVERIFY(pagina->isWindow());
        // close returns false: the page is not closed but goes back into its tab.
        QVERIFY(!pagina->close());
        QCOMPARE(pagina->parentWidget(), ventana.TabMonitor);
        // The page is left full screen while the window is destroyed at the end of the test.
        pagina->PantallaCompleta(true);
        // A window that goes away while its page is full screen takes the page with it.
    }

    // In the main frame's window area F11 works every time, not only the first: back from full
    // screen the page keeps the keyboard of its window.
    void f11CadaVez()
    {
        QMdiArea area;
        area.resize(900, 600);
        auto *ventana = new TFrmListaVueltas(reloj);
        // The area takes ownership of the window through its subwindow.
        area.addSubWindow(ventana)->showMaximized();
        ventana->Paginas->setCurrentIndex(3);
        area.show();
        area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        TPaginaMonitor *pagina = ventana->Monitor;
        // The click gives keyboard focus to the page, so F11 reaches it through the focus widget.
        QTest::mouseClick(pagina->imageClasificacion, Qt::LeftButton);
        // Two rounds show that F11 still works after the first return from full screen.
        for (int vez = 1; vez <= 2; ++vez) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
            QVERIFY2(pagina->EnPantallaCompleta(), qPrintable(QString::number(vez)));
            QVERIFY(QTest::qWaitForWindowActive(pagina));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
            QVERIFY(!pagina->EnPantallaCompleta());
            QVERIFY(QTest::qWaitForWindowActive(&area));
        }
    }

private:
    // The folder lives as long as the test object, so settings persist between tests until init
    // removes the ini.
    QTemporaryDir carpeta;
    // One manual clock serves every window built by these tests.
    ManualClock reloj;
};

QTEST_MAIN(TestPaginaMonitor)
#include "test_paginamonitor.moc"
