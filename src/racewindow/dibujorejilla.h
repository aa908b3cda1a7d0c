#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>

class QTableView;

namespace quenlap {

class TModeloVueltas;

// Texts stand this many pixels from the edge of their cell.
inline constexpr int MargenRejilla = 4;

// The lap grid's fixed row 0 (the competitors) and column 0 (the lap numbers), drawn as cells of
// the grid in the grid's own font: row 0 white on blue inside a navy frame, the text from 4
// pixels right of the cell's left edge and one pixel down; column 0 grey on the colour of its
// row, the text 4 pixels from the right edge. Every section has one size: asking every new row's
// or column's text for its size would lay out hundreds of texts per lap in a long race.
class TCabeceraRejilla final : public QHeaderView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCabeceraRejilla)

public:
    TCabeceraRejilla(Qt::Orientation orientacion, QSize tamano, QWidget *parent);

    QSize sizeHint() const override { return tamano; }

    // Row 0's drawing of one cell; the corner of the grid is drawn with it too.
    static void PintarFila0(QPainter &pintor, const QRect &celda, const QString &texto);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    QSize tamano;
};

// The lap cells: every cell keeps the colours of its quality class, the current one as well; the
// current cell is only framed.
class TDelegadoRejilla final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDelegadoRejilla)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

// The grid's corner, where row 0 meets column 0, shows "Num." as a cell of row 0.
void PonerEsquinaRejilla(QTableView *vista, const TModeloVueltas *modelo);

} // namespace quenlap
