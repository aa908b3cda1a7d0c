#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

namespace quenlap::test {

// A loopback HTTP server on the thread that makes it: each path asked for is answered from a
// table (404 when missing), one request per connection. Every request is recorded as its path,
// a blank and its user agent.
class ServidorHttp final : public QTcpServer
{
public:
    ServidorHttp();

    QByteArray Direccion(const QByteArray &ruta) const;

    QHash<QByteArray, QByteArray> contenidos;
    QList<QByteArray> pedidos;

private:
    void Atender();
};

} // namespace quenlap::test
