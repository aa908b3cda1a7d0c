#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace quenlap {

// The Monitor page's own pictures, drawn here. The generator in tools/ writes them into the
// resources; the command line draws them directly.
namespace ImagenesMonitor {

// The clock states the strip's pictures stand for.
enum class Estado { Azul, Rojo, Verde };

constexpr QSize TamanoCrono(281, 81);
constexpr QSize TamanoVueltas(214, 81);
constexpr QSize TamanoFondo(1920, 1080);

// The panel's background "Fondo": dark, so that light rows read from the back of a room.
QImage DibujarFondo(QSize tamano = TamanoFondo);
// The strip's own picture under the race name, clock and lap counter.
QImage DibujarFondoFranja(QSize tamano);
// The picture behind the clock (crono) or the lap counter, in the state's colour.
QImage DibujarEstado(Estado estado, bool crono);
// "CronoAzul", "VueltasRojo", ...: the resource name of a state picture.
QString NombreEstado(Estado estado, bool crono);

// A picture resource of the monitor found by name without regard to case ("fondo" is "Fondo");
// none when there is no such resource or it does not load.
std::optional<QImage> Recurso(const QString &nombre);

} // namespace ImagenesMonitor

} // namespace quenlap
