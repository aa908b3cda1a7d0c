#pragma once

#include <QString>

namespace quenlap {

class TCoche;

// The columns of the competitors list, in their order. The monitor, the scoreboard and the
// command-line pictures show the same texts as the list, so the texts live here.
enum ColumnaCoche : int {
    ColN,
    ColPiloto,
    ColPos,
    ColV,
    ColTotal,
    ColDiff,
    ColGap,
    ColUltima,
    ColMejor,
    ColMedia,
    ColEst,
    NumColumnas
};

// A name as the displays show it. Race data files pad names with blanks to 20 characters; the
// competitor keeps its name as read, so that the race copy writes it back unchanged.
QString NombreVisible(const QString &nombre);

// The text of one cell of the competitors list for this competitor, as the list shows it.
QString TextoColumna(const TCoche &coche, int columna);

} // namespace quenlap
