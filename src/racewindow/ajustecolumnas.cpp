#include "racewindow/ajustecolumnas.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace quenlap {

namespace {

// Room above and below a row's text.
constexpr int MargenFila = 6;

} // namespace

TAjusteColumnas::TAjusteColumnas(QTableView *vista, int columnaElastica)
    : QObject(vista), vista(vista), ventana(vista->viewport()), elastica(columnaElastica)
{
    const QAbstractItemModel *modelo = vista->model();
    connect(modelo, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &desde, const QModelIndex &hasta) {
                Medir(desde.row(), hasta.row());
                Repartir();
            });
    connect(modelo, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int primera, int ultima) {
                Medir(primera, ultima);
                Repartir();
            });
    connect(modelo, &QAbstractItemModel::modelReset, this, &TAjusteColumnas::Ajustar);
    connect(modelo, &QAbstractItemModel::headerDataChanged, this, &TAjusteColumnas::Ajustar);
    // The widths the columns have now, and those given later by the program or the user, stay
    // as the least they get.
    minimo.resize(std::size_t(modelo->columnCount()), 0);
    for (std::size_t columna = 0; columna < minimo.size(); ++columna)
        minimo[columna] =
            vista->isColumnHidden(int(columna)) ? 0 : vista->columnWidth(int(columna));
    connect(vista->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int columna, int antes, int despues) {
                if (repartiendo)
                    return;
                // A column hidden or shown: its texts count again, and the room left changes.
                // Hiding sets the width to 0 before the column counts as hidden: widths given
                // now would give it its width back, left as an empty column once it is hidden.
                if (despues == 0)
                    AjustarLuego();
                else if (antes == 0)
                    Ajustar();
                else if (columna >= 0 && std::size_t(columna) < minimo.size())
                    minimo[std::size_t(columna)] = despues;
            });
    vista->installEventFilter(this);
    ventana->installEventFilter(this);
    SeguirFuente();
    Ajustar();
}

bool TAjusteColumnas::eventFilter(QObject *objeto, QEvent *event)
{
    if (objeto == vista && event->type() == QEvent::FontChange) {
        SeguirFuente();
        Ajustar();
    } else if (objeto == ventana && event->type() == QEvent::Resize) {
        Repartir();
    }
    return false;
}

void TAjusteColumnas::SeguirFuente()
{
    // A header keeps the small font of its own class unless it is given the list's.
    vista->horizontalHeader()->setFont(vista->font());
    vista->verticalHeader()->setMinimumSectionSize(0);
    vista->verticalHeader()->setDefaultSectionSize(vista->fontMetrics().height() + MargenFila);
}

void TAjusteColumnas::Ajustar()
{
    const QHeaderView *cabecera = vista->horizontalHeader();
    necesario.assign(std::size_t(vista->model()->columnCount()), 0);
    for (std::size_t columna = 0; columna < necesario.size(); ++columna)
        necesario[columna] = cabecera->sectionSizeHint(int(columna));
    Medir(0, vista->model()->rowCount() - 1);
    Repartir();
}

void TAjusteColumnas::AjustarLuego()
{
    if (ajustePendiente)
        return;
    ajustePendiente = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            ajustePendiente = false;
            Ajustar();
        },
        Qt::QueuedConnection);
}

void TAjusteColumnas::Medir(int primeraFila, int ultimaFila)
{
    const QAbstractItemModel *modelo = vista->model();
    necesario.resize(std::size_t(modelo->columnCount()), 0);
    for (std::size_t columna = 0; columna < necesario.size(); ++columna) {
        if (vista->isColumnHidden(int(columna)))
            continue;
        for (int fila = std::max(primeraFila, 0); fila <= ultimaFila; ++fila) {
            const int ancho = vista->sizeHintForIndex(modelo->index(fila, int(columna))).width();
            necesario[columna] = std::max(necesario[columna], ancho);
        }
    }
}

void TAjusteColumnas::Repartir()
{
    if (repartiendo)
        return;
    repartiendo = true;
    // A gap between the texts of neighbouring columns, so that numbers do not run together.
    const int hueco = vista->fontMetrics().averageCharWidth() / 2;
    minimo.resize(necesario.size(), 0);
    std::vector<int> visibles;
    std::vector<int> base(necesario.size(), 0);
    int ocupado = 0;
    for (std::size_t columna = 0; columna < necesario.size(); ++columna) {
        if (!vista->isColumnHidden(int(columna))) {
            visibles.push_back(int(columna));
            base[columna] = std::max(necesario[columna] + hueco, minimo[columna]);
            ocupado += base[columna];
        }
    }
    // The room left is shared out; what does not divide evenly goes to the elastic column.
    const int sobra = std::max(ventana->width() - ocupado, 0);
    const int parte = visibles.empty() ? 0 : sobra / int(visibles.size());
    for (const int columna : visibles) {
        int ancho = base[std::size_t(columna)] + parte;
        if (columna == elastica)
            ancho += sobra - parte * int(visibles.size());
        if (vista->columnWidth(columna) != ancho)
            vista->setColumnWidth(columna, ancho);
    }
    repartiendo = false;
}

} // namespace quenlap
