#include "racewindow/ajustecolumnas.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <utility>

namespace quenlap {

namespace {

// Room above and below a row's text.
constexpr int MargenFila = 6;
// Shapes remembered per column before they are forgotten: a name or time format each, so a race
// never comes near it; the widths measured stay.
constexpr qsizetype MaximoFormas = 512;

// The text with every digit as the font's widest one: the widest text of that shape.
QString ConDigitoAncho(const QString &texto, const QFontMetrics &medidas)
{
    QChar ancho = u'0';
    for (char16_t digito = u'1'; digito <= u'9'; ++digito) {
        if (medidas.horizontalAdvance(QChar(digito)) > medidas.horizontalAdvance(ancho))
            ancho = QChar(digito);
    }
    QString forma = texto;
    for (QChar &c : forma) {
        if (c.isDigit())
            c = ancho;
    }
    return forma;
}

} // namespace

TAjusteColumnas::TAjusteColumnas(QTableView *vista, int columnaElastica)
    : QObject(vista), vista(vista), ventana(vista->viewport()), elastica(columnaElastica)
{
    const QAbstractItemModel *modelo = vista->model();
    connect(modelo, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &desde, const QModelIndex &hasta, const QList<int> &roles) {
                // Colours and marks leave the texts as wide as they were.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) ||
                    roles.contains(Qt::FontRole))
                    Anotar(desde.row(), hasta.row(), desde.column(), hasta.column());
            });
    connect(modelo, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int primera, int ultima) {
                cambiadas.insert(cambiadas.begin() +
                                     std::clamp<qsizetype>(primera, 0, qsizetype(cambiadas.size())),
                                 std::size_t(std::max(ultima - primera + 1, 0)), 0);
                Medir(primera, ultima);
                Repartir();
            });
    connect(modelo, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int primera, int ultima) {
                const auto fin = std::min<qsizetype>(ultima + 1, qsizetype(cambiadas.size()));
                if (primera >= 0 && primera < fin)
                    cambiadas.erase(cambiadas.begin() + primera, cambiadas.begin() + fin);
            });
    // A new order moves the noted cells with their rows: every row is looked at again.
    connect(modelo, &QAbstractItemModel::layoutChanged, this, [this] {
        Anotar(0, this->vista->model()->rowCount() - 1, 0, int(necesario.size()) - 1);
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
    } else if (objeto == ventana && event->type() == QEvent::Paint && hayCambiadas) {
        // Before the rows are drawn, so that no changed text is drawn cut.
        MedirCambiadas();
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
    const std::size_t columnas = std::size_t(vista->model()->columnCount());
    necesario.assign(columnas, 0);
    formas.assign(columnas, {});
    cambiadas.assign(std::size_t(vista->model()->rowCount()), 0);
    hayCambiadas = false;
    for (std::size_t columna = 0; columna < columnas; ++columna)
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

void TAjusteColumnas::Anotar(int primeraFila, int ultimaFila, int primeraColumna, int ultimaColumna)
{
    const int filas = std::min(ultimaFila, int(cambiadas.size()) - 1);
    const int columnas = std::min(ultimaColumna, 63);
    std::uint64_t bits = 0;
    for (int columna = std::max(primeraColumna, 0); columna <= columnas; ++columna)
        bits |= std::uint64_t(1) << columna;
    for (int fila = std::max(primeraFila, 0); fila <= filas; ++fila)
        cambiadas[std::size_t(fila)] |= bits;
    // The list repaints the changed cells itself; they are measured then.
    if (bits != 0 && filas >= std::max(primeraFila, 0))
        hayCambiadas = true;
}

void TAjusteColumnas::MedirCambiadas()
{
    hayCambiadas = false;
    bool crecio = false;
    for (std::size_t fila = 0; fila < cambiadas.size(); ++fila) {
        const std::uint64_t bits = std::exchange(cambiadas[fila], 0);
        for (int columna = 0; bits >> columna != 0; ++columna) {
            if ((bits >> columna) & 1)
                crecio |= MedirCelda(int(fila), columna);
        }
    }
    if (crecio)
        Repartir();
}

void TAjusteColumnas::Medir(int primeraFila, int ultimaFila)
{
    necesario.resize(std::size_t(vista->model()->columnCount()), 0);
    formas.resize(necesario.size());
    for (int fila = std::max(primeraFila, 0); fila <= ultimaFila; ++fila) {
        for (std::size_t columna = 0; columna < necesario.size(); ++columna)
            MedirCelda(fila, int(columna));
    }
}

bool TAjusteColumnas::MedirCelda(int fila, int columna)
{
    if (std::size_t(columna) >= necesario.size() || vista->isColumnHidden(columna))
        return false;
    const QModelIndex indice = vista->model()->index(fila, columna);
    const QString texto = indice.data(Qt::DisplayRole).toString();
    const QVariant fuenteCelda = indice.data(Qt::FontRole);
    QString forma = texto;
    for (QChar &c : forma) {
        if (c.isDigit())
            c = u'0';
    }
    if (fuenteCelda.isValid())
        forma += QChar(u'\n') + qvariant_cast<QFont>(fuenteCelda).key();
    QSet<QString> &medidas = formas[std::size_t(columna)];
    if (medidas.contains(forma))
        return false;
    if (medidas.size() >= MaximoFormas)
        medidas.clear();
    medidas.insert(forma);

    // The delegate's own width for this text, and what a wider digit of the same shape adds.
    const QFont fuente = fuenteCelda.isValid()
                             ? qvariant_cast<QFont>(fuenteCelda).resolve(vista->font())
                             : vista->font();
    const QFontMetrics metricas(fuente);
    const int extra = std::max(0, metricas.horizontalAdvance(ConDigitoAncho(texto, metricas)) -
                                      metricas.horizontalAdvance(texto));
    const int ancho = vista->sizeHintForIndex(indice).width() + extra;
    int &columnaNecesita = necesario[std::size_t(columna)];
    if (ancho <= columnaNecesita)
        return false;
    columnaNecesita = ancho;
    return true;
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
