#pragma once

#include <QStringList>

namespace cli {

// render lapchart: the lap chart of a race data file, as the "Gráfica Vueltas" page shows it.
int renderLapChart(const QStringList &arguments);
// render positions: the position chart of a race data file.
int renderPositions(const QStringList &arguments);

} // namespace cli
