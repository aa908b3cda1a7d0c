/*
 * Turns points into 96 dpi pixels, rounded and at least 1: 12 pt gives (1152 + 36) / 72 = 16.
 */
#include "displays/dibujo.h"

#include <algorithm>

namespace quenlap::Dibujo {

int PixelesDePuntos(int puntos)
{
    return std::max(1, (puntos * 96 + 36) / 72);
}

} // namespace quenlap::Dibujo
