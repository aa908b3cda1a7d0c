#pragma once

#include "base/colors.h"
#include "replay/trackpath.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class QTimer;

namespace quenlap {

class Clock;
struct TCapa;

// One replay car: its mark on the image, its lap times and how far it has got.
class TCarSimulation
{
public:
    TCarSimulation(TTrackPath &path, TColor color, const QString &name, int key);
    ~TCarSimulation();
    TCarSimulation(const TCarSimulation &) = delete;
    TCarSimulation &operator=(const TCarSimulation &) = delete;

    void ResetMotion();
    // The distance along the path reached after a time step (day fraction); 0 leaves the mark.
    double Advance(double dt);
    void UpdateLayer();
    void AddLapTime(double lapTime);

    TColor Color;
    int Key;
    QString Name;
    int LapCount = 0;
    int PathHint = 0;
    double ElapsedTotal = 0;
    double LapElapsed = 0;
    int LapIndex = 0;
    // The first LapCount entries are the recorded lap times; it grows by 100.
    std::vector<double> LapTimes;
    TCapa *Layer = nullptr;
    TTrackPath &Path;
    TTrackPoint Position;
    // Set once a tick has placed the car on the path; until then its mark waits on the path's
    // first point (the start line) rather than in the picture's corner.
    bool Colocado = false;
};

// The 15 × 15 mark of a car: a disc of its colour with its key in black bold.
QImage MarcaCoche(TColor color, int key);

// Moves every car along the path lap after lap, each lap taking the time it really took, one
// step per timer tick. Time comes from the clock given, so tests step it by hand.
class TLapSimulator
{
public:
    enum Estados : int { Stopped = 0, Paused = 1, Running = 2 };

    TLapSimulator(TTrackPath &path, const Clock &clock);
    ~TLapSimulator();
    TLapSimulator(const TLapSimulator &) = delete;
    TLapSimulator &operator=(const TLapSimulator &) = delete;

    // Frames per second below 1 tick once a second, never with a zero interval.
    void SetFps(int f);
    TCarSimulation *FindCar(int key) const;
    void AddCar(TColor color, int key, const QString &name);
    void AddLap(int key, double lapTime);
    // The car next animates its n-th lap; n below 1 means its first.
    void SetLap(int key, int n);
    void ResetCars();
    // Throws quenlap::Error when the path has no points.
    void Start();
    void Pause();
    void Resume();
    void Stop(bool reset);
    void SetStopWhenDone(bool flag);
    // One frame: every car moves by the time since the last one, times Speed.
    void Tick();

    // The timer's interval for the current Fps.
    int Intervalo() const;
    // "Now" as a day fraction, from the clock's steady count.
    double Ahora() const;
    const QTimer &Temporizador() const { return *Timer; }

    int Fps = 0;
    bool StopWhenDone = false;
    std::vector<std::unique_ptr<TCarSimulation>> Cars;
    TTrackPath &Path;
    int State = Stopped;
    double PauseTotal = 0;
    double PauseStart = 0;
    double LastTick = 0;
    int Speed = 1;

private:
    std::unique_ptr<QTimer> Timer;
    const Clock &reloj;
};

} // namespace quenlap
