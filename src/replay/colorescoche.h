#pragma once

#include "base/colors.h"

namespace quenlap {

// The colour of the replay car of the competitor at a 0-based standings row: entry row + 1 of the
// race window's table of 20 car colours, going round the table past its end.
TColor ColorCoche(int fila);

} // namespace quenlap
