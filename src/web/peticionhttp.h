#pragma once

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

namespace quenlap {

// The head of one HTTP request, read with bounds: the viewer only answers GET and HEAD, takes no
// body and serves no path outside its own. Anything else is refused with its 4xx status.
struct PeticionHttp
{
    static constexpr int MaxLineaPeticion = 2048;
    static constexpr int MaxCabecera = 8192;

    // 0 while the head is incomplete; 200 when it is good; else the status to answer with.
    int Estado = 0;
    QByteArray Metodo;
    // Decoded, always starting with "/", without "." or ".." segments.
    QString Ruta;
    QUrlQuery Consulta;
    // A WebSocket handshake ("Upgrade: websocket").
    bool WebSocket = false;
    // The bytes of the head, line ends included.
    qsizetype Longitud = 0;

    // Reads what has arrived of a connection so far.
    static PeticionHttp Leer(const QByteArray &recibido);
};

} // namespace quenlap
