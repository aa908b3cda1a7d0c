/*
 * Runs the quenlap program as a child process against a throwaway Mosquitto broker, and follows
 * the broker's topics under a "club" prefix through a test subscriber. One test runs twice: once
 * with the broker given as the --publish argument, and once with it written into the [WEB]
 * settings. It expects the race list, then a race state with its laps, then on exit an empty list
 * and an offline notice from the viewer itself. The other test kills the process and expects the
 * broker to publish offline for it. In both tests the broker and subscriber are started before the
 * viewer, so the subscriber is listening before the viewer's first message.
 */
#include "base/global.h"
#include "base/inifile.h"
#include "common/mosquittobroker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

// The viewer as a program publishes the races it shows, asked by its start-up argument or by
// its settings, and keeps its race copies and timing whatever the broker does.
class TestPublicarVisor : public QObject
{
    Q_OBJECT

private slots:
    void publicaLasCarrerasQueMuestra_data();
    void publicaLasCarrerasQueMuestra();
    void unVisorQueDesapareceQuedaFueraDeLinea();
};

void TestPublicarVisor::publicaLasCarrerasQueMuestra_data()
{
    // True passes the broker URL on the command line; false leaves the command line with only the
    // race file and writes the broker into the ini file of the settings folder.
    QTest::addColumn<bool>("porArgumento");
    QTest::newRow("--publish URL") << true;
    QTest::newRow("[WEB] Publicar and Broker") << false;
}

void TestPublicarVisor::publicaLasCarrerasQueMuestra()
{
    QFETCH(bool, porArgumento);
    test::MosquittoBroker broker;
    QVERIFY2(broker.start(), broker.log().constData());
    test::MqttSubscriber follower;
    // "club/#" covers every topic checked below: club/races, club/race/<id>/state and club/viewer.
    QVERIFY(follower.start(broker.port(), QStringLiteral("club/#")));

    // The same folder is the configuration folder, through both FijarCarpetaConfiguracion and
    // QUENLAP_CONFIG_DIR, and the working directory, so the ini written here is the one the child
    // process reads.
    QTemporaryDir folder;
    QStringList arguments{QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat")};
    if (porArgumento) {
        arguments << QStringLiteral("--publish") << broker.url(QStringLiteral("club"));
    } else {
        FijarCarpetaConfiguracion(folder.path());
        IniFile ini(RutaQuenlapIni());
        ini.writeBool(QStringLiteral("WEB"), QStringLiteral("Publicar"), true);
        ini.writeString(QStringLiteral("WEB"), QStringLiteral("Broker"),
                        broker.url(QStringLiteral("club")));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Offscreen lets the GUI program run with no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QUENLAP_CONFIG_DIR"), folder.path());
    // Nothing in the test closes the viewer, so waitForFinished below only succeeds if the program
    // ends by itself.
    environment.insert(QStringLiteral("QUENLAP_QUIT_AFTER_MS"), QStringLiteral("6000"));
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.setWorkingDirectory(folder.path());
    viewer.start(QStringLiteral(QUENLAP_BIN_DIR "/quenlap"), arguments);
    // The sample file holds a single race, so the list must have exactly one entry.
    QVERIFY(follower.waitFor(
        [](const auto &m) {
            const QJsonArray races = QJsonDocument::fromJson(m.payload).array();
            return m.topic == QLatin1String("club/races") && races.size() == 1;
        },
        60000));
    // The race id is not known beforehand, so the topic is matched by prefix and suffix; 197 is
    // the lap count the test expects from the sample file.
    QVERIFY(follower.waitFor(
        [](const auto &m) {
            return m.topic.startsWith(QLatin1String("club/race/")) &&
                   m.topic.endsWith(QLatin1String("/state")) &&
                   QJsonDocument::fromJson(m.payload)[u"laps"].toArray().size() == 197;
        },
        60000));
    QVERIFY(viewer.waitForFinished(60000));
    QCOMPARE(viewer.exitCode(), 0);
    // Closing, the viewer takes its race off the list and says it has gone.
    QVERIFY(follower.waitFor(
        [](const auto &m) {
            return m.topic == QLatin1String("club/races") &&
                   QJsonDocument::fromJson(m.payload).array().isEmpty();
        },
        10000));
    // Here the offline notice follows a clean exit with code 0, unlike the killed viewer in the
    // next test.
    QVERIFY(follower.waitFor(
        [](const auto &m) {
            return m.topic == QLatin1String("club/viewer") && m.payload == "offline";
        },
        10000));
}

void TestPublicarVisor::unVisorQueDesapareceQuedaFueraDeLinea()
{
    test::MosquittoBroker broker;
    QVERIFY2(broker.start(), broker.log().constData());
    test::MqttSubscriber follower;
    // Only club/viewer is subscribed, so the waits below can match on the payload alone.
    QVERIFY(follower.start(broker.port(), QStringLiteral("club/viewer")));
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QUENLAP_CONFIG_DIR"), folder.path());
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.setWorkingDirectory(folder.path());
    viewer.start(QStringLiteral(QUENLAP_BIN_DIR "/quenlap"),
                 {QStringLiteral(QUENLAP_SAMPLES "/sample-race.dat"), QStringLiteral("--publish"),
                  broker.url(QStringLiteral("club"))});
    // Waiting for "online" makes sure the viewer is connected before it is killed, so an offline
    // notice afterwards can only come from the broker.
    QVERIFY(follower.waitFor([](const auto &m) { return m.payload == "online"; }, 60000));
    // Gone without a word, as a crash or a cut cable leave it: the broker says it for the viewer.
    viewer.kill();
    QVERIFY(viewer.waitForFinished(10000));
    // The wait is longer than the 10 s allowed after a clean close.
    QVERIFY(follower.waitFor([](const auto &m) { return m.payload == "offline"; }, 60000));
}

QTEST_GUILESS_MAIN(TestPublicarVisor)
#include "test_publicar_visor.moc"
