/*
 * Builds the track replay panel: the panel owns a TImagenCapas as its picture and a
 * TTrackSimulator that is handed those layers and the race clock, and a private child widget
 * paints the layers and opens the pop-up menu. The simulator is made after the layers and dropped
 * first in the destructor. A track comes from "tarvel.ini" through LeerOpciones or is downloaded
 * through PonerUrlPista, where a counter keeps only the latest request. The race hooks pass lanes,
 * names and lap times to the simulator's animation, and each change of visibility goes through
 * Mostrar, which defers to AlMostrar when the window has set it.
 */
#include "racewindow/panelpista.h"

#include "base/errorreporter.h"
#include "base/formatw.h"
#include "base/inifile.h"
#include "model/coche.h"
#include "racewindow/frmtrackoptions.h"
#include "replay/cargapista.h"
#include "replay/colorescoche.h"
#include "replay/imagencapas.h"
#include "replay/lapsimulator.h"
#include "replay/trackpath.h"
#include "replay/tracksimulator.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace quenlap {

namespace {

// Used at construction and whenever the FPS key is missing.
constexpr int FpsPorDefecto = 30;

// ImgTrack: shows the replay image, composed as it paints.
class TImgTrack final : public QWidget
{
public:
    TImgTrack(const TImagenCapas &capas, QMenu &menu, QWidget *parent)
        : QWidget(parent), capas(capas), menu(menu)
    {
        // The paint fills the whole widget white before the layers, so Qt need not clear it.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        capas.Pintar(painter);
    }
    void contextMenuEvent(QContextMenuEvent *event) override { menu.popup(event->globalPos()); }

private:
    const TImagenCapas &capas;
    QMenu &menu;
};

} // namespace

TPanelPista::TPanelPista(const Clock &clock, QWidget *parent)
    : QWidget(parent), capas(std::make_unique<TImagenCapas>())
{
    // Made after capas, whose layers it is given.
    simulador = std::make_unique<TTrackSimulator>(*capas, clock);
    simulador->Animacion().SetFps(FpsPorDefecto);
    PopupTrack = new QMenu(this);
    OptionsTrack = PopupTrack->addAction(QString());
    Play1 = PopupTrack->addAction(QString());
    Pause1 = PopupTrack->addAction(QString());
    Stop1 = PopupTrack->addAction(QString());
    connect(OptionsTrack, &QAction::triggered, this, &TPanelPista::OptionsTrackClick);
    connect(Play1, &QAction::triggered, this, &TPanelPista::Play1Click);
    connect(Pause1, &QAction::triggered, this, &TPanelPista::Pause1Click);
    connect(Stop1, &QAction::triggered, this, &TPanelPista::Stop1Click);

    ImgTrack = new TImgTrack(*capas, *PopupTrack, this);
    // ImgTrack already exists here, so any invalidation of the layers schedules its repaint.
    capas->AlInvalidar = [this] { ImgTrack->update(); };
    debugtrack = new QLabel(this);
    QFont letra = debugtrack->font();
    letra.setPointSize(7);
    debugtrack->setFont(letra);
    // Clicks pass through the label to ImgTrack and its menu.
    debugtrack->setAttribute(Qt::WA_TransparentForMouseEvents);
    retranslateUi();
}

TPanelPista::~TPanelPista()
{
    // The marks and the path let go of the image before it goes.
    simulador.reset();
}

bool TPanelPista::ConPuntos() const
{
    // The replay counts as showable only when its path has points.
    return simulador->Trazado().Count() > 0;
}

void TPanelPista::retranslateUi()
{
    OptionsTrack->setText(tr("&Opciones"));
    Play1->setText(tr("&Play"));
    Pause1->setText(tr("Pa&use"));
    Stop1->setText(tr("&Stop"));
}

void TPanelPista::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TPanelPista::Mostrar(bool visible)
{
    if (AlMostrar)
        AlMostrar(visible);
    else
        setVisible(visible);
}

void TPanelPista::LeerOpciones(const IniFile &tarvel)
{
    const QString seccion = QStringLiteral("KINETRA");
    simulador->Animacion().SetFps(
        tarvel.readInteger(seccion, QStringLiteral("FPS"), FpsPorDefecto));
    // A file that fails to load hides the replay, but the FPS and ShowPath settings still apply.
    try {
        simulador->LoadFromFile(
            tarvel.readString(seccion, QStringLiteral("TrackSimulatorFile"), QString()));
        Mostrar(ConPuntos());
    } catch (const std::exception &) {
        // A track that cannot be shown only hides the replay; the race window works on.
        Mostrar(false);
    }
    simulador->SetShowPath(tarvel.readBool(seccion, QStringLiteral("ShowPath"), false));
}

void TPanelPista::PonerUrlPista(const QByteArray &Url)
{
    // Counted before the empty check, so an empty address also drops a pending download: with
    // request 1 in flight, an empty one makes the count 2, and download 1 arriving later fails 1
    // != 2.
    const int numero = ++descargas;
    if (Url.isEmpty())
        return;
    TCargaPista::Iniciar(Url, this,
                         [this, numero](const TCargaPista &carga) { Descargada(numero, carga); });
}

void TPanelPista::VaciarPista()
{
    simulador->Trazado().LoadPath({});
    capas->Invalidar();
}

void TPanelPista::Descargada(int numero, const TCargaPista &carga)
{
    if (numero != descargas)
        return;
    // No archive: the replay keeps whatever it was showing, and the failure text is reported.
    if (!carga.Archivo) {
        Mostrar(ConPuntos());
        ErrorReporter::report(tr("Error conectando con Tarvel") + QStringLiteral(". ") +
                              carga.Fallo);
        return;
    }
    simulador->Aplicar(*carga.Archivo, carga.Imagen);
    simulador->Source = QString::fromLatin1(carga.Direccion);
    Mostrar(ConPuntos());
    // Lays the new track out at the panel's current size.
    PanelTrackResize();
}

void TPanelPista::NuevoCoche(int fila, const TCoche &coche)
{
    // The colour follows the competitor's row; the animation keys cars by lane.
    simulador->Animacion().AddCar(ColorCoche(fila), coche.Carril, coche.Nombre);
}

void TPanelPista::AnadirVuelta(const TCoche &coche, double tiempoVuelta)
{
    simulador->Animacion().AddLap(coche.Carril, tiempoVuelta);
}

void TPanelPista::OlvidarVueltas()
{
    simulador->Animacion().ResetCars();
}

void TPanelPista::PonerVuelta(const TCoche &coche)
{
    simulador->Animacion().SetLap(coche.Carril, coche.Vueltas);
}

void TPanelPista::EmpezarCarrera()
{
    // Unlike the other hooks, the start runs inside ErrorReporter::guard.
    ErrorReporter::guard([this] { simulador->StartReplay(true); });
}

void TPanelPista::TerminarCarrera()
{
    // The running animation is left to finish and then stop.
    simulador->Animacion().SetStopWhenDone(true);
}

void TPanelPista::OptionsTrackClick()
{
    {
        // Scoped so the dialog is gone before Mostrar reads the path it may have changed.
        TFrmTrackOptions opciones(this);
        opciones.SetSimulator(*simulador);
        opciones.exec();
    }
    Mostrar(ConPuntos());
}

void TPanelPista::Play1Click()
{
    TFrmTrackOptions::Play(*simulador);
}

void TPanelPista::Pause1Click()
{
    TFrmTrackOptions::PausaOSigue(*simulador);
}

void TPanelPista::Stop1Click()
{
    simulador->Stop();
}

void TPanelPista::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PanelTrackResize();
}

void TPanelPista::PanelTrackResize()
{
    // ImgTrack is not in a layout; it is sized by hand to cover the panel.
    ImgTrack->setGeometry(rect());
    capas->TamanoPadre = size();
    // The label below reports the simulator's dimensions and scale as Render leaves them.
    simulador->Render();
    debugtrack->setText(FormatW(u"wide: %n; long: %n; imgw: %d; imgh: %d; ts: %d",
                                {simulador->Wide, simulador->Long, simulador->ImgW, simulador->ImgH,
                                 simulador->TrackScale}));
    debugtrack->adjustSize();
    // Kept 4 pixels from the left edge and 2 above the bottom.
    debugtrack->move(4, height() - debugtrack->height() - 2);
    // Raised so the label stays above ImgTrack, which is also a child of the panel.
    debugtrack->raise();
    ImgTrack->update();
}

} // namespace quenlap
