/*
 * Tests TTrackPath against a white 200x200 layer image and a ManualClock. LoadPath reads a text
 * block of one count line followed by point lines, each with four hex-encoded doubles (X, Y,
 * segment length, running distance). ToScreen maps track coordinates to pixels from Scale, Margin
 * and Spacing. Locate finds the position at a distance along the path, starting its search at a
 * hint index it updates. DrawPath draws the path onto PathLayer.
 */
#include "base/clock.h"
#include "base/hex.h"
#include "replay/imagencapas.h"
#include "replay/trackarchive.h"
#include "replay/trackpath.h"

#include <QTest>

using namespace quenlap;

namespace {

// Concatenates the hex text of X, Y, segment length and running distance, in that order, as one
// point line.
QByteArray Linea(double x, double y, double segmento, double distancia)
{
    QByteArray linea;
    for (const double valor : {x, y, segmento, distancia})
        linea += DoubleToHex(valor).toLatin1();
    return linea;
}

// A path block of the points given, each with its segment and distance worked out.
QList<QByteArray> Bloque(const QList<QPointF> &puntos, int cuenta = -1)
{
    // By default the count is one more than the points, because LoadPath reads at most count - 1
    // point lines.
    QList<QByteArray> lineas{QByteArray::number(cuenta < 0 ? puntos.size() + 1 : cuenta)};
    double distancia = 0;
    for (qsizetype i = 0; i < puntos.size(); ++i) {
        // Each segment is the straight distance from the previous point, and the distances add up.
        // The square (0,0), (10,0), (10,10), (0,10) gives distances 0, 10, 20, 30.
        const double segmento = i == 0 ? 0
                                       : std::hypot(puntos[i].x() - puntos[i - 1].x(),
                                                    puntos[i].y() - puntos[i - 1].y());
        distancia += segmento;
        lineas << Linea(puntos[i].x(), puntos[i].y(), segmento, distancia);
    }
    return lineas;
}

struct Escena
{
    ManualClock reloj;
    TImagenCapas imagen;
    TTrackPath ruta{imagen, reloj};

    Escena()
    {
        // The path layer takes this bitmap's size, 200x200 as checked in the drawing test.
        imagen.Bitmap = QImage(200, 200, QImage::Format_ARGB32_Premultiplied);
        imagen.Bitmap.fill(Qt::white);
    }
};

} // namespace

class TestTrackPath : public QObject
{
    Q_OBJECT

private slots:
    void creacion()
    {
        Escena escena;
        // Default margin 10 and spacing 1. No points loaded means Total 0, and the simulator
        // exists from construction.
        QCOMPARE(escena.ruta.Margin, 10);
        QCOMPARE(escena.ruta.Spacing, 1);
        QVERIFY(escena.ruta.ShowPath);
        QCOMPARE(escena.ruta.Total, 0.0);
        QVERIFY(escena.ruta.Simulator);
    }

    void lineaDeCuenta_data()
    {
        QTest::addColumn<QByteArray>("cuenta");
        QTest::addColumn<int>("lineasPunto");
        QTest::addColumn<int>("puntos");
        // Count 5 with 5 point lines reads 4 points, and with 3 lines reads the 3 there are.
        // Counts below 2, or not a number, load nothing. Blanks around " 3 " are accepted, giving
        // 2 points.
        QTest::newRow("5 and 5 point lines") << QByteArray("5") << 5 << 4;
        QTest::newRow("5 and 3 point lines") << QByteArray("5") << 3 << 3;
        QTest::newRow("0") << QByteArray("0") << 3 << 0;
        QTest::newRow("1") << QByteArray("1") << 3 << 0;
        QTest::newRow("not a number") << QByteArray("cinco") << 3 << 0;
        QTest::newRow("negative") << QByteArray("-4") << 3 << 0;
        QTest::newRow("blanks around") << QByteArray(" 3 ") << 5 << 2;
    }
    void lineaDeCuenta()
    {
        QFETCH(QByteArray, cuenta);
        QFETCH(int, lineasPunto);
        QFETCH(int, puntos);
        Escena escena;
        escena.ruta.Scale = 50;
        QList<QByteArray> lineas{cuenta};
        for (int i = 0; i < lineasPunto; ++i)
            lineas << Linea(i * 10, 5, i == 0 ? 0 : 10, i * 10);
        escena.ruta.LoadPath(lineas);
        QCOMPARE(escena.ruta.Count(), puntos);
        QCOMPARE(escena.ruta.Total, puntos > 0 ? (puntos - 1) * 10.0 : 0.0);
        // The path layer is shown only when some points were loaded.
        QCOMPARE(escena.ruta.PathLayer->Visible, puntos > 0);
    }

    void camposQueNoSeLeen()
    {
        Escena escena;
        // Count "3" reads two lines. The first has its first two hex characters replaced by "zz",
        // so X reads as 0 while Y still reads 2. The short line "12" still makes a point, with
        // Distance 0.
        escena.ruta.LoadPath({"3", "zz" + Linea(1, 2, 3, 4).mid(2), "12"});
        QCOMPARE(escena.ruta.Count(), 2);
        QCOMPARE(escena.ruta.Points[0].X, 0.0);
        QCOMPARE(escena.ruta.Points[0].Y, 2.0);
        QCOMPARE(escena.ruta.Points[1].Distance, 0.0);
    }

    void toScreen_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QPointF>("punto");
        QTest::addColumn<QPoint>("pantalla");
        // The rows match a coordinate times scale / 50, truncated toward zero: 100 * 15 / 50 = 30,
        // and 9 * 15 / 50 = 2.7 gives 2.
        QTest::newRow("plain") << 15 << 0 << 0 << QPointF(100, 40) << QPoint(30, 12);
        QTest::newRow("truncated") << 15 << 0 << 0 << QPointF(-10, 9) << QPoint(-3, 2);
        // Margin 10 is added on both axes. The spacing term adds 2 to X and 1 to Y for this point.
        QTest::newRow("margin and spacing") << 10 << 10 << 1 << QPointF(100, 50) << QPoint(32, 21);
        // No scale would divide by zero: the spacing term is left out.
        QTest::newRow("scale 0") << 0 << 5 << 1 << QPointF(100, 50) << QPoint(5, 5);
    }
    void toScreen()
    {
        QFETCH(int, scale);
        QFETCH(int, margin);
        QFETCH(int, spacing);
        QFETCH(QPointF, punto);
        QFETCH(QPoint, pantalla);
        Escena escena;
        escena.ruta.DrawPath(scale, margin, spacing);
        TTrackPoint p;
        p.X = punto.x();
        p.Y = punto.y();
        QCOMPARE(escena.ruta.ToScreen(p), pantalla);
    }

    void toScreenConNumerosEnormes()
    {
        Escena escena;
        escena.ruta.Scale = 50;
        TTrackPoint p;
        p.X = 1e300;
        p.Y = std::numeric_limits<double>::quiet_NaN();
        const QPoint pantalla = escena.ruta.ToScreen(p);
        // 1e300 does not wrap to a negative pixel. NaN contributes nothing, leaving Y at the
        // default margin of 10.
        QVERIFY(pantalla.x() > 0);
        QCOMPARE(pantalla.y(), 10);
    }

    void locateEnTotalSeQuedaDondeTerminoLaBusqueda()
    {
        Escena escena;
        escena.ruta.LoadPath(Bloque({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
        TTrackPoint posicion;
        int hint = 0;
        // Distance 15 lies 5 along the second segment, from (10,0) to (10,10), so the result is
        // (10,5) and the hint becomes that segment's start index, 1.
        escena.ruta.Locate(15, posicion, hint);
        QCOMPARE(hint, 1);
        QCOMPARE(posicion.X, 10.0);
        QCOMPARE(posicion.Y, 5.0);
        // At exactly Total, searching from hint 1 leaves the position on the point the hint names,
        // (10,0), not the last point (0,10). The hint stays 1.
        escena.ruta.Locate(escena.ruta.Total, posicion, hint);
        QCOMPARE(hint, 1);
        QCOMPARE(posicion.X, 10.0);
        QCOMPARE(posicion.Y, 0.0);
    }

    void locateEnSegmentos_data()
    {
        QTest::addColumn<QPointF>("desde");
        QTest::addColumn<QPointF>("hasta");
        QTest::addColumn<double>("distancia");
        QTest::addColumn<QPointF>("posicion");
        QTest::newRow("down") << QPointF(3, 0) << QPointF(3, 20) << 7.0 << QPointF(3, 7);
        QTest::newRow("up") << QPointF(3, 20) << QPointF(3, 0) << 7.0 << QPointF(3, 13);
        QTest::newRow("right") << QPointF(0, 4) << QPointF(20, 4) << 2.5 << QPointF(2.5, 4);
        QTest::newRow("left") << QPointF(20, 4) << QPointF(0, 4) << 2.5 << QPointF(17.5, 4);
        // A 3-4-5 diagonal 50 long: 25 along is halfway, (15,20), in either direction.
        QTest::newRow("diagonal") << QPointF(0, 0) << QPointF(30, 40) << 25.0 << QPointF(15, 20);
        QTest::newRow("diagonal back")
            << QPointF(30, 40) << QPointF(0, 0) << 25.0 << QPointF(15, 20);
    }
    void locateEnSegmentos()
    {
        QFETCH(QPointF, desde);
        QFETCH(QPointF, hasta);
        QFETCH(double, distancia);
        QFETCH(QPointF, posicion);
        Escena escena;
        escena.ruta.LoadPath(Bloque({desde, hasta}));
        TTrackPoint p;
        int hint = 0;
        escena.ruta.Locate(distancia, p, hint);
        QCOMPARE(p.X, posicion.x());
        QCOMPARE(p.Y, posicion.y());
        // A two-point path has one segment, so the hint stays 0.
        QCOMPARE(hint, 0);
    }

    void locateSinPuntosNoHaceNada()
    {
        Escena escena;
        TTrackPoint p;
        p.X = 4;
        int hint = 7;
        // With no points loaded, both the position and the hint are left untouched.
        escena.ruta.Locate(3, p, hint);
        QCOMPARE(p.X, 4.0);
        QCOMPARE(hint, 7);
    }

    void dibujaLaLineaAmarillaSobreTransparente()
    {
        Escena escena;
        escena.ruta.LoadPath(Bloque({{0, 50}, {100, 50}}));
        // Scale 50 with no margin draws the line on pixel row 50, so row 60 stays transparent.
        escena.ruta.DrawPath(50, 0, 0);
        const QImage &capa = escena.ruta.PathLayer->Bitmap;
        QCOMPARE(capa.size(), QSize(200, 200));
        QCOMPARE(capa.pixelColor(40, 50), QColor(255, 255, 0));
        QCOMPARE(capa.pixelColor(40, 60).alpha(), 0);
        // Not closed back to the first point, and drawn only while ShowPath is on.
        escena.ruta.ShowPath = false;
        // With ShowPath off, even out-of-range margin and spacing only hide the layer.
        escena.ruta.DrawPath(50, -1, -1);
        QVERIFY(!escena.ruta.PathLayer->Visible);
    }
};

// The test class is declared in this .cpp file, so its moc output is included here for Q_OBJECT.
QTEST_MAIN(TestTrackPath)
#include "test_trackpath.moc"
