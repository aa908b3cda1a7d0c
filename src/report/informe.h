#pragma once

#include "report/hojaresultados.h"

#include <QString>

#include <vector>

namespace quenlap {

// The forms of the report of one or more races. Each throws quenlap::Error naming the file it
// could not write.

// The results sheet as PDF, its fonts embedded.
void EscribirPdf(const QString &ruta, const std::vector<TCarreraInforme> &carreras,
                 const TUmbralesCalidad &umbrales, const TOpcionesInforme &opciones);

// One self-contained web page: the standings, the two charts as inline SVG and every
// competitor's laps; several races follow one another after a table of contents.
void EscribirHtml(const QString &ruta, const std::vector<TCarreraInforme> &carreras,
                  const TUmbralesCalidad &umbrales, const TOpcionesInforme &opciones);

// Two spreadsheets in UTF-8 (with the byte order mark) with a header row: the standings, and
// every lap (competitor, lap, lap time, race time, quality class). Times are seconds with a
// decimal point, so that spreadsheets read them as numbers. Several races get a first column with
// the race's name.
void EscribirCsv(const QString &rutaClasificacion, const QString &rutaVueltas,
                 const std::vector<TCarreraInforme> &carreras, const TUmbralesCalidad &umbrales);

} // namespace quenlap
