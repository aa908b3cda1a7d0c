// Writes the Monitor page's pictures: "Fondo.jpg" into the first folder, the six clock state
// bitmaps into the second. Their output is committed as the programs' resources.
#include "displays/imagenesmonitor.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

using namespace quenlap::ImagenesMonitor;

namespace {

// Writes one picture with QImageWriter at the given quality; a failure is reported on stderr with
// the path and the writer's reason and returns false, so the caller can still go on to the
// remaining pictures.
bool Escribir(const QImage &imagen, const QString &ruta, const char *formato, int calidad)
{
    QImageWriter escritor(ruta, formato);
    // A quality of -1, as passed for the bitmaps, leaves the writer's default.
    escritor.setQuality(calidad);
    if (escritor.write(imagen))
        return true;
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(ruta), qUtf8Printable(escritor.errorString()));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() != 3) {
        std::fprintf(stderr, "usage: quenlap-monitorpictures FONDO_FOLDER STATES_FOLDER\n");
        return 2;
    }
    const QDir fondo(argumentos[1]);
    const QDir estados(argumentos[2]);
    bool bien = Escribir(DibujarFondo(), fondo.filePath(QStringLiteral("Fondo.jpg")), "jpg", 92);
    for (const Estado estado : {Estado::Azul, Estado::Rojo, Estado::Verde}) {
        for (const bool crono : {true, false}) {
            const QString nombre = NombreEstado(estado, crono) + QStringLiteral(".bmp");
            // Escribir comes before && bien, so a failed earlier picture does not skip writing
            // this one; the result only reports that some write failed.
            bien = Escribir(DibujarEstado(estado, crono).convertToFormat(QImage::Format_RGB888),
                            estados.filePath(nombre), "bmp", -1) &&
                   bien;
        }
    }
    return bien ? 0 : 1;
}
