/*
 * Runs quenlap-cli render scoreboard on the sample race and measures the PNG it writes. Two runs
 * give a column width, a legend width and a line height, and each layout option is then checked
 * against them. Settings are read from a temporary folder named by QUENLAP_CONFIG_DIR, where one
 * test writes a tarvel.ini to show that its [VideoBanner] values act as defaults the options
 * override. Bad arguments must exit with 2 and a missing race file with 1, and both must print to
 * the error stream.
 */
#include "common/testsupport.h"

#include <QDataStream>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap::test;

namespace {

// The sample race that every run draws.
const QString Muestra = QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat");

// The width and height a PNG file's header gives; invalid when it is not a PNG.
QSize TamanoPng(const QString &fichero)
{
    const QByteArray datos = readFile(fichero);
    if (datos.size() < 24 || !datos.startsWith("\x89PNG\r\n\x1a\n"))
        return QSize();
    // Width and height are the two 32-bit numbers at offsets 16 to 23; QDataStream reads
    // big-endian by default, the order PNG uses. Unlike the charts' test, the IHDR type is not
    // checked.
    QDataStream lector(datos.mid(16, 8));
    quint32 ancho = 0, alto = 0;
    lector >> ancho >> alto;
    return QSize(int(ancho), int(alto));
}

} // namespace

class TestRenderScoreboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        // The settings directory points at the temporary folder, where the only settings file is
        // the tarvel.ini that ajustesPorDefecto writes there.
        qputenv("QUENLAP_CONFIG_DIR", carpeta.path().toUtf8());
    }

    // The strip's size from its options: columns of one width, a legend, cells of 2 to 4 lines.
    void tamanos()
    {
        const auto dibujar = [this](const QStringList &opciones) { return Dibujar(opciones); };
        const QSize dos = dibujar({QStringLiteral("--max"), QStringLiteral("2")});
        const QSize tres = dibujar({QStringLiteral("--max"), QStringLiteral("3")});
        QVERIFY(dos.isValid());
        // From the checks below, --max 3 draws four columns and a legend and --max 2 three, so the
        // difference is one column: with 200-pixel columns and a 50-pixel legend, widths are 650
        // and 850, and 850 − 4 × 200 = 50.
        const int columna = tres.width() - dos.width();
        QVERIFY(columna > 0);
        const int leyenda = tres.width() - 4 * columna;
        QVERIFY(leyenda > 0 && leyenda < columna);
        QCOMPARE(tres.height(), dos.height());
        // Both strips are four lines tall, and the height must divide evenly by four.
        const int linea = tres.height() / 4;
        QCOMPARE(tres.height(), 4 * linea);

        // Without the legend only the four columns remain.
        QCOMPARE(
            dibujar({QStringLiteral("--max"), QStringLiteral("3"), QStringLiteral("--no-legend")}),
            QSize(4 * columna, tres.height()));
        // Dropping diff and best leaves two of the four lines.
        QCOMPARE(dibujar({QStringLiteral("--max"), QStringLiteral("3"), QStringLiteral("--no-diff"),
                          QStringLiteral("--no-best")}),
                 QSize(tres.width(), 2 * linea));
        // Vertical stacks the four cells: one column wide and four strips tall.
        QCOMPARE(
            dibujar({QStringLiteral("--max"), QStringLiteral("3"), QStringLiteral("--vertical")}),
            QSize(columna, 4 * tres.height()));
        // Leaving out the title must not change the size.
        QCOMPARE(
            dibujar({QStringLiteral("--max"), QStringLiteral("3"), QStringLiteral("--no-title")}),
            tres);
        // A larger font makes a larger strip.
        const QSize grande = dibujar({QStringLiteral("--max"), QStringLiteral("3"),
                                      QStringLiteral("--font-size"), QStringLiteral("24")});
        QVERIFY(grande.width() > tres.width() && grande.height() > tres.height());
        // Another font family only has to draw without error.
        QVERIFY(dibujar({QStringLiteral("--font"), QStringLiteral("Liberation Serif")}).isValid());
    }

    void errores_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("estado");

        const QString salida = QStringLiteral("x.png");
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("--output"), salida, QStringLiteral("no-such-race.dat")}
            << 1;
        QTest::newRow("no output") << QStringList{Muestra} << 2;
        QTest::newRow("no file") << QStringList{QStringLiteral("--output"), salida} << 2;
        QTest::newRow("bad max") << QStringList{QStringLiteral("--max"), QStringLiteral("x"),
                                                QStringLiteral("--output"), salida, Muestra}
                                 << 2;
        QTest::newRow("negative max") << QStringList{QStringLiteral("--max"), QStringLiteral("-1"),
                                                     QStringLiteral("--output"), salida, Muestra}
                                      << 2;
        QTest::newRow("font size 0")
            << QStringList{QStringLiteral("--font-size"), QStringLiteral("0"),
                           QStringLiteral("--output"), salida, Muestra}
            << 2;
        // --size, which the chart renders take, is refused here.
        QTest::newRow("size is not taken")
            << QStringList{QStringLiteral("--size"), QStringLiteral("10x10"),
                           QStringLiteral("--output"), salida, Muestra}
            << 2;
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--wide"), QStringLiteral("--output"), salida, Muestra}
            << 2;
    }

    void errores()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, estado);
        const ProgramRun run = runProgram(
            QStringLiteral("quenlap-cli"),
            QStringList{QStringLiteral("render"), QStringLiteral("scoreboard")} + argumentos,
            60000);
        QCOMPARE(run.exitCode, estado);
        QVERIFY(!run.errors.isEmpty());
    }

    // The [VideoBanner] settings are the defaults; the options go over them.
    void ajustesPorDefecto()
    {
        const QString ini = carpeta.filePath(QStringLiteral("tarvel.ini"));
        // The file sets two drivers and the vertical layout; its lines end with CRLF.
        QVERIFY(writeFile(ini, "[VideoBanner]\r\nNumeroPilotos=2\r\nVertical=1\r\n"));
        const auto dibujar = [this](const QStringList &opciones) { return Dibujar(opciones); };
        const QSize vertical = dibujar({});
        const QSize cuatro = dibujar({QStringLiteral("--max"), QStringLiteral("4")});
        // The file is removed before the checks, so a failing check does not leave it for later
        // tests.
        QFile::remove(ini);
        QVERIFY(vertical.isValid() && cuatro.isValid());
        QCOMPARE(cuatro.width(), vertical.width());
        // Both stay one column wide; the file's 2 gives three cells and --max 4 gives five, so the
        // heights are in the ratio 5:3.
        QCOMPARE(cuatro.height() * 3, vertical.height() * 5);
    }

private:
    // The size of the strip drawn of the sample race with those options; invalid on failure.
    QSize Dibujar(const QStringList &opciones) const
    {
        const QString salida = carpeta.filePath(QStringLiteral("sb.png"));
        // An old picture is removed first, so a run that writes nothing cannot be measured from an
        // earlier file.
        QFile::remove(salida);
        const ProgramRun run =
            runProgram(QStringLiteral("quenlap-cli"),
                       QStringList{QStringLiteral("render"), QStringLiteral("scoreboard")} +
                           opciones + QStringList{QStringLiteral("--output"), salida, Muestra},
                       60000);
        // Any exit code but 0 gives an invalid size, which the callers' checks catch.
        return run.exitCode == 0 ? TamanoPng(salida) : QSize();
    }

    // Holds both the settings directory and the output picture for every test of the object.
    QTemporaryDir carpeta;
};

QTEST_GUILESS_MAIN(TestRenderScoreboard)
#include "test_render_scoreboard.moc"
