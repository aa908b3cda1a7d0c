/*
 * Tests the race window's report actions. It checks that the File menu and the competitors' pop-up
 * hold the same export and print actions, and that exporting writes a PDF with the expected texts.
 * It also checks that printing to a PDF printer paints the same report, and that the print preview
 * shows at least two pages. initTestCase writes one generated race into a temporary configuration
 * folder, and each test opens it in a fresh window driven by a manual clock. PDF contents are
 * compared as text extracted by the external pdftotext tool.
 */
#include "base/clock.h"
#include "base/global.h"
#include "model/generadorcarrera.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/informeventana.h"
#include "racewindow/uiseams.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quenlap;

namespace {

// Runs pdftotext with "-" as output so the text arrives on standard output, waiting up to 60
// seconds; if the tool cannot start, the result is an empty string and the caller's contains
// checks fail.
QString Texto(const QString &pdf)
{
    QProcess proceso;
    proceso.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    proceso.waitForFinished(60000);
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

} // namespace

class TestInformeVentana : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void enLosMenus();
    void exportarEImprimir();
    void vistaPrevia();

private:
    QTemporaryDir carpeta;
    QString carrera;
};

void TestInformeVentana::initTestCase()
{
    QVERIFY(carpeta.isValid());
    FijarCarpetaConfiguracion(carpeta.path());
    // The file name carries the race's name and start, which exportarEImprimir expects back in the
    // report header, so both must change together.
    carrera = carpeta.filePath(QStringLiteral("club-20261212-201500.dat"));
    QFile fichero(carrera);
    QVERIFY(fichero.open(QIODevice::WriteOnly));
    // The generated race's bytes become the one file every test opens with AbrirFichero.
    fichero.write(FicheroCarrera(GenerarCarrera({4, 2, 5})));
}

void TestInformeVentana::enLosMenus()
{
    ManualClock reloj;
    TFrmListaVueltas ventana(reloj);
    const QList<QAction *> menus = ventana.menuBar()->actions();
    // The menu bar must hold exactly one menu, and that menu exactly two actions, in this order.
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QStringLiteral("&Archivo"));
    const QList<QAction *> archivo = menus[0]->menu()->actions();
    QCOMPARE(archivo.size(), 2);
    QCOMPARE(archivo[0]->text(), QStringLiteral("Exportar informe ..."));
    QCOMPARE(archivo[1]->text(), QStringLiteral("Imprimir ..."));
    // The competitors list's pop-up menu has them too.
    bool enPopup = false;
    // The pop-up is any QMenu child other than the File menu that contains both of the same action
    // objects, so equal texts alone would not pass.
    for (QMenu *menu : ventana.findChildren<QMenu *>())
        enPopup = enPopup || (menu != menus[0]->menu() && menu->actions().contains(archivo[0]) &&
                              menu->actions().contains(archivo[1]));
    QVERIFY(enPopup);
}

void TestInformeVentana::exportarEImprimir()
{
    ManualClock reloj;
    TFrmListaVueltas ventana(reloj);
    ventana.AbrirFichero(carrera);
    // The race copy's name gives the race's name and start.
    const TCabeceraInforme cabecera = ventana.Informe->Cabecera();
    QCOMPARE(cabecera.Nombre, QStringLiteral("club-20261212-201500"));
    QCOMPARE(cabecera.Fecha, QDateTime(QDate(2026, 12, 12), QTime(20, 15)));

    const QString pdf = carpeta.filePath(QStringLiteral("informe.pdf"));
    // Queues the path the file dialog will return, so triggering the export needs no user input.
    ui::FileDialog::setNextFileNames({pdf});
    ventana.Informe->ExportarInforme1->trigger();
    const QString exportado = Texto(pdf);
    QVERIFY(exportado.contains(QStringLiteral("Clasificación final")));
    QVERIFY(exportado.contains(QStringLiteral("Página 1 de")));

    // Printing paints the same sheet on the printer's paper.
    QPrinter impresora;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    const QString impreso = carpeta.filePath(QStringLiteral("impreso.pdf"));
    impresora.setOutputFileName(impreso);
    // The printer gets its own page size, and Imprimir draws the report onto whatever page the
    // printer has.
    impresora.setPageSize(QPageSize(QPageSize::Letter));
    ventana.Informe->Imprimir(impresora);
    const QString texto = Texto(impreso);
    QVERIFY(texto.contains(QStringLiteral("Clasificación final")));
    QVERIFY(texto.contains(QStringLiteral("Vueltas de cada piloto")));
}

void TestInformeVentana::vistaPrevia()
{
    ManualClock reloj;
    TFrmListaVueltas ventana(reloj);
    ventana.AbrirFichero(carrera);
    int paginas = 0;
    // The preview opens modal; it is read and closed as soon as it shows.
    QTimer::singleShot(0, this, [&paginas] {
        auto *vista = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        QVERIFY(vista);
        if (auto *hojas = vista->findChild<QPrintPreviewWidget *>())
            paginas = hojas->pageCount();
        // Rejecting closes the dialog, which lets trigger return.
        vista->reject();
    });
    ventana.Informe->Imprimir1->trigger();
    QVERIFY(paginas >= 2);
}

QTEST_MAIN(TestInformeVentana)
#include "test_informeventana.moc"
