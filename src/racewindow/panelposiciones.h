#pragma once

#include <QWidget>

#include <memory>

class QTimer;

namespace quenlap {

class Clock;
class TGraficoPosiciones;
class VistaClasificacion;
class VistaPasos;

// G, the image of the position chart: shows what the chart painted, lays it out again when its
// size changes, highlights the competitor under the mouse and makes the paint the chart owes
// once its interval has passed.
class TPanelPosiciones final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPanelPosiciones)

public:
    TPanelPosiciones(std::unique_ptr<VistaClasificacion> vista, std::unique_ptr<VistaPasos> pasos,
                     const Clock &clock, QWidget *parent = nullptr);
    ~TPanelPosiciones() override;

    // DibujarPosiciones of the chart; paginaActiva: the chart's page is the one shown.
    void DibujarPosiciones(bool Forzar, bool paginaActiva, bool esperarIntervalo = false);
    void GMouseMove(int X, int Y);
    void QuitarResaltado();
    // The owed paint's timer tick.
    void PintarPendiente();

    TGraficoPosiciones &Grafico() { return *grafico; }
    // Panel2's size at first, under the competitors list.
    QSize sizeHint() const override { return {448, 322}; }
    QTimer *TimerPendiente = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Shows a new picture, and waits for the owed paint if there is one.
    void TrasPintar(bool pintado);

    std::unique_ptr<VistaClasificacion> vista;
    std::unique_ptr<VistaPasos> pasos;
    std::unique_ptr<TGraficoPosiciones> grafico;
};

} // namespace quenlap
