/*
 * Converts a TColor to an opaque QColor through its red, green and blue parts.
 */
#include "displays/colorqt.h"

namespace quenlap {

QColor ColorQt(TColor color)
{
    int rojo = 0, verde = 0, azul = 0;
    ColorToRgb(color, rojo, verde, azul);
    return QColor(rojo, verde, azul);
}

} // namespace quenlap
