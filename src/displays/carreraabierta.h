#pragma once

#include <QString>

namespace quenlap {

class TListaVueltas;
class VistaClasificacion;

// The state of a race as pages and publishers show it.
enum class EstadoCarrera { Esperando, EnMarcha, Pausada, Terminada, Reconectando };

// "waiting", "running", "paused", "finished", "reconnecting": the state's name in JSON.
QString NombreEstado(EstadoCarrera estado);

// One race open in the viewer, as pages and publishers may read it: its standings through the
// read-only view, its laps in arrival order, its clock and its state. Read-only like the view;
// valid from the race's EventosCarrera::Abierta to its EventosCarrera::Cerrada.
class CarreraAbierta
{
public:
    // Takes the next id of the process.
    CarreraAbierta();
    virtual ~CarreraAbierta() = default;
    CarreraAbierta(const CarreraAbierta &) = delete;
    CarreraAbierta &operator=(const CarreraAbierta &) = delete;

    // 1, 2, 3... in opening order, never given twice in one run and kept for the race's whole
    // life, across reconnections of its source: the N of a page's address.
    int Id() const { return id; }

    virtual const VistaClasificacion &Vista() const = 0;
    virtual const TListaVueltas &Vueltas() const = 0;
    // The race's name as its source gives it (empty when it gives none), and the data file it was
    // read from or the race copy it is written to (empty while there is none).
    virtual QString Nombre() const = 0;
    virtual QString Fichero() const = 0;
    virtual EstadoCarrera Estado() const = 0;
    // The race clock: the moment it started (a day fraction of the injectable clock's time; 0
    // before any start) and the race's duration (a day fraction; 0 counts up without end).
    virtual double InicioReloj() const = 0;
    virtual double DuracionReloj() const = 0;
    // The clock's text as the race shows it now; while the clock stands (paused, finished) the
    // only reading of it.
    virtual QString TextoReloj() const = 0;

private:
    const int id;
};

} // namespace quenlap
