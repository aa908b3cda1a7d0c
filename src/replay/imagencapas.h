#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <list>

class QPainter;

namespace quenlap {

// One picture laid over the image: the path, or a car's mark.
struct TCapa
{
    QImage Bitmap;
    QRect Rect;
    bool Visible = true;
    // Moving layers (the car marks) are drawn on every frame; the others are kept composed with
    // the image's bitmap until one of them changes.
    bool Movil = false;
};

// The replay image: a bitmap and its layers, composed when painted. It knows the size of the
// control it fills (TamanoPadre) and asks its control to repaint through AlInvalidar.
class TImagenCapas
{
public:
    QImage Bitmap;
    QSize TamanoPadre;
    std::function<void()> AlInvalidar;

    // Layers are drawn in creation order; the collection owns them.
    TCapa &CrearCapa(bool movil);
    void QuitarCapa(const TCapa *capa);

    // The bitmap or a fixed layer has changed: the composed background is made again.
    void CambioFondo();
    void Invalidar() const;

    void Pintar(QPainter &painter) const;
    // The picture as the control shows it.
    QImage Componer() const;

private:
    const QImage &Fondo() const;

    std::list<TCapa> capas;
    mutable QImage fondo;
    mutable bool fondoValido = false;
};

} // namespace quenlap
