#pragma once

#include "displays/eventoscarrera.h"
#include "web/ajustesweb.h"
#include "web/marcadorweb.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <set>

class QTcpServer;
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace quenlap {

class CarreraWeb;
class Clock;
class MonitorWeb;
class RegistroCarreras;
struct PeticionHttp;

// The viewer's web server: the pages compiled into the program, the read-only API and the live
// WebSocket of every open race, on the user-interface thread like the rest. Nothing that arrives
// changes the viewer. Requests are bounded (PeticionHttp), at most MaxClientes connections are
// kept, and a page that does not read is dropped once MaxPendiente bytes wait for it.
class ServidorWeb final : public QObject, public EventosCarrera
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServidorWeb)

public:
    static constexpr int MaxClientes = 500;
    static constexpr qint64 MaxPendiente = 1024 * 1024;

    ServidorWeb(RegistroCarreras &registro, const Clock &clock, QObject *parent = nullptr);
    ~ServidorWeb() override;

    // Listens as the settings say (loopback or every interface, the port, the delay); false with
    // the reason in Error() when the port cannot be had. A running server starts again.
    bool Iniciar(const AjustesWeb &ajustes);
    void Detener();
    bool Activo() const;
    quint16 Puerto() const;
    QString Error() const { return error; }
    // The address a user types: this computer's, or its first address on the local network.
    QString Direccion() const;

    // How long a connection may take to send its request before it is turned away (408).
    void PonerEsperaPeticion(int ms) { esperaPeticionMs = ms; }
    int Clientes() const { return int(http.size() + websockets.size()); }
    // The pages following a race live.
    int EnVivo() const { return int(websockets.size()); }

    // Sends every live message that is due now; a timer calls it while a delay holds some back,
    // tests call it after moving the clock.
    void Soltar();

    void Abierta(const CarreraAbierta &carrera) override;
    void Instantanea(const CarreraAbierta &carrera) override;
    void Inicio(const CarreraAbierta &carrera) override;
    void Vuelta(const CarreraAbierta &carrera, const TVueltaCorredor &vuelta) override;
    void Estado(const CarreraAbierta &carrera) override;
    void Reloj(const CarreraAbierta &carrera) override;
    void Clasificacion(const CarreraAbierta &carrera) override;
    void Cerrada(const CarreraAbierta &carrera) override;

signals:
    // The server started or stopped listening.
    void Cambiado();

private:
    struct ConexionHttp;
    struct ClienteWeb;

    void NuevaConexion();
    // Some page follows the race live.
    bool Seguida(int carrera) const;
    void Leer(QTcpSocket *socket);
    void Responder(QTcpSocket *socket, const PeticionHttp &peticion);
    // /api/scoreboard/NAME.png?w=W&h=H and /api/scoreboard/layout?font=F&size=S: what the
    // scoreboard page takes from the scoreboard window.
    void ResponderMarcador(QTcpSocket *socket, const PeticionHttp &peticion, const QString &que);
    // /api/monitor and its pictures; false for a path that is none of them.
    bool ResponderMonitor(QTcpSocket *socket, const QString &ruta, bool cabeza);
    void Contestar(QTcpSocket *socket, int estado, const QByteArray &tipo, const QByteArray &cuerpo,
                   bool cabeza = false);
    void AbrirWebSocket(QTcpSocket *socket);
    void NuevoWebSocket();
    // An opened WebSocket is no longer a handshake in progress.
    void OlvidarEsperando(const QWebSocket &socket);
    void Enviar(ClienteWeb &cliente, const QString &texto);
    void QuitarWebSocket(QWebSocket *socket);
    // Ends a page's connection cleanly, telling it the race is "finished".
    void Cerrar(QWebSocket *socket);
    void OlvidarHttp(QTcpSocket *socket);
    CarreraWeb *Buscar(int id) const;
    qint64 Ahora() const;
    void Despachar(CarreraWeb &carrera);

    RegistroCarreras &registro;
    const Clock &reloj;
    AjustesWeb ajustes;
    QString error;
    QTcpServer *servidor = nullptr;
    QWebSocketServer *sockets = nullptr;
    QTimer *temporizador = nullptr;
    std::unique_ptr<MonitorWeb> monitor;
    int esperaPeticionMs = 10000;
    std::map<QTcpSocket *, std::unique_ptr<ConexionHttp>> http;
    std::map<QWebSocket *, std::unique_ptr<ClienteWeb>> websockets;
    std::map<int, std::unique_ptr<CarreraWeb>> carreras;
    MarcadorWeb marcador;
    // Sockets handed to the WebSocket server until it opens them or the handshake fails; the
    // race each asked for is read again from its request once it opens.
    std::set<QTcpSocket *> esperando;
};

} // namespace quenlap
