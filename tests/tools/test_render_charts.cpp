/*
 * Runs quenlap-cli render lapchart and render positions on the sample race file and checks the
 * picture size read from the PNG header, with and without --size. Failing runs must exit with the
 * expected code, print to the error stream and leave no x.png behind.
 */
#include "common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

namespace {

// The size a PNG file states in its header; empty when it is not a PNG.
QSize PngSize(const QByteArray &png)
{
    // A PNG opens with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type;
    // IHDR's width and height follow at offsets 16 and 20, which needs at least 24 bytes.
    if (png.size() < 24 || !png.startsWith("\x89PNG\r\n\x1a\n") || png.mid(12, 4) != "IHDR")
        return {};
    // Reads a big-endian 32-bit number; each byte goes through quint8 first so a char above 127 is
    // not sign-extended into the high bits.
    const auto number = [&png](int at) {
        return int(quint32(quint8(png[at])) << 24 | quint32(quint8(png[at + 1])) << 16 |
                   quint32(quint8(png[at + 2])) << 8 | quint32(quint8(png[at + 3])));
    };
    return QSize(number(16), number(20));
}

} // namespace

// quenlap-cli render lapchart|positions: the two charts of a race data file as pictures.
class TestRenderCharts : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("size");
        QTest::addColumn<QSize>("expected");
        // Without --size the picture must be 1280x720.
        QTest::newRow("lap chart")
            << QStringLiteral("lapchart") << QStringList() << QSize(1280, 720);
        QTest::newRow("lap chart, sized")
            << QStringLiteral("lapchart")
            << QStringList{QStringLiteral("--size"), QStringLiteral("640x360")} << QSize(640, 360);
        QTest::newRow("positions")
            << QStringLiteral("positions") << QStringList() << QSize(1280, 720);
        QTest::newRow("positions, sized")
            << QStringLiteral("positions")
            << QStringList{QStringLiteral("--size"), QStringLiteral("448x322")} << QSize(448, 322);
    }

    void pictures()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, size);
        QFETCH(QSize, expected);
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("chart.png"));
        const test::ProgramRun run =
            test::runProgram(QStringLiteral("quenlap-cli"),
                             QStringList{QStringLiteral("render"), what} + size +
                                 QStringList{QStringLiteral("--output"), output,
                                             QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat")},
                             60000);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(PngSize(test::readFile(output)), expected);
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // A missing input file exits with 1; a usage error, such as no --output or a positions
        // picture 99 pixels wide, exits with 2.
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("positions"), QStringLiteral("--output"),
                           QStringLiteral("x.png"), QStringLiteral("no-such-race.dat")}
            << 1;
        QTest::newRow("no output")
            << QStringList{QStringLiteral("lapchart"),
                           QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat")}
            << 2;
        QTest::newRow("positions under 100 pixels")
            << QStringList{QStringLiteral("positions"),
                           QStringLiteral("--size"),
                           QStringLiteral("99x300"),
                           QStringLiteral("--output"),
                           QStringLiteral("x.png"),
                           QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat")}
            << 2;
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QTemporaryDir folder;
        // The folder is made the current directory, where the relative x.png is looked for at the
        // end.
        QDir::setCurrent(folder.path());
        const test::ProgramRun run =
            test::runProgram(QStringLiteral("quenlap-cli"),
                             QStringList{QStringLiteral("render")} + arguments, 60000);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(!run.errors.isEmpty());
        // A failed run must not have written the output picture.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("x.png"))));
    }
};

QTEST_MAIN(TestRenderCharts)
#include "test_render_charts.moc"
