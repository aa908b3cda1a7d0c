// Draws the program's icon at the sizes of the hicolor theme. Usage: quenlap-icon FOLDER SIZE...
// writes FOLDER/SIZE/quenlap.png for each size.

#include "displays/iconoprograma.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

// Makes FOLDER/SIZE, then saves the icon drawn at that side as PNG there; returns false if the
// folder cannot be made (the icon is then not drawn) or the save fails.
bool Escribir(const QString &carpeta, int lado)
{
    const QString destino = carpeta + QLatin1Char('/') + QString::number(lado);
    return QDir().mkpath(destino) &&
           quenlap::ImagenIconoPrograma(lado).save(destino + QStringLiteral("/quenlap.png"), "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    // Uses the offscreen platform when none is set, so no display is needed; a platform already
    // chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumentos = QGuiApplication::arguments();
    // Needs the folder and at least one size.
    if (argumentos.size() < 3) {
        std::fputs("usage: quenlap-icon FOLDER SIZE...\n", stderr);
        return 2;
    }
    for (qsizetype i = 2; i < argumentos.size(); ++i) {
        bool ok = false;
        const int lado = argumentos[i].toInt(&ok);
        // A size that is not a whole number or lies outside 8 to 1024 stops the run with status 1;
        // sizes already written stay.
        if (!ok || lado < 8 || lado > 1024 || !Escribir(argumentos[1], lado)) {
            std::fprintf(stderr, "quenlap-icon: cannot write size %s\n", qPrintable(argumentos[i]));
            return 1;
        }
    }
    return 0;
}
