/*
 * Serves the race pages, their data and their pictures over HTTP, and live race messages over
 * WebSockets. Each TCP connection gets one answer: Leer peeks at the bytes, PeticionHttp::Leer
 * parses the head, Responder routes by path, and Contestar writes the response and closes. A GET
 * to /api/race/N/live with upgrade headers is handed to the QWebSocketServer, and once accepted it
 * joins websockets, tied to race N. The registry's notifications update the matching CarreraWeb,
 * and Despachar sends whatever it releases; a timer calls Soltar every 50 ms to release messages
 * that fall due later. Iniciar builds all of this and Detener tears it down, keeping http,
 * esperando, websockets and carreras in step.
 */
#include "web/servidorweb.h"

#include "base/clock.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "base/inifile.h"
#include "displays/ajustesvideobanner.h"
#include "displays/carreraabierta.h"
#include "displays/registrocarreras.h"
#include "model/racejson.h"
#include "web/carreraweb.h"
#include "web/monitorweb.h"
#include "web/peticionhttp.h"
#include "web/textosweb.h"

#include <QFile>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

// Resources of a static library are only linked when something asks for them by name.
static void CargarRecursosWeb()
{
    // Registers the "web" resource so that ":/web/…" paths in Recurso resolve; the constructor
    // calls it before any request can arrive.
    Q_INIT_RESOURCE(web);
}

namespace quenlap {

namespace {

// Each tick of the timer asks every race for the messages now due.
constexpr int IntervaloSoltarMs = 50;

// Only the statuses this server sends have their own reason phrase; any other reads "Error".
QByteArray TextoEstado(int estado)
{
    switch (estado) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

// Every answer closes the connection and forbids caching. For HEAD (cabeza), Content-Length still
// gives the body's size, but the body is left out.
QByteArray Respuesta(int estado, const QByteArray &tipo, const QByteArray &cuerpo, bool cabeza)
{
    QByteArray texto = "HTTP/1.1 " + QByteArray::number(estado) + ' ' + TextoEstado(estado) +
                       "\r\nContent-Type: " + tipo +
                       "\r\nContent-Length: " + QByteArray::number(cuerpo.size()) +
                       "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff"
                       "\r\nConnection: close\r\n";
    // A 405 lists the only two methods PeticionHttp accepts.
    if (estado == 405)
        texto += "Allow: GET, HEAD\r\n";
    if (estado == 503)
        texto += "Retry-After: 5\r\n";
    texto += "\r\n";
    if (!cabeza)
        texto += cuerpo;
    return texto;
}

// For example, TextoError(404) is "404 Not Found" followed by a newline.
QByteArray TextoError(int estado)
{
    return QByteArray::number(estado) + ' ' + TextoEstado(estado) + '\n';
}

// The pages, each the same for every race: the race comes from the address.
struct Pagina
{
    const char *ruta;
    const char *recurso;
};

// The empty path is the race's main page: both "/race/5" and "/race/5/" leave pagina empty and
// serve carrera.html.
constexpr Pagina PaginasCarrera[] = {
    {"", "carrera.html"},    {"scoreboard", "scoreboard.html"}, {"monitor", "monitor.html"},
    {"clock", "clock.html"}, {"ticker", "ticker.html"},
};

// Only the suffix is checked, so callers pass ".html" on its own to get the HTML type.
QByteArray TipoDe(const QString &nombre)
{
    if (nombre.endsWith(QLatin1String(".html")))
        return "text/html; charset=utf-8";
    if (nombre.endsWith(QLatin1String(".js")))
        return "text/javascript; charset=utf-8";
    if (nombre.endsWith(QLatin1String(".css")))
        return "text/css; charset=utf-8";
    if (nombre.endsWith(QLatin1String(".png")))
        return "image/png";
    return "application/octet-stream";
}

// Empty when no such resource exists or it cannot be opened.
QByteArray Recurso(const QString &nombre)
{
    QFile fichero(QStringLiteral(":/web/") + nombre);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

} // namespace

struct ServidorWeb::ConexionHttp
{
    // A single-shot timer parented to the socket, so it is deleted with the socket; when it fires,
    // the connection gets a 408.
    QTimer *espera = nullptr;
};

struct ServidorWeb::ClienteWeb
{
    QWebSocket *socket = nullptr;
    // The race id; Despachar, Seguida and Cerrada use it to pick a race's clients.
    int carrera = 0;
    // Handed to the socket and not yet written out to the network.
    qint64 pendiente = 0;
};

// The server listens to the registry from construction, before Iniciar. Until then, Abierta checks
// Activo and the other handlers find nothing in the empty carreras, so early events do nothing.
ServidorWeb::ServidorWeb(RegistroCarreras &registro, const Clock &clock, QObject *parent)
    : QObject(parent), registro(registro), reloj(clock), monitor(std::make_unique<MonitorWeb>())
{
    CargarRecursosWeb();
    temporizador = new QTimer(this);
    temporizador->setInterval(IntervaloSoltarMs);
    connect(temporizador, &QTimer::timeout, this, &ServidorWeb::Soltar);
    registro.Escuchar(*this);
}

ServidorWeb::~ServidorWeb()
{
    // The server stops listening first, so no registry callback arrives while connections and
    // races are being torn down.
    registro.DejarDeEscuchar(*this);
    Detener();
}

qint64 ServidorWeb::Ahora() const
{
    return reloj.now().toMSecsSinceEpoch();
}

// Detener runs first, so a restart with new settings drops every page and rebuilds each race's
// CarreraWeb from the current time. Cambiado is emitted on both success and failure; on failure,
// error keeps the listener's message.
bool ServidorWeb::Iniciar(const AjustesWeb &nuevos)
{
    Detener();
    ajustes = nuevos;
    servidor = new QTcpServer(this);
    servidor->setMaxPendingConnections(MaxClientes);
    // A burst of pages connecting at once is queued, not dropped by the system.
    servidor->setListenBacklogSize(MaxClientes);
    const QHostAddress direccion =
        ajustes.RedLocal ? QHostAddress(QHostAddress::Any) : QHostAddress(QHostAddress::LocalHost);
    if (!servidor->listen(direccion, quint16(ajustes.Puerto))) {
        error = servidor->errorString();
        servidor->deleteLater();
        servidor = nullptr;
        emit Cambiado();
        return false;
    }
    error.clear();
    connect(servidor, &QTcpServer::newConnection, this, &ServidorWeb::NuevaConexion);
    // This server never listens by itself; it only takes over TCP sockets passed to
    // handleConnection in AbrirWebSocket.
    sockets =
        new QWebSocketServer(QStringLiteral("Quenlap"), QWebSocketServer::NonSecureMode, this);
    sockets->setMaxPendingConnections(MaxClientes);
    connect(sockets, &QWebSocketServer::newConnection, this, &ServidorWeb::NuevoWebSocket);
    const qint64 ahora = Ahora();
    // Races already open get their CarreraWeb here; races opened later get it through Abierta.
    for (const CarreraAbierta *carrera : registro.Carreras())
        carreras[carrera->Id()] =
            std::make_unique<CarreraWeb>(*carrera, qint64(ajustes.Retraso) * 1000, ahora);
    temporizador->start();
    emit Cambiado();
    return true;
}

void ServidorWeb::Detener()
{
    const bool estaba = servidor != nullptr;
    temporizador->stop();
    // Signals are cut before abort, so the disconnected handlers (QuitarWebSocket, OlvidarHttp) do
    // not touch the maps while they are being cleared.
    for (auto &[socket, cliente] : websockets) {
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        socket->deleteLater();
    }
    websockets.clear();
    for (auto &[socket, conexion] : http) {
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        socket->deleteLater();
    }
    http.clear();
    esperando.clear();
    // Clearing carreras destroys every CarreraWeb, so no message is kept across a restart.
    carreras.clear();
    // Closed now, so that the port is free for the next start; freed once the loop turns.
    if (sockets) {
        sockets->close();
        sockets->deleteLater();
        sockets = nullptr;
    }
    if (servidor) {
        servidor->close();
        servidor->deleteLater();
        servidor = nullptr;
    }
    // Cambiado is emitted only when something was running; Iniciar's own call to Detener on a
    // stopped server emits nothing extra.
    if (estaba)
        emit Cambiado();
}

bool ServidorWeb::Activo() const
{
    return servidor != nullptr && servidor->isListening();
}

quint16 ServidorWeb::Puerto() const
{
    return Activo() ? servidor->serverPort() : 0;
}

// With RedLocal, the address is the first non-loopback IPv4 address found; otherwise, or when none
// is found, it is 127.0.0.1. The port is 0 while the server is inactive.
QString ServidorWeb::Direccion() const
{
    QString equipo = QStringLiteral("127.0.0.1");
    if (ajustes.RedLocal) {
        for (const QHostAddress &direccion : QNetworkInterface::allAddresses()) {
            if (!direccion.isLoopback() && direccion.protocol() == QAbstractSocket::IPv4Protocol) {
                equipo = direccion.toString();
                break;
            }
        }
    }
    return QStringLiteral("http://%1:%2/").arg(equipo).arg(Puerto());
}

CarreraWeb *ServidorWeb::Buscar(int id) const
{
    const auto encontrada = carreras.find(id);
    return encontrada == carreras.end() ? nullptr : encontrada->second.get();
}

// --- Connections ---------------------------------------------------------------------------

void ServidorWeb::NuevaConexion()
{
    while (servidor && servidor->hasPendingConnections()) {
        QTcpSocket *socket = servidor->nextPendingConnection();
        // Handshakes still in progress (esperando) count toward the limit along with Clientes().
        // At MaxClientes, the newcomer gets a 503 with Retry-After 5 and is never read.
        if (Clientes() + int(esperando.size()) >= MaxClientes) {
            // Politely: the page tries again later.
            socket->write(Respuesta(503, "text/plain; charset=utf-8", TextoError(503), false));
            socket->disconnectFromHost();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            continue;
        }
        auto conexion = std::make_unique<ConexionHttp>();
        conexion->espera = new QTimer(socket);
        conexion->espera->setSingleShot(true);
        connect(conexion->espera, &QTimer::timeout, this, [this, socket] {
            Contestar(socket, 408, "text/plain; charset=utf-8", TextoError(408));
        });
        // The deadline starts at acceptance, not at the first byte, so a connection that stays
        // silent also gets its 408.
        conexion->espera->start(esperaPeticionMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Leer(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            OlvidarHttp(socket);
            socket->deleteLater();
        });
        // The map owns the ConexionHttp, and an entry's presence marks a connection still waiting
        // for its answer.
        http[socket] = std::move(conexion);
    }
}

// This does nothing for a socket already forgotten, so Contestar, AbrirWebSocket and the
// disconnected handler can each call it.
void ServidorWeb::OlvidarHttp(QTcpSocket *socket)
{
    const auto conexion = http.find(socket);
    if (conexion == http.end())
        return;
    // The socket may live on as a page's WebSocket: a late 408 would corrupt its stream.
    conexion->second->espera->stop();
    http.erase(conexion);
}

void ServidorWeb::Leer(QTcpSocket *socket)
{
    // A socket already answered or handed to the WebSocket server is ignored.
    if (!http.count(socket))
        return;
    // Looked at, not taken: a WebSocket handshake goes on whole to the WebSocket server.
    const QByteArray recibido =
        socket->peek(std::min<qint64>(socket->bytesAvailable(), PeticionHttp::MaxCabecera + 1));
    const PeticionHttp peticion = PeticionHttp::Leer(recibido);
    if (peticion.Estado == 0)
        return;
    if (peticion.Estado != 200) {
        Contestar(socket, peticion.Estado, "text/plain; charset=utf-8",
                  TextoError(peticion.Estado));
        return;
    }
    Responder(socket, peticion);
}

void ServidorWeb::Contestar(QTcpSocket *socket, int estado, const QByteArray &tipo,
                            const QByteArray &cuerpo, bool cabeza)
{
    // Answered once; whatever else the client sends is not read.
    OlvidarHttp(socket);
    // OlvidarHttp has already stopped the 408 timer; cutting readyRead means no further data
    // reaches Leer.
    QObject::disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    socket->write(Respuesta(estado, tipo, cuerpo, cabeza));
    // disconnectFromHost closes only after the written bytes have gone out; the disconnected
    // handler then deletes the socket.
    socket->disconnectFromHost();
}

void ServidorWeb::Responder(QTcpSocket *socket, const PeticionHttp &peticion)
{
    // Ids run from 1 to 999999999 with no leading zero, so toInt cannot overflow. For example,
    // "/api/race/7/laps" captures "api/", "7" and "/laps".
    static const QRegularExpression rutaCarrera(
        QStringLiteral("^/(api/)?race/([1-9][0-9]{0,8})(/.*)?$"));
    // A single name directly under static/, such as "app.js": lower-case letters, digits and
    // hyphens, one dot, and no slash.
    static const QRegularExpression rutaEstatica(QStringLiteral("^/static/([a-z0-9-]+\\.[a-z]+)$"));
    const bool cabeza = peticion.Metodo == "HEAD";
    const QString &ruta = peticion.Ruta;
    const auto json = [&](const QString &texto) {
        Contestar(socket, 200, "application/json; charset=utf-8", texto.toUtf8(), cabeza);
    };
    const auto noEncontrado = [&] {
        Contestar(socket, 404, "text/plain; charset=utf-8", TextoError(404), cabeza);
    };

    if (ruta == QLatin1String("/") || ruta == QLatin1String("/index.html")) {
        Contestar(socket, 200, TipoDe(QStringLiteral(".html")),
                  Recurso(QStringLiteral("index.html")), cabeza);
        return;
    }
    if (ruta == QLatin1String("/api/races")) {
        const qint64 ahora = Ahora();
        QStringList lista;
        // Races appear in the registry's order; one without a CarreraWeb is skipped.
        for (const CarreraAbierta *abierta : registro.Carreras()) {
            if (CarreraWeb *carrera = Buscar(abierta->Id()))
                lista.append(carrera->Foto(ahora).Resumen());
        }
        json(QLatin1Char('[') + lista.join(QLatin1Char(',')) + QLatin1Char(']'));
        return;
    }
    // Only these three endings; any other scoreboard path falls through to the later checks and
    // ends in a 404.
    static const QRegularExpression rutaMarcador(
        QStringLiteral("^/api/scoreboard/(logo\\.png|clock\\.png|layout)$"));
    const QRegularExpressionMatch deMarcador = rutaMarcador.match(ruta);
    if (deMarcador.hasMatch()) {
        ResponderMarcador(socket, peticion, deMarcador.captured(1));
        return;
    }
    if (ResponderMonitor(socket, ruta, cabeza))
        return;
    const QRegularExpressionMatch estatica = rutaEstatica.match(ruta);
    if (estatica.hasMatch()) {
        // Built at each request: a page loaded after a change of language or of the monitor's
        // settings shows the new ones.
        const QString nombre = estatica.captured(1);
        // texts.js and monitor-look.js are generated; an empty extension means picture names are
        // used exactly as Imagen knows them.
        const QByteArray contenido =
            nombre == QLatin1String("texts.js") ? ScriptTextosWeb()
            : nombre == QLatin1String("monitor-look.js")
                ? monitor->Script(QStringLiteral("/api/monitor/"), QString())
                : Recurso(QStringLiteral("static/") + nombre);
        if (contenido.isEmpty())
            noEncontrado();
        else
            Contestar(socket, 200, TipoDe(estatica.captured(1)), contenido, cabeza);
        return;
    }
    const QRegularExpressionMatch deCarrera = rutaCarrera.match(ruta);
    CarreraWeb *carrera = deCarrera.hasMatch() ? Buscar(deCarrera.captured(2).toInt()) : nullptr;
    // A race that is known but no longer Abierta is a 404 too.
    if (!carrera || !carrera->Abierta()) {
        noEncontrado();
        return;
    }
    const QString resto = deCarrera.captured(3);
    if (!deCarrera.captured(1).isEmpty()) {
        const qint64 ahora = Ahora();
        if (resto.isEmpty()) {
            // The snapshot is taken now, but the JSON is as of now minus the delay: with Retraso
            // 10 at 1 000 000 ms, it asks for 990 000.
            json(carrera->Foto(ahora).Json(ahora - qint64(ajustes.Retraso) * 1000));
        } else if (resto == QLatin1String("/laps")) {
            bool valido = true;
            const QString desde = peticion.Consulta.queryItemValue(QStringLiteral("since"));
            // With no "since", every lap is sent. A "since" past the count is clamped: with 5
            // laps, since=3 gives laps 3 and 4, and since=9 gives "[]".
            const int k = desde.isEmpty() ? 0 : desde.toInt(&valido);
            if (!valido || k < 0) {
                Contestar(socket, 400, "text/plain; charset=utf-8", TextoError(400), cabeza);
                return;
            }
            const FotoCarrera foto = carrera->Foto(ahora);
            QString texto;
            const int primera = std::min(k, foto.NumeroVueltas);
            writeJsonArray(
                foto.NumeroVueltas - primera,
                [&](int i) { return (*foto.TextosVueltas)[std::size_t(primera + i)]; }, 0,
                [&texto](const QString &trozo) { texto += trozo; });
            json(texto);
        } else if (resto == QLatin1String("/live") && peticion.WebSocket && !cabeza) {
            AbrirWebSocket(socket);
        } else {
            noEncontrado();
        }
        return;
    }
    const QString pagina = resto.isEmpty() ? QString() : resto.mid(1);
    for (const Pagina &conocida : PaginasCarrera) {
        if (pagina == QLatin1String(conocida.ruta)) {
            Contestar(socket, 200, TipoDe(QStringLiteral(".html")),
                      Recurso(QString::fromLatin1(conocida.recurso)), cabeza);
            return;
        }
    }
    noEncontrado();
}

void ServidorWeb::ResponderMarcador(QTcpSocket *socket, const PeticionHttp &peticion,
                                    const QString &que)
{
    const bool cabeza = peticion.Metodo == "HEAD";
    bool valido = true;
    // An absent key gives the default. A present key that is not a number clears valido, and the
    // request then ends in a 400 whatever value was returned.
    const auto numero = [&](const QString &clave, int propio) {
        const QString texto = peticion.Consulta.queryItemValue(clave);
        if (texto.isEmpty())
            return propio;
        bool esNumero = false;
        const int valor = texto.toInt(&esNumero);
        valido = valido && esNumero;
        return valor;
    };
    QByteArray respuesta;
    QByteArray tipo = "image/png";
    if (que == QLatin1String("layout")) {
        // The window's own font unless another is asked for.
        TAjustesVideoBanner propios;
        // The scoreboard's font comes from RutaTarvelIni, read again on each request.
        propios.Leer(IniFile(RutaTarvelIni()));
        const QString fuente = peticion.Consulta.queryItemValue(QStringLiteral("font"));
        const int puntos = numero(QStringLiteral("size"), propios.FontSize);
        respuesta = marcador.Medidas(fuente.isEmpty() ? propios.FontName : fuente, puntos);
        tipo = "application/json; charset=utf-8";
    } else {
        // "logo.png" becomes "logo", and "clock.png" becomes "clock".
        const QString nombre = que.chopped(4);
        // A size not asked for is the window's own, measured only then.
        const bool dado = peticion.Consulta.hasQueryItem(QStringLiteral("w")) &&
                          peticion.Consulta.hasQueryItem(QStringLiteral("h"));
        // TamanoPropio is measured only when w or h is missing; with only w given, the height is
        // the window's own and the width is the one asked for.
        const QSize propio = dado ? QSize() : MarcadorWeb::TamanoPropio(nombre);
        const QSize tamano(numero(QStringLiteral("w"), propio.width()),
                           numero(QStringLiteral("h"), propio.height()));
        respuesta = marcador.Png(nombre, tamano);
    }
    // An empty answer (a bad size or font) is a 400, not a 404.
    if (!valido || respuesta.isEmpty())
        Contestar(socket, 400, "text/plain; charset=utf-8", TextoError(400), cabeza);
    else
        Contestar(socket, 200, tipo, respuesta, cabeza);
}

// Returns false for paths that are not its own, such as "/api/monitorx", so Responder goes on.
// "/api/monitor" alone gives the JSON, and "/api/monitor/clock/running" asks Imagen for
// "clock/running".
bool ServidorWeb::ResponderMonitor(QTcpSocket *socket, const QString &ruta, bool cabeza)
{
    static const QLatin1String raiz("/api/monitor");
    if (!ruta.startsWith(raiz))
        return false;
    if (ruta.size() == raiz.size()) {
        Contestar(socket, 200, "application/json; charset=utf-8", monitor->Json().toUtf8(), cabeza);
        return true;
    }
    if (ruta.at(raiz.size()) != u'/')
        return false;
    const QByteArray png = monitor->Imagen(ruta.mid(raiz.size() + 1));
    if (png.isEmpty())
        Contestar(socket, 404, "text/plain; charset=utf-8", TextoError(404), cabeza);
    else
        Contestar(socket, 200, TipoDe(QStringLiteral(".png")), png, cabeza);
    return true;
}

// --- WebSockets ----------------------------------------------------------------------------

void ServidorWeb::AbrirWebSocket(QTcpSocket *socket)
{
    // This removes the socket from HTTP handling: the 408 timer is stopped, and every connection
    // to this object is cut, including readyRead and disconnected.
    OlvidarHttp(socket);
    QObject::disconnect(socket, nullptr, this, nullptr);
    esperando.insert(socket);
    // A handshake that fails ends here; one that succeeds is counted as a page from then on.
    connect(socket, &QObject::destroyed, this, [this, socket] { esperando.erase(socket); });
    // Leer only peeked, so the whole handshake is still unread for the WebSocket server.
    sockets->handleConnection(socket);
}

void ServidorWeb::NuevoWebSocket()
{
    while (sockets && sockets->hasPendingConnections()) {
        QWebSocket *socket = sockets->nextPendingConnection();
        OlvidarEsperando(*socket);
        // The path already passed rutaCarrera in Responder, so here any digits will do.
        static const QRegularExpression rutaVivo(QStringLiteral("^/api/race/([0-9]+)/live$"));
        const QRegularExpressionMatch vivo = rutaVivo.match(socket->requestUrl().path());
        CarreraWeb *carrera = vivo.hasMatch() ? Buscar(vivo.captured(1).toInt()) : nullptr;
        // The race may have closed during the handshake; the page is then closed with "going
        // away".
        if (!carrera || !carrera->Abierta()) {
            Cerrar(socket);
            continue;
        }
        // With this object as parent, the socket is freed when the server is.
        socket->setParent(this);
        auto cliente = std::make_unique<ClienteWeb>();
        cliente->socket = socket;
        cliente->carrera = carrera->Id();
        ClienteWeb &nuevo = *cliente;
        websockets[socket] = std::move(cliente);
        // Bytes that reach the network reduce pendiente, never below zero.
        connect(socket, &QWebSocket::bytesWritten, this, [this, socket](qint64 escritos) {
            const auto encontrado = websockets.find(socket);
            if (encontrado != websockets.end())
                encontrado->second->pendiente =
                    std::max<qint64>(encontrado->second->pendiente - escritos, 0);
        });
        connect(socket, &QWebSocket::disconnected, this,
                [this, socket] { QuitarWebSocket(socket); });
        // Everything that is due goes out first, so the picture sent next is followed by
        // exactly the messages after it: nothing missed, nothing twice.
        Soltar();
        Enviar(nuevo, carrera->MensajeInicial(Ahora()));
    }
}

void ServidorWeb::OlvidarEsperando(const QWebSocket &socket)
{
    // The WebSocket keeps its TCP socket to itself; the peer's address and port tell which it is.
    std::erase_if(esperando, [&socket](const QTcpSocket *tcp) {
        // An entry whose QTcpSocket was destroyed has already been erased by the destroyed
        // connection made in AbrirWebSocket, so every pointer compared here is still live.
        return tcp->peerPort() == socket.peerPort() && tcp->peerAddress() == socket.peerAddress();
    });
}

void ServidorWeb::Enviar(ClienteWeb &cliente, const QString &texto)
{
    // sendTextMessage returns the bytes it queued. Once the total still unwritten passes
    // MaxPendiente, the client is dropped without a closing handshake.
    cliente.pendiente += cliente.socket->sendTextMessage(texto);
    if (cliente.pendiente > MaxPendiente) {
        // A page that does not read would hold the viewer's memory without end.
        QWebSocket *socket = cliente.socket;
        QObject::disconnect(socket, nullptr, this, nullptr);
        // It is erased here so that Despachar, which checks websockets after each send, stops
        // sending to it.
        websockets.erase(socket);
        socket->abort();
        socket->deleteLater();
    }
}

void ServidorWeb::Cerrar(QWebSocket *socket)
{
    // Freed once the closing handshake is over, or given up after a while.
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    // Five seconds for the peer to finish the closing handshake; after that the socket is aborted,
    // which also ends in disconnected and deleteLater.
    QTimer::singleShot(5000, socket, &QWebSocket::abort);
    socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("finished"));
}

void ServidorWeb::QuitarWebSocket(QWebSocket *socket)
{
    // Only a socket still in the map is deleted here; one already removed by Enviar or Cerrada is
    // handled there.
    if (websockets.erase(socket))
        socket->deleteLater();
}

// --- Races ---------------------------------------------------------------------------------

void ServidorWeb::Despachar(CarreraWeb &carrera)
{
    // The messages are taken from the race once and then sent, in order, to each of its pages.
    const std::vector<QString> mensajes = carrera.Soltar(Ahora());
    if (mensajes.empty())
        return;
    // Targets are gathered first, because Enviar can erase from websockets during the loop.
    std::vector<ClienteWeb *> destino;
    for (auto &[socket, cliente] : websockets) {
        if (cliente->carrera == carrera.Id())
            destino.push_back(cliente.get());
    }
    for (const QString &mensaje : mensajes) {
        for (ClienteWeb *&cliente : destino) {
            // Dropped while sending: not sent to again.
            if (cliente && websockets.count(cliente->socket)) {
                QWebSocket *socket = cliente->socket;
                Enviar(*cliente, mensaje);
                if (!websockets.count(socket))
                    cliente = nullptr;
            }
        }
    }
}

bool ServidorWeb::Seguida(int carrera) const
{
    // True when at least one page follows the live feed of that race.
    return std::any_of(websockets.begin(), websockets.end(),
                       [carrera](const auto &par) { return par.second->carrera == carrera; });
}

void ServidorWeb::Soltar()
{
    for (auto &[id, carrera] : carreras)
        Despachar(*carrera);
}

void ServidorWeb::Abierta(const CarreraAbierta &carrera)
{
    if (Activo())
        carreras[carrera.Id()] =
            std::make_unique<CarreraWeb>(carrera, qint64(ajustes.Retraso) * 1000, Ahora());
}

void ServidorWeb::Instantanea(const CarreraAbierta &carrera)
{
    if (CarreraWeb *web = Buscar(carrera.Id())) {
        web->Instantanea(Ahora());
        Despachar(*web);
    }
}

void ServidorWeb::Inicio(const CarreraAbierta &carrera)
{
    if (CarreraWeb *web = Buscar(carrera.Id())) {
        web->Inicio(Ahora());
        Despachar(*web);
    }
}

void ServidorWeb::Vuelta(const CarreraAbierta &carrera, const TVueltaCorredor &vuelta)
{
    CarreraWeb *web = Buscar(carrera.Id());
    if (!web)
        return;
    // A live race that no page follows only stores the lap, so no messages are built for nobody.
    if (web->EnDirecto() && !Seguida(carrera.Id())) {
        web->GuardarVuelta(vuelta);
        return;
    }
    web->Vuelta(vuelta, Ahora());
    Despachar(*web);
}

void ServidorWeb::Estado(const CarreraAbierta &carrera)
{
    if (CarreraWeb *web = Buscar(carrera.Id())) {
        web->Estado(Ahora());
        Despachar(*web);
    }
}

void ServidorWeb::Reloj(const CarreraAbierta &carrera)
{
    if (CarreraWeb *web = Buscar(carrera.Id())) {
        web->Reloj(Ahora());
        Despachar(*web);
    }
}

void ServidorWeb::Clasificacion(const CarreraAbierta &carrera)
{
    if (CarreraWeb *web = Buscar(carrera.Id())) {
        web->Clasificacion(Ahora());
        Despachar(*web);
    }
}

void ServidorWeb::Cerrada(const CarreraAbierta &carrera)
{
    CarreraWeb *web = Buscar(carrera.Id());
    if (!web)
        return;
    // Closing the race makes its last messages, and Despachar sends them before the pages are
    // closed.
    web->Cerrar(Ahora());
    Despachar(*web);
    // Its pages end cleanly: they have heard "finished", then the close.
    std::vector<QWebSocket *> suyos;
    for (auto &[socket, cliente] : websockets) {
        if (cliente->carrera == carrera.Id())
            suyos.push_back(socket);
    }
    for (QWebSocket *socket : suyos) {
        // Each page is taken out of websockets and its signals are cut before Cerrar, so
        // QuitarWebSocket does not also delete a socket that Cerrar frees.
        websockets.erase(socket);
        QObject::disconnect(socket, nullptr, this, nullptr);
        Cerrar(socket);
    }
    // The CarreraWeb is erased last, so that Despachar above could still reach it.
    carreras.erase(carrera.Id());
}

} // namespace quenlap
