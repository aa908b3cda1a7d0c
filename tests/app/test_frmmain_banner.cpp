/*
 * Tests the Banner toggle in the main window's view menu. The action must sit in Ver1 and be
 * checkable. With no race window open, the idle handler keeps it disabled and unchecked. With a
 * race file open, triggering it shows and hides that window's banner, and the idle pass keeps the
 * check mark in step with the banner however it was hidden. A fixed display started with -c hides
 * the whole view menu. Each test builds its own TFrmMain from the shared manual clock and
 * translator, after initTestCase has redirected configuration and answers.
 */
#include "app/frmmain.h"
#include "base/clock.h"
#include "base/global.h"
#include "base/translator.h"
#include "displays/videobanner.h"
#include "model/listacoches.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/frmvideobanner.h"
#include "racewindow/uiseams.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quenlap;

class TestFrmMainBanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Settings and the working directory both move to the temporary folder, so no test touches
        // the real configuration. Every message box answers Ok at once instead of waiting for a
        // user.
        QVERIFY(carpeta.isValid());
        FijarCarpetaConfiguracion(carpeta.path());
        QDir::setCurrent(carpeta.path());
        ui::MessageBox::setAnswerAll(QMessageBox::Ok);
    }

    void enElMenuVentana()
    {
        TFrmMain principal(reloj, traductor);
        QVERIFY(principal.Ver1->actions().contains(principal.Banner1));
        QCOMPARE(principal.Banner1->text(), QStringLiteral("&Banner"));
        QVERIFY(principal.Banner1->isCheckable());
    }

    void sinVentanasDesactivado()
    {
        TFrmMain principal(reloj, traductor);
        // The enabled and checked states change only in the idle handler, so it is called by hand
        // before each check.
        principal.ApplicationEvents1Idle();
        QVERIFY(!principal.Banner1->isEnabled());
        QVERIFY(!principal.Banner1->isChecked());
        // A click with no race window open must not leave the action checked.
        principal.Banner1Click();
        QVERIFY(!principal.Banner1->isChecked());
    }

    void muestraYOcultaElMarcador()
    {
        TFrmMain principal(reloj, traductor);
        TFrmListaVueltas *ventana =
            principal.AbrirFicheroDatos(QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat"));
        QVERIFY(ventana);
        principal.ApplicationEvents1Idle();
        QVERIFY(principal.Banner1->isEnabled());
        QVERIFY(!principal.Banner1->isChecked());
        QCOMPARE(principal.VentanaActiva(), ventana);

        // The banner belongs to the race window, so it is reached through the window rather than
        // through the main form.
        TFrmVideoBanner &banner = *ventana->Banner;
        principal.Banner1->trigger();
        QVERIFY(banner.isVisible());
        QVERIFY(principal.Banner1->isChecked());
        // Shown after the standings were computed: the competitors are drawn at once, under the
        // stopped clock of a race that does not run.
        QVERIFY(!banner.Marcador().ClockRunning());
        QCOMPARE(banner.Marcador().ShownCount(), ventana->Coches->Count());

        // The idle rule follows the window when it is hidden some other way.
        banner.close();
        // Only the idle pass notices the banner closed outside the action and clears the check
        // mark.
        principal.ApplicationEvents1Idle();
        QVERIFY(!principal.Banner1->isChecked());
        principal.Banner1->trigger();
        QVERIFY(banner.isVisible());
        principal.Banner1->trigger();
        QVERIFY(banner.isHidden());
        QVERIFY(!principal.Banner1->isChecked());

        principal.Area->closeAllSubWindows();
        // The list is polled while events are processed, since the closed windows may leave it
        // only after queued events run.
        QTRY_VERIFY(principal.VentanasCarrera().isEmpty());
        principal.ApplicationEvents1Idle();
        QVERIFY(!principal.Banner1->isEnabled());
        QVERIFY(!principal.Banner1->isChecked());
    }

    void pantallaFijaSinBanner()
    {
        TFrmMain principal(reloj, traductor);
        // Port 1 on the local host gives the fixed display a server address that the test does not
        // set up.
        principal.ProcesarArgumentos({QStringLiteral("-c"), QStringLiteral("127.0.0.1:1")});
        QVERIFY(!principal.Ver1->menuAction()->isVisible());
    }

private:
    QTemporaryDir carpeta;
    ManualClock reloj;
    Translator traductor;
};

QTEST_MAIN(TestFrmMainBanner)
#include "test_frmmain_banner.moc"
