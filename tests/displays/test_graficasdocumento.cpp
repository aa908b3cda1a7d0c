/*
 * Checks that the position and lap charts drawn through a QPainter onto a page match what the race
 * window shows. initTestCase generates one race and computes its classification once, into the
 * fixture's cars and laps. Both tests read that shared state, and the position test also builds a
 * grid from it.
 */
#include "base/clock.h"
#include "displays/colorqt.h"
#include "displays/graficoposiciones.h"
#include "displays/pintorgraficavueltas.h"
#include "displays/vistaclasificacion.h"
#include "displays/vistarejilla.h"
#include "model/clasificacion.h"
#include "model/datosrejilla.h"
#include "model/generadorcarrera.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace quenlap;

namespace {

QImage Lienzo(QSize tamano)
{
    // Makes a white RGB32 page with its resolution set explicitly on both axes, so painting on it
    // does not depend on QImage's default.
    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.setDotsPerMeterX(3780);
    imagen.setDotsPerMeterY(3780);
    imagen.fill(Qt::white);
    return imagen;
}

} // namespace

// The charts as a document draws them, with a painter instead of the race window's widgets.
class TestGraficasDocumento : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void posicionesComoEnPantalla();
    void vueltasConSusColores();

private:
    TListaCoches coches;
    TListaVueltas vueltas;
    TDatosRejilla::ListasPorNumero porNumero;
};

void TestGraficasDocumento::initTestCase()
{
    // Laps are loaded into coches before CalcularClasificacion runs on them, and the charts read
    // the result.
    vueltas.CargarLineas(coches, LineasCarrera(GenerarCarrera({4, 2, 3})));
    CalcularClasificacion(coches, false);
}

void TestGraficasDocumento::posicionesComoEnPantalla()
{
    TDatosRejilla rejilla(porNumero);
    // Every car needs its column before any lap is added to the grid.
    for (const auto &coche : coches)
        rejilla.NuevaColumna(*coche);
    for (const auto &vuelta : vueltas)
        rejilla.AnadirVuelta(*vuelta);
    const VistaListaCoches vista(coches);
    const VistaRejilla pasos(rejilla);
    const QSize tamano(640, 300);

    TGraficoPosiciones pantalla(vista, pasos, Clock::system());
    pantalla.PonerTamano(tamano);
    // Draws the screen version into the object's own image, which is the reference for the page.
    QVERIFY(pantalla.DibujarPosiciones(true, true));
    const QImage esperada = pantalla.Imagen();

    // Drawn at an offset on a larger page, the chart is the picture the screen shows.
    QImage pagina = Lienzo(tamano + QSize(40, 60));
    {
        QPainter canvas(&pagina);
        // The offset shows that DibujarEn paints relative to the painter's transform rather than
        // at fixed page coordinates.
        canvas.translate(40, 60);
        TGraficoPosiciones documento(vista, pasos, Clock::system());
        // The painter ends with the block, before the page is read.
        QVERIFY(documento.DibujarEn(canvas, tamano));
    }
    // The page's format may differ from the screen image's, so it is converted before the
    // pixel-by-pixel comparison.
    QCOMPARE(pagina.copy(QRect(QPoint(40, 60), tamano)).convertToFormat(esperada.format()),
             esperada);
    // A margin pixel stays white, so nothing was painted outside the translated area.
    QCOMPARE(pagina.pixel(10, 10), qRgb(255, 255, 255));
}

void TestGraficasDocumento::vueltasConSusColores()
{
    const VistaListaCoches vista(coches);
    QImage pagina = Lienzo(QSize(900, 420));
    const QRectF zona(20, 10, 860, 400);
    {
        QPainter canvas(&pagina);
        TPintorGraficaVueltas(vista).Pintar(canvas, zona, QStringLiteral("Vueltas"));
    }
    // Outside the chart the page stays as it was; inside, the black field.
    QCOMPARE(pagina.pixel(10, 5), qRgb(255, 255, 255));
    QCOMPARE(pagina.pixel(25, 15), qRgb(0, 0, 0));
    QSet<QRgb> colores;
    for (int y = 10; y < 410; ++y)
        for (int x = 20; x < 880; ++x)
            colores.insert(pagina.pixel(x, y) | 0xff000000);
    for (const auto &coche : coches)
        QVERIFY2(colores.contains(ColorQt(coche->Serie.ColorLinea).rgb()),
                 qPrintable(coche->Nombre));
    // The legend box, white, at the top right of the field.
    bool blanco = false;
    // Any white pixel on row 30 between x 700 and 879 is taken as the legend inside the black
    // field.
    for (int x = 700; x < 880 && !blanco; ++x)
        blanco = pagina.pixel(x, 30) == qRgb(255, 255, 255);
    QVERIFY(blanco);
}

QTEST_MAIN(TestGraficasDocumento)
#include "test_graficasdocumento.moc"
