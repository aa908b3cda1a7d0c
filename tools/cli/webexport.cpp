#include "base/error.h"
#include "base/translator.h"
#include "commands.h"
#include "language.h"
#include "picture.h"
#include "publish/staticpages.h"

#include <cstdio>

// Resources of a static library are only linked when something asks for them by name.
static void loadWebPages()
{
    Q_INIT_RESOURCE(web);
}

namespace cli {

// web-export [--language CODE] DIR: the viewer's pages as static files for any web host,
// following a broker, in the language asked for (Spanish unless told).
int runWebExport(const QStringList &arguments)
{
    QStringList rest = arguments;
    QString language = QStringLiteral("es");
    const qsizetype option = rest.indexOf(QStringLiteral("--language"));
    if (option >= 0) {
        if (option + 1 == rest.size()) {
            reportError(QStringLiteral("web-export: --language needs a value"));
            return 2;
        }
        language = rest.takeAt(option + 1);
        rest.removeAt(option);
    }
    if (rest.size() != 1 || rest.first().startsWith(QLatin1Char('-'))) {
        reportError(QStringLiteral("web-export: give one folder DIR"));
        return 2;
    }
    quenlap::Translator translator;
    QLocale locale;
    if (!chooseLanguage(translator, QStringLiteral("web-export"), language, locale))
        return 2;
    loadWebPages();
    try {
        quenlap::writeStaticPages(QStringLiteral(":/web"), rest.first());
    } catch (const quenlap::Error &e) {
        reportError(QStringLiteral("web-export: ") + e.message());
        return 1;
    }
    std::printf("open %s/index.html?broker=wss://HOST:PORT/mqtt&prefix=PREFIX\n",
                qPrintable(rest.first()));
    return 0;
}

} // namespace cli
