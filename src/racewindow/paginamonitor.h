#pragma once

#include "displays/ajustesmonitor.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QImage;
class QMenu;
class QPixmap;

namespace quenlap {

class IniFile;
class TFranjaMonitor;
class TFrmListaVueltas;
class TPanelInformacion;
class VistaVentana;

// The race window's "Monitor" page, the large-print display for a screen facing the public: the
// standings table (imageClasificacion, painted by the monitor panel), the strip
// PanelCronoMonitor with the race name, clock and lap counter, and the column menu PopupMonitor.
// F11 or a double click shows the page alone, full screen, on the screen of its window; Esc or
// F11 brings it back.
class TPaginaMonitor final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPaginaMonitor)

public:
    TPaginaMonitor(TFrmListaVueltas &ventana, QWidget *parent);
    ~TPaginaMonitor() override;

    // Sections "MONITOR" and "COLORES": the column checks, colours and background file. A
    // colour that does not convert keeps its default and is reported once per process.
    void LeerOpciones(const IniFile &ini);
    // The column checks under section "MONITOR".
    void GuardarOpciones(IniFile &ini) const;
    // Creates the panel with the settings read, its columns and the strip's pictures.
    void CrearMonitor(const QPixmap &crono, const QPixmap &vueltas);
    void AplicarColumnasMonitor();
    void CambiaVisualizacionDatos(QAction *Sender);

    // What the race window tells the page.
    void PonerDescripcion(const QString &texto);
    void PonerCrono(const QString &texto);
    void PonerVueltas(int n);
    void PonerEstado(const QPixmap &crono, const QPixmap &vueltas);
    // Redibuja with the standings list: a race start, the page shown.
    void Redibuja();
    // After laps: only the rows.
    void RepintarCapa();

    void PantallaCompleta(bool activar);
    bool EnPantallaCompleta() const { return pantallaCompleta; }

    // The panel, once CrearMonitor has run.
    TPanelInformacion *Monitor() const { return monitor.get(); }
    const TFranjaMonitor &Franja() const { return *franja; }
    const TAjustesMonitor &Ajustes() const { return ajustes; }

    QWidget *imageClasificacion = nullptr;
    QWidget *PanelCronoMonitor = nullptr;
    QMenu *PopupMonitor = nullptr;
    // Posicin1 ... estimacin1, in the order of the panel's columns.
    std::array<QAction *, TAjustesMonitor::NumColumnas> Items{};

    // imageClasificacion's resize handler.
    void TabMonitorResize();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslateUi();
    std::array<bool, TAjustesMonitor::NumColumnas> Checks() const;

    TFrmListaVueltas &ventana;
    std::unique_ptr<VistaVentana> vista;
    std::unique_ptr<TPanelInformacion> monitor;
    std::unique_ptr<TFranjaMonitor> franja;
    TAjustesMonitor ajustes;
    bool pantallaCompleta = false;
    // A race has named the strip; until then it shows the translated default.
    bool descripcionPuesta = false;
    // Where the page goes back to from full screen.
    QPointer<QWidget> contenedor;
};

} // namespace quenlap
