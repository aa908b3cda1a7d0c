/*
 * Exercises the race window TFrmListaVueltas as a whole: its initial widgets and timers, opening
 * race data files good, missing and malformed, loading a logo, the colour states of the clock
 * panel, showing the track panel and the lane-counter column layout. Every test builds its own
 * window on a shared ManualClock, so no test depends on real time. initTestCase moves
 * configuration and the working directory into a temporary folder and makes every message box
 * answer Ok, so no dialog blocks a run and shown texts can be collected.
 */
#include "base/clock.h"
#include "base/error.h"
#include "base/global.h"
#include "model/listavueltas.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/uiseams.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quenlap;

namespace {

QColor Fondo(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

} // namespace

class TestRacewindowVentana : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        FijarCarpetaConfiguracion(carpeta.path());
        QDir::setCurrent(carpeta.path());
        // Message boxes return Ok at once instead of waiting for a user; their texts are still
        // recorded for takeShownTexts.
        ui::MessageBox::setAnswerAll(QMessageBox::Ok);
    }

    void creacion()
    {
        TFrmListaVueltas ventana(reloj);
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Vueltas de carrera"));
        QStringList paginas;
        for (int i = 0; i < ventana.Paginas->count(); ++i)
            paginas.append(ventana.Paginas->tabText(i));
        QCOMPARE(paginas, QStringList({QStringLiteral("Corredores"), QStringLiteral("Tiempos"),
                                       QStringLiteral("Gráfica Vueltas"), QStringLiteral("Monitor"),
                                       QStringLiteral("Log")}));
        // Slots 0, 2 and 4 hold captions; slot 5 holds the best-lap value that abrirFichero reads.
        QCOMPARE(ventana.StatusBar[0]->text(), QStringLiteral("Vueltas"));
        QCOMPARE(ventana.StatusBar[2]->text(), QStringLiteral("Corredores"));
        QCOMPARE(ventana.StatusBar[4]->text(), QStringLiteral("Mejor Tiempo"));
        // The connection timer fires every 3000 ms and the clock every 100 ms, the tick that gives
        // the clock its tenths; neither runs until a race is connected or started.
        QCOMPARE(ventana.TimerConexion->interval(), 3000);
        QCOMPARE(ventana.Reloj->interval(), 100);
        QVERIFY(!ventana.TimerConexion->isActive());
        QVERIFY(!ventana.Reloj->isActive());
        // A new window takes its laps from a file until another source is chosen.
        QCOMPARE(ventana.Origen, int(TFrmListaVueltas::OrigenFichero));
        QVERIFY(ventana.PanelCarrera->isHidden());
        QVERIFY(ventana.Image1->isHidden());
        QVERIFY(ventana.Image2->isHidden());
        QCOMPARE(ventana.PanelCrono->text(), QStringLiteral("0:00:00.0"));
        QVERIFY(!ventana.BmpCronoRojo.isNull());
        QVERIFY(!ventana.BmpVueltasVerde.isNull());
    }

    void abrirFichero()
    {
        TFrmListaVueltas ventana(reloj);
        // QUENLAP_SAMPLES is a build-time path to the sample data folder.
        const QString muestra = QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat");
        ventana.AbrirFichero(muestra);
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Vueltas de ") + muestra);
        QVERIFY(ventana.ListaVueltas->Count() > 0);
        // After loading, the list is sorted ascending on column 2.
        QCOMPARE(ventana.ColumnaOrden, 2);
        QVERIFY(ventana.OrdenAscendente);
        // The best lap's holder is named without the blanks that pad names in the file.
        const QString mejor = ventana.StatusBar[5]->text();
        // " : " must appear and "  :" must not, so trailing blanks of the padded name are gone
        // before the separator.
        QVERIFY2(mejor.contains(QStringLiteral(" : ")) && !mejor.contains(QStringLiteral("  :")),
                 qPrintable(mejor));

        // A file that does not exist opens a window without laps.
        TFrmListaVueltas vacia(reloj);
        // A missing file does not throw; the window just opens with zero laps.
        vacia.AbrirFichero(carpeta.filePath(QStringLiteral("no-existe.dat")));
        QCOMPARE(vacia.ListaVueltas->Count(), 0);
    }

    void abrirFicheroQueFallaLanza()
    {
        const QString mala = carpeta.filePath(QStringLiteral("mala.dat"));
        QFile fichero(mala);
        QVERIFY(fichero.open(QIODevice::WriteOnly));
        // One tab-separated record ending in CRLF whose time field is not a number, which makes
        // loading throw Error instead of skipping the line.
        fichero.write("1\tA\t1\tno es un tiempo\r\n");
        fichero.close();
        TFrmListaVueltas ventana(reloj);
        QVERIFY_THROWS_EXCEPTION(Error, ventana.AbrirFichero(mala));
    }

    // A logo that cannot be loaded is reported; the window works on with its pictures hidden.
    void logo()
    {
        // Drains texts left by earlier tests so the counts below see only this test's messages.
        ui::MessageBox::takeShownTexts();
        TFrmListaVueltas ventana(reloj);
        // An empty path means no logo and shows no message.
        ventana.PonerLogo(QString());
        QVERIFY(ui::MessageBox::takeShownTexts().isEmpty());
        const QString roto = carpeta.filePath(QStringLiteral("roto.jpg"));
        QFile fichero(roto);
        QVERIFY(fichero.open(QIODevice::WriteOnly));
        fichero.write("no es una imagen");
        fichero.close();
        // A file that exists but is not an image gives exactly one message that names the path,
        // and Image1 stays hidden.
        ventana.PonerLogo(roto);
        const QStringList mostrados = ui::MessageBox::takeShownTexts();
        QCOMPARE(mostrados.size(), 1);
        QVERIFY(mostrados.first().contains(roto));
        QVERIFY(ventana.Image1->isHidden());
    }

    void estadosDelReloj()
    {
        TFrmListaVueltas ventana(reloj);
        ventana.MostrarPausa(true);
        QVERIFY(ventana.Reloj->isActive());
        // Running is navy, paused is green, stopped is red; MostrarParada stops the timer even
        // when it was running.
        QCOMPARE(Fondo(ventana.PanelCrono), QColor(0, 0, 128)); // clNavy
        ventana.MostrarPausa(false);
        QVERIFY(!ventana.Reloj->isActive());
        QCOMPARE(Fondo(ventana.PanelCrono), QColor(0, 128, 0)); // clGreen
        ventana.MostrarPausa(true);
        ventana.MostrarParada();
        QVERIFY(!ventana.Reloj->isActive());
        QCOMPARE(Fondo(ventana.PanelCrono), QColor(255, 0, 0)); // clRed
        // Stopping leaves the title alone; only MostrarDesconectado replaces it.
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Vueltas de carrera"));
        ventana.MostrarDesconectado();
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Desconectado"));
    }

    void pista()
    {
        TFrmListaVueltas ventana(reloj);
        ventana.MostrarPista(true);
        QVERIFY(!ventana.PanelTrack->isHidden());
        // Showing the track fixes Panel2 at 450 pixels; hiding it lifts the limit back to
        // QWIDGETSIZE_MAX so the panel can grow again.
        QCOMPARE(ventana.Panel2->width(), 450);
        ventana.MostrarPista(false);
        QVERIFY(ventana.PanelTrack->isHidden());
        QCOMPARE(ventana.Panel2->maximumWidth(), QWIDGETSIZE_MAX);
    }

    // The DS Router layout: large text, the columns a lane counter fills.
    void disposicionDSRouter()
    {
        TFrmListaVueltas ventana(reloj);
        ventana.DisposicionDSRouter();
        QCOMPARE(ventana.LVCoches->font().pointSize(), 30);
        // Pairs of column index and the exact width the layout gives it.
        const QList<std::pair<int, int>> anchos = {{2, 90},  {4, 220}, {5, 165},
                                                   {6, 220}, {7, 240}, {8, 165}};
        // "Piloto" is 140 wide, or wider when a lane's name in bold needs it.
        QFont negrita = ventana.LVCoches->font();
        negrita.setBold(true);
        QVERIFY(!ventana.LVCoches->isColumnHidden(1));
        QVERIFY(ventana.LVCoches->columnWidth(1) >= 140);
        QVERIFY(ventana.LVCoches->columnWidth(1) >
                QFontMetrics(negrita).horizontalAdvance(QStringLiteral("Pista 88")));
        for (const auto &[columna, ancho] : anchos) {
            QVERIFY(!ventana.LVCoches->isColumnHidden(columna));
            QCOMPARE(ventana.LVCoches->columnWidth(columna), ancho);
        }
        // Columns 0, 3 and 9 are hidden; column 10 stays visible with no fixed width checked.
        for (const int columna : {0, 3, 9})
            QVERIFY(ventana.LVCoches->isColumnHidden(columna));
        QVERIFY(!ventana.LVCoches->isColumnHidden(10));

        // Shown, the visible columns follow one another: a hidden one leaves no empty space.
        ventana.resize(1280, 720);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        const QHeaderView &cabecera = *ventana.LVCoches->horizontalHeader();
        int siguiente = 0;
        // Each visible section must start where the last visible one ended; for example, if column
        // 0 is hidden, column 1 starts at 0 and column 2 at column 1's width.
        for (int columna = 0; columna < cabecera.count(); ++columna) {
            if (cabecera.isSectionHidden(columna))
                continue;
            QCOMPARE(cabecera.sectionPosition(columna), siguiente);
            siguiente += cabecera.sectionSize(columna);
        }
    }

private:
    QTemporaryDir carpeta;
    ManualClock reloj;
};

QTEST_MAIN(TestRacewindowVentana)
#include "test_racewindow_ventana.moc"
