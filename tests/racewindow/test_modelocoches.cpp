#include "base/global.h"
#include "base/translator.h"
#include "model/clasificacion.h"
#include "model/coche.h"
#include "model/listacoches.h"
#include "racewindow/modelocoches.h"
#include "racewindow/vistascarrera.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTest>

using namespace quenlap;

class TestModeloCoches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FijarAjustesFormato(FormatSettings()); }
    void columnas_data();
    void columnas();
    void filasYOrden();
    void titulosTraducidos();
    void nombreSinRelleno();
    void anchosSegunTextos();
    void soloCeldasCambiadas();
    void textoMasAnchoTrasVuelta();
};

void TestModeloCoches::columnas_data()
{
    QTest::addColumn<int>("columna");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("ancho");
    QTest::addColumn<bool>("derecha");

    const QStringList titulos = {u"N"_qs,     u"Piloto"_qs, u"Pos"_qs, u"V"_qs,
                                 u"Total"_qs, u"Diff"_qs,   u"Gap"_qs, u"Ultima"_qs,
                                 u"Mejor"_qs, u"Media"_qs,  u"Est"_qs};
    const QList<int> anchos = {0, 180, 50, 50, 120, 140, 140, 110, 120, 90, 60};
    for (int i = 0; i < titulos.size(); ++i)
        QTest::newRow(qPrintable(titulos[i])) << i << titulos[i] << anchos[i] << (i >= 2);
}

void TestModeloCoches::columnas()
{
    QFETCH(int, columna);
    QFETCH(QString, titulo);
    QFETCH(int, ancho);
    QFETCH(bool, derecha);
    TModeloCoches modelo;
    QCOMPARE(modelo.headerData(columna, Qt::Horizontal, Qt::DisplayRole).toString(), titulo);
    QCOMPARE(TModeloCoches::AnchoColumna(columna), ancho);
    QCOMPARE(bool(TModeloCoches::Alineacion(columna) & Qt::AlignRight), derecha);
}

void TestModeloCoches::filasYOrden()
{
    TListaCoches coches;
    TCoche &zeta = TCoche::NuevoCoche(coches, 3, u"zeta"_qs);
    TCoche &alfa = TCoche::NuevoCoche(coches, 1, u"Alfa"_qs);
    TCoche &beta = TCoche::NuevoCoche(coches, 2, u"beta"_qs);
    TModeloCoches modelo;
    QAbstractItemModelTester tester(&modelo,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy insertadas(&modelo, &QAbstractItemModel::rowsInserted);
    for (TCoche *coche : {&zeta, &alfa, &beta})
        modelo.NuevaFila(*coche);
    QCOMPARE(insertadas.size(), 3);
    // A row without laps: dashes, the empty time, no estimate.
    QCOMPARE(modelo.index(0, TModeloCoches::ColPos).data().toString(), u"-"_qs);
    QCOMPARE(modelo.index(0, TModeloCoches::ColUltima).data().toString(), TiempoVacio());
    QCOMPARE(modelo.index(0, TModeloCoches::ColEst).data().toString(), u"0"_qs);

    const QPersistentModelIndex deAlfa = modelo.index(1, TModeloCoches::ColPiloto);
    QSignalSpy reordenadas(&modelo, &QAbstractItemModel::layoutChanged);
    modelo.Ordenar(TModeloCoches::ColPiloto, true);
    QCOMPARE(reordenadas.size(), 1);
    QCOMPARE(modelo.Coche(0), &alfa);
    QCOMPARE(modelo.Coche(2), &zeta);
    QCOMPARE(deAlfa.row(), 0);
    // Rows already in order, and the columns that do not sort, change nothing.
    modelo.Ordenar(TModeloCoches::ColPiloto, true);
    modelo.Ordenar(TModeloCoches::ColDiff, false);
    modelo.Ordenar(TModeloCoches::ColGap, true);
    QCOMPARE(reordenadas.size(), 1);
    modelo.Ordenar(TModeloCoches::ColN, false);
    QCOMPARE(modelo.Coche(0), &zeta);

    // One last-lap mark at most.
    modelo.PonerImagen(&alfa);
    modelo.PonerImagen(&beta);
    int marcadas = 0;
    for (int fila = 0; fila < modelo.rowCount(); ++fila)
        marcadas += modelo.index(fila, 1).data(TModeloCoches::ImagenRole).toInt() == 1 ? 1 : 0;
    QCOMPARE(marcadas, 1);
    QVERIFY(!modelo.index(modelo.Fila(beta), 1).data(Qt::DecorationRole).isNull());

    // Many changes at once reach the views as one reset.
    QSignalSpy reinicios(&modelo, &QAbstractItemModel::modelReset);
    modelo.IniciarActualizacion();
    modelo.Limpiar();
    modelo.NuevaFila(alfa);
    modelo.TerminarActualizacion();
    QCOMPARE(reinicios.size(), 1);
    QCOMPARE(modelo.rowCount(), 1);
}

// The captions follow the language, and a switch makes the list's header ask for them again.
void TestModeloCoches::titulosTraducidos()
{
    TModeloCoches modelo;
    const std::unique_ptr<QTableView> vista(CrearLVCoches(&modelo, nullptr));
    QSignalSpy cabecera(&modelo, &QAbstractItemModel::headerDataChanged);
    Translator traductor;
    QVERIFY(traductor.useLanguage(u"en_US"_qs));
    QCoreApplication::sendPostedEvents();
    QVERIFY(!cabecera.isEmpty());
    QCOMPARE(modelo.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), u"Driver"_qs);
    QCOMPARE(modelo.headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(), u"Last"_qs);
    traductor.useLanguage(u"es"_qs);
    QCOMPARE(modelo.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), u"Piloto"_qs);
}

// Race data files pad names with blanks to 20 characters: the list shows the name alone, and the
// competitor keeps it as read for the race copy.
void TestModeloCoches::nombreSinRelleno()
{
    TListaCoches coches;
    TCoche &solo = TCoche::NuevoCoche(coches, 6, u"Solo                "_qs);
    TModeloCoches modelo;
    modelo.NuevaFila(solo);
    QCOMPARE(modelo.index(0, TModeloCoches::ColPiloto).data().toString(), u"Solo"_qs);
    QCOMPARE(TextoColumna(solo, TModeloCoches::ColPiloto), u"Solo"_qs);
    QCOMPARE(solo.Nombre, u"Solo                "_qs);
    QCOMPARE(NombreVisible(u" Ana  María \t "_qs), u" Ana  María"_qs);
    QCOMPARE(NombreVisible(u"   "_qs), QString());
}

// Every column is as wide as the texts it holds, in the font they are drawn with: times of a
// minute or more, long names in bold rows and in the row with the last-lap mark, and captions in
// the list's own font. The columns share the room left.
void TestModeloCoches::anchosSegunTextos()
{
    TListaCoches coches;
    const QStringList nombres = {u"Ana García Fernández"_qs, u"Begoña Ibáñez Ruiz"_qs,
                                 u"Carmen Rodríguez"_qs, u"Solo                "_qs};
    for (int i = 0; i < nombres.size(); ++i) {
        TCoche &coche = TCoche::NuevoCoche(coches, i + 1, nombres[i]);
        const double vuelta = (61.5 + 70 * i) / 86400.0;
        coche.AgregarVuelta(false, vuelta, vuelta);
        coche.AgregarVuelta(false, 2 * vuelta + 1 / 86400.0, vuelta + 1 / 86400.0);
    }
    CalcularClasificacion(coches, false);
    TModeloCoches modelo;
    const std::unique_ptr<QTableView> vista(CrearLVCoches(&modelo, nullptr));
    vista->resize(1900, 400);
    vista->show();
    QVERIFY(QTest::qWaitForWindowExposed(vista.get()));
    for (const auto &coche : coches)
        modelo.NuevaFila(*coche);
    modelo.PonerImagen(&coches[0]);

    const QHeaderView *cabecera = vista->horizontalHeader();
    QCOMPARE(cabecera->font(), vista->font());
    // The text of a cell has its style's margin at each side; the names also the mark's room.
    const int margen = vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    for (int columna = 1; columna < TModeloCoches::NumColumnas; ++columna) {
        const QString titulo =
            modelo.headerData(columna, Qt::Horizontal, Qt::DisplayRole).toString();
        QVERIFY2(QFontMetrics(cabecera->font()).horizontalAdvance(titulo) <
                     vista->columnWidth(columna),
                 qPrintable(titulo));
        for (int fila = 0; fila < modelo.rowCount(); ++fila) {
            const QModelIndex celda = modelo.index(fila, columna);
            QFont fuente = vista->font();
            fuente.setBold(modelo.Coche(fila)->Posicion <= 3);
            int ancho =
                QFontMetrics(fuente).horizontalAdvance(celda.data().toString()) + 2 * margen;
            if (columna == TModeloCoches::ColPiloto)
                ancho += 16 + 2 * margen;
            QVERIFY2(ancho <= vista->columnWidth(columna),
                     qPrintable(titulo + u": "_qs + celda.data().toString()));
        }
    }
    QVERIFY(modelo.index(0, TModeloCoches::ColUltima).data().toString().startsWith(u"01:0"_qs));
    // No empty band right of "Est": the columns end where the list does.
    QCOMPARE(cabecera->length(), vista->viewport()->width());

    // A narrow list scrolls rather than cut the names.
    vista->resize(600, 400);
    QCoreApplication::sendPostedEvents();
    QFont negrita = vista->font();
    negrita.setBold(true);
    QVERIFY(vista->columnWidth(TModeloCoches::ColPiloto) >
            QFontMetrics(negrita).horizontalAdvance(nombres[0]));
    QVERIFY(cabecera->length() > vista->viewport()->width());

    // A larger font, as the DS Router layout sets, widens the columns and the rows.
    const int antes = vista->columnWidth(TModeloCoches::ColTotal);
    const int filaAntes = vista->rowHeight(0);
    QFont grande = vista->font();
    grande.setPointSize(30);
    vista->setFont(grande);
    QCOMPARE(cabecera->font(), grande);
    QVERIFY(vista->columnWidth(TModeloCoches::ColTotal) > antes);
    QVERIFY(vista->rowHeight(0) > filaAntes);
}

// A refresh after a lap tells the views only of the cells whose texts changed, and of a row's
// colours only when they changed: a refresh with nothing new tells nothing.
void TestModeloCoches::soloCeldasCambiadas()
{
    TListaCoches coches;
    for (int numero = 1; numero <= 3; ++numero) {
        TCoche &coche = TCoche::NuevoCoche(coches, numero, u"Coche %1"_qs.arg(numero));
        const double vuelta = (10.0 + numero) / 86400;
        coche.AgregarVuelta(false, vuelta, vuelta);
        if (numero < 3)
            coche.AgregarVuelta(false, 2 * vuelta, vuelta);
    }
    CalcularClasificacion(coches, false);
    TCoche *tercero = TCoche::BuscarCoche(coches, 3);
    TModeloCoches modelo;
    for (const auto &coche : coches)
        modelo.NuevaFila(*coche);
    QSignalSpy cambios(&modelo, &QAbstractItemModel::dataChanged);
    modelo.ActualizarTodas();
    QCOMPARE(cambios.size(), 0);

    // The third laps and stays third: only its row changes, and neither its number, name nor
    // place.
    tercero->AgregarVuelta(false, tercero->TiempoTotal + 12.0 / 86400, 12.0 / 86400);
    CalcularClasificacion(coches, false);
    modelo.ActualizarTodas();
    QVERIFY(!cambios.isEmpty());
    for (const QList<QVariant> &cambio : cambios) {
        const QModelIndex desde = cambio[0].toModelIndex();
        QCOMPARE(modelo.Coche(desde.row()), tercero);
        QCOMPARE(cambio[1].toModelIndex().row(), desde.row());
        QVERIFY(desde.column() > TModeloCoches::ColPos);
    }
    cambios.clear();
    modelo.ActualizarTodas();
    QCOMPARE(cambios.size(), 0);
}

// A text that grows after a lap widens its column before the list paints it: a longer name, and
// a mean lap of a minute or more.
void TestModeloCoches::textoMasAnchoTrasVuelta()
{
    TListaCoches coches;
    TCoche &coche = TCoche::NuevoCoche(coches, 1, u"Ana"_qs);
    coche.AgregarVuelta(false, 5.0 / 86400, 5.0 / 86400);
    CalcularClasificacion(coches, false);
    TModeloCoches modelo;
    const std::unique_ptr<QTableView> vista(CrearLVCoches(&modelo, nullptr));
    vista->resize(300, 200);
    vista->show();
    QVERIFY(QTest::qWaitForWindowExposed(vista.get()));
    modelo.NuevaFila(coche);

    coche.Nombre = u"Ana María de los Ángeles Fernández"_qs;
    coche.AgregarVuelta(false, 600.0 / 86400, 595.0 / 86400);
    CalcularClasificacion(coches, false);
    modelo.ActualizarTodas();
    QVERIFY(modelo.index(0, TModeloCoches::ColMedia).data().toString().contains(u':'));
    vista->viewport()->repaint();
    for (const int columna : {int(TModeloCoches::ColPiloto), int(TModeloCoches::ColUltima),
                              int(TModeloCoches::ColMedia)}) {
        const QModelIndex celda = modelo.index(0, columna);
        QVERIFY2(vista->columnWidth(columna) >= vista->sizeHintForIndex(celda).width(),
                 qPrintable(celda.data().toString()));
    }
}

QTEST_MAIN(TestModeloCoches)
#include "test_modelocoches.moc"
