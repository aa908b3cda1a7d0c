/*
 * Answers the position chart from the lap grid; the lap rows leave out the grid's header row.
 */
#include "displays/vistarejilla.h"

#include "model/datosrejilla.h"

namespace quenlap {

int VistaRejilla::FilasVueltas() const
{
    return rejilla.Filas() - 1;
}

int VistaRejilla::ColumnasRejilla() const
{
    return rejilla.Columnas();
}

const std::vector<std::vector<TVueltaCorredor *>> &VistaRejilla::VueltasPorNumero() const
{
    return rejilla.VueltasPorNumero();
}

} // namespace quenlap
