/*
 * Lays out and paints the strip under the Monitor table. A rounded description box sits on the
 * left, the clock and lap-count pictures with their titles sit in the centre, and a logo area is
 * on the right. Colocar computes every box from the strip's width alone, and Pintar draws them in
 * order. The fonts of the big texts start at a given size and shrink one point at a time until the
 * text fits.
 */
#include "displays/franjamonitor.h"

#include "displays/colorqt.h"
#include "displays/dibujo.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <functional>

namespace quenlap {

using Dibujo::PixelesDePuntos;

namespace {

// Fixed box sizes in pixels; the point sizes below are where the font searches start.
constexpr int AnchoCrono = 281;
constexpr int AnchoVueltas = 214;
constexpr int AltoEstado = 81;
constexpr int AltoTitulo = 17;
constexpr int ArribaTitulo = 10;
constexpr int ArribaEstado = ArribaTitulo + AltoTitulo + 2;
constexpr int PuntosGrande = 67;
constexpr int PuntosDescripcion = 27;
constexpr int PuntosMinimos = 8;

QFont FuenteAjustada(const char *familia, int puntos, bool negrita,
                     const std::function<bool(const QFontMetrics &)> &cabe)
{
    QFont fuente{QString::fromLatin1(familia)};
    fuente.setBold(negrita);
    // Tries each size from puntos down to PuntosMinimos + 1; when none fits, PuntosMinimos is used
    // without a test.
    for (; puntos > PuntosMinimos; --puntos) {
        fuente.setPixelSize(PixelesDePuntos(puntos));
        if (cabe(QFontMetrics(fuente)))
            return fuente;
    }
    fuente.setPixelSize(PixelesDePuntos(PuntosMinimos));
    return fuente;
}

void PintarTitulo(QPainter &p, const QRect &caja, const QString &texto)
{
    QFont fuente{QStringLiteral("Arial")};
    fuente.setBold(true);
    // The font fills the box height less 2 pixels, which is 15 for the 17-pixel titles.
    fuente.setPixelSize(caja.height() - 2);
    fuente.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(fuente);
    p.setPen(QColor(0, 0, 0));
    // A black copy one pixel down and to the right gives the light text a shadow.
    p.drawText(caja.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, texto);
    p.setPen(QColor(235, 235, 235));
    p.drawText(caja, Qt::AlignLeft | Qt::AlignVCenter, texto);
}

} // namespace

TFranjaMonitor::Disposicion TFranjaMonitor::Colocar(int W)
{
    Disposicion d;
    // The clock and lap boxes, with 15 pixels between them, are centred as a pair: at W = 1024, a
    // = 510 and the clock starts at 512 - 255 = 257.
    const int a = AnchoCrono + AnchoVueltas + 15;
    const int izquierdaCrono = W / 2 - a / 2;
    d.sCrono = QRect(izquierdaCrono, ArribaEstado, AnchoCrono, AltoEstado);
    d.iCrono = QRect(izquierdaCrono, ArribaTitulo, AnchoCrono, AltoTitulo);
    // The clock's text ends 10 pixels inside the right edge of the clock picture: 257 + 281 - 270
    // + 260 = 528, against a picture edge at 538.
    d.lCrono = QRect(izquierdaCrono + AnchoCrono - 270, ArribaEstado, 260, AltoEstado);
    const int izquierdaVueltas = izquierdaCrono + AnchoCrono + 15;
    d.iVUeltas = QRect(izquierdaVueltas, ArribaTitulo, AnchoVueltas, AltoTitulo);
    d.sVueltas = QRect(izquierdaVueltas, ArribaEstado, AnchoVueltas, AltoEstado);
    d.lVueltas = QRect(izquierdaVueltas + 4, ArribaEstado, 205, AltoEstado);
    // The description takes the space left of the clock. On a narrow strip its width clamps to 0,
    // and Pintar then skips the description.
    d.sDescripcion = QRect(4, 8, std::max(0, izquierdaCrono - 4 - 8), Alto - 16);
    d.lDescripcion = QRect(8, 8, std::max(0, izquierdaCrono - 8 - 16), Alto - 16);
    const int izquierdaLogo = izquierdaVueltas + AnchoVueltas + 8;
    d.ImageLogo = QRect(izquierdaLogo, 8, std::max(0, W - izquierdaLogo - 8), Alto - 16);
    return d;
}

QFont TFranjaMonitor::FuenteGrande(const QString &texto, const QSize &caja)
{
    // The text must fit the box's width, and its cap height must leave 16 pixels of the box's
    // height free.
    return FuenteAjustada("Arial", PuntosGrande, false, [&](const QFontMetrics &medidas) {
        return medidas.horizontalAdvance(texto) <= caja.width() &&
               medidas.capHeight() <= caja.height() - 16;
    });
}

QFont TFranjaMonitor::FuenteDescripcion(const QString &texto, const QSize &caja)
{
    return FuenteAjustada("Verdana", PuntosDescripcion, false, [&](const QFontMetrics &medidas) {
        // Measures the word-wrapped text inside a box of the given size; it fits only if neither
        // its width nor its height overflows.
        const QRect ocupado = medidas.boundingRect(QRect(QPoint(0, 0), caja),
                                                   Qt::AlignCenter | Qt::TextWordWrap, texto);
        return ocupado.width() <= caja.width() && ocupado.height() <= caja.height();
    });
}

void TFranjaMonitor::Pintar(QPainter &p, const QRect &area) const
{
    p.save();
    // The painter is moved to the strip's origin and clipped to it, so Colocar's boxes are
    // relative to area; restore undoes both.
    p.translate(area.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), area.size()));
    const Disposicion d = Colocar(area.width());
    if (!Fondo.isNull())
        p.drawImage(QRect(QPoint(0, 0), area.size()), Fondo);

    p.setRenderHint(QPainter::Antialiasing, true);
    if (d.sDescripcion.width() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(ColorQt(ColorDescripcion));
        p.drawRoundedRect(d.sDescripcion, 12, 12);
        p.setFont(FuenteDescripcion(Descripcion, d.lDescripcion.size()));
        p.setPen(ColorQt(ColorLetraDescripcion));
        p.drawText(d.lDescripcion, Qt::AlignCenter | Qt::TextWordWrap, Descripcion);
    }

    p.drawImage(d.sCrono, ImagenCrono);
    p.drawImage(d.sVueltas, ImagenVueltas);
    PintarTitulo(p, d.iCrono, QCoreApplication::translate("TFranjaMonitor", "TIEMPO"));
    PintarTitulo(p, d.iVUeltas, QCoreApplication::translate("TFranjaMonitor", "VUELTAS"));

    const auto grande = [&p](const QRect &caja, int alineacion, const QString &texto) {
        p.setFont(FuenteGrande(texto, caja.size()));
        // A semi-transparent black copy, 2 pixels down and to the right, shadows the white text.
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(caja.translated(2, 2), alineacion | Qt::AlignVCenter, texto);
        p.setPen(Qt::white);
        p.drawText(caja, alineacion | Qt::AlignVCenter, texto);
    };
    grande(d.lCrono, Qt::AlignRight, Crono);
    grande(d.lVueltas, Qt::AlignHCenter, Vueltas);
    p.restore();
}

} // namespace quenlap
