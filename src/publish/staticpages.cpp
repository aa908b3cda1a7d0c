#include "staticpages.h"

#include "base/error.h"
#include "web/marcadorweb.h"
#include "web/monitorweb.h"
#include "web/textosweb.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace quenlap {

namespace {

// Built into the program by the publishing library's resources.
constexpr const char *BrokerScripts[] = {"mqtt.min.js", "quenlapbroker.js"};

[[noreturn]] void cannotWrite(const QString &path, const QString &why)
{
    throw Error(QCoreApplication::translate("staticpages", "No se puede escribir %1: %2")
                    .arg(QDir::toNativeSeparators(path), why));
}

void writeFile(const QString &path, const QByteArray &contents)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        cannotWrite(path,
                    QCoreApplication::translate("staticpages", "no se puede crear la carpeta"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) < 0 ||
        !file.flush())
        cannotWrite(path, file.errorString());
}

QByteArray resource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Missing resource %1").arg(path));
    return file.readAll();
}

// The transport's scripts go before the page's first script, so that the page's requests are
// answered from the broker from its very first one. The viewer's pages name their own files from
// the server's root; a static host may keep them in any folder.
QByteArray withBrokerScripts(QByteArray page, int depth)
{
    const QByteArray up = QByteArray("../").repeated(depth);
    page.replace("\"/static/", "\"" + up + "static/");
    QByteArray tags;
    for (const char *script : BrokerScripts)
        tags += "<script src=\"" + up + script + "\"></script>\n";
    qsizetype at = page.indexOf("<script");
    if (at < 0)
        at = page.indexOf("</head>");
    if (at < 0)
        return tags + page;
    return page.insert(at, tags);
}

// The monitor page asks the viewer for its look; a host without the viewer serves the look the
// settings had when the pages were written, as files.
void writeMonitorLook(const QDir &site)
{
    MonitorWeb monitor;
    writeFile(site.filePath(QStringLiteral("static/monitor-look.js")),
              monitor.Script(QStringLiteral("static/monitor/"), QStringLiteral(".png")));
    for (const QString &name : MonitorWeb::NombresImagenes()) {
        const QByteArray png = monitor.Imagen(name);
        if (!png.isEmpty())
            writeFile(site.filePath(QStringLiteral("static/monitor/%1.png").arg(name)), png);
    }
}

// The scoreboard's logo and stopped clock; the page stretches them to the size it wants.
void writeScoreboardPictures(const QDir &site)
{
    MarcadorWeb scoreboard;
    for (const QString &name : {QStringLiteral("logo"), QStringLiteral("clock")}) {
        const QByteArray png = scoreboard.Png(name, MarcadorWeb::TamanoPropio(name) * 2);
        if (!png.isEmpty())
            writeFile(site.filePath(QStringLiteral("api/scoreboard/%1.png").arg(name)), png);
    }
}

} // namespace

void writeStaticPages(const QString &pagesRoot, const QString &folder)
{
    const QDir root(pagesRoot);
    QDirIterator files(pagesRoot, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString relative = root.relativeFilePath(source);
        QByteArray contents = resource(source);
        if (relative.endsWith(QLatin1String(".html")))
            contents = withBrokerScripts(contents, int(relative.count(QLatin1Char('/'))));
        writeFile(QDir(folder).filePath(relative), contents);
    }
    for (const char *script : BrokerScripts)
        writeFile(QDir(folder).filePath(QLatin1String(script)),
                  resource(QStringLiteral(":/publish/") + QLatin1String(script)));
    writeFile(QDir(folder).filePath(QStringLiteral("static/texts.js")), ScriptTextosWeb());
    writeMonitorLook(QDir(folder));
    writeScoreboardPictures(QDir(folder));
}

} // namespace quenlap
