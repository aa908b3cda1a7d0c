#pragma once

#include "displays/graficoposiciones.h"

namespace quenlap {

class TDatosRejilla;

// The position chart's view of the lap grid: its lap rows, its columns and its laps by lap number
// in crossing order.
class VistaRejilla final : public VistaPasos
{
public:
    explicit VistaRejilla(const TDatosRejilla &rejilla) : rejilla(rejilla) {}

    int FilasVueltas() const override;
    int ColumnasRejilla() const override;
    const std::vector<std::vector<TVueltaCorredor *>> &VueltasPorNumero() const override;

private:
    const TDatosRejilla &rejilla;
};

} // namespace quenlap
