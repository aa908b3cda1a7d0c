#pragma once

#include "model/datosrejilla.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace quenlap {

class TCoche;
class VistaClasificacion;
struct TEstadisticasVueltas;

// What every form of the report (sheet, web page, spreadsheet) writes alike, in the language in
// force.

// The standings' captions: position, number, name, lane, laps, total, best lap, mean, interval,
// gap.
QStringList TitulosClasificacion();
// A competitor's row under them, with the competitors list's texts where the list has them.
QStringList TextosClasificacion(const VistaClasificacion &vista, const TCoche &coche);
// Best (with its lap), mean, median, standard deviation and laps within 2 % of the best.
QString TextoEstadisticas(const TEstadisticasVueltas &estadisticas, int vueltaMejor);
QString NombreClase(TClaseVuelta clase);

// A lap cell on paper: the grid's class colour as a light tint under black text; the best lap as
// the grid shows it, yellow on purple.
QColor FondoClase(TClaseVuelta clase);
QColor TextoClase(TClaseVuelta clase);

} // namespace quenlap
