/*
 * Draws the program's icon with vector shapes on a 256-unit grid scaled to the requested side.
 * ImagenIconoPrograma renders that onto a transparent square image, and IconoPrograma gathers
 * eight such sizes into one icon.
 */
#include "displays/iconoprograma.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quenlap {

// Every shape is laid out on a 256-unit square; small sizes leave out the finer details.
void DibujarIconoPrograma(QPainter &p, int lado)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 256.0, lado / 256.0);
    // Below 32 px the lane stripes and clock ticks are dropped, the chequers get fewer squares,
    // and the clock outline and hand get thicker pens so they still show.
    const bool pequeno = lado < 32;

    QLinearGradient fondo(0, 0, 0, 256);
    fondo.setColorAt(0, QColor(0x1f, 0x5f, 0xb0));
    fondo.setColorAt(1, QColor(0x0b, 0x2a, 0x55));
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // The track: a sweeping bend of dark asphalt with its two slots.
    QPainterPath curva;
    curva.moveTo(8, 214);
    curva.cubicTo(70, 150, 170, 230, 248, 150);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x30, 0x30, 0x34), 64, Qt::SolidLine, Qt::FlatCap));
    // Clipped to the tile, so the 64-unit track stroke and the chequers cannot spill past the
    // rounded corners; the restore below lifts the clip.
    p.save();
    p.setClipPath([] {
        QPainterPath marco;
        marco.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
        return marco;
    }());
    p.drawPath(curva);
    if (!pequeno) {
        p.setPen(QPen(QColor(0xe8, 0xe8, 0xe8), 5, Qt::SolidLine, Qt::FlatCap));
        // The two lane stripes run 14 units above and below the track's centre line.
        p.drawPath(curva.translated(0, -14));
        p.setPen(QPen(QColor(0xf2, 0xc2, 0x1b), 5, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(curva.translated(0, 14));
    }
    // The chequered finish line across the track.
    const int casillas = pequeno ? 2 : 4;
    const double casilla = 64.0 / casillas;
    for (int fila = 0; fila < casillas; ++fila) {
        for (int columna = 0; columna < 2; ++columna) {
            p.fillRect(QRectF(176 + columna * casilla, 150 + fila * casilla, casilla, casilla),
                       (fila + columna) % 2 ? Qt::black : Qt::white);
        }
    }
    p.restore();

    // The stopwatch: crown, face, ticks and a red hand.
    const QPointF centro(112, 104);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xdd, 0xdd, 0xdd));
    p.drawRoundedRect(QRectF(centro.x() - 14, 18, 28, 22), 6, 6);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), pequeno ? 14 : 10));
    p.setBrush(Qt::white);
    p.drawEllipse(centro, 72, 72);
    if (!pequeno) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 6, Qt::SolidLine, Qt::RoundCap));
        for (int marca = 0; marca < 12; ++marca) {
            p.save();
            p.translate(centro);
            p.rotate(marca * 30.0);
            // Every third tick (12, 3, 6 and 9 o'clock) reaches further in, to -48 instead of -54.
            p.drawLine(QPointF(0, -60), QPointF(0, marca % 3 ? -54 : -48));
            p.restore();
        }
    }
    p.setPen(QPen(QColor(0xd0, 0x1c, 0x1c), pequeno ? 14 : 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centro, centro + QPointF(38, -34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(centro, 9, 9);
}

QImage ImagenIconoPrograma(int lado)
{
    QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
    // Transparent, so the area outside the rounded tile stays clear.
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    DibujarIconoPrograma(p, lado);
    return imagen;
}

QIcon IconoPrograma()
{
    QIcon icono;
    // One pixmap per side, so the icon need not scale one picture for each use.
    for (const int lado : {16, 22, 24, 32, 48, 64, 128, 256})
        icono.addPixmap(QPixmap::fromImage(ImagenIconoPrograma(lado)));
    return icono;
}

} // namespace quenlap
