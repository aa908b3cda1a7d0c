#pragma once

#include "model/seriecoche.h"

#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

namespace quenlap {

class VistaClasificacion;

// The pen of a series' line style, on the page and in the race window's plot alike.
Qt::PenStyle EstiloQt(EstiloLinea estilo);

// The box of the lap chart's legend inside the plot's field for n shown series whose widest
// legend text is anchoMaximo and rows of altoFila; a null rectangle when n is 0 or when the box
// would not fit in the field.
QRect CajaLeyenda(const QRect &campo, int n, int anchoMaximo, int altoFila);

// The lap chart drawn with a painter, for documents and printers, where the race window's plot
// widget cannot go: every competitor's series (its points, colour and line style) and its mean
// lap as its marker's line, on the page's black field with green axes and grid, lap times on the
// left axis, the caption under the laps and the legend box at the top right. It shows every
// competitor: a printed sheet holds the whole race.
class TPintorGraficaVueltas
{
public:
    explicit TPintorGraficaVueltas(const VistaClasificacion &vista) : vista(vista) {}

    // Draws into area (in the painter's units, about 96 a inch) with the laps axis captioned
    // tituloVueltas.
    void Pintar(QPainter &canvas, const QRectF &area, const QString &tituloVueltas) const;

private:
    struct Rangos;
    Rangos Medir() const;
    void PintarEjes(QPainter &canvas, const QRectF &campo, const Rangos &rangos,
                    const QString &tituloVueltas) const;
    void PintarSeries(QPainter &canvas, const QRectF &campo, const Rangos &rangos) const;
    void PintarLeyenda(QPainter &canvas, const QRectF &campo) const;

    const VistaClasificacion &vista;
};

} // namespace quenlap
