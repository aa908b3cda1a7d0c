#pragma once

#include <QByteArrayView>
#include <QString>

namespace quenlap {

// Replaces a file whole or not at all: the bytes go to a temporary file beside it, are flushed,
// synced to the disk and checked, and only then renamed over the old file. A full disk, a
// read-only folder or any other failure leaves the old file as it was. Returns the reason of a
// failure, empty on success.
QString GuardarFicheroEntero(const QString &ruta, QByteArrayView bytes);

} // namespace quenlap
