#pragma once

#include <QImage>
#include <QString>

namespace quenlap {

// The QR code of a text (an address for phones): black modules on white with the standard
// four-module quiet zone, each module escala pixels. A null image when the text cannot be coded.
QImage CodigoQr(const QString &texto, int escala);

} // namespace quenlap
