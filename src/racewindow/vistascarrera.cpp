/*
 * Builds the race window's two tables and its quality legend. CrearLVCoches and CrearGridVueltas
 * set up a QTableView over the given model and attach helpers parented to the view. TPanelCalidad
 * lays out four rows of swatch, caption, edit and caption. Its edits write the process-wide
 * thresholds through LeerUmbrales. MostrarUmbrales writes the thresholds back into the edits with
 * signals blocked, and retranslateUi splits each caption around its edit.
 */
#include "racewindow/vistascarrera.h"

#include "base/global.h"
#include "model/datosrejilla.h"
#include "racewindow/ajustecolumnas.h"
#include "racewindow/dibujorejilla.h"
#include "racewindow/modelocoches.h"
#include "racewindow/modelovueltas.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>
#include <array>

namespace quenlap {

namespace {

// The first three thresholds are kept as fractions of a day and shown in seconds: 0.5 s is stored
// as 0.5 / 86400.
constexpr double SegundosPorDia = 86400.0;

QString Numero(double valor)
{
    // Up to 15 significant digits in the shortest form, then the point becomes the user's
    // separator: 1.5 shows as "1,5" where that separator is a comma.
    QString texto = QString::number(valor, 'g', 15);
    texto.replace(QLatin1Char('.'), AjustesFormato().decimalSeparator);
    return texto;
}

// Column captions come from the catalogue when the header asks for them; a change of language
// makes the header ask again.
class CabeceraTraducida final : public QObject
{
public:
    CabeceraTraducida(QAbstractItemModel *modelo, QObject *parent) : QObject(parent), modelo(modelo)
    {}

    // LanguageChange reaches widgets, not models, so the filter is installed on the view;
    // returning false lets the view handle the event too.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            emit modelo->headerDataChanged(Qt::Horizontal, 0, modelo->columnCount() - 1);
        return false;
    }

private:
    QAbstractItemModel *modelo;
};

} // namespace

QTableView *CrearLVCoches(TModeloCoches *modelo, QWidget *parent)
{
    auto *vista = new QTableView(parent);
    vista->setObjectName(QStringLiteral("LVCoches"));
    vista->setModel(modelo);
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    vista->setShowGrid(false);
    vista->setWordWrap(false);
    vista->setMinimumHeight(100);
    vista->setFont(QFont(QStringLiteral("Arial"), 20));
    QPalette paleta = vista->palette();
    paleta.setColor(QPalette::Base, QColor(247, 247, 255));
    paleta.setColor(QPalette::Text, Qt::black);
    vista->setPalette(paleta);
    vista->verticalHeader()->hide();
    vista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vista->horizontalHeader()->setSectionsClickable(true);
    vista->horizontalHeader()->setHighlightSections(false);
    vista->horizontalHeader()->setStretchLastSection(false);
    // A design width of 0 hides the column; any other width is the column's starting width.
    for (int columna = 0; columna < TModeloCoches::NumColumnas; ++columna) {
        const int ancho = TModeloCoches::AnchoColumna(columna);
        vista->setColumnHidden(columna, ancho == 0);
        if (ancho > 0)
            vista->setColumnWidth(columna, ancho);
    }
    // The design widths were measured in the Windows font at 96 dpi: here the columns fit what
    // they hold, and share the room left.
    new TAjusteColumnas(vista, TModeloCoches::ColPiloto);
    // The filter is parented to the view, so it is destroyed with it.
    vista->installEventFilter(new CabeceraTraducida(modelo, vista));
    // The view only emits customContextMenuRequested; the menu itself belongs to whoever connects
    // to it.
    vista->setContextMenuPolicy(Qt::CustomContextMenu);
    return vista;
}

QTableView *CrearGridVueltas(TModeloVueltas *modelo, QWidget *parent)
{
    auto *vista = new QTableView(parent);
    vista->setObjectName(QStringLiteral("GridVueltas"));
    vista->setModel(modelo);
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    vista->setShowGrid(false);
    vista->setWordWrap(false);
    vista->setFrameShape(QFrame::NoFrame);
    vista->setFont(QFont(QStringLiteral("Arial"), 16));
    vista->setStyleSheet(QStringLiteral("QTableView, QHeaderView { background-color: black; }"));
    // Parented to the view, like both headers below.
    vista->setItemDelegate(new TDelegadoRejilla(vista));
    // Lap numbers in 50 pixels, or as much as the corner's "Num." needs in the grid's font; names
    // in a row a little taller than the lap rows.
    const int anchoNumeros = std::max(
        50, vista->fontMetrics().horizontalAdvance(modelo->TextoEsquina()) + 2 * MargenRejilla);
    vista->setVerticalHeader(new TCabeceraRejilla(Qt::Vertical, QSize(anchoNumeros, 22), vista));
    vista->setHorizontalHeader(new TCabeceraRejilla(Qt::Horizontal, QSize(140, 28), vista));
    for (QHeaderView *cabecera : {vista->horizontalHeader(), vista->verticalHeader()}) {
        // Row 0 and column 0 are cells of the grid: they take its font, not the headers' own,
        // and the grid's sizes whatever that font would ask for.
        cabecera->setFont(vista->font());
        // A minimum of 0 lets the fixed 22- and 140-pixel sizes hold even where the font would ask
        // for more.
        cabecera->setMinimumSectionSize(0);
    }
    vista->horizontalHeader()->setDefaultSectionSize(140);
    // Users may drag columns wider, but rows stay 22 pixels.
    vista->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    vista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vista->verticalHeader()->setDefaultSectionSize(22);
    PonerEsquinaRejilla(vista, modelo);
    vista->setContextMenuPolicy(Qt::CustomContextMenu);
    return vista;
}

TPanelCalidad::TPanelCalidad(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    auto *rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(8, 4, 8, 4);
    // In row order from "Muy buena" to "Muy mala": bright green, green, yellow, red.
    const std::array<QColor, 4> colores = {QColor(0, 255, 0), QColor(0, 128, 0),
                                           QColor(255, 255, 0), QColor(255, 0, 0)};
    const std::array<const char *, 4> nombres = {"EMuyBuena", "EBuena", "EMala", "EMuyMala"};
    // Every array here has 4 entries, so one index serves swatch, captions, edit, colour and name.
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        const int fila = int(i);
        Muestras[i] = new QLabel(this);
        Muestras[i]->setFixedSize(24, 16);
        Muestras[i]->setAutoFillBackground(true);
        QPalette paleta = Muestras[i]->palette();
        paleta.setColor(QPalette::Window, colores[i]);
        Muestras[i]->setPalette(paleta);
        antes[i] = new QLabel(this);
        Edits[i] = new QLineEdit(this);
        Edits[i]->setObjectName(QLatin1String(nombres[i]));
        Edits[i]->setFixedWidth(50);
        despues[i] = new QLabel(this);
        rejilla->addWidget(Muestras[i], fila, 0);
        rejilla->addWidget(antes[i], fila, 1);
        rejilla->addWidget(Edits[i], fila, 2);
        rejilla->addWidget(despues[i], fila, 3);
        // Any edit's change re-reads all four edits; the signal is raised only when LeerUmbrales
        // accepts the change.
        connect(Edits[i], &QLineEdit::textChanged, this, [this, i] {
            if (LeerUmbrales(Edits[i]))
                emit UmbralesCambiados();
        });
    }
    // The empty fifth column takes the spare width, so the rows stay to the left.
    rejilla->setColumnStretch(4, 1);
    retranslateUi();
}

void TPanelCalidad::retranslateUi()
{
    // The edits sit in the gap of each caption.
    const std::array<QString, 4> titulos = {
        tr("Muy buena (<min+          seg.)"), tr("Buena        (<min+          seg.)"),
        tr("Mala        (>min +          seg.)"), tr("Muy mala (>min *          seg.)")};
    // A run of three or more spaces followed only by non-space text up to the end: in "Buena
    // (<min+          seg.)" the first gap is passed over because spaces follow it, so the split
    // falls before "seg.)".
    static const QRegularExpression hueco(QStringLiteral("\\s{3,}(?=\\S*\\)?$)"));
    for (std::size_t i = 0; i < titulos.size(); ++i) {
        const QRegularExpressionMatch encontrado = hueco.match(titulos[i]);
        if (encontrado.hasMatch()) {
            antes[i]->setText(titulos[i].left(encontrado.capturedStart()));
            despues[i]->setText(titulos[i].mid(encontrado.capturedEnd()));
        } else {
            // A translation without such a gap shows whole before the edit, with nothing after.
            antes[i]->setText(titulos[i]);
            despues[i]->clear();
        }
    }
}

void TPanelCalidad::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TPanelCalidad::MostrarUmbrales()
{
    const TUmbralesCalidad &umbrales = TUmbralesCalidad::Globales();
    const std::array<double, 4> valores = {umbrales.MuyBuena * SegundosPorDia,
                                           umbrales.Buena * SegundosPorDia,
                                           umbrales.Mala * SegundosPorDia, umbrales.MuyMala};
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        // Blocks textChanged so that each setText does not run LeerUmbrales while the edits after
        // it still hold their old texts.
        const QSignalBlocker bloqueo(Edits[i]);
        Edits[i]->setText(Numero(valores[i]));
    }
}

bool TPanelCalidad::LeerUmbrales(const QLineEdit *sender)
{
    // A null sender skips the empty check and reads every edit.
    if (sender && sender->text().isEmpty())
        return false;
    TUmbralesCalidad &umbrales = TUmbralesCalidad::Globales();
    umbrales.MuyBuena =
        StrToFloatDef(Edits[0]->text(), umbrales.MuyBuena * SegundosPorDia) / SegundosPorDia;
    umbrales.Buena =
        StrToFloatDef(Edits[1]->text(), umbrales.Buena * SegundosPorDia) / SegundosPorDia;
    umbrales.Mala =
        StrToFloatDef(Edits[2]->text(), umbrales.Mala * SegundosPorDia) / SegundosPorDia;
    umbrales.MuyMala = StrToFloatDef(Edits[3]->text(), umbrales.MuyMala);
    // True even when some edit's text could not be read as a number.
    return true;
}

} // namespace quenlap
