/*
 * Turns a race, as a report sees it, into per-competitor records. Each competitor, in standings
 * order, gets its laps from the per-lap-number lists, a quality class for each lap and the figures
 * of its counted laps. The file also dates a race file and formats times for the sheet.
 */
#include "report/datosinforme.h"

#include "base/global.h"
#include "base/racetime.h"
#include "displays/graficoposiciones.h"
#include "displays/vistaclasificacion.h"
#include "model/clasificacion.h"
#include "model/coche.h"
#include "model/vueltacorredor.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <unordered_map>

namespace quenlap {

namespace {

// Only these times enter the figures. With the first lap discarded, lap 1 is left out; the rest
// keep their order.
std::vector<double> TiemposContados(const TCorredorInforme &corredor, bool descartarPrimera)
{
    std::vector<double> tiempos;
    tiempos.reserve(corredor.Vueltas.size());
    for (const TVueltaInforme &vuelta : corredor.Vueltas) {
        if (!descartarPrimera || vuelta.Vuelta > 1)
            tiempos.push_back(vuelta.TiempoVuelta);
    }
    return tiempos;
}

} // namespace

std::vector<TCorredorInforme> CorredoresInforme(const TCarreraInforme &carrera,
                                                const TUmbralesCalidad &umbrales)
{
    const VistaClasificacion &vista = carrera.Vista;
    std::vector<TCorredorInforme> corredores(std::size_t(vista.NumeroCoches()));
    // Maps each car to its index in the result, so each lap finds its competitor with a single
    // lookup.
    std::unordered_map<const TCoche *, std::size_t> indices;
    for (int i = 0; i < vista.NumeroCoches(); ++i) {
        corredores[std::size_t(i)].Coche = &vista.Coche(i);
        indices.emplace(&vista.Coche(i), std::size_t(i));
    }
    const auto &porNumero = carrera.Pasos.VueltasPorNumero();
    // The outer index n holds the laps of lap n + 1. Each competitor therefore gets its laps in
    // rising lap order, which the sheet's binary search over a band depends on.
    for (std::size_t n = 0; n < porNumero.size(); ++n) {
        for (const TVueltaCorredor *vuelta : porNumero[n]) {
            const auto encontrado = indices.find(vuelta->Coche);
            // A lap whose car is not in the standings view is dropped.
            if (encontrado == indices.end())
                continue;
            corredores[encontrado->second].Vueltas.push_back(
                {int(n) + 1, vuelta->TiempoVuelta, vuelta->TiempoCarrera});
        }
    }
    for (TCorredorInforme &corredor : corredores) {
        // The grid classes a lap against its competitor's mean at the time it is drawn: once
        // the race is over, the final one.
        const TCoche &coche = *corredor.Coche;
        const TLimitesCalidad limites = TLimitesCalidad::Para(umbrales, coche.Media);
        for (TVueltaInforme &vuelta : corredor.Vueltas)
            vuelta.Clase =
                ClaseVuelta(limites, vuelta.TiempoVuelta, vuelta.Vuelta, coche.VueltaMejor);
        corredor.Estadisticas =
            TEstadisticasVueltas::Calcular(TiemposContados(corredor, carrera.DescartarPrimera));
    }
    return corredores;
}

QDateTime FechaFichero(const QString &ruta)
{
    // Matches a dash, eight digits, a dash and six digits at the end of the name without
    // extension.
    static const QRegularExpression Copia(QStringLiteral("-(\\d{8}-\\d{6})$"));
    const QFileInfo fichero(ruta);
    const QRegularExpressionMatch encontrado = Copia.match(fichero.completeBaseName());
    if (encontrado.hasMatch()) {
        const QDateTime inicio =
            QDateTime::fromString(encontrado.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
        // A name that matches the pattern but is no valid moment falls back to the file's change
        // time.
        if (inicio.isValid())
            return inicio;
    }
    return fichero.lastModified();
}

QString TextoTiempoInforme(double tiempo)
{
    // Zero or negative times have no value to show.
    if (tiempo <= 0)
        return TiempoVacio();
    // 3600000 ms is one hour; from there on the hour format is used, chosen on the time rounded to
    // milliseconds.
    if (Round(DiasToMs(tiempo)) >= 3600000)
        return FormatDateTime(FormatoHoras(), tiempo, AjustesFormato());
    return FormatoTiempo(false, tiempo);
}

} // namespace quenlap
