/*
 * Serves canned HTTP responses on a loopback port the system chooses and records each request.
 * Atender wires up every new connection so that the reply, taken from contenidos, is sent once a
 * full header has arrived, and the connection is then closed.
 */
#include "common/servidorhttp.h"

#include <QTcpSocket>

namespace quenlap::test {

ServidorHttp::ServidorHttp()
{
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, &ServidorHttp::Atender);
}

QByteArray ServidorHttp::Direccion(const QByteArray &ruta) const
{
    return "http://127.0.0.1:" + QByteArray::number(serverPort()) + ruta;
}

void ServidorHttp::Atender()
{
    while (QTcpSocket *socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // peek leaves the bytes in the socket, so each readyRead sees the whole request so
            // far; nothing is answered until the blank line that ends the headers arrives.
            const QByteArray peticion = socket->peek(socket->bytesAvailable());
            if (!peticion.contains("\r\n\r\n"))
                return;
            // The path is the second space-separated token, so GET /a HTTP/1.1 gives /a.
            const QByteArray ruta = peticion.split(' ').value(1);
            // 12 is the length of User-Agent: including its space; the value runs up to the next
            // carriage return.
            const qsizetype agente = peticion.indexOf("User-Agent: ");
            pedidos << ruta + " " +
                           (agente < 0 ? QByteArray()
                                       : peticion.mid(agente + 12).split('\r').first());
            const QByteArray cuerpo = contenidos.value(ruta);
            const QByteArray estado = contenidos.contains(ruta) ? "200 OK" : "404 Not Found";
            socket->write("HTTP/1.0 " + estado + "\r\nContent-Length: " +
                          QByteArray::number(cuerpo.size()) + "\r\n\r\n" + cuerpo);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace quenlap::test
