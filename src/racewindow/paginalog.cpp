/*
 * Builds the log page: a single-selection list view over a TModeloLog whose rows are drawn by a
 * private delegate, each in its model colour on black at the fixed height AltoLinea. CargarLog
 * turns the data file's name into the log's name, clears the model, then adds either one red error
 * line or every decoded line of the file, and selects the last row so the view scrolls to the end.
 * The selected line gives ClaveSeleccionada, which the menu items wired by AnadirAlMenu use to
 * copy every line or one competitor's lines. The lambdas AnadirAlMenu connects keep references to
 * the menu and the tab widget, so both must outlive the page.
 */
#include "racewindow/paginalog.h"

#include "base/colors.h"
#include "displays/colorqt.h"
#include "model/textocarrera.h"
#include "racewindow/modelolog.h"
#include "racewindow/portapapeles.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quenlap {

namespace {

// "Lucida Console" is not free; the first free monospaced font the machine has stands in.
QFont FuenteLog()
{
    const QString lucida = QStringLiteral("Lucida Console");
    // The font matcher tries these families in this order, but only when no "Lucida Console" is
    // installed; the substitution table is shared by the whole process.
    QFont::insertSubstitutions(lucida,
                               {QStringLiteral("DejaVu Sans Mono"),
                                QStringLiteral("Liberation Mono"), QStringLiteral("Noto Sans Mono"),
                                QStringLiteral("FreeMono"), QStringLiteral("monospace")});
    QFont fuente(lucida, 11);
    // With no substitute found either, the hint still steers the matcher to a fixed-pitch face.
    fuente.setStyleHint(QFont::Monospace);
    // The stand-in is taller than Lucida Console: made smaller until a line with its descenders
    // fits the fixed row below the 2 pixels of top margin.
    for (int pixeles = QFontInfo(fuente).pixelSize();
         pixeles > 6 && QFontMetrics(fuente).height() > TPaginaLog::AltoLinea - 2; --pixeles)
        fuente.setPixelSize(pixeles - 1);
    // Each step sets the size one pixel below the last, so the smallest size reached is 6: at
    // pixeles 7 it is set to 6, then the loop stops whether the line fits or not.
    return fuente;
}

// LBLogDrawItem: each line in its own colour on black; a selected red line turns to the hint
// colour on red, a selected blue one to aqua, other selected lines keep their colour.
class DibujoLinea final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Replaces the style's drawing entirely: no focus frame or selection decoration is drawn
    // beyond the colours chosen here.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const TColor color = index.data(TModeloLog::ColorRole).value<TColor>();
        QColor texto = ColorQt(color);
        QColor fondo = ColorQt(Colores::clBlack);
        if (option.state & QStyle::State_Selected) {
            // Any other selected line keeps its own text colour over the palette's highlight.
            fondo = option.palette.color(QPalette::Active, QPalette::Highlight);
            if (color == Colores::clRed) {
                texto = ColorQt(Colores::clInfoBk);
                fondo = ColorQt(Colores::clRed);
            } else if (color == Colores::clBlue) {
                texto = ColorQt(Colores::clAqua);
            }
        }
        // Pen, font and clip are put back afterwards, so the next row starts from the view's own
        // painter state.
        painter->save();
        painter->fillRect(option.rect, fondo);
        painter->setClipRect(option.rect);
        painter->setFont(option.font);
        painter->setPen(texto);
        // The 2 pixel top margin is the one FuenteLog leaves room for when it shrinks the font.
        const QRect zona = option.rect.adjusted(2, 2, 0, 0);
        painter->drawText(zona, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A constant height is what makes setUniformItemSizes valid: the view measures one row and
        // assumes it for all.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), TPaginaLog::AltoLinea);
    }
};

} // namespace

TPaginaLog::TPaginaLog(QWidget *parent) : QWidget(parent)
{
    Modelo = new TModeloLog(this);
    LBLog = new QListView(this);
    LBLog->setModel(Modelo);
    LBLog->setItemDelegate(new DibujoLinea(LBLog));
    // Spares the view from measuring every line of a long log; it relies on sizeHint above never
    // varying in height.
    LBLog->setUniformItemSizes(true);
    LBLog->setSelectionMode(QAbstractItemView::SingleSelection);
    LBLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only signals customContextMenuRequested; no menu appears until AnadirAlMenu connects it.
    LBLog->setContextMenuPolicy(Qt::CustomContextMenu);
    LBLog->setFont(FuenteLog());
    // Black Base fills the part of the view below the last row, which the delegate does not paint.
    QPalette paleta = LBLog->palette();
    paleta.setColor(QPalette::Base, ColorQt(Colores::clBlack));
    paleta.setColor(QPalette::Text, ColorQt(Colores::clLime));
    LBLog->setPalette(paleta);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LBLog);
}

void TPaginaLog::CargarLog(const QString &Fichero)
{
    // For example "race1.dat" becomes "race1.log"; a name shorter than 4 characters becomes just
    // ".log".
    const QString ruta =
        Fichero.left(std::max<qsizetype>(Fichero.size() - 4, 0)) + QStringLiteral(".log");
    Modelo->Limpiar();
    // This path and the read-error one below return without selecting a row.
    if (!QFileInfo::exists(ruta)) {
        Modelo->Anadir(ruta + QStringLiteral(" Log file not available"), Colores::clRed);
        return;
    }
    QFile fichero(ruta);
    QByteArray bytes;
    if (fichero.open(QIODevice::ReadOnly))
        bytes = fichero.readAll();
    // Covers both a file that would not open and one that opened but failed while being read.
    if (!fichero.isOpen() || fichero.error() != QFileDevice::NoError) {
        Modelo->Anadir(fichero.errorString() + QStringLiteral(" loading ") + ruta, Colores::clRed);
        return;
    }
    Modelo->Anadir(TModeloLog::LeerLineas(DecodificarTexto(bytes)));
    // An empty log gives -1, which Seleccionar ignores.
    Seleccionar(Modelo->rowCount() - 1);
}

void TPaginaLog::Seleccionar(int fila)
{
    if (fila < 0)
        return;
    const QModelIndex indice = Modelo->index(fila);
    // In single selection, making the row current also selects it, which HaySeleccion checks.
    LBLog->setCurrentIndex(indice);
    LBLog->scrollTo(indice);
}

bool TPaginaLog::HaySeleccion() const
{
    // Looks at the selection, not the current index, so a current row left unselected counts as
    // none.
    return LBLog->selectionModel() && !LBLog->selectionModel()->selectedIndexes().isEmpty();
}

QString TPaginaLog::ClaveSeleccionada() const
{
    if (!HaySeleccion())
        return {};
    const QModelIndex indice = LBLog->selectionModel()->selectedIndexes().first();
    // Only the first selected index is used; with single selection there is at most one.
    return TModeloLog::CocheDeLinea(indice.data(Qt::DisplayRole).toString());
}

void TPaginaLog::CopiarLog(const QString &Clave) const
{
    Portapapeles::Copiar(Modelo->TextoLineas(Clave));
}

void TPaginaLog::AnadirAlMenu(QMenu &PopupMenu1, const QTabWidget &paginas,
                              std::function<void()> copiarCorredores)
{
    // Created with empty texts; the aboutToShow handler below sets them each time the menu opens.
    Copiaralportapales1 = PopupMenu1.addAction(QString());
    Vereventodeestecoche1 = PopupMenu1.addAction(QString());
    connect(&PopupMenu1, &QMenu::aboutToShow, this, [this, &paginas] {
        // Translated as the menu opens, so a change of language reaches it too.
        // The same command as the lap grid's, under the same translation.
        Copiaralportapales1->setText(
            QCoreApplication::translate("quenlap::TFrmListaVueltas", "&Copiar al portapales"));
        Vereventodeestecoche1->setText(tr("Copiar log del coche"));
        // Visible only while the tab at index PaginaLog (4) is shown.
        Vereventodeestecoche1->setVisible(paginas.currentIndex() == PaginaLog);
        Vereventodeestecoche1->setEnabled(HaySeleccion() && !ClaveSeleccionada().isEmpty());
    });
    connect(Copiaralportapales1, &QAction::triggered, this,
            [this, &paginas, copiarCorredores = std::move(copiarCorredores)] {
                // On page 0 the competitors are copied, on the log page every line; on any other
                // page the item does nothing.
                if (paginas.currentIndex() == 0)
                    copiarCorredores();
                else if (paginas.currentIndex() == PaginaLog)
                    CopiarLog(QString());
            });
    connect(Vereventodeestecoche1, &QAction::triggered, this,
            [this] { CopiarLog(ClaveSeleccionada()); });
    connect(LBLog, &QWidget::customContextMenuRequested, this, [this, &PopupMenu1](QPoint punto) {
        // A list view reports the request in its viewport's coordinates, hence the mapping from
        // the viewport.
        PopupMenu1.popup(LBLog->viewport()->mapToGlobal(punto));
    });
}

} // namespace quenlap
