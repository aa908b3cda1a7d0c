/*
 * Composes the replay picture from its bitmap and an ordered list of layers. Fixed layers are
 * flattened onto the bitmap into a cached background, which Fondo rebuilds only after CambioFondo;
 * moving layers are drawn over it on every paint. Adding a fixed layer or removing any layer drops
 * the cache, but changing a fixed layer's fields in place does not, so the caller must then call
 * CambioFondo.
 */
#include "replay/imagencapas.h"

#include <QPainter>

namespace quenlap {

TCapa &TImagenCapas::CrearCapa(bool movil)
{
    TCapa &capa = capas.emplace_back();
    capa.Movil = movil;
    if (!movil)
        CambioFondo();
    return capa;
}

void TImagenCapas::QuitarCapa(const TCapa *capa)
{
    // Matched by address; a pointer not in the list removes nothing.
    capas.remove_if([capa](const TCapa &c) { return &c == capa; });
    CambioFondo();
}

void TImagenCapas::CambioFondo()
{
    fondoValido = false;
}

void TImagenCapas::Invalidar() const
{
    if (AlInvalidar)
        AlInvalidar();
}

const QImage &TImagenCapas::Fondo() const
{
    if (fondoValido)
        return fondo;
    fondo = Bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!fondo.isNull()) {
        QPainter painter(&fondo);
        for (const TCapa &capa : capas) {
            if (!capa.Movil && capa.Visible && !capa.Bitmap.isNull())
                painter.drawImage(capa.Rect, capa.Bitmap);
        }
    }
    fondoValido = true;
    return fondo;
}

void TImagenCapas::Pintar(QPainter &painter) const
{
    painter.drawImage(0, 0, Fondo());
    for (const TCapa &capa : capas) {
        if (capa.Movil && capa.Visible && !capa.Bitmap.isNull())
            painter.drawImage(capa.Rect.topLeft(), capa.Bitmap);
    }
}

QImage TImagenCapas::Componer() const
{
    QImage imagen(Bitmap.size(), QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull())
        return imagen;
    imagen.fill(Qt::transparent);
    QPainter painter(&imagen);
    Pintar(painter);
    return imagen;
}

} // namespace quenlap
