/*
 * Ranks a race's competitors and writes their standings texts. CalcularClasificacion sorts the
 * list by race or by best lap, numbers the positions, finds the best lap's holder and the most
 * laps, and fills each Gap (against the leader) and Diff (against the one just above). Escribir
 * reformats a text only when its numbers, its mode or GeneracionFormato() differ from the
 * ClaveDiferencia stored beside it. EstimarFinal projects a finish from the mean lap, and
 * LineasResultado builds one result line per competitor.
 */
#include "model/clasificacion.h"

#include "base/formatw.h"
#include "base/global.h"
#include "base/racetime.h"
#include "model/coche.h"
#include "model/copiacarrera.h"
#include "model/listacoches.h"

#include <cmath>

namespace quenlap {

namespace {

constexpr qint64 MsPorMinuto = 60000;

// The mode is part of the key, so the same two numbers arriving in another mode still rewrite the
// text.
enum Modo : int { Carrera, MejorVueltaGap, MejorVueltaDiff };

// Writes texto when the numbers it is made from (or the separators) changed since it was last
// written.
template <typename Formatear>
void Escribir(QString &texto, TCoche::ClaveDiferencia &clave, Modo modo, double a, double b,
              Formatear formatear)
{
    const TCoche::ClaveDiferencia nueva{a, b, modo, GeneracionFormato()};
    // The doubles are compared exactly, so any change in a time, however small, reformats the
    // text.
    if (nueva == clave)
        return;
    clave = nueva;
    texto = formatear();
}

void DiferenciaCarrera(QString &texto, TCoche::ClaveDiferencia &clave, const TCoche &r,
                       const TCoche &delante)
{
    // Laps include the adjustment (VueltasTotales); a competitor 2 laps down, 10 against 12, shows
    // "+2 V" and its time is not used.
    const int diferencia = delante.VueltasTotales() - r.VueltasTotales();
    if (diferencia > 0) {
        Escribir(texto, clave, Carrera, diferencia, 0,
                 [&] { return FormatW(u"+%d V", {diferencia}); });
        return;
    }
    // On equal laps the text is the time behind; the key puts 0 in the laps slot, so it never
    // matches a key from the laps case.
    const double tiempo = r.TiempoTotal - delante.TiempoTotal;
    Escribir(texto, clave, Carrera, 0, tiempo,
             [&] { return QStringLiteral("+") + FormatoTiempo(false, tiempo); });
}

// Resetting the key makes the next real difference always be written, even when its numbers match
// the last ones.
void Vaciar(QString &texto, TCoche::ClaveDiferencia &clave)
{
    texto.clear();
    clave = {};
}

} // namespace

QString FormatoTiempo(bool literal, double tiempo)
{
    // Compared in whole milliseconds, as shown: 59.9996 s shows as a minute, not as "0.000".
    const bool bajoUnMinuto = Round(DiasToMs(tiempo)) < MsPorMinuto;
    if (literal)
        return FormatDateTime(bajoUnMinuto ? u"ss.zzz" : u"nn:ss.zzz", tiempo);
    return FormatDateTime(bajoUnMinuto ? FormatoSegundos() : FormatoMinutos(), tiempo,
                          AjustesFormato());
}

TResultadoClasificacion CalcularClasificacion(TListaCoches &coches, bool clasificacion)
{
    // After sorting, list order is the standings order; positions, the leader and anterior all
    // come from it.
    coches.Ordenar(clasificacion ? &TCoche::CompararMejorVuelta : &TCoche::CompararCarrera);

    TResultadoClasificacion resultado;
    const TCoche *lider = nullptr;
    const TCoche *anterior = nullptr;
    for (int i = 0; i < coches.Count(); ++i) {
        TCoche &r = coches[i];
        r.Posicion = i + 1;
        resultado.MaxVueltas = std::max(resultado.MaxVueltas, r.Vueltas);
        // Only a strictly lower best lap replaces the holder, so on equal laps the one placed
        // higher keeps it; 0 means no best lap.
        if (r.MejorVuelta > 0 &&
            (!resultado.MejorCoche || resultado.MejorCoche->MejorVuelta > r.MejorVuelta))
            resultado.MejorCoche = &r;

        // The leader is behind no one, so both its texts and their keys are emptied.
        if (i == 0) {
            Vaciar(r.Diff, r.ClaveDiff);
            Vaciar(r.Gap, r.ClaveGap);
            lider = &r;
        } else if (!clasificacion) {
            DiferenciaCarrera(r.Gap, r.ClaveGap, r, *lider);
            DiferenciaCarrera(r.Diff, r.ClaveDiff, r, *anterior);
        } else if (r.MejorVuelta > 0) {
            // VueltaMejor is in the key and in the text, padded to two digits: a best lap on lap 7
            // shows as "+<time> (07)".
            const double alLider = r.MejorVuelta - lider->MejorVuelta;
            Escribir(r.Gap, r.ClaveGap, MejorVueltaGap, alLider, r.VueltaMejor, [&] {
                return FormatW(u"+%s (%0.2d)", {FormatoTiempo(false, alLider), r.VueltaMejor});
            });
            // Diff compares with the competitor just above, in the same best-lap mode.
            const double alAnterior = r.MejorVuelta - anterior->MejorVuelta;
            Escribir(r.Diff, r.ClaveDiff, MejorVueltaDiff, alAnterior, 0,
                     [&] { return QStringLiteral("+") + FormatoTiempo(false, alAnterior); });
        } else {
            // Without a best lap there is nothing to compare; a difference against a time of
            // zero would read as a negative time.
            Vaciar(r.Diff, r.ClaveDiff);
            Vaciar(r.Gap, r.ClaveGap);
        }
        anterior = &r;
    }
    return resultado;
}

void EstimarFinal(TCoche &coche, double duracionCarrera)
{
    if (coche.Media > 0) {
        const double restante = duracionCarrera - coche.TiempoTotal;
        double vueltasRestantes = restante / coche.Media;
        // A race that is a whole number of mean laps away must count them all, not one less.
        const double entero = std::round(vueltasRestantes);
        // Example: 600 s left at a 30 s mean gives 20 laps, or 19.9999 after rounding; the margin
        // snaps it back to 20.
        if (std::abs(restante - entero * coche.Media) <= MargenRedondeo)
            vueltasRestantes = entero;
        // k is the whole laps left plus one: 610 s at 30 s gives 20.33, so k is 21 and the finish
        // lands 630 s later; Trunc sends -0.5 to 0, so k is 1.
        const qint64 k = Trunc(vueltasRestantes) + 1;
        coche.FinEstimado = coche.TiempoTotal + double(k) * coche.Media;
        coche.VueltasEstimadas = int(coche.VueltasTotales() + k);
    } else {
        // Without a mean lap nothing can be projected: the finish stays at the current total and
        // the lap estimate at 0.
        coche.FinEstimado = coche.TiempoTotal;
        coche.VueltasEstimadas = 0;
    }
}

QStringList LineasResultado(const TListaCoches &coches)
{
    QStringList lineas;
    lineas.reserve(coches.Count());
    // Positions are the list index plus one, not the stored Posicion.
    for (int i = 0; i < coches.Count(); ++i) {
        const TCoche &c = coches[i];
        lineas << TCopiaCarrera::LineaResultado(i + 1, c.Numero, c.Nombre, c.Vueltas, c.TiempoTotal,
                                                c.MejorVuelta);
    }
    return lineas;
}

} // namespace quenlap
