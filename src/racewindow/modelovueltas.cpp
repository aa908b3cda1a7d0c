/*
 * A table model over TDatosRejilla, whose row 0 and column 0 hold headings. The model shows the
 * data cells from (1, 1) onward, shifting every index by one, and serves the heading row and
 * column as header data and the corner cell through TextoEsquina. Cell colours and classes are
 * computed on request from the lap's time, judged against the global quality thresholds for its
 * competitor's mean. Nested IniciarActualizacion and TerminarActualizacion calls turn a batch into
 * one reset; outside a batch, new columns and laps emit exact insert and dataChanged signals.
 */
#include "racewindow/modelovueltas.h"

#include "displays/colorqt.h"
#include "model/coche.h"
#include "model/datosrejilla.h"
#include "model/vueltacorredor.h"

#include <QColor>

namespace quenlap {

TModeloVueltas::TModeloVueltas(TDatosRejilla &datos, QObject *parent)
    : QAbstractTableModel(parent), datos(datos)
{}

int TModeloVueltas::rowCount(const QModelIndex &parent) const
{
    // Filas counts the heading row: a grid of 5 rows shows 4 lap rows.
    return parent.isValid() ? 0 : datos.Filas() - 1;
}

int TModeloVueltas::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : datos.Columnas() - 1;
}

QVariant TModeloVueltas::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The grid is addressed column first, then row, and its data cells start at 1.
    const int columna = index.column() + 1;
    const int fila = index.row() + 1;
    TVueltaCorredor *vuelta = datos.Celda(columna, fila);
    switch (role) {
    case Qt::DisplayRole:
        return datos.Texto(columna, fila);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignTop);
    case VueltaRole:
        return QVariant::fromValue(static_cast<void *>(vuelta));
    default:
        break;
    }
    // The remaining roles all depend on the lap's class.
    if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != ClaseRole)
        return {};
    // An empty cell, or a lap with no competitor, gets its row's background, black text and no
    // class.
    if (!vuelta || !vuelta->Coche) {
        if (role == ClaseRole)
            return {};
        return role == Qt::BackgroundRole ? ColorQt(ColorFondoFila(fila)) : QColor(Qt::black);
    }
    const TCoche &coche = *vuelta->Coche;
    const TLimitesCalidad limites =
        TLimitesCalidad::Para(TUmbralesCalidad::Globales(), coche.Media);
    const TClaseVuelta clase = ClaseVuelta(limites, vuelta->TiempoVuelta, fila, coche.VueltaMejor);
    if (role == ClaseRole)
        return int(clase);
    if (role == Qt::BackgroundRole)
        return ColorQt(ColorFondoClase(clase, fila));
    return ColorQt(ColorTextoClase(clase));
}

QVariant TModeloVueltas::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return datos.Texto(section + 1, 0);
    return datos.Texto(0, section + 1);
}

QString TModeloVueltas::TextoEsquina() const
{
    return datos.Texto(0, 0);
}

QModelIndex TModeloVueltas::IndiceCelda(int columna, int fila) const
{
    return index(fila - 1, columna - 1);
}

void TModeloVueltas::IniciarActualizacion()
{
    if (actualizando++ == 0)
        beginResetModel();
}

void TModeloVueltas::TerminarActualizacion()
{
    if (actualizando > 0 && --actualizando == 0)
        endResetModel();
}

void TModeloVueltas::Limpiar()
{
    IniciarActualizacion();
    datos.Limpiar();
    TerminarActualizacion();
}

void TModeloVueltas::Reiniciar()
{
    IniciarActualizacion();
    datos.Reiniciar();
    TerminarActualizacion();
}

int TModeloVueltas::NuevaColumna(TCoche &coche)
{
    if (actualizando > 0)
        return datos.NuevaColumna(coche);
    // A data column c is shown as model column c - 1, so the column being added lands after the
    // last one shown.
    const int columna = datos.Columnas() - 1;
    beginInsertColumns({}, columna, columna);
    const int indice = datos.NuevaColumna(coche);
    endInsertColumns();
    return indice;
}

bool TModeloVueltas::AnadirVuelta(TVueltaCorredor &vuelta)
{
    if (actualizando > 0)
        return datos.AnadirVuelta(vuelta);
    const int filasAntes = datos.Filas();
    // Lap n sits in data row n, so the grid needs more than n rows. With 4 rows (laps 1 to 3) and
    // lap 5 arriving, nueva is 6 > 4; the signal announces model rows 3 and 4, which are data rows
    // 4 and 5.
    const int nueva = vuelta.Vuelta + 1;
    const bool crece = vuelta.Vuelta > 0 && nueva > filasAntes;
    if (crece)
        beginInsertRows({}, filasAntes - 1, nueva - 2);
    datos.AnadirVuelta(vuelta);
    if (crece)
        endInsertRows();
    // A lap numbered 0 or below, or a lap with no competitor, only reports whether rows were
    // added.
    if (vuelta.Vuelta <= 0 || !vuelta.Coche)
        return crece;
    const int columna = vuelta.Coche->Columna;
    // Laps whose competitor column lies outside the grid repaint nothing.
    if (columna < 1 || columna >= datos.Columnas())
        return crece;
    // Every cell's class takes the competitor's best-lap number, so a new best lap repaints the
    // whole column. Any other lap repaints only its own cell.
    if (vuelta.EsMejor)
        emit dataChanged(IndiceCelda(columna, 1), IndiceCelda(columna, datos.Filas() - 1));
    else
        emit dataChanged(IndiceCelda(columna, vuelta.Vuelta), IndiceCelda(columna, vuelta.Vuelta));
    return crece;
}

void TModeloVueltas::Repintar()
{
    // Asks the views to reread every cell. This is skipped inside a batch and on an empty table,
    // where the corner indices would be invalid.
    if (actualizando == 0 && rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace quenlap
