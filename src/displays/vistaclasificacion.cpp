#include "displays/vistaclasificacion.h"

#include "model/listacoches.h"
#include "model/textoscoche.h"

namespace quenlap {

namespace {

// The holder of the race's best lap as the standings pass finds it: the lowest best lap, the
// one placed higher on equal laps.
const TCoche *BuscarMejorCoche(const TListaCoches &coches)
{
    const TCoche *mejor = nullptr;
    for (const auto &coche : coches) {
        if (coche->MejorVuelta > 0 && (mejor == nullptr || coche->MejorVuelta < mejor->MejorVuelta))
            mejor = coche.get();
    }
    return mejor;
}

} // namespace

VistaListaCoches::VistaListaCoches(const TListaCoches &coches)
    : coches(coches), mejor(BuscarMejorCoche(coches))
{}

int VistaListaCoches::NumeroCoches() const
{
    return coches.Count();
}

const TCoche &VistaListaCoches::Coche(int indice) const
{
    return coches[indice];
}

QString VistaListaCoches::TextoLista(const TCoche &coche, int columna) const
{
    return TextoColumna(coche, columna);
}

} // namespace quenlap
