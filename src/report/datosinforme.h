#pragma once

#include "model/datosrejilla.h"
#include "report/estadisticasvueltas.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <vector>

namespace quenlap {

class TCoche;
class VistaClasificacion;
class VistaPasos;

// What a results sheet says of a race besides its laps.
struct TCabeceraInforme
{
    QString Nombre;
    // The file the race came from, or the live source it was followed from.
    QString Origen;
    QDateTime Fecha;
    // The club's logo; null for none.
    QImage Logo;
};

// One race as a report reads it: the standings through the read-only view, the laps by lap
// number in crossing order, and whether the first lap counts in the figures.
struct TCarreraInforme
{
    const VistaClasificacion &Vista;
    const VistaPasos &Pasos;
    bool DescartarPrimera = false;
    TCabeceraInforme Cabecera;
};

struct TVueltaInforme
{
    int Vuelta = 0;
    double TiempoVuelta = 0;
    double TiempoCarrera = 0;
    TClaseVuelta Clase = TClaseVuelta::SinTiempo;
};

// One competitor of a report: its laps in lap order, each with the class the lap grid gives it
// once the race is over, and the figures of its counted laps.
struct TCorredorInforme
{
    const TCoche *Coche = nullptr;
    std::vector<TVueltaInforme> Vueltas;
    TEstadisticasVueltas Estadisticas;
};

// The competitors of the race in standings order.
std::vector<TCorredorInforme> CorredoresInforme(const TCarreraInforme &carrera,
                                                const TUmbralesCalidad &umbrales);

// The date of a race file: the start moment in a race copy's name ("<source>-yyyymmdd-hhnnss"),
// otherwise the file's last change.
QDateTime FechaFichero(const QString &ruta);

// A lap time, or a race time, as the sheet shows it: "s.zzz" under a minute, "nn:ss.zzz" under
// an hour and "h:nn:ss.zzz" from an hour on, with the locale's decimal separator; the empty-time
// text for none.
QString TextoTiempoInforme(double tiempo);

} // namespace quenlap
