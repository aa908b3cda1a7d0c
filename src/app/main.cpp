#include "app/arranque.h"
#include "base/clock.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The installed desktop entry and icon name this program to the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("quenlap"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quenlap")));
    quenlap::OpcionesArranque opciones;
    // For unattended runs (demos, smoke checks): close by itself after this many milliseconds.
    opciones.salirTrasMs = qEnvironmentVariableIntValue("QUENLAP_QUIT_AFTER_MS");
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    return quenlap::EjecutarVisor(app, argumentos, quenlap::Clock::system(), opciones);
}
