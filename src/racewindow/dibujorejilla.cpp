/*
 * Draws the lap grid by hand. TCabeceraRejilla paints horizontal header sections with PintarFila0
 * and vertical ones with PintarCelda in the row's colour. TDelegadoRejilla paints each cell from
 * the model's background and foreground roles and frames the current cell. EsquinaRejilla, an
 * event filter on the view's corner button, replaces the button's painting with PintarFila0 and
 * the model's corner text. Each uses the font of the view it belongs to, so headers, corner and
 * cells match.
 */
#include "racewindow/dibujorejilla.h"

#include "displays/colorqt.h"
#include "model/datosrejilla.h"
#include "racewindow/modelovueltas.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QTableView>

namespace quenlap {

namespace {

const QColor FondoFila0(0, 0, 224);
const QColor MarcoFila0(0, 0, 128);
const QColor TextoColumna0(160, 160, 160);
const QColor MarcoActual(255, 255, 255);

// Cells of rows 1 and on: the text right-aligned 4 pixels from the right edge, at the top,
// clipped to the cell, on its background.
void PintarCelda(QPainter &pintor, const QRect &celda, const QString &texto, const QColor &fondo,
                 const QColor &tinta)
{
    pintor.save();
    pintor.setClipRect(celda);
    pintor.fillRect(celda, fondo);
    pintor.setPen(tinta);
    // The right margin comes from pulling the text rectangle's right edge in by MargenRejilla.
    pintor.drawText(celda.adjusted(0, 0, -MargenRejilla, 0), Qt::AlignRight | Qt::AlignTop, texto);
    pintor.restore();
}

// The corner button of the view draws nothing of its own: the grid's cell (0, 0) is drawn there.
class EsquinaRejilla final : public QObject
{
public:
    EsquinaRejilla(const TModeloVueltas *modelo, QObject *parent) : QObject(parent), modelo(modelo)
    {}

    bool eventFilter(QObject *objeto, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // The filter is installed only on the corner button, so the object is always that widget.
        auto *boton = static_cast<QWidget *>(objeto);
        QPainter pintor(boton);
        // The table's font, not the button's, keeps the corner in the same type as row 0.
        pintor.setFont(boton->parentWidget()->font());
        TCabeceraRejilla::PintarFila0(pintor, boton->rect(), modelo->TextoEsquina());
        // Returning true stops the button's own painting, which would otherwise cover the cell.
        return true;
    }

private:
    const TModeloVueltas *modelo;
};

} // namespace

TCabeceraRejilla::TCabeceraRejilla(Qt::Orientation orientacion, QSize tamano, QWidget *parent)
    : QHeaderView(orientacion, parent), tamano(tamano)
{}

void TCabeceraRejilla::PintarFila0(QPainter &pintor, const QRect &celda, const QString &texto)
{
    pintor.save();
    pintor.fillRect(celda, FondoFila0);
    pintor.setPen(MarcoFila0);
    // A one-pixel outline covers one pixel past the rectangle's width and height, so it is shrunk
    // by one to stay inside the cell.
    pintor.drawRect(celda.adjusted(0, 0, -1, -1));
    // The clip keeps the text inside the frame, so a long caption cannot draw over it.
    pintor.setClipRect(celda.adjusted(1, 1, -2, -2));
    pintor.setPen(Qt::white);
    pintor.drawText(celda.adjusted(MargenRejilla, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, texto);
    pintor.restore();
}

void TCabeceraRejilla::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid() || !model())
        return;
    const QString texto = model()->headerData(logicalIndex, orientation()).toString();
    painter->setFont(font());
    if (orientation() == Qt::Horizontal)
        PintarFila0(*painter, rect, texto);
    else
        PintarCelda(*painter, rect, texto, ColorQt(ColorFondoFila(logicalIndex + 1)),
                    TextoColumna0);
}

void TDelegadoRejilla::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    painter->setFont(option.font);
    PintarCelda(*painter, option.rect, index.data().toString(),
                index.data(Qt::BackgroundRole).value<QColor>(),
                index.data(Qt::ForegroundRole).value<QColor>());
    // The frame is drawn only when the cell is painted for a view whose current index is this
    // cell.
    const auto *vista = qobject_cast<const QAbstractItemView *>(option.widget);
    if (vista && vista->currentIndex() == index) {
        painter->save();
        painter->setPen(MarcoActual);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

void PonerEsquinaRejilla(QTableView *vista, const TModeloVueltas *modelo)
{
    // The view's corner button is its one child button.
    if (auto *esquina = vista->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        esquina->installEventFilter(new EsquinaRejilla(modelo, esquina));
}

} // namespace quenlap
