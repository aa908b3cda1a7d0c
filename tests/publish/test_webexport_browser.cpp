#include "common/mosquittobroker.h"
#include "common/testsupport.h"
#include "publish/brokeraddress.h"
#include "publish/mqttclient.h"
#include "publish/staticpages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace quenlap;

namespace {

constexpr int Patience = 60000;

// The page's text once it shows every wanted text, or whatever it showed when time ran out.
struct PageRun
{
    bool found = false;
    QString text;
};

void startBrowser(QProcess &browser, const QUrl &page, const QStringList &wanted)
{
    browser.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral(QUENLAP_TESTS_DIR "/common/browserpage.py"),
                              page.toString(), QStringLiteral("40")} +
                      wanted);
}

PageRun pageRun(QProcess &browser)
{
    if (!browser.waitForFinished(Patience))
        return {};
    const QJsonObject result = QJsonDocument::fromJson(browser.readAllStandardOutput()).object();
    return {result.value(u"found").toBool(), result.value(u"text").toString()};
}

} // namespace

// The pages written for a static host, opened in headless Chromium from files, follow a race
// through the broker's WebSocket listener: the retained state first, then live laps.
class TestWebExportBrowser : public QObject
{
    Q_OBJECT

private slots:
    void pageFollowsTheBroker();
};

void TestWebExportBrowser::pageFollowsTheBroker()
{
    test::MosquittoBroker broker;
    QVERIFY2(broker.start(), broker.log().constData());
    MqttClient viewer(BrokerAddress::parse(broker.url(QStringLiteral("club"))));
    QVERIFY(
        QTest::qWaitFor([&] { return viewer.state() == MqttClient::State::Connected; }, Patience));
    viewer.publishRetained(QStringLiteral("club/race/3/state"),
                           R"({"state":"running","competitors":[{"nombre":"Ana"},)"
                           R"({"nombre":"Luis"}],"laps":[{"numero":5,"vuelta":1}]})");

    QTemporaryDir site;
    writeStaticPages(QStringLiteral(QUENLAP_TESTS_DIR "/publish/pages"), site.path());
    QUrl page = QUrl::fromLocalFile(site.filePath(QStringLiteral("race/index.html")));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("broker"), broker.webSocketUrl());
    query.addQueryItem(QStringLiteral("prefix"), QStringLiteral("club"));
    query.addQueryItem(QStringLiteral("race"), QStringLiteral("3"));
    page.setQuery(query);

    QProcess browser;
    startBrowser(browser, page,
                 {QStringLiteral("Ana\nLuis"), QStringLiteral("laps 5/1 8/1 5/2 8/2 5/3")});
    // As the viewer does, the state that holds a lap goes out just before the lap: whether the
    // page hears the lap live or reads it in the state, it shows both laps, once each.
    QTest::qWait(3000);
    viewer.publishRetained(QStringLiteral("club/race/3/state"),
                           R"({"state":"running","competitors":[{"nombre":"Ana"},)"
                           R"({"nombre":"Luis"}],"laps":[{"numero":5,"vuelta":1},)"
                           R"({"numero":8,"vuelta":1}]})");
    viewer.publishLive(QStringLiteral("club/race/3/laps"),
                       R"({"event":"vuelta","index":1,"lap":{"numero":8,"vuelta":1}})");
    // A lap the page missed: it reads the race again from the state that holds it.
    viewer.publishRetained(QStringLiteral("club/race/3/state"),
                           R"({"state":"running","competitors":[{"nombre":"Ana"},)"
                           R"({"nombre":"Luis"}],"laps":[{"numero":5,"vuelta":1},)"
                           R"({"numero":8,"vuelta":1},{"numero":5,"vuelta":2},)"
                           R"({"numero":8,"vuelta":2}]})");
    viewer.publishLive(QStringLiteral("club/race/3/laps"),
                       R"({"event":"vuelta","index":3,"lap":{"numero":8,"vuelta":2}})");
    viewer.publishRetained(QStringLiteral("club/race/3/state"),
                           R"({"state":"running","competitors":[{"nombre":"Ana"},)"
                           R"({"nombre":"Luis"}],"laps":[{"numero":5,"vuelta":1},)"
                           R"({"numero":8,"vuelta":1},{"numero":5,"vuelta":2},)"
                           R"({"numero":8,"vuelta":2},{"numero":5,"vuelta":3}]})");
    viewer.publishLive(QStringLiteral("club/race/3/laps"),
                       R"({"event":"vuelta","index":4,"lap":{"numero":5,"vuelta":3}})");
    const PageRun run = pageRun(browser);
    QVERIFY2(run.found, qPrintable(run.text + QString::fromUtf8(browser.readAllStandardError())));
    QVERIFY(run.text.contains(QLatin1String("state running")));
    QVERIFY(!run.text.contains(QLatin1String("8/1 8/1")));
    QVERIFY(!run.text.contains(QLatin1String("5/3 5/3")));
}

QTEST_GUILESS_MAIN(TestWebExportBrowser)
#include "test_webexport_browser.moc"
