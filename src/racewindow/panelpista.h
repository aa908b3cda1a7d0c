#pragma once

#include <QByteArray>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace quenlap {

class Clock;
class IniFile;
class TCoche;
class TImagenCapas;
class TTrackSimulator;
struct TCargaPista;

// The race window's track replay (PanelTrack): the replay image ImgTrack with its pop-up menu
// PopupTrack and the diagnostic label debugtrack, over the window's own TTrackSimulator.
class TPanelPista final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPanelPista)

public:
    TPanelPista(const Clock &clock, QWidget *parent);
    ~TPanelPista() override;

    TTrackSimulator &Simulador() const { return *simulador; }
    bool ConPuntos() const;

    // Shows or hides the replay in its window (the window's MostrarPista).
    std::function<void(bool)> AlMostrar;

    // The [KINETRA] keys of "tarvel.ini": frames per second, the archive shown, the path drawn.
    void LeerOpciones(const IniFile &tarvel);
    // Downloads the archive at the address and its picture without holding the window up; the
    // replay shows once both have arrived. An empty address only forgets the last one.
    void PonerUrlPista(const QByteArray &Url);
    // Forgets the path shown (the picture stays until another archive comes).
    void VaciarPista();

    // Hooks of the race: a competitor's first row, each counted lap, a snapshot's lap counts,
    // the start and the end of a race.
    void NuevoCoche(int fila, const TCoche &coche);
    void AnadirVuelta(const TCoche &coche, double tiempoVuelta);
    void OlvidarVueltas();
    void PonerVuelta(const TCoche &coche);
    void EmpezarCarrera();
    void TerminarCarrera();

    // The pop-up menu's items.
    void OptionsTrackClick();
    void Play1Click();
    void Pause1Click();
    void Stop1Click();
    void PanelTrackResize();

    QWidget *ImgTrack = nullptr;
    QLabel *debugtrack = nullptr;
    QMenu *PopupTrack = nullptr;
    QAction *OptionsTrack = nullptr;
    QAction *Play1 = nullptr;
    QAction *Pause1 = nullptr;
    QAction *Stop1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void Descargada(int numero, const TCargaPista &carga);
    void Mostrar(bool visible);

    std::unique_ptr<TImagenCapas> capas;
    std::unique_ptr<TTrackSimulator> simulador;
    // Only the last address asked for is shown: an earlier download that ends later is dropped.
    int descargas = 0;
};

} // namespace quenlap
