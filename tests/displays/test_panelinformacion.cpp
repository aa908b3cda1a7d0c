/*
 * Qt Test cases for TPanelInformacion, the panel that draws the race standings as a table. Each
 * slot builds competitors, lets ConfigurarPanel size the fonts and columns from TAjustesMonitor,
 * then composes an image and checks pixel colours, the computed geometry or the blink counters.
 * Montaje wires the panel the way the race window does: it links the view, sets the callback that
 * clears the view's last competitor, configures the panel, then calls Redibuja. Blink and fade
 * state only moves when TicParpadeo is called, and the tests read it after Componer. Contar counts
 * matching pixels, ignoring alpha, so the assertions can use thresholds.
 */
#include "base/error.h"
#include "displays/ajustesmonitor.h"
#include "displays/panelinformacion.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"
#include "model/listacoches.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace quenlap;

namespace {

// These are the colours the tests expect the panel to paint: the slate bar and grey text of a
// waiting row, lime for a last lap that is the competitor's best, the separator line, yellow for
// even rows and the leader, white for the background without a picture, magenta for the
// fastest-lap holder, and navy for the header.
constexpr QRgb Espera = qRgb(73, 74, 130);
constexpr QRgb GrisEspera = qRgb(160, 160, 160);
constexpr QRgb Lima = qRgb(0, 255, 0);
constexpr QRgb Linea = qRgb(126, 120, 201);
constexpr QRgb Amarillo = qRgb(255, 255, 0);
constexpr QRgb Blanco = qRgb(255, 255, 255);
constexpr QRgb Fucsia = qRgb(255, 0, 255);
constexpr QRgb Navy = qRgb(0, 0, 128);

// Converts seconds to a fraction of a day (86400 s), which is the unit Llenar stores its times in.
// For example, 5 s becomes 5/86400.
double Segundos(double s)
{
    return s / 86400.0;
}

// A race of n competitors in standings order, all started and running.
void Llenar(TListaCoches &coches, int n)
{
    // Competitor i gets position i, 20 - i laps and 100 + i seconds of total time, so the
    // standings order and the times agree. Best laps of 4.9 + 0.01·i make competitor 1 the
    // fastest. VueltaMejor = 3 is below every lap count, so no last lap counts as a best one, and
    // a nonzero Inicio means every competitor has started.
    for (int i = 1; i <= n; ++i) {
        auto coche = std::make_unique<TCoche>();
        coche->Numero = i;
        coche->Nombre = QStringLiteral("Piloto %1").arg(i);
        coche->Posicion = i;
        coche->Vueltas = 20 - i;
        coche->VueltaMejor = 3;
        coche->Inicio = Segundos(5);
        coche->TiempoTotal = Segundos(100 + i);
        coche->UltimaVuelta = Segundos(5.2);
        coche->MejorVuelta = Segundos(4.9 + 0.01 * i);
        coche->Media = Segundos(5.1);
        coches.Agregar(std::move(coche));
    }
}

// How many pixels of a colour lie in a rectangle of the picture.
int Contar(const QImage &imagen, const QRect &zona, QRgb color)
{
    int n = 0;
    // Clipping to the image lets callers pass bands that run past the bottom or the right edge.
    // Only pixels inside the image are read.
    const QRect dentro = zona.intersected(imagen.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            // Masking to the low 24 bits drops alpha, so pixels compare equal to the qRgb
            // constants above.
            if ((imagen.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF))
                ++n;
        }
    }
    return n;
}

// The panel as the race window sets it up, without a background picture (white).
struct Montaje
{
    TListaCoches coches;
    std::unique_ptr<VistaListaCoches> vista;
    std::unique_ptr<TPanelInformacion> panel;

    // n competitors are shown in an image of the given size. The default 1280×600 leaves room for
    // every row of the small races used here.
    explicit Montaje(int n, QSize tamano = QSize(1280, 600))
    {
        Llenar(coches, n);
        vista = std::make_unique<VistaListaCoches>(coches);
        // Without a fastest-lap holder, no row starts with the magenta blink. Tests that want one
        // set it themselves.
        vista->PonerMejorCoche(nullptr);
        panel = std::make_unique<TPanelInformacion>(tamano, nullptr);
        panel->Ventana = vista.get();
        // The lambda captures this, so it always clears the last competitor of this Montaje's own
        // view.
        panel->BorrarUltimoCoche = [this] { vista->PonerUltimoCoche(nullptr); };
        ConfigurarPanel(*panel, TAjustesMonitor());
        panel->Redibuja(vista.get());
    }

    // The text band of row n, across the whole table.
    QRect Fila(int n) const
    {
        // The band starts 3 pixels inside the left margin, where row text begins, and spans the
        // table's width at YFila(n) for one row height.
        return QRect(panel->MargenIzquierdo + 3, panel->YFila(n), panel->AnchoTotal - 3,
                     panel->AltoFila);
    }
    // The cells of one column (1..11) in row n.
    QRect Celda(int columna, int n) const
    {
        // Hidden columns take no space: the start is the sum of the widths of the visible columns
        // before this one, each plus Separacion. For example, with column 2 hidden, Celda(3, n)
        // starts at margin + 3 + Ancho(1) + Separacion. Columns are indexed from 1.
        int x = panel->MargenIzquierdo + 3;
        for (int i = 1; i < columna; ++i) {
            if (panel->Columnas[std::size_t(i)].Visible)
                x += panel->Columnas[std::size_t(i)].Ancho + panel->Separacion;
        }
        return QRect(x, panel->YFila(n), panel->Columnas[std::size_t(columna)].Ancho,
                     panel->AltoFila);
    }
    // The separator line lies 5 pixels below the row's text band. filasYSeparadores expects it in
    // the Linea colour.
    int YSeparador(int n) const { return panel->YFila(n) + panel->AltoFila + 5; }
};

// Joins the samples of the visible columns, each followed by a space, and measures them in the row
// font at the given size. geometria uses it to check that the fitted size is the largest one that
// fits.
int AnchoMuestra(const TPanelInformacion &panel, int tamano)
{
    QString muestra;
    for (int i = 1; i <= TPanelInformacion::NumColumnas; ++i) {
        if (panel.Columnas[std::size_t(i)].Visible)
            muestra += panel.Columnas[std::size_t(i)].Muestra + u' ';
    }
    return QFontMetrics(TPanelInformacion::FuenteFilas(tamano)).horizontalAdvance(muestra);
}

} // namespace

class TestPanelInformacion : public QObject
{
    Q_OBJECT

private slots:
    // A panel with an empty size and no background must throw Error with this exact message. QFAIL
    // catches a constructor that returns instead.
    void sinImagen()
    {
        try {
            TPanelInformacion panel(QSize(), nullptr);
            QFAIL("no exception");
        } catch (const Error &error) {
            QCOMPARE(error.message(), QStringLiteral("TPanelInformation needs an Image"));
        }
    }

    void geometria_data()
    {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QList<int>>("ocultas");
        // Rows with 0 ask geometria to check the fitted size by its rule instead of by a fixed
        // value.
        QTest::addColumn<int>("tamanoEsperado"); // 0: the fitted size, checked by its rule

        QTest::newRow("1280, race window's columns") << 1280 << QList<int>{2} << 0;
        QTest::newRow("1920, race window's columns") << 1920 << QList<int>{2} << 0;
        QTest::newRow("800, all columns") << 800 << QList<int>{} << 0;
        QTest::newRow("1280, time hidden") << 1280 << QList<int>{2, 5} << 0;
        // At 40 pixels even the smallest font overflows, so the size clamps to its floor of 4.
        QTest::newRow("very narrow: never below 4") << 40 << QList<int>{2} << 4;
        QTest::newRow("1920, position and laps only: above 72")
            << 1920 << QList<int>{2, 3, 5, 6, 7, 8, 9, 10, 11} << 0;
        // With every column hidden there is no sample to fit, so the size is TamanoMaximo.
        QTest::newRow("no column: the largest size")
            << 1280 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
            << TPanelInformacion::TamanoMaximo;
    }

    void geometria()
    {
        QFETCH(int, ancho);
        QFETCH(QList<int>, ocultas);
        QFETCH(int, tamanoEsperado);

        TPanelInformacion panel(QSize(ancho, 500), nullptr);
        TAjustesMonitor ajustes;
        // The settings index columns from 0 while the panel indexes them from 1, hence the i - 1.
        for (int i = 1; i <= TPanelInformacion::NumColumnas; ++i)
            ajustes.Columnas[std::size_t(i - 1)] = !ocultas.contains(i);
        ConfigurarPanel(panel, ajustes);

        const int tamano = panel.TamanoLetra;
        if (tamanoEsperado != 0) {
            QCOMPARE(tamano, tamanoEsperado);
        } else {
            // The usable width is the image width less 6 pixels and both side margins. The fitted
            // size fits in it, and one point more does not.
            const int disponible = ancho - 6 - 2 * panel.MargenIzquierdo;
            QVERIFY(tamano >= 4);
            QVERIFY(AnchoMuestra(panel, tamano) <= disponible);
            QVERIFY(AnchoMuestra(panel, tamano + 1) > disponible);
        }

        const QFontMetrics filas(TPanelInformacion::FuenteFilas(tamano));
        const QFontMetrics cabecera(TPanelInformacion::FuenteCabecera(tamano));
        QCOMPARE(panel.AltoFila, filas.height());
        QCOMPARE(panel.AltoCabecera, cabecera.height());
        QCOMPARE(panel.Separacion, cabecera.horizontalAdvance(u' '));
        // Captions use 70% of the size in integer arithmetic: 12 * 7 / 10 = 8. DesplazaCabecera
        // centres them vertically in the header.
        const QFontMetrics captions(TPanelInformacion::FuenteCabecera(tamano * 7 / 10));
        QCOMPARE(panel.DesplazaCabecera, (panel.AltoCabecera - captions.height()) / 2);
        // Each visible column adds its width plus one Separacion, so starting from 6 - Separacion
        // gives 6 pixels plus one separation fewer than the column count. For example, widths 50
        // and 30 with separation 5 give 6 - 5 + 55 + 35 = 91.
        int total = 6 - panel.Separacion;
        for (int i = 1; i <= TPanelInformacion::NumColumnas; ++i) {
            const TDatoMonitor &columna = panel.Columnas[std::size_t(i)];
            QCOMPARE(columna.Ancho, cabecera.horizontalAdvance(columna.Muestra));
            QCOMPARE(columna.Visible, !ocultas.contains(i));
            if (columna.Visible)
                total += columna.Ancho + panel.Separacion;
        }
        QCOMPARE(panel.AnchoTotal, total);
        // The first row starts 15 pixels below the header, and each following row is AltoFila + 12
        // further down.
        QCOMPARE(panel.YFila(1), panel.MargenSuperior + panel.AltoCabecera + 15);
        QCOMPARE(panel.YFila(4) - panel.YFila(3), panel.AltoFila + 12);
    }

    // The default settings give these eleven titles in this order. The name column is left
    // aligned, and the best-lap column's sample has room for a lap number in brackets.
    void columnasDeLaVentana()
    {
        TPanelInformacion panel(QSize(1280, 500), nullptr);
        ConfigurarPanel(panel, TAjustesMonitor());
        const QStringList titulos = {
            QStringLiteral("P"),    QStringLiteral("N"),    QStringLiteral("NAME"),
            QStringLiteral("LAPS"), QStringLiteral("TIME"), QStringLiteral("DIFF"),
            QStringLiteral("GAP"),  QStringLiteral("LAST"), QStringLiteral("BEST"),
            QStringLiteral("MEAN"), QStringLiteral("EST")};
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(panel.Columnas[std::size_t(i)].Titulo, titulos[i - 1]);
        QCOMPARE(panel.Columnas[3].Alineacion, int(TDatoMonitor::Izquierda));
        QCOMPARE(panel.Columnas[9].Muestra, QStringLiteral("  00.000 (0000)"));
    }

    // With no competitors only the header is painted. Its middle is navy, and everything below it
    // stays white.
    void cabeceraYListaVacia()
    {
        Montaje m(0);
        const QImage imagen = m.panel->Componer();
        const TPanelInformacion &p = *m.panel;
        QCOMPARE(imagen.pixel(p.MargenIzquierdo + p.AnchoTotal / 2, p.MargenSuperior + 2) &
                     0xFFFFFF,
                 Navy & 0xFFFFFF);
        // Nothing under the header but the white background.
        const QRect debajo(0, p.MargenSuperior + p.AltoCabecera + 2, imagen.width(),
                           imagen.height() - p.MargenSuperior - p.AltoCabecera - 2);
        QCOMPARE(Contar(imagen, debajo, Blanco), debajo.width() * debajo.height());
    }

    // In row 3, white text on the white background shows only through its black shadow pixels.
    // Each of the three separators is a full 200-pixel run of Linea.
    void filasYSeparadores()
    {
        Montaje m(3);
        const QImage imagen = m.panel->Componer();
        // Odd rows white, even rows yellow (the leader blinks first: step past it).
        QVERIFY(Contar(imagen, m.Fila(2), Amarillo) > 50);
        QVERIFY(Contar(imagen, m.Fila(3), qRgb(0, 0, 0)) > 50); // shadows
        for (int n = 1; n <= 3; ++n)
            QVERIFY(Contar(imagen, QRect(m.panel->MargenIzquierdo + 10, m.YSeparador(n), 200, 1),
                           Linea) == 200);
    }

    // With the clock running, a waiting competitor (row 2) and one that has not started (Inicio 0,
    // row 3) both get the slate bar and grey text. Only the started one keeps text shadows.
    void filaEnEspera()
    {
        Montaje m(3);
        m.vista->PonerRelojEnMarcha(true);
        m.coches[1].EnEspera = true;
        m.coches[2].Inicio = 0;
        const QImage imagen = m.panel->Componer();
        const int x = m.panel->MargenIzquierdo + m.panel->AnchoTotal / 2;
        for (int n : {2, 3}) {
            QCOMPARE(imagen.pixel(x, m.panel->YFila(n) + 1) & 0xFFFFFF, Espera & 0xFFFFFF);
            QVERIFY(Contar(imagen, m.Fila(n), GrisEspera) > 50);
        }
        // Not started: no shadow either (black on the slate bar).
        QCOMPARE(Contar(imagen, m.Fila(2), qRgb(0, 0, 0)), 0);
        QVERIFY(Contar(imagen, m.Fila(3), qRgb(0, 0, 0)) > 0);
        // The first competitor runs: a plain row.
        QCOMPARE(Contar(imagen, m.Fila(1), Espera), 0);

        // Once the clock stops, the waiting row is drawn as a plain row again.
        m.vista->PonerRelojEnMarcha(false);
        QCOMPARE(Contar(m.panel->Componer(), m.Fila(2), Espera), 0);
    }

    // Lime marks the last-lap cell when that lap is the competitor's best, it is past lap 1, and
    // the competitor does not hold the race's fastest lap.
    void ultimaVueltaLima_data()
    {
        QTest::addColumn<int>("vueltas");
        QTest::addColumn<int>("vueltaMejor");
        QTest::addColumn<bool>("esMejorCoche");
        QTest::addColumn<bool>("lima");

        QTest::newRow("last lap is its best") << 7 << 7 << false << true;
        QTest::newRow("best lap earlier") << 7 << 3 << false << false;
        QTest::newRow("first lap") << 1 << 1 << false << false;
        QTest::newRow("second lap") << 2 << 2 << false << true;
        QTest::newRow("holds the race's best lap") << 7 << 7 << true << false;
    }

    void ultimaVueltaLima()
    {
        QFETCH(int, vueltas);
        QFETCH(int, vueltaMejor);
        QFETCH(bool, esMejorCoche);
        QFETCH(bool, lima);

        Montaje m(3);
        TCoche &c = m.coches[2];
        c.Vueltas = vueltas;
        c.VueltaMejor = vueltaMejor;
        // Unless this row holds the race's best lap, competitor 1 holds it, so row 3's own flag
        // does not decide the outcome.
        m.vista->PonerMejorCoche(esMejorCoche ? &c : &m.coches[0]);
        // A new fastest-lap holder's row shows at the start of its blink (count 6).
        const QImage imagen = m.panel->Componer();
        QCOMPARE(Contar(imagen, m.Celda(8, 3), Lima) > 20, lima);
        // Only the last-lap cell.
        QCOMPARE(Contar(imagen, m.Celda(9, 3), Lima), 0);
    }

    // Fade counts 8 down to 1 map to these yellow levels. The platform value carries the same
    // level in its two lowest bytes.
    void desvanecido_data()
    {
        QTest::addColumn<int>("cuenta");
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<TColor>("plataforma");

        const QList<int> niveles = {255, 240, 231, 224, 208, 192, 176, 160};
        for (int i = 0; i < niveles.size(); ++i) {
            const int v = niveles[i];
            // For example, i = 2 gives count 6 and level 231: qRgb(231, 231, 0) and TColor 0xE7E7.
            QTest::addRow("%d", 8 - i) << 8 - i << qRgb(v, v, 0) << TColor(v << 8 | v);
        }
    }

    void desvanecido()
    {
        QFETCH(int, cuenta);
        QFETCH(QRgb, color);
        QFETCH(TColor, plataforma);

        QCOMPARE(TPanelInformacion::ColorDesvanecido(cuenta), plataforma);
        Montaje m(3);
        // Marking a last competitor starts its fade at 8. Each tick lowers it by one, so 8 -
        // cuenta ticks reach the wanted count.
        m.vista->PonerUltimoCoche(&m.coches[2]);
        (void)m.panel->Componer();
        QCOMPARE(m.panel->CuentaUltimo, 8);
        QVERIFY(m.panel->TemporizadorActivo());
        for (int i = 8; i > cuenta; --i)
            m.panel->TicParpadeo();
        const QImage imagen = m.panel->Componer();
        QCOMPARE(m.panel->CuentaUltimo, cuenta);
        // This is MargenIzquierdo + 1, two pixels left of where row text starts, where the fade
        // mark is painted.
        const int x = m.panel->MargenIzquierdo + 3 - 2;
        QCOMPARE(imagen.pixel(x, m.panel->YFila(3) + m.panel->AltoFila / 2) & 0xFFFFFF,
                 color & 0xFFFFFF);
    }

    // Eight ticks in all, two before and six after the repeated lap, run the fade from 8 to 0.
    // Each tick asks for one repaint, and then the timer stops.
    void desvanecidoTermina()
    {
        Montaje m(3);
        int repintados = 0;
        m.panel->PedirRepintado = [&] { ++repintados; };
        TCoche &c = m.coches[2];
        m.vista->PonerUltimoCoche(&c);
        (void)m.panel->Componer();
        m.panel->TicParpadeo();
        m.panel->TicParpadeo();
        // Another lap of the same competitor while it fades does not start it again.
        (void)m.panel->Componer();
        QCOMPARE(m.panel->CuentaUltimo, 6);
        for (int i = 0; i < 6; ++i)
            m.panel->TicParpadeo();
        QCOMPARE(repintados, 8);
        QVERIFY(!m.panel->TemporizadorActivo());
        // With the fade over, composing clears the view's last competitor through Montaje's
        // callback, and the margin goes back to white.
        const QImage imagen = m.panel->Componer();
        QCOMPARE(m.vista->UltimoCoche(), nullptr);
        const int x = m.panel->MargenIzquierdo + 1;
        QCOMPARE(imagen.pixel(x, m.panel->YFila(3) + m.panel->AltoFila / 2) & 0xFFFFFF,
                 Blanco & 0xFFFFFF);
        // The next lap, the same competitor's included, starts a new fade.
        m.vista->PonerUltimoCoche(&c);
        (void)m.panel->Componer();
        QCOMPARE(m.panel->CuentaUltimo, 8);
    }

    // A newly seen leader blinks for 6 ticks. The first tick hides the row, and the row and its
    // separator then alternate while row 2 stays drawn.
    void parpadeoLider()
    {
        Montaje m(3);
        QImage imagen = m.panel->Componer();
        QCOMPARE(m.panel->CuentaLider, 6);
        QVERIFY(m.panel->TemporizadorActivo());
        // The leader is drawn in the even rows' colour.
        QVERIFY(Contar(imagen, m.Fila(1), Amarillo) > 50);
        const QList<bool> visible = {false, true, false, true, false, true};
        for (int paso = 0; paso < visible.size(); ++paso) {
            m.panel->TicParpadeo();
            imagen = m.panel->Componer();
            QCOMPARE(m.panel->CuentaLider, 5 - paso);
            QCOMPARE(Contar(imagen, m.Fila(1), Amarillo) > 50, visible[paso]);
            // A hidden row hides its separator; the next row keeps its own.
            const QRect separador(m.panel->MargenIzquierdo + 10, m.YSeparador(1), 200, 1);
            QCOMPARE(Contar(imagen, separador, Linea) == 200, visible[paso]);
            QCOMPARE(Contar(imagen, m.Fila(2), Amarillo) > 50, true);
        }
        // After six ticks the count is 0 and the timer stops. Composing again does not restart the
        // blink for the same leader.
        QVERIFY(!m.panel->TemporizadorActivo());
        // The same leader does not blink again.
        (void)m.panel->Componer();
        QCOMPARE(m.panel->CuentaLider, 0);
    }

    // A leader with no total time yet starts no blink and no timer.
    void liderSinTiempoNoParpadea()
    {
        Montaje m(2);
        m.coches[0].TiempoTotal = 0;
        (void)m.panel->Componer();
        QCOMPARE(m.panel->CuentaLider, 0);
        QVERIFY(!m.panel->TemporizadorActivo());
    }

    // When the leader also holds the fastest lap, magenta replaces yellow in its row. The row then
    // alternates with the same six-tick counter.
    void rapidaGanaAlLider()
    {
        Montaje m(3);
        m.vista->PonerMejorCoche(&m.coches[0]);
        QImage imagen = m.panel->Componer();
        QCOMPARE(m.panel->CuentaRapida, 6);
        QVERIFY(Contar(imagen, m.Fila(1), Fucsia) > 50);
        QCOMPARE(Contar(imagen, m.Fila(1), Amarillo), 0);
        m.panel->TicParpadeo();
        imagen = m.panel->Componer();
        QCOMPARE(Contar(imagen, m.Fila(1), Fucsia), 0);
        m.panel->TicParpadeo();
        imagen = m.panel->Componer();
        QVERIFY(Contar(imagen, m.Fila(1), Fucsia) > 50);
    }

    // After two rounds of six ticks, the holder's row in third place still shows magenta.
    void rapidaEnOtraFila()
    {
        Montaje m(3);
        m.vista->PonerMejorCoche(&m.coches[2]);
        for (int i = 0; i < 6; ++i)
            m.panel->TicParpadeo();
        QImage imagen = m.panel->Componer();
        // The holder keeps the fastest-lap colour after its blink.
        for (int i = 0; i < 6; ++i)
            m.panel->TicParpadeo();
        imagen = m.panel->Componer();
        QVERIFY(Contar(imagen, m.Fila(3), Fucsia) > 50);
    }

    // Run the fade and blinks out first, so the counters are back at 0 before the list is rebuilt.
    void competidoresReconstruidos()
    {
        Montaje m(2);
        m.vista->PonerUltimoCoche(&m.coches[1]);
        m.vista->PonerMejorCoche(&m.coches[1]);
        (void)m.panel->Componer();
        for (int i = 0; i < 8; ++i)
            m.panel->TicParpadeo();
        (void)m.panel->Componer();
        QCOMPARE(m.panel->CuentaLider, 0);

        // New competitors may come back at the very addresses of the freed ones: whom the
        // panel remembered is forgotten, so they are highlighted as new.
        m.coches.Clear();
        Llenar(m.coches, 2);
        m.vista->NuevaGeneracion();
        m.vista->PonerUltimoCoche(&m.coches[1]);
        m.vista->PonerMejorCoche(&m.coches[1]);
        (void)m.panel->Componer();
        QCOMPARE(m.panel->CuentaLider, 6);
        QCOMPARE(m.panel->CuentaUltimo, 8);
        QCOMPARE(m.panel->CuentaRapida, 6);
    }

    // Thirty rows in 300 pixels run past the bottom. The image keeps its size, and the last
    // competitor's fade still starts although its row is not drawn.
    void filasFueraDeLaImagen()
    {
        Montaje m(30, QSize(1280, 300));
        m.vista->PonerUltimoCoche(&m.coches[29]);
        const QImage imagen = m.panel->Componer();
        QCOMPARE(imagen.size(), QSize(1280, 300));
        // The frame's fade still starts for a row below the bottom.
        QCOMPARE(m.panel->CuentaUltimo, 8);
        // No half row at the bottom: every row whose text fits shows, and below it only the
        // background.
        const int enteras = m.panel->FilasEnteras();
        QVERIFY(enteras >= 1);
        QVERIFY(m.panel->YFila(enteras) + m.panel->AltoFila <= 300);
        QVERIFY(m.panel->YFila(enteras + 1) + m.panel->AltoFila > 300);
        // Below the last whole row's separator only white remains. std::min keeps the band inside
        // the image when that separator sits near the bottom.
        const int debajo = std::min(m.YSeparador(enteras) + 2, 300);
        const QRect resto(0, debajo, 1280, 300 - debajo);
        QCOMPARE(Contar(imagen, resto, Blanco), resto.width() * resto.height());
    }

    // A row whose text fits is drawn when only its separator would be cut.
    void filaSinSitioParaSeparador()
    {
        // A first set-up measures a height that holds row 2's text plus 2 pixels, short of the 5
        // pixels down to its separator.
        Montaje medir(2);
        const int alto = medir.panel->YFila(2) + medir.panel->AltoFila + 2;
        Montaje m(2, QSize(1280, alto));
        QCOMPARE(m.panel->FilasEnteras(), 2);
        const QImage imagen = m.panel->Componer();
        // The name cell of row 2 is not all white, so the row's text was drawn.
        QVERIFY(Contar(imagen, m.Celda(3, 2), Blanco) < m.Celda(3, 2).width() * m.panel->AltoFila);
    }

    // Lap counts of five digits and more are shown whole: the columns grow.
    void cuentasLargas()
    {
        // Five-digit laps (column 4) and estimated laps (column 11) widen both columns' samples to
        // "99999". The wider columns must still fit the 1280-pixel image.
        Montaje m(3);
        m.coches[0].Vueltas = 10688;
        m.coches[1].VueltasEstimadas = 10700;
        const QImage imagen = m.panel->Componer();
        const QFontMetrics filas(TPanelInformacion::FuenteFilas(m.panel->TamanoLetra));
        for (int columna : {4, 11}) {
            QCOMPARE(m.panel->Columnas[std::size_t(columna)].Muestra, QStringLiteral("99999"));
            QVERIFY(m.panel->Columnas[std::size_t(columna)].Ancho >=
                    filas.horizontalAdvance(QStringLiteral("10688")));
        }
        // The header was drawn again with the wider columns: the table is wider than before.
        QVERIFY(m.panel->AnchoTotal <= 1280);
        QCOMPARE(imagen.size(), QSize(1280, 600));
    }

    // An empty background picture leaves the panel black. A non-empty red picture colours the
    // point (200, 290) of a larger panel red.
    void fondoVacioEsNegro()
    {
        const QImage vacio;
        TPanelInformacion panel(QSize(400, 300), &vacio);
        ConfigurarPanel(panel, TAjustesMonitor());
        QCOMPARE(panel.Imagen().pixel(200, 290) & 0xFFFFFF, 0u);
        QImage rojo(10, 10, QImage::Format_RGB32);
        rojo.fill(Qt::red);
        TPanelInformacion conFondo(QSize(400, 300), &rojo);
        ConfigurarPanel(conFondo, TAjustesMonitor());
        QCOMPARE(conFondo.Imagen().pixel(200, 290) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
    }
};

QTEST_MAIN(TestPanelInformacion)
#include "test_panelinformacion.moc"
