/*
 * Paints the scoreboard's logo and stopped-clock plate straight into a target rectangle. Each one
 * saves the painter and clips to the rectangle, so nothing spills outside it. ImagenEstirada wraps
 * a picture into a PintorImagen that stretches it into any rectangle it is given.
 */
#include "displays/imagenesmarcador.h"

#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace quenlap {

namespace {

const QColor Ambar(255, 191, 0);
const QColor AmbarOscuro(214, 128, 0);

// Four rows of squares as high as the rectangle, square.
void PintarBandera(QPainter &painter, const QRect &rect)
{
    // Square side is a quarter of the height, at least 1 px. The loops cover the whole rectangle,
    // and the last row and column are cut to fit by intersected.
    const int lado = std::max(1, rect.height() / 4);
    for (int fila = 0; fila * lado < rect.height(); ++fila) {
        for (int columna = 0; columna * lado < rect.width(); ++columna) {
            const QRect casilla =
                QRect(rect.left() + columna * lado, rect.top() + fila * lado, lado, lado)
                    .intersected(rect);
            painter.fillRect(casilla,
                             (fila + columna) % 2 == 0 ? QColor(Qt::white) : QColor(40, 40, 40));
        }
    }
}

} // namespace

void PintarLogoPropio(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, Qt::black);
    // Height rounded down to a multiple of 4, so four rows fill the flag exactly. A 30 px cell
    // gives a 28 px flag of 7 px squares, placed 1 px down to centre it.
    const int lado = rect.height() - rect.height() % 4;
    const QRect bandera(rect.left(), rect.top() + (rect.height() - lado) / 2,
                        std::min(lado, rect.width()), lado);
    PintarBandera(painter, bandera);

    // The name sits right of the flag, after a gap of a quarter of the flag's side and at least 2
    // px.
    const QRect zonaTexto = rect.adjusted(bandera.width() + std::max(2, lado / 4), 0, 0, 0);
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setBold(true);
    // Starts at three quarters of the cell's height and shrinks one pixel at a time down to a
    // floor of 6 px.
    fuente.setPixelSize(std::max(1, rect.height() * 3 / 4));
    const QString nombre = QStringLiteral("QUENLAP");
    // Narrowed until it fits, so a small cell still shows the whole name.
    while (fuente.pixelSize() > 6 &&
           QFontMetrics(fuente).horizontalAdvance(nombre) > zonaTexto.width())
        fuente.setPixelSize(fuente.pixelSize() - 1);
    painter.setFont(fuente);
    painter.setPen(Ambar);
    painter.drawText(zonaTexto, Qt::AlignCenter, nombre);
    painter.restore();
}

void PintarRelojParado(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, Qt::black);
    QLinearGradient degradado(rect.topLeft(), rect.bottomLeft());
    degradado.setColorAt(0, Ambar);
    degradado.setColorAt(1, AmbarOscuro);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(degradado);
    // Corner radius is a quarter of the shorter side.
    const qreal radio = std::min(rect.height(), rect.width()) / 4.0;
    painter.drawRoundedRect(QRectF(rect), radio, radio);
    painter.restore();
}

PintorImagen ImagenEstirada(const QImage &imagen)
{
    // The lambda holds its own copy of the image handle, so the painter it returns does not depend
    // on the caller's image.
    return [imagen](QPainter &painter, const QRect &rect) {
        painter.save();
        // Smooth scaling is off, so pixels are repeated rather than blended.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(rect, imagen);
        painter.restore();
    };
}

} // namespace quenlap
