#include "displays/dibujo.h"

#include <algorithm>

namespace quenlap::Dibujo {

QColor ColorQt(TColor color)
{
    int rojo = 0, verde = 0, azul = 0;
    ColorToRgb(color, rojo, verde, azul);
    return QColor(rojo, verde, azul);
}

int PixelesDePuntos(int puntos)
{
    return std::max(1, (puntos * 96 + 36) / 72);
}

} // namespace quenlap::Dibujo
