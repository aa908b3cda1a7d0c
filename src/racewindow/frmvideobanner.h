#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace quenlap {

class Clock;
class IniFile;
class TVideoBanner;
class VistaClasificacion;
struct TAjustesVideoBanner;

// The borderless window of one race window's video scoreboard: it shows the strip at its natural
// size, is dragged by its picture, offers its options in PopupMenu2 and keeps them in [VideoBanner]
// of "tarvel.ini". It has no parent window, so it stacks on its own; closing it only hides it.
class TFrmVideoBanner final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmVideoBanner)

public:
    // The smallest font size "Disminuir Ctrl -" reaches, in points.
    static constexpr int TamanoMinimo = 6;

    // carrera is the race it shows; centro, when given, is the window it is first centred on.
    TFrmVideoBanner(const Clock &clock, std::unique_ptr<VistaClasificacion> carrera,
                    QWidget *centro = nullptr);
    // Writes the settings.
    ~TFrmVideoBanner() override;

    // After every standings change: drawn while the window is visible, else when it is shown.
    void MuestraLista();
    void LeerAjustes(const IniFile &ini);
    void GuardarAjustes() const;
    // The font size changes by d points (0, +1 or -1), never below TamanoMinimo.
    void AplicarFuente(int d);
    void AplicarPrimerPlano();
    // Loads a logo picture file; a file that does not load leaves the logo as it was.
    void CargarLogo(const QString &fichero);
    // The top edge it takes when it is first shown, instead of being centred.
    void ColocarArriba(int arriba);

    TVideoBanner &Marcador() const { return *marcador; }
    const QFont &FuenteDialogo() const { return fuenteDialogo; }

    // Dialogs, replaced by tests: the font chosen (none when cancelled), and the text typed
    // (the default text when cancelled).
    std::function<std::optional<QFont>(QWidget *parent, const QFont &actual)> PedirFuente;
    std::function<QString(QWidget *parent, const QString &titulo, const QString &etiqueta,
                          const QString &defecto)>
        PedirTexto;

    QWidget *imagen = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Setfont1 = nullptr;
    QAction *AumentarFont = nullptr;
    QAction *DisminuirFont = nullptr;
    QAction *Primerplano1 = nullptr;
    QAction *Marco1 = nullptr;
    QAction *Tamao1 = nullptr;
    QMenu *aA1 = nullptr;
    QAction *MuestraDiff1 = nullptr;
    QAction *MejorVuelta1 = nullptr;
    QAction *Titulo1 = nullptr;
    QAction *Leyenda1 = nullptr;
    QAction *Vertical1 = nullptr;

    void Setfont1Click();
    void Primerplano1Click();
    void Marco1Click();
    void Tamao1Click();
    void MuestraDiff1Click();
    void MejorVuelta1Click();
    void Titulo1Click();
    void Leyenda1Click();
    void Vertical1Click();

    // The mouse over the picture drags the window.
    void ImagenMousePress(const QPoint &global);
    void ImagenMouseMove(const QPoint &global, Qt::MouseButtons botones);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CrearMenu();
    void retranslateUi();
    void PonerMarcas();
    // Moves the window the least that puts it whole on the screen it is on, and draws it
    // smaller where it is larger than the screen.
    void MantenerEnPantalla();
    // Centred on the race's main window (or its screen), at the top set by ColocarArriba.
    void Centrar();
    void CambiarBandera(Qt::WindowType bandera, bool activa);
    TAjustesVideoBanner AjustesActuales() const;

    std::unique_ptr<VistaClasificacion> carrera;
    std::unique_ptr<TVideoBanner> marcador;
    QFont fuenteDialogo;
    QImage Logo;
    QWidget *centro = nullptr;
    std::optional<int> arriba;
    bool mostrada = false;
    // A smaller size is on its way for a strip larger than the screen.
    bool reduccionPendiente = false;
    bool movidaAMano = false;
    bool listaRecibida = false;
    // Where a drag began, while the window is moved by hand.
    std::optional<QPoint> inicioArrastre;
    QPoint posicionInicial;
};

} // namespace quenlap
