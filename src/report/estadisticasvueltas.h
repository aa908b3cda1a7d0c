#pragma once

#include <span>

namespace quenlap {

// How a competitor's race went, from its lap times (day fractions): its best, mean and median
// lap, how much its laps spread (the sample standard deviation: its consistency) and how many
// laps came within 2 % of its best.
struct TEstadisticasVueltas
{
    int Vueltas = 0;
    double Mejor = 0;
    double Media = 0;
    double Mediana = 0;
    double Desviacion = 0;
    int CercaDeMejor = 0;

    // Laps without a time (0 or less) do not count.
    static TEstadisticasVueltas Calcular(std::span<const double> tiempos);
};

} // namespace quenlap
