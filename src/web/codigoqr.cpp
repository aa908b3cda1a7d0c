/*
 * Renders a text as a QR code image. The text's UTF-8 bytes are encoded with libqrencode at
 * error-correction level M, and each dark module is painted as an escala-by-escala black square
 * inside a white margin.
 */
#include "web/codigoqr.h"

#include <qrencode.h>

#include <memory>

namespace quenlap {

namespace {

struct BorrarQr
{
    void operator()(QRcode *codigo) const { QRcode_free(codigo); }
};

constexpr int Margen = 4;

} // namespace

QImage CodigoQr(const QString &texto, int escala)
{
    const QByteArray utf8 = texto.toUtf8();
    // Version 0 lets the library pick the smallest symbol that fits; the unique_ptr frees the code
    // on every return path.
    const std::unique_ptr<QRcode, BorrarQr> codigo(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M));
    if (!codigo || escala < 1)
        return QImage();
    const int lado = codigo->width;
    // A 21-module code at scale 4 gives (21 + 8) * 4 = 116 pixels a side.
    const int total = (lado + 2 * Margen) * escala;
    QImage imagen(total, total, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    for (int y = 0; y < lado; ++y) {
        for (int x = 0; x < lado; ++x) {
            // The low bit of each byte tells a dark module.
            if ((codigo->data[y * lado + x] & 1) == 0)
                continue;
            for (int dy = 0; dy < escala; ++dy) {
                auto *fila = reinterpret_cast<QRgb *>(imagen.scanLine((y + Margen) * escala + dy));
                for (int dx = 0; dx < escala; ++dx)
                    fila[(x + Margen) * escala + dx] = qRgb(0, 0, 0);
            }
        }
    }
    return imagen;
}

} // namespace quenlap
