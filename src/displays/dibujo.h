#pragma once

// Helpers of the displays' painters, in their own namespace so that they never meet the race
// window's own ones at link time.
namespace quenlap::Dibujo {

// A font size in points as the platform draws it on a 96 dpi screen: the same picture whatever
// the screen or the image says about its resolution.
int PixelesDePuntos(int puntos);

} // namespace quenlap::Dibujo
