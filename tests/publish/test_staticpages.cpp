#include "base/global.h"
#include "common/testsupport.h"
#include "publish/staticpages.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

// The pages written for a static host load the browser's MQTT client and the broker transport
// before their own scripts, from wherever in the tree they sit.
class TestStaticPages : public QObject
{
    Q_OBJECT

private slots:
    void pagesLoadTheBrokerTransportFirst();
};

void TestStaticPages::pagesLoadTheBrokerTransportFirst()
{
    QTemporaryDir settings;
    FijarCarpetaConfiguracion(settings.path());
    QTemporaryDir pages;
    QTemporaryDir site;
    QVERIFY(test::writeFile(pages.filePath(QStringLiteral("index.html")),
                            "<html><head><script src=\"list.js\"></script></head></html>"));
    QVERIFY(QDir(pages.path()).mkpath(QStringLiteral("race/scoreboard")));
    QVERIFY(test::writeFile(pages.filePath(QStringLiteral("race/scoreboard/index.html")),
                            "<html><head></head><body></body></html>"));
    QVERIFY(test::writeFile(pages.filePath(QStringLiteral("race/style.css")), "body{}"));

    writeStaticPages(pages.path(), site.path());

    QCOMPARE(test::readFile(site.filePath(QStringLiteral("index.html"))),
             QByteArray("<html><head><script src=\"mqtt.min.js\"></script>\n"
                        "<script src=\"quenlapbroker.js\"></script>\n"
                        "<script src=\"list.js\"></script></head></html>"));
    QCOMPARE(test::readFile(site.filePath(QStringLiteral("race/scoreboard/index.html"))),
             QByteArray("<html><head><script src=\"../../mqtt.min.js\"></script>\n"
                        "<script src=\"../../quenlapbroker.js\"></script>\n"
                        "</head><body></body></html>"));
    QCOMPARE(test::readFile(site.filePath(QStringLiteral("race/style.css"))), QByteArray("body{}"));
    QVERIFY(test::readFile(site.filePath(QStringLiteral("mqtt.min.js"))).contains("var mqtt="));
    QVERIFY(test::readFile(site.filePath(QStringLiteral("quenlapbroker.js")))
                .contains("window.WebSocket"));
    // The monitor page's look, which only the viewer would otherwise answer.
    QVERIFY(test::readFile(site.filePath(QStringLiteral("static/monitor-look.js")))
                .contains("\"columns\""));
    // And the scoreboard's pictures, which the page stretches to the size it wants.
    for (const char *picture :
         {"static/monitor/background", "static/monitor/strip", "static/monitor/clock/running",
          "static/monitor/laps/stopped", "api/scoreboard/logo", "api/scoreboard/clock"})
        QVERIFY2(test::readFile(site.filePath(QLatin1String(picture) + QStringLiteral(".png")))
                     .startsWith("\x89PNG"),
                 picture);
}

// The pictures are drawn: a GUI application (offscreen in the tests).
QTEST_MAIN(TestStaticPages)
#include "test_staticpages.moc"
