/*
 * Tests what the race window puts on the clipboard. It covers plain copying, joining lines with
 * CRLF, the lap grid text (with Windows-1252 substitution), the runners table that stops at the
 * first line it cannot build, and the window's menu actions, which copy the rows in the order they
 * are shown. The settings folder is moved to a temporary directory first so the windows built here
 * read no real configuration.
 */
#include "base/clock.h"
#include "base/global.h"
#include "model/coche.h"
#include "model/datosrejilla.h"
#include "model/listacoches.h"
#include "model/vueltacorredor.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/modelocoches.h"
#include "racewindow/paginalog.h"
#include "racewindow/portapapeles.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace quenlap;

namespace {

// One second as a fraction of a day, the unit of lap and race times.
constexpr double Segundo = 1.0 / 86400.0;

QString LeidoDelPortapapeles()
{
    return QGuiApplication::clipboard()->text();
}

// Header of the runners copy: tab-separated with CRLF and, unlike the grid, no trailing tab.
const QString Cabecera = QStringLiteral(
    "Número\tPiloto\tVueltas\tAjuste Vueltas\tPosicion\tUltima\tTotal\tMejor\tMedia\tStop&Go\r\n");

} // namespace

class TestPortapapeles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copiarPoneTextoPlano();
    void rejilla();
    void corredoresHastaUnaLineaQueFalla();
    void corredoresEnElOrdenMostrado();
    void rejillaDeLaVentana();

private:
    QTemporaryDir carpeta;
};

void TestPortapapeles::initTestCase()
{
    QVERIFY(carpeta.isValid());
    FijarCarpetaConfiguracion(carpeta.path());
}

void TestPortapapeles::copiarPoneTextoPlano()
{
    Portapapeles::Copiar(QStringLiteral("uno\r\n"));
    QCOMPARE(LeidoDelPortapapeles(), QStringLiteral("uno\r\n"));
    // Lineas puts CRLF after every line, including the last; an empty list gives an empty string.
    QCOMPARE(Portapapeles::Lineas({QStringLiteral("a"), QStringLiteral("b")}),
             QStringLiteral("a\r\nb\r\n"));
    QCOMPARE(Portapapeles::Lineas({}), QString());
}

// Every cell followed by a TAB, the header row first; what Windows-1252 cannot hold becomes "?".
void TestPortapapeles::rejilla()
{
    TListaCoches coches;
    TCoche &a = TCoche::NuevoCoche(coches, 1, QStringLiteral("Łukasz"));
    TCoche &b = TCoche::NuevoCoche(coches, 2, QStringLiteral("Ana €"));
    TDatosRejilla::ListasPorNumero porNumero;
    TDatosRejilla datos(porNumero);
    // Each car gets its own grid column, so the header row lists them as number-name in this
    // order.
    a.Columna = datos.NuevaColumna(a);
    b.Columna = datos.NuevaColumna(b);
    const auto vuelta = [](TCoche &coche, int n, double carrera, double tiempo) {
        TVueltaCorredor v;
        v.Coche = &coche;
        v.Vuelta = n;
        v.TiempoCarrera = carrera * Segundo;
        v.TiempoVuelta = tiempo * Segundo;
        return v;
    };
    // Car a's second lap of 5.5 s shows as 05.500; b has no second lap, so its cell is empty.
    TVueltaCorredor a1 = vuelta(a, 1, 5, 5), b1 = vuelta(b, 1, 6, 6), a2 = vuelta(a, 2, 10.5, 5.5);
    datos.AnadirVuelta(a1);
    datos.AnadirVuelta(b1);
    datos.AnadirVuelta(a2);
    QCOMPARE(Portapapeles::TextoRejilla(datos), QStringLiteral("Num.\t1-?ukasz\t2-Ana €\t\r\n"
                                                               "1\t05.000\t06.000\t\r\n"
                                                               "2\t05.500\t\t\r\n"));
}

// A line that cannot be built ends the copy; the lines before it are kept.
void TestPortapapeles::corredoresHastaUnaLineaQueFalla()
{
    TListaCoches coches;
    TCoche &uno = TCoche::NuevoCoche(coches, 1, QStringLiteral("Uno"));
    TCoche &roto = TCoche::NuevoCoche(coches, 2, QStringLiteral("Roto"));
    TCoche &tres = TCoche::NuevoCoche(coches, 3, QStringLiteral("Tres"));
    // A NaN last lap makes the line for car 2 fail, so car 3 is left out even though its data is
    // fine.
    roto.UltimaVuelta = std::numeric_limits<double>::quiet_NaN();
    TModeloCoches filas;
    for (TCoche *coche : {&uno, &roto, &tres})
        filas.NuevaFila(*coche);
    QCOMPARE(Portapapeles::TextoCorredores(filas),
             Cabecera + uno.LineaCoche() + QStringLiteral("\r\n"));
}

// "&Copiar al portapales" on "Corredores" copies the rows in the order shown: by name here.
void TestPortapapeles::corredoresEnElOrdenMostrado()
{
    const QString datos = carpeta.filePath(QStringLiteral("carrera.dat"));
    QString texto;
    const QStringList nombres = {QStringLiteral("Zoe"), QStringLiteral("Ana"),
                                 QStringLiteral("Mar")};
    // Writes three runners, one lap each, then a line of -1, as a UTF-16LE file with a byte order
    // mark.
    for (int i = 0; i < nombres.size(); ++i)
        texto += FormatearLineaVuelta(i + 1, nombres[i], 1, (5 + i) * Segundo, (5 + i) * Segundo,
                                      QString(), 0) +
                 QStringLiteral("\r\n");
    texto += QStringLiteral("-1\r\n");
    QFile fichero(datos);
    QVERIFY(fichero.open(QIODevice::WriteOnly));
    fichero.write(
        QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(texto));
    fichero.close();

    ManualClock reloj;
    TFrmListaVueltas ventana(reloj);
    ventana.AbrirFichero(datos);
    // Sorting by column 1 orders by name: Ana (2), Mar (3), Zoe (1).
    ventana.LVCochesColumnClick(1);
    ventana.Paginas->setCurrentIndex(0);
    QAction *copiar = ventana.PanelLog->Copiaralportapales1;
    // The menu's aboutToShow is emitted as if the user opened it, and the clipboard is emptied so
    // what follows comes only from the trigger.
    emit qobject_cast<QMenu *>(copiar->parent())->aboutToShow();
    Portapapeles::Copiar(QString());
    copiar->trigger();

    QString esperado = Cabecera;
    for (int numero : {2, 3, 1})
        esperado +=
            TCoche::BuscarCoche(*ventana.Coches, numero)->LineaCoche() + QStringLiteral("\r\n");
    QCOMPARE(LeidoDelPortapapeles(), esperado);
    // Ana, car 2, comes right after the header.
    QVERIFY(LeidoDelPortapapeles().contains(QStringLiteral("\r\n2\tAna ")));

    // On a page that has no table to copy, nothing is copied.
    ventana.Paginas->setCurrentIndex(1);
    // Page 1 has no table, so the earlier text must survive the trigger.
    Portapapeles::Copiar(QStringLiteral("antes"));
    copiar->trigger();
    QCOMPARE(LeidoDelPortapapeles(), QStringLiteral("antes"));
}

void TestPortapapeles::rejillaDeLaVentana()
{
    ManualClock reloj;
    TFrmListaVueltas ventana(reloj);
    // A snapshot with a single runner, number 7, and one lap of 5 s gives a grid of one column and
    // one row.
    ventana.TarvelEstado(
        QStringLiteral("x"), {QStringLiteral("7\t1\tSiete")},
        {FormatearLineaVuelta(7, QStringLiteral("Siete"), 1, 5 * Segundo, 5 * Segundo, {}, 0)});
    ventana.CopiarRejilla1->trigger();
    QCOMPARE(LeidoDelPortapapeles(), QStringLiteral("Num.\t7-Siete\t\r\n1\t05.000\t\r\n"));
}

QTEST_MAIN(TestPortapapeles)
#include "test_portapapeles.moc"
