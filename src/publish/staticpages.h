#pragma once

#include <QString>

namespace quenlap {

// Writes the viewer's web pages as static files that any web host can serve: every file under
// the resource folder pagesRoot, in the same folders, with the browser's MQTT client and the
// broker transport beside them, loaded by every page before its own scripts. Opened with
// ?broker=wss://HOST:PORT/mqtt&prefix=PREFIX&race=ID, the pages follow what the viewer publishes
// to that broker. The pages' texts, static/texts.js, are written in the interface language of
// the moment, and the monitor page's look (static/monitor/) as the settings are now. Throws
// quenlap::Error when a file cannot be written.
void writeStaticPages(const QString &pagesRoot, const QString &folder);

} // namespace quenlap
