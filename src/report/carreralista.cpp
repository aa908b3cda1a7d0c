/*
 * Files each competitor as a grid column and then each lap into that grid. The standings view and
 * the lap-step view read from the grid, and Carrera hands both to a report.
 */
#include "report/carreralista.h"

#include "model/listacoches.h"
#include "model/listavueltas.h"

namespace quenlap {

// porNumero is declared before rejilla, and rejilla before pasos, so each one exists before the
// member built on it.
TCarreraLista::TCarreraLista(const TListaCoches &coches, const TListaVueltas &vueltas)
    : rejilla(porNumero), vista(coches), pasos(rejilla), descartarPrimera(vueltas.DescartarPrimera)
{
    for (const auto &coche : coches)
        rejilla.NuevaColumna(*coche);
    for (const auto &vuelta : vueltas)
        rejilla.AnadirVuelta(*vuelta);
}

TCarreraInforme TCarreraLista::Carrera(TCabeceraInforme cabecera) const
{
    return {vista, pasos, descartarPrimera, std::move(cabecera)};
}

} // namespace quenlap
