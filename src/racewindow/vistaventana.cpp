/*
 * Adapts a race window to the standings view interface. Each method reads the referenced
 * TFrmListaVueltas when it is called, so the answers follow the window's current state; the window
 * must outlive this object.
 */
#include "racewindow/vistaventana.h"

#include "model/listacoches.h"
#include "model/textoscoche.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/modelocoches.h"

#include <QTimer>

namespace quenlap {

VistaVentana::VistaVentana(const TFrmListaVueltas &ventana) : ventana(ventana) {}

int VistaVentana::NumeroCoches() const
{
    return ventana.Coches->Count();
}

const TCoche &VistaVentana::Coche(int indice) const
{
    return (*ventana.Coches)[indice];
}

QString VistaVentana::TextoLista(const TCoche &coche, int columna) const
{
    // A competitor with no row in the list model (Fila below 0) gets an empty text for every
    // column.
    return ventana.ModeloCoches().Fila(coche) >= 0 ? TextoColumna(coche, columna) : QString();
}

bool VistaVentana::RelojEnMarcha() const
{
    // False while there is no clock, and while the clock is stopped.
    return ventana.Reloj != nullptr && ventana.Reloj->isActive();
}

const TCoche *VistaVentana::MejorCoche() const
{
    return ventana.MejorCoche;
}

const TCoche *VistaVentana::UltimoCoche() const
{
    return ventana.UltimoCoche;
}

int VistaVentana::Generacion() const
{
    return ventana.GeneracionCoches;
}

} // namespace quenlap
