#pragma once

#include "displays/vistaclasificacion.h"

namespace quenlap {

class TFrmListaVueltas;

// The standings displays' view of a race window: its competitors in standings order, the texts
// of its competitors list, its race clock, MejorCoche and UltimoCoche.
class VistaVentana final : public VistaClasificacion
{
public:
    explicit VistaVentana(const TFrmListaVueltas &ventana);

    int NumeroCoches() const override;
    const TCoche &Coche(int indice) const override;
    QString TextoLista(const TCoche &coche, int columna) const override;
    bool RelojEnMarcha() const override;
    const TCoche *MejorCoche() const override;
    const TCoche *UltimoCoche() const override;
    int Generacion() const override;

private:
    const TFrmListaVueltas &ventana;
};

} // namespace quenlap
