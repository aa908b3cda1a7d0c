#include "racewindow/cuadros.h"

#include "base/clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quenlap {

void TCuadros::Acompasar(QWidget *widget, const Clock &clock)
{
    QWidget *superior = widget->window();
    if (superior->findChild<TCuadros *>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
        new TCuadros(superior, clock);
}

TCuadros::TCuadros(QWidget *superior, const Clock &clock)
    : QObject(superior), superior(superior), clock(clock), siguiente(new QTimer(this))
{
    siguiente->setSingleShot(true);
    siguiente->setTimerType(Qt::PreciseTimer);
    connect(siguiente, &QTimer::timeout, this, &TCuadros::Pintar);
    superior->installEventFilter(this);
}

bool TCuadros::eventFilter(QObject *objeto, QEvent *event)
{
    // Qt asks a top-level window to paint what its widgets have marked with one UpdateRequest,
    // and asks no more until it has painted: held back, the requests of a frame merge.
    if (objeto != superior || event->type() != QEvent::UpdateRequest || pintando)
        return false;
    const qint64 ahora = clock.monotonicMs();
    if (!ultimoCuadro || ahora - *ultimoCuadro >= IntervaloCuadro || ahora < *ultimoCuadro) {
        ultimoCuadro = ahora;
        return false;
    }
    if (!siguiente->isActive())
        siguiente->start(int(IntervaloCuadro - (ahora - *ultimoCuadro)));
    return true;
}

void TCuadros::Pintar()
{
    ultimoCuadro = clock.monotonicMs();
    pintando = true;
    QEvent pedir(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(superior, &pedir);
    pintando = false;
}

} // namespace quenlap
