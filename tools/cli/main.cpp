/*
 * Picks the kind of Qt application the subcommand needs, then hands the remaining arguments to the
 * matching cli run function and returns its result as the exit status. A status of 2 means bad
 * usage and prints the usage text on standard error. An unknown command also ends with 2. The
 * --help and -h options print the same text on standard output and return 0. The application is
 * made before QCoreApplication::arguments is read, because that call reads the argument list of
 * the running application.
 */
#include "commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Writes to standard error by default; only the help request passes stdout, so that usage asked
// for can be piped while usage shown after an error is not.
void printUsage(std::FILE *stream = stderr)
{
    std::fputs(
        "usage: quenlap-cli export [--format json|laps|competitors|results] [--clasificacion] "
        "FILE...\n"
        "       quenlap-cli generate [--competitors N] [--minutes M] [--seed S] "
        "[--output FILE]\n"
        "       quenlap-cli listen (--tarvel|--dsrouter) HOST:PORT [--once]\n"
        "       quenlap-cli report [--format pdf|html|csv] [--paper a4|letter] [--language CODE] "
        "[--combined] --output FILE RACE...\n"
        "       quenlap-cli render WHAT [--size WxH] --output PNG FILE\n"
        "       quenlap-cli render scoreboard [--vertical] [--max N] [--no-diff] [--no-best] "
        "[--no-title] [--no-legend] [--font NAME] [--font-size N] --output PNG FILE\n"
        "       quenlap-cli track make --picture PICTURE --wide W [--long L] --points POINTS.csv "
        "--output ARCHIVE.tvs\n"
        "       quenlap-cli track render [--size WxH] [--race FILE --at SECONDS] --output PNG "
        "ARCHIVE.tvs\n"
        "       quenlap-cli track sample oval|eight --picture PNG --points POINTS.csv\n"
        "       quenlap-cli web-export [--language CODE] DIR\n",
        stream);
}

// Pictures need fonts, which only a GUI application has; it runs offscreen, so a terminal
// without a display can draw them too.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char *argv[])
{
    // Decided from the raw argv because no Qt application exists yet; the argc checks keep argv[1]
    // and argv[2] inside the array.
    const bool drawsPictures =
        argc > 1 &&
        (std::strcmp(argv[1], "render") == 0 || std::strcmp(argv[1], "track") == 0 ||
         std::strcmp(argv[1], "report") == 0 || std::strcmp(argv[1], "web-export") == 0);
    if (!drawsPictures)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Set only when empty, so a platform the caller chose in the environment still wins over
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The lap chart is drawn by a plot widget, which only an application with widgets can make.
    if (argc > 2 && std::strcmp(argv[2], "lapchart") == 0)
        return std::make_unique<QApplication>(argc, argv);
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    // Held for the whole run; the unique_ptr destroys the application when main returns.
    const auto app = makeApplication(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    // Drops the program name, so the first element is the command.
    arguments.removeFirst();
    if (arguments.isEmpty()) {
        printUsage();
        return 2;
    }
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        printUsage(stdout);
        return 0;
    }
    // Stays 2 when no command matches, so an unknown command falls through to the usage text
    // below.
    int status = 2;
    if (command == QLatin1String("export"))
        status = cli::runExport(arguments);
    else if (command == QLatin1String("generate"))
        status = cli::runGenerate(arguments);
    else if (command == QLatin1String("listen"))
        status = cli::runListen(arguments);
    else if (command == QLatin1String("render"))
        status = cli::runRender(arguments);
    else if (command == QLatin1String("report"))
        status = cli::runReport(arguments);
    else if (command == QLatin1String("track"))
        status = cli::runTrack(arguments);
    else if (command == QLatin1String("web-export"))
        status = cli::runWebExport(arguments);
    // Any command that reports bad usage with 2 gets the usage text after its own message.
    if (status == 2)
        printUsage();
    return status;
}
