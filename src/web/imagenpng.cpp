/*
 * Encodes a QImage as PNG bytes in memory through a QBuffer.
 */
#include "web/imagenpng.h"

#include <QBuffer>
#include <QImage>

namespace quenlap {

QByteArray Png(const QImage &imagen)
{
    if (imagen.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    return png;
}

} // namespace quenlap
