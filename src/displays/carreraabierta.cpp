/*
 * Names race states for JSON and gives each CarreraAbierta a number from a process-wide counter as
 * it is built.
 */
#include "displays/carreraabierta.h"

namespace quenlap {

namespace {

// Races are opened on the user-interface thread only.
int SiguienteId()
{
    // Starts at 0, so the first race opened gets 1; the counter is not atomic.
    static int ultimo = 0;
    return ++ultimo;
}

} // namespace

QString NombreEstado(EstadoCarrera estado)
{
    switch (estado) {
    case EstadoCarrera::Esperando:
        return QStringLiteral("waiting");
    case EstadoCarrera::EnMarcha:
        return QStringLiteral("running");
    case EstadoCarrera::Pausada:
        return QStringLiteral("paused");
    case EstadoCarrera::Terminada:
        return QStringLiteral("finished");
    case EstadoCarrera::Reconectando:
        return QStringLiteral("reconnecting");
    }
    // Only a value outside the enum reaches here, and it reads as waiting.
    return QStringLiteral("waiting");
}

CarreraAbierta::CarreraAbierta() : id(SiguienteId()) {}

} // namespace quenlap
