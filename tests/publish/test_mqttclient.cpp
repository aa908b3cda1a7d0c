#include "common/mosquittobroker.h"
#include "publish/brokeraddress.h"
#include "publish/mqttclient.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using quenlap::BrokerAddress;
using quenlap::MqttClient;
using quenlap::test::MosquittoBroker;
using quenlap::test::MqttSubscriber;

namespace {

constexpr int Patience = 15000;
const quenlap::RetryPauses ShortPauses{100, 400};

std::unique_ptr<MqttClient> connectedClient(const MosquittoBroker &broker)
{
    auto client = std::make_unique<MqttClient>(
        BrokerAddress::parse(broker.url(QStringLiteral("club"))), nullptr, ShortPauses);
    if (!QTest::qWaitFor([&] { return client->state() == MqttClient::State::Connected; }, Patience))
        return nullptr;
    return client;
}

} // namespace

class TestMqttClient : public QObject
{
    Q_OBJECT

private slots:
    void liveMessagesArriveOnceInOrder();
    void latecomerGetsRetainedAtOnce();
    void restartedBrokerGetsRetainedAgain();
    void unreachableBrokerIsRetriedWithGrowingPauses();
    void publishesOverTls();
    void slowBrokerNeverHoldsThePublisher();
};

void TestMqttClient::liveMessagesArriveOnceInOrder()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), broker.log().constData());
    MqttSubscriber follower;
    QVERIFY(follower.start(broker.port(), QStringLiteral("club/#")));
    const auto client = connectedClient(broker);
    QVERIFY(client);

    for (int lap = 1; lap <= 200; ++lap)
        client->publishLive(QStringLiteral("club/race/1/laps"), QByteArray::number(lap));

    QVERIFY(follower.waitFor([](const auto &m) { return m.payload == "200"; }, Patience));
    const auto laps = follower.messagesOn(QStringLiteral("club/race/1/laps"));
    QCOMPARE(laps.size(), 200);
    for (int i = 0; i < laps.size(); ++i)
        QCOMPARE(laps.at(i).payload, QByteArray::number(i + 1));
    QCOMPARE(client->dropped(), 0);
}

void TestMqttClient::latecomerGetsRetainedAtOnce()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), broker.log().constData());
    const auto client = connectedClient(broker);
    QVERIFY(client);
    client->publishRetained(QStringLiteral("club/race/1/state"), "old");
    client->publishRetained(QStringLiteral("club/race/1/state"), "current");
    client->publishRetained(QStringLiteral("club/races"), "[1]");

    MqttSubscriber latecomer;
    QVERIFY(QTest::qWaitFor(
        [&] {
            MqttSubscriber probe;
            return probe.start(broker.port(), QStringLiteral("club/races")) &&
                   probe.waitFor([](const auto &m) { return m.retained; }, 1000);
        },
        Patience));
    QVERIFY(latecomer.start(broker.port(), QStringLiteral("club/race/1/state")));
    QVERIFY(latecomer.waitFor([](const auto &m) { return m.retained; }, Patience));
    QCOMPARE(latecomer.messages().first().payload, QByteArray("current"));
}

void TestMqttClient::restartedBrokerGetsRetainedAgain()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), broker.log().constData());
    const auto client = connectedClient(broker);
    QVERIFY(client);
    client->publishRetained(QStringLiteral("club/race/7/state"), "before");
    QSignalSpy changes(client.get(), &MqttClient::stateChanged);

    broker.kill();
    QVERIFY(
        QTest::qWaitFor([&] { return client->state() == MqttClient::State::Retrying; }, Patience));
    QVERIFY(!client->lastError().isEmpty());
    // What happens while the broker is away must not be lost from the retained state.
    client->publishRetained(QStringLiteral("club/race/7/state"), "during");
    client->publishLive(QStringLiteral("club/race/7/laps"), "lost");
    QCOMPARE(client->dropped(), 1);

    QVERIFY2(broker.start(), broker.log().constData());
    QVERIFY(
        QTest::qWaitFor([&] { return client->state() == MqttClient::State::Connected; }, Patience));
    MqttSubscriber newcomer;
    QVERIFY(newcomer.start(broker.port(), QStringLiteral("club/race/7/state")));
    QVERIFY(newcomer.waitFor([](const auto &m) { return m.retained; }, Patience));
    QCOMPARE(newcomer.messages().first().payload, QByteArray("during"));
}

void TestMqttClient::unreachableBrokerIsRetriedWithGrowingPauses()
{
    MosquittoBroker nobody; // its ports are free and nothing listens on them
    MqttClient client(BrokerAddress::parse(nobody.url(QStringLiteral("club"))), nullptr,
                      ShortPauses);
    QList<int> pauses;
    connect(&client, &MqttClient::stateChanged, this, [&] {
        if (client.state() == MqttClient::State::Retrying)
            pauses.append(client.retryInMs());
    });
    QVERIFY(QTest::qWaitFor([&] { return pauses.size() >= 4; }, Patience));
    QCOMPARE(pauses.mid(0, 4), QList<int>({100, 200, 400, 400}));
    client.publishLive(QStringLiteral("club/race/1/laps"), "x");
    QCOMPARE(client.dropped(), 1);
}

void TestMqttClient::publishesOverTls()
{
    MosquittoBroker broker(true);
    QVERIFY2(broker.start(), broker.log().constData());
    MqttClient client(BrokerAddress::parse(broker.tlsUrl(QStringLiteral("club"))), nullptr,
                      ShortPauses);
    QVERIFY2(
        QTest::qWaitFor([&] { return client.state() == MqttClient::State::Connected; }, Patience),
        qPrintable(client.lastError() + QString::fromUtf8(broker.log())));
    client.publishRetained(QStringLiteral("club/races"), "[]");
    MqttSubscriber follower;
    QVERIFY(follower.start(broker.port(), QStringLiteral("club/races")));
    QVERIFY(follower.waitFor([](const auto &m) { return m.payload == "[]"; }, Patience));
}

void TestMqttClient::slowBrokerNeverHoldsThePublisher()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), broker.log().constData());
    const auto client = connectedClient(broker);
    QVERIFY(client);

    broker.freeze(true);
    const QByteArray lap(2000, 'x');
    // Were a hand-over to wait for the broker, this would never end.
    for (int i = 0; i < 5 * MqttClient::MaxWaiting; ++i)
        client->publishLive(QStringLiteral("club/race/1/laps"), lap);
    client->publishRetained(QStringLiteral("club/race/1/state"), "latest");
    // What the broker does not take in time is dropped; the latest state waits for it.
    QVERIFY(client->dropped() >= 3 * MqttClient::MaxWaiting);
    broker.freeze(false);

    MqttSubscriber newcomer;
    QVERIFY(newcomer.start(broker.port(), QStringLiteral("club/race/1/state")));
    QVERIFY(newcomer.waitFor([](const auto &m) { return m.payload == "latest"; }, Patience));
}

QTEST_GUILESS_MAIN(TestMqttClient)
#include "test_mqttclient.moc"
