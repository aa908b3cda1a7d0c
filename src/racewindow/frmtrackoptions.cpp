/*
 * Builds the replay options dialog: the controls laid out in a grid, three checkable play buttons
 * whose icons are painted in code, and a handler for each control that acts on the simulator
 * handed over by SetSimulator. Until SetSimulator is called, the handlers only change the dialog
 * itself. Play and PausaOSigue are static, so the same state rules serve callers outside the
 * dialog: play starts, resumes or pauses according to GetState. Errors from loading a track
 * archive or from starting a replay go through ErrorReporter::guard.
 */
#include "racewindow/frmtrackoptions.h"

#include "base/errorreporter.h"
#include "racewindow/uiseams.h"
#include "replay/lapsimulator.h"
#include "replay/trackpath.h"
#include "replay/tracksimulator.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

namespace quenlap {

namespace {

// Which of the three button pictures Icono paints.
enum class Dibujo { Play, Pausa, Parada };

// Our own pictures of the three play buttons.
QIcon Icono(Dibujo dibujo)
{
    // Painted on a transparent 20x20 pixmap, the icon size BotonJuego sets, so it is shown
    // unscaled.
    QPixmap imagen(20, 20);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    switch (dibujo) {
    case Dibujo::Play: {
        p.setBrush(QColor(0, 140, 0));
        QPainterPath triangulo;
        // A right-pointing triangle with corners (5,3), (17,10) and (5,17); its tip sits at the
        // vertical middle of the square.
        triangulo.moveTo(5, 3);
        triangulo.lineTo(17, 10);
        triangulo.lineTo(5, 17);
        triangulo.closeSubpath();
        p.drawPath(triangulo);
        break;
    }
    case Dibujo::Pausa:
        p.setBrush(QColor(30, 60, 170));
        // Two bars 4.5 wide, from 4 to 8.5 and from 11.5 to 16, with a 3-pixel gap centred on x =
        // 10.
        p.drawRect(QRectF(4, 3, 4.5, 14));
        p.drawRect(QRectF(11.5, 3, 4.5, 14));
        break;
    case Dibujo::Parada:
        p.setBrush(QColor(190, 20, 20));
        // A 12x12 square from 4 to 16 on both axes, centred in the pixmap.
        p.drawRect(QRectF(4, 4, 12, 12));
        break;
    }
    return QIcon(imagen);
}

QToolButton *BotonJuego(Dibujo dibujo, QWidget *parent)
{
    auto *boton = new QToolButton(parent);
    boton->setIcon(Icono(dibujo));
    boton->setIconSize(QSize(20, 20));
    boton->setAutoRaise(true);
    // Checkable, so that Pulsado can keep the last pressed one down.
    boton->setCheckable(true);
    return boton;
}

} // namespace

TFrmTrackOptions::TFrmTrackOptions(QWidget *parent) : QDialog(parent)
{
    ChkTrackSimulator = new QCheckBox(this);
    ChkTrackSImulatorPath = new QCheckBox(this);
    TntLabel5 = new QLabel(this);
    EFPS = new QSpinBox(this);
    // From 0 to 100, showing 40 until SetSimulator shows the simulator's value.
    EFPS->setRange(0, 100);
    EFPS->setValue(40);
    TntLabel5->setBuddy(EFPS);
    TntLabel2 = new QLabel(this);
    ETrackFile = new QLineEdit(this);
    ETrackFile->setReadOnly(true);
    ETrackFile->setMinimumWidth(260);
    TntLabel2->setBuddy(ETrackFile);
    BtnExploreTrack = new QToolButton(this);
    BtnExploreTrack->setText(QStringLiteral("..."));
    BtnExploreTrack->setAutoRaise(true);
    TntLabel1 = new QLabel(this);
    SimPlaySpeed = new QSlider(Qt::Horizontal, this);
    // Speeds 1 to 9, one per tick and one per key press; each value goes straight to
    // Animacion().Speed.
    SimPlaySpeed->setRange(1, 9);
    SimPlaySpeed->setSingleStep(1);
    SimPlaySpeed->setPageStep(1);
    SimPlaySpeed->setTickInterval(1);
    SimPlaySpeed->setTickPosition(QSlider::TicksBothSides);
    SimPlaySpeed->setValue(1);
    TntLabel1->setBuddy(SimPlaySpeed);
    btnStartSim = BotonJuego(Dibujo::Play, this);
    BtnPauseSim = BotonJuego(Dibujo::Pausa, this);
    BtnStopSim = BotonJuego(Dibujo::Parada, this);
    BtnCerrar = new QPushButton(this);

    // Rows 0 and 1 hold the check boxes across all three columns. Rows 2 to 4 pair a label with
    // its control, and the track row adds the browse button in column 2. Row 5 holds the play
    // buttons, a stretch and the close button.
    auto *rejilla = new QGridLayout(this);
    rejilla->addWidget(ChkTrackSimulator, 0, 0, 1, 3);
    rejilla->addWidget(ChkTrackSImulatorPath, 1, 0, 1, 3);
    rejilla->addWidget(TntLabel5, 2, 0);
    rejilla->addWidget(EFPS, 2, 1, Qt::AlignLeft);
    rejilla->addWidget(TntLabel2, 3, 0);
    rejilla->addWidget(ETrackFile, 3, 1);
    rejilla->addWidget(BtnExploreTrack, 3, 2);
    rejilla->addWidget(TntLabel1, 4, 0);
    rejilla->addWidget(SimPlaySpeed, 4, 1, 1, 2);
    auto *botones = new QHBoxLayout;
    botones->addWidget(btnStartSim);
    botones->addWidget(BtnPauseSim);
    botones->addWidget(BtnStopSim);
    botones->addStretch(1);
    botones->addWidget(BtnCerrar);
    rejilla->addLayout(botones, 5, 0, 1, 3);

    // Connected only after the starting values are set, so the setValue calls above reach no
    // handler.
    connect(EFPS, &QSpinBox::valueChanged, this, &TFrmTrackOptions::EFPSChange);
    connect(SimPlaySpeed, &QSlider::valueChanged, this, &TFrmTrackOptions::SimPlaySpeedChange);
    connect(ChkTrackSImulatorPath, &QCheckBox::clicked, this,
            &TFrmTrackOptions::ChkTrackSImulatorPathClick);
    connect(BtnExploreTrack, &QToolButton::clicked, this, &TFrmTrackOptions::BtnExploreTrackClick);
    connect(btnStartSim, &QToolButton::clicked, this, &TFrmTrackOptions::btnStartSimClick);
    connect(BtnPauseSim, &QToolButton::clicked, this, &TFrmTrackOptions::BtnPauseSimClick);
    connect(BtnStopSim, &QToolButton::clicked, this, &TFrmTrackOptions::BtnStopSimClick);
    // Closing accepts the dialog; nothing done in it is undone.
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
    retranslateUi();
}

void TFrmTrackOptions::retranslateUi()
{
    setWindowTitle(tr("Pistaro - Opciones"));
    ChkTrackSimulator->setText(tr("Activar Kine&tra®"));
    ChkTrackSImulatorPath->setText(tr("Mostrar &trazado"));
    TntLabel5->setText(tr("&F.P.S."));
    TntLabel2->setText(tr("&Pista"));
    TntLabel1->setText(tr("&Velocidad"));
    BtnCerrar->setText(tr("&Cerrar"));
}

void TFrmTrackOptions::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The base class still gets every event, the language change included.
    QDialog::changeEvent(event);
}

void TFrmTrackOptions::SetSimulator(TTrackSimulator &simulator)
{
    // The dialog does not own it. The handlers dereference it later, so it has to stay alive while
    // the dialog can be used.
    simulador = &simulator;
    // The values in force are shown as they are: a value beyond a control's range must not be
    // written back cut to it.
    const QSignalBlocker fps(EFPS);
    // Both blockers last until the method returns. For example, with Speed at 12 the slider shows
    // 9; unblocked, valueChanged would set Speed to 9.
    const QSignalBlocker velocidad(SimPlaySpeed);
    EFPS->setValue(simulator.Animacion().Fps);
    SimPlaySpeed->setValue(simulator.Animacion().Speed);
    // No blocker is needed here: setChecked does not emit clicked, which is the only signal
    // connected to this box.
    ChkTrackSImulatorPath->setChecked(simulator.Trazado().ShowPath);
    ETrackFile->setText(simulator.Source);
    simulator.Render();
}

void TFrmTrackOptions::Play(TTrackSimulator &simulator)
{
    // Stopped starts from scratch with StartReplay(false) and Paused resumes. Any other state,
    // such as Running, pauses, so the play button also acts as a pause toggle.
    switch (simulator.GetState()) {
    case TLapSimulator::Stopped:
        simulator.StartReplay(false);
        break;
    case TLapSimulator::Paused:
        simulator.Resume();
        break;
    default:
        simulator.Pause();
    }
}

void TFrmTrackOptions::PausaOSigue(TTrackSimulator &simulator)
{
    // A stopped replay, or any state other than Paused and Running, is left as it is.
    if (simulator.GetState() == TLapSimulator::Paused)
        simulator.Resume();
    else if (simulator.GetState() == TLapSimulator::Running)
        simulator.Pause();
}

void TFrmTrackOptions::EFPSChange()
{
    if (simulador)
        simulador->Animacion().SetFps(EFPS->value());
}

void TFrmTrackOptions::SimPlaySpeedChange()
{
    if (simulador)
        simulador->Animacion().Speed = SimPlaySpeed->value();
}

void TFrmTrackOptions::ChkTrackSImulatorPathClick()
{
    if (simulador)
        simulador->SetShowPath(ChkTrackSImulatorPath->isChecked());
}

void TFrmTrackOptions::BtnExploreTrackClick()
{
    // Several names may come back; only the first is loaded.
    const QStringList ficheros =
        ui::FileDialog::getOpenFileNames(this, QString(),
                                         tr("Tarvel Track Simulator (*.tvs)") +
                                             QStringLiteral(";;") + tr("Todos los archivos (*.*)"),
                                         QStringLiteral("tvs"));
    // Cancelling gives an empty list; with no simulator there is nothing to load into.
    if (ficheros.isEmpty() || !simulador)
        return;
    // A failure reaches the user; the dialog stays open with the archive it had.
    ErrorReporter::guard([this, &ficheros] {
        simulador->LoadFromFile(ficheros.first());
        // Shown from Source after the load, so it reflects what the simulator holds. If the load
        // throws, this line is skipped.
        ETrackFile->setText(simulador->Source);
    });
}

void TFrmTrackOptions::Pulsado(QToolButton *boton)
{
    // Exactly one of the three ends up checked. A second click on the same button also leaves it
    // down, because the click's own toggle is overwritten here.
    for (QToolButton *otro : {btnStartSim, BtnPauseSim, BtnStopSim})
        otro->setChecked(otro == boton);
}

void TFrmTrackOptions::btnStartSimClick()
{
    // The buttons change state even when there is no simulator.
    Pulsado(btnStartSim);
    if (simulador)
        ErrorReporter::guard([this] { Play(*simulador); });
}

void TFrmTrackOptions::BtnPauseSimClick()
{
    Pulsado(BtnPauseSim);
    if (simulador)
        PausaOSigue(*simulador);
}

void TFrmTrackOptions::BtnStopSimClick()
{
    Pulsado(BtnStopSim);
    // Sent whatever state the replay is in.
    if (simulador)
        simulador->Stop();
}

} // namespace quenlap
