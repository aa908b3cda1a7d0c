/*
 * Wraps a position chart in a widget: it owns the two views the chart reads and the chart built
 * from them, and forwards draws, resizes and mouse moves to the chart. Each forwarded call reports
 * whether the chart made a new image. TrasPintar then asks for a repaint and arms or stops a
 * single-shot timer from the chart's pending wait. That timer's timeout calls the chart's
 * PintarPendiente, which goes round the same path. paintEvent only copies the chart's current
 * image over black.
 */
#include "racewindow/panelposiciones.h"

#include "displays/graficoposiciones.h"
#include "displays/vistaclasificacion.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <exception>

namespace quenlap {

TPanelPosiciones::TPanelPosiciones(std::unique_ptr<VistaClasificacion> vista,
                                   std::unique_ptr<VistaPasos> pasos, const Clock &clock,
                                   QWidget *parent)
    : QWidget(parent), vista(std::move(vista)), pasos(std::move(pasos)),
      grafico(std::make_unique<TGraficoPosiciones>(*this->vista, *this->pasos, clock))
{
    // Moves arrive without a button held, so the highlight follows the pointer.
    setMouseTracking(true);
    // paintEvent fills the whole rectangle with black before the image, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    TimerPendiente = new QTimer(this);
    TimerPendiente->setSingleShot(true);
    connect(TimerPendiente, &QTimer::timeout, this, &TPanelPosiciones::PintarPendiente);
}

TPanelPosiciones::~TPanelPosiciones() = default;

void TPanelPosiciones::DibujarPosiciones(bool Forzar, bool paginaActiva, bool esperarIntervalo)
{
    bool pintado = false;
    try {
        // The chart gets the current size and vertical DPI before every draw, so it lays out for
        // the widget as it is now.
        grafico->PonerTamano(size(), logicalDpiY());
        pintado = grafico->DibujarPosiciones(Forzar, paginaActiva, esperarIntervalo);
    } catch (const std::exception &) {
        // A chart that cannot be drawn stays as it was; the race goes on.
    }
    // Also reached after an exception, with pintado false, so the pending timer still follows what
    // the chart owes.
    TrasPintar(pintado);
}

void TPanelPosiciones::GMouseMove(int X, int Y)
{
    TrasPintar(grafico->GMouseMove(X, Y));
}

void TPanelPosiciones::QuitarResaltado()
{
    grafico->QuitarResaltado();
}

void TPanelPosiciones::PintarPendiente()
{
    TrasPintar(grafico->PintarPendiente());
}

void TPanelPosiciones::TrasPintar(bool pintado)
{
    if (pintado)
        update();
    // A timer already waiting waits for the same paint: the interval runs from the last paint.
    if (const std::optional<qint64> espera = grafico->EsperaPendiente()) {
        if (!TimerPendiente->isActive())
            TimerPendiente->start(int(*espera));
    } else {
        // Nothing owed: a timer still running would tick for a paint that is no longer needed.
        TimerPendiente->stop();
    }
}

void TPanelPosiciones::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, grafico->Imagen());
}

void TPanelPosiciones::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize forces a new layout; the page counts as active only while the widget is visible.
    DibujarPosiciones(true, isVisible());
}

void TPanelPosiciones::mouseMoveEvent(QMouseEvent *event)
{
    // position() is in floating point; toPoint rounds it to whole pixels for the chart.
    const QPoint punto = event->position().toPoint();
    GMouseMove(punto.x(), punto.y());
}

} // namespace quenlap
