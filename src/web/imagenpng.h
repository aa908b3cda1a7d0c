#pragma once

#include <QByteArray>

class QImage;

namespace quenlap {

// A picture as the bytes of a PNG file, as the pages are sent pictures; empty for a null picture.
QByteArray Png(const QImage &imagen);

} // namespace quenlap
