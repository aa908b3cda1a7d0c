#pragma once

#include "base/colors.h"

#include <QColor>

namespace quenlap {

// A platform colour (system colours included) as Qt draws it.
QColor ColorQt(TColor color);

} // namespace quenlap
