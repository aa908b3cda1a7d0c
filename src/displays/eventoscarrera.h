#pragma once

namespace quenlap {

class CarreraAbierta;
class TVueltaCorredor;

// What happens to an open race, as web pages and broker publishers hear it. The race window hands
// every event once it has applied it, so that carrera (and its standings view) already reads the
// race as it stands after the event. Listeners only read: they never change the race nor call
// back into the window, and they copy what they keep, since laps and competitors go away with
// the next Instantanea or with Cerrada.
//
// The order for one race: Abierta first, Cerrada last, the others in between in the order they
// happened. Every handler does nothing unless overridden.
class EventosCarrera
{
public:
    virtual ~EventosCarrera() = default;

    // A race window opened; its id is carrera.Id() from now on.
    virtual void Abierta(const CarreraAbierta &carrera) { (void)carrera; }
    // Competitors and laps were replaced all at once (a race server's snapshot, a file read, a
    // DS Router's new race or new connection): whatever was derived from the earlier ones is
    // read again from carrera.
    virtual void Instantanea(const CarreraAbierta &carrera) { (void)carrera; }
    // The race started: its name, its clock and every competitor waiting to start.
    virtual void Inicio(const CarreraAbierta &carrera) { (void)carrera; }
    // One lap joined the race: it is the last of carrera.Vueltas() and the standings count it.
    virtual void Vuelta(const CarreraAbierta &carrera, const TVueltaCorredor &vuelta)
    {
        (void)carrera;
        (void)vuelta;
    }
    // carrera.Estado() changed: running, paused, finished (race end, lost source), reconnecting.
    virtual void Estado(const CarreraAbierta &carrera) { (void)carrera; }
    // The race clock was set again (its start or its duration) without a state change.
    virtual void Reloj(const CarreraAbierta &carrera) { (void)carrera; }
    // The standings changed without a lap (a competitor ended its race).
    virtual void Clasificacion(const CarreraAbierta &carrera) { (void)carrera; }
    // The race window is closing: the race's last event. Its state already reads finished.
    virtual void Cerrada(const CarreraAbierta &carrera) { (void)carrera; }
};

} // namespace quenlap
