#pragma once

class QIcon;
class QImage;
class QPainter;

namespace quenlap {

// The program's icon: a stopwatch over a two-lane slot track with a chequered band, on a rounded
// tile, drawn into a square of lado pixels. The installed icons are drawn by this too.
void DibujarIconoPrograma(QPainter &p, int lado);
QImage ImagenIconoPrograma(int lado);
// Every size a window frame or task bar asks for.
QIcon IconoPrograma();

} // namespace quenlap
