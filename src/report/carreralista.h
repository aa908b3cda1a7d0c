#pragma once

#include "displays/vistaclasificacion.h"
#include "displays/vistarejilla.h"
#include "model/datosrejilla.h"
#include "report/datosinforme.h"

#include <vector>

namespace quenlap {

class TListaCoches;
class TListaVueltas;

// A finished race held in a competitor list (in standings order) and a lap list, seen the way a
// report reads a race: the standings view of the list and the laps of each lap number in
// crossing order, filed as the lap grid files them. The lists must outlive it.
class TCarreraLista
{
public:
    TCarreraLista(const TListaCoches &coches, const TListaVueltas &vueltas);
    TCarreraLista(const TCarreraLista &) = delete;
    TCarreraLista &operator=(const TCarreraLista &) = delete;

    TCarreraInforme Carrera(TCabeceraInforme cabecera) const;
    const VistaListaCoches &Vista() const { return vista; }
    const VistaRejilla &Pasos() const { return pasos; }

private:
    std::vector<std::vector<TVueltaCorredor *>> porNumero;
    TDatosRejilla rejilla;
    VistaListaCoches vista;
    VistaRejilla pasos;
    bool descartarPrimera;
};

} // namespace quenlap
