/*
 * Runs "render WHAT" by looking WHAT up in a fixed table of names and draw functions and passing
 * the arguments after it to the match. An empty argument list or an unknown name returns 2 with a
 * message.
 */
#include "commands.h"
#include "picture.h"
#include "rendercharts.h"

#include <QLatin1StringView>

namespace cli {

namespace {

struct RenderTarget
{
    QLatin1StringView name;
    int (*render)(const QStringList &arguments);
};

// Each picture of a race that the viewer can draw without a window.
constexpr RenderTarget RenderTargets[] = {
    {QLatin1StringView("lapchart"), renderLapChart},
    {QLatin1StringView("positions"), renderPositions},
    {QLatin1StringView("monitor"), renderMonitor},
    {QLatin1StringView("scoreboard"), renderScoreboard},
};

} // namespace

int runRender(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        reportError(QStringLiteral("render needs what to draw"));
        return 2;
    }
    for (const RenderTarget &target : RenderTargets) {
        // The comparison is exact and case sensitive; entries without a function are skipped.
        if (target.render != nullptr && arguments.first() == target.name)
            return target.render(arguments.mid(1));
    }
    reportError(QStringLiteral("nothing to render called ") + arguments.first());
    return 2;
}

} // namespace cli
