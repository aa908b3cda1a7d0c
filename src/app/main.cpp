#include "app/arranque.h"
#include "base/clock.h"
#include "displays/iconoprograma.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

namespace {

// Asked for its usage, the viewer prints it and ends without opening a window.
bool PideAyuda(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (PideAyuda(argc, argv)) {
        std::fputs(
            "usage: quenlap [FILE...]\n"
            "       quenlap -c HOST[:PORT]\n"
            "       quenlap -d HOST[:PORT]\n"
            "\n"
            "  FILE...          open each race data file (.dat, .plresult) in its window\n"
            "  -c HOST[:PORT]   a fixed live display of a Tarvel race server (port 5000)\n"
            "  -d HOST[:PORT]   a fixed live display of a DS Router (port 7000)\n"
            "  -h, --help       print this and exit\n"
            "\n"
            "See quenlap(1) for the settings folder, the race copies and the DS Router log.\n",
            stdout);
        return 0;
    }
    QApplication app(argc, argv);
    // The installed desktop entry and icon name this program to the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("quenlap"));
    // The installed theme's icon, or the same picture drawn here when run from the build tree.
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("quenlap"), quenlap::IconoPrograma()));
    quenlap::OpcionesArranque opciones;
    // For unattended runs (demos, smoke checks): close by itself after this many milliseconds.
    opciones.salirTrasMs = qEnvironmentVariableIntValue("QUENLAP_QUIT_AFTER_MS");
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    return quenlap::EjecutarVisor(app, argumentos, quenlap::Clock::system(), opciones);
}
