/*
 * Tests the lap grid: how each lap time is graded against a competitor's mean and drawn in class
 * colours, the quality thresholds kept in the settings file, the TDatosRejilla table of
 * competitors in columns and lap numbers in rows, the TModeloVueltas Qt model over it, and how a
 * QTableView built by CrearGridVueltas paints it. The local Carrera helper builds competitors and
 * lap records as a race window would, so each test feeds the grid the same records. TDatosRejilla
 * addresses cells as column then row, with row 0 and column 0 as headers; the model maps those
 * onto its header data.
 */
#include "base/colors.h"
#include "base/global.h"
#include "base/inifile.h"
#include "model/coche.h"
#include "model/datosrejilla.h"
#include "model/listacoches.h"
#include "model/vueltacorredor.h"
#include "racewindow/modelovueltas.h"
#include "racewindow/vistascarrera.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>

using namespace quenlap;

namespace {

// One second as a fraction of a day, the unit race times are kept in.
constexpr double Segundo = 1.0 / 86400.0;

// Competitors and their lap records, as a race window holds them.
class Carrera
{
public:
    // Returns the competitor with that number, creating it as "C<number>" on first use.
    TCoche &Coche(int numero)
    {
        if (TCoche *coche = TCoche::BuscarCoche(coches, numero))
            return *coche;
        return TCoche::NuevoCoche(coches, numero, QStringLiteral("C%1").arg(numero));
    }

    // Adds a lap to the competitor and returns a record of it; without an explicit race time the
    // lap ends at the competitor's running total plus its own length, so laps of 20.5 s and 19.25
    // s end at 20.5 s and 39.75 s.
    TVueltaCorredor &Vuelta(int numero, double segundos, double carrera = 0)
    {
        TCoche &coche = Coche(numero);
        // TiempoTotal is in days, so dividing by Segundo brings it back to seconds before adding.
        const double tiempoCarrera = carrera > 0 ? carrera : coche.TiempoTotal / Segundo + segundos;
        coche.AgregarVuelta(false, tiempoCarrera * Segundo, segundos * Segundo);
        TVueltaCorredor &vuelta = vueltas.emplace_back();
        vuelta.Coche = &coche;
        vuelta.Vuelta = coche.Vueltas;
        vuelta.TiempoCarrera = tiempoCarrera * Segundo;
        vuelta.TiempoVuelta = segundos * Segundo;
        // The lap is marked best when the competitor's best-lap number is the lap just added.
        vuelta.EsMejor = coche.VueltaMejor == coche.Vueltas;
        vuelta.MejorHastaAhora = coche.MejorVuelta;
        return vuelta;
    }

    TListaCoches coches;
    // A deque keeps each record at the same address as more are appended, so the pointers the grid
    // stores stay valid.
    std::deque<TVueltaCorredor> vueltas;
};

// Converts a TColor into the QColor that the model's colour roles return.
QColor ColorQt(TColor color)
{
    int r = 0, g = 0, b = 0;
    ColorToRgb(color, r, g, b);
    return QColor(r, g, b);
}

} // namespace

class TestRejilla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clases_data();
    void clases();
    void umbralesEnAjustes();
    void filasYPasos();
    void modeloDeLaRejilla();
    void cabeceraSinRelleno();
    void dibujo();
};

void TestRejilla::initTestCase()
{
    FormatSettings ajustes;
    // Installs default number formatting, which the lap texts below rely on.
    FijarAjustesFormato(ajustes);
}

void TestRejilla::clases_data()
{
    QTest::addColumn<double>("media");
    QTest::addColumn<double>("segundos");
    QTest::addColumn<int>("vuelta");
    QTest::addColumn<int>("vueltaMejor");
    QTest::addColumn<int>("clase");
    QTest::addColumn<TColor>("texto");
    QTest::addColumn<TColor>("fondo");

    // Each row grades a lap against a 20 s mean with the default thresholds; backgrounds alternate
    // by lap number, laps 3 black and laps 2 and 4 the lighter shade.
    const auto muyBuena = int(TClaseVuelta::MuyBuena);
    QTest::newRow("very good") << 20.0 << 18.9 << 3 << 1 << muyBuena << Colores::clLime
                               << Colores::clBlack;
    // 19.0 s still counts as very good, so that boundary is inclusive.
    QTest::newRow("very good limit")
        << 20.0 << 19.0 << 4 << 1 << muyBuena << Colores::clLime << TColor(0x101010);
    QTest::newRow("good") << 20.0 << 19.5 << 3 << 1 << int(TClaseVuelta::Buena) << Colores::clGreen
                          << Colores::clBlack;
    QTest::newRow("normal") << 20.0 << 21.5 << 3 << 1 << int(TClaseVuelta::Normal)
                            << Colores::clWhite << Colores::clBlack;
    QTest::newRow("bad") << 20.0 << 22.5 << 3 << 1 << int(TClaseVuelta::Mala) << Colores::clYellow
                         << Colores::clBlack;
    QTest::newRow("very bad") << 20.0 << 40.5 << 3 << 1 << int(TClaseVuelta::MuyMala)
                              << Colores::clRed << Colores::clBlack;
    // The competitor's best lap overrides the grade: even at 40.5 s it is drawn yellow on purple.
    QTest::newRow("best lap on purple") << 20.0 << 40.5 << 3 << 3 << int(TClaseVuelta::MejorVuelta)
                                        << Colores::clYellow << Colores::clPurple;
    // Without a mean yet every lap grades as very bad; a zero time has no class and draws white.
    QTest::newRow("no mean yet") << 0.0 << 1.5 << 2 << 0 << int(TClaseVuelta::MuyMala)
                                 << Colores::clRed << TColor(0x101010);
    QTest::newRow("no time") << 20.0 << 0.0 << 2 << 1 << int(TClaseVuelta::SinTiempo)
                             << Colores::clWhite << TColor(0x101010);
}

void TestRejilla::clases()
{
    QFETCH(double, media);
    QFETCH(double, segundos);
    QFETCH(int, vuelta);
    QFETCH(int, vueltaMejor);
    QFETCH(int, clase);
    QFETCH(TColor, texto);
    QFETCH(TColor, fondo);

    // Limits are derived once from the mean and then each lap time is classified against them.
    const TLimitesCalidad limites = TLimitesCalidad::Para(TUmbralesCalidad(), media * Segundo);
    const TClaseVuelta encontrada = ClaseVuelta(limites, segundos * Segundo, vuelta, vueltaMejor);
    QCOMPARE(int(encontrada), clase);
    QCOMPARE(ColorTextoClase(encontrada), texto);
    QCOMPARE(ColorFondoClase(encontrada, vuelta), fondo);
}

void TestRejilla::umbralesEnAjustes()
{
    QTemporaryDir carpeta;
    IniFile ini(carpeta.filePath(QStringLiteral("quenlap.ini")));
    TUmbralesCalidad umbrales;
    // An empty file gives the defaults: Buena is one second, MuyMala a plain 2.0 with no second
    // scaling.
    umbrales.Leer(ini);
    QCOMPARE(umbrales.Buena, 1.0 * Segundo);
    QCOMPARE(umbrales.MuyMala, 2.0);

    umbrales.MuyBuena = -0.5 * Segundo;
    umbrales.MuyMala = 3;
    umbrales.Escribir(ini);
    // MuyBuena is held in days but written in seconds, so -0.5 s in memory reads as -0.5 in the
    // file, while MuyMala is written as it is.
    QCOMPARE(ini.readFloat(QStringLiteral("VUELTAS"), QStringLiteral("MuyBuena"), 0), -0.5);
    QCOMPARE(ini.readFloat(QStringLiteral("VUELTAS"), QStringLiteral("MuyMala"), 0), 3.0);
    TUmbralesCalidad leidos;
    leidos.Leer(ini);
    // The seconds-to-days round trip can differ in the last bits, so MuyBuena is compared within a
    // tolerance.
    QVERIFY(qAbs(leidos.MuyBuena - umbrales.MuyBuena) < 1e-12);
    QCOMPARE(leidos.MuyMala, 3.0);
}

void TestRejilla::filasYPasos()
{
    Carrera carrera;
    TDatosRejilla::ListasPorNumero porNumero;
    TDatosRejilla rejilla(porNumero);
    rejilla.Reiniciar();
    // An empty grid has the header row and lap row 1, and only the number column.
    QCOMPARE(rejilla.Filas(), 2);
    QCOMPARE(rejilla.Columnas(), 1);
    QCOMPARE(rejilla.Texto(0, 0), QStringLiteral("Num."));
    QCOMPARE(rejilla.Texto(0, 1), QStringLiteral("1"));

    // NuevaColumna returns the new column and stores it in the competitor's Columna.
    QCOMPARE(rejilla.NuevaColumna(carrera.Coche(7)), 1);
    QCOMPARE(rejilla.NuevaColumna(carrera.Coche(3)), 2);
    QCOMPARE(carrera.Coche(3).Columna, 2);
    QCOMPARE(rejilla.Texto(2, 0), QStringLiteral("3-C3"));

    // Lap 0 is a crossing that is not a lap: never shown.
    TVueltaCorredor cero;
    cero.Coche = &carrera.Coche(7);
    QVERIFY(!rejilla.AnadirVuelta(cero));
    QVERIFY(porNumero.empty());

    // The first lap fits in row 1, which already exists, so no row is added and false is returned;
    // the second needs row 2, so true.
    QVERIFY(!rejilla.AnadirVuelta(carrera.Vuelta(7, 20.5)));
    QVERIFY(rejilla.AnadirVuelta(carrera.Vuelta(7, 19.25)));
    QCOMPARE(rejilla.Filas(), 3);
    QCOMPARE(rejilla.Texto(1, 2), QStringLiteral("19.250"));
    // Cells point at the lap record itself, not a copy; cells with no lap give nullptr.
    QCOMPARE(rejilla.Celda(1, 2), &carrera.vueltas.back());
    QCOMPARE(rejilla.Celda(2, 2), nullptr);

    // Competitor 3 crosses lap 1 after 7 did, but lap 2 before it.
    rejilla.AnadirVuelta(carrera.Vuelta(3, 21));
    rejilla.AnadirVuelta(carrera.Vuelta(3, 18));
    // porNumero holds one list per lap number, ordered by race time: on lap 2 competitor 3 ends at
    // 39 s and 7 at 39.75 s, so 3 comes first though added later.
    QCOMPARE(porNumero.size(), std::size_t(2));
    QCOMPARE(porNumero[0][0]->Coche->Numero, 7);
    QCOMPARE(porNumero[0][1]->Coche->Numero, 3);
    QCOMPARE(porNumero[1][0]->Coche->Numero, 3);
    QCOMPARE(porNumero[1][1]->Coche->Numero, 7);

    // A jump in lap numbers adds the rows in between, empty.
    TVueltaCorredor &salto = carrera.Vuelta(3, 65.5);
    // Renumbering the lap to 10 makes the grid grow to row 10 at once.
    salto.Vuelta = 10;
    QVERIFY(rejilla.AnadirVuelta(salto));
    QCOMPARE(rejilla.Filas(), 11);
    // Times of a minute or more show minutes, so 65.5 s is "01:05.500", against "19.250" below a
    // minute.
    QCOMPARE(rejilla.Texto(2, 10), QStringLiteral("01:05.500"));
    QCOMPARE(rejilla.Texto(2, 9), QString());
    QCOMPARE(rejilla.Texto(0, 9), QStringLiteral("9"));

    // Limpiar drops laps and rows but keeps the competitor columns.
    rejilla.Limpiar();
    QCOMPARE(rejilla.Filas(), 2);
    QCOMPARE(rejilla.Columnas(), 3);
    QCOMPARE(rejilla.Celda(1, 1), nullptr);
    QVERIFY(porNumero.empty());
}

void TestRejilla::modeloDeLaRejilla()
{
    Carrera carrera;
    TDatosRejilla::ListasPorNumero porNumero;
    TDatosRejilla rejilla(porNumero);
    TModeloVueltas modelo(rejilla);
    // The tester checks model consistency after each change and reports failures as test failures.
    QAbstractItemModelTester tester(&modelo,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    modelo.Reiniciar();
    // The grid's header row and number column become header data, so an empty model has one row
    // and no columns.
    QCOMPARE(modelo.rowCount(), 1);
    QCOMPARE(modelo.columnCount(), 0);

    QSignalSpy columnas(&modelo, &QAbstractItemModel::columnsInserted);
    QSignalSpy filas(&modelo, &QAbstractItemModel::rowsInserted);
    QSignalSpy cambios(&modelo, &QAbstractItemModel::dataChanged);
    modelo.NuevaColumna(carrera.Coche(1));
    modelo.NuevaColumna(carrera.Coche(2));
    QCOMPARE(columnas.size(), 2);
    // Model column 1 is grid column 2, the second competitor.
    QCOMPARE(modelo.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("2-C2"));

    for (double segundos : {20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0})
        modelo.AnadirVuelta(carrera.Vuelta(1, segundos));
    QCOMPARE(modelo.rowCount(), 9);
    filas.clear();
    cambios.clear();
    // The 10th lap adds row 10.
    QVERIFY(modelo.AnadirVuelta(carrera.Vuelta(1, 18.9)));
    QCOMPARE(filas.size(), 1);
    // The new row is inserted at model row 9, whose vertical header reads lap number "10".
    QCOMPARE(filas[0][1].toInt(), 9);
    QCOMPARE(modelo.headerData(9, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("10"));
    // A new best repaints its whole column, because the best-lap mark moves.
    QCOMPARE(cambios.size(), 1);
    // One dataChanged spans the column from lap 1 to lap 10; IndiceCelda takes grid column and
    // row.
    QCOMPARE(cambios[0][0].toModelIndex(), modelo.IndiceCelda(1, 1));
    QCOMPARE(cambios[0][1].toModelIndex(), modelo.IndiceCelda(1, 10));

    const QModelIndex mejor = modelo.IndiceCelda(1, 10);
    QCOMPARE(mejor.data().toString(), QStringLiteral("18.900"));
    QCOMPARE(mejor.data(Qt::BackgroundRole).value<QColor>(), ColorQt(Colores::clPurple));
    QCOMPARE(mejor.data(Qt::ForegroundRole).value<QColor>(), ColorQt(Colores::clYellow));
    QCOMPARE(mejor.data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignTop);
    const QModelIndex vacia = modelo.IndiceCelda(2, 3);
    // An empty cell has no text and the background of its row, black on lap 3.
    QCOMPARE(vacia.data().toString(), QString());
    QCOMPARE(vacia.data(Qt::BackgroundRole).value<QColor>(), ColorQt(Colores::clBlack));

    cambios.clear();
    modelo.AnadirVuelta(carrera.Vuelta(2, 25));
    // A lap that sets no new best and needs no new row changes only its own cell.
    QCOMPARE(cambios.size(), 1);

    modelo.Limpiar();
    QCOMPARE(modelo.rowCount(), 1);
    // Clearing keeps both competitor columns and leaves one empty lap row.
    QCOMPARE(modelo.columnCount(), 2);
}

// A name padded with blanks, as race data files hold them, heads its column without them.
void TestRejilla::cabeceraSinRelleno()
{
    Carrera carrera;
    TDatosRejilla::ListasPorNumero porNumero;
    TDatosRejilla rejilla(porNumero);
    // The stored name keeps its 20 characters; only the header text is trimmed.
    TCoche &solo = TCoche::NuevoCoche(carrera.coches, 6, QStringLiteral("Solo                "));
    rejilla.NuevaColumna(solo);
    QCOMPARE(rejilla.Texto(1, 0), QStringLiteral("6-Solo"));
    QCOMPARE(solo.Nombre.size(), 20);
}

// Drawn as the grid's cells: the current cell keeps its class colours inside a frame; the corner
// shows "Num."; the lap numbers follow the row colours; row 0 and column 0 take the grid's font.
void TestRejilla::dibujo()
{
    Carrera carrera;
    TDatosRejilla::ListasPorNumero porNumero;
    TDatosRejilla rejilla(porNumero);
    TModeloVueltas modelo(rejilla);
    // The view has no parent, so unique_ptr owns and deletes it.
    const std::unique_ptr<QTableView> vista(CrearGridVueltas(&modelo, nullptr));
    modelo.Reiniciar();
    modelo.NuevaColumna(carrera.Coche(1));
    modelo.NuevaColumna(carrera.Coche(2));
    // Competitor 1's third lap, 18 s, is its best.
    for (double segundos : {20.0, 20.0, 18.0})
        modelo.AnadirVuelta(carrera.Vuelta(1, segundos));
    for (double segundos : {21.0, 22.0, 23.0})
        modelo.AnadirVuelta(carrera.Vuelta(2, segundos));
    vista->resize(400, 200);
    vista->show();
    QVERIFY(QTest::qWaitForWindowExposed(vista.get()));
    QCOMPARE(vista->horizontalHeader()->font(), vista->font());
    QCOMPARE(vista->verticalHeader()->font(), vista->font());

    // The current cell is competitor 1's best lap: yellow on purple, framed.
    const QModelIndex actual = modelo.IndiceCelda(1, 3);
    vista->setCurrentIndex(actual);
    const QImage imagen = vista->grab().toImage();
    const QPoint origen = vista->viewport()->geometry().topLeft();
    const QRect celda = vista->visualRect(actual).translated(origen);
    // Three pixels in the cell still has its purple background, while the left edge is the white
    // frame.
    QCOMPARE(imagen.pixelColor(celda.left() + 3, celda.center().y()), ColorQt(Colores::clPurple));
    QCOMPARE(imagen.pixelColor(celda.left(), celda.center().y()), QColor(Qt::white));
    const QRect otra = vista->visualRect(modelo.IndiceCelda(2, 2)).translated(origen);
    // A cell that is not current has no frame: its left edge is the row colour.
    QCOMPARE(imagen.pixelColor(otra.left(), otra.center().y()), QColor(16, 16, 16));

    // Column 0: lap 1 on black, lap 2 on the even rows' colour.
    const QHeaderView *numeros = vista->verticalHeader();
    // One pixel in from the left, 11 pixels below each row's top, samples the background under the
    // lap number.
    const int x = numeros->geometry().left() + 1;
    const auto alturaFila = [&](int fila) {
        return numeros->geometry().top() + numeros->sectionViewportPosition(fila) + 11;
    };
    QCOMPARE(imagen.pixelColor(x, alturaFila(0)), QColor(Qt::black));
    QCOMPARE(imagen.pixelColor(x, alturaFila(1)), QColor(16, 16, 16));

    // The corner holds white text on the header's blue.
    int blancos = 0;
    const QRect esquina(0, 0, numeros->width(), vista->horizontalHeader()->height());
    for (int y = esquina.top(); y <= esquina.bottom(); ++y) {
        for (int xx = esquina.left(); xx <= esquina.right(); ++xx)
            blancos += imagen.pixelColor(xx, y).lightness() > 200 ? 1 : 0;
    }
    QVERIFY(blancos > 10);
    QCOMPARE(imagen.pixelColor(esquina.right() - 2, esquina.bottom() - 2), QColor(0, 0, 224));
    QCOMPARE(modelo.TextoEsquina(), QStringLiteral("Num."));
}

QTEST_MAIN(TestRejilla)
#include "test_rejilla.moc"
