#pragma once

#include <QObject>

#include <optional>

class QTimer;
class QWidget;

namespace quenlap {

class Clock;

// Paces the painting of a top-level window to one frame at a time. Every lap asks the list, the
// charts, the monitor panel and the scoreboard to repaint; however fast laps arrive, the window
// paints at most once every IntervaloCuadro, and everything asked for in between is painted
// together in that one paint. A window that has been quiet for a frame paints at once.
class TCuadros final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCuadros)

public:
    static constexpr int IntervaloCuadro = 16;

    // Paces the top-level window that holds `widget`, once however often it is asked.
    static void Acompasar(QWidget *widget, const Clock &clock);

protected:
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    TCuadros(QWidget *superior, const Clock &clock);
    void Pintar();

    QWidget *superior;
    const Clock &clock;
    QTimer *siguiente;
    std::optional<qint64> ultimoCuadro;
    bool pintando = false;
};

} // namespace quenlap
