#pragma once

#include "replay/trackpath.h"

#include <QPointF>
#include <QStringList>

#include <vector>

namespace cli {

// A centre line, closed back to its first point when it is not, cut into equal steps along its
// length. Throws quenlap::Error when it has no length.
std::vector<quenlap::TTrackPoint> RemuestrearLinea(std::vector<QPointF> linea);

// track sample oval|eight --picture PNG --points CSV: draws one of our sample tracks and writes
// its centre line, in path units of a track 1000 units wide.
int DibujarMuestra(const QStringList &arguments);

} // namespace cli
