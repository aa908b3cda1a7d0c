/*
 * Animates replay cars along a track path. TLapSimulator owns the cars and a precise timer. On
 * each tick it turns the clock's elapsed time, less any paused time and multiplied by Speed, into
 * a step. Each TCarSimulation turns that step into a distance along the path through its recorded
 * lap times, and the path turns the distance into a point where the car's moving layer goes. Each
 * lap lasts its recorded time, with the path's points spread evenly over it.
 */
#include "replay/lapsimulator.h"

#include "base/clock.h"
#include "base/error.h"
#include "base/errorreporter.h"
#include "displays/colorqt.h"
#include "replay/imagencapas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace quenlap {

namespace {

constexpr int LadoMarca = 15;
constexpr std::size_t PasoTiempos = 100;
constexpr double MsPorDia = 86400000.0;

} // namespace

// Key 7 uses 11-pixel type and key 12 uses 9-pixel type, so two digits fit in the 15-pixel disc.
QImage MarcaCoche(TColor color, int key)
{
    QImage marca(LadoMarca, LadoMarca, QImage::Format_ARGB32_Premultiplied);
    marca.fill(Qt::transparent);
    QPainter painter(&marca);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ColorQt(color));
    painter.setBrush(ColorQt(color));
    painter.drawEllipse(QRectF(0.5, 0.5, LadoMarca - 1, LadoMarca - 1));
    QFont fuente = painter.font();
    fuente.setBold(true);
    fuente.setPixelSize(key >= 10 ? 9 : 11);
    painter.setFont(fuente);
    // Black on a dark disc could not be read: such a disc gets its number in white.
    const QColor disco = ColorQt(color);
    // Weighted brightness on 0..255: pure red gives 76 and takes white text, while yellow gives
    // 225 and keeps black.
    const int luz = (299 * disco.red() + 587 * disco.green() + 114 * disco.blue()) / 1000;
    painter.setPen(luz < 100 ? Qt::white : Qt::black);
    painter.drawText(QRect(0, 0, LadoMarca, LadoMarca), Qt::AlignCenter, QString::number(key));
    return marca;
}

TCarSimulation::TCarSimulation(TTrackPath &path, TColor color, const QString &name, int key)
    : Color(color), Key(key), Name(name), LapTimes(PasoTiempos), Path(path)
{
    Layer = &Path.Image.CrearCapa(true);
    Layer->Rect = QRect(0, 0, LadoMarca, LadoMarca);
    Layer->Visible = true;
    Layer->Bitmap = MarcaCoche(color, key);
    if (Path.Count() > 0)
        UpdateLayer();
}

TCarSimulation::~TCarSimulation()
{
    Path.Image.QuitarCapa(Layer);
}

void TCarSimulation::ResetMotion()
{
    PathHint = 0;
    ElapsedTotal = 0;
    LapIndex = 0;
    LapElapsed = 0;
}

void TCarSimulation::AddLapTime(double lapTime)
{
    // With 100 slots full, capacity 100 is reserved up to 225 and the size becomes 200; at 200
    // full, capacity rises to 350 and the size to 300.
    if (std::size_t(LapCount) >= LapTimes.size()) {
        // Grown by a quarter, not doubled: a long race keeps less room unused.
        if (LapTimes.size() + PasoTiempos > LapTimes.capacity())
            LapTimes.reserve(LapTimes.size() + LapTimes.size() / 4 + PasoTiempos);
        LapTimes.resize(LapTimes.size() + PasoTiempos);
    }
    LapTimes[std::size_t(LapCount)] = lapTime;
    ++LapCount;
}

double TCarSimulation::Advance(double dt)
{
    // A clock never goes back, but a step must never run a lap backwards either.
    dt = std::max(dt, 0.0);
    // Set once a lap has ended in this call, so the path search restarts from the first point,
    // because Locate only searches forward from the hint.
    bool vueltaNueva = false;
    for (;;) {
        // Out of laps: the car's timing is cleared and 0 tells Tick to leave its mark where it is.
        if (LapIndex >= LapCount) {
            LapElapsed = 0;
            ElapsedTotal = 0;
            if (vueltaNueva)
                PathHint = 0;
            return 0;
        }
        const double L = LapTimes[std::size_t(LapIndex)];
        LapElapsed += dt;
        ElapsedTotal += dt;
        // A lap without a usable time is over at once rather than divided by.
        if (LapElapsed > L || !(L > 0) || !std::isfinite(L)) {
            // The first car to end a lap under StopWhenDone stops the whole simulator.
            if (Path.Simulator->StopWhenDone) {
                Path.Simulator->Stop(false);
                if (vueltaNueva)
                    PathHint = 0;
                return 0;
            }
            // The next lap begins with the whole step; the old lap's remainder is dropped.
            LapElapsed = 0;
            ++LapIndex;
            vueltaNueva = true;
            continue;
        }
        if (vueltaNueva)
            PathHint = 0;
        const int n = Path.Count();
        if (n == 0)
            return 0;
        // Each point gets an equal share of the lap: with 4 points, L of 0.004 and 0.0025 elapsed,
        // u is 2.5, so d is point 2's distance plus half of point 3's segment.
        const double u = LapElapsed / (L / n);
        const int i = int(u);
        if (i >= n)
            return 0;
        double d = Path.Points[std::size_t(i)].Distance;
        // On the last point there is no next segment, so the final slice of the lap stays on that
        // point.
        if (i + 1 < n)
            d += (u - i) * Path.Points[std::size_t(i + 1)].SegmentLength;
        return d;
    }
}

void TCarSimulation::UpdateLayer()
{
    if (!Colocado && Path.Count() > 0) {
        Position.X = Path.Points.front().X;
        Position.Y = Path.Points.front().Y;
    }
    const QPoint centro = Path.ToScreen(Position);
    Layer->Rect = QRect(centro.x() - 7, centro.y() - 7, LadoMarca, LadoMarca);
}

TLapSimulator::TLapSimulator(TTrackPath &path, const Clock &clock)
    : Path(path), Timer(std::make_unique<QTimer>()), reloj(clock)
{
    Timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(Timer.get(), &QTimer::timeout, Timer.get(),
                     [this] { ErrorReporter::guard([this] { Tick(); }); });
    SetFps(60);
}

TLapSimulator::~TLapSimulator()
{
    Timer->stop();
    Cars.clear();
}

int TLapSimulator::Intervalo() const
{
    // 60 fps gives 16 ms; 2000 fps would give 0, which is raised to 1; 0 or a negative value gives
    // one second.
    return Fps >= 1 ? std::max(1000 / Fps, 1) : 1000;
}

double TLapSimulator::Ahora() const
{
    return double(reloj.monotonicMs()) / MsPorDia;
}

void TLapSimulator::SetFps(int f)
{
    if (f == Fps)
        return;
    Fps = f;
    Timer->setInterval(Intervalo());
}

TCarSimulation *TLapSimulator::FindCar(int key) const
{
    for (const std::unique_ptr<TCarSimulation> &car : Cars) {
        if (car->Key == key)
            return car.get();
    }
    return nullptr;
}

void TLapSimulator::AddCar(TColor color, int key, const QString &name)
{
    if (FindCar(key))
        return;
    Cars.push_back(std::make_unique<TCarSimulation>(Path, color, name, key));
    Cars.back()->ResetMotion();
}

void TLapSimulator::AddLap(int key, double lapTime)
{
    if (TCarSimulation *car = FindCar(key))
        car->AddLapTime(lapTime);
}

void TLapSimulator::SetLap(int key, int n)
{
    TCarSimulation *car = FindCar(key);
    // With 5 laps recorded, n of 3 sets index 2 and n of 0 sets index 0; n of 6 is ignored.
    if (car && n <= car->LapCount)
        car->LapIndex = std::max(n, 1) - 1;
}

void TLapSimulator::ResetCars()
{
    for (const std::unique_ptr<TCarSimulation> &car : Cars) {
        // Lap times stay in storage but the count restarts, so later AddLap calls overwrite them
        // from the first slot.
        car->LapCount = 0;
        car->LapIndex = 0;
    }
}

void TLapSimulator::Start()
{
    if (Path.Count() == 0)
        throw Error(QStringLiteral("Simulation cannot start. There is no path defined"));
    for (const std::unique_ptr<TCarSimulation> &car : Cars)
        car->ResetMotion();
    Timer->start(Intervalo());
    LastTick = Ahora();
    PauseTotal = 0;
    StopWhenDone = false;
    State = Running;
}

void TLapSimulator::Pause()
{
    if (State != Running)
        return;
    Timer->stop();
    State = Paused;
    PauseStart = Ahora();
}

void TLapSimulator::Resume()
{
    if (State != Paused)
        return;
    Timer->start(Intervalo());
    // The paused span is added to PauseTotal, which Tick subtracts, so paused time never moves a
    // car.
    PauseTotal += Ahora() - PauseStart;
    State = Running;
}

void TLapSimulator::Stop(bool reset)
{
    if (State == Stopped)
        return;
    Timer->stop();
    State = Stopped;
    if (reset) {
        for (const std::unique_ptr<TCarSimulation> &car : Cars)
            car->ResetMotion();
    }
}

void TLapSimulator::SetStopWhenDone(bool flag)
{
    StopWhenDone = flag;
    if (!flag)
        return;
    for (const std::unique_ptr<TCarSimulation> &car : Cars) {
        // A car still has run time while ElapsedTotal is above 0, and Advance zeroes it once the
        // car runs out of laps; with no such car, the simulator stops at once.
        if (car->ElapsedTotal > 0 && car->LapIndex <= car->LapCount)
            return;
    }
    Stop(false);
}

void TLapSimulator::Tick()
{
    if (Cars.empty())
        return;
    const double ahora = Ahora() - PauseTotal;
    // With Speed 2, 0.0001 day since the last tick moves every car by 0.0002.
    const double dt = (ahora - LastTick) * Speed;
    LastTick = ahora;
    for (const std::unique_ptr<TCarSimulation> &car : Cars) {
        const double d = car->Advance(dt);
        if (d <= 0)
            continue;
        // At the path's end the search would put the mark back where the last segment starts;
        // the last slice of a lap belongs on the last point.
        if (d >= Path.Total) {
            car->Position.X = Path.Points.back().X;
            car->Position.Y = Path.Points.back().Y;
        } else {
            Path.Locate(d, car->Position, car->PathHint);
        }
        car->Colocado = true;
        car->UpdateLayer();
    }
    Path.Image.Invalidar();
}

} // namespace quenlap
