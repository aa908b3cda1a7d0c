/*
 * Tests the lap-time chart TGraficaVueltas on its own: its popup menu, the series and mean line it
 * keeps per competitor, the legend box and the zoom reset. The Grafica fixture makes numbered
 * competitors with generated laps and registers each through NuevoCorredor; Cargada then applies
 * RecargarMedias as a race window does after loading. The menu starts with five fixed actions and
 * competitor items follow from index 5 in registration order, which the Item indices and the
 * graph(i) and item(i) checks rely on. CajaLeyenda is also checked directly against computed
 * rectangles.
 */
#include "displays/pintorgraficavueltas.h"
#include "model/coche.h"
#include "model/listacoches.h"
#include "racewindow/graficavueltas.h"
#include "racewindow/qcustomplotqt.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

using namespace quenlap;

namespace {

// One second as a fraction of a day, the unit lap times are stored in.
constexpr double Segundo = 1.0 / 86400.0;

// Competitors "Coche 1" ... with a few laps each and a mean lap, on a chart.
struct Grafica
{
    // Lap n of competitor numero lasts 5 + 0.1·numero + 0.2·(n mod 3) seconds; competitor 1's
    // first lap is 5 + 0.1 + 0.2 = 5.3 s, the value the series test reads back.
    explicit Grafica(int competidores, int vueltas = 5)
    {
        for (int numero = 1; numero <= competidores; ++numero) {
            TCoche &coche =
                TCoche::NuevoCoche(coches, numero, QStringLiteral("Coche %1").arg(numero));
            for (int n = 1; n <= vueltas; ++n) {
                const double tiempo = (5 + numero * 0.1 + (n % 3) * 0.2) * Segundo;
                coche.Serie.Puntos.append(QPointF(n, tiempo));
                // TiempoTotal before this call plus the lap gives the race time at the lap's end.
                coche.AgregarVuelta(false, coche.TiempoTotal + tiempo, tiempo);
            }
        }
        // Registered only after all laps exist, so each series starts with its full set of points.
        for (const auto &coche : coches)
            grafica.NuevoCorredor(*coche);
        // Shown at 800x600 so replots, the legend and the wheel and mouse events work on a real
        // plot size.
        grafica.resize(800, 600);
        grafica.show();
    }

    // "&Mostrar tiempos medios" as a race window leaves it after loading laps.
    void Cargada() { grafica.RecargarMedias(); }

    TListaCoches coches;
    TGraficaVueltas grafica;
};

// Index counts competitors from 0, not menu positions; at() throws on an index past the end.
QAction *Item(const TGraficaVueltas &grafica, int indice)
{
    return grafica.ItemsCorredores().at(std::size_t(indice));
}

} // namespace

class TestGraficaVueltas : public QObject
{
    Q_OBJECT

private slots:
    void menuFijo()
    {
        TGraficaVueltas grafica;
        const QList<QAction *> items = grafica.PopupMenu3->actions();
        // Five fixed actions, the means option checked from the start.
        QCOMPARE(items.size(), 5);
        QCOMPARE(items[0]->text(), QStringLiteral("&Mostrar tiempos medios"));
        QVERIFY(items[0]->isChecked());
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->text(), QStringLiteral("&Todos"));
        QCOMPARE(items[3]->text(), QStringLiteral("&Ninguno"));
        QVERIFY(items[4]->isSeparator());
        QCOMPARE(grafica.XYPlot->xAxis->label(), QStringLiteral("Vueltas"));
        QVERIFY(!grafica.XYPlot->toolTip().isEmpty());
    }

    void itemsDeCompetidores()
    {
        Grafica g(3);
        const QList<QAction *> items = g.grafica.PopupMenu3->actions();
        // Three competitors add three items after the five fixed ones.
        QCOMPARE(items.size(), 8);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(items[5 + i]->text(), g.coches[i].Nombre);
            QVERIFY(items[5 + i]->isCheckable());
            QVERIFY(items[5 + i]->isChecked());
        }
        QCOMPARE(g.grafica.XYPlot->graphCount(), 3);
        QCOMPARE(g.grafica.XYPlot->graph(1)->name(), QStringLiteral("Coche 2"));
        // Competitor series are drawn with a mid gray pen.
        QCOMPARE(g.grafica.XYPlot->graph(1)->pen().color(), QColor(128, 128, 128));
        QCOMPARE(g.grafica.XYPlot->graph(1)->dataCount(), 5);
        // Lap times are drawn in seconds.
        QCOMPARE(g.grafica.XYPlot->graph(0)->data()->at(0)->value, 5.3);

        // A competitor met again keeps its one item.
        g.grafica.NuevoCorredor(g.coches[0]);
        QCOMPARE(g.grafica.PopupMenu3->actions().size(), 8);

        // A rebuild takes the competitor items and series away; the fixed items stay.
        g.grafica.QuitarCorredores();
        QCOMPARE(g.grafica.PopupMenu3->actions().size(), 5);
        QCOMPARE(g.grafica.XYPlot->graphCount(), 0);
        // No items left shows the mean lines, which are plot items, go away with the series.
        QCOMPARE(g.grafica.XYPlot->itemCount(), 0);
    }

    void puntosNuevos()
    {
        Grafica g(1, 2);
        // A third lap is appended after the chart already holds the first two.
        g.coches[0].Serie.Puntos.append(QPointF(3, 6 * Segundo));
        g.grafica.Actualizar();
        QCOMPARE(g.grafica.XYPlot->graph(0)->dataCount(), 3);
        // Calling again with nothing new still leaves three points: none are added twice.
        g.grafica.Actualizar();
        QCOMPARE(g.grafica.XYPlot->graph(0)->dataCount(), 3);
    }

    void reglasDelMenu_data()
    {
        QTest::addColumn<QStringList>("clics");
        QTest::addColumn<QList<bool>>("visibles");
        QTest::addColumn<QList<bool>>("medias");
        QTest::newRow("loaded") << QStringList{} << QList<bool>{true, true, true}
                                << QList<bool>{true, true, true};
        QTest::newRow("means off")
            << QStringList{QStringLiteral("medias")} << QList<bool>{true, true, true}
            << QList<bool>{false, false, false};
        QTest::newRow("none") << QStringList{QStringLiteral("ninguno")}
                              << QList<bool>{false, false, false}
                              << QList<bool>{false, false, false};
        QTest::newRow("none, all")
            << QStringList{QStringLiteral("ninguno"), QStringLiteral("todos")}
            << QList<bool>{true, true, true} << QList<bool>{true, true, true};
        QTest::newRow("means off, none, all")
            << QStringList{QStringLiteral("medias"), QStringLiteral("ninguno"),
                           QStringLiteral("todos")}
            << QList<bool>{true, true, true} << QList<bool>{false, false, false};
        QTest::newRow("one off") << QStringList{QStringLiteral("1")}
                                 << QList<bool>{true, false, true}
                                 << QList<bool>{true, false, true};
        // Re-checking a single competitor brings its mean line back even though the means option
        // stays off.
        QTest::newRow("means off, one off and on again")
            << QStringList{QStringLiteral("medias"), QStringLiteral("1"), QStringLiteral("1")}
            << QList<bool>{true, true, true} << QList<bool>{false, true, false};
        // Turning means back on marks only series still shown; hidden competitor 1 gets no mean.
        QTest::newRow("one off, means off and on")
            << QStringList{QStringLiteral("1"), QStringLiteral("medias"), QStringLiteral("medias")}
            << QList<bool>{true, false, true} << QList<bool>{true, false, true};
    }

    void reglasDelMenu()
    {
        QFETCH(QStringList, clics);
        QFETCH(QList<bool>, visibles);
        QFETCH(QList<bool>, medias);
        Grafica g(3);
        // Starts from the loaded state: every series shown, every mean line placed.
        g.Cargada();
        for (const QString &clic : clics) {
            if (clic == QLatin1String("medias"))
                g.grafica.Mostrartiemposmedios1->trigger();
            else if (clic == QLatin1String("todos"))
                g.grafica.tODS1->trigger();
            else if (clic == QLatin1String("ninguno"))
                g.grafica.Ninguno1->trigger();
            else
                Item(g.grafica, clic.toInt())->trigger();
        }
        for (int i = 0; i < 3; ++i) {
            const TCoche &coche = g.coches[i];
            QCOMPARE(Item(g.grafica, i)->isChecked(), visibles[i]);
            QCOMPARE(coche.Serie.Visible, visibles[i]);
            QCOMPARE(g.grafica.XYPlot->graph(i)->visible(), visibles[i]);
            // A hidden mean has its marker at 0 instead of the competitor's mean.
            QCOMPARE(coche.MarcaMedia.Posicion, medias[i] ? coche.Media : 0.0);
            QCOMPARE(g.grafica.XYPlot->item(i)->visible(), medias[i]);
        }
    }

    void recargarMedias()
    {
        Grafica g(2);
        // Before RecargarMedias no marker is set, though the means option is checked by default.
        QCOMPARE(g.coches[0].MarcaMedia.Posicion, 0.0);
        // Unchecked first so the test shows RecargarMedias checks it again.
        g.grafica.Mostrartiemposmedios1->setChecked(false);
        g.Cargada();
        QVERIFY(g.grafica.Mostrartiemposmedios1->isChecked());
        QCOMPARE(g.coches[0].MarcaMedia.Posicion, g.coches[0].Media);
        const auto *linea = qobject_cast<QCPItemStraightLine *>(g.grafica.XYPlot->item(0));
        QVERIFY(linea);
        // Media is in days and the plot in seconds, hence the factor 86400.
        QCOMPARE(linea->point1->coords().y(), g.coches[0].Media * 86400.0);
        QCOMPARE(linea->pen().style(), Qt::DashDotLine);
    }

    void sinCompetidores()
    {
        TGraficaVueltas grafica;
        // With no competitors the fixed items and RecargarMedias leave the menu at its five
        // actions, and a replot draws no legend.
        grafica.tODS1->trigger();
        grafica.Ninguno1->trigger();
        grafica.RecargarMedias();
        QCOMPARE(grafica.PopupMenu3->actions().size(), 5);
        grafica.resize(400, 300);
        grafica.Replot();
        QVERIFY(grafica.RectanguloLeyenda().isNull());
    }

    void leyenda()
    {
        Grafica g(3);
        g.Cargada();
        g.grafica.Replot();
        const QRect caja = g.grafica.RectanguloLeyenda();
        QVERIFY(!caja.isNull());
        const QRect campo = g.grafica.XYPlot->axisRect()->rect();
        // The box's exclusive right edge sits 6 pixels left of the field's, its top 6 pixels below
        // the field's top.
        QCOMPARE(caja.right() + 1, campo.right() + 1 - 6);
        QCOMPARE(caja.top(), campo.top() + 6);
        const QImage imagen = g.grafica.XYPlot->toPixmap().toImage();
        // White inside, right of the names' start; black border.
        QCOMPARE(imagen.pixelColor(caja.right() - 2, caja.bottom() - 2), QColor(Qt::white));
        QCOMPARE(imagen.pixelColor(caja.right(), caja.center().y()), QColor(Qt::black));

        // One series hidden: one row less.
        const int fila = caja.height() / 3;
        Item(g.grafica, 1)->trigger();
        g.grafica.Replot();
        QCOMPARE(g.grafica.RectanguloLeyenda().height(), 2 * fila);

        // Nothing shown, no legend.
        g.grafica.Ninguno1->trigger();
        g.grafica.Replot();
        QVERIFY(g.grafica.RectanguloLeyenda().isNull());
    }

    void leyendaQueNoCabe()
    {
        // Thirty rows cannot fit a 200-pixel-tall chart, so CajaLeyenda gives an empty box and no
        // legend is drawn.
        Grafica g(30);
        g.Cargada();
        g.grafica.resize(600, 200);
        g.grafica.Replot();
        QVERIFY(g.grafica.RectanguloLeyenda().isNull());
        // The lines are still drawn.
        QVERIFY(g.grafica.XYPlot->graph(0)->visible());
    }

    void cajaLeyenda_data()
    {
        QTest::addColumn<QRect>("campo");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::addColumn<QRect>("caja");
        // w = 50 + 10 + 5 + 8 = 73; box from right - 6 - 73 to right - 6, n rows of 10.
        QTest::newRow("fits") << QRect(0, 0, 200, 100) << 3 << 50 << 10
                              << QRect(QPoint(121, 6), QPoint(193, 35));
        QTest::newRow("none shown") << QRect(0, 0, 200, 100) << 0 << 50 << 10 << QRect();
        // Ten rows end at 6 + 100, below 100 - 2; nine end at 96.
        QTest::newRow("too tall") << QRect(0, 0, 200, 100) << 10 << 50 << 10 << QRect();
        // Nine rows from 6 give 95 as the inclusive bottom.
        QTest::newRow("just tall enough")
            << QRect(0, 0, 200, 100) << 9 << 50 << 10 << QRect(QPoint(121, 6), QPoint(193, 95));
        // The left edge may stand at most 2 pixels left of the field.
        QTest::newRow("too wide") << QRect(0, 0, 76, 100) << 1 << 50 << 10 << QRect();
        // Width 77 gives a box right of 70 and left of −2, the farthest left allowed.
        QTest::newRow("just wide enough")
            << QRect(0, 0, 77, 100) << 1 << 50 << 10 << QRect(QPoint(-2, 6), QPoint(70, 15));
    }

    void cajaLeyenda()
    {
        QFETCH(QRect, campo);
        QFETCH(int, n);
        QFETCH(int, ancho);
        QFETCH(int, alto);
        QFETCH(QRect, caja);
        // Each row compares the whole rectangle; an empty QRect means no legend.
        QCOMPARE(CajaLeyenda(campo, n, ancho, alto), caja);
    }

    void restablecerConDobleClic()
    {
        Grafica g(2);
        g.grafica.Replot();
        const QCPRange completo = g.grafica.XYPlot->xAxis->range();
        // One upward wheel notch (angle delta 120) at the plot centre zooms the x axis in.
        QWheelEvent rueda(QPointF(400, 300), g.grafica.XYPlot->mapToGlobal(QPoint(400, 300)),
                          QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(g.grafica.XYPlot, &rueda);
        QVERIFY(g.grafica.XYPlot->xAxis->range().size() < completo.size());
        // New laps do not undo the user's zoom...
        g.coches[0].Serie.Puntos.append(QPointF(6, 5 * Segundo));
        g.grafica.Actualizar();
        g.grafica.Replot();
        QVERIFY(g.grafica.XYPlot->xAxis->range().size() < completo.size());
        // ...a double click gives the whole race back.
        QTest::mouseDClick(g.grafica.XYPlot, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
        // Reaching past the earlier full range shows the reset also takes in the newly added lap
        // 6.
        QVERIFY(g.grafica.XYPlot->xAxis->range().upper > completo.upper);
    }
};

QTEST_MAIN(TestGraficaVueltas)
#include "test_graficavueltas.moc"
