/*
 * Holds the lap grid and the rules that class laps by quality. TUmbralesCalidad keeps one global
 * set of thresholds, stored in the ini file in seconds and held as day fractions. TLimitesCalidad
 * turns them into limits around a mean, ClaseVuelta classes a lap time against those limits, and
 * the colour functions give each class and row its text and background colours. TDatosRejilla
 * keeps one column per competitor, with its laps indexed by lap number, and every lap grouped by
 * lap number in crossing order; column 0 holds lap numbers and row 0 the headers.
 */
#include "model/datosrejilla.h"

#include "base/inifile.h"
#include "base/racetime.h"
#include "model/clasificacion.h"
#include "model/coche.h"
#include "model/textoscoche.h"
#include "model/vueltacorredor.h"

#include <algorithm>

namespace quenlap {

namespace {

constexpr double SegundosPorDia = 86400.0;
const QString Seccion = QStringLiteral("VUELTAS");

} // namespace

TUmbralesCalidad &TUmbralesCalidad::Globales()
{
    static TUmbralesCalidad umbrales;
    return umbrales;
}

void TUmbralesCalidad::Leer(const IniFile &ini)
{
    const TUmbralesCalidad defecto;
    // The default goes in converted to seconds, the unit stored, and the value read is divided
    // back into a day fraction.
    MuyBuena =
        ini.readFloat(Seccion, QStringLiteral("MuyBuena"), defecto.MuyBuena * SegundosPorDia) /
        SegundosPorDia;
    Buena = ini.readFloat(Seccion, QStringLiteral("Buena"), defecto.Buena * SegundosPorDia) /
            SegundosPorDia;
    Mala = ini.readFloat(Seccion, QStringLiteral("Mala"), defecto.Mala * SegundosPorDia) /
           SegundosPorDia;
    // MuyMala multiplies the mean instead of being added to it, so it is stored without
    // conversion.
    MuyMala = ini.readFloat(Seccion, QStringLiteral("MuyMala"), defecto.MuyMala);
}

void TUmbralesCalidad::Escribir(IniFile &ini) const
{
    ini.writeFloat(Seccion, QStringLiteral("MuyBuena"), MuyBuena * SegundosPorDia);
    ini.writeFloat(Seccion, QStringLiteral("Buena"), Buena * SegundosPorDia);
    ini.writeFloat(Seccion, QStringLiteral("Mala"), Mala * SegundosPorDia);
    ini.writeFloat(Seccion, QStringLiteral("MuyMala"), MuyMala);
}

TLimitesCalidad TLimitesCalidad::Para(const TUmbralesCalidad &umbrales, double media)
{
    // The first three limits are the mean plus an offset; the last is the mean times a factor, so
    // a 30 s mean and a factor of 1.5 put it at 45 s.
    return {media + umbrales.MuyBuena, media + umbrales.Buena, media + umbrales.Mala,
            media * umbrales.MuyMala};
}

TClaseVuelta ClaseVuelta(const TLimitesCalidad &limites, double tiempo, int vuelta, int vueltaMejor)
{
    // The best lap is classed first, before its time is looked at, even when it has none.
    if (vuelta == vueltaMejor)
        return TClaseVuelta::MejorVuelta;
    if (tiempo <= 0)
        return TClaseVuelta::SinTiempo;
    // Good classes are tested before bad ones, very good first; MargenRedondeo lets a time that
    // equals a limit up to rounding count on the limit's side.
    if (tiempo <= limites.MuyBuena + MargenRedondeo)
        return TClaseVuelta::MuyBuena;
    if (tiempo <= limites.Buena + MargenRedondeo)
        return TClaseVuelta::Buena;
    // Very bad is tested before bad, so a lap past both limits is very bad.
    if (tiempo >= limites.MuyMala - MargenRedondeo)
        return TClaseVuelta::MuyMala;
    if (tiempo >= limites.Mala - MargenRedondeo)
        return TClaseVuelta::Mala;
    return TClaseVuelta::Normal;
}

TColor ColorTextoClase(TClaseVuelta clase)
{
    switch (clase) {
    case TClaseVuelta::MejorVuelta:
        return Colores::clYellow;
    case TClaseVuelta::MuyBuena:
        return Colores::clLime;
    case TClaseVuelta::Buena:
        return Colores::clGreen;
    case TClaseVuelta::MuyMala:
        return Colores::clRed;
    case TClaseVuelta::Mala:
        return Colores::clYellow;
    case TClaseVuelta::Normal:
    case TClaseVuelta::SinTiempo:
        break;
    }
    return Colores::clWhite;
}

TColor ColorFondoClase(TClaseVuelta clase, int fila)
{
    // Only the best lap has its own background; every other class takes the row's.
    return clase == TClaseVuelta::MejorVuelta ? Colores::clPurple : ColorFondoFila(fila);
}

TColor ColorFondoFila(int fila)
{
    // RGB (16, 16, 16) on even rows.
    return fila % 2 != 0 ? Colores::clBlack : TColor(0x101010);
}

void TDatosRejilla::Limpiar()
{
    // The columns and their competitors stay, and only the laps go; 2 rows are the header and one
    // empty lap row.
    filas = 2;
    for (Columna &columna : columnas)
        columna.vueltas.clear();
    porNumero.clear();
}

void TDatosRejilla::Reiniciar()
{
    Limpiar();
    columnas.clear();
}

int TDatosRejilla::NuevaColumna(TCoche &coche)
{
    columnas.push_back({&coche, {}});
    // The column number is the index plus one, since column 0 holds lap numbers.
    coche.Columna = Columnas() - 1;
    return coche.Columna;
}

bool TDatosRejilla::AnadirVuelta(TVueltaCorredor &vuelta)
{
    const int n = vuelta.Vuelta;
    // A lap numbered 0 or below is refused and adds no row.
    if (n <= 0)
        return false;
    // Row n holds lap n, so lap 5 needs 6 rows counting the header.
    const bool filaNueva = n >= filas;
    if (filaNueva)
        filas = n + 1;

    // porNumero is indexed from 0, so lap n lives at n - 1.
    if (porNumero.size() < std::size_t(n))
        porNumero.resize(std::size_t(n));
    std::vector<TVueltaCorredor *> &paso = porNumero[std::size_t(n - 1)];
    const auto antes = [](const TVueltaCorredor *a, const TVueltaCorredor *b) {
        return TVueltaCorredor::CompararPaso(*a, *b) < 0;
    };
    // upper_bound puts a lap after those that compare equal to it, so equal crossings keep their
    // arrival order.
    paso.insert(std::upper_bound(paso.begin(), paso.end(), &vuelta, antes), &vuelta);

    // A lap reaches a column only when its competitor is the one that column was made for; any
    // other lap stays only in porNumero.
    const int columna = vuelta.Coche ? vuelta.Coche->Columna : 0;
    if (columna >= 1 && columna < Columnas() &&
        columnas[std::size_t(columna - 1)].coche == vuelta.Coche) {
        std::vector<TVueltaCorredor *> &celdas = columnas[std::size_t(columna - 1)].vueltas;
        // Cells are indexed by lap number itself, so index 0 stays unused and laps that never
        // arrived stay null.
        if (celdas.size() <= std::size_t(n))
            celdas.resize(std::size_t(n) + 1, nullptr);
        celdas[std::size_t(n)] = &vuelta;
    }
    return filaNueva;
}

TCoche *TDatosRejilla::CocheColumna(int columna) const
{
    if (columna < 1 || columna >= Columnas())
        return nullptr;
    return columnas[std::size_t(columna - 1)].coche;
}

TVueltaCorredor *TDatosRejilla::Celda(int columna, int fila) const
{
    // A column or row out of range gives null rather than failing.
    if (columna < 1 || columna >= Columnas() || fila < 1 || fila >= filas)
        return nullptr;
    const std::vector<TVueltaCorredor *> &celdas = columnas[std::size_t(columna - 1)].vueltas;
    return std::size_t(fila) < celdas.size() ? celdas[std::size_t(fila)] : nullptr;
}

QString TDatosRejilla::Texto(int columna, int fila) const
{
    // Header row: "Num." over the lap numbers, then "number-name" for each competitor column.
    if (fila == 0) {
        if (columna == 0)
            return QStringLiteral("Num.");
        const TCoche *coche = CocheColumna(columna);
        return coche ? QString::number(coche->Numero) + QLatin1Char('-') +
                           NombreVisible(coche->Nombre)
                     : QString();
    }
    if (columna == 0)
        return fila < filas ? QString::number(fila) : QString();
    const TVueltaCorredor *vuelta = Celda(columna, fila);
    // Lap times use FormatoTiempo's fixed patterns, not the locale's.
    return vuelta ? FormatoTiempo(true, vuelta->TiempoVuelta) : QString();
}

} // namespace quenlap
