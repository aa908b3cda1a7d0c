/*
 * Maps a standings row to one of twenty fixed car colours, each packed with red in the low byte,
 * green in the next and blue above.
 */
#include "replay/colorescoche.h"

#include <array>

namespace quenlap {

namespace {

constexpr TColor Rgb(int rojo, int verde, int azul)
{
    return TColor(rojo) | TColor(verde) << 8 | TColor(azul) << 16;
}

constexpr std::array<TColor, 20> Tabla = {
    Rgb(192, 192, 192), Rgb(0, 255, 0),    Rgb(255, 255, 0),   Rgb(255, 0, 0),
    Rgb(0, 255, 255),   Rgb(255, 0, 255),  Rgb(0, 0, 255),     Rgb(255, 254, 255),
    Rgb(255, 160, 0),   Rgb(0, 160, 95),   Rgb(0, 0, 0),       Rgb(255, 0, 0),
    Rgb(56, 48, 219),   Rgb(42, 248, 16),  Rgb(255, 147, 0),   Rgb(67, 122, 0),
    Rgb(160, 160, 160), Rgb(16, 255, 255), Rgb(127, 127, 145), Rgb(255, 0, 241)};

} // namespace

TColor ColorCoche(int fila)
{
    // Row 19 gives entry 0; row -3 gives -2 here, which the next line turns into 18.
    const int entrada = (fila + 1) % int(Tabla.size());
    return Tabla[std::size_t(entrada < 0 ? entrada + int(Tabla.size()) : entrada)];
}

} // namespace quenlap
