#pragma once

#include "base/colors.h"

#include <QColor>

namespace quenlap {

// A platform colour as Qt paints it.
QColor ColorQt(TColor color);

// A font size in points as the platform draws it on a 96 dpi screen: the same picture whatever
// the screen or the image says about its resolution.
int PixelesDePuntos(int puntos);

} // namespace quenlap
