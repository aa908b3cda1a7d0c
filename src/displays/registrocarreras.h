#pragma once

#include "displays/eventoscarrera.h"

#include <vector>

namespace quenlap {

// The races open in the viewer and who listens to them. Race windows hand it their events; it
// keeps the list of open races (Abierta adds, Cerrada removes) and hands every event on to each
// listener in the order they started listening. A listener that throws is reported and the
// others still hear the event: nothing of a page or a publisher stops a race window.
class RegistroCarreras final : public EventosCarrera
{
public:
    RegistroCarreras() = default;
    RegistroCarreras(const RegistroCarreras &) = delete;
    RegistroCarreras &operator=(const RegistroCarreras &) = delete;

    // In opening order.
    const std::vector<const CarreraAbierta *> &Carreras() const { return carreras; }
    const CarreraAbierta *Buscar(int id) const;

    // A listener hears the events from now on; the races already open it reads from Carreras().
    // It may stop listening at any time, also from inside one of its handlers.
    void Escuchar(EventosCarrera &oyente);
    void DejarDeEscuchar(EventosCarrera &oyente);

    void Abierta(const CarreraAbierta &carrera) override;
    void Instantanea(const CarreraAbierta &carrera) override;
    void Inicio(const CarreraAbierta &carrera) override;
    void Vuelta(const CarreraAbierta &carrera, const TVueltaCorredor &vuelta) override;
    void Estado(const CarreraAbierta &carrera) override;
    void Reloj(const CarreraAbierta &carrera) override;
    void Clasificacion(const CarreraAbierta &carrera) override;
    void Cerrada(const CarreraAbierta &carrera) override;

private:
    template <typename Llamada> void Contar(const Llamada &llamada);

    std::vector<const CarreraAbierta *> carreras;
    std::vector<EventosCarrera *> oyentes;
};

} // namespace quenlap
