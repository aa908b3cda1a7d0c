/*
 * Checks in headless Chromium that the pages written for a static host follow races through the
 * broker's WebSocket listener. Three helpers do the browser work: startBrowser launches a Python
 * script with the page URL, "40" and the wanted texts; followingBroker builds file URLs that carry
 * broker, prefix and race query items; pageRun turns the script's JSON output into a PageRun. One
 * test publishes a sample race through a real RacePublisher and race window, exports pages with
 * quenlap-cli, and opens the race page and the monitor page. It then opens German pages after
 * destroying the publisher. The other test publishes states and laps by hand and checks that the
 * page merges them without showing a lap twice.
 */
#include "base/clock.h"
#include "base/global.h"
#include "common/mosquittobroker.h"
#include "common/testsupport.h"
#include "displays/registrocarreras.h"
#include "publish/brokeraddress.h"
#include "publish/mqttclient.h"
#include "publish/racepublisher.h"
#include "publish/staticpages.h"
#include "racewindow/frmlistavueltas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace quenlap;

namespace {

// Milliseconds; the one limit for broker connections, CLI runs and browser runs.
constexpr int Patience = 60000;

// The page's text once it shows every wanted text, or whatever it showed when time ran out.
struct PageRun
{
    // A default PageRun (found false, empty text) is what pageRun returns when the browser does
    // not finish in time.
    bool found = false;
    QString text;
};

void startBrowser(QProcess &browser, const QUrl &page, const QStringList &wanted)
{
    // Each wanted text becomes one more argument after the URL and "40"; the script's standard
    // output is read later by pageRun.
    browser.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral(QUENLAP_TESTS_DIR "/common/browserpage.py"),
                              page.toString(), QStringLiteral("40")} +
                      wanted);
}

// The broker item is the WebSocket URL, not the MQTT one, and the prefix "club" matches the one
// the publishers use in both tests.
QUrl followingBroker(const QString &file, const test::MosquittoBroker &broker, int race)
{
    QUrl page = QUrl::fromLocalFile(file);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("broker"), broker.webSocketUrl());
    query.addQueryItem(QStringLiteral("prefix"), QStringLiteral("club"));
    query.addQueryItem(QStringLiteral("race"), QString::number(race));
    page.setQuery(query);
    return page;
}

PageRun pageRun(QProcess &browser)
{
    if (!browser.waitForFinished(Patience))
        return {};
    // Output that is not a JSON object yields an empty object, so found reads false and the test
    // fails with whatever text remains.
    const QJsonObject result = QJsonDocument::fromJson(browser.readAllStandardOutput()).object();
    QString text = result.value(u"text").toString();
    // Console lines are appended to the text so that a failure message also shows what the page
    // logged.
    for (const QJsonValue &line : result.value(u"log").toArray())
        text += QStringLiteral("\nconsole: ") + line.toString();
    return {result.value(u"found").toBool(), text};
}

} // namespace

// The pages written for a static host, opened in headless Chromium from files, follow a race
// through the broker's WebSocket listener: the retained state first, then live laps.
class TestWebExportBrowser : public QObject
{
    Q_OBJECT

private slots:
    void exportedPagesShowTheRace();
    void pageFollowsTheBroker();
};

void TestWebExportBrowser::exportedPagesShowTheRace()
{
    QTemporaryDir settings;
    FijarCarpetaConfiguracion(settings.path());
    test::MosquittoBroker broker;
    QVERIFY2(broker.start(), broker.log().constData());
    RegistroCarreras registro;
    // Held in a unique_ptr so the test can destroy it later and leave the race without a connected
    // publisher.
    auto publisher = std::make_unique<RacePublisher>(
        registro, BrokerAddress::parse(broker.url(QStringLiteral("club"))), Clock::system());
    TFrmListaVueltas window(Clock::system());
    // Publicar is called before AbrirFichero, so the race opened from the file lands in registro,
    // as the next line checks.
    window.Publicar(registro);
    window.AbrirFichero(QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat"));
    QCOMPARE(registro.Carreras().size(), std::size_t(1));
    // The browser starts only after the publisher's client reports Connected.
    QVERIFY(QTest::qWaitFor(
        [&] { return publisher->client().state() == MqttClient::State::Connected; }, Patience));

    QTemporaryDir site;
    // Exports the product's pages into site; only the exit code is checked here, and the page
    // content is checked through the browser.
    QCOMPARE(test::runProgram(QStringLiteral("quenlap-cli"),
                              {QStringLiteral("web-export"), site.path()}, Patience)
                 .exitCode,
             0);
    QProcess browser;
    // The three names come from the sample race; the run counts as found only when the page shows
    // all of them.
    startBrowser(browser,
                 followingBroker(site.filePath(QStringLiteral("carrera.html")), broker,
                                 registro.Carreras().front()->Id()),
                 {QStringLiteral("Javier Soto"), QStringLiteral("Pablo Ortega"),
                  QStringLiteral("Carmen Ruiz")});
    const PageRun run = pageRun(browser);
    // Standard error of the browser script is added so that a failure shows why the page did not
    // render.
    QVERIFY2(run.found, qPrintable(run.text + QString::fromUtf8(browser.readAllStandardError())));
    // The monitor page takes its look from the files written beside it.
    QProcess monitor;
    // "NAME" and "TIEMPO" are fixed texts of the monitor page, checked next to a competitor's
    // name.
    startBrowser(monitor,
                 followingBroker(site.filePath(QStringLiteral("monitor.html")), broker,
                                 registro.Carreras().front()->Id()),
                 {QStringLiteral("NAME"), QStringLiteral("Javier Soto"), QStringLiteral("TIEMPO")});
    const PageRun monitorRun = pageRun(monitor);
    QVERIFY2(monitorRun.found, qPrintable(monitorRun.text));

    // A viewer that has gone: its race is not shown as if it were still timed. Pages written in
    // German say so in German, their fixed texts too.
    QTemporaryDir german;
    QCOMPARE(test::runProgram(QStringLiteral("quenlap-cli"),
                              {QStringLiteral("web-export"), QStringLiteral("--language"),
                               QStringLiteral("de_DE"), german.path()},
                              Patience)
                 .exitCode,
             0);
    // The id is read while the publisher still exists, because it is needed after the reset.
    const int id = registro.Carreras().front()->Id();
    // Destroying the publisher ends its client, and the race window keeps the registry. The German
    // page must then still show a competitor together with the German words "Wiederverbindung" and
    // "Fahrer".
    publisher.reset();
    QProcess again;
    startBrowser(again,
                 followingBroker(german.filePath(QStringLiteral("carrera.html")), broker, id),
                 {QStringLiteral("Javier Soto"), QStringLiteral("Wiederverbindung"),
                  QStringLiteral("Fahrer")});
    const PageRun gone = pageRun(again);
    QVERIFY2(gone.found, qPrintable(gone.text));
}

void TestWebExportBrowser::pageFollowsTheBroker()
{
    test::MosquittoBroker broker;
    QVERIFY2(broker.start(), broker.log().constData());
    // A bare MqttClient publishes under club/ as the viewer would, so the test chooses exactly
    // which states and laps the page receives and in what order.
    MqttClient viewer(BrokerAddress::parse(broker.url(QStringLiteral("club"))));
    QVERIFY(
        QTest::qWaitFor([&] { return viewer.state() == MqttClient::State::Connected; }, Patience));
    // Published retained before the browser starts, so the page can only learn lap 5/1 by reading
    // the retained state.
    viewer.publishRetained(QStringLiteral("club/race/3/state"),
                           R"({"state":"running","competitors":[{"nombre":"Ana"},)"
                           R"({"nombre":"Luis"}],"laps":[{"numero":5,"vuelta":1}]})");

    QTemporaryDir site;
    // Uses the test's own minimal pages from the tests tree; the expected texts such as "laps 5/1
    // 8/1 ..." depend on how those pages print.
    writeStaticPages(QStringLiteral(QUENLAP_TESTS_DIR "/publish/pages"), site.path());
    const QUrl page = followingBroker(site.filePath(QStringLiteral("race/index.html")), broker, 3);

    QProcess browser;
    // The lap text lists numero/vuelta pairs in arrival order. All five laps must appear, and the
    // last lap arrives only through messages sent after the page has loaded.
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
    // Lap index 2 (5/2) is never sent live, so the page can only get it from the state published
    // just before.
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
    // 8/1 reached the page both in a state and as a live lap, so a doubled "8/1 8/1" would mean
    // the page did not merge them.
    QVERIFY(!run.text.contains(QLatin1String("8/1 8/1")));
    QVERIFY(!run.text.contains(QLatin1String("5/3 5/3")));
}

QTEST_MAIN(TestWebExportBrowser)
#include "test_webexport_browser.moc"
