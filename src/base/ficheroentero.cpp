#include "base/ficheroentero.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quenlap {

namespace {

// True when the data is on the disk. A buffered write that fails when flushed at commit goes
// unnoticed by the save file itself, so the data is written unbuffered and synced here.
bool Sincronizar(QSaveFile &fichero, QString &motivo)
{
#ifdef Q_OS_UNIX
    const int descriptor = fichero.handle();
    if (descriptor >= 0 && ::fsync(descriptor) != 0 && errno != EINVAL) {
        motivo = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
#else
    Q_UNUSED(fichero);
    Q_UNUSED(motivo);
#endif
    return true;
}

} // namespace

QString GuardarFicheroEntero(const QString &ruta, QByteArrayView bytes)
{
    QSaveFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fichero.errorString();
    errno = 0;
    if (fichero.write(bytes.data(), bytes.size()) != bytes.size() || !fichero.flush()) {
        // A write cut short (a full disk) leaves its reason in errno only.
        return fichero.error() != QFileDevice::NoError || errno == 0
                   ? fichero.errorString()
                   : QString::fromLocal8Bit(std::strerror(errno));
    }
    QString motivo;
    if (!Sincronizar(fichero, motivo))
        return motivo;
    if (fichero.size() != bytes.size())
        return QCoreApplication::translate("ficheroentero", "el fichero escrito está incompleto");
    if (!fichero.commit())
        return fichero.errorString();
    return {};
}

} // namespace quenlap
