#pragma once

#include <QString>
#include <QStringList>

// Each command takes its own arguments and returns the exit status: 0 done, 1 failed,
// 2 bad usage (main then prints the usage text).
namespace cli {
int runExport(const QStringList &arguments);
int runGenerate(const QStringList &arguments);
int runListen(const QStringList &arguments);
// render WHAT ...: a picture of a race, drawn headless by the renderers of the displays.
int runRender(const QStringList &arguments);
// report [--format pdf|html|csv] [--paper a4|letter] [--language CODE] [--combined] --output FILE
// RACE...: the results sheet of each race, or of all of them in one document.
int runReport(const QStringList &arguments);
// render monitor [--size WxH] --output PNG FILE: the Monitor page of the final standings.
int renderMonitor(const QStringList &arguments);
// render scoreboard [options] --output PNG FILE: the video scoreboard of the final standings.
int renderScoreboard(const QStringList &arguments);
// track make|render|sample ...: track archives of the replay, and the replay drawn headless.
int runTrack(const QStringList &arguments);
// web-export [--language CODE] DIR: the web pages as static files that follow an MQTT broker.
int runWebExport(const QStringList &arguments);

// The two sources runListen follows; once: exit 0 at the first disconnection.
int listenTarvel(const QString &host, quint16 port, bool once);
int listenDsRouter(const QString &host, quint16 port, bool once);
} // namespace cli
