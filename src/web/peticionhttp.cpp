/*
 * Reads the head of one HTTP request from the bytes received so far, and stops at the first
 * problem with the status that names it. Lengths are checked first, so an unfinished head that is
 * already too long is refused instead of waited for. Then come the request line, the method, each
 * header and the decoded path. The caller passes everything received each time more arrives, and
 * Estado 0 means "not complete yet"; a complete, acceptable head gives 200 with the method, path,
 * query, WebSocket flag and head length filled in.
 */
#include "web/peticionhttp.h"

#include <QList>
#include <QUrl>

namespace quenlap {

namespace {

// Every other field keeps its default, so a refused request has no method, path or length.
PeticionHttp Rechazo(int estado)
{
    PeticionHttp peticion;
    peticion.Estado = estado;
    return peticion;
}

// The path arrives already percent-decoded, so "%2e%2e" is caught as "..". For example,
// "/static/../x" splits into "", "static", "..", "x" and fails.
bool RutaSegura(const QString &ruta)
{
    if (!ruta.startsWith(QLatin1Char('/')) || ruta.contains(QLatin1Char('\\')) ||
        ruta.contains(QChar(0)))
        return false;
    const QStringList partes = ruta.split(QLatin1Char('/'));
    for (const QString &parte : partes) {
        if (parte == QLatin1String(".") || parte == QLatin1String(".."))
            return false;
    }
    return true;
}

} // namespace

PeticionHttp PeticionHttp::Leer(const QByteArray &recibido)
{
    const qsizetype finLinea = recibido.indexOf("\r\n");
    // No line end yet: wait (0) unless the bytes already pass the request-line limit; e.g. 2049
    // bytes without CRLF give 414.
    if (finLinea < 0)
        return Rechazo(recibido.size() > MaxLineaPeticion ? 414 : 0);
    if (finLinea > MaxLineaPeticion)
        return Rechazo(414);
    // The same rule for the whole head, which ends at the first empty line; the four bytes of
    // CRLFCRLF count toward MaxCabecera.
    const qsizetype fin = recibido.indexOf("\r\n\r\n");
    if (fin < 0)
        return Rechazo(recibido.size() > MaxCabecera ? 431 : 0);
    if (fin + 4 > MaxCabecera)
        return Rechazo(431);

    // Split on single spaces into exactly three parts, so a request line with a doubled space is a
    // 400.
    const QList<QByteArray> linea = recibido.left(finLinea).split(' ');
    if (linea.size() != 3 || !linea[2].startsWith("HTTP/1.") || !linea[1].startsWith('/'))
        return Rechazo(400);
    PeticionHttp peticion;
    peticion.Metodo = linea[0];
    peticion.Longitud = fin + 4;
    if (peticion.Metodo != "GET" && peticion.Metodo != "HEAD")
        return Rechazo(405);

    bool upgrade = false;
    bool conexionUpgrade = false;
    // Header lines keep their '\r', which trimmed() removes. With no headers, fin equals finLinea
    // and the list is empty.
    const QList<QByteArray> cabeceras =
        fin > finLinea ? recibido.mid(finLinea + 2, fin - finLinea - 2).split('\n')
                       : QList<QByteArray>();
    for (const QByteArray &cabecera : cabeceras) {
        const qsizetype dosPuntos = cabecera.indexOf(':');
        if (dosPuntos <= 0)
            return Rechazo(400);
        const QByteArray nombre = cabecera.left(dosPuntos).trimmed().toLower();
        // Values are lower-cased too, so "Upgrade: WebSocket" matches "websocket".
        const QByteArray valor = cabecera.mid(dosPuntos + 1).trimmed().toLower();
        // A read-only server takes no body: one announced is refused rather than left unread.
        if ((nombre == "content-length" && valor != "0") || nombre == "transfer-encoding")
            return Rechazo(413);
        if (nombre == "upgrade")
            upgrade = valor == "websocket";
        // Only a substring test, so "keep-alive, Upgrade" also counts.
        if (nombre == "connection")
            conexionUpgrade = valor.contains("upgrade");
    }
    peticion.WebSocket = upgrade && conexionUpgrade;

    const QByteArray destino = linea[1];
    const qsizetype interrogacion = destino.indexOf('?');
    // The query is cut off before decoding, so an encoded "%3F" stays part of the path.
    const QByteArray ruta = interrogacion < 0 ? destino : destino.left(interrogacion);
    peticion.Ruta = QUrl::fromPercentEncoding(ruta);
    if (!RutaSegura(peticion.Ruta))
        return Rechazo(400);
    if (interrogacion >= 0)
        peticion.Consulta = QUrlQuery(QString::fromUtf8(destino.mid(interrogacion + 1)));
    peticion.Estado = 200;
    return peticion;
}

} // namespace quenlap
