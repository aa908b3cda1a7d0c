#include "base/clock.h"
#include "displays/graficoposiciones.h"
#include "displays/vistaclasificacion.h"
#include "model/listacoches.h"
#include "model/vueltacorredor.h"

#include <QFontMetrics>
#include <QTest>

#include <deque>

using namespace quenlap;

namespace {

// A race built by hand: competitors in standings order and, per lap number, the laps in the
// order they crossed the line.
class Carrera final : public VistaPasos
{
public:
    TListaCoches coches;
    std::deque<TVueltaCorredor> vueltas;
    std::vector<std::vector<TVueltaCorredor *>> porNumero;

    int FilasVueltas() const override { return std::max(1, int(porNumero.size())); }
    int ColumnasRejilla() const override { return coches.Count() + 1; }
    const std::vector<std::vector<TVueltaCorredor *>> &VueltasPorNumero() const override
    {
        return porNumero;
    }

    TCoche &Coche(const QString &nombre)
    {
        auto coche = std::make_unique<TCoche>();
        coche->Numero = coches.Count() + 1;
        coche->Carril = coches.Count() + 1;
        coche->Nombre = nombre;
        return coches.Agregar(std::move(coche));
    }

    // The next lap of the competitor, crossing after every lap of its number given before.
    void Vuelta(TCoche &coche)
    {
        TVueltaCorredor &vuelta = vueltas.emplace_back();
        vuelta.Coche = &coche;
        vuelta.Vuelta = ++coche.Vueltas;
        if (porNumero.size() < std::size_t(vuelta.Vuelta))
            porNumero.resize(std::size_t(vuelta.Vuelta));
        porNumero[std::size_t(vuelta.Vuelta - 1)].push_back(&vuelta);
    }

    // Competitors named "Coche 1" ... with the given laps each, all crossing in list order.
    static void Llenar(Carrera &carrera, int competidores, int laps)
    {
        for (int i = 1; i <= competidores; ++i)
            carrera.Coche(QStringLiteral("Coche %1").arg(i));
        for (int n = 0; n < laps; ++n) {
            for (const auto &coche : carrera.coches)
                carrera.Vuelta(*coche);
        }
    }
};

// A chart over a race, with its own hand clock.
struct Grafico
{
    explicit Grafico(Carrera &carrera) : vista(carrera.coches), grafico(vista, carrera, reloj) {}

    ManualClock reloj;
    VistaListaCoches vista;
    TGraficoPosiciones grafico;
};

int XVuelta(const TGraficoPosiciones &g, int n)
{
    return int(std::trunc(n * g.PixelesVuelta + 0.5)) + g.MargenX + g.AnchoLeyenda;
}

int YPuesto(const TGraficoPosiciones &g, int k)
{
    return g.MargenY + (k - 1) * g.AltoLinea + g.AltoLinea / 2 + 4;
}

bool ColumnaTiene(const QImage &imagen, int x, QColor color)
{
    for (int y = 0; y < imagen.height(); ++y) {
        if (imagen.pixelColor(x, y) == color)
            return true;
    }
    return false;
}

} // namespace

class TestGraficoPosiciones : public QObject
{
    Q_OBJECT

private slots:
    void tamanoMinimo_data()
    {
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<bool>("dibuja");
        QTest::newRow("99 wide") << QSize(99, 300) << false;
        QTest::newRow("99 high") << QSize(300, 99) << false;
        QTest::newRow("100 x 100") << QSize(100, 100) << true;
    }

    void tamanoMinimo()
    {
        QFETCH(QSize, tamano);
        QFETCH(bool, dibuja);
        Carrera carrera;
        Carrera::Llenar(carrera, 3, 2);
        Grafico g(carrera);
        g.grafico.PonerTamano(tamano);
        QCOMPARE(g.grafico.DibujarPosiciones(true, true), dibuja);
        QCOMPARE(g.grafico.Imagen().isNull(), !dibuja);
    }

    void sinCompetidoresOPaginaOculta()
    {
        Carrera vacia;
        Grafico g(vacia);
        g.grafico.PonerTamano(QSize(400, 300));
        QVERIFY(!g.grafico.DibujarPosiciones(true, true));

        Carrera carrera;
        Carrera::Llenar(carrera, 2, 2);
        Grafico h(carrera);
        h.grafico.PonerTamano(QSize(400, 300));
        // Unforced, it draws only on its own page.
        QVERIFY(!h.grafico.DibujarPosiciones(false, false));
        QVERIFY(h.grafico.DibujarPosiciones(false, true));
    }

    void nueveCompetidoresEn300()
    {
        Carrera carrera;
        Carrera::Llenar(carrera, 9, 3);
        Grafico g(carrera);
        g.grafico.PonerTamano(QSize(600, 300), 96);
        QVERIFY(g.grafico.DibujarPosiciones(true, true));
        QCOMPARE(g.grafico.MargenX, 30);
        QCOMPARE(g.grafico.MargenY, 45);
        // s = trunc(((300 - 90) div 9) * 72 / 96) = 17 > 12.
        QCOMPARE(g.grafico.Fuente.pointSize(), 12);
        QVERIFY(g.grafico.Fuente.bold());
        const QFontMetrics medidas(g.grafico.Fuente, &g.grafico.Imagen());
        QCOMPARE(g.grafico.AltoLinea, int(1.1 * medidas.height()));
        QCOMPARE(g.grafico.AnchoLeyenda,
                 medidas.horizontalAdvance(QStringLiteral("1-Coche 1")) + 4);
    }

    void letraPequena()
    {
        // 20 rows in 200 pixels: s = trunc((130 div 20) * 72 / 96) = 4, a cell of 5 pixels.
        Carrera carrera;
        Carrera::Llenar(carrera, 20, 1);
        Grafico g(carrera);
        g.grafico.PonerTamano(QSize(600, 200), 96);
        QVERIFY(g.grafico.DibujarPosiciones(true, true));
        QCOMPARE(g.grafico.Fuente.pointSize(), -1);
        QVERIFY(g.grafico.Fuente.pixelSize() <= 5);
    }

    void etiquetas_data()
    {
        QTest::addColumn<int>("vueltas");
        QTest::addColumn<int>("numEtiquetas");
        QTest::addColumn<int>("paso");
        QTest::newRow("40 laps, 10 labels") << 40 << 10 << 4;
        QTest::newRow("3 laps, room for 10") << 3 << 3 << 1;
    }

    void etiquetas()
    {
        QFETCH(int, vueltas);
        QFETCH(int, numEtiquetas);
        QFETCH(int, paso);
        Carrera carrera;
        Carrera::Llenar(carrera, 3, vueltas);
        Grafico g(carrera);
        TGraficoPosiciones &grafico = g.grafico;
        // The width whose usable part holds exactly 10 labels.
        int ancho = 200;
        for (; ancho < 3000; ++ancho) {
            grafico.PonerTamano(QSize(ancho, 300));
            grafico.DibujarPosiciones(true, true);
            const int usable = ancho - 2 * grafico.MargenX - grafico.AnchoLeyenda;
            if (usable / grafico.AnchoEtiqueta == 10)
                break;
        }
        QVERIFY(ancho < 3000);
        QCOMPARE(grafico.NumEtiquetas, numEtiquetas);
        QCOMPARE(grafico.PasoEtiquetas, paso);

        // The yellow lines of the labels stand at the laps labelled and nowhere else.
        const QImage &imagen = grafico.Imagen();
        const int y = grafico.MargenY + 1;
        for (int n = 1; n <= vueltas; ++n) {
            const bool etiquetada = n % paso == 0;
            QCOMPARE(imagen.pixelColor(XVuelta(grafico, n), y) == QColor(Qt::yellow), etiquetada);
        }
    }

    void vueltaQueFaltaNoDejaSegmento()
    {
        Carrera carrera;
        TCoche &a = carrera.Coche(QStringLiteral("A"));
        TCoche &b = carrera.Coche(QStringLiteral("B"));
        TCoche &c = carrera.Coche(QStringLiteral("C"));
        carrera.Vuelta(a);
        carrera.Vuelta(b);
        carrera.Vuelta(c);
        for (int n = 2; n <= 4; ++n) {
            carrera.Vuelta(a);
            carrera.Vuelta(b);
        }
        Grafico g(carrera);
        g.grafico.PonerTamano(QSize(800, 300));
        QVERIFY(g.grafico.DibujarPosiciones(true, true));
        const QImage &imagen = g.grafico.Imagen();
        // C, third in the standings, draws in the table's entry 3; it crossed third on lap 1.
        const QColor colorC = TGraficoPosiciones::ColorPosicion(2);
        QCOMPARE(imagen.pixelColor(XVuelta(g.grafico, 1) - 1, YPuesto(g.grafico, 3)), colorC);
        // Nothing of it past its last lap's end mark.
        for (int x = XVuelta(g.grafico, 1) + 10; x < imagen.width(); ++x)
            QVERIFY2(!ColumnaTiene(imagen, x, colorC), qPrintable(QString::number(x)));
        // B did every lap, second each time: its line reaches lap 4.
        QCOMPARE(imagen.pixelColor(XVuelta(g.grafico, 4) - 1, YPuesto(g.grafico, 2)),
                 TGraficoPosiciones::ColorPosicion(1));
    }

    void resaltado()
    {
        Carrera carrera;
        Carrera::Llenar(carrera, 3, 4);
        Grafico g(carrera);
        TGraficoPosiciones &grafico = g.grafico;
        grafico.PonerTamano(QSize(800, 300));
        QVERIFY(grafico.DibujarPosiciones(true, true));
        g.reloj.advanceMs(grafico.IntervaloDibujo);

        // The name of row 2.
        const int y = grafico.MargenY + grafico.AltoLinea + grafico.AltoLinea / 2;
        QVERIFY(grafico.GMouseMove(grafico.MargenX + 5, y));
        QCOMPARE(grafico.Resaltado, &carrera.coches[1]);
        const QImage &imagen = grafico.Imagen();
        // White and two pixels wide along its place (second on every lap).
        const int x = (XVuelta(grafico, 2) + XVuelta(grafico, 3)) / 2;
        const int yLinea = YPuesto(grafico, 2);
        QCOMPARE(imagen.pixelColor(x, yLinea), QColor(Qt::white));
        QVERIFY(imagen.pixelColor(x, yLinea - 1) == QColor(Qt::white) ||
                imagen.pixelColor(x, yLinea + 1) == QColor(Qt::white));

        // Right of the names the highlight stays.
        g.reloj.advanceMs(grafico.IntervaloDibujo);
        QVERIFY(!grafico.GMouseMove(grafico.MargenX + grafico.AnchoLeyenda + 20, grafico.MargenY));
        QCOMPARE(grafico.Resaltado, &carrera.coches[1]);
        // Over a name column row without a competitor it goes.
        QVERIFY(grafico.GMouseMove(grafico.MargenX + 5, grafico.MargenY + 10 * grafico.AltoLinea));
        QCOMPARE(grafico.Resaltado, nullptr);
    }

    void pintadoPendienteTrasRafaga()
    {
        Carrera carrera;
        Carrera::Llenar(carrera, 2, 1);
        Grafico g(carrera);
        TGraficoPosiciones &grafico = g.grafico;
        grafico.PonerTamano(QSize(600, 300));
        QVERIFY(grafico.DibujarPosiciones(true, true));
        QCOMPARE(grafico.EsperaPendiente(), std::nullopt);

        // A burst of laps inside the interval paints nothing more...
        const QImage antes = grafico.Imagen().copy();
        carrera.Vuelta(carrera.coches[0]);
        g.reloj.advanceMs(10);
        QVERIFY(grafico.DibujarPosiciones(false, true));
        QCOMPARE(grafico.EsperaPendiente(), std::optional<qint64>(90));
        carrera.Vuelta(carrera.coches[1]);
        g.reloj.advanceMs(40);
        QVERIFY(!grafico.PintarPosiciones());
        QVERIFY(!grafico.PintarPendiente());
        QCOMPARE(grafico.Imagen(), antes);

        // ...but once the interval has passed the owed paint catches up with the last lap.
        g.reloj.advanceMs(50);
        QCOMPARE(grafico.EsperaPendiente(), std::optional<qint64>(0));
        QVERIFY(grafico.PintarPendiente());
        QCOMPARE(grafico.EsperaPendiente(), std::nullopt);
        QVERIFY(!grafico.PintarPendiente());
        Grafico nuevo(carrera);
        nuevo.grafico.PonerTamano(QSize(600, 300));
        QVERIFY(nuevo.grafico.DibujarPosiciones(true, true));
        QVERIFY(grafico.Imagen() != antes);
        QCOMPARE(grafico.Imagen(), nuevo.grafico.Imagen());
    }

    void nuevaGeneracionOlvidaResaltado()
    {
        Carrera carrera;
        Carrera::Llenar(carrera, 2, 2);
        Grafico g(carrera);
        TGraficoPosiciones &grafico = g.grafico;
        grafico.PonerTamano(QSize(600, 300));
        QVERIFY(grafico.DibujarPosiciones(true, true));
        grafico.Resaltado = &carrera.coches[0];
        g.vista.NuevaGeneracion();
        QVERIFY(grafico.DibujarPosiciones(true, true));
        QCOMPARE(grafico.Resaltado, nullptr);
    }

    void colores()
    {
        QCOMPARE(TGraficoPosiciones::ColorPosicion(0), QColor(0, 255, 0));
        QCOMPARE(TGraficoPosiciones::ColorPosicion(18), QColor(255, 0, 241));
        // Past the table the entries come round again; black never stands on the black field.
        QCOMPARE(TGraficoPosiciones::ColorPosicion(19), TGraficoPosiciones::ColorPosicion(0));
        QVERIFY(TGraficoPosiciones::ColorPosicion(9) != QColor(Qt::black));
    }
};

QTEST_MAIN(TestGraficoPosiciones)
#include "test_graficoposiciones.moc"
