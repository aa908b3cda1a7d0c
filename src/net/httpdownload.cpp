/*
 * Downloads a URL with libcurl into a caller's QIODevice, starting at its beginning. A write
 * callback caps the size, and a progress callback polls a cancel flag. The result is mapped to
 * quenlap::Error messages that tell cancelling, excess size, a failing destination, no answer and
 * a cut transfer apart. UrlBase gives the part of a URL up to its last slash.
 */
#include "net/httpdownload.h"

#include "base/error.h"

#include <QCoreApplication>
#include <QIODevice>

#include <curl/curl.h>
#include <memory>

namespace quenlap {

namespace {

// One deleter with two overloads, so a unique_ptr to either libcurl type frees it with the
// matching call.
struct CurlDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

// What the write callback has done so far.
struct Transfer
{
    QIODevice *destino = nullptr;
    qint64 escritos = 0;
    bool demasiadoGrande = false;
    bool fallaDestino = false;
    const std::atomic<bool> *cancelada = nullptr;
};

size_t Recibir(char *datos, size_t tamano, size_t cuantos, void *usuario)
{
    auto *transfer = static_cast<Transfer *>(usuario);
    const qint64 bytes = qint64(tamano * cuantos);
    // Checked before writing, so the destination never holds more than MaxBytes. Returning a count
    // other than the one given makes libcurl stop the transfer with a write error.
    if (transfer->escritos + bytes > THttpDownload::MaxBytes) {
        transfer->demasiadoGrande = true;
        return 0;
    }
    if (transfer->destino->write(datos, bytes) != bytes) {
        transfer->fallaDestino = true;
        return 0;
    }
    transfer->escritos += bytes;
    return size_t(bytes);
}

// Called by libcurl while it works, about once a second even when nothing arrives.
int Progreso(void *usuario, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *transfer = static_cast<const Transfer *>(usuario);
    // A non-zero answer makes libcurl stop with CURLE_ABORTED_BY_CALLBACK; without a flag the
    // download is never cancelled.
    return transfer->cancelada && transfer->cancelada->load() ? 1 : 0;
}

CURL *IniciarCliente()
{
    // The global setup runs once, under C++ static initialization, and its result is kept: after a
    // failure, every later call returns null.
    static const bool iniciado = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return iniciado ? curl_easy_init() : nullptr;
}

} // namespace

// The cancel flag is not owned, may be null, and must outlive every download.
THttpDownload::THttpDownload(const QByteArray &Agente, const std::atomic<bool> *Cancelada)
    : agente(Agente), cancelada(Cancelada)
{}

void THttpDownload::Descargar(const QByteArray &Url, QIODevice &Destino) const
{
    const std::unique_ptr<CURL, CurlDeleter> cliente(IniciarCliente());
    // Writing starts at the beginning of the device; the seek after the transfer leaves it ready
    // to be read from the start.
    Destino.seek(0);
    if (!cliente)
        throw Error(QCoreApplication::translate(
            "quenlap::THttpDownload",
            "Cannot start WinInet. Internet Explorer must be installed."));

    // Always fetched afresh, as a forced reload would.
    curl_slist *cabeceras = curl_slist_append(nullptr, "Cache-Control: no-cache");
    cabeceras = curl_slist_append(cabeceras, "Pragma: no-cache");
    // Owned here so the header list lives until curl_easy_perform has finished with it.
    const std::unique_ptr<curl_slist, CurlDeleter> sinCache(cabeceras);

    Transfer transfer;
    transfer.destino = &Destino;
    transfer.cancelada = cancelada;
    CURL *c = cliente.get();
    curl_easy_setopt(c, CURLOPT_URL, Url.constData());
    curl_easy_setopt(c, CURLOPT_USERAGENT, agente.constData());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, sinCache.get());
    // Only these schemes are allowed, for the first request and for every redirect.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    // libcurl then uses no signals for its timeouts, which is what a program with threads needs.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 60L);
    // The thread waits on the download: a server that stops sending must not hold it forever.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    // A server that declares a larger size fails before any body arrives; Recibir catches bodies
    // without a declared size.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Recibir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // Progress callbacks are off by default, and the cancel check runs through them.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progreso);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode resultado = curl_easy_perform(c);
    Destino.seek(0);

    const QString url = QString::fromLatin1(Url);
    // Cancelling is checked first, so a cancelled download is never reported as another failure.
    if (resultado == CURLE_ABORTED_BY_CALLBACK)
        throw Error(QStringLiteral("Download of URL %1 was cancelled").arg(url));
    if (transfer.demasiadoGrande || resultado == CURLE_FILESIZE_EXCEEDED)
        throw Error(
            QCoreApplication::translate("quenlap::THttpDownload", "La URL %1 ocupa más de 64 MiB")
                .arg(url));
    if (transfer.fallaDestino)
        throw Error(QCoreApplication::translate("quenlap::THttpDownload",
                                                "No se puede guardar el contenido de la URL %1: %2")
                        .arg(url, Destino.errorString()));
    long respuesta = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &respuesta);
    // No response code means the server never answered, as with a failed lookup or a refused
    // connection.
    if (resultado != CURLE_OK && respuesta == 0)
        throw Error(
            QCoreApplication::translate("quenlap::THttpDownload", "Cannot open URL %1").arg(url));
    // A transfer cut after the server answered would hand a shortened archive or picture to a
    // caller that cannot tell: say so instead.
    if (resultado != CURLE_OK)
        throw Error(QCoreApplication::translate("quenlap::THttpDownload",
                                                "La descarga de la URL %1 se interrumpió: %2")
                        .arg(url, QString::fromLocal8Bit(curl_easy_strerror(resultado))));
}

QByteArray UrlBase(QByteArrayView Url)
{
    const qsizetype barra = Url.lastIndexOf('/');
    return barra < 0 ? QByteArray() : Url.first(barra + 1).toByteArray();
}

} // namespace quenlap
