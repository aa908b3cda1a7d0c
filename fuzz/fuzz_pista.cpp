// Any bytes as a track archive: split into lines, read or refused, its path block read into a
// path that is then drawn and searched from start to end.
#include "base/clock.h"
#include "base/error.h"
#include "replay/imagencapas.h"
#include "replay/trackarchive.h"
#include "replay/trackpath.h"

#include <cstdint>

using namespace quenlap;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> lineas =
        LineasArchivo(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    QList<QByteArray> bloque = lineas;
    try {
        bloque = LeerArchivoPista(lineas).Ruta;
    } catch (const Error &) {
    }
    static ManualClock reloj;
    TImagenCapas imagen;
    imagen.Bitmap = QImage(64, 48, QImage::Format_ARGB32_Premultiplied);
    TTrackPath ruta(imagen, reloj);
    ruta.LoadPath(bloque);
    ruta.DrawPath(size % 40, 0, 0);
    TTrackPoint posicion;
    int hint = 0;
    for (int paso = 0; paso <= 16; ++paso)
        ruta.Locate(ruta.Total * paso / 16, posicion, hint);
    return 0;
}
