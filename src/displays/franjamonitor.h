#pragma once

#include "base/colors.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace quenlap {

// The strip under the standings table of the Monitor page: the race name on its box, the race
// clock and the lap counter on their state pictures, over the strip's background picture. A
// plain painter, so the page and the command line draw the same strip.
class TFranjaMonitor final
{
public:
    static constexpr int Alto = 124;
    // The strip's own colour, under its picture.
    static constexpr TColor ColorPanel = 0x984E00;
    // The strip's picture is drawn at this size and stretched.
    static constexpr QSize TamanoDiseno{1920, Alto};

    // Where each part goes in a strip of a given width (the page's resize handler).
    struct Disposicion
    {
        QRect sCrono, iCrono, lCrono;
        QRect sVueltas, iVUeltas, lVueltas;
        QRect sDescripcion, lDescripcion;
        QRect ImageLogo;
    };
    static Disposicion Colocar(int ancho);

    QString Descripcion = QStringLiteral("Entrenamiento");
    QString Crono = QStringLiteral("00:00:00");
    QString Vueltas = QStringLiteral("0");
    // Image4's picture, stretched over the whole strip.
    QImage Fondo;
    TColor ColorDescripcion = Colores::clNavy;
    TColor ColorLetraDescripcion = Colores::clWhite;
    QImage ImagenCrono;
    QImage ImagenVueltas;

    void Pintar(QPainter &p, const QRect &area) const;

    // The clock's and lap counter's font: "Arial" 67, smaller when the text would not fit.
    static QFont FuenteGrande(const QString &texto, const QSize &caja);
    // The race name's font: "Verdana" 27, smaller when the wrapped text would not fit.
    static QFont FuenteDescripcion(const QString &texto, const QSize &caja);
};

} // namespace quenlap
