/*
 * Builds the monitor page from two private widgets stacked vertically: an opaque table area that
 * draws the TPanelInformacion picture with its layer of rows on top, and a fixed-height strip
 * painted by TFranjaMonitor. LeerOpciones fills ajustes and the checkable column items;
 * CrearMonitor has to follow, as it builds the panel from those settings and checks, and until it
 * runs the table is painted black and the redraw methods return early. The Poner methods change
 * the strip's texts and pictures and repaint only the strip. PantallaCompleta moves the whole page
 * into a top-level full-screen window and back into the container it came from; F11, Esc, a double
 * click and closing lead there.
 */
#include "racewindow/paginamonitor.h"

#include "base/errorreporter.h"
#include "base/inifile.h"
#include "displays/colorqt.h"
#include "displays/dibujomonitor.h"
#include "displays/franjamonitor.h"
#include "displays/panelinformacion.h"
#include "racewindow/cuadros.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/vistaventana.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QVBoxLayout>

namespace quenlap {

namespace {

// The design size of imageClasificacion, used until the page is laid out.
constexpr QSize TamanoInicial(640, 400);

// Only marked for extraction here; retranslateUi translates each entry under the same context. The
// order must match Items and the panel's columns, since both are indexed alike.
constexpr std::array<const char *, TAjustesMonitor::NumColumnas> Captions = {
    QT_TRANSLATE_NOOP("quenlap::TPaginaMonitor", "Posició&n"),
    QT_TRANSLATE_NOOP("quenlap::TPaginaMonitor", "&Número"),
    QT_TRANSLATE_NOOP("quenlap::TPaginaMonitor", "&Piloto"),
    QT_TRANSLATE_NOOP("quenlap::TPaginaMonitor", "&Vueltas"),
    QT_TRANSLATE_NOOP("quenlap::TPaginaMonitor", "&Tiempo Total"),
    QT_TRANSLATE_NOOP("quenlap::TPaginaMonitor", "&Dif. siguiente"),
    QT_TRANSLATE_NOOP("quenlap::TPaginaMonitor", "Dif Pr&imero"),
    QT_TRANSLATE_NOOP("quenlap::TPaginaMonitor", "Tiempo &Ultima"),
    QT_TRANSLATE_NOOP("quenlap::TPaginaMonitor", "Tiempo &Mejor"),
    QT_TRANSLATE_NOOP("quenlap::TPaginaMonitor", "Tiempo Medi&o"),
    QT_TRANSLATE_NOOP("quenlap::TPaginaMonitor", "&Estimación"),
};

// A settings problem is told once per process, not at every new race window.
void AvisarUnaVez(const QStringList &avisos)
{
    // The static set is shared by every page, so a second race window reading the same bad setting
    // stays silent.
    static QSet<QString> avisados;
    for (const QString &aviso : avisos) {
        if (!avisados.contains(aviso)) {
            avisados.insert(aviso);
            ErrorReporter::report(aviso);
        }
    }
}

// imageClasificacion: shows the panel's picture with the rows over it.
class TImagenMonitor final : public QWidget
{
public:
    TImagenMonitor(TPaginaMonitor &pagina, QWidget *parent) : QWidget(parent), pagina(pagina)
    {
        // Every paint covers the whole widget, with the picture or with black, so Qt need not
        // clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setContextMenuPolicy(Qt::CustomContextMenu);
        // A click on the table gives the page the keyboard, so F11 reaches it.
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Null until CrearMonitor has run.
        TPanelInformacion *panel = pagina.Monitor();
        if (!panel) {
            p.fillRect(rect(), Qt::black);
            return;
        }
        // Until the panel has followed a new size, what it does not cover stays black.
        if (panel->Imagen().size() != size())
            p.fillRect(rect(), Qt::black);
        p.drawImage(0, 0, panel->Imagen());
        // The rows go over the picture, so RepintarCapa needs only an update and no Redibuja.
        panel->PintaCapa(p);
    }
    // Each size change rebuilds the panel's picture at the new size.
    void resizeEvent(QResizeEvent *) override { pagina.TabMonitorResize(); }
    void mouseDoubleClickEvent(QMouseEvent *) override
    {
        pagina.PantallaCompleta(!pagina.EnPantallaCompleta());
    }

private:
    TPaginaMonitor &pagina;
};

// PanelCronoMonitor: paints the strip.
class TPanelCrono final : public QWidget
{
public:
    TPanelCrono(TPaginaMonitor &pagina, QWidget *parent) : QWidget(parent), pagina(pagina)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The height is fixed, so the table above takes every pixel that changes.
        setFixedHeight(TFranjaMonitor::Alto);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Whatever the strip does not draw keeps the panel colour.
        p.fillRect(rect(), ColorQt(TFranjaMonitor::ColorPanel));
        pagina.Franja().Pintar(p, rect());
    }
    void mouseDoubleClickEvent(QMouseEvent *) override
    {
        pagina.PantallaCompleta(!pagina.EnPantallaCompleta());
    }

private:
    TPaginaMonitor &pagina;
};

} // namespace

// franja is made here, before the strip widget whose paintEvent dereferences it.
TPaginaMonitor::TPaginaMonitor(TFrmListaVueltas &ventana, QWidget *parent)
    : QWidget(parent), ventana(ventana), vista(std::make_unique<VistaVentana>(ventana)),
      franja(std::make_unique<TFranjaMonitor>())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    imageClasificacion = new TImagenMonitor(*this, this);
    PanelCronoMonitor = new TPanelCrono(*this, this);
    // Stretch 1: the table gets all the height the strip leaves.
    layout->addWidget(imageClasificacion, 1);
    layout->addWidget(PanelCronoMonitor);

    PopupMonitor = new QMenu(this);
    // The reference writes each new action into Items, and the lambda captures that same pointer.
    for (QAction *&item : Items) {
        item = PopupMonitor->addAction(QString());
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { CambiaVisualizacionDatos(item); });
    }
    // The table is a plain widget, so its own coordinates map straight to the screen.
    connect(imageClasificacion, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &punto) {
                PopupMonitor->popup(imageClasificacion->mapToGlobal(punto));
            });

    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    // A window shortcut answers while the page's top-level window is active, both inside the race
    // window and full screen on its own.
    f11->setContext(Qt::WindowShortcut);
    connect(f11, &QShortcut::activated, this, [this] { PantallaCompleta(!pantallaCompleta); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { PantallaCompleta(false); });

    // Sets the item texts and the strip's default name before any race names it.
    retranslateUi();
}

TPaginaMonitor::~TPaginaMonitor() = default;

void TPaginaMonitor::LeerOpciones(const IniFile &ini)
{
    QStringList avisos;
    // Leer appends each settings problem to avisos; FondoFranja below may add more, and all are
    // reported together.
    ajustes.Leer(ini, avisos);
    // setChecked does not emit triggered, so loading the checks leaves an existing panel
    // untouched.
    for (std::size_t i = 0; i < Items.size(); ++i)
        Items[i]->setChecked(ajustes.Columnas[i]);
    franja->ColorDescripcion = ajustes.ColorCabeceraMonitor;
    franja->ColorLetraDescripcion = ajustes.ColorLetraCabeceraMonitor;
    franja->Fondo = FondoFranja(ajustes, TFranjaMonitor::TamanoDiseno, avisos);
    AvisarUnaVez(avisos);
    PanelCronoMonitor->update();
}

void TPaginaMonitor::GuardarOpciones(IniFile &ini) const
{
    // Starts from defaults with only the columns set, since EscribirColumnas writes just those.
    TAjustesMonitor checks;
    checks.Columnas = Checks();
    checks.EscribirColumnas(ini);
}

std::array<bool, TAjustesMonitor::NumColumnas> TPaginaMonitor::Checks() const
{
    std::array<bool, TAjustesMonitor::NumColumnas> checks{};
    for (std::size_t i = 0; i < Items.size(); ++i)
        checks[i] = Items[i]->isChecked();
    return checks;
}

void TPaginaMonitor::CrearMonitor(const QPixmap &crono, const QPixmap &vueltas)
{
    const std::optional<QImage> fondo = FondoPanel(ajustes);
    // Before the layout has run the widget's size can be empty, so the design size 640 x 400 is
    // used.
    const QSize tamano =
        imageClasificacion->size().isEmpty() ? TamanoInicial : imageClasificacion->size();
    // When FondoPanel gives no image the panel receives a null pointer.
    monitor = std::make_unique<TPanelInformacion>(tamano, fondo ? &*fondo : nullptr);
    monitor->Ventana = vista.get();
    // The panel reaches the race window only through these callbacks and vista.
    monitor->BorrarUltimoCoche = [this] { ventana.UltimoCoche = nullptr; };
    monitor->PedirRepintado = [this] { imageClasificacion->update(); };
    // Columns come from the menu's current checks, so changes made since LeerOpciones survive a
    // new panel.
    TAjustesMonitor conChecks = ajustes;
    conChecks.Columnas = Checks();
    ConfigurarPanel(*monitor, conChecks);
    PonerEstado(crono, vueltas);
}

void TPaginaMonitor::AplicarColumnasMonitor()
{
    if (!monitor)
        return;
    AplicarColumnas(*monitor, Checks());
    imageClasificacion->update();
}

// A null sender does nothing.
void TPaginaMonitor::CambiaVisualizacionDatos(QAction *Sender)
{
    // The item's check has already flipped: it is checkable.
    if (Sender != nullptr)
        AplicarColumnasMonitor();
}

void TPaginaMonitor::TabMonitorResize()
{
    // A page with no panel yet or with zero size is skipped.
    if (!monitor || imageClasificacion->size().isEmpty())
        return;
    monitor->PonerTamano(imageClasificacion->size());
    monitor->AjustaTamanoLetra(0);
    monitor->Redibuja(vista.get());
    imageClasificacion->update();
}

void TPaginaMonitor::Redibuja()
{
    if (!monitor)
        return;
    monitor->Redibuja(vista.get());
    imageClasificacion->update();
}

void TPaginaMonitor::RepintarCapa()
{
    imageClasificacion->update();
}

void TPaginaMonitor::PonerDescripcion(const QString &texto)
{
    franja->Descripcion = texto;
    descripcionPuesta = true;
    PanelCronoMonitor->update();
}

void TPaginaMonitor::PonerCrono(const QString &texto)
{
    // The clock text is set often; an unchanged text costs no repaint.
    if (franja->Crono == texto)
        return;
    franja->Crono = texto;
    PanelCronoMonitor->update();
}

void TPaginaMonitor::PonerVueltas(int n)
{
    const QString texto = QString::number(n);
    if (franja->Vueltas == texto)
        return;
    franja->Vueltas = texto;
    PanelCronoMonitor->update();
}

void TPaginaMonitor::PonerEstado(const QPixmap &crono, const QPixmap &vueltas)
{
    franja->ImagenCrono = crono.toImage();
    franja->ImagenVueltas = vueltas.toImage();
    PanelCronoMonitor->update();
}

void TPaginaMonitor::PantallaCompleta(bool activar)
{
    // Asking for the state already held does nothing, so F11 and Esc can be pressed freely.
    if (activar == pantallaCompleta)
        return;
    if (activar) {
        // Read before reparenting: once the parent is removed, window() is the page itself.
        QScreen *pantalla = window()->screen();
        // A QPointer, so a container destroyed meanwhile reads as null and the page is left
        // hidden.
        contenedor = parentWidget();
        pantallaCompleta = true;
        setParent(nullptr, Qt::Window);
        setWindowTitle(ventana.windowTitle());
        // Placed on that screen first, so showFullScreen fills that screen and not another.
        if (pantalla)
            setGeometry(pantalla->geometry());
        showFullScreen();
        activateWindow();
        return;
    }
    pantallaCompleta = false;
    // Leaves the full-screen state before hiding, so the page does not carry it back into the
    // window.
    showNormal();
    hide();
    if (contenedor) {
        setParent(contenedor);
        // Appended to the container's layout, which takes over its geometry again.
        if (contenedor->layout())
            contenedor->layout()->addWidget(this);
        show();
        // The keyboard left with the full-screen window, whose going leaves no window active
        // even where the window system gives the focus back (Qt then sees no change of focus
        // window); in a window area the F11 shortcut answers only while its window holds it.
        window()->activateWindow();
        if (QApplication::activeWindow() != window())
            QApplication::setActiveWindow(window());
        // The table takes the keyboard, so F11 works again without a click.
        imageClasificacion->setFocus(Qt::OtherFocusReason);
    }
}

void TPaginaMonitor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Full screen it is a window of its own, painted once a frame too.
    TCuadros::Acompasar(this, ventana.clock());
    // Each time the page is shown the panel is redrawn from the window's standings.
    Redibuja();
}

void TPaginaMonitor::closeEvent(QCloseEvent *event)
{
    // Closing the full-screen page only brings it back into its window.
    if (pantallaCompleta) {
        // Ignored so the page is not closed; it only returns to its window.
        event->ignore();
        PantallaCompleta(false);
        return;
    }
    QWidget::closeEvent(event);
}

void TPaginaMonitor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The base handler still runs for every event type.
    QWidget::changeEvent(event);
}

void TPaginaMonitor::retranslateUi()
{
    for (std::size_t i = 0; i < Items.size(); ++i)
        Items[i]->setText(tr(Captions[i]));
    // Until a race gives the strip its name.
    if (!descripcionPuesta) {
        franja->Descripcion = tr("Entrenamiento");
        PanelCronoMonitor->update();
    }
}

} // namespace quenlap
