/*
 * Drives a full race window through file loading, snapshot rebuilds, a router restart and mouse
 * moves, then checks what its lap chart (GraficaVueltas) and position chart (G) show. Each test
 * builds its own TFrmListaVueltas on the shared manual clock, so drawing throttles move only when
 * advanceMs is called. Snapshots come in through TarvelEstado and live laps through TarvelVuelta,
 * with lap lines built by Linea.
 */
#include "base/clock.h"
#include "base/global.h"
#include "displays/graficoposiciones.h"
#include "model/coche.h"
#include "model/listacoches.h"
#include "model/vueltacorredor.h"
#include "racewindow/carreradsrouter.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/graficavueltas.h"
#include "racewindow/panelposiciones.h"
#include "racewindow/uiseams.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quenlap;

namespace {

// One second as a fraction of a day: 86400 seconds make a day, so 20 seconds becomes 20/86400.
constexpr double Segundo = 1.0 / 86400.0;

// carrera and tiempo are given in seconds and turned into day fractions before formatting.
QString Linea(int numero, const QString &nombre, int vuelta, double carrera, double tiempo)
{
    return FormatearLineaVuelta(numero, nombre, vuelta, carrera * Segundo, tiempo * Segundo,
                                QString(), 0);
}

// Texts are trimmed so the comparisons ignore surrounding whitespace.
QStringList Nombres(const std::vector<QAction *> &items)
{
    QStringList nombres;
    for (const QAction *item : items)
        nombres << item->text().trimmed();
    return nombres;
}

} // namespace

// The charts inside a race window: what the window's steps ask of them.
class TestGraficasVentana : public QObject
{
    Q_OBJECT

private slots:
    // Configuration and the working directory both point at the temporary folder so files the
    // window writes stay there, and every message box answers Ok so no dialog stops a test.
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        FijarCarpetaConfiguracion(carpeta.path());
        QDir::setCurrent(carpeta.path());
        ui::MessageBox::setAnswerAll(QMessageBox::Ok);
    }

    void abrirFichero()
    {
        // Shown at 1280x720 so both charts have real sizes before they draw.
        TFrmListaVueltas ventana(reloj);
        ventana.resize(1280, 720);
        ventana.show();
        ventana.AbrirFichero(QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat"));

        // One item per competitor, the mean lines of the current means.
        QCOMPARE(int(ventana.GraficaVueltas->ItemsCorredores().size()), ventana.Coches->Count());
        QVERIFY(ventana.GraficaVueltas->Mostrartiemposmedios1->isChecked());
        for (const auto &coche : *ventana.Coches) {
            // MarcaMedia sitting on Media shows the means option placed each competitor's mean
            // line.
            QVERIFY(coche->Media > 0);
            QCOMPARE(coche->MarcaMedia.Posicion, coche->Media);
        }
        // The position chart has been drawn at G's size.
        const QImage &imagen = ventana.G->Grafico().Imagen();
        QVERIFY(!imagen.isNull());
        QCOMPARE(imagen.size(), ventana.G->size());
        QVERIFY(ventana.G->width() >= 100 && ventana.G->height() >= 100);
    }

    // The chart's menu is the competitors list's PopupMenu1; "&Actualizar" shows on the lap chart
    // page and draws the chart again.
    void menuDelGrafico()
    {
        TFrmListaVueltas ventana(reloj);
        ventana.resize(1280, 720);
        ventana.show();
        ventana.AbrirFichero(QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat"));
        QCOMPARE(ventana.G->contextMenuPolicy(), Qt::CustomContextMenu);
        QVERIFY(ventana.PopupMenu1()->actions().contains(ventana.Actualizar1));
        for (const int pagina : {0, 2}) {
            ventana.Paginas->setCurrentIndex(pagina);
            // Emitting aboutToShow runs the window's visibility rule without opening the menu;
            // pages 0 and 2 give one hidden and one shown case.
            emit ventana.PopupMenu1()->aboutToShow();
            QCOMPARE(ventana.Actualizar1->isVisible(), pagina == 2);
        }
        QCOMPARE(ventana.Actualizar1->text(), QStringLiteral("&Actualizar"));
        // Shrinking the drawing to 120x120 first means the size match afterwards can only come
        // from the redraw.
        ventana.G->Grafico().PonerTamano(QSize(120, 120));
        ventana.Actualizar1->trigger();
        QCOMPARE(ventana.G->Grafico().Imagen().size(), ventana.G->size());
    }

    void reconstruccion()
    {
        TFrmListaVueltas ventana(reloj);
        ventana.TarvelEstado(QStringLiteral("Final"),
                             {QStringLiteral("4\t1\tCuatro"), QStringLiteral("6\t2\tSeis")},
                             {Linea(4, QStringLiteral("Cuatro"), 1, 20, 20),
                              Linea(6, QStringLiteral("Seis"), 1, 21, 21)});
        QCOMPARE(Nombres(ventana.GraficaVueltas->ItemsCorredores()),
                 QStringList({QStringLiteral("Cuatro"), QStringLiteral("Seis")}));
        // Means turned off so the next snapshot can show that the rebuild turns them back on.
        ventana.GraficaVueltas->Mostrartiemposmedios1->trigger();
        QVERIFY(!ventana.GraficaVueltas->Mostrartiemposmedios1->isChecked());

        // A new snapshot: the old items go, the new competitors get theirs, the means show.
        ventana.TarvelEstado(QStringLiteral("Otra"), {QStringLiteral("1\t1\tUno")},
                             {Linea(1, QStringLiteral("Uno"), 1, 20, 20)});
        QCOMPARE(Nombres(ventana.GraficaVueltas->ItemsCorredores()),
                 QStringList({QStringLiteral("Uno")}));
        // Five fixed actions plus the one competitor item.
        QCOMPARE(ventana.GraficaVueltas->PopupMenu3->actions().size(), 6);
        QVERIFY(ventana.GraficaVueltas->Mostrartiemposmedios1->isChecked());
        // A live lap of a competitor not in the snapshot gets its item at once.
        ventana.TarvelVuelta(Linea(8, QStringLiteral("Ocho"), 1, 22, 22));
        QCOMPARE(Nombres(ventana.GraficaVueltas->ItemsCorredores()),
                 QStringList({QStringLiteral("Uno"), QStringLiteral("Ocho")}));
    }

    void reinicioDSRouter()
    {
        TFrmListaVueltas ventana(reloj);
        ventana.TarvelEstado(QStringLiteral("Final"), {QStringLiteral("4\t1\tCuatro")},
                             {Linea(4, QStringLiteral("Cuatro"), 1, 20, 20)});
        ventana.GraficaVueltas->Mostrartiemposmedios1->trigger();
        // A router restart empties the items like a new snapshot and turns the means option back
        // on.
        ventana.CarreraDS->ReiniciarDSRouter();
        QVERIFY(ventana.GraficaVueltas->ItemsCorredores().empty());
        QCOMPARE(ventana.GraficaVueltas->PopupMenu3->actions().size(), 5);
        QVERIFY(ventana.GraficaVueltas->Mostrartiemposmedios1->isChecked());
    }

    void resaltadoYPintadoPendiente()
    {
        TFrmListaVueltas ventana(reloj);
        ventana.resize(1280, 720);
        ventana.show();
        ventana.Paginas->setCurrentIndex(0);
        ventana.TarvelEstado(QStringLiteral("Final"),
                             {QStringLiteral("4\t1\tCuatro"), QStringLiteral("6\t2\tSeis")},
                             {Linea(4, QStringLiteral("Cuatro"), 1, 20, 20),
                              Linea(6, QStringLiteral("Seis"), 1, 21, 21)});
        TGraficoPosiciones &grafico = ventana.G->Grafico();
        // A full interval elapsed lets the first move paint at once instead of being deferred.
        reloj.advanceMs(grafico.IntervaloDibujo);
        // Half a row below the top margin falls in row 1; x sits two pixels past the left margin.
        ventana.G->GMouseMove(grafico.MargenX + 2, grafico.MargenY + grafico.AltoLinea / 2);
        QVERIFY(grafico.Resaltado);
        QCOMPARE(grafico.Resaltado->Carril, 1);
        // G shows it.
        const QImage antes = grafico.Imagen().copy();

        // Within the interval the move to row 2 is owed, and the timer waits for it.
        ventana.G->GMouseMove(grafico.MargenX + 2, grafico.MargenY + 3 * grafico.AltoLinea / 2);
        QCOMPARE(grafico.Resaltado->Carril, 2);
        QVERIFY(ventana.G->TimerPendiente->isActive());
        QCOMPARE(grafico.Imagen(), antes);
        reloj.advanceMs(grafico.IntervaloDibujo);
        // Called directly instead of waiting for the timer; with the interval elapsed it paints
        // the owed highlight.
        ventana.G->PintarPendiente();
        QVERIFY(grafico.Imagen() != antes);
        QVERIFY(!ventana.G->TimerPendiente->isActive());

        // Every standings pass forgets the highlight.
        ventana.TarvelVuelta(Linea(4, QStringLiteral("Cuatro"), 2, 40, 20));
        QCOMPARE(grafico.Resaltado, nullptr);
    }

private:
    QTemporaryDir carpeta;
    // The clock is never reset, so time advanced in one test carries into the next.
    ManualClock reloj;
};

QTEST_MAIN(TestGraficasVentana)
#include "test_graficas_ventana.moc"
