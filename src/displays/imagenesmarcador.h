#pragma once

#include "displays/videobanner.h"

class QImage;
class QPainter;
class QRect;

namespace quenlap {

// The scoreboard's own pictures, painted at the size they are shown at so that they stay crisp
// on the black strip: the logo (a chequered flag and the program's name) and the stopped clock
// (an amber plate under the black "00:00").
void PintarLogoPropio(QPainter &painter, const QRect &rect);
void PintarRelojParado(QPainter &painter, const QRect &rect);

// A picture from a file, stretched into the rectangle pixel by pixel (nearest neighbour).
PintorImagen ImagenEstirada(const QImage &imagen);

} // namespace quenlap
