#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

#include <optional>

namespace quenlap {

struct TAjustesMonitor;
class TFranjaMonitor;
class TPanelInformacion;

// The panel's background for FicheroFondoMonitor: none when empty (a white table), the "Fondo"
// resource for "default" in any case, otherwise the resource of that name; an empty picture
// (a black table) when there is no such resource.
std::optional<QImage> FondoPanel(const TAjustesMonitor &ajustes);

// The strip's background picture of a given size: filled with ColorFondoMonitor when
// FicheroFondoMonitor is empty, our own picture for "default", else the JPEG file at that path.
// A file that cannot be loaded keeps our picture and adds a message to avisos.
QImage FondoFranja(const TAjustesMonitor &ajustes, QSize tamano, QStringList &avisos);

// The whole Monitor page as a picture: the panel's table over the strip, as the page lays them
// out in a given size. The panel is sized to the space above the strip and redrawn.
QImage DibujarPaginaMonitor(TPanelInformacion &panel, const TFranjaMonitor &franja, QSize tamano);

// The table's height in a page of a given height.
int AltoTabla(int altoPagina);

} // namespace quenlap
