/*
 * Turns one open race into the web server's race JSON. Each event method appends one compact
 * message to a queue, and Soltar hands that queue over and empties it. Json and Resumen read the
 * race's current laps, standings and state through the stored pointer each time they are called.
 * Cerrar queues the final message and clears that pointer, so after it only Soltar may be called.
 */
#include "racemessages.h"

#include "displays/carreraabierta.h"
#include "displays/vistaclasificacion.h"
#include "model/listavueltas.h"
#include "model/racejson.h"
#include "model/vueltacorredor.h"

namespace quenlap {

RaceMessages::RaceMessages(const CarreraAbierta &carrera) : carrera(&carrera), id(carrera.Id()) {}

void RaceMessages::Suceso(const char *nombre)
{
    // Every event message names the event and carries the race's state at the moment of queuing.
    cola.push_back(eventJson(QString::fromLatin1(nombre))
                       .add(u"state", NombreEstado(carrera->Estado()))
                       .compact());
}

void RaceMessages::Instantanea(qint64 ahora)
{
    // The snapshot message embeds the whole race JSON unescaped, so it carries every lap and
    // competitor as of now.
    cola.push_back(eventJson(u"estado").addRaw(u"race", Json(ahora)).compact());
}

void RaceMessages::Inicio(qint64)
{
    Suceso("inicio");
}

void RaceMessages::Vuelta(const TVueltaCorredor &vuelta, qint64)
{
    JsonObject mensaje = eventJson(u"vuelta");
    // The index is the last position in the lap list, taken as the lap just received.
    mensaje.add(u"state", NombreEstado(carrera->Estado()))
        .add(u"v", vuelta.LineaVuelta())
        .add(u"index", carrera->Vueltas().Count() - 1)
        .addRaw(u"lap", lapJson(vuelta).compact());
    // A lap without a car goes out without the competitor entry.
    if (vuelta.Coche)
        mensaje.addRaw(u"competitor", competitorJson(*vuelta.Coche).compact());
    cola.push_back(mensaje.compact());
}

void RaceMessages::Estado(qint64)
{
    Suceso("estado");
}

void RaceMessages::Reloj(qint64)
{
    Suceso("crono");
}

void RaceMessages::Clasificacion(qint64)
{
    Suceso("finCoche");
}

void RaceMessages::Cerrar(qint64)
{
    // The state is fixed as finished because the race is not read again.
    cola.push_back(
        eventJson(u"fin").add(u"state", NombreEstado(EstadoCarrera::Terminada)).compact());
    carrera = nullptr;
}

std::vector<QString> RaceMessages::Soltar(qint64)
{
    // A second call with no events in between returns an empty vector.
    return std::exchange(cola, {});
}

QString RaceMessages::Json(qint64) const
{
    JsonObject cabecera;
    cabecera.add(u"id", id)
        .add(u"carrera", carrera->Nombre())
        .add(u"state", NombreEstado(carrera->Estado()))
        .add(u"file", carrera->Fichero())
        .add(u"descartarPrimera", carrera->Vueltas().DescartarPrimera)
        .addNull(u"error");
    QString texto;
    const JsonWrite escribir = [&texto](const QString &trozo) { texto += trozo; };
    const TListaVueltas &vueltas = carrera->Vueltas();
    const VistaClasificacion &vista = carrera->Vista();
    // The head's fields come first, then the two arrays, each written at the indentation the
    // writer passes in, all appended to texto.
    writeRaceObject(
        cabecera,
        [&](int sangria) {
            writeJsonArray(
                vueltas.Count(), [&](int i) { return lapJson(vueltas[i]).compact(); }, sangria,
                escribir);
        },
        [&](int sangria) {
            writeJsonArray(
                vista.NumeroCoches(),
                [&](int i) { return competitorJson(vista.Coche(i)).compact(); }, sangria, escribir);
        },
        0, escribir);
    return texto;
}

QString RaceMessages::Resumen(qint64) const
{
    return JsonObject()
        .add(u"id", id)
        .add(u"carrera", carrera->Nombre())
        .add(u"file", carrera->Fichero())
        .add(u"state", NombreEstado(carrera->Estado()))
        .add(u"laps", carrera->Vueltas().Count())
        .add(u"competitors", carrera->Vista().NumeroCoches())
        .compact();
}

} // namespace quenlap
