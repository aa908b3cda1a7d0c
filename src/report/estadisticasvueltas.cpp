/*
 * Reduces a list of lap times to summary figures. Times of 0 or less are dropped, the rest are
 * sorted once, and the best, mean, median, deviation and near-best count are all read from that
 * sorted copy.
 */
#include "report/estadisticasvueltas.h"

#include "base/racetime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quenlap {

namespace {

constexpr double MargenMejor = 1.02;

} // namespace

TEstadisticasVueltas TEstadisticasVueltas::Calcular(std::span<const double> tiempos)
{
    std::vector<double> validos;
    validos.reserve(tiempos.size());
    std::copy_if(tiempos.begin(), tiempos.end(), std::back_inserter(validos),
                 [](double t) { return t > 0; });
    TEstadisticasVueltas e;
    e.Vueltas = int(validos.size());
    if (validos.empty())
        return e;
    std::sort(validos.begin(), validos.end());
    const std::size_t n = validos.size();
    e.Mejor = validos.front();
    double suma = 0;
    for (const double t : validos)
        suma += t;
    e.Media = suma / double(n);
    // Example: sorted times 1, 2, 3, 4 give n = 4 and a median of (2 + 3) / 2 = 2.5.
    e.Mediana = n % 2 != 0 ? validos[n / 2] : (validos[n / 2 - 1] + validos[n / 2]) / 2;
    if (n > 1) {
        double cuadrados = 0;
        for (const double t : validos)
            cuadrados += (t - e.Media) * (t - e.Media);
        // The n − 1 divisor gives the sample deviation; with a single lap it stays 0.
        e.Desviacion = std::sqrt(cuadrados / double(n - 1));
    }
    const double limite = e.Mejor * MargenMejor + MargenRedondeo;
    // Since validos is sorted, upper_bound's offset is the number of laps at or under the limit,
    // the best lap included.
    e.CercaDeMejor =
        int(std::upper_bound(validos.begin(), validos.end(), limite) - validos.begin());
    return e;
}

} // namespace quenlap
