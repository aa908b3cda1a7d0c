/*
 * Checks how the race clock turns a race length and the time elapsed into the text the window
 * shows, and that the window's clock follows an injected manual clock. The data-driven lectura
 * test calls LeerReloj directly, while ventanaMuestraElRelojManual drives TFrmListaVueltas through
 * a ManualClock and waits for the label to catch up. Times are handled as fractions of a day, so
 * each figure passes through Segundos first. The configuration folder is pointed at a temporary
 * directory before any window is built.
 */
#include "base/clock.h"
#include "base/global.h"
#include "base/racetime.h"
#include "displays/relojcarrera.h"
#include "racewindow/frmlistavueltas.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quenlap;

namespace {

// Converts seconds to the day-fraction unit that race times use, by way of milliseconds.
double Segundos(double s)
{
    return MsToDias(s * 1000.0);
}

} // namespace

class TestRacewindowReloj : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        FijarCarpetaConfiguracion(carpeta.path());
    }

    void lectura_data()
    {
        QTest::addColumn<double>("duracion");
        QTest::addColumn<double>("transcurrido");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("agotado");

        // With 600 s of race, 598.3 s elapsed leaves 1.7 s, shown as "00:01.7"; 598.36 s leaves
        // 1.64 s, which shows "00:01.6" because tenths are cut, not rounded.
        const double diezMinutos = Segundos(600);
        QTest::newRow("timed race, 1.7 s left")
            << diezMinutos << Segundos(598.3) << "00:01.7" << false;
        QTest::newRow("tenths cut, not rounded")
            << diezMinutos << Segundos(598.36) << "00:01.6" << false;
        // Past the end the text turns to the elapsed time (602 s is "10:02.0") and agotado is set.
        QTest::newRow("2 s after the end") << diezMinutos << Segundos(602) << "10:02.0" << true;
        QTest::newRow("at the start") << diezMinutos << 0.0 << "10:00.0" << false;
        // A zero duration always counts up and is reported as agotado; above one hour the tenths
        // go, so 3723.45 s is 1 h 2 min 3 s, "01:02:03".
        QTest::newRow("no duration: elapsed") << 0.0 << Segundos(247.3) << "04:07.3" << true;
        QTest::newRow("over an hour") << 0.0 << Segundos(3723.45) << "01:02:03" << true;
        // A 7200 s race with 600 s gone leaves 6600 s, which is 1 h 50 min, "01:50:00".
        QTest::newRow("two-hour race, over an hour left")
            << Segundos(7200) << Segundos(600) << "01:50:00" << false;
    }

    void lectura()
    {
        QFETCH(double, duracion);
        QFETCH(double, transcurrido);
        QFETCH(QString, texto);
        QFETCH(bool, agotado);

        // A fixed start instant keeps the rows repeatable; only the elapsed time is added to it.
        const double inicio = DateTimeToDias(QDateTime(QDate(2026, 5, 1), QTime(18, 0)));
        const LecturaReloj lectura = LeerReloj(duracion, inicio, inicio + transcurrido);
        QCOMPARE(lectura.texto, texto);
        QCOMPARE(lectura.agotado, agotado);
    }

    // The window's clock reads the injected clock at each tick of Reloj.
    void ventanaMuestraElRelojManual()
    {
        ManualClock reloj;
        TFrmListaVueltas ventana(reloj);
        ventana.DuracionCarrera = Segundos(600);
        ventana.InicioCarrera = DateTimeToDias(reloj.now());
        // 598300 ms is the 598.3 s of the first data row, so the panel must read "00:01.7".
        reloj.advanceMs(598300);
        ventana.MostrarPausa(true);
        QVERIFY(ventana.Reloj->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(ventana.PanelCrono->text(), QStringLiteral("00:01.7"), 10000);
        // 3700 ms more gives 602.0 s, past the 600 s race, so the text switches to the elapsed
        // time.
        reloj.advanceMs(3700);
        QTRY_COMPARE_WITH_TIMEOUT(ventana.PanelCrono->text(), QStringLiteral("10:02.0"), 10000);

        ventana.MostrarPausa(false);
        QVERIFY(!ventana.Reloj->isActive());
        reloj.advanceMs(1000);
        // The manual clock has moved on, but with Reloj stopped the label must stay frozen through
        // more than two 100 ms tick periods.
        QTest::qWait(250);
        QCOMPARE(ventana.PanelCrono->text(), QStringLiteral("10:02.0"));
    }

private:
    QTemporaryDir carpeta;
};

QTEST_MAIN(TestRacewindowReloj)
#include "test_racewindow_reloj.moc"
