#pragma once

#include "displays/carreraabierta.h"
#include "model/racejson.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quenlap {

// A race as it stood at one moment, kept as JSON texts so that a delayed page can be shown exactly
// what a live one was. The laps' texts are shared with later pictures of the same race: a lap
// never changes once it has arrived.
struct FotoCarrera
{
    using Vueltas = std::shared_ptr<const std::vector<QString>>;

    // The injectable clock's time of the picture, in milliseconds since the epoch.
    qint64 Momento = 0;
    int Id = 0;
    QString Nombre;
    // The race copy's file name, without its folder.
    QString Fichero;
    bool DescartarPrimera = false;
    EstadoCarrera Estado = EstadoCarrera::Esperando;
    double InicioReloj = 0;
    double DuracionReloj = 0;
    QString TextoReloj;
    Vueltas TextosVueltas;
    int NumeroVueltas = 0;
    // Compact competitor objects in standings order.
    QStringList Competidores;

    // {"text", "running", "elapsed", "duration", "now"}: a clock started at inicio (0: not
    // started) as it reads at momento; texto is its reading while it stands.
    static JsonObject RelojJson(EstadoCarrera estado, double inicio, double duracion,
                                const QString &texto, qint64 momento);

    // The competitors and the clock of carrera now; laps are the texts of its laps.
    static FotoCarrera Tomar(const CarreraAbierta &carrera, qint64 momento, Vueltas laps);

    // The clock as it read at momento (at or after the picture's).
    JsonObject Reloj(qint64 momento) const
    {
        return RelojJson(Estado, InicioReloj, DuracionReloj, TextoReloj, momento);
    }
    // The whole race as the command line exports it, with the viewer's own members first: "id",
    // "carrera", "state", "clock", then "file", "descartarPrimera", "error", "laps" (from the
    // desde-th on) and "competitors".
    QString Json(qint64 momento, int desde = 0) const;
    // The race's entry in the list of races: "id", "carrera", "file", "state", "laps",
    // "competitors".
    QString Resumen() const;
};

} // namespace quenlap
