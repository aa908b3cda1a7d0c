#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace quenlap::test {

// A real mosquitto on free loopback ports: MQTT over TCP and MQTT over WebSockets (path "/mqtt" as
// browsers' clients ask for), and on request MQTT over TLS with a certificate of its own for
// 127.0.0.1. Nothing persists, so a killed broker comes back empty.
class MosquittoBroker
{
public:
    explicit MosquittoBroker(bool tls = false);
    ~MosquittoBroker();
    MosquittoBroker(const MosquittoBroker &) = delete;
    MosquittoBroker &operator=(const MosquittoBroker &) = delete;

    // Starts it (again, on the same ports) and waits until both listeners take connections.
    bool start(int timeoutMs = 10000);
    // Gone at once, as a crash or a pulled cable would leave it.
    void kill();
    // Frozen (it takes connections but answers nothing) until thawed: a broker that is slow.
    void freeze(bool frozen);

    quint16 port() const { return tcpPort; }
    quint16 webSocketPort() const { return wsPort; }
    // "mqtt://127.0.0.1:PORT/prefix".
    QString url(const QString &prefix) const;
    QString webSocketUrl() const;
    // "mqtts://127.0.0.1:PORT/prefix?cafile=..." trusting the broker's own certificate.
    QString tlsUrl(const QString &prefix) const;
    // What the broker said, for a failing test's message.
    QByteArray log();

private:
    QTemporaryDir folder;
    quint16 tcpPort = 0;
    quint16 wsPort = 0;
    quint16 tlsPort = 0;
    QProcess process;
    QByteArray said;
};

// One follower with python3-paho-mqtt: subscribes to a topic filter and reports every message,
// reconnecting by itself when the broker goes away.
class MqttSubscriber
{
public:
    struct Message
    {
        QString topic;
        QByteArray payload;
        bool retained = false;
        // When it arrived, in microseconds of the system's real-time clock.
        qint64 atUs = 0;
    };

    MqttSubscriber() = default;
    ~MqttSubscriber();
    MqttSubscriber(const MqttSubscriber &) = delete;
    MqttSubscriber &operator=(const MqttSubscriber &) = delete;

    // Waits until the subscription is in place.
    bool start(quint16 port, const QString &filter, int timeoutMs = 10000);
    // Every message received so far, in order.
    const QList<Message> &messages();
    QList<Message> messagesOn(const QString &topic);
    // Waits until a message satisfies the predicate.
    bool waitFor(const std::function<bool(const Message &)> &wanted, int timeoutMs);
    // How many times it subscribed (once per connection to the broker).
    int subscriptions();

private:
    void readOutput();

    QProcess process;
    QByteArray partial;
    QList<Message> received;
    int subscribed = 0;
};

} // namespace quenlap::test
