/*
 * Reads and writes the TAB-separated lap lines of race files. LeerLineaVuelta splits a line with
 * LectorCampos into number, name, lap, race time, lap time, text and rank, and finds or creates
 * the competitor in the car list. It then appends the lap to that competitor's series and, for
 * laps above 0, updates the totals through AgregarVuelta before noting whether this lap equals its
 * best. LeerEntero, Recortar and LeerTiempo parse the fields strictly and throw on bad input.
 * FormatearLineaVuelta writes the same layout back, and CompararPaso orders laps by crossing.
 */
#include "model/vueltacorredor.h"

#include "base/error.h"
#include "base/formatw.h"
#include "base/racetime.h"
#include "base/textoerror.h"
#include "model/coche.h"
#include "model/listacoches.h"

#include <QCoreApplication>

#include <limits>

namespace quenlap {

namespace {

constexpr char16_t Tab = u'\t';
constexpr char16_t Blanco = u' ';

// Walks the fields of a lap line. A field ends at a TAB (or also at a blank when asked) or at
// the end of the line; the separator is skipped.
class LectorCampos
{
public:
    explicit LectorCampos(QStringView linea) : linea(linea) {}

    // The start is clamped to the line's size, so calls after the last field return empty views.
    // Example: "12\tAna" gives "12", then "Ana", then "". Two TABs in a row give an empty field.
    QStringView Campo(bool pararEnBlanco = false)
    {
        const qsizetype inicio = std::min(posicion, linea.size());
        qsizetype fin = inicio;
        while (fin < linea.size() && linea[fin] != Tab && !(pararEnBlanco && linea[fin] == Blanco))
            ++fin;
        posicion = fin + 1;
        return linea.sliced(inicio, fin - inicio);
    }

private:
    QStringView linea;
    qsizetype posicion = 0;
};

// Example: a minutes part of "60" with a maximum of 59 throws.
int LeerParte(QStringView texto, int maximo)
{
    const int valor = LeerEntero(texto);
    if (valor < 0 || valor > maximo)
        LanzarTiempoNoValido();
    return valor;
}

// Separators inside a field would break the line into other fields or other lines.
QString SinSeparadores(const QString &texto)
{
    QString limpio = texto;
    for (QChar &c : limpio) {
        const char16_t codigo = c.unicode();
        // TAB, CR, LF, NUL and U+2028 become blanks. The length does not change.
        if (codigo == Tab || codigo == u'\r' || codigo == u'\n' || codigo == 0 || codigo == 0x2028)
            c = QChar(Blanco);
    }
    return limpio;
}

} // namespace

// Leading blanks and one sign are allowed, and the rest must be digits to the end. Trailing
// blanks, empty text or a lone sign throw. Accumulating one past int's maximum lets "-2147483648"
// through, while "2147483648" is rejected after the sign is applied.
int LeerEntero(QStringView texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == Blanco)
        ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) {
        negativo = texto[i] == u'-';
        ++i;
    }
    if (i == texto.size())
        LanzarEnteroNoValido(texto);
    qint64 valor = 0;
    for (; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c < u'0' || c > u'9')
            LanzarEnteroNoValido(texto);
        valor = valor * 10 + (c - u'0');
        if (valor > qint64(std::numeric_limits<int>::max()) + 1)
            LanzarEnteroNoValido(texto);
    }
    if (negativo)
        valor = -valor;
    if (valor > std::numeric_limits<int>::max())
        LanzarEnteroNoValido(texto);
    return int(valor);
}

// Every character at or below the blank's code is stripped from both ends, so TAB, CR and other
// control characters go too.
QStringView Recortar(QStringView texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto[inicio].unicode() <= Blanco)
        ++inicio;
    while (fin > inicio && texto[fin - 1].unicode() <= Blanco)
        --fin;
    return texto.sliced(inicio, fin - inicio);
}

// A length of 12 is read as hh:nn:ss.zzz and 11 as hh:nn:ss.cc. Any other length is read as
// nn:ss.zzz. Parts are taken by fixed position, and the characters between them are not examined.
// Example: "00:01:02.345" gives 62345 ms, which is divided by MsPorDia.
double TVueltaCorredor::LeerTiempo(QStringView texto)
{
    int horas = 0;
    int minutos = 0;
    int segundos = 0;
    int milisegundos = 0;
    if (texto.size() == 12 || texto.size() == 11) {
        horas = LeerParte(texto.mid(0, 2), 23);
        minutos = LeerParte(texto.mid(3, 2), 59);
        segundos = LeerParte(texto.mid(6, 2), 59);
        if (texto.size() == 12) {
            milisegundos = LeerParte(texto.mid(9, 3), 999);
        } else {
            // Hundredths become milliseconds.
            const char16_t centesimas[3] = {texto[9].unicode(), texto[10].unicode(), u'0'};
            milisegundos = LeerParte(QStringView(centesimas, 3), 999);
        }
    } else {
        minutos = LeerParte(texto.mid(0, 2), 59);
        segundos = LeerParte(texto.mid(3, 2), 59);
        milisegundos = LeerParte(texto.mid(6, 3), 999);
    }
    const qint64 ms = horas * 3600000LL + minutos * 60000LL + segundos * 1000LL + milisegundos;
    return double(ms) / MsPorDia;
}

void TVueltaCorredor::LeerLineaVuelta(QStringView linea, TListaCoches &coches,
                                      bool descartarPrimera, bool entrenamiento, int sesion)
{
    LectorCampos campos(linea);
    // In a training line the number is still parsed, and must be an integer, but it is then
    // replaced by the session. That competitor is named "Sesion n". Otherwise a new competitor
    // keeps the line's name as read, padding included.
    int numero = LeerEntero(campos.Campo());
    const QStringView nombre = campos.Campo();
    TCoche *coche = nullptr;
    if (entrenamiento) {
        numero = sesion;
        coche = TCoche::BuscarCoche(coches, numero);
        if (!coche)
            coche = &TCoche::NuevoCoche(coches, numero,
                                        QStringLiteral("Sesion ") + QString::number(sesion));
    } else {
        coche = TCoche::BuscarCoche(coches, numero);
        if (!coche)
            coche = &TCoche::NuevoCoche(coches, numero, nombre.toString());
    }
    Coche = coche;
    Vuelta = LeerEntero(Recortar(campos.Campo()));
    if (Vuelta > MaxNumeroVuelta)
        throw Error(QCoreApplication::translate("quenlap::TVueltaCorredor",
                                                "Número de vuelta %1 mayor que %2")
                        .arg(Vuelta)
                        .arg(MaxNumeroVuelta));
    TiempoCarrera = LeerTiempo(Recortar(campos.Campo()));
    // The lap time also ends at a blank, so whatever follows a blank up to the next TAB is read as
    // the text field.
    TiempoVuelta = LeerTiempo(Recortar(campos.Campo(true)));
    QList<QPointF> &puntos = coche->Serie.Puntos;
    // Grown by a quarter, not doubled: a long race keeps less room unused.
    if (puntos.size() == puntos.capacity())
        puntos.reserve(puntos.size() + puntos.size() / 4 + 16);
    puntos.append(QPointF(Vuelta, TiempoVuelta));
    const QStringView texto = campos.Campo();
    // An empty text field leaves Texto as it was.
    if (!texto.isEmpty())
        Texto = texto.toString();
    // The first four characters are skipped, the "Rnk " prefix that FormatearLineaVuelta writes.
    // An empty remainder throws in LeerEntero.
    Rnk = LeerEntero(Recortar(campos.Campo().mid(4)));
    // A lap numbered 0 goes into the series but never into the competitor's totals.
    if (Vuelta > 0)
        coche->AgregarVuelta(descartarPrimera, TiempoCarrera, TiempoVuelta);
    // Exact comparison with the competitor's best after this lap. MejorHastaAhora records that
    // best as it stands at this lap.
    EsMejor = TiempoVuelta == coche->MejorVuelta;
    MejorHastaAhora = coche->MejorVuelta;
}

QString TVueltaCorredor::LineaVuelta() const
{
    return FormatearLineaVuelta(Coche ? Coche->Numero : 0, Coche ? Coche->Nombre : QString(),
                                Vuelta, TiempoCarrera, TiempoVuelta, Texto, Rnk);
}

// Earlier race time comes first. On equal race times the smaller best-so-far comes first, and
// otherwise the laps compare equal.
int TVueltaCorredor::CompararPaso(const TVueltaCorredor &a, const TVueltaCorredor &b)
{
    if (a.TiempoCarrera != b.TiempoCarrera)
        return a.TiempoCarrera < b.TiempoCarrera ? -1 : 1;
    if (a.MejorHastaAhora != b.MejorHastaAhora)
        return a.MejorHastaAhora < b.MejorHastaAhora ? -1 : 1;
    return 0;
}

// The field order matches what LeerLineaVuelta reads. The race time is written as hh:nn:ss.zzz (12
// characters) and the lap time as nn:ss.zzz (9), lengths that LeerTiempo tells apart. The rank is
// written after "Rnk ". Separators are blanked out of the name and the text first.
QString FormatearLineaVuelta(int numero, const QString &nombre, int vuelta, double tiempoCarrera,
                             double tiempoVuelta, const QString &texto, int rnk)
{
    const QString tab(QLatin1Char('\t'));
    return FormatW(u"%d%s%-20.20s%s%d%s%s%s%s%s%s%sRnk %d",
                   {numero, tab, SinSeparadores(nombre), tab, vuelta, tab,
                    FormatDateTime(u"hh:nn:ss.zzz", tiempoCarrera), tab,
                    FormatDateTime(u"nn:ss.zzz", tiempoVuelta), tab, SinSeparadores(texto), tab,
                    rnk});
}

} // namespace quenlap
