/*
 * Turns one open race's window events into JSON messages stamped with the moment given, queues
 * them in cola, and releases them through Soltar once the delay has passed. Under a delay, each
 * queued message also takes a picture. Foto and MensajeInicial can then give a newly connected
 * page the race as it stood the delay ago, and the still-queued messages follow on from there. The
 * lap texts are built once and shared with those pictures through vueltas.
 */
#include "web/carreraweb.h"

#include "displays/vistaclasificacion.h"
#include "model/coche.h"
#include "model/listavueltas.h"
#include "model/vueltacorredor.h"

namespace quenlap {

namespace {

// The standings after a lap: every competitor's place and differences; the other figures only
// change for the competitor of the lap, which is sent whole.
QString Posiciones(const VistaClasificacion &vista)
{
    QStringList filas;
    filas.reserve(vista.NumeroCoches());
    for (int i = 0; i < vista.NumeroCoches(); ++i) {
        const TCoche &coche = vista.Coche(i);
        filas.append(JsonObject()
                         .add(u"numero", coche.Numero)
                         .add(u"posicion", coche.Posicion)
                         .add(u"diff", coche.Diff)
                         .add(u"gap", coche.Gap)
                         .compact());
    }
    // Each row is already a compact object, so joining them with commas forms a JSON array without
    // encoding them again.
    return QLatin1Char('[') + filas.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString Competidores(const VistaClasificacion &vista)
{
    QStringList todos;
    for (int i = 0; i < vista.NumeroCoches(); ++i)
        todos.append(competitorJson(vista.Coche(i)).compact());
    return QLatin1Char('[') + todos.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace

CarreraWeb::CarreraWeb(const CarreraAbierta &carrera, qint64 retrasoMs, qint64 ahora)
    : carrera(&carrera), id(carrera.Id()), retraso(std::max<qint64>(retrasoMs, 0))
{
    // The lap texts are built before the first picture is taken, so that picture already holds
    // every lap the race had when it was opened.
    RecargarVueltas();
    Anotar(ahora);
}

void CarreraWeb::RecargarVueltas()
{
    // A new vector replaces the shared one rather than being cleared, so pictures already taken
    // keep the vector they were given.
    auto textos = std::make_shared<std::vector<QString>>();
    textos->reserve(std::size_t(carrera->Vueltas().Count()));
    for (const auto &vuelta : carrera->Vueltas())
        textos->push_back(lapJson(*vuelta).compact());
    vueltas = std::move(textos);
}

void CarreraWeb::Anotar(qint64 ahora)
{
    // A live race keeps no pictures; Foto then reads the race as it is now.
    if (retraso == 0)
        return;
    fotos.push_back(FotoCarrera::Tomar(*carrera, ahora, vueltas));
    // Only the newest picture older than the delay is ever shown again.
    while (fotos.size() > 1 && fotos[1].Momento <= ahora - retraso)
        fotos.pop_front();
}

void CarreraWeb::Encolar(qint64 ahora, const QString &texto)
{
    cola.push_back({ahora, texto});
    Anotar(ahora);
}

JsonObject CarreraWeb::Suceso(const char *nombre, qint64 ahora) const
{
    JsonObject mensaje = eventJson(QString::fromLatin1(nombre));
    mensaje.add(u"state", NombreEstado(carrera->Estado()))
        .addRaw(u"clock",
                FotoCarrera::RelojJson(carrera->Estado(), carrera->InicioReloj(),
                                       carrera->DuracionReloj(), carrera->TextoReloj(), ahora)
                    .compact());
    return mensaje;
}

QString CarreraWeb::MensajeEstado(const FotoCarrera &foto, qint64 momento) const
{
    return eventJson(u"estado")
        .add(u"carrera", foto.Nombre)
        .add(u"state", NombreEstado(foto.Estado))
        .addRaw(u"clock", foto.Reloj(momento).compact())
        .addRaw(u"race", foto.Json(momento))
        .compact();
}

void CarreraWeb::Instantanea(qint64 ahora)
{
    RecargarVueltas();
    Encolar(ahora, MensajeEstado(FotoCarrera::Tomar(*carrera, ahora, vueltas), ahora));
}

void CarreraWeb::Inicio(qint64 ahora)
{
    Encolar(ahora, Suceso("inicio", ahora)
                       .add(u"carrera", carrera->Nombre())
                       .addRaw(u"competitors", Competidores(carrera->Vista()))
                       .compact());
}

void CarreraWeb::Vuelta(const TVueltaCorredor &vuelta, qint64 ahora)
{
    // The index is the lap's position before it is appended, so the first lap of a race opened
    // with none is 0.
    const int indice = int(vueltas->size());
    GuardarVuelta(vuelta);
    JsonObject mensaje = Suceso("vuelta", ahora);
    mensaje.add(u"v", vuelta.LineaVuelta()).add(u"index", indice).addRaw(u"lap", vueltas->back());
    if (vuelta.Coche)
        mensaje.addRaw(u"competitor", competitorJson(*vuelta.Coche).compact());
    mensaje.addRaw(u"standings", Posiciones(carrera->Vista()));
    Encolar(ahora, mensaje.compact());
}

void CarreraWeb::GuardarVuelta(const TVueltaCorredor &vuelta)
{
    // Appends to the vector that earlier pictures share; each picture still reads only its own
    // NumeroVueltas texts.
    vueltas->push_back(lapJson(vuelta).compact());
}

void CarreraWeb::Estado(qint64 ahora)
{
    // pausa carries onOff true when the race is running and false when it is paused.
    switch (carrera->Estado()) {
    case EstadoCarrera::EnMarcha:
        Encolar(ahora, Suceso("pausa", ahora).add(u"onOff", true).compact());
        break;
    case EstadoCarrera::Pausada:
        Encolar(ahora, Suceso("pausa", ahora).add(u"onOff", false).compact());
        break;
    case EstadoCarrera::Terminada:
        Encolar(ahora, Suceso("fin", ahora).compact());
        break;
    case EstadoCarrera::Reconectando:
        Encolar(ahora, Suceso("disconnect", ahora).compact());
        break;
    case EstadoCarrera::Esperando:
        Encolar(ahora, Suceso("connect", ahora).compact());
        break;
    }
}

void CarreraWeb::Reloj(qint64 ahora)
{
    Encolar(ahora, Suceso("crono", ahora).compact());
}

void CarreraWeb::Clasificacion(qint64 ahora)
{
    Encolar(
        ahora,
        Suceso("finCoche", ahora).addRaw(u"competitors", Competidores(carrera->Vista())).compact());
}

void CarreraWeb::Cerrar(qint64 ahora)
{
    // The pages see the race end now, whatever delay they had: the window that held it is gone.
    for (Mensaje &mensaje : cola)
        mensaje.momento = std::min(mensaje.momento, ahora - retraso);
    // Stamped at ahora - retraso and pushed last, the end message is due at once and after every
    // held message.
    Encolar(ahora - retraso, Suceso("fin", ahora).compact());
    carrera = nullptr;
}

std::vector<QString> CarreraWeb::Soltar(qint64 ahora)
{
    std::vector<QString> debidos;
    // With a 30000 ms delay, at ahora 100000 every message stamped 70000 or earlier is released,
    // oldest first.
    const qint64 hasta = ahora - retraso;
    while (!cola.empty() && cola.front().momento <= hasta) {
        debidos.push_back(std::move(cola.front().texto));
        cola.pop_front();
    }
    return debidos;
}

FotoCarrera CarreraWeb::Foto(qint64 ahora)
{
    // With no delay, or before any picture exists, the picture is taken from the race as it is
    // now.
    if (retraso == 0 || fotos.empty())
        return FotoCarrera::Tomar(*carrera, ahora, vueltas);
    const qint64 hasta = ahora - retraso;
    // Drops every picture that a later one at or before hasta has replaced; if all pictures are
    // newer than hasta, the oldest is returned.
    while (fotos.size() > 1 && fotos[1].Momento <= hasta)
        fotos.pop_front();
    return fotos.front();
}

QString CarreraWeb::MensajeInicial(qint64 ahora)
{
    // The clock is read at the delayed moment, the same moment as the picture.
    return MensajeEstado(Foto(ahora), ahora - retraso);
}

} // namespace quenlap
