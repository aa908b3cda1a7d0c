#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace quenlap {

class TTrackSimulator;

// "Pistaro - Opciones": frames per second, play speed, the path drawn or not, the archive shown,
// and play, pause and stop, on the replay of one race window. Every change takes effect at once;
// nothing is written to the settings files.
class TFrmTrackOptions final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmTrackOptions)

public:
    explicit TFrmTrackOptions(QWidget *parent = nullptr);

    // Shows the values in force on the simulator (not owned) and lays its replay out again.
    void SetSimulator(TTrackSimulator &simulator);

    // What play and pause do, here and in the replay's pop-up menu: play starts a stopped
    // replay (lap times kept) and otherwise pauses or resumes; pause leaves a stopped one be.
    static void Play(TTrackSimulator &simulator);
    static void PausaOSigue(TTrackSimulator &simulator);

    void EFPSChange();
    void SimPlaySpeedChange();
    void ChkTrackSImulatorPathClick();
    void BtnExploreTrackClick();
    void btnStartSimClick();
    void BtnPauseSimClick();
    void BtnStopSimClick();

    QCheckBox *ChkTrackSimulator = nullptr;
    QCheckBox *ChkTrackSImulatorPath = nullptr;
    QLabel *TntLabel5 = nullptr;
    // The edit and its up-down in one control.
    QSpinBox *EFPS = nullptr;
    QLabel *TntLabel2 = nullptr;
    QLineEdit *ETrackFile = nullptr;
    QToolButton *BtnExploreTrack = nullptr;
    QLabel *TntLabel1 = nullptr;
    QSlider *SimPlaySpeed = nullptr;
    QToolButton *btnStartSim = nullptr;
    QToolButton *BtnPauseSim = nullptr;
    QToolButton *BtnStopSim = nullptr;
    QPushButton *BtnCerrar = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    // The last play button pressed stays down; the others come up.
    void Pulsado(QToolButton *boton);

    TTrackSimulator *simulador = nullptr;
};

} // namespace quenlap
