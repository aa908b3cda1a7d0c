#include "mqttclient.h"

#include "base/error.h"
#include "publish/backoff.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mosquitto.h>
#include <mutex>
#include <stop_token>
#include <thread>

namespace quenlap {

namespace {

constexpr int KeepAliveSeconds = 30;
// How long one turn of the network loop may wait for the socket: bounds how late a stop is seen.
constexpr int LoopTimeoutMs = 100;
constexpr int GoodbyeMs = 1000;

void initialiseLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

QString libraryError(int code)
{
    if (code == MOSQ_ERR_ERRNO)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString::fromUtf8(mosquitto_strerror(code));
}

} // namespace

// Everything the network thread touches. The library's callbacks run on that thread, inside
// mosquitto_loop; the owner's thread only publishes, under the same lock as the callbacks.
class MqttClient::Worker
{
public:
    Worker(MqttClient &owner, const BrokerAddress &address, RetryPauses pauses,
           const LastWill &will);
    ~Worker();

    void publishRetained(const QByteArray &topic, const QByteArray &payload);
    bool publishLive(const QByteArray &topic, const QByteArray &payload);
    qint64 dropped() const { return droppedCount.load(); }

private:
    mosquitto *newHandle();
    void configure(mosquitto *handle);
    void run(std::stop_token stop);
    int attempt(const std::stop_token &stop);
    void sayGoodbye();
    bool pause(const std::stop_token &stop, int ms);
    bool sendLocked(const QByteArray &topic, const QByteArray &payload, bool retain);
    void sendPendingLocked();
    void report(State state, const QString &why, int pauseMs);

    static void onConnect(mosquitto *, void *self, int code);
    static void onDisconnect(mosquitto *, void *self, int code);
    static void onPublish(mosquitto *, void *self, int messageId);

    MqttClient &owner;
    BrokerAddress address;
    QByteArray host;
    RetryPauses pauses;
    QByteArray willTopic;
    QByteArray willPayload;
    // A new one for every connection: what the library still held for the last connection (a
    // state it had not delivered) must never reach the broker after the current state.
    // Replaced by the network thread under lock while not connected.
    mosquitto *handle = nullptr;

    std::mutex lock;
    bool connected = false;
    // Whether the current attempt got as far as an accepted connection.
    bool reached = false;
    QHash<QByteArray, QByteArray> retained;
    QList<QByteArray> retainedOrder;
    QList<QByteArray> pending;
    std::atomic<int> waiting{0};
    std::atomic<qint64> droppedCount{0};
    QString refusal;

    std::mutex sleepLock;
    std::condition_variable_any sleeper;
    std::jthread thread;
};

MqttClient::Worker::Worker(MqttClient &owner, const BrokerAddress &address, RetryPauses pauses,
                           const LastWill &will)
    : owner(owner), address(address), host(address.host.toUtf8()), pauses(pauses),
      willTopic(will.topic.toUtf8()), willPayload(will.payload)
{
    initialiseLibrary();
    handle = newHandle();
    thread = std::jthread([this](std::stop_token stop) { run(stop); });
}

MqttClient::Worker::~Worker()
{
    thread.request_stop();
    sleeper.notify_all();
    if (thread.joinable())
        thread.join();
    if (handle)
        mosquitto_destroy(handle);
}

mosquitto *MqttClient::Worker::newHandle()
{
    mosquitto *made = mosquitto_new(nullptr, true, this);
    if (!made)
        throw Error(libraryError(MOSQ_ERR_NOMEM));
    try {
        configure(made);
    } catch (...) {
        mosquitto_destroy(made);
        throw;
    }
    return made;
}

void MqttClient::Worker::configure(mosquitto *handle)
{
    mosquitto_threaded_set(handle, true);
    mosquitto_int_option(handle, MOSQ_OPT_TCP_NODELAY, 1);
    mosquitto_connect_callback_set(handle, &Worker::onConnect);
    mosquitto_disconnect_callback_set(handle, &Worker::onDisconnect);
    mosquitto_publish_callback_set(handle, &Worker::onPublish);
    if (!willTopic.isEmpty())
        mosquitto_will_set(handle, willTopic.constData(), int(willPayload.size()),
                           willPayload.constData(), 1, true);
    if (!address.user.isEmpty())
        mosquitto_username_pw_set(
            handle, address.user.toUtf8().constData(),
            address.password.isEmpty() ? nullptr : address.password.toUtf8().constData());
    if (!address.tls)
        return;
    mosquitto_int_option(handle, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
    if (address.caFile.isEmpty())
        return;
    if (!QFileInfo(address.caFile).isReadable())
        throw Error(
            QCoreApplication::translate("quenlap::MqttClient", "No se puede leer el certificado %1")
                .arg(address.caFile));
    const int code = mosquitto_tls_set(handle, address.caFile.toLocal8Bit().constData(), nullptr,
                                       nullptr, nullptr, nullptr);
    if (code != MOSQ_ERR_SUCCESS)
        throw Error(libraryError(code));
}

void MqttClient::Worker::run(std::stop_token stop)
{
    Backoff backoff(pauses.firstMs, pauses.longestMs);
    while (!stop.stop_requested()) {
        {
            std::lock_guard guard(lock);
            reached = false;
        }
        const int code = attempt(stop);
        bool wasReached = false;
        {
            std::lock_guard guard(lock);
            wasReached = reached;
            connected = false;
            mosquitto_destroy(handle);
            handle = nullptr;
        }
        if (stop.stop_requested())
            break;
        if (wasReached)
            backoff.reset();
        const int pauseMs = backoff.next();
        QString why;
        {
            std::lock_guard guard(lock);
            why = refusal.isEmpty() ? libraryError(code) : refusal;
            refusal.clear();
        }
        report(State::Retrying, why, pauseMs);
        if (!pause(stop, pauseMs))
            break;
    }
}

// One connection from its start to its loss; returns the library's reason for the loss.
int MqttClient::Worker::attempt(const std::stop_token &stop)
{
    if (!handle) {
        mosquitto *made = nullptr;
        try {
            made = newHandle();
        } catch (const Error &e) {
            std::lock_guard guard(lock);
            refusal = e.message();
            return MOSQ_ERR_INVAL;
        }
        std::lock_guard guard(lock);
        handle = made;
    }
    int code = mosquitto_connect_async(handle, host.constData(), address.port, KeepAliveSeconds);
    while (code == MOSQ_ERR_SUCCESS && !stop.stop_requested()) {
        code = mosquitto_loop(handle, LoopTimeoutMs, 1);
        if (code == MOSQ_ERR_SUCCESS) {
            std::lock_guard guard(lock);
            sendPendingLocked();
        }
    }
    if (stop.stop_requested())
        sayGoodbye();
    return code;
}

// A clean goodbye lets the broker drop the session without waiting for the keep-alive.
void MqttClient::Worker::sayGoodbye()
{
    {
        std::lock_guard guard(lock);
        if (!connected)
            return;
    }
    if (mosquitto_disconnect(handle) != MOSQ_ERR_SUCCESS)
        return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(GoodbyeMs);
    while (std::chrono::steady_clock::now() < end &&
           mosquitto_loop(handle, LoopTimeoutMs, 1) == MOSQ_ERR_SUCCESS) {
    }
}

bool MqttClient::Worker::pause(const std::stop_token &stop, int ms)
{
    std::unique_lock guard(sleepLock);
    sleeper.wait_for(guard, stop, std::chrono::milliseconds(ms), [] { return false; });
    return !stop.stop_requested();
}

bool MqttClient::Worker::sendLocked(const QByteArray &topic, const QByteArray &payload, bool retain)
{
    if (!connected || waiting.load() >= MaxWaiting)
        return false;
    const int code = mosquitto_publish(handle, nullptr, topic.constData(), int(payload.size()),
                                       payload.constData(), 1, retain);
    if (code != MOSQ_ERR_SUCCESS)
        return false;
    ++waiting;
    return true;
}

void MqttClient::Worker::sendPendingLocked()
{
    while (!pending.isEmpty() && sendLocked(pending.first(), retained.value(pending.first()), true))
        pending.removeFirst();
}

void MqttClient::Worker::publishRetained(const QByteArray &topic, const QByteArray &payload)
{
    std::lock_guard guard(lock);
    if (!retained.contains(topic))
        retainedOrder.append(topic);
    retained.insert(topic, payload);
    // A newer state makes a waiting older one of the same topic worthless.
    if (pending.contains(topic))
        return;
    if (!sendLocked(topic, payload, true))
        pending.append(topic);
}

bool MqttClient::Worker::publishLive(const QByteArray &topic, const QByteArray &payload)
{
    std::lock_guard guard(lock);
    if (pending.isEmpty() && sendLocked(topic, payload, false))
        return true;
    ++droppedCount;
    return false;
}

void MqttClient::Worker::report(State state, const QString &why, int pauseMs)
{
    QMetaObject::invokeMethod(
        &owner, [owner = &owner, state, why, pauseMs] { owner->applyState(state, why, pauseMs); },
        Qt::QueuedConnection);
}

void MqttClient::Worker::onConnect(mosquitto *, void *self, int code)
{
    auto *worker = static_cast<Worker *>(self);
    {
        std::lock_guard guard(worker->lock);
        if (code != 0) {
            worker->refusal = QString::fromUtf8(mosquitto_connack_string(code));
            return;
        }
        worker->connected = true;
        worker->reached = true;
        // Whatever the broker held may be gone or stale: every retained topic goes out again,
        // before any live message of this connection.
        worker->waiting = 0;
        worker->pending = worker->retainedOrder;
        worker->sendPendingLocked();
    }
    worker->report(State::Connected, {}, 0);
}

void MqttClient::Worker::onDisconnect(mosquitto *, void *self, int)
{
    auto *worker = static_cast<Worker *>(self);
    std::lock_guard guard(worker->lock);
    worker->connected = false;
}

void MqttClient::Worker::onPublish(mosquitto *, void *self, int)
{
    auto *worker = static_cast<Worker *>(self);
    if (worker->waiting.load() > 0)
        --worker->waiting;
}

MqttClient::MqttClient(const BrokerAddress &address, QObject *parent, RetryPauses pauses,
                       const LastWill &will)
    : QObject(parent), broker(address)
{
    worker = std::make_unique<Worker>(*this, address, pauses, will);
}

MqttClient::~MqttClient()
{
    worker.reset();
}

void MqttClient::publishRetained(const QString &topic, const QByteArray &payload)
{
    worker->publishRetained(topic.toUtf8(), payload);
}

bool MqttClient::publishLive(const QString &topic, const QByteArray &payload)
{
    return worker->publishLive(topic.toUtf8(), payload);
}

qint64 MqttClient::dropped() const
{
    return worker->dropped();
}

void MqttClient::applyState(State state, const QString &why, int pause)
{
    current = state;
    error = why;
    pauseMs = pause;
    emit stateChanged();
}

} // namespace quenlap
