/*
 * Picks the simulator from the first argument after the program name, tarvel or dsrouter, and
 * hands it the application and the arguments left; anything else prints both usages, on stdout
 * with exit 0 for --help or -h, otherwise on stderr with exit 2.
 */
#include "simulators.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString kind = arguments.isEmpty() ? QString() : arguments.takeFirst();
    if (kind == QLatin1String("tarvel"))
        return sim::runTarvel(app, arguments);
    if (kind == QLatin1String("dsrouter"))
        return sim::runDsRouter(app, arguments);
    const bool help = kind == QLatin1String("--help") || kind == QLatin1String("-h");
    std::fputs("usage: quenlap-sim tarvel [--port 5000] [--listen ADDRESS] [--speed X] "
               "[--max-viewers N] [FILE | --generate COMPETITORS,MINUTES,SEED]\n"
               "       quenlap-sim dsrouter [--port 7000] [--listen ADDRESS] [--speed X] "
               "[--lanes N] [--minutes M] [--seed S]\n",
               help ? stdout : stderr);
    return help ? 0 : 2;
}
