#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace quenlap {

// Where failures caught at a socket, timer or menu boundary end up: a message box in the viewer,
// standard error in the tools. Exceptions never cross Qt's event loop; they stop here.
class ErrorReporter
{
public:
    using Handler = std::function<void(const QString &message)>;

    // Replaces the handler; an empty handler restores the default (standard error).
    static void setHandler(Handler handler);
    static void report(const QString &message);

    // For failures found in destructors and while closing: no box may open there, so the
    // message is reported from the event loop once the closing is over, and a message already
    // told (the same settings file failing at every window that closes) is told once. Outside a
    // running event loop it goes to standard error too.
    static void reportOnceLater(const QString &message);
    // Runs work and reports any exception it throws, as reportOnceLater does.
    static void guardWhileClosing(const std::function<void()> &work);

    // The message of a caught exception: an Error's own, a standard exception's text.
    static QString messageOf(const std::exception_ptr &failure);

    // Runs work and reports any exception it throws. Returns false when something was reported.
    static bool guard(const std::function<void()> &work);

    // Wraps a handler that may run a nested event loop (a modal message box): a message reported
    // again while the same message is still being shown is dropped, so a source that keeps
    // failing behind an open box does not pile boxes up.
    static Handler withoutRepeats(Handler handler);
};

} // namespace quenlap
