/*
 * Runs a real mosquitto broker and a Python MQTT subscriber as child processes for tests.
 * MosquittoBroker picks distinct loopback ports in its constructor and writes one configuration
 * into its temporary folder. start can then be called again and again: each call kills any earlier
 * run and relaunches on the same ports. kill, the destructor and log gather the broker's merged
 * output into one buffer that outlives restarts. MqttSubscriber launches a script that prints one
 * JSON object per line, and that output is read only when messages, messagesOn, waitFor or
 * subscriptions is called, each of which first drains it through readOutput.
 */
#include "mosquittobroker.h"

#include "testsupport.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTest>

#include <csignal>

namespace quenlap::test {

namespace {

// Makes one connection attempt with a 200 ms limit. start polls this, so each poll can block that
// long per port while the broker is still coming up.
bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

// A self-signed certificate for 127.0.0.1, which is also the authority a client trusts.
bool makeCertificate(const QString &folder)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), folder + QStringLiteral("/key.pem"),
                   QStringLiteral("-out"), folder + QStringLiteral("/cert.pem")});
    // A 30-second timeout and a nonzero exit both count as failure, and the caller then writes a
    // configuration without the TLS listener.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return false;
    // Started by root, mosquitto reads them as its own unprivileged user.
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // The folder gets search permission for everyone and write permission for its owner only, and
    // both files become read-only for everyone, so the broker running as another user can reach
    // and read them.
    return QFile::setPermissions(folder, readable | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ExeGroup | QFile::ExeOther) &&
           QFile::setPermissions(folder + QStringLiteral("/key.pem"), readable) &&
           QFile::setPermissions(folder + QStringLiteral("/cert.pem"), readable);
}

} // namespace

MosquittoBroker::MosquittoBroker(bool tls)
{
    // Each port is released as soon as freeLoopbackPort finds it, so the same one can come back
    // twice; the loops retry until the TCP, WebSocket and, when asked, TLS ports all differ.
    tcpPort = freeLoopbackPort();
    do
        wsPort = freeLoopbackPort();
    while (wsPort == tcpPort);
    if (tls)
        do
            tlsPort = freeLoopbackPort();
        while (tlsPort == tcpPort || tlsPort == wsPort);
    const QByteArray config = "persistence false\n"
                              "allow_anonymous true\n"
                              "log_dest stderr\n"
                              "listener " +
                              QByteArray::number(tcpPort) +
                              " 127.0.0.1\n"
                              "listener " +
                              QByteArray::number(wsPort) +
                              " 127.0.0.1\n"
                              "protocol websockets\n";
    QByteArray tlsListener;
    // When certificate creation fails, the TLS listener is left out of the configuration, although
    // tlsPort has still been chosen.
    if (tls && makeCertificate(folder.path()))
        tlsListener = "listener " + QByteArray::number(tlsPort) + " 127.0.0.1\ncertfile " +
                      folder.filePath(QStringLiteral("cert.pem")).toUtf8() + "\nkeyfile " +
                      folder.filePath(QStringLiteral("key.pem")).toUtf8() + "\n";
    // The file is written once, here; every later start reads this same file.
    writeFile(folder.filePath(QStringLiteral("mosquitto.conf")), config + tlsListener);
}

MosquittoBroker::~MosquittoBroker()
{
    kill();
}

bool MosquittoBroker::start(int timeoutMs)
{
    // Killing the earlier run first means a restart never competes with the old process for the
    // ports.
    kill();
    // Merging standard error into the read channel is what lets kill and log capture the broker's
    // stderr log.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("mosquitto"),
                  {QStringLiteral("-c"), folder.filePath(QStringLiteral("mosquitto.conf"))});
    if (!process.waitForStarted(timeoutMs))
        return false;
    // The process merely running is not enough: both the TCP and the WebSocket ports must accept a
    // connection. The TLS port is not probed.
    return QTest::qWaitFor(
        [&] { return process.state() == QProcess::Running && accepts(tcpPort) && accepts(wsPort); },
        timeoutMs);
}

void MosquittoBroker::kill()
{
    if (process.state() == QProcess::NotRunning)
        return;
    // Output is drained before the process goes away and is appended to whatever earlier runs left
    // in said.
    said += process.readAll();
    stopProgram(process, 5000);
}

void MosquittoBroker::freeze(bool frozen)
{
    if (process.state() == QProcess::Running)
        ::kill(pid_t(process.processId()), frozen ? SIGSTOP : SIGCONT);
}

QString MosquittoBroker::url(const QString &prefix) const
{
    return QStringLiteral("mqtt://127.0.0.1:%1/%2").arg(tcpPort).arg(prefix);
}

QString MosquittoBroker::webSocketUrl() const
{
    return QStringLiteral("ws://127.0.0.1:%1/mqtt").arg(wsPort);
}

QString MosquittoBroker::tlsUrl(const QString &prefix) const
{
    // The cafile query carries the path of the broker's own self-signed certificate, the same one
    // it serves.
    return QStringLiteral("mqtts://127.0.0.1:%1/%2?cafile=%3")
        .arg(tlsPort)
        .arg(prefix, folder.filePath(QStringLiteral("cert.pem")));
}

QByteArray MosquittoBroker::log()
{
    // The isOpen check avoids reading from a process that was never started; after kill, the
    // output is already in said.
    if (process.isOpen())
        said += process.readAll();
    return said;
}

MqttSubscriber::~MqttSubscriber()
{
    stopProgram(process, 5000);
}

bool MqttSubscriber::start(quint16 port, const QString &filter, int timeoutMs)
{
    // Debian's interpreter, the one that sees Debian's python3-paho-mqtt.
    process.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(QUENLAP_TESTS_DIR "/common/mqttsubscriber.py"),
                   QString::number(port), filter});
    if (!process.waitForStarted(timeoutMs))
        return false;
    // Success means the script has reported at least one subscription, not just that it launched.
    return QTest::qWaitFor([&] { return subscriptions() > 0; }, timeoutMs);
}

void MqttSubscriber::readOutput()
{
    // Output arrives in arbitrary chunks, so partial keeps the unfinished last line for the next
    // call. For example, a chunk holding A, a newline and B parses A and keeps B until its newline
    // comes.
    partial += process.readAllStandardOutput();
    qsizetype end = 0;
    while ((end = partial.indexOf('\n')) >= 0) {
        // A line that is not a JSON object gives an empty object, falls through both branches
        // below and is dropped.
        const QJsonObject line = QJsonDocument::fromJson(partial.left(end)).object();
        partial.remove(0, end + 1);
        // A subscribed report counts one subscription. A topic line becomes a Message, with its at
        // value read as a double and truncated to whole microseconds.
        if (line.contains(QStringLiteral("subscribed")))
            ++subscribed;
        else if (line.contains(QStringLiteral("topic")))
            received.append({line.value(QStringLiteral("topic")).toString(),
                             line.value(QStringLiteral("payload")).toString().toUtf8(),
                             line.value(QStringLiteral("retain")).toBool(),
                             qint64(line.value(QStringLiteral("at")).toDouble())});
    }
}

const QList<MqttSubscriber::Message> &MqttSubscriber::messages()
{
    readOutput();
    return received;
}

QList<MqttSubscriber::Message> MqttSubscriber::messagesOn(const QString &topic)
{
    QList<Message> on;
    for (const Message &message : messages())
        if (message.topic == topic)
            on.append(message);
    return on;
}

bool MqttSubscriber::waitFor(const std::function<bool(const Message &)> &wanted, int timeoutMs)
{
    // seen survives across polls, so wanted tests each message exactly once, including messages
    // that were already there when waitFor began.
    qsizetype seen = 0;
    return QTest::qWaitFor(
        [&] {
            const QList<Message> &all = messages();
            for (; seen < all.size(); ++seen)
                if (wanted(all.at(seen)))
                    return true;
            return false;
        },
        timeoutMs);
}

int MqttSubscriber::subscriptions()
{
    readOutput();
    return subscribed;
}

} // namespace quenlap::test
