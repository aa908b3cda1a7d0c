/*
 * Chooses the Monitor page's backgrounds from its settings and draws the whole page as one image.
 * The panel is sized to the page's height minus the strip's fixed height and drawn at the top. The
 * strip is then drawn along the bottom.
 */
#include "displays/dibujomonitor.h"

#include "displays/ajustesmonitor.h"
#include "displays/colorqt.h"
#include "displays/dibujo.h"
#include "displays/franjamonitor.h"
#include "displays/imagenesmonitor.h"
#include "displays/panelinformacion.h"

#include <QCoreApplication>
#include <QPainter>

namespace quenlap {

using Dibujo::PixelesDePuntos;

std::optional<QImage> FondoPanel(const TAjustesMonitor &ajustes)
{
    if (ajustes.FicheroFondoMonitor.isEmpty())
        return std::nullopt;
    const QString nombre =
        ajustes.FondoPorDefecto() ? QStringLiteral("Fondo") : ajustes.FicheroFondoMonitor;
    // A missing resource becomes a null image rather than nullopt, so the panel draws a black
    // table instead of a white one.
    return ImagenesMonitor::Recurso(nombre).value_or(QImage());
}

QImage FondoFranja(const TAjustesMonitor &ajustes, QSize tamano, QStringList &avisos)
{
    if (ajustes.FicheroFondoMonitor.isEmpty()) {
        QImage lleno(tamano, QImage::Format_RGB32);
        lleno.fill(ColorQt(ajustes.ColorFondoMonitor));
        return lleno;
    }
    if (!ajustes.FondoPorDefecto()) {
        QImage fichero;
        // The file is loaded as JPEG whatever its extension.
        if (fichero.load(ajustes.FicheroFondoMonitor, "JPG"))
            return fichero;
        avisos << QCoreApplication::translate("TAjustesMonitor",
                                              "No se puede cargar el fondo del monitor %1")
                      .arg(ajustes.FicheroFondoMonitor);
    }
    return ImagenesMonitor::DibujarFondoFranja(tamano);
}

int AltoTabla(int altoPagina)
{
    // At least 1 pixel, so a page no taller than the strip still gives the panel a size.
    return std::max(1, altoPagina - TFranjaMonitor::Alto);
}

QImage DibujarPaginaMonitor(TPanelInformacion &panel, const TFranjaMonitor &franja, QSize tamano)
{
    const QSize tabla(tamano.width(), AltoTabla(tamano.height()));
    // The panel is resized and its font refitted only when the size changed, but it is redrawn
    // every time.
    if (panel.Tamano() != tabla) {
        panel.PonerTamano(tabla);
        panel.AjustaTamanoLetra(0);
    }
    panel.Redibuja(nullptr);
    QImage pagina(tamano, QImage::Format_RGB32);
    // The black fill shows wherever the panel's image does not cover the page.
    pagina.fill(Qt::black);
    QPainter p(&pagina);
    p.drawImage(0, 0, panel.Componer());
    franja.Pintar(
        p, QRect(0, tamano.height() - TFranjaMonitor::Alto, tamano.width(), TFranjaMonitor::Alto));
    return pagina;
}

} // namespace quenlap
