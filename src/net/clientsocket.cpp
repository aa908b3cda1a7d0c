/*
 * Wraps a QTcpSocket and turns its Qt signals into the notifications ClientSocket promises, each
 * one emitted through notify so that a receiver's failure goes to ErrorReporter. Two flags carry
 * the state: active runs from open() or adoption until close or end, and connectionOpen runs from
 * the connected signal until disconnection. The operation tag says what a failure belongs to, for
 * the error event. Incoming bytes go through deliver, which repeats the readable notification
 * while the receiver keeps taking bytes. Outgoing bytes are held to sendLimit, and onBytesWritten
 * raises writable once a refused or partial send has room again.
 */
#include "clientsocket.h"

#include "base/error.h"
#include "base/errorreporter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace quenlap {

namespace {

// Maps Qt's socket error to the Windows Sockets number the error notification hands out; any error
// not listed, such as a proxy error, becomes NetworkDown (10050).
int windowsCode(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return SocketErrorCode::ConnRefused;
    case QAbstractSocket::RemoteHostClosedError:
        return SocketErrorCode::ConnReset;
    case QAbstractSocket::HostNotFoundError:
        return SocketErrorCode::HostNotFound;
    case QAbstractSocket::SocketAccessError:
        return SocketErrorCode::AccessDenied;
    case QAbstractSocket::SocketResourceError:
        return SocketErrorCode::NoBuffers;
    case QAbstractSocket::SocketTimeoutError:
        return SocketErrorCode::TimedOut;
    case QAbstractSocket::DatagramTooLargeError:
        return SocketErrorCode::MessageTooLong;
    case QAbstractSocket::NetworkError:
        return SocketErrorCode::NetworkUnreach;
    case QAbstractSocket::AddressInUseError:
        return SocketErrorCode::AddressInUse;
    case QAbstractSocket::SocketAddressNotAvailableError:
        return SocketErrorCode::AddressNotAvail;
    case QAbstractSocket::UnsupportedSocketOperationError:
        return SocketErrorCode::NotSupported;
    default:
        return SocketErrorCode::NetworkDown;
    }
}

// A receiver that keeps asking for bytes without taking any must not hold the thread.
constexpr int MaxIdleReads = 2;
// The longest the receiver is notified in one turn of the event loop while bytes keep coming.
constexpr qint64 SliceMs = 8;

} // namespace

// The socket is a child of this object, so it is destroyed with it.
ClientSocket::ClientSocket(QObject *parent) : QObject(parent), socket(new QTcpSocket(this))
{
    wire();
}

ClientSocket::ClientSocket(QTcpSocket *connected, QObject *parent)
    : QObject(parent), socket(connected)
{
    // Reparenting ties the adopted socket's lifetime to this object.
    socket->setParent(this);
    hostName = socket->peerAddress().toString();
    portNumber = socket->peerPort();
    active = socket->state() == QAbstractSocket::ConnectedState;
    connectionOpen = active;
    wire();
    // readyRead may have fired before wire() connected to it, and no receiver can be connected
    // inside the constructor yet; the queued call offers the waiting bytes on a later turn of the
    // event loop, once the owner has connected to readable.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &ClientSocket::onReadyRead, Qt::QueuedConnection);
}

ClientSocket::~ClientSocket()
{
    // quiet must be set before abort so that onError raises nothing from inside the destructor;
    // disconnecting the signals also keeps onDisconnected from notifying.
    quiet = true;
    socket->disconnect(this);
    socket->abort();
}

void ClientSocket::wire()
{
    connect(socket, &QTcpSocket::connected, this, &ClientSocket::onConnected);
    connect(socket, &QTcpSocket::disconnected, this, &ClientSocket::onDisconnected);
    connect(socket, &QTcpSocket::readyRead, this, &ClientSocket::onReadyRead);
    connect(socket, &QTcpSocket::bytesWritten, this, &ClientSocket::onBytesWritten);
    connect(socket, &QTcpSocket::errorOccurred, this, &ClientSocket::onError);
}

void ClientSocket::setHost(const QString &host)
{
    // Setting the same host is a no-op even on an active connection; only a real change throws.
    if (host == hostName)
        return;
    if (active)
        throw Error(QCoreApplication::translate(
            "quenlap::ClientSocket", "No se puede cambiar el equipo de una conexión activa"));
    hostName = host;
}

void ClientSocket::setPort(quint16 port)
{
    if (port == portNumber)
        return;
    if (active)
        throw Error(QCoreApplication::translate(
            "quenlap::ClientSocket", "No se puede cambiar el puerto de una conexión activa"));
    portNumber = port;
}

void ClientSocket::open()
{
    if (active)
        return;
    // active is set before the connecting notification, so a receiver that calls open() again
    // returns at once.
    active = true;
    operation = Operation::Connecting;
    notify(&ClientSocket::connecting);
    // The receiver of connecting may have called close(); active is checked again so that no
    // connect starts after it.
    if (active && socket->state() == QAbstractSocket::UnconnectedState)
        socket->connectToHost(hostName, portNumber);
}

void ClientSocket::close()
{
    // Captured before the flags are cleared: only a connection that was open raises disconnected,
    // so a close during connecting raises nothing.
    const bool wasOpen = connectionOpen;
    active = false;
    connectionOpen = false;
    waitingWritable = false;
    operation = Operation::None;
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->flush();
    socket->abort();
    if (wasOpen)
        notify(&ClientSocket::disconnected);
}

bool ClientSocket::isConnected() const
{
    return connectionOpen && socket->state() == QAbstractSocket::ConnectedState;
}

qint64 ClientSocket::sendBuf(const char *data, qint64 len)
{
    if (!isConnected())
        return SendFailed;
    if (len <= 0)
        return 0;
    // For example, with the default limit of 65536 and 60000 bytes still queued, room is 5536; a
    // 10000-byte send writes 5536, sets waitingWritable and returns 5536.
    const qint64 room = sendLimit - socket->bytesToWrite();
    if (room <= 0) {
        waitingWritable = true;
        return WouldBlock;
    }
    const qint64 count = std::min(len, room);
    // The tag makes an error raised by Qt during the write report the Send event.
    operation = Operation::Sending;
    const qint64 written = socket->write(data, count);
    operation = Operation::None;
    if (written < 0) {
        // Each step checks connectionOpen again, because the error receiver may already have
        // closed the socket.
        if (connectionOpen)
            raiseError(SocketErrorEvent::Send, windowsCode(socket->error()));
        if (connectionOpen)
            close();
        return SendFailed;
    }
    if (written < len)
        waitingWritable = true;
    return written;
}

qint64 ClientSocket::receiveBuf(char *data, qint64 maxLen)
{
    // Set even when nothing is read: it tells deliver that the receiver took part in this
    // notification.
    received = true;
    if (maxLen <= 0 || !connectionOpen)
        return 0;
    // A failed read counts as zero bytes.
    return std::max<qint64>(socket->read(data, maxLen), 0);
}

qint64 ClientSocket::receiveLength() const
{
    return connectionOpen ? socket->bytesAvailable() : 0;
}

QString ClientSocket::peerText() const
{
    return QStringLiteral("%1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort());
}

void ClientSocket::onConnected()
{
    operation = Operation::None;
    connectionOpen = true;
    // A receiver of connected may close or destroy this object; writable is raised only when
    // neither happened.
    QPointer<ClientSocket> self(this);
    notify(&ClientSocket::connected);
    // A fresh connection can take data at once.
    if (self && connectionOpen)
        notify(&ClientSocket::writable);
}

void ClientSocket::onDisconnected()
{
    if (!connectionOpen)
        return;
    // Bytes that arrived before the close are part of the stream: the receiver gets them first.
    deliver(false);
    // The receiver may have closed during the final delivery, and close has then already raised
    // disconnected.
    if (!connectionOpen)
        return;
    connectionOpen = false;
    active = false;
    waitingWritable = false;
    notify(&ClientSocket::disconnected);
}

void ClientSocket::onReadyRead()
{
    deliver(true);
}

void ClientSocket::deliver(bool inSlices)
{
    // Qt tells once per arrival; the receiver may read one piece per notification, so the
    // notification repeats while it keeps reading and bytes are left.
    QPointer<ClientSocket> self(this);
    int idle = 0;
    QElapsedTimer slice;
    slice.start();
    // idle counts notifications in a row that left bytesAvailable unchanged. With MaxIdleReads at
    // 2, a receiver that calls receiveBuf with maxLen 0 twice ends the loop instead of spinning.
    while (self && connectionOpen && socket->bytesAvailable() > 0 && idle < MaxIdleReads) {
        if (inSlices && slice.elapsed() >= SliceMs) {
            // The rest in the next turn, after what waits in the event loop (painting, input).
            if (!nextSliceQueued) {
                nextSliceQueued = true;
                // The timer's context is this object, so Qt drops the call if the socket is
                // destroyed first; nextSliceQueued keeps one pending slice at most.
                QTimer::singleShot(0, this, [this] {
                    nextSliceQueued = false;
                    deliver(true);
                });
            }
            return;
        }
        const qint64 before = socket->bytesAvailable();
        received = false;
        notify(&ClientSocket::readable);
        // A receiver that did not call receiveBuf at all is not reading, so the notification is
        // not repeated.
        if (!self || !received)
            return;
        idle = socket->bytesAvailable() < before ? 0 : idle + 1;
    }
}

void ClientSocket::onBytesWritten()
{
    // writable is raised only after a send was refused or partial and the queue is now below the
    // limit.
    if (waitingWritable && connectionOpen && socket->bytesToWrite() < sendLimit) {
        waitingWritable = false;
        notify(&ClientSocket::writable);
    }
}

void ClientSocket::onError()
{
    if (quiet)
        return;
    const QAbstractSocket::SocketError error = socket->error();
    // A peer that closes, gracefully or by reset, ends the connection: the disconnect
    // notification follows from Qt and is all the receiver hears.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    // Read before the operation tag is cleared, so a connect failure still reports the Connect
    // event.
    const SocketErrorEvent errorEvent = currentOperation();
    const bool wasConnecting = errorEvent == SocketErrorEvent::Connect;
    if (wasConnecting)
        operation = Operation::None;
    // What follows may run a modal box, in whose loop the owner can delete this socket.
    QPointer<ClientSocket> self(this);
    // A failed lookup raises disconnected even though connectionOpen never became true; it is the
    // only failure path that does so.
    if (error == QAbstractSocket::HostNotFoundError && wasConnecting) {
        active = false;
        const QString message =
            QCoreApplication::translate("quenlap::ClientSocket",
                                        "No se encuentra el equipo %1 (puerto %2)")
                .arg(hostName)
                .arg(portNumber);
        // lookupFailed is emitted only when something is connected to it; otherwise the message
        // goes to ErrorReporter directly.
        if (isSignalConnected(QMetaMethod::fromSignal(&ClientSocket::lookupFailed)))
            ErrorReporter::guard([&] { emit lookupFailed(message); });
        else
            ErrorReporter::report(message);
        if (self)
            notify(&ClientSocket::disconnected);
        return;
    }
    raiseError(errorEvent, windowsCode(error));
    if (!self)
        return;
    // A failed connect is over, whatever state Qt leaves the socket in: the next open() starts a
    // new attempt instead of finding the socket still active.
    if (wasConnecting && !connectionOpen) {
        socket->abort();
        active = false;
        return;
    }
    // When Qt has already dropped the connection, the regular disconnect path runs so that waiting
    // bytes are delivered first.
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        if (connectionOpen)
            onDisconnected();
        active = false;
    }
}

void ClientSocket::raiseError(SocketErrorEvent errorEvent, int errorCode)
{
    // Passed by reference into the signal: a receiver that handles the error sets the code to 0.
    int code = errorCode;
    const bool handled = ErrorReporter::guard([&] { emit errorOccurred(errorEvent, code); });
    // The report is made only when the guarded emit returns true and the code is still non-zero;
    // it gives the code, Qt's error text and the event number.
    if (handled && code != 0)
        ErrorReporter::report(
            QCoreApplication::translate("quenlap::ClientSocket",
                                        "Error de socket %1 (%2) en la operación %3")
                .arg(code)
                .arg(socket->errorString())
                .arg(int(errorEvent)));
}

void ClientSocket::notify(void (ClientSocket::*signal)())
{
    // Emits the signal named by the member pointer inside the guard, so an exception thrown by a
    // receiver ends in ErrorReporter and not in Qt's event loop.
    ErrorReporter::guard([&] { emit(this->*signal)(); });
}

SocketErrorEvent ClientSocket::currentOperation() const
{
    switch (operation) {
    case Operation::Connecting:
        return SocketErrorEvent::Connect;
    case Operation::Sending:
        return SocketErrorEvent::Send;
    case Operation::None:
        break;
    }
    // With no operation in flight, a failure counts as Receive on an open connection and as
    // General otherwise.
    return connectionOpen ? SocketErrorEvent::Receive : SocketErrorEvent::General;
}

} // namespace quenlap
