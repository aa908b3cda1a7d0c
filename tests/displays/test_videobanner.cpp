/*
 * Exercises the scoreboard strip TVideoBanner directly, driving it with a manual clock and small
 * competitor lists built here. The strip is a row of cells: cell 0 for title and clock, then an
 * optional legend cell, then one cell per shown competitor, each two to four text lines tall.
 * Expected sizes and cell rectangles are worked out from the banner's own ColumnWidth, LegendWidth
 * and LineHeight, not from fixed numbers, so they follow the font actually found. Pixel checks
 * read Image() after Redraw, SetTitle, Layout or the clock calls, with helpers that find a text
 * line or the name area inside a cell.
 */
#include "base/clock.h"
#include "base/racetime.h"
#include "displays/imagenesmarcador.h"
#include "displays/videobanner.h"
#include "displays/vistaclasificacion.h"
#include "model/listacoches.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace quenlap;

namespace {

// Turns seconds into the time unit the TCoche fields take here, by passing milliseconds to
// MsToDias.
double Segundos(double s)
{
    return MsToDias(s * 1000.0);
}

// Ten competitors in standings order: the first leads and holds the best lap.
std::unique_ptr<TListaCoches> Coches(int n)
{
    // Place i gets 30 - i laps, a last lap of 5.1 + i/10 s and a best lap of 4.8 + i/10 s, all set
    // on lap 3; Diff is empty for the leader and +1 V for everyone else, which the pixel checks
    // rely on.
    auto lista = std::make_unique<TListaCoches>();
    for (int i = 0; i < n; ++i) {
        auto coche = std::make_unique<TCoche>();
        coche->Numero = i + 1;
        coche->Nombre = QStringLiteral("Piloto %1").arg(i + 1);
        coche->Posicion = i + 1;
        coche->Vueltas = 30 - i;
        coche->UltimaVuelta = Segundos(5.1 + i / 10.0);
        coche->MejorVuelta = Segundos(4.8 + i / 10.0);
        coche->VueltaMejor = 3;
        coche->TiempoTotal = Segundos(180 + i);
        coche->Diff = i == 0 ? QString() : QStringLiteral("+1 V");
        lista->Agregar(std::move(coche));
    }
    return lista;
}

QFont Fuente(int puntos = 16)
{
    QFont fuente(QStringLiteral("Calibri"));
    fuente.setPointSize(puntos);
    return fuente;
}

bool Contiene(const QImage &imagen, const QRect &zona, const QColor &color)
{
    // Clipping to the image lets callers pass zones that reach past its edges; an empty
    // intersection makes Contiene false and SoloNegro true, and colours must match exactly.
    const QRect dentro = zona.intersected(imagen.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            if (imagen.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}

bool SoloNegro(const QImage &imagen, const QRect &zona)
{
    const QRect dentro = zona.intersected(imagen.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            if (imagen.pixelColor(x, y) != QColor(Qt::black))
                return false;
        }
    }
    return true;
}

// One text line of a cell: 0 the name, 1 laps and time, 2 Diff, 3 best lap.
QRect Linea(const TVideoBanner &marcador, int celda, int linea)
{
    const QRect r = marcador.CellRect(celda);
    return QRect(r.left() + 1, r.top() + linea * (marcador.LineHeight() + 2), r.width() - 2,
                 marcador.LineHeight());
}

// The name's part of the first line, right of the position box.
QRect ZonaNombre(const TVideoBanner &marcador, int celda)
{
    const QRect linea = Linea(marcador, celda, 0);
    // The position box is as wide as "00" in the banner font at 16 points plus 6 pixels, so x
    // lands just past it.
    const int x = marcador.CellRect(celda).left() +
                  QFontMetrics(TVideoBanner::FontInPoints(marcador.BannerFont(), 16))
                      .horizontalAdvance(QStringLiteral("00")) +
                  6;
    // Below the frame's top row.
    return QRect(x, linea.top() + 1, linea.right() - x, linea.height() - 1);
}

} // namespace

class TestVideoBanner : public QObject
{
    Q_OBJECT

private slots:
    void fuenteCarlito()
    {
        ManualClock reloj;
        TVideoBanner marcador(reloj, Fuente());
        // FontInPoints turns the banner font into a pixel-sized font, and every layout measure
        // below is expected to come from its metrics.
        const QFont pixeles = TVideoBanner::FontInPoints(marcador.BannerFont(), 16);
        QCOMPARE(QFontInfo(pixeles).family(), QStringLiteral("Carlito"));
        // 16 points on a 96 dpi screen.
        QCOMPARE(pixeles.pixelSize(), 21);
        const QFontMetrics medidas(pixeles);
        // A column is as wide as a two-digit number, a space and ten K's, and the legend as wide
        // as "Lap/Last " with its trailing space.
        QCOMPARE(marcador.ColumnWidth(),
                 medidas.horizontalAdvance(QStringLiteral("00 KKKKKKKKKK")));
        QCOMPARE(marcador.LineHeight(), medidas.height());
        QCOMPARE(marcador.LegendWidth(), medidas.horizontalAdvance(QStringLiteral("Lap/Last ")));
        QCOMPARE(marcador.TitleHeight(), medidas.height());
        // A new banner starts with its clock running.
        QVERIFY(marcador.ClockRunning());
    }

    void tamanos_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("leyenda");
        QTest::addColumn<bool>("diff");
        QTest::addColumn<bool>("mejor");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<int>("coches");
        QTest::addColumn<int>("lineas");
        QTest::addColumn<int>("mostrados");
        // Width in columns and whether the legend adds its width; height in cells.
        QTest::addColumn<int>("columnas");
        QTest::addColumn<bool>("conLeyenda");
        QTest::addColumn<int>("celdasAlto");

        // Example: ten competitors with the legend give 11 columns (cell 0 plus ten) plus one
        // LegendWidth, by one cell of 4 lines, each LineHeight + 2 tall.
        QTest::newRow("horizontal, legend, 4 lines")
            << false << true << true << true << 0 << 10 << 4 << 10 << 11 << true << 1;
        QTest::newRow("horizontal, no legend")
            << false << false << true << true << 0 << 10 << 4 << 10 << 11 << false << 1;
        // Vertically the strip is one column wide and as many cells tall as cell 0 plus the shown
        // competitors, and the legend is left out even when asked for.
        QTest::newRow("vertical never has the legend")
            << true << true << true << true << 0 << 10 << 4 << 10 << 1 << false << 11;
        QTest::newRow("3 lines without best")
            << false << true << true << false << 0 << 10 << 3 << 10 << 11 << true << 1;
        QTest::newRow("3 lines without diff")
            << false << true << false << true << 0 << 10 << 3 << 10 << 11 << true << 1;
        QTest::newRow("2 lines") << false << true << false << false << 0 << 10 << 2 << 10 << 11
                                 << true << 1;
        // MaxCompetitors caps the shown count; 0 shows every competitor.
        QTest::newRow("max 3 of ten")
            << false << true << true << true << 3 << 10 << 4 << 3 << 4 << true << 1;
        QTest::newRow("max 3 of ten, vertical")
            << true << true << true << true << 3 << 10 << 4 << 3 << 1 << false << 4;
        QTest::newRow("max 0 shows all ten")
            << false << false << true << true << 0 << 10 << 4 << 10 << 11 << false << 1;
        // With no competitors only cell 0 remains, plus the legend's width in the horizontal
        // layout.
        QTest::newRow("no competitors: cell 0 and the legend")
            << false << true << true << true << 0 << 0 << 4 << 0 << 1 << true << 1;
        QTest::newRow("no competitors, vertical")
            << true << true << true << true << 0 << 0 << 4 << 0 << 1 << false << 1;
    }

    void tamanos()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, leyenda);
        QFETCH(bool, diff);
        QFETCH(bool, mejor);
        QFETCH(int, maximo);
        QFETCH(int, coches);
        QFETCH(int, lineas);
        QFETCH(int, mostrados);
        QFETCH(int, columnas);
        QFETCH(bool, conLeyenda);
        QFETCH(int, celdasAlto);

        ManualClock reloj;
        const auto lista = Coches(coches);
        const VistaListaCoches vista(*lista);
        TVideoBanner marcador(reloj, Fuente());
        QSize avisado;
        // The size passed to onResize is compared only if the callback was called.
        marcador.onResize = [&](const QSize &tamano) { avisado = tamano; };
        marcador.MaxCompetitors = maximo;
        marcador.SetShowDiff(diff);
        marcador.SetShowBest(mejor);
        marcador.SetShowLegend(leyenda);
        marcador.SetVertical(vertical);
        // All options are set before Redraw, so the size checked is the one laid out for the final
        // settings.
        marcador.Redraw(&vista);

        QCOMPARE(marcador.LinesPerCompetitor(), lineas);
        QCOMPARE(marcador.ShownCount(), mostrados);
        const int ancho =
            columnas * marcador.ColumnWidth() + (conLeyenda ? marcador.LegendWidth() : 0);
        // Cell height is the line step LineHeight + 2 times the lines per competitor: 4 with both
        // Diff and Best, 3 with one of them, 2 with neither.
        const int alto = celdasAlto * (marcador.LineHeight() + 2) * lineas;
        QCOMPARE(marcador.Image().size(), QSize(ancho, alto));
        if (avisado.isValid())
            QCOMPARE(avisado, QSize(ancho, alto));
    }

    void celdas_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("leyenda");
        QTest::addColumn<int>("celda");
        // Left in columns plus legend widths; top in cell heights.
        QTest::addColumn<int>("columnas");
        QTest::addColumn<int>("leyendas");
        QTest::addColumn<int>("celdasArriba");

        // Horizontally cell 1 is the legend when shown, so each competitor's left edge gains one
        // LegendWidth; cell 3 sits at 2 × ColumnWidth + LegendWidth. Vertically cells stack at
        // multiples of the cell height, with no legend.
        QTest::newRow("cell 0") << false << true << 0 << 0 << 0 << 0;
        QTest::newRow("legend cell") << false << true << 1 << 1 << 0 << 0;
        QTest::newRow("first competitor after the legend") << false << true << 2 << 1 << 1 << 0;
        QTest::newRow("second competitor after the legend") << false << true << 3 << 2 << 1 << 0;
        QTest::newRow("first competitor without legend") << false << false << 1 << 1 << 0 << 0;
        QTest::newRow("third competitor without legend") << false << false << 3 << 3 << 0 << 0;
        QTest::newRow("vertical cell 2") << true << true << 2 << 0 << 0 << 2;
    }

    void celdas()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, leyenda);
        QFETCH(int, celda);
        QFETCH(int, columnas);
        QFETCH(int, leyendas);
        QFETCH(int, celdasArriba);

        ManualClock reloj;
        TVideoBanner marcador(reloj, Fuente());
        marcador.SetShowLegend(leyenda);
        marcador.SetVertical(vertical);
        // CellRect is checked with no Redraw and no competitor list, from the settings alone.
        const int alto = (marcador.LineHeight() + 2) * marcador.LinesPerCompetitor();
        QCOMPARE(marcador.CellRect(celda),
                 QRect(columnas * marcador.ColumnWidth() + leyendas * marcador.LegendWidth(),
                       celdasArriba * alto, marcador.ColumnWidth(), alto));
    }

    void oscurecer()
    {
        // A factor of 0.0 leaves the colour unchanged; 0.6 turns pure red into (101, 0, 0), the
        // end colour used for the leader's box gradient below.
        QCOMPARE(TVideoBanner::Darken(QColor(255, 0, 0), 0.6), QColor(101, 0, 0));
        QCOMPARE(TVideoBanner::Darken(QColor(128, 128, 128), 0.6), QColor(51, 51, 51));
        QCOMPARE(TVideoBanner::Darken(QColor(200, 100, 10), 0.0), QColor(200, 100, 10));
    }

    void degradado_data()
    {
        QTest::addColumn<int>("alto");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("rojo");

        // 255 + Ceil(-154 / h × i).
        QTest::newRow("first row") << 10 << 0 << 255;
        // 154 is the drop from 255 to 101; with h = 10, row 1 gives 255 + ceil(-15.4) = 240 and
        // row 9 gives 255 + ceil(-138.6) = 117, so the end colour itself is never reached.
        QTest::newRow("row 1 of 10") << 10 << 1 << 240;
        QTest::newRow("row 5 of 10") << 10 << 5 << 178;
        QTest::newRow("last row of 10") << 10 << 9 << 117;
        QTest::newRow("last row of 19") << 19 << 18 << 110;
        QTest::newRow("one row") << 1 << 0 << 255;
    }

    void degradado()
    {
        QFETCH(int, alto);
        QFETCH(int, fila);
        QFETCH(int, rojo);

        QImage imagen(4, alto, QImage::Format_RGB32);
        imagen.fill(Qt::black);
        QPainter pintor(&imagen);
        TVideoBanner::GradientFill(pintor, imagen.rect(), QColor(255, 0, 0), QColor(101, 0, 0));
        pintor.end();
        // Both edge columns are compared, so every row is expected to be one flat colour across
        // its width.
        QCOMPARE(imagen.pixelColor(0, fila), QColor(rojo, 0, 0));
        QCOMPARE(imagen.pixelColor(3, fila), QColor(rojo, 0, 0));
    }

    void degradadoVacio()
    {
        QImage imagen(4, 4, QImage::Format_RGB32);
        imagen.fill(Qt::black);
        QPainter pintor(&imagen);
        // A zero-height rectangle draws nothing and leaves the black fill as it was.
        TVideoBanner::GradientFill(pintor, QRect(0, 0, 4, 0), Qt::red, Qt::white);
        pintor.end();
        QVERIFY(SoloNegro(imagen, imagen.rect()));
    }

    // Frames, the position boxes and the legend's colours, where the renderer fixes them.
    void pixelesDeCeldas()
    {
        ManualClock reloj;
        const auto lista = Coches(3);
        const VistaListaCoches vista(*lista);
        TVideoBanner marcador(reloj, Fuente());
        marcador.Redraw(&vista);
        const QImage &imagen = marcador.Image();
        // The frame colour equals what Darken gives for mid grey (128, 128, 128) at 0.6.
        const QColor marco(51, 51, 51);
        const int lh = marcador.LineHeight();

        const QRect c0 = marcador.CellRect(0);
        // Cell 0 is framed at its top-left and bottom-right corners, the leader's cell at both top
        // corners, with black just inside its bottom-left.
        QCOMPARE(imagen.pixelColor(c0.topLeft()), marco);
        QCOMPARE(imagen.pixelColor(c0.bottomRight()), marco);
        // Cell 2 is the leader and cell 3 the second competitor, because cell 1 holds the legend.
        const QRect lider = marcador.CellRect(2);
        QCOMPARE(imagen.pixelColor(lider.topLeft()), marco);
        QCOMPARE(imagen.pixelColor(lider.topRight()), marco);
        QCOMPARE(imagen.pixelColor(lider.left() + 1, lider.bottom() - 1), QColor(Qt::black));

        // Leader: red at the box's top to Darken (red) beyond its last row; others grey.
        const int h = lh - 2;
        // The box runs LineHeight - 2 rows from top + 2, so top + lh - 1 is its last row, h - 1;
        // negating the integer division of a positive product gives the same ceiling as the
        // gradient test.
        const int ultimo = 255 + -(154 * (h - 1) / h);
        QCOMPARE(imagen.pixelColor(lider.left() + 2, lider.top() + 2), QColor(255, 0, 0));
        QCOMPARE(imagen.pixelColor(lider.left() + 2, lider.top() + lh - 1), QColor(ultimo, 0, 0));
        const QRect segundo = marcador.CellRect(3);
        // Places below the leader get a flat grey box, with black on the row just above it.
        QCOMPARE(imagen.pixelColor(segundo.left() + 2, segundo.top() + 2), QColor(128, 128, 128));
        QCOMPARE(imagen.pixelColor(segundo.left() + 2, segundo.top() + 1), QColor(Qt::black));

        // Legend: Diff in yellow on line 3, Best in fuchsia on line 4.
        QVERIFY(Contiene(imagen, Linea(marcador, 1, 2), QColor(255, 255, 0)));
        QVERIFY(Contiene(imagen, Linea(marcador, 1, 3), QColor(255, 0, 255)));
        // Diff of the second competitor in yellow; none for the leader.
        QVERIFY(Contiene(imagen, Linea(marcador, 3, 2), QColor(255, 255, 0)));
        QVERIFY(SoloNegro(imagen, Linea(marcador, 2, 2)));
        // The best lap's holder in fuchsia, the others white.
        QVERIFY(Contiene(imagen, Linea(marcador, 2, 3), QColor(255, 0, 255)));
        QVERIFY(!Contiene(imagen, Linea(marcador, 3, 3), QColor(255, 0, 255)));
        QVERIFY(Contiene(imagen, Linea(marcador, 3, 3), QColor(Qt::white)));
    }

    void textoTiempo_data()
    {
        QTest::addColumn<bool>("enEspera");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("media");
        QTest::addColumn<double>("haceSegundos");
        QTest::addColumn<int>("vueltaMejor");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QColor>("color");

        const QColor rojo(255, 0, 0), lima(0, 255, 0), plata(192, 192, 192);
        // The text is chosen by state. With EnEspera set, a race total shows the total in red, and
        // no total shows the last lap in red. Otherwise, no reception for more than twice the mean
        // lap shows STOP in red. Failing that, the last lap shows in lime when it is the best
        // (VueltaMejor equals the 12 laps run) and in silver otherwise.
        QTest::newRow("finished: race time in red")
            << true << Segundos(179.876) << Segundos(5) << 100.0 << 3 << "02:59.8" << rojo;
        QTest::newRow("waiting without total: last lap in red")
            << true << 0.0 << 0.0 << 100.0 << 3 << "05.123 " << rojo;
        // 11 s since the last reception is over 2 × 5 s; the 9 s in the next row is not.
        QTest::newRow("no lap for over twice the mean: STOP")
            << false << Segundos(60) << Segundos(5) << 11.0 << 3 << "STOP" << rojo;
        QTest::newRow("within twice the mean: last lap")
            << false << Segundos(60) << Segundos(5) << 9.0 << 3 << "05.123 " << plata;
        QTest::newRow("no mean lap: never STOP")
            << false << Segundos(60) << 0.0 << 1000.0 << 3 << "05.123 " << plata;
        QTest::newRow("last lap is the best: lime")
            << false << Segundos(60) << Segundos(5) << 1.0 << 12 << "05.123 " << lima;
    }

    void textoTiempo()
    {
        QFETCH(bool, enEspera);
        QFETCH(double, total);
        QFETCH(double, media);
        QFETCH(double, haceSegundos);
        QFETCH(int, vueltaMejor);
        QFETCH(QString, texto);
        QFETCH(QColor, color);

        ManualClock reloj;
        const auto lista = Coches(1);
        TCoche &coche = (*lista)[0];
        coche.EnEspera = enEspera;
        coche.TiempoTotal = total;
        coche.Media = media;
        coche.Vueltas = 12;
        coche.VueltaMejor = vueltaMejor;
        coche.UltimaVuelta = Segundos(5.123);
        // The last reception is placed haceSegundos before the manual clock's current time, so the
        // elapsed time is exact.
        coche.UltimaRecepcion = DateTimeToDias(reloj.now()) - Segundos(haceSegundos);
        const VistaListaCoches vista(*lista);
        TVideoBanner marcador(reloj, Fuente());
        const TVideoBanner::TimeText tiempo = marcador.TimeTextOf(coche);
        QCOMPARE(tiempo.text, texto);
        QCOMPARE(tiempo.color, color);

        marcador.Redraw(&vista);
        QVERIFY(Contiene(marcador.Image(), Linea(marcador, 2, 1), color));
    }

    void parpadeoNombre()
    {
        ManualClock reloj;
        const auto lista = Coches(2);
        VistaListaCoches vista(*lista);
        TVideoBanner marcador(reloj, Fuente());
        const TCoche &coche = (*lista)[1];
        marcador.Redraw(&vista);
        // Before any lap, the second competitor's name in cell 3 is drawn.
        QVERIFY(!SoloNegro(marcador.Image(), ZonaNombre(marcador, 3)));

        // After SetLastLapped and a Redraw the blink holds 8 ticks with its timer active.
        marcador.SetLastLapped(&coche);
        marcador.Redraw();
        QCOMPARE(marcador.BlinkTicks(), 8);
        QVERIFY(marcador.BlinkTimerActive());
        const QList<bool> esperado = {false, true, false, true, false, true, false, true};
        for (int paso = 0; paso < esperado.size(); ++paso) {
            if (paso > 0)
                marcador.BlinkTick();
            // Parpadeo counts down from 7 to 0, one step per BlinkTick, and the name is hidden
            // while the count is odd: 7 hidden, 6 shown, and so on.
            QCOMPARE(marcador.Parpadeo(coche), 7 - paso);
            QCOMPARE(!SoloNegro(marcador.Image(), ZonaNombre(marcador, 3)), esperado[paso]);
            // The other name never blinks.
            QVERIFY(!SoloNegro(marcador.Image(), ZonaNombre(marcador, 2)));
            // A further lap during the blink does not restart it.
            if (paso == 3)
                marcador.SetLastLapped(&coche);
        }
        // After seven ticks LastLapped is cleared and one tick is left; the eighth stops the timer
        // and leaves the name drawn.
        QCOMPARE(marcador.LastLapped(), nullptr);
        QCOMPARE(marcador.BlinkTicks(), 1);
        marcador.BlinkTick();
        QVERIFY(!marcador.BlinkTimerActive());
        QCOMPARE(marcador.Parpadeo(coche), 0);
        QVERIFY(!SoloNegro(marcador.Image(), ZonaNombre(marcador, 3)));

        // A new lap after the blink blinks again.
        marcador.SetLastLapped(&coche);
        marcador.Redraw();
        QCOMPARE(marcador.Parpadeo(coche), 7);
    }

    // The competitor of the last lap is forgotten once the competitors are rebuilt.
    void ultimoTrasReconstruir()
    {
        ManualClock reloj;
        const auto lista = Coches(2);
        VistaListaCoches vista(*lista);
        TVideoBanner marcador(reloj, Fuente());
        marcador.Redraw(&vista);
        marcador.SetLastLapped(&(*lista)[0]);
        marcador.Redraw();
        QCOMPARE(marcador.Parpadeo((*lista)[0]), 7);
        // A new generation of the view drops the remembered competitor, so the next Redraw shows
        // no blink.
        vista.NuevaGeneracion();
        QCOMPARE(marcador.LastLapped(), nullptr);
        marcador.Redraw();
        QCOMPARE(marcador.Parpadeo((*lista)[0]), 0);
        // One set after the rebuild is kept.
        marcador.SetLastLapped(&(*lista)[1]);
        QCOMPARE(marcador.LastLapped(), &(*lista)[1]);
    }

    void relojParadoIgnoraTextos()
    {
        ManualClock reloj;
        TVideoBanner marcador(reloj, Fuente());
        // With a stopped-clock picture set, DrawStoppedClock stops the clock; the next test shows
        // that without one the clock keeps running.
        marcador.ClockPicture = PintarRelojParado;
        const QRect zona = marcador.ClockArea();
        // The clock sits one title step (TitleHeight + 2) down and 2 pixels in from the left,
        // inside the first column.
        QCOMPARE(zona, QRect(2, marcador.TitleHeight() + 2, marcador.ColumnWidth() - 3,
                             marcador.LineHeight()));

        marcador.DrawClock(QStringLiteral("12:34.5"));
        QVERIFY(Contiene(marcador.Image(), zona, Qt::white));

        marcador.DrawStoppedClock();
        QVERIFY(!marcador.ClockRunning());
        const QImage parado = marcador.Image().copy(zona);
        QVERIFY(Contiene(parado, parado.rect(), Qt::black));
        QVERIFY(!Contiene(parado, parado.rect(), Qt::white));
        marcador.DrawClock(QStringLiteral("12:34.6"));
        // While the clock is stopped, DrawClock changes no pixel of the clock area.
        QCOMPARE(marcador.Image().copy(zona), parado);

        // StartClock makes DrawClock paint its text again, in white.
        marcador.StartClock();
        marcador.DrawClock(QStringLiteral("12:34.7"));
        QVERIFY(marcador.Image().copy(zona) != parado);
        QVERIFY(Contiene(marcador.Image(), zona, Qt::white));
    }

    void sinImagenDeRelojNoSePara()
    {
        ManualClock reloj;
        TVideoBanner marcador(reloj, Fuente());
        marcador.DrawStoppedClock();
        QVERIFY(marcador.ClockRunning());
    }

    // A title in a two-line cell has no room: in the vertical strip it never reaches the first
    // competitor's cell below cell 0.
    void tituloSinSitio()
    {
        ManualClock reloj;
        const auto lista = Coches(2);
        const VistaListaCoches vista(*lista);
        TVideoBanner marcador(reloj, Fuente());
        marcador.SetShowDiff(false);
        marcador.SetShowBest(false);
        marcador.SetVertical(true);
        marcador.Redraw(&vista);
        const QImage antes = marcador.Image();
        // In a vertical two-line layout the long title must neither spill into cell 1 below nor
        // change the image size.
        marcador.SetTitle(QStringLiteral("Gran Premio de Invierno de Resistencia"));
        QCOMPARE(marcador.Image().copy(marcador.CellRect(1)), antes.copy(marcador.CellRect(1)));
        QCOMPARE(marcador.Image().size(), antes.size());
    }

    // Hiding the title lays the strip out again without a redraw: the competitors stay.
    void ocultarTituloDejaLosCoches()
    {
        ManualClock reloj;
        const auto lista = Coches(2);
        const VistaListaCoches vista(*lista);
        TVideoBanner marcador(reloj, Fuente());
        marcador.Redraw(&vista);
        const QImage antes = marcador.Image();
        marcador.ShowTitle = false;
        // Layout alone lays the strip out again, and the competitors' cells keep their pixels with
        // no Redraw and no view passed.
        marcador.Layout();
        QCOMPARE(marcador.Image().copy(marcador.CellRect(2)), antes.copy(marcador.CellRect(2)));
        QCOMPARE(marcador.Image().copy(marcador.CellRect(3)), antes.copy(marcador.CellRect(3)));
    }

    void tituloEnCeldaDeCuatroLineas()
    {
        ManualClock reloj;
        TVideoBanner marcador(reloj, Fuente());
        marcador.SetTitle(QStringLiteral("Gran Premio"));
        // The zone starts two title steps down in cell 0 and stops inside its frame. Silver there
        // comes from the shown title, and none is left once ShowTitle is false and Layout runs.
        const int arriba = 2 * (marcador.TitleHeight() + 2);
        const QRect celda = marcador.CellRect(0);
        const QRect zona(1, arriba, celda.width() - 2, celda.height() - arriba - 1);
        QVERIFY(Contiene(marcador.Image(), zona, QColor(192, 192, 192)));
        marcador.ShowTitle = false;
        marcador.Layout();
        QVERIFY(!Contiene(marcador.Image(), zona, QColor(192, 192, 192)));
    }
};

QTEST_MAIN(TestVideoBanner)
#include "test_videobanner.moc"
