/*
 * Turns race times, held as fractions of a day, into the scoreboard clock's text.
 */
#include "displays/relojcarrera.h"

#include "base/racetime.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"

#include <algorithm>

namespace quenlap {

LecturaReloj LeerReloj(double duracion, double inicio, double ahora)
{
    LecturaReloj lectura;
    double c = duracion - (ahora - inicio);
    if (c < 0) {
        lectura.agotado = true;
        // Past the end, c is minus the overrun, so duracion - c is the elapsed time: duracion 0.01
        // and elapsed 0.012 give c = -0.002, then 0.012.
        c = duracion - c;
    }
    // 1/24 of a day is one hour.
    if (c < 1.0 / 24)
        lectura.texto = FormatDateTime(u"nn:ss.zzz", c).left(7);
    else
        lectura.texto = FormatDateTime(u"hh:nn:ss", c);
    return lectura;
}

QString TiempoFinal(const VistaClasificacion &vista)
{
    double total = 0;
    for (int i = 0; i < vista.NumeroCoches(); ++i)
        total = std::max(total, vista.Coche(i).TiempoTotal);
    // With duracion 0, any positive total is past the end and reads as the elapsed time.
    return LeerReloj(0, 0, total).texto;
}

} // namespace quenlap
