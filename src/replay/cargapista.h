#pragma once

#include "replay/trackarchive.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

class QObject;

namespace quenlap {

// What a download of a track archive and its picture gave: both, or the failure's message.
struct TCargaPista
{
    QByteArray Direccion;
    std::optional<TArchivoPista> Archivo;
    QImage Imagen;
    QString Fallo;

    // Downloads and reads the archive at an address and then its bitmap picture, blocking (see
    // THttpDownload for cancelada).
    static TCargaPista Descargar(const QByteArray &direccion,
                                 const std::atomic<bool> *cancelada = nullptr);

    // The same on a worker thread, so the user interface never waits: alTerminar runs on the
    // receiver's thread when both have arrived or the download failed, unless the receiver is
    // gone by then. A receiver destroyed cancels its download; downloads still running when the
    // application object goes are cancelled and waited for briefly.
    static void Iniciar(const QByteArray &direccion, QObject *receptor,
                        std::function<void(const TCargaPista &)> alTerminar);

    // How many downloads started by Iniciar have not ended yet.
    static int EnCurso();
};

} // namespace quenlap
