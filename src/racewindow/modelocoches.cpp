/*
 * A table model for the competitors list. It keeps pointers to the competitors in the list's order
 * and computes each cell's text, colours, font and icon from its competitor whenever a view asks.
 * For each row it also stores a fingerprint (Huella) of everything those cells depend on.
 * Notificar compares a fresh fingerprint with the stored one and emits dataChanged only for the
 * columns and roles that differ. IniciarActualizacion and TerminarActualizacion bracket a batch of
 * changes: inside a bracket, inserts, row refreshes and sorts emit nothing, and the end turns the
 * batch into one model reset and rebuilds every fingerprint. PonerEstado only stores the best
 * competitor and the lap maximum, so rows show them only after a refresh or a bracket.
 */
#include "racewindow/modelocoches.h"

#include "base/formatw.h"
#include "base/global.h"
#include "base/racetime.h"
#include "model/clasificacion.h"
#include "model/coche.h"
#include "model/textoscoche.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>
#include <array>

namespace quenlap {

namespace {

// One column's layout: its untranslated heading, its alignment and its design width.
struct DisenoColumna
{
    const char *titulo;
    Qt::Alignment alineacion;
    int ancho;
};

// A list view column's default width is 50.
const std::array<DisenoColumna, TModeloCoches::NumColumnas> Diseno{{
    {QT_TRANSLATE_NOOP("quenlap::TModeloCoches", "N"), Qt::AlignLeft, 0},
    {QT_TRANSLATE_NOOP("quenlap::TModeloCoches", "Piloto"), Qt::AlignLeft, 180},
    {QT_TRANSLATE_NOOP("quenlap::TModeloCoches", "Pos"), Qt::AlignRight, 50},
    {QT_TRANSLATE_NOOP("quenlap::TModeloCoches", "V"), Qt::AlignRight, 50},
    {QT_TRANSLATE_NOOP("quenlap::TModeloCoches", "Total"), Qt::AlignRight, 120},
    {QT_TRANSLATE_NOOP("quenlap::TModeloCoches", "Diff"), Qt::AlignRight, 140},
    {QT_TRANSLATE_NOOP("quenlap::TModeloCoches", "Gap"), Qt::AlignRight, 140},
    {QT_TRANSLATE_NOOP("quenlap::TModeloCoches", "Ultima"), Qt::AlignRight, 110},
    {QT_TRANSLATE_NOOP("quenlap::TModeloCoches", "Mejor"), Qt::AlignRight, 120},
    {QT_TRANSLATE_NOOP("quenlap::TModeloCoches", "Media"), Qt::AlignRight, 90},
    {QT_TRANSLATE_NOOP("quenlap::TModeloCoches", "Est"), Qt::AlignRight, 60},
}};

// The bold bit of a row's style in its fingerprint.
constexpr int NegritaCambiada = 1 << 5;

// Backgrounds alternate by the 0-based row index, so the first row uses FondoPar. A waiting
// competitor's row takes FondoEnEspera instead. TextoUltimaVuelta is both the last-lap text colour
// and the fill of the mark.
const QColor FondoImpar(247, 247, 255);
const QColor FondoPar(231, 231, 247);
const QColor FondoEnEspera(126, 120, 201);
const QColor TextoUltimaVuelta(80, 191, 80);

// The icon is a 16×16 transparent picture. When marked, a filled triangle pointing right is drawn
// on it; when unmarked it stays blank at the same size.
QIcon ImagenUltimaVuelta(bool marcada)
{
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    if (!marcada)
        return QIcon(imagen);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(TextoUltimaVuelta);
    pintor.drawPolygon(QPolygon({QPoint(3, 2), QPoint(13, 8), QPoint(3, 14)}));
    return QIcon(imagen);
}

} // namespace

TModeloCoches::TModeloCoches(QObject *parent) : QAbstractTableModel(parent) {}

int TModeloCoches::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so any valid parent has no rows.
    return parent.isValid() ? 0 : Filas();
}

int TModeloCoches::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NumColumnas;
}

QVariant TModeloCoches::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects indices that are out of range or have a parent, so the row can index
    // filas directly.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TCoche &coche = *filas[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return TextoColumna(coche, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Alineacion(index.column()) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return Fondo(index.row(), coche);
    case Qt::ForegroundRole:
        return ColorTexto(coche);
    case Qt::FontRole:
        // Competitors in positions 1 to 3 are shown in bold.
        if (coche.Posicion >= 1 && coche.Posicion <= 3) {
            // Only the weight: the rest comes from the list's own font.
            QFont negrita;
            negrita.setBold(true);
            return negrita;
        }
        return {};
    case Qt::DecorationRole:
        // Every name keeps the mark's room, so that the mark takes no name's room and the names
        // stay in line.
        if (index.column() == ColPiloto)
            return Imagen(&coche == marcado);
        return {};
    case CocheRole:
        // The pointer is passed as void * so that views can get the non-const competitor back.
        return QVariant::fromValue(static_cast<void *>(filas[std::size_t(index.row())]));
    case ImagenRole:
        return &coche == marcado ? 1 : -1;
    default:
        return {};
    }
}

QVariant TModeloCoches::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the columns fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= NumColumnas)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return tr(Diseno[std::size_t(section)].titulo);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Alineacion(section) | Qt::AlignVCenter);
    return {};
}

// There is no bounds check here; columna must be between 0 and NumColumnas - 1.
int TModeloCoches::AnchoColumna(int columna)
{
    return Diseno[std::size_t(columna)].ancho;
}

Qt::Alignment TModeloCoches::Alineacion(int columna)
{
    return Diseno[std::size_t(columna)].alineacion;
}

void TModeloCoches::IniciarActualizacion()
{
    // Only the outermost call begins the reset: two nested calls take the counter from 0 to 1 to
    // 2, and only the first one calls beginResetModel.
    if (actualizando++ == 0)
        beginResetModel();
}

void TModeloCoches::TerminarActualizacion()
{
    // Extra unmatched calls are ignored. Fingerprints are rebuilt before endResetModel so that
    // later refreshes compare against what the views read after the reset.
    if (actualizando > 0 && --actualizando == 0) {
        RehacerHuellas();
        endResetModel();
    }
}

void TModeloCoches::Limpiar()
{
    // Inside a bracket, the reset at its end already covers this clear.
    if (actualizando == 0)
        beginResetModel();
    filas.clear();
    huellas.clear();
    marcado = nullptr;
    mejor = nullptr;
    maxVueltas = 0;
    if (actualizando == 0)
        endResetModel();
}

int TModeloCoches::NuevaFila(TCoche &coche)
{
    // The new row's index is the count before the insert: with 3 rows, the new row is 3.
    const int fila = Filas();
    if (actualizando == 0)
        beginInsertRows({}, fila, fila);
    filas.push_back(&coche);
    // The fingerprint is stored at once, so the row's first refresh reports only changes made
    // after the insert.
    huellas.push_back(HuellaDe(coche));
    if (actualizando == 0)
        endInsertRows();
    return fila;
}

int TModeloCoches::Fila(const TCoche &coche) const
{
    // This is a linear search by address; it returns -1 for a competitor that is not a row.
    const auto it = std::find(filas.begin(), filas.end(), &coche);
    return it == filas.end() ? -1 : int(it - filas.begin());
}

TCoche *TModeloCoches::Coche(int fila) const
{
    return fila >= 0 && fila < Filas() ? filas[std::size_t(fila)] : nullptr;
}

void TModeloCoches::ActualizarFila(const TCoche &coche)
{
    const int fila = Fila(coche);
    // Inside a bracket nothing is emitted; the end of the bracket rebuilds every fingerprint.
    if (fila >= 0 && actualizando == 0)
        Notificar(fila);
}

void TModeloCoches::ActualizarTodas()
{
    if (actualizando > 0)
        return;
    for (int fila = 0; fila < Filas(); ++fila)
        Notificar(fila);
}

TModeloCoches::Huella TModeloCoches::HuellaDe(const TCoche &coche) const
{
    Huella huella;
    // Each column has two slots. The second slot holds a further value the column's text depends
    // on, and defaults to 0.
    const auto poner = [&huella](int columna, double a, double b = 0) {
        huella.valores[std::size_t(2 * columna)] = a;
        huella.valores[std::size_t(2 * columna + 1)] = b;
    };
    // Exactly what TextoColumna reads for each column.
    const double conVueltas = coche.VueltasTotales() != 0 ? 1 : 0;
    poner(ColN, coche.Numero);
    poner(ColPos, coche.Posicion, conVueltas);
    poner(ColV, coche.Vueltas, conVueltas);
    poner(ColTotal, coche.TiempoTotal);
    poner(ColUltima, coche.UltimaVuelta);
    poner(ColMejor, coche.MejorVuelta, coche.VueltaMejor);
    poner(ColMedia, coche.Media);
    poner(ColEst, coche.VueltasEstimadas);
    huella.nombre = coche.Nombre;
    huella.diff = coche.Diff;
    huella.gap = coche.Gap;
    // What Fondo, ColorTexto, the font and the mark read.
    huella.estilo = CodigoColor(coche) | (coche.EnEspera ? 1 << 4 : 0) |
                    (coche.Posicion >= 1 && coche.Posicion <= 3 ? NegritaCambiada : 0) |
                    (&coche == marcado ? 1 << 6 : 0);
    return huella;
}

void TModeloCoches::Notificar(int fila)
{
    const TCoche &coche = *filas[std::size_t(fila)];
    Huella nueva = HuellaDe(coche);
    Huella &antes = huellas[std::size_t(fila)];
    // The span starts empty and widens to cover every changed column. Changes in columns 4 and 8
    // therefore give one signal over columns 4 to 8.
    int primera = NumColumnas;
    int ultima = -1;
    const auto cambia = [&](int columna) {
        primera = std::min(primera, columna);
        ultima = std::max(ultima, columna);
    };
    for (int columna = 0; columna < NumColumnas; ++columna) {
        const auto i = std::size_t(2 * columna);
        // Values are compared exactly, so any change at all in a number counts.
        if (nueva.valores[i] != antes.valores[i] || nueva.valores[i + 1] != antes.valores[i + 1])
            cambia(columna);
    }
    if (nueva.nombre != antes.nombre)
        cambia(ColPiloto);
    if (nueva.diff != antes.diff)
        cambia(ColDiff);
    if (nueva.gap != antes.gap)
        cambia(ColGap);
    const int estiloCambiado = nueva.estilo ^ antes.estilo;
    antes = std::move(nueva);
    if (estiloCambiado != 0) {
        // A bold row is wider; colours and the mark are not.
        QList<int> roles = {Qt::ForegroundRole, Qt::BackgroundRole, Qt::DecorationRole, ImagenRole};
        if ((estiloCambiado & NegritaCambiada) != 0)
            roles << Qt::FontRole;
        emit dataChanged(index(fila, 0), index(fila, NumColumnas - 1), roles);
    }
    // ultima stays at -1 when no text changed; then only the style signal, if any, is sent.
    if (ultima >= 0)
        emit dataChanged(index(fila, primera), index(fila, ultima), {Qt::DisplayRole});
}

void TModeloCoches::RehacerHuellas()
{
    huellas.clear();
    for (const TCoche *coche : filas)
        huellas.push_back(HuellaDe(*coche));
}

void TModeloCoches::PonerImagen(const TCoche *coche)
{
    // The mark is stored before the rows refresh, so their fingerprints see it. The old row and
    // the new row are both refreshed; setting the same competitor again refreshes it only once.
    const TCoche *antes = marcado;
    marcado = coche;
    if (antes && antes != coche)
        ActualizarFila(*antes);
    if (coche)
        ActualizarFila(*coche);
}

void TModeloCoches::QuitarImagenes()
{
    PonerImagen(nullptr);
}

void TModeloCoches::PonerEstado(const TCoche *mejorCoche, int maximo)
{
    mejor = mejorCoche;
    maxVueltas = maximo;
}

void TModeloCoches::Ordenar(int columna, bool ascendente)
{
    // Columns that cannot be sorted leave the order as it is.
    if (!TCoche::ColumnaOrdenable(columna))
        return;
    // A copy is sorted, so the old order is still there for moving the fingerprints and persistent
    // indices.
    std::vector<TCoche *> ordenadas = filas;
    // The fingerprints follow their rows.
    const auto reordenar = [this](const std::vector<TCoche *> &nuevas) {
        std::vector<Huella> movidas;
        movidas.reserve(huellas.size());
        for (const TCoche *coche : nuevas)
            movidas.push_back(std::move(huellas[std::size_t(Fila(*coche))]));
        huellas = std::move(movidas);
    };
    // The stable sort keeps equal rows in their current order. A descending sort is passed to
    // CompararColumna as a flag.
    std::stable_sort(ordenadas.begin(), ordenadas.end(), [&](const TCoche *a, const TCoche *b) {
        return TCoche::CompararColumna(columna, !ascendente, *a, *b) < 0;
    });
    // If the order has not changed, no layout signals are sent.
    if (ordenadas == filas)
        return;
    // Inside a bracket, the reset at its end tells the views.
    if (actualizando > 0) {
        reordenar(ordenadas);
        filas = std::move(ordenadas);
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indices, such as the selection and the current cell, are read before the reorder.
    // Each one is then moved to the new row of the competitor that was on its old row, in the same
    // column.
    const QModelIndexList antes = persistentIndexList();
    std::vector<TCoche *> anteriores = filas;
    reordenar(ordenadas);
    filas = std::move(ordenadas);
    QModelIndexList despues;
    despues.reserve(antes.size());
    for (const QModelIndex &indice : antes)
        despues << index(Fila(*anteriores[std::size_t(indice.row())]), indice.column());
    changePersistentIndexList(antes, despues);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

const QIcon &TModeloCoches::Imagen(bool marcada) const
{
    // Each icon is built the first time it is asked for and then cached in a mutable member.
    QIcon &imagen = marcada ? imagenUltima : imagenVacia;
    if (imagen.isNull())
        imagen = ImagenUltimaVuelta(marcada);
    return imagen;
}

QVariant TModeloCoches::Fondo(int fila, const TCoche &coche) const
{
    // A waiting competitor's colour overrides the alternating backgrounds.
    if (coche.EnEspera)
        return FondoEnEspera;
    return fila % 2 != 0 ? FondoImpar : FondoPar;
}

int TModeloCoches::CodigoColor(const TCoche &coche) const
{
    // With fewer than two rows, every row gets code 0. Otherwise the mark comes first, then the
    // leader, who also needs a lap maximum above 0, and then the race best.
    const bool varios = Filas() >= 2;
    if (varios && &coche == marcado)
        return 1;
    if (varios && coche.Posicion == 1 && maxVueltas > 0)
        return 2;
    if (varios && &coche == mejor)
        return 3;
    return 0;
}

QVariant TModeloCoches::ColorTexto(const TCoche &coche) const
{
    switch (CodigoColor(coche)) {
    case 1:
        return TextoUltimaVuelta;
    case 2:
        return QColor(Qt::red);
    case 3:
        return QColor(Qt::blue);
    default:
        return QColor(Qt::black);
    }
}

} // namespace quenlap
