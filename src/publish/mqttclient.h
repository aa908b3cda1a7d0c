#pragma once

#include "publish/brokeraddress.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace quenlap {

// The growing pauses between attempts to reach the broker.
struct RetryPauses
{
    int firstMs = 1000;
    int longestMs = 30000;
};

// One connection to an MQTT broker, kept by a thread of its own so that nothing on the caller's
// thread ever waits for the network. A broker that cannot be reached, refuses or goes away is
// tried again after growing pauses, for as long as the client lives.
//
// Retained messages are kept (the latest one of each topic) and published again after every
// reconnection, so a broker that restarted, or missed messages while it was away, holds the
// current state again. Live messages are for followers connected now: while the broker is away,
// or more than MaxWaiting messages wait for its acknowledgement, they are dropped and counted,
// since the retained state that follows them carries what they said.
class MqttClient final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MqttClient)

public:
    enum class State { Connecting, Connected, Retrying };

    static constexpr int MaxWaiting = 1000;

    // What the broker publishes, retained, when the connection is lost without a goodbye.
    struct LastWill
    {
        QString topic;
        QByteArray payload;
    };

    // Starts connecting at once. Throws quenlap::Error when the address's TLS settings cannot be
    // used (a certificate file that cannot be read).
    explicit MqttClient(const BrokerAddress &address, QObject *parent = nullptr,
                        RetryPauses pauses = {}, const LastWill &will = {});
    // Says goodbye to the broker when connected and ends the thread within about a second.
    ~MqttClient() override;

    // Both callable from the owner's thread only; neither blocks.
    void publishRetained(const QString &topic, const QByteArray &payload);
    // False when the message was dropped.
    bool publishLive(const QString &topic, const QByteArray &payload);

    const BrokerAddress &address() const { return broker; }
    State state() const { return current; }
    // Why the last attempt failed, in the library's words; empty while connected.
    const QString &lastError() const { return error; }
    // The pause before the next attempt while retrying.
    int retryInMs() const { return pauseMs; }
    // Live messages dropped so far.
    qint64 dropped() const;

signals:
    void stateChanged();

private:
    class Worker;
    friend class Worker;

    void applyState(State state, const QString &why, int pause);

    BrokerAddress broker;
    State current = State::Connecting;
    QString error;
    int pauseMs = 0;
    std::unique_ptr<Worker> worker;
};

} // namespace quenlap
