/*
 * Reads a race file's lap lines into this lap list and adds each new competitor to the car list as
 * its number first appears. CargarFichero reads and decodes the whole file, splits it into lines
 * and hands them to CargarLineas. CargarLineas picks one of three layouts from the first line: a
 * training file, a file with a race-parameters header line, or plain lap lines. Every lap line
 * then goes through LeerVuelta, which parses it into a new record and appends it, so laps keep
 * file order. DescartarPrimera is set by each non-training load and passed to every lap it reads.
 */
#include "model/listavueltas.h"

#include "base/error.h"
#include "model/listacoches.h"
#include "model/textocarrera.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quenlap {

namespace {

// The header lines that follow each blank line in a training file. With the blank itself, reading
// moves on by seven lines.
constexpr qsizetype LineasCabeceraSesion = 6;

enum class Formato { Entrenamiento, ConCabecera, Plano };

// A training-session first line is tested before a race-parameters one, and anything else is read
// as an ordinary lap line.
Formato FormatoDe(QStringView primeraLinea)
{
    if (primeraLinea.contains(u"SESION DE ENTRENAMIENTO"))
        return Formato::Entrenamiento;
    if (primeraLinea.contains(u"RACE PARAMETERS:"))
        return Formato::ConCabecera;
    return Formato::Plano;
}

} // namespace

TVueltaCorredor &TListaVueltas::Agregar(std::unique_ptr<TVueltaCorredor> vuelta)
{
    vueltas.push_back(std::move(vuelta));
    return *vueltas.back();
}

// The lap is appended only after its line parses, so a bad line adds no record to the list. The
// error is thrown again with the given line number in front of its message.
void TListaVueltas::LeerVuelta(QStringView linea, int numeroLinea, TListaCoches &coches,
                               bool descartar, bool entrenamiento, int sesion)
{
    auto vuelta = std::make_unique<TVueltaCorredor>();
    try {
        vuelta->LeerLineaVuelta(linea, coches, descartar, entrenamiento, sesion);
    } catch (const Error &error) {
        throw Error(QCoreApplication::translate("quenlap::TListaVueltas", "Error en linea (%1). ")
                        .arg(numeroLinea) +
                    error.message());
    }
    Agregar(std::move(vuelta));
}

// A file that does not exist is not an error: the list stays as it was. Open and read failures
// throw with the device's message.
void TListaVueltas::CargarFichero(const QString &ruta, TListaCoches &coches)
{
    if (!QFileInfo::exists(ruta))
        return;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        throw Error(fichero.errorString());
    const QByteArray bytes = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError)
        throw Error(fichero.errorString());
    const QString texto = DecodificarTexto(bytes);
    const std::vector<QStringView> lineas = DividirLineas(texto);
    if (!lineas.empty())
        CargarLineas(coches, lineas);
}

void TListaVueltas::CargarLineas(TListaCoches &coches, const QStringList &lineas)
{
    std::vector<QStringView> vistas(lineas.begin(), lineas.end());
    CargarLineas(coches, vistas);
}

void TListaVueltas::CargarLineas(TListaCoches &coches, std::span<const QStringView> lineas)
{
    if (lineas.empty())
        return;
    std::size_t actual = 0;
    switch (FormatoDe(lineas[0])) {
    case Formato::Entrenamiento:
        CargarEntrenamiento(coches, lineas);
        return;
    case Formato::ConCabecera:
        DescartarPrimera = lineas[0].contains(u"DISCARD FIRST TIME = 1");
        actual = 1;
        break;
    case Formato::Plano:
        DescartarPrimera = false;
        break;
    }
    // Room for every line past the header, grown at least to double. Example: 100 laps held with
    // capacity 128 and 50 lines with a header need 149, so capacity becomes max(149, 256) = 256.
    const std::size_t necesarias = vueltas.size() + lineas.size() - actual;
    if (necesarias > vueltas.capacity())
        vueltas.reserve(std::max(necesarias, 2 * vueltas.capacity()));
    for (; actual < lineas.size() && lineas[actual] != u"-1"; ++actual)
        LeerVuelta(lineas[actual], int(actual + 1), coches, DescartarPrimera, false, 1);
}

// The first two lines are skipped. A line that is blank after trimming ends a session: the session
// number rises and the blank plus six header lines are skipped. Example: a blank at index 10 gives
// session 2, and reading resumes at index 17.
void TListaVueltas::CargarEntrenamiento(TListaCoches &coches, std::span<const QStringView> lineas)
{
    int sesion = 1;
    std::size_t actual = 2;
    while (actual < lineas.size()) {
        const QStringView linea = Recortar(lineas[actual]);
        if (!linea.isEmpty()) {
            LeerVuelta(linea, int(actual + 1), coches, false, true, sesion);
            ++actual;
        } else {
            ++sesion;
            actual += LineasCabeceraSesion + 1;
        }
    }
}

} // namespace quenlap
