/*
 * Runs the frameless video scoreboard window, whose one child paints the TVideoBanner image, with
 * a context menu for font, stacking, frame, size and the parts shown. The banner reports new sizes
 * through onResize and new content through onChange. MuestraLista only marks a redraw, which the
 * child's paint performs, flagged so that it asks for no further paint. LeerAjustes applies
 * settings from an IniFile, and the destructor writes them to the Tarvel ini file. On first show
 * the window is centred over the window holding centro. Each placement or resize pulls it back
 * onto the screen, shrinking the font one point at a time while it does not fit.
 */
#include "racewindow/frmvideobanner.h"

#include "base/errorreporter.h"
#include "base/global.h"
#include "base/inifile.h"
#include "displays/ajustesvideobanner.h"
#include "displays/imagenesmarcador.h"
#include "displays/videobanner.h"
#include "displays/vistaclasificacion.h"
#include "racewindow/cuadros.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace quenlap {

namespace {

// Shows the strip centred, at its own size, and hands the mouse to its window.
class ImagenMarcador final : public QWidget
{
public:
    explicit ImagenMarcador(TFrmVideoBanner &ventana) : QWidget(&ventana), ventana(ventana)
    {
        // The paint covers every pixel, black first and then the image, so Qt need not clear the
        // background.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Never takes focus, so keys reach the window, which handles Ctrl plus and Ctrl minus.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Any pending redraw is done before the image is read, so this paint shows the latest
        // list.
        ventana.RedibujarPendiente();
        QPainter painter(this);
        const QImage &imagen = ventana.Marcador().Image();
        painter.fillRect(rect(), Qt::black);
        // Centred. For a 794x166 widget and a 700x150 image, the image starts at (47, 8). A larger
        // image gets negative offsets and is cut on both sides.
        painter.drawImage((width() - imagen.width()) / 2, (height() - imagen.height()) / 2, imagen);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            ventana.ImagenMousePress(event->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // Every move is passed on; the window checks for the left button itself.
        ventana.ImagenMouseMove(event->globalPosition().toPoint(), event->buttons());
    }

private:
    TFrmVideoBanner &ventana;
};

std::optional<QFont> DialogoFuente(QWidget *parent, const QFont &actual)
{
    bool aceptada = false;
    const QFont fuente = QFontDialog::getFont(&aceptada, actual, parent);
    // Empty when the dialog is cancelled.
    return aceptada ? std::optional<QFont>(fuente) : std::nullopt;
}

QString DialogoTexto(QWidget *parent, const QString &titulo, const QString &etiqueta,
                     const QString &defecto)
{
    bool aceptado = false;
    const QString texto =
        QInputDialog::getText(parent, titulo, etiqueta, QLineEdit::Normal, defecto, &aceptado);
    // Cancel gives back the default, so the caller sees the old value rather than an empty string.
    return aceptado ? texto : defecto;
}

// What the dialog lets the user change; its answer may differ in details nobody chose.
bool MismaFuente(const QFont &a, const QFont &b)
{
    // Compared only on family, point size, weight, italic, underline and strike-out.
    return a.family() == b.family() && a.pointSize() == b.pointSize() && a.weight() == b.weight() &&
           a.italic() == b.italic() && a.underline() == b.underline() &&
           a.strikeOut() == b.strikeOut();
}

QAction *Marca(QMenu *menu, bool marcada)
{
    QAction *accion = menu->addAction(QString());
    accion->setCheckable(true);
    accion->setChecked(marcada);
    return accion;
}

} // namespace

TFrmVideoBanner::TFrmVideoBanner(const Clock &clock, std::unique_ptr<VistaClasificacion> carrera,
                                 QWidget *centro)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), PedirFuente(DialogoFuente),
      PedirTexto(DialogoTexto), carrera(std::move(carrera)), centro(centro), reloj(clock)
{
    setFocusPolicy(Qt::StrongFocus);
    // Only until the onResize call at the end of the constructor sets the banner image's size.
    resize(794, 166);
    fuenteDialogo = QFont(QStringLiteral("Calibri"));
    fuenteDialogo.setPointSize(16);
    imagen = new ImagenMarcador(*this);
    CrearMenu();
    retranslateUi();

    // Created after the menu, so the menu entries exist when AplicarPrimerPlano reads them.
    marcador = std::make_unique<TVideoBanner>(clock, fuenteDialogo);
    marcador->RaceWindow = this->carrera.get();
    marcador->ClockPicture = PintarRelojParado;
    marcador->LogoPicture = PintarLogoPropio;
    marcador->onResize = [this](const QSize &tamano) {
        // Child and window take the same size, so the child's centring offset is normally zero.
        imagen->resize(tamano);
        resize(tamano);
        // A board that grows past the screen's edge would show only part of the race.
        if (mostrada)
            MantenerEnPantalla();
    };
    marcador->onChange = [this] {
        // Skipped during RedibujarPendiente, which runs inside the child's own paint.
        if (!redibujando)
            imagen->update();
    };
    // With the entry unchecked and the flag unset, nothing changes yet; the call keeps the flag
    // and the menu mark in step.
    AplicarPrimerPlano();
    AplicarFuente(0);
    // Called once by hand, so the window takes the banner's first size before it is shown. Because
    // mostrada is still false, the screen is not checked.
    marcador->onResize(marcador->Image().size());
}

TFrmVideoBanner::~TFrmVideoBanner()
{
    // Saved when the window is destroyed, not when it is closed, since closeEvent only hides it.
    ErrorReporter::guardWhileClosing([this] { GuardarAjustes(); });
}

void TFrmVideoBanner::CrearMenu()
{
    PopupMenu2 = new QMenu(this);
    // The entries have no text until retranslateUi runs.
    Setfont1 = PopupMenu2->addAction(QString(), this, &TFrmVideoBanner::Setfont1Click);
    AumentarFont = PopupMenu2->addAction(QString(), this, [this] { AplicarFuente(1); });
    DisminuirFont = PopupMenu2->addAction(QString(), this, [this] { AplicarFuente(-1); });
    PopupMenu2->addSeparator();
    Primerplano1 = Marca(PopupMenu2, false);
    Marco1 = Marca(PopupMenu2, false);
    PopupMenu2->addSeparator();
    Tamao1 = PopupMenu2->addAction(QString(), this, &TFrmVideoBanner::Tamao1Click);
    aA1 = PopupMenu2->addMenu(QString());
    // The four Mostrar entries start checked; only LeerAjustes, through PonerMarcas, sets them
    // from the banner.
    MuestraDiff1 = Marca(aA1, true);
    MejorVuelta1 = Marca(aA1, true);
    Titulo1 = Marca(aA1, true);
    Leyenda1 = Marca(aA1, true);
    Vertical1 = Marca(PopupMenu2, false);

    // Each checkable entry runs its handler inside ErrorReporter::guard. By the time triggered
    // fires, the action's mark has already toggled, and Primerplano1Click relies on that.
    const auto alPulsar = [this](QAction *accion, void (TFrmVideoBanner::*manejador)()) {
        connect(accion, &QAction::triggered, this, [this, manejador] {
            ErrorReporter::guard([this, manejador] { (this->*manejador)(); });
        });
    };
    alPulsar(Primerplano1, &TFrmVideoBanner::Primerplano1Click);
    alPulsar(Marco1, &TFrmVideoBanner::Marco1Click);
    alPulsar(MuestraDiff1, &TFrmVideoBanner::MuestraDiff1Click);
    alPulsar(MejorVuelta1, &TFrmVideoBanner::MejorVuelta1Click);
    alPulsar(Titulo1, &TFrmVideoBanner::Titulo1Click);
    alPulsar(Leyenda1, &TFrmVideoBanner::Leyenda1Click);
    alPulsar(Vertical1, &TFrmVideoBanner::Vertical1Click);

    // A right-click opens PopupMenu2 at the clicked point, mapped to screen coordinates.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &punto) { PopupMenu2->popup(mapToGlobal(punto)); });
}

void TFrmVideoBanner::retranslateUi()
{
    setWindowTitle(tr("Video ScoreBoard"));
    Setfont1->setText(tr("&Tipo de letra ..."));
    AumentarFont->setText(tr("Aumentar Ctrl +"));
    DisminuirFont->setText(tr("Disminuir Ctrl -"));
    Primerplano1->setText(tr("&Primer plano"));
    Marco1->setText(tr("Marco"));
    Tamao1->setText(tr("Tamaño ..."));
    aA1->setTitle(tr("Mostrar"));
    MuestraDiff1->setText(tr("Diferencia"));
    MejorVuelta1->setText(tr("Mejor vuelta"));
    Titulo1->setText(tr("Titulo"));
    Leyenda1->setText(tr("&Leyenda"));
    Vertical1->setText(tr("&Vertical"));
}

void TFrmVideoBanner::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TFrmVideoBanner::MuestraLista()
{
    // Remembered even while hidden, so showEvent draws the list when the window appears.
    listaRecibida = true;
    if (isVisible()) {
        // Only marks the redraw and asks for a paint. Several calls before that paint lead to a
        // single Redraw.
        porRedibujar = true;
        imagen->update();
    }
}

void TFrmVideoBanner::RedibujarPendiente()
{
    // Clears the flag while testing it, so a second call before the next MuestraLista does
    // nothing.
    if (!std::exchange(porRedibujar, false))
        return;
    // Inside the picture's own paint: it is being painted already.
    redibujando = true;
    marcador->Redraw(carrera.get());
    redibujando = false;
}

TAjustesVideoBanner TFrmVideoBanner::AjustesActuales() const
{
    TAjustesVideoBanner ajustes;
    ajustes.NumeroPilotos = marcador->MaxCompetitors;
    ajustes.MuestraDiff = marcador->GetShowDiff();
    ajustes.MuestraBest = marcador->GetShowBest();
    ajustes.MuestraTitulo = marcador->ShowTitle;
    ajustes.MuestraLeyenda = marcador->GetShowLegend();
    ajustes.Vertical = marcador->GetVertical();
    // Taken from fuenteDialogo, not from the banner, so a size shrunk by MantenerEnPantalla is not
    // saved.
    ajustes.FontSize = fuenteDialogo.pointSize();
    ajustes.FontName = fuenteDialogo.family();
    return ajustes;
}

void TFrmVideoBanner::LeerAjustes(const IniFile &ini)
{
    TAjustesVideoBanner ajustes = AjustesActuales();
    // Leer is given the current values to start from.
    ajustes.Leer(ini);
    marcador->MaxCompetitors = ajustes.NumeroPilotos;
    marcador->SetShowDiff(ajustes.MuestraDiff);
    marcador->SetShowBest(ajustes.MuestraBest);
    marcador->ShowTitle = ajustes.MuestraTitulo;
    marcador->SetShowLegend(ajustes.MuestraLeyenda);
    marcador->SetVertical(ajustes.Vertical);
    // A size below TamanoMinimo is raised to it; a stored 0, for example, becomes TamanoMinimo.
    fuenteDialogo.setPointSize(std::max(TamanoMinimo, ajustes.FontSize));
    fuenteDialogo.setFamily(ajustes.FontName);
    // With no logo named, or a file that fails to load, the banner keeps the logo it already has.
    if (!ajustes.Logo.isEmpty())
        CargarLogo(ajustes.Logo);
    AplicarFuente(0);
    PonerMarcas();
}

void TFrmVideoBanner::GuardarAjustes() const
{
    IniFile ini(RutaTarvelIni());
    AjustesActuales().Escribir(ini);
}

void TFrmVideoBanner::PonerMarcas()
{
    // Only the five entries backed by banner state are set; Primerplano1 and Marco1 keep their own
    // marks.
    MuestraDiff1->setChecked(marcador->GetShowDiff());
    Vertical1->setChecked(marcador->GetVertical());
    MejorVuelta1->setChecked(marcador->GetShowBest());
    Titulo1->setChecked(marcador->ShowTitle);
    Leyenda1->setChecked(marcador->GetShowLegend());
}

void TFrmVideoBanner::CargarLogo(const QString &fichero)
{
    QImage cargado;
    // On a failed load, Logo and the banner's picture both stay as they were.
    if (!cargado.load(fichero))
        return;
    Logo = cargado;
    marcador->LogoPicture = ImagenEstirada(Logo);
}

void TFrmVideoBanner::AplicarFuente(int d)
{
    // Moves d points but never below TamanoMinimo: at the minimum, d = -1 leaves the size as it
    // is.
    fuenteDialogo.setPointSize(std::max(TamanoMinimo, fuenteDialogo.pointSize() + d));
    marcador->SetFont(fuenteDialogo);
}

void TFrmVideoBanner::CambiarBandera(Qt::WindowType bandera, bool activa)
{
    // When the flag already has the wanted value, nothing is hidden or shown again.
    if (windowFlags().testFlag(bandera) == activa)
        return;
    // Changing a flag hides a shown window.
    const bool visible = isVisible();
    setWindowFlag(bandera, activa);
    if (visible)
        show();
}

void TFrmVideoBanner::AplicarPrimerPlano()
{
    CambiarBandera(Qt::WindowStaysOnTopHint, Primerplano1->isChecked());
}

void TFrmVideoBanner::Primerplano1Click()
{
    AplicarPrimerPlano();
}

void TFrmVideoBanner::Marco1Click()
{
    // The mark means framed and the flag means frameless, hence the negation.
    CambiarBandera(Qt::FramelessWindowHint, !Marco1->isChecked());
}

void TFrmVideoBanner::Setfont1Click()
{
    // The dialog only lists installed families: it is offered the one that stands in for the
    // font in use (Carlito for "Calibri"), and that one unchanged keeps the font as it was.
    QFont ofrecida = marcador->BannerFont();
    // QFontInfo gives the family actually matched for the font.
    ofrecida.setFamily(QFontInfo(ofrecida).family());
    const std::optional<QFont> elegida = PedirFuente(this, ofrecida);
    // Cancelling, or confirming the offered font unchanged, leaves fuenteDialogo and the banner
    // untouched.
    if (!elegida || MismaFuente(*elegida, ofrecida))
        return;
    // The chosen font replaces fuenteDialogo whole; AplicarFuente(0) then raises it to
    // TamanoMinimo if it is smaller.
    fuenteDialogo = *elegida;
    AplicarFuente(0);
}

void TFrmVideoBanner::Tamao1Click()
{
    const QString respuesta = PedirTexto(this, tr("Tamaño del marcador"), tr("Número de pilotos"),
                                         QString::number(marcador->MaxCompetitors));
    bool valido = false;
    // Surrounding spaces are allowed. Anything that is not a whole number, an empty answer
    // included, sets 0. Cancel returns the current count, which stays as it is.
    const int numero = respuesta.trimmed().toInt(&valido);
    marcador->MaxCompetitors = valido ? numero : 0;
    marcador->Layout();
    marcador->Redraw();
}

void TFrmVideoBanner::MuestraDiff1Click()
{
    marcador->SetShowDiff(!marcador->GetShowDiff());
    // The mark is read back from the banner rather than left to the action's own toggle.
    MuestraDiff1->setChecked(marcador->GetShowDiff());
}

void TFrmVideoBanner::MejorVuelta1Click()
{
    marcador->SetShowBest(!marcador->GetShowBest());
    MejorVuelta1->setChecked(marcador->GetShowBest());
}

void TFrmVideoBanner::Titulo1Click()
{
    // ShowTitle is a plain field, so the layout is redone here by hand.
    marcador->ShowTitle = !marcador->ShowTitle;
    Titulo1->setChecked(marcador->ShowTitle);
    marcador->Layout();
}

void TFrmVideoBanner::Leyenda1Click()
{
    marcador->SetShowLegend(!marcador->GetShowLegend());
    Leyenda1->setChecked(marcador->GetShowLegend());
}

void TFrmVideoBanner::Vertical1Click()
{
    marcador->SetVertical(!marcador->GetVertical());
    Vertical1->setChecked(marcador->GetVertical());
}

void TFrmVideoBanner::ColocarArriba(int nuevaArriba)
{
    // Kept for Centrar even before the first show. Once the window is shown, it moves at once and
    // keeps its x.
    arriba = nuevaArriba;
    if (mostrada) {
        move(x(), nuevaArriba);
        MantenerEnPantalla();
    }
}

void TFrmVideoBanner::ImagenMousePress(const QPoint &global)
{
    inicioArrastre = global;
    // The possible start of a drag: mouse and window positions at the press.
    posicionInicial = pos();
}

void TFrmVideoBanner::ImagenMouseMove(const QPoint &global, Qt::MouseButtons botones)
{
    // With no press recorded, or once a system move has taken over, moves are ignored until the
    // next press.
    if (!botones.testFlag(Qt::LeftButton) || !inicioArrastre)
        return;
    // The window system moves the window itself where it can; elsewhere it follows the mouse.
    if (windowHandle() && windowHandle()->startSystemMove()) {
        movidaAMano = true;
        inicioArrastre.reset();
        return;
    }
    // Marked as placed by hand, so a later shrink keeps the window where it is instead of centring
    // it again.
    movidaAMano = true;
    // Start position plus mouse offset: starting at (100,50) with a press at (300,60), the mouse
    // at (320,70) puts the window at (120,60).
    move(posicionInicial + global - *inicioArrastre);
}

void TFrmVideoBanner::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped, so the keypad's plus and minus keys work too.
    const Qt::KeyboardModifiers modificadores = event->modifiers() & ~Qt::KeypadModifier;
    if (modificadores == Qt::ControlModifier) {
        // Ctrl and the plus key: on keyboards where plus shares its key with "=", unshifted.
        if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal) {
            AplicarFuente(1);
            return;
        }
        if (event->key() == Qt::Key_Minus) {
            AplicarFuente(-1);
            return;
        }
    }
    // Every other key goes to QWidget.
    QWidget::keyPressEvent(event);
}

void TFrmVideoBanner::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window; it and its settings live on until destruction.
    event->ignore();
    hide();
}

void TFrmVideoBanner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    TCuadros::Acompasar(this, reloj);
    // Drawn first, so that it is placed with the size of the competitors it shows.
    if (listaRecibida) {
        // Cleared because this redraw covers the pending one.
        porRedibujar = false;
        marcador->Redraw(carrera.get());
    }
    if (!mostrada) {
        mostrada = true;
        // Centred only on the first show; later shows keep the position.
        Centrar();
    }
}

void TFrmVideoBanner::Centrar()
{
    // Centred over the window holding centro, or else over the screen's available area; with
    // neither, over an empty rectangle.
    const QWidget *sobre = centro ? centro->window() : nullptr;
    const QRect zona =
        sobre ? sobre->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
    const QPoint centrado = zona.center() - QPoint(width() / 2, height() / 2);
    // The vertical position comes from ColocarArriba when it has been set.
    move(centrado.x(), arriba.value_or(centrado.y()));
    MantenerEnPantalla();
}

void TFrmVideoBanner::MantenerEnPantalla()
{
    const QRect marco = frameGeometry();
    // The screen under the frame's centre, or else the widget's own screen.
    const QScreen *pantalla = QGuiApplication::screenAt(marco.center());
    if (!pantalla)
        pantalla = screen();
    if (!pantalla)
        return;
    const QRect zona = pantalla->availableGeometry();
    // Larger than the screen, it is drawn in smaller letters (the chosen size stays in the
    // settings); not from inside the strip's own layout, which is what reports the size.
    const bool cabe = marco.width() <= zona.width() && marco.height() <= zona.height();
    // Shrinks one point per queued step, and reduccionPendiente stops a second request before the
    // first has run. Each step checks again through MantenerEnPantalla or Centrar, until the
    // window fits or the font reaches TamanoMinimo.
    if (!cabe && !reduccionPendiente && marcador->BannerFont().pointSize() > TamanoMinimo) {
        reduccionPendiente = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                reduccionPendiente = false;
                QFont menor = marcador->BannerFont();
                menor.setPointSize(menor.pointSize() - 1);
                marcador->SetFont(menor);
                // Not yet moved by hand, it is placed as when it was first shown.
                if (movidaAMano)
                    MantenerEnPantalla();
                else
                    Centrar();
            },
            Qt::QueuedConnection);
    }
    // Until then its top left corner stays on the screen: the title and the leaders show.
    const int x = std::max(zona.left(), std::min(marco.left(), zona.right() + 1 - marco.width()));
    const int y = std::max(zona.top(), std::min(marco.top(), zona.bottom() + 1 - marco.height()));
    // Moved only when the position actually changes.
    if (QPoint(x, y) != marco.topLeft())
        move(x, y);
}

} // namespace quenlap
