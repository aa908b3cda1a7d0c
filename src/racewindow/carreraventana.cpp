/*
 * Adapts a TFrmListaVueltas to the CarreraAbierta interface that pages and publishers read. Each
 * getter reads the window's live state at the moment of the call, so nothing is cached here.
 */
#include "racewindow/carreraventana.h"

#include "racewindow/frmlistavueltas.h"

#include <QLabel>

namespace quenlap {

CarreraVentana::CarreraVentana(const TFrmListaVueltas &ventana) : ventana(ventana), vista(ventana)
{}

const TListaVueltas &CarreraVentana::Vueltas() const
{
    return *ventana.ListaVueltas;
}

QString CarreraVentana::Nombre() const
{
    // A window without its race label gives an empty name.
    return ventana.lCarrera ? ventana.lCarrera->text() : QString();
}

QString CarreraVentana::Fichero() const
{
    // A race loaded from a file reports that file; a live race reports its copy's path, empty
    // until a copy exists.
    return ventana.Origen == TFrmListaVueltas::OrigenFichero ? ventana.FicheroAbierto()
                                                             : ventana.FicheroCopia;
}

EstadoCarrera CarreraVentana::Estado() const
{
    return ventana.EstadoActual();
}

double CarreraVentana::InicioReloj() const
{
    return ventana.InicioCarrera;
}

double CarreraVentana::DuracionReloj() const
{
    return ventana.DuracionCarrera;
}

QString CarreraVentana::TextoReloj() const
{
    return ventana.PanelCrono ? ventana.PanelCrono->text() : QString();
}

} // namespace quenlap
