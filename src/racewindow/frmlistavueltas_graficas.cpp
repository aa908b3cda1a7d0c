/*
 * Builds the charts of the lap-list window: the lap chart on its chart page, and the positions
 * panel in Panel2, which is given a view of this window and of its grid. It then keeps the
 * positions drawing current whenever the first tab is selected and after each classification.
 */
#include "displays/vistarejilla.h"
#include "model/listacoches.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/graficavueltas.h"
#include "racewindow/panelposiciones.h"
#include "racewindow/vistaventana.h"

#include <QLayout>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quenlap {

void TFrmListaVueltas::CrearGraficas()
{
    GraficaVueltas = new TGraficaVueltas(PaginaGrafica);
    PaginaGrafica->layout()->addWidget(GraficaVueltas);

    auto *layout = new QVBoxLayout(Panel2);
    layout->setContentsMargins(0, 0, 0, 0);
    G = new TPanelPosiciones(std::make_unique<VistaVentana>(*this),
                             std::make_unique<VistaRejilla>(Rejilla()), clock(), Panel2);
    layout->addWidget(G);
    Panel3->show();
    // The track settings were read before the chart existed: keep the replay as they left it.
    MostrarPista(!PanelTrack->isHidden());
    // The list takes what the chart's first height leaves.
    Splitter1->setStretchFactor(1, 0);

    connect(Paginas, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 0)
            DibujarPosiciones(true);
    });
}

void TFrmListaVueltas::DibujarPosiciones(bool Forzar)
{
    if (G)
        G->DibujarPosiciones(Forzar, Paginas->currentIndex() == 0);
}

void TFrmListaVueltas::GraficasTrasClasificacion()
{
    // Both exist only once CrearGraficas has run; before that there is nothing to refresh.
    if (!G || !GraficaVueltas)
        return;
    G->QuitarResaltado();
    if (!Coches->isEmpty())
        DibujarPosiciones(true);
    GraficaVueltas->Actualizar();
}

} // namespace quenlap
