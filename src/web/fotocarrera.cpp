/*
 * Builds and writes out pictures of an open race. Tomar copies the name, state, clock fields and
 * compact competitor objects, and keeps the shared lap texts. RelojJson computes a clock reading
 * for any moment from those stored fields, so a picture can later be read at a delayed moment.
 * Json writes the picture as the full race object, and Resumen writes it as a list entry.
 */
#include "web/fotocarrera.h"

#include "base/racetime.h"
#include "displays/relojcarrera.h"
#include "displays/vistaclasificacion.h"
#include "model/listavueltas.h"
#include "model/racejson.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace quenlap {

namespace {

double DiasDeMs(qint64 ms)
{
    // Converts epoch milliseconds into the same day-based value as InicioReloj, so the two can be
    // subtracted.
    return DateTimeToDias(QDateTime::fromMSecsSinceEpoch(ms));
}

} // namespace

FotoCarrera FotoCarrera::Tomar(const CarreraAbierta &carrera, qint64 momento, Vueltas laps)
{
    FotoCarrera foto;
    foto.Momento = momento;
    foto.Id = carrera.Id();
    foto.Nombre = carrera.Nombre();
    // Pages leave this computer: they are told the copy's name, not where it lives here.
    foto.Fichero = QFileInfo(carrera.Fichero()).fileName();
    foto.DescartarPrimera = carrera.Vueltas().DescartarPrimera;
    foto.Estado = carrera.Estado();
    foto.InicioReloj = carrera.InicioReloj();
    foto.DuracionReloj = carrera.DuracionReloj();
    foto.TextoReloj = carrera.TextoReloj();
    const VistaClasificacion &vista = carrera.Vista();
    // Its stopped clock would say nothing.
    if (foto.Estado == EstadoCarrera::Terminada && foto.InicioReloj <= 0)
        foto.TextoReloj = TiempoFinal(vista);
    // The count is capped at the race's own lap count, so laps appended later to the shared vector
    // stay out of this picture; with no texts there are no laps.
    foto.NumeroVueltas = laps ? std::min(int(laps->size()), carrera.Vueltas().Count()) : 0;
    foto.TextosVueltas = std::move(laps);
    foto.Competidores.reserve(vista.NumeroCoches());
    for (int i = 0; i < vista.NumeroCoches(); ++i)
        foto.Competidores.append(competitorJson(vista.Coche(i)).compact());
    return foto;
}

JsonObject FotoCarrera::RelojJson(EstadoCarrera estado, double inicio, double duracion,
                                  const QString &texto, qint64 momento)
{
    // The clock counts only while the race runs and has a start; otherwise the stored text is
    // shown as it is.
    const bool enMarcha = estado == EstadoCarrera::EnMarcha && inicio > 0;
    const double ahora = DiasDeMs(momento);
    JsonObject reloj;
    // elapsed is never negative, so a moment before the start reads 0.
    reloj.add(u"text", enMarcha ? LeerReloj(duracion, inicio, ahora).texto : texto)
        .add(u"running", enMarcha)
        .addSeconds(u"elapsed", inicio > 0 ? std::max(ahora - inicio, 0.0) : 0.0)
        .addSeconds(u"duration", duracion)
        // The moment read, on the clock the competitors' "ultimaRecepcion" is read on.
        .add(u"now", jsonMoment(ahora));
    return reloj;
}

QString FotoCarrera::Json(qint64 momento, int desde) const
{
    JsonObject cabecera;
    cabecera.add(u"id", Id)
        .add(u"carrera", Nombre)
        .add(u"state", NombreEstado(Estado))
        .addRaw(u"clock", Reloj(momento).compact())
        .add(u"file", Fichero)
        .add(u"descartarPrimera", DescartarPrimera)
        .addNull(u"error");
    QString texto;
    const JsonWrite escribir = [&texto](const QString &trozo) { texto += trozo; };
    // desde is clamped to 0..NumeroVueltas: with 10 laps, desde 12 writes an empty laps array and
    // desde -3 writes all ten.
    const int primera = std::clamp(desde, 0, NumeroVueltas);
    writeRaceObject(
        cabecera,
        [&](int sangria) {
            writeJsonArray(
                NumeroVueltas - primera,
                [&](int i) { return (*TextosVueltas)[std::size_t(primera + i)]; }, sangria,
                escribir);
        },
        [&](int sangria) {
            writeJsonArray(
                int(Competidores.size()), [&](int i) { return Competidores[i]; }, sangria,
                escribir);
        },
        0, escribir);
    return texto;
}

QString FotoCarrera::Resumen() const
{
    return JsonObject()
        .add(u"id", Id)
        .add(u"carrera", Nombre)
        .add(u"file", Fichero)
        .add(u"state", NombreEstado(Estado))
        .add(u"laps", NumeroVueltas)
        .add(u"competitors", int(Competidores.size()))
        .compact();
}

} // namespace quenlap
