#include "base/error.h"
#include "publish/brokeraddress.h"

#include <QTest>

using quenlap::BrokerAddress;

class TestBrokerAddress : public QObject
{
    Q_OBJECT

private slots:
    void parsesAddresses_data();
    void parsesAddresses();
    void refusesWhatIsNoBroker_data();
    void refusesWhatIsNoBroker();
    void neverShowsThePassword();
};

void TestBrokerAddress::parsesAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("everything") << "mqtt://club:s3cret@broker.example.org:1884/slot/final" << false
                                << "broker.example.org" << 1884 << "club"
                                << "s3cret"
                                << "slot/final";
    QTest::newRow("defaults") << "mqtt://127.0.0.1" << false << "127.0.0.1" << 1883 << ""
                              << ""
                              << "quenlap";
    QTest::newRow("tls default port")
        << "mqtts://broker.example.org/club/" << true << "broker.example.org" << 8883 << ""
        << ""
        << "club";
    QTest::newRow("escaped password") << "MQTT://u:p%40ss%3Aw@h:1/x" << false << "h" << 1 << "u"
                                      << "p@ss:w"
                                      << "x";
}

void TestBrokerAddress::parsesAddresses()
{
    QFETCH(QString, text);
    const BrokerAddress address = BrokerAddress::parse(text);
    QTEST(address.tls, "tls");
    QTEST(address.host, "host");
    QTEST(int(address.port), "port");
    QTEST(address.user, "user");
    QTEST(address.password, "password");
    QTEST(address.prefix, "prefix");
}

void TestBrokerAddress::refusesWhatIsNoBroker_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("other scheme") << "http://example.org/x";
    QTest::newRow("no host") << "mqtt:///prefix";
    QTest::newRow("bad port") << "mqtt://h:99999/x";
    QTest::newRow("wildcard prefix") << "mqtt://h/club/#";
    QTest::newRow("single-level wildcard") << "mqtt://h/+/x";
    QTest::newRow("empty level") << "mqtt://h/club//final";
    QTest::newRow("not a URL") << "broker";
}

void TestBrokerAddress::refusesWhatIsNoBroker()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(quenlap::Error, BrokerAddress::parse(text));
}

void TestBrokerAddress::neverShowsThePassword()
{
    const BrokerAddress address = BrokerAddress::parse(QStringLiteral("mqtts://club:s3cret@h:9/p"));
    QCOMPARE(address.shown(), QStringLiteral("mqtts://club@h:9/p"));
    QCOMPARE(address.topic(QStringLiteral("races")), QStringLiteral("p/races"));
}

QTEST_GUILESS_MAIN(TestBrokerAddress)
#include "test_brokeraddress.moc"
