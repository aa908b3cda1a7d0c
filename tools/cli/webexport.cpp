#include "base/error.h"
#include "commands.h"
#include "picture.h"
#include "publish/staticpages.h"

#include <cstdio>

// Resources of a static library are only linked when something asks for them by name.
static void loadWebPages()
{
    Q_INIT_RESOURCE(web);
}

namespace cli {

// web-export DIR: the viewer's pages as static files for any web host, following a broker.
int runWebExport(const QStringList &arguments)
{
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        reportError(QStringLiteral("web-export: give one folder DIR"));
        return 2;
    }
    loadWebPages();
    try {
        quenlap::writeStaticPages(QStringLiteral(":/web"), arguments.first());
    } catch (const quenlap::Error &e) {
        reportError(QStringLiteral("web-export: ") + e.message());
        return 1;
    }
    std::printf("open %s/index.html?broker=wss://HOST:PORT/mqtt&prefix=PREFIX\n",
                qPrintable(arguments.first()));
    return 0;
}

} // namespace cli
