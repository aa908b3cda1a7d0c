/*
 * Tests the race window's log page. TModeloLog turns log text into coloured lines and finds a
 * competitor key inside a line. TPaginaLog loads the log that sits beside a race file, including
 * missing, UTF-16 and unreadable logs; it paints its rows and copies lines to the clipboard. The
 * race window's pop-up menu offers the log actions only while the log page is current. Each test
 * first writes its log into a temporary configuration folder with test::writeFile; the page
 * derives the log's path from the data path it is given.
 */
#include "base/clock.h"
#include "base/colors.h"
#include "base/global.h"
#include "common/testsupport.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/modelolog.h"
#include "racewindow/paginalog.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

namespace {

// Splits on '|' so one literal lists every expected line; an empty input gives a list with one
// empty string.
QStringList Lista(const char *textos)
{
    return QString::fromUtf8(textos).split(QLatin1Char('|'));
}

// Flattens the model's lines to their texts so a whole load can be compared at once.
QStringList Textos(const TModeloLog &modelo)
{
    QStringList textos;
    for (const LineaLog &linea : modelo.Lineas())
        textos << linea.texto;
    return textos;
}

QColor Pixel(const QImage &imagen, const QPoint &punto)
{
    return imagen.pixelColor(punto);
}

} // namespace

class TestPaginaLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void colores_data();
    void colores();
    void cocheDeLinea_data();
    void cocheDeLinea();
    void cargarLog();
    void logQueFalta();
    void logSinExtension();
    void logIlegible();
    void dibujo();
    void copiarLog();
    void menuDeLaVentana();

private:
    QTemporaryDir carpeta;
};

void TestPaginaLog::initTestCase()
{
    QVERIFY(carpeta.isValid());
    FijarCarpetaConfiguracion(carpeta.path());
}

// Each row gives raw log text, the lines expected after reading, and each line's colour; letters A
// to F pick silver, blue, lime, red, yellow and purple, and the letter itself is removed from the
// text.
void TestPaginaLog::colores_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("lineas");
    QTest::addColumn<QList<TColor>>("colores");

    QTest::newRow("A") << "Atexto" << Lista("texto") << QList<TColor>{Colores::clSilver};
    QTest::newRow("B") << "Btexto" << Lista("texto") << QList<TColor>{Colores::clBlue};
    QTest::newRow("C") << "Ctexto" << Lista("texto") << QList<TColor>{Colores::clLime};
    QTest::newRow("D") << "Dtexto" << Lista("texto") << QList<TColor>{Colores::clRed};
    QTest::newRow("E") << "Etexto" << Lista("texto") << QList<TColor>{Colores::clYellow};
    QTest::newRow("F") << "Ftexto" << Lista("texto") << QList<TColor>{Colores::clPurple};
    // A line whose first character sorts below 'A', a digit here, keeps that character and is
    // drawn white.
    QTest::newRow("below A: the whole line in white")
        << "12:00 salida" << Lista("12:00 salida") << QList<TColor>{Colores::clWhite};
    // Any other first character is removed, and the line takes the colour of the line before it:
    // "Gdos" and "xtres" both stay red after "Duno".
    QTest::newRow("another letter keeps the colour before")
        << "Duno\nGdos\nxtres" << Lista("uno|dos|tres")
        << QList<TColor>{Colores::clRed, Colores::clRed, Colores::clRed};
    // With no line before it, such a character gives the button face colour.
    QTest::newRow("another letter first: button face")
        << "Guno" << Lista("uno") << QList<TColor>{Colores::clBtnFace};
    // CR LF endings and blank lines are dropped, so "Cuno\r\n\r\n\nEdos\r\n" yields two lines.
    QTest::newRow("empty lines skipped")
        << "Cuno\r\n\r\n\nEdos\r\n"
        << Lista("uno|dos") << QList<TColor>{Colores::clLime, Colores::clYellow};
}

void TestPaginaLog::colores()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, lineas);
    QFETCH(QList<TColor>, colores);
    const std::vector<LineaLog> leidas = TModeloLog::LeerLineas(texto);
    QStringList textos;
    QList<TColor> leidos;
    for (const LineaLog &linea : leidas) {
        textos << linea.texto;
        leidos << linea.color;
    }
    QCOMPARE(textos, lineas);
    QCOMPARE(leidos, colores);
}

// The key is the 14th and 15th characters, with blanks trimmed: "12:00:05 vta 05 pasa" gives "05",
// and " 7" gives "7"; blanks only or a line too short give an empty key.
void TestPaginaLog::cocheDeLinea_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<QString>("clave");
    QTest::newRow("number at 14 and 15") << "12:00:05 vta 05 pasa"
                                         << "05";
    QTest::newRow("one digit, blanks trimmed") << "12:00:05 vta  7 pasa"
                                               << "7";
    QTest::newRow("blanks only") << "12:00:05 vta    sin coche"
                                 << "";
    QTest::newRow("short line") << "corta"
                                << "";
}

void TestPaginaLog::cocheDeLinea()
{
    QFETCH(QString, linea);
    QFETCH(QString, clave);
    QCOMPARE(TModeloLog::CocheDeLinea(linea), clave);
}

// The log beside the race file: its lines in their colours, the last one selected. The line
// with D, 12 characters and number 05 is red and belongs to competitor 05.
void TestPaginaLog::cargarLog()
{
    // The data file itself is never written; only the .log beside it is read.
    const QString datos = carpeta.filePath(QStringLiteral("carrera.dat"));
    QVERIFY(test::writeFile(
        carpeta.filePath(QStringLiteral("carrera.log")),
        "A12:00:00 Salida\r\nD12:00:05 vta 05 sale de pista\r\n\r\nB12:00:09 vta 07 "
        "mejor vuelta\r\n"));
    TPaginaLog pagina;
    QAbstractItemModelTester comprobador(pagina.Modelo);
    pagina.CargarLog(datos);
    QCOMPARE(Textos(*pagina.Modelo), QStringList({QStringLiteral("12:00:00 Salida"),
                                                  QStringLiteral("12:00:05 vta 05 sale de pista"),
                                                  QStringLiteral("12:00:09 vta 07 mejor vuelta")}));
    QCOMPARE(pagina.Modelo->Lineas()[1].color, Colores::clRed);
    QCOMPARE(TModeloLog::CocheDeLinea(pagina.Modelo->Lineas()[1].texto), QStringLiteral("05"));
    // After a load the last line is current, so the selected key is that of "vta 07".
    QCOMPARE(pagina.LBLog->currentIndex().row(), 2);
    QCOMPARE(pagina.ClaveSeleccionada(), QStringLiteral("07"));

    // A UTF-16 log reads as well.
    QVERIFY(test::writeFile(carpeta.filePath(QStringLiteral("otra.log")),
                            QByteArray("\xFF\xFE", 2) +
                                QByteArray(reinterpret_cast<const char *>(u"Cañón\r\n"), 14)));
    // The UTF-16 log starts with a byte-order mark; its first character 'C' is the colour letter,
    // so the text loses it and the line is lime. Loading another file replaces the earlier lines.
    pagina.CargarLog(carpeta.filePath(QStringLiteral("otra.dat")));
    QCOMPARE(Textos(*pagina.Modelo), QStringList{QStringLiteral("añón")});
    QCOMPARE(pagina.Modelo->Lineas()[0].color, Colores::clLime);
}

void TestPaginaLog::logQueFalta()
{
    TPaginaLog pagina;
    const QString datos = carpeta.filePath(QStringLiteral("nada.dat"));
    // A missing log becomes a single red line: the log path followed by the message.
    pagina.CargarLog(datos);
    QCOMPARE(Textos(*pagina.Modelo), QStringList{carpeta.filePath(QStringLiteral("nada.log")) +
                                                 QStringLiteral(" Log file not available")});
    QCOMPARE(pagina.Modelo->Lineas()[0].color, Colores::clRed);
}

// The last 4 characters are replaced even when they are no extension.
void TestPaginaLog::logSinExtension()
{
    QVERIFY(test::writeFile(carpeta.filePath(QStringLiteral("car.log")), "Cencontrado\r\n"));
    TPaginaLog pagina;
    // "carrera" loses its last 4 characters, leaving "car", and gains ".log", so car.log is read.
    pagina.CargarLog(carpeta.filePath(QStringLiteral("carrera")));
    QCOMPARE(Textos(*pagina.Modelo), QStringList{QStringLiteral("encontrado")});
}

void TestPaginaLog::logIlegible()
{
    // A folder named carpeta.log exists but cannot be read as a file, which gives the reading
    // error.
    QVERIFY(QDir(carpeta.path()).mkpath(QStringLiteral("carpeta.log")));
    TPaginaLog pagina;
    pagina.CargarLog(carpeta.filePath(QStringLiteral("carpeta.dat")));
    QCOMPARE(pagina.Modelo->rowCount(), 1);
    const LineaLog &linea = pagina.Modelo->Lineas()[0];
    QVERIFY2(linea.texto.endsWith(QStringLiteral(" loading ") +
                                  carpeta.filePath(QStringLiteral("carpeta.log"))),
             qPrintable(linea.texto));
    // The error line has text before " loading ", so the message is not empty.
    QVERIFY(!linea.texto.startsWith(QStringLiteral(" loading ")));
    QCOMPARE(linea.color, Colores::clRed);
}

// Black rows of 16 pixels; a selected red line is drawn on red, other selected lines on the
// selection colour.
void TestPaginaLog::dibujo()
{
    QVERIFY(test::writeFile(carpeta.filePath(QStringLiteral("dibujo.log")),
                            "Dprimera roja\r\nCsegunda verde\r\nDtercera roja\r\n"));
    TPaginaLog pagina;
    pagina.resize(400, 200);
    pagina.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pagina));
    pagina.CargarLog(carpeta.filePath(QStringLiteral("dibujo.dat")));
    // Each row is exactly AltoLinea pixels tall.
    QCOMPARE(pagina.LBLog->visualRect(pagina.Modelo->index(0)).height(), TPaginaLog::AltoLinea);
    // A whole line, descenders too, fits its row below the top margin.
    QVERIFY(QFontMetrics(pagina.LBLog->font()).height() <= TPaginaLog::AltoLinea - 2);

    // Samples a pixel 3 pixels inside the row's right edge at mid height, where no text is drawn,
    // so it shows the background alone.
    const auto fondo = [&pagina](int fila) {
        const QImage imagen = pagina.LBLog->viewport()->grab().toImage();
        const QRect rect = pagina.LBLog->visualRect(pagina.Modelo->index(fila));
        return Pixel(imagen, QPoint(rect.right() - 3, rect.center().y()));
    };
    QCOMPARE(fondo(0), QColor(Qt::black));
    // Row 2, the last line, is current after the load; being red, it is drawn on pure red.
    QCOMPARE(fondo(2), QColor(255, 0, 0));
    pagina.LBLog->setCurrentIndex(pagina.Modelo->index(1));
    // Once row 1 is selected, row 2 is back on black and row 1 is drawn on the active palette's
    // highlight.
    QCOMPARE(fondo(2), QColor(Qt::black));
    QCOMPARE(fondo(1), pagina.LBLog->palette().color(QPalette::Active, QPalette::Highlight));
    // A selected blue line is written in aqua.
    QVERIFY(test::writeFile(carpeta.filePath(QStringLiteral("azul.log")), "BWWWWWWWW\r\n"));
    pagina.CargarLog(carpeta.filePath(QStringLiteral("azul.dat")));
    const QImage azul = pagina.LBLog->viewport()->grab().toImage();
    const QRect fila = pagina.LBLog->visualRect(pagina.Modelo->index(0));
    bool aqua = false;
    // The single line is selected; the first 80 pixels must contain at least one aqua-like pixel:
    // low red, high green and blue.
    for (int x = fila.left(); x < fila.left() + 80; ++x) {
        for (int y = fila.top(); y <= fila.bottom(); ++y) {
            const QColor c = Pixel(azul, QPoint(x, y));
            aqua = aqua || (c.red() < 60 && c.green() > 200 && c.blue() > 200);
        }
    }
    QVERIFY(aqua);
    // A line of letter "A" is written light on the black list, not black on black.
    QVERIFY(
        test::writeFile(carpeta.filePath(QStringLiteral("gris.log")), "AWWWWWWWW\r\nCotra\r\n"));
    pagina.CargarLog(carpeta.filePath(QStringLiteral("gris.dat")));
    // Two lines leave the last one current, so the "A" line is drawn unselected; more than 20
    // light pixels show its text.
    QCOMPARE(pagina.LBLog->currentIndex().row(), 1);
    const QImage gris = pagina.LBLog->viewport()->grab().toImage();
    const QRect filaGris = pagina.LBLog->visualRect(pagina.Modelo->index(0));
    int claros = 0;
    for (int x = filaGris.left(); x < filaGris.left() + 80; ++x) {
        for (int y = filaGris.top(); y <= filaGris.bottom(); ++y) {
            const QColor c = Pixel(gris, QPoint(x, y));
            claros += c.red() > 150 && c.green() > 150 && c.blue() > 150 ? 1 : 0;
        }
    }
    QVERIFY(claros > 20);
    // Below the last line the list is black too.
    const QImage imagen = pagina.LBLog->viewport()->grab().toImage();
    // A point 5 pixels above the viewport's bottom lies below every row.
    QCOMPARE(Pixel(imagen, QPoint(10, imagen.height() - 5)), QColor(Qt::black));
}

void TestPaginaLog::copiarLog()
{
    QVERIFY(test::writeFile(
        carpeta.filePath(QStringLiteral("copia.log")),
        "A12:00:00 vta 05 uno\r\nB12:00:01 vta 07 dos\r\nC12:00:02 vta 05 tres\r\n"));
    TPaginaLog pagina;
    pagina.CargarLog(carpeta.filePath(QStringLiteral("copia.dat")));
    // An empty key copies every line, each followed by CR LF; the key "05" copies only the lines
    // whose key is 05.
    pagina.CopiarLog(QString());
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        QStringLiteral("12:00:00 vta 05 uno\r\n12:00:01 vta 07 dos\r\n12:00:02 vta 05 tres\r\n"));
    pagina.CopiarLog(QStringLiteral("05"));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("12:00:00 vta 05 uno\r\n12:00:02 vta 05 tres\r\n"));
}

// The race window shows the log of the file it opens; its pop-up menu copies the log on the
// "Log" page and offers "Copiar log del coche" only there, for a line with a competitor.
void TestPaginaLog::menuDeLaVentana()
{
    const QString datos = carpeta.filePath(QStringLiteral("ventana.dat"));
    QVERIFY(test::writeFile(datos, "-1\r\n"));
    QVERIFY(test::writeFile(carpeta.filePath(QStringLiteral("ventana.log")),
                            "A12:00:00 vta 05 uno\r\nB12:00:01 vta    libre\r\n"));
    ManualClock reloj;
    TFrmListaVueltas ventana(reloj);
    ventana.AbrirFichero(datos);
    // Opening the data file also loads the log beside it into the window's log page.
    TPaginaLog &pagina = *ventana.PanelLog;
    QCOMPARE(pagina.Modelo->rowCount(), 2);

    // The menu is found as the parent of the per-competitor action.
    auto *menu = qobject_cast<QMenu *>(pagina.Vereventodeestecoche1->parent());
    QVERIFY(menu);
    ventana.Paginas->setCurrentIndex(0);
    // Emitting aboutToShow runs the menu's update without opening the menu.
    emit menu->aboutToShow();
    QCOMPARE(pagina.Copiaralportapales1->text(), QStringLiteral("&Copiar al portapales"));
    // On any page other than the log page, the per-competitor action is hidden.
    QVERIFY(!pagina.Vereventodeestecoche1->isVisible());

    ventana.Paginas->setCurrentIndex(TPaginaLog::PaginaLog);
    emit menu->aboutToShow();
    QCOMPARE(pagina.Vereventodeestecoche1->text(), QStringLiteral("Copiar log del coche"));
    QVERIFY(pagina.Vereventodeestecoche1->isVisible());
    // The last line is selected and belongs to no competitor.
    QVERIFY(!pagina.Vereventodeestecoche1->isEnabled());
    pagina.LBLog->setCurrentIndex(pagina.Modelo->index(0));
    emit menu->aboutToShow();
    QVERIFY(pagina.Vereventodeestecoche1->isEnabled());
    // Only the line of competitor 05 reaches the clipboard.
    pagina.Vereventodeestecoche1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12:00:00 vta 05 uno\r\n"));
    // The general copy takes every line whatever the selection.
    pagina.Copiaralportapales1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("12:00:00 vta 05 uno\r\n12:00:01 vta    libre\r\n"));
}

QTEST_MAIN(TestPaginaLog)
#include "test_paginalog.moc"
