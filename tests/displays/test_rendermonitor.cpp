/*
 * Runs the quenlap-cli render monitor command as a separate process on a sample race file, then
 * checks the PNG it writes and its exit code. The settings folder points to a temporary directory
 * for the whole case. The quenlap.ini in that folder is removed before each test, so only
 * ajustesDeLaCarpeta renders with a settings file. Size and colour checks read single output
 * pixels. The error table checks exit codes and the program-prefixed message.
 */
#include "common/testsupport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

namespace {

const QString Muestra = QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat");

// Every run puts the render and monitor subcommands in front of the given arguments, so callers
// pass only options and the race file; 60000 goes to runProgram as its last argument.
test::ProgramRun Ejecutar(const QStringList &argumentos)
{
    return test::runProgram(
        QStringLiteral("quenlap-cli"),
        QStringList{QStringLiteral("render"), QStringLiteral("monitor")} + argumentos, 60000);
}

} // namespace

// quenlap-cli render monitor: the Monitor page of a race's final standings as a PNG.
class TestRenderMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        // The settings folder of the program, as the viewer finds it.
        qputenv("QUENLAP_CONFIG_DIR", carpeta.path().toLocal8Bit());
    }

    // Runs before every test function, so a settings file written by one test never changes the
    // default colours that another test expects.
    void init() { QFile::remove(carpeta.filePath(QStringLiteral("quenlap.ini"))); }

    void tamanos_data()
    {
        QTest::addColumn<QStringList>("opciones");
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("default") << QStringList() << QSize(1280, 720);
        QTest::newRow("1920x1080")
            << QStringList{QStringLiteral("--size"), QStringLiteral("1920x1080")}
            << QSize(1920, 1080);
        QTest::newRow("small") << QStringList{QStringLiteral("--size"), QStringLiteral("320x200")}
                               << QSize(320, 200);
    }

    void tamanos()
    {
        QFETCH(QStringList, opciones);
        QFETCH(QSize, tamano);
        const QString png = carpeta.filePath(QStringLiteral("monitor.png"));
        const test::ProgramRun run =
            Ejecutar(opciones + QStringList{QStringLiteral("--output"), png, Muestra});
        QCOMPARE(run.exitCode, 0);
        const QImage imagen(png);
        // The default size is 1280x720 and --size takes WIDTHxHEIGHT; the pixel checks mask off
        // the alpha byte so only the RGB part is compared.
        QCOMPARE(imagen.size(), tamano);
        // The header box in its default navy near the top left.
        QCOMPARE(imagen.pixel(imagen.width() / 2, 22) & 0xFFFFFF, qRgb(0, 0, 128) & 0xFFFFFF);
    }

    void ajustesDeLaCarpeta()
    {
        QVERIFY(test::writeFile(carpeta.filePath(QStringLiteral("quenlap.ini")),
                                "[MONITOR]\nFicheroFondoMonitor=\nColorFondoMonitor=clGreen\n"
                                "ColorCabeceraMonitor=$00000080\nColorLetraMonitor=wrong\n"));
        const QString png = carpeta.filePath(QStringLiteral("ajustes.png"));
        const test::ProgramRun run = Ejecutar({QStringLiteral("--output"), png, Muestra});
        QCOMPARE(run.exitCode, 0);
        // A value that cannot be read is named in the error output, yet rendering still ends with
        // exit code 0 and the other keys take effect.
        QVERIFY(run.errors.contains("ColorLetraMonitor"));
        const QImage imagen(png);
        // No background: a white table; the strip filled with ColorFondoMonitor; the header
        // in maroon.
        QCOMPARE(imagen.pixel(5, 500) & 0xFFFFFF, 0xFFFFFFu);
        // At the default 1280x720 size this pixel lies near the bottom right corner of the image.
        QCOMPARE(imagen.pixel(1275, 715) & 0xFFFFFF, qRgb(0, 128, 0) & 0xFFFFFF);
        QCOMPARE(imagen.pixel(640, 22) & 0xFFFFFF, qRgb(128, 0, 0) & 0xFFFFFF);
    }

    void errores_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("salida");
        const QString png = QStringLiteral("x.png");
        // A race file that cannot be opened exits with 1; each usage error below (no --output, no
        // file, an unreadable size, an unknown option) exits with 2.
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("--output"), png, QStringLiteral("/nonexistent/race.dat")}
            << 1;
        QTest::newRow("no output") << QStringList{Muestra} << 2;
        QTest::newRow("no file") << QStringList{QStringLiteral("--output"), png} << 2;
        QTest::newRow("bad size") << QStringList{QStringLiteral("--size"), QStringLiteral("big"),
                                                 QStringLiteral("--output"), png, Muestra}
                                  << 2;
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--colour"), QStringLiteral("--output"), png, Muestra}
            << 2;
    }

    void errores()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, salida);
        const test::ProgramRun run = Ejecutar(argumentos);
        QCOMPARE(run.exitCode, salida);
        // Whatever the exit code, each failure message starts with the program name.
        QVERIFY(run.errors.contains("quenlap-cli: "));
    }

private:
    QTemporaryDir carpeta;
};

QTEST_MAIN(TestRenderMonitor)
#include "test_rendermonitor.moc"
