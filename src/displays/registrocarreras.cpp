/*
 * Forwards each race event from the race windows to every registered listener and keeps pointers
 * to the open races. Listeners are stored as pointers without duplicates. Contar walks a snapshot
 * of them and skips any removed during the round, so a handler can unsubscribe itself or another
 * listener. Races are matched by Id on opening and by address on closing.
 */
#include "displays/registrocarreras.h"

#include "base/errorreporter.h"
#include "displays/carreraabierta.h"

#include <algorithm>

namespace quenlap {

const CarreraAbierta *RegistroCarreras::Buscar(int id) const
{
    // A linear search by Id; an Id that is not open gives nullptr.
    const auto encontrada = std::find_if(carreras.begin(), carreras.end(),
                                         [id](const CarreraAbierta *c) { return c->Id() == id; });
    return encontrada == carreras.end() ? nullptr : *encontrada;
}

void RegistroCarreras::Escuchar(EventosCarrera &oyente)
{
    // Registering twice is ignored, so one listener hears each event once.
    if (std::find(oyentes.begin(), oyentes.end(), &oyente) == oyentes.end())
        oyentes.push_back(&oyente);
}

void RegistroCarreras::DejarDeEscuchar(EventosCarrera &oyente)
{
    std::erase(oyentes, &oyente);
}

template <typename Llamada> void RegistroCarreras::Contar(const Llamada &llamada)
{
    // A copy: a listener may stop listening (or another start) while the event goes round.
    const std::vector<EventosCarrera *> todos = oyentes;
    // A listener added during the round is not in the copy, so it first hears the next event.
    for (EventosCarrera *oyente : todos) {
        if (std::find(oyentes.begin(), oyentes.end(), oyente) != oyentes.end())
            ErrorReporter::guard([&] { llamada(*oyente); });
    }
}

void RegistroCarreras::Abierta(const CarreraAbierta &carrera)
{
    // A second opening with the same Id adds nothing to the list but is still announced to every
    // listener.
    if (Buscar(carrera.Id()) == nullptr)
        carreras.push_back(&carrera);
    Contar([&](EventosCarrera &o) { o.Abierta(carrera); });
}

void RegistroCarreras::Instantanea(const CarreraAbierta &carrera)
{
    Contar([&](EventosCarrera &o) { o.Instantanea(carrera); });
}

void RegistroCarreras::Inicio(const CarreraAbierta &carrera)
{
    Contar([&](EventosCarrera &o) { o.Inicio(carrera); });
}

void RegistroCarreras::Vuelta(const CarreraAbierta &carrera, const TVueltaCorredor &vuelta)
{
    Contar([&](EventosCarrera &o) { o.Vuelta(carrera, vuelta); });
}

void RegistroCarreras::Estado(const CarreraAbierta &carrera)
{
    Contar([&](EventosCarrera &o) { o.Estado(carrera); });
}

void RegistroCarreras::Reloj(const CarreraAbierta &carrera)
{
    Contar([&](EventosCarrera &o) { o.Reloj(carrera); });
}

void RegistroCarreras::Clasificacion(const CarreraAbierta &carrera)
{
    Contar([&](EventosCarrera &o) { o.Clasificacion(carrera); });
}

void RegistroCarreras::Cerrada(const CarreraAbierta &carrera)
{
    // Listeners hear the closing while the race is still in Carreras(); only then is it removed,
    // by address.
    Contar([&](EventosCarrera &o) { o.Cerrada(carrera); });
    std::erase(carreras, &carrera);
}

} // namespace quenlap
