/*
 * Exposes a race window read-only through CarreraAbierta. It holds a reference to the window,
 * which must outlive it, and its own VistaVentana built from that same window.
 */
#pragma once

#include "displays/carreraabierta.h"
#include "racewindow/vistaventana.h"

namespace quenlap {

class TFrmListaVueltas;

// A race window's race as pages and publishers read it.
class CarreraVentana final : public CarreraAbierta
{
public:
    explicit CarreraVentana(const TFrmListaVueltas &ventana);

    const VistaClasificacion &Vista() const override { return vista; }
    const TListaVueltas &Vueltas() const override;
    QString Nombre() const override;
    QString Fichero() const override;
    EstadoCarrera Estado() const override;
    double InicioReloj() const override;
    double DuracionReloj() const override;
    QString TextoReloj() const override;

private:
    const TFrmListaVueltas &ventana;
    VistaVentana vista;
};

} // namespace quenlap
