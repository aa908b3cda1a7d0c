/*
 * Sends caught failures to one replaceable handler kept in a function-local static, and falls back
 * to standard error when no handler is set. messageOf turns an exception_ptr into text. guard
 * passes that text to report, and guardWhileClosing passes it to reportOnceLater. withoutRepeats
 * gives each wrapped handler a set of the messages it is showing right now, while reportOnceLater
 * keeps a separate set of every message it has ever told.
 */
#include "base/errorreporter.h"

#include "base/error.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>

#include <cstdio>
#include <exception>
#include <memory>

namespace quenlap {

namespace {

ErrorReporter::Handler &currentHandler()
{
    // Built on the first call, whatever order the static objects of other files are initialised
    // in.
    static ErrorReporter::Handler handler;
    return handler;
}

} // namespace

QString ErrorReporter::messageOf(const std::exception_ptr &failure)
{
    try {
        // Rethrowing is the only way to learn the stored exception's type; Error is tried first,
        // then any standard exception.
        std::rethrow_exception(failure);
    } catch (const Error &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QCoreApplication::translate("errorreporter", "Error desconocido");
    }
}

void ErrorReporter::setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}

void ErrorReporter::report(const QString &message)
{
    // An empty std::function tests false, so after setHandler({}) messages go to standard error.
    if (currentHandler()) {
        currentHandler()(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

ErrorReporter::Handler ErrorReporter::withoutRepeats(Handler handler)
{
    // Shared, so every copy of the returned handler checks and updates the same set.
    auto showing = std::make_shared<QSet<QString>>();
    return [handler = std::move(handler), showing](const QString &message) {
        if (showing->contains(message))
            return;
        showing->insert(message);
        try {
            handler(message);
        } catch (...) {
            // Removed before rethrowing, so a handler that failed does not silence that message
            // from then on.
            showing->remove(message);
            throw;
        }
        showing->remove(message);
    };
}

void ErrorReporter::reportOnceLater(const QString &message)
{
    // Never cleared: each distinct message is told at most once for the whole run.
    static QSet<QString> told;
    if (told.contains(message))
        return;
    told.insert(message);
    QCoreApplication *app = QCoreApplication::instance();
    // Outside a running event loop (the program is ending) the message may never be delivered:
    // standard error keeps it.
    if (!app || QCoreApplication::closingDown() || QThread::currentThread()->loopLevel() == 0) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    // Queued so that report runs later from the event loop. Inside a running loop this is the only
    // route; outside one, standard error gets the message too.
    if (app && !QCoreApplication::closingDown())
        QMetaObject::invokeMethod(
            app, [message] { report(message); }, Qt::QueuedConnection);
}

void ErrorReporter::guardWhileClosing(const std::function<void()> &work)
{
    try {
        work();
    } catch (...) {
        reportOnceLater(messageOf(std::current_exception()));
    }
}

bool ErrorReporter::guard(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (...) {
        report(messageOf(std::current_exception()));
    }
    return false;
}

} // namespace quenlap
