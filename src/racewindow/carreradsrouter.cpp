/*
 * Turns the DS Router byte stream into race events for one lap window. ClienteDSRead reads what
 * the socket holds and passes it to Recibir. Recibir hands the bytes to the window's TDSRouter
 * parser once, then keeps asking it with no new bytes, and Atender acts on each record kind it
 * returns. A complete line still left after the bound is resumed by one queued call from
 * Continuar. ST2 resets the window and starts a race, LAP becomes a lap record through
 * VueltaDSRouter, and END or UNK stop the clock and close the copy. tiempoSinContar carries the
 * time of ignored laps of a lane into that lane's next counted lap.
 */
#include "racewindow/carreradsrouter.h"

#include "base/global.h"
#include "base/racetime.h"
#include "displays/eventoscarrera.h"
#include "model/coche.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"
#include "model/vueltacorredor.h"
#include "net/clientsocket.h"
#include "net/dsrouter.h"
#include "racewindow/frmlistavueltas.h"
#include "racewindow/graficavueltas.h"
#include "racewindow/modelocoches.h"
#include "racewindow/sonidos.h"
#include "racewindow/vozcarrera.h"
#include "speech/frmsapi5.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace quenlap {

namespace {

// One read notification asks the parser at most this many times, so it cannot loop for ever.
constexpr int MaxPasadas = 1001;

// Times are fractions of a day, as DateTimeToDias gives them: 1/1440 of a day is one minute and
// 1/24 is one hour.
constexpr double UnMinuto = 1.0 / 1440.0;
constexpr double UnaHora = 1.0 / 24.0;

// Without a race voice the text is dropped; forzar goes through as the voice's third argument.
void Hablar(const QString &texto, bool forzar)
{
    if (TFrmSAPI5 *voz = VozCarrera())
        voz->Hablar(texto, false, forzar);
}

} // namespace

TCarreraDSRouter::TCarreraDSRouter(TFrmListaVueltas &ventana) : ventana(ventana) {}

void TCarreraDSRouter::ClienteDSConnect()
{
    // Vigilar turns any exception thrown here into a source warning, so a failed reset does not
    // leave the slot by throwing.
    ventana.Vigilar([this] {
        // Read before the reset, so it reflects whether a race was already being copied when this
        // connection came.
        const bool carreraAnterior = !ventana.FicheroCopia.isEmpty();
        ReiniciarDSRouter();
        // The copy of the race cut short was written at the loss; what follows is another file.
        if (carreraAnterior)
            ventana.NuevaCopia(ventana.clock().now());
    });
}

void TCarreraDSRouter::ClienteDSRead()
{
    ventana.Vigilar([this] {
        ClientSocket &socket = *ventana.ClienteDS;
        // The buffer is sized to what the socket reports as received; receiveBuf's count is
        // clamped at 0 and the array is cut to it, so only bytes actually read reach the parser.
        QByteArray datos(socket.receiveLength(), Qt::Uninitialized);
        datos.resize(std::max<qint64>(socket.receiveBuf(datos.data(), datos.size()), 0));
        Recibir(datos);
    });
}

void TCarreraDSRouter::Recibir(QByteArrayView datos)
{
    // Everything has arrived with the first pass; the others only cut what is pending.
    for (int pasada = 0; pasada < MaxPasadas; ++pasada) {
        // Pass 0 hands over the bytes and later passes an empty view. For example, a packet with
        // three records gives one record at each of passes 0, 1 and 2, and Ninguno at pass 3 ends
        // the loop.
        if (!Atender(ventana.Router->Procesar(pasada == 0 ? datos : QByteArrayView())))
            break;
    }
    // Records past the bound, or behind one of no known kind, wait for no further bytes: the
    // router may well stay silent after them.
    if (QuedaRegistro())
        Continuar();
}

bool TCarreraDSRouter::QuedaRegistro() const
{
    // A CRLF still pending means at least one complete line has not been handled yet.
    return ventana.Router->Pendiente().contains("\r\n");
}

void TCarreraDSRouter::Continuar()
{
    // The flag keeps at most one continuation queued, however often Recibir ends with records
    // left.
    if (continuacionPendiente)
        return;
    continuacionPendiente = true;
    // With the window as context, Qt drops the call if the window is destroyed first; Cerrando
    // covers a window that is closing but still alive.
    QTimer::singleShot(0, &ventana, [this] {
        continuacionPendiente = false;
        if (!ventana.Cerrando)
            ventana.Vigilar([this] { Recibir({}); });
    });
}

void TCarreraDSRouter::AtenderPendientes()
{
    // Unlike Recibir this has no bound: it ends only when no CRLF is left in Pendiente.
    while (QuedaRegistro())
        Atender(ventana.Router->Procesar({}));
}

bool TCarreraDSRouter::Atender(int tipo)
{
    // Only Ninguno returns false; every other kind, an unlisted one included, counts as a record
    // found, so Recibir keeps asking.
    switch (tipo) {
    case TDSRouter::Ninguno:
        return false;
    case TDSRouter::ST2:
        // A race that never got its END keeps its last laps in its own copy, not in the next.
        if (!ventana.FicheroCopia.isEmpty())
            ventana.GuardarCopia();
        ReiniciarDSRouter();
        ventana.EmpezarCarrera(QString(), 0);
        Sonidos::Sonido(QStringLiteral("SonidoInicio"));
        break;
    case TDSRouter::LAP:
        Sonidos::Sonido(QStringLiteral("SonidoVuelta"));
        VueltaDSRouter();
        break;
    case TDSRouter::END:
    // A record of no known kind ends the race the same way END does.
    case TDSRouter::UNK:
        ventana.MostrarParada();
        ventana.TerminarCopia();
        Sonidos::Sonido(QStringLiteral("SonidoInicio"));
        break;
    default:
        break;
    }
    return true;
}

void TCarreraDSRouter::ReiniciarDSRouter()
{
    // The model updates are batched. The AlTerminar guard's destructor ends the batch and shows
    // the grid again even if a step throws, so neither the model nor the grid is left half done.
    TModeloCoches &filas = ventana.ModeloCoches();
    filas.IniciarActualizacion();
    struct AlTerminar
    {
        TFrmListaVueltas &ventana;
        TModeloCoches &filas;
        ~AlTerminar()
        {
            filas.TerminarActualizacion();
            ventana.GridVueltas->show();
        }
    } alTerminar{ventana, filas};

    ventana.VaciarCoches();
    tiempoSinContar.clear();
    ventana.ReiniciarTabla(true);
    ventana.FijarReferencia(false, 0);
    ventana.GridVueltas->hide();
    ventana.GraficaVueltas->RecargarMedias();
    ventana.Avisar(&EventosCarrera::Instantanea);
}

TCoche &TCarreraDSRouter::CocheDeCarril(int carril)
{
    // Competitors are found by lane number; the first lap from an unseen lane creates one named
    // "Pista n".
    if (TCoche *coche = TCoche::BuscarCoche(*ventana.Coches, carril))
        return *coche;
    return TCoche::NuevoCoche(*ventana.Coches, carril,
                              QStringLiteral("Pista ") + QString::number(carril));
}

void TCarreraDSRouter::VueltaDSRouter()
{
    const TDSRouter &router = *ventana.Router;
    const int carril = router.Carril();
    const int n = router.NumeroVuelta();
    const double x = router.TiempoVuelta();
    // A lap with lane 0 or lap number 0 is dropped without any trace or warning.
    if (carril == 0 || n == 0)
        return;
    // Example: lane 3 sends a lap past the bound that took t, then a counted lap x. The counted
    // lap's race time becomes TiempoTotal + x + t.
    if (n > MaxNumeroVuelta) {
        // The lane's time still ran: its next laps keep their race times.
        tiempoSinContar[carril] += x;
        ventana.AvisoFuente(QCoreApplication::translate("quenlap::TCarreraDSRouter",
                                                        "Vuelta %1 del carril %2 ignorada: el "
                                                        "número de vuelta pasa de %3")
                                .arg(n)
                                .arg(carril)
                                .arg(MaxNumeroVuelta));
        return;
    }

    TCoche &coche = CocheDeCarril(carril);
    auto nueva = std::make_unique<TVueltaCorredor>();
    nueva->Coche = &coche;
    nueva->Vuelta = n;
    nueva->TiempoVuelta = x;
    // The race time is the competitor's running total plus this lap, plus any time left from
    // ignored laps on the lane. That entry is then erased so it is added only once.
    nueva->TiempoCarrera = coche.TiempoTotal + x;
    if (const auto sinContar = tiempoSinContar.find(carril); sinContar != tiempoSinContar.end()) {
        nueva->TiempoCarrera += sinContar->second;
        tiempoSinContar.erase(sinContar);
    }
    // The chart point is added for every lap number that passed the checks, even when the totals
    // are left as they are.
    coche.Serie.Puntos.append(QPointF(n, x));
    if (n > 0)
        coche.AgregarVuelta(true, nueva->TiempoCarrera, x);
    // MejorVuelta is compared exactly, as it stands after AgregarVuelta, so a lap that ties an
    // earlier best also counts as best.
    nueva->EsMejor = x == coche.MejorVuelta;
    // The video scoreboard tells a stopped car by the time its last lap arrived.
    coche.UltimaRecepcion = DateTimeToDias(ventana.clock().now());

    // The list takes ownership and returns the stored lap. Classification is recalculated before
    // the row is added and listeners are told, so they see the new standings.
    TVueltaCorredor &vuelta = ventana.ListaVueltas->Agregar(std::move(nueva));
    ventana.RegistrarVuelta(vuelta);
    ventana.CalcularClasificacion();
    ventana.AnadirVuelta(vuelta, true);
    ventana.ModeloCoches().PonerImagen(&coche);
    ventana.AvisarVuelta(vuelta);

    // The first crossing only starts the competitor's race.
    if (n != 1)
        Anunciar(coche, x, vuelta.EsMejor);
}

// Only one lap message is spoken: a router fast lap with the name, else a personal best with the
// name, else the bare time, and that only for a lane that is read.
void TCarreraDSRouter::Anunciar(TCoche &coche, double tiempoVuelta, bool esMejor)
{
    const TDSRouter &router = *ventana.Router;
    const QString t = TextoHablado(tiempoVuelta);
    const bool leer = DebeLeerCarril(coche);
    const QString blanco = QStringLiteral(" ");
    if (router.VueltaRapida())
        Hablar(QCoreApplication::translate("quenlap::TCarreraDSRouter", "Vuelta rápida: ") +
                   coche.Nombre + blanco + t,
               leer);
    else if (esMejor)
        Hablar(coche.Nombre + blanco + t, leer);
    else if (leer)
        Hablar(t, true);

    // LiderAnunciado remembers the leader last announced, so a leader is announced once per change
    // of leader and not on every lap it leads.
    if (router.PrimeraPosicion() && ventana.LiderAnunciado != &coche) {
        ventana.LiderAnunciado = &coche;
        Hablar(QCoreApplication::translate("quenlap::TCarreraDSRouter", "Primera posición: ") +
                   coche.Nombre,
               false);
    }
}

// Without a voice only the competitor's own flag counts. With one, the lane's voice setting counts
// too, and so does the single-driver setting when exactly one competitor is listed.
bool TCarreraDSRouter::DebeLeerCarril(const TCoche &Coche) const
{
    if (Coche.LeerVueltas)
        return true;
    const TFrmSAPI5 *voz = VozCarrera();
    if (!voz)
        return false;
    return voz->LeerPista(Coche.Numero) ||
           (ventana.Coches->Count() == 1 && voz->LeerTodasUnPiloto());
}

// Example: a 12.345 s lap is spoken as "12,345", a 75.5 s lap as "1:15,500", and a lap of an hour
// or more as "h:nn:ss,zzz".
QString TCarreraDSRouter::TextoHablado(double tiempoVuelta)
{
    // The comma makes the speech engine read the decimals as a number.
    if (tiempoVuelta < UnMinuto)
        return FormatDateTime(u"ss,zzz", tiempoVuelta);
    if (tiempoVuelta < UnaHora)
        return FormatDateTime(u"n:ss,zzz", tiempoVuelta);
    return FormatDateTime(u"h:nn:ss,zzz", tiempoVuelta);
}

} // namespace quenlap
