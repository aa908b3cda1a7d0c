/*
 * Gives competitors their display texts. NombreVisible drops trailing whitespace from a name, and
 * TextoColumna turns one ColumnaCoche index into the text of one field, using placeholders when
 * there is nothing to show.
 */
#include "model/textoscoche.h"

#include "base/formatw.h"
#include "base/global.h"
#include "base/racetime.h"
#include "model/clasificacion.h"
#include "model/coche.h"

namespace quenlap {

namespace {

// Zero or negative times show the empty-time text instead of a formatted zero.
QString TiempoOVacio(double tiempo)
{
    return tiempo > 0 ? FormatoTiempo(false, tiempo) : TiempoVacio();
}

} // namespace

// Only trailing whitespace goes; leading blanks stay, so "  Ana   " gives "  Ana".
QString NombreVisible(const QString &nombre)
{
    qsizetype largo = nombre.size();
    while (largo > 0 && nombre.at(largo - 1).isSpace())
        --largo;
    return nombre.left(largo);
}

QString TextoColumna(const TCoche &coche, int columna)
{
    // A competitor with no laps shows "-" for position and laps whatever those fields hold. A
    // position of 0 also shows "-".
    const bool conVueltas = coche.VueltasTotales() != 0;
    switch (columna) {
    case ColN:
        return QString::number(coche.Numero);
    case ColPiloto:
        return NombreVisible(coche.Nombre);
    case ColPos:
        return coche.Posicion != 0 && conVueltas ? QString::number(coche.Posicion)
                                                 : QStringLiteral("-");
    case ColV:
        return conVueltas ? QString::number(coche.Vueltas) : QStringLiteral("-");
    case ColTotal:
        return coche.TiempoTotal > 0 ? FormatDateTime(FormatoMinutos(), coche.TiempoTotal,
                                                      FormatSettings::fromLocale())
                                     : TiempoVacio();
    case ColDiff:
        return coche.Diff;
    case ColGap:
        return coche.Gap;
    case ColUltima:
        return TiempoOVacio(coche.UltimaVuelta);
    case ColMejor:
        // The best time, followed in parentheses by the number of the lap it was set on.
        return coche.MejorVuelta > 0
                   ? FormatW(u"%s (%0.2d)",
                             {FormatoTiempo(false, coche.MejorVuelta), coche.VueltaMejor})
                   : TiempoVacio();
    case ColMedia:
        return TiempoOVacio(coche.Media);
    case ColEst:
        return QString::number(coche.VueltasEstimadas);
    // Any index outside the listed columns gives an empty text.
    default:
        return {};
    }
}

} // namespace quenlap
