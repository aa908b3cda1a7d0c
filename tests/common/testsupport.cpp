/*
 * Implements the helpers the tests share: picking loopback ports, running and stopping the
 * programs under test through QProcess, reading sockets, output, JSON and files, and a scoped
 * limit on file size for this process.
 */
#include "testsupport.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace quenlap::test {

quint16 freeLoopbackPort()
{
    QTcpServer server;
    // Port 0 lets the system choose. The server closes when it goes out of scope, so the port is
    // free again but anyone may take it.
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

QString loopbackAddress(quint16 port)
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

QString programPath(const QString &name)
{
    return QStringLiteral(QUENLAP_BIN_DIR "/") + name;
}

ProgramRun runProgram(const QString &name, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(programPath(name), arguments);
    // On timeout the child is killed and the default ProgramRun comes back, with exit code -1 and
    // no output.
    if (!process.waitForFinished(timeoutMs)) {
        qWarning("%s did not finish", qPrintable(name));
        stopProgram(process, timeoutMs);
        return {};
    }
    // A crash also gives -1, so a test cannot tell it from a timeout by the code alone.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

bool startServer(QProcess &process, const QString &name, const QStringList &arguments, quint16 port,
                 int timeoutMs, QByteArray *errors)
{
    process.start(programPath(name), arguments);
    if (!process.waitForStarted(timeoutMs))
        return false;
    // Waiting stops at the first listening on message or when the child exits. The wait's own
    // result is ignored because the check below decides.
    QByteArray said;
    (void)QTest::qWaitFor(
        [&] {
            said += process.readAllStandardError();
            return said.contains("listening on") || process.state() == QProcess::NotRunning;
        },
        timeoutMs);
    if (errors)
        *errors += said;
    // Only the exact address with this port counts, so a server listening elsewhere, or one that
    // died, gives false.
    return said.contains("listening on " + loopbackAddress(port).toLatin1());
}

void stopProgram(QProcess &process, int timeoutMs)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // On Unix kill sends SIGKILL, so the child gets no chance to clean up.
    process.kill();
    process.waitForFinished(timeoutMs);
}

QByteArray receiveUntilClosed(quint16 port, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(timeoutMs))
        return {};
    QByteArray received;
    // Reading stops when the peer closes or when no data comes for timeoutMs; the final readAll
    // picks up any bytes that arrived along with the close.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(timeoutMs))
        received += socket.readAll();
    return received + socket.readAll();
}

QList<QByteArray> splitLines(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    // For a, newline, b, newline, the split gives a, b and an empty entry, which is dropped. An
    // empty text gives no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QList<QByteArray> outputLines(QProcess &process)
{
    return splitLines(process.readAllStandardOutput());
}

QJsonObject jsonObject(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // A parse error, or a valid document that is not an object, yields an empty object.
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // Going past the limit raises SIGXFSZ, which would end the process; with it ignored, the write
    // fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    // Only the soft limit changes. The hard limit stays, and a value above it makes setrlimit fail
    // and leaves limited false.
    before = limit.rlim_cur;
    limit.rlim_cur = rlim_t(bytes);
    limited = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    // Restores the limit only if this object changed it.
    if (!limited || getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    limit.rlim_cur = rlim_t(before);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace quenlap::test
