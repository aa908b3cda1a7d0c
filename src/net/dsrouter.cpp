/*
 * Buffers the bytes a DS Router sends, cuts them into CR LF records one per Procesar call, and
 * decodes ST1 and LAP records into the values the accessors return. Each piece received is logged
 * between brackets. The log file is opened on the first line logged, in the current directory or
 * else in the settings folder, and a failure stops logging for good. A line that grows past
 * MaxPendiente without a CR LF is dropped: AcotarPendiente starts the dropping, and
 * SaltarLineaDescartada skips the rest of the line as later pieces arrive, so its tail is never
 * read as a record.
 */
#include "net/dsrouter.h"

#include "base/error.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "base/racetime.h"
#include "base/textoerror.h"
#include "net/logger.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

namespace quenlap {

namespace {

// The size limit handed to every TLogger opened here.
constexpr int LimiteLogKB = 10000;
constexpr QByteArrayView FinRegistro("\r\n");

// Splits off the text up to the first separator; without one the whole rest is the field.
QByteArrayView Separar(QByteArrayView &resto, char separador)
{
    const qsizetype posicion = resto.indexOf(separador);
    if (posicion < 0) {
        const QByteArrayView campo = resto;
        resto = {};
        return campo;
    }
    const QByteArrayView campo = resto.first(posicion);
    resto = resto.sliced(posicion + 1);
    return campo;
}

// A decimal integer with an optional sign and nothing else around it.
std::optional<int> Entero(QByteArrayView texto)
{
    bool ok = false;
    const int valor = texto.toInt(&ok, 10);
    // The first and last bytes must be a digit, with a sign also allowed first, so text that toInt
    // would take with blanks around it, such as " 7" or "7 ", is refused.
    const bool soloDigitos = !texto.isEmpty() && texto.back() >= '0' && texto.back() <= '9' &&
                             (texto.front() == '-' || texto.front() == '+' ||
                              (texto.front() >= '0' && texto.front() <= '9'));
    if (!ok || !soloDigitos)
        return std::nullopt;
    return valor;
}

int EnteroDef(QByteArrayView texto, int porDefecto)
{
    return Entero(texto).value_or(porDefecto);
}

int EnteroEstricto(QByteArrayView texto)
{
    if (const auto valor = Entero(texto))
        return *valor;
    // Reached only when the text fails Entero; the text is passed to LanzarEnteroNoValido.
    LanzarEnteroNoValido(texto);
}

int TipoDe(QByteArrayView texto)
{
    static constexpr QByteArrayView Tipos[] = {"ST1", "ST2", "ST3", "LAP", "END", "UNK"};
    for (int i = 0; i < 6; ++i) {
        // The position plus one matches the Tipos codes, from ST1 = 1 to UNK = 6; any other text
        // gives Ninguno.
        if (texto == Tipos[i])
            return i + 1;
    }
    return TDSRouter::Ninguno;
}

QByteArray Numero(qint64 valor)
{
    return QByteArray::number(valor);
}

} // namespace

// clock is held by reference and must outlive the router; formato is kept as a copy.
TDSRouter::TDSRouter(const Clock &clock, const FormatSettings &formato)
    : clock(clock), formato(formato)
{}

TDSRouter::~TDSRouter() = default;

void TDSRouter::Log(QByteArrayView Texto)
{
    // Once the log has failed, nothing is retried, so the failure is told only once.
    if (logFallido)
        return;
    try {
        if (!logger) {
            // The name carries the time of the first line logged, formatted with the router's
            // settings.
            const QString nombre =
                QLatin1String("Quenlap.dsrouter.") +
                FormatDateTime(u"yyyymmdd-hhnnss", DateTimeToDias(clock.now()), formato) +
                QLatin1String(".log");
            logger = AbrirLog(nombre);
            if (AlAbrirLog)
                AlAbrirLog(QFileInfo(logger->NombreFichero()).absoluteFilePath());
        }
        logger->Escribir(Texto);
    } catch (const Error &error) {
        // Losing the log must not lose the race: stop logging, say so once, keep reading.
        logFallido = true;
        logger.reset();
        if (AlFallar)
            AlFallar(error.message());
        else
            ErrorReporter::report(error.message());
    }
}

std::unique_ptr<TLogger> TDSRouter::AbrirLog(const QString &nombre) const
{
    const auto abrir = [this](const QString &ruta) {
        return std::make_unique<TLogger>(ruta, LimiteLogKB, true, QByteArrayLiteral("DSRouter"),
                                         clock, formato);
    };
    // The first attempt is the bare name, which falls in the current directory.
    if (auto aqui = abrir(nombre); aqui->Activo())
        return aqui;
    // A program started from the desktop has "/" as its current directory, or a folder of
    // someone else's: the log goes beside the settings then.
    const QString carpeta = CarpetaConfiguracion();
    if (PrepararCarpetaEscritura(carpeta)) {
        if (auto alli = abrir(RutaEn(carpeta, nombre)); alli->Activo())
            return alli;
    }
    // Caught by Log, which then stops logging.
    throw Error(QCoreApplication::translate("quenlap::TDSRouter",
                                            "No se puede crear el log del DS Router %1")
                    .arg(nombre));
}

void TDSRouter::Limpiar()
{
    pendiente.clear();
    // The line being dropped belonged to the text just thrown away: what comes next (a new
    // connection's first record) starts clean.
    descartando = false;
    crDescartado = false;
    bytesDescartados = 0;
}

int TDSRouter::Procesar(QByteArrayView Data)
{
    Log(QByteArray('[' + Data.toByteArray() + ']'));
    if (!Data.isEmpty()) {
        // While a line is being dropped, only the text after its CR LF joins the buffer.
        pendiente += descartando ? SaltarLineaDescartada(Data) : Data;
        AcotarPendiente();
    }
    try {
        // Only one record is cut per call, so the caller calls again with empty text to cut the
        // records still buffered.
        ExtraerRegistro();
        return tipo;
    } catch (const std::exception &) {
        // Any std::exception from cutting or decoding leaves the kind at Ninguno, and the call
        // answers 0.
        tipo = Ninguno;
        return tipo;
    }
}

QByteArrayView TDSRouter::SaltarLineaDescartada(QByteArrayView data)
{
    qsizetype fin = -1;
    // A CR LF split across pieces: if the dropped text ended in CR and this piece starts with LF,
    // the line ends after one byte. For example, "\nLAP#..." gives back "LAP#...".
    if (crDescartado && data.startsWith('\n'))
        fin = 1;
    else if (const qsizetype posicion = data.indexOf(FinRegistro); posicion >= 0)
        fin = posicion + 2;
    if (fin < 0) {
        // No end in this piece: all of it is dropped, and its last byte is remembered for the next
        // piece.
        crDescartado = data.endsWith('\r');
        bytesDescartados += data.size();
        return {};
    }
    bytesDescartados += fin;
    descartando = false;
    Log("**** DSROUTER: fin de la linea descartada, " + Numero(bytesDescartados) +
        " bytes en total ****");
    return data.sliced(fin);
}

void TDSRouter::AcotarPendiente()
{
    // Only the text after the last CR LF is measured. For example, "A\r\n" followed by 70000 bytes
    // gives inicio 3 and largo 70000, which is over 65536: the buffer is cut back to "A\r\n", so
    // the complete record survives.
    const qsizetype ultimoFin = pendiente.lastIndexOf(FinRegistro);
    const qsizetype inicio = ultimoFin < 0 ? 0 : ultimoFin + 2;
    const qsizetype largo = pendiente.size() - inicio;
    if (largo <= MaxPendiente)
        return;
    // The rest of that line is dropped too as it arrives, so its tail is never read as a record.
    crDescartado = pendiente.endsWith('\r');
    pendiente.truncate(inicio);
    descartando = true;
    bytesDescartados = largo;
    Log("**** DSROUTER: descartados " + Numero(largo) + " bytes recibidos sin CR LF ****");
}

void TDSRouter::ExtraerRegistro()
{
    tipo = Ninguno;
    const qsizetype fin = pendiente.indexOf(FinRegistro);
    if (fin < 0)
        return;
    const QByteArray linea = pendiente.left(fin);
    // The record leaves the buffer before it is decoded, so a record that fails decoding is not
    // read again.
    pendiente.remove(0, fin + 2);

    QByteArrayView resto = linea;
    const QByteArrayView textoTipo = Separar(resto, '#');
    // A missing or non-numeric second field reads as 0.
    segundoCampo = EnteroDef(Separar(resto, '#'), 0);
    tipo = TipoDe(textoTipo);
    if (tipo == ST1)
        LeerST1(resto);
    else if (tipo == LAP)
        LeerLAP(resto);
}

void TDSRouter::LeerST1(QByteArrayView resto)
{
    valorST1 = EnteroDef(Separar(resto, '#'), 0);
}

void TDSRouter::LeerLAP(QByteArrayView resto)
{
    // The fields are reset first, so a failed field leaves it and every later field at 0 while the
    // earlier ones keep their values.
    carril = 0;
    numeroVuelta = 0;
    tiempoVuelta = 0;
    primeraPosicion = false;
    vueltaRapida = false;
    try {
        // For example, "LAP#3#2#15#0:0:12:3456#1#0" gives lane 2, lap 15, 12.345 s,
        // primeraPosicion true and vueltaRapida false; a missing lane or lap throws, unlike the
        // second field.
        carril = EnteroEstricto(Separar(resto, '#'));
        numeroVuelta = EnteroEstricto(Separar(resto, '#'));
        tiempoVuelta = LeerTiempoDS(Separar(resto, '#'));
        primeraPosicion = Separar(resto, '#') == "1";
        vueltaRapida = Separar(resto, '#') == "1";
    } catch (const Error &error) {
        // Logs the fields still left to read and the error message; the kind stays LAP.
        Log("Excepcion analizando trama LAP : [" + resto.toByteArray() + "]. " +
            error.message().toLocal8Bit());
    }
}

double TDSRouter::LeerTiempoDS(QByteArrayView texto)
{
    QByteArrayView resto = texto;
    const int horas = EnteroEstricto(Separar(resto, ':'));
    const int minutos = EnteroEstricto(Separar(resto, ':'));
    const int segundos = EnteroEstricto(Separar(resto, ':'));
    // The last part is the rest of the text with no further split. For example, "3456" gives 3456
    // ten-thousandths, so 345 ms.
    const int diezmilesimas = EnteroEstricto(resto);
    const int milisegundos = diezmilesimas / 10;
    // The limit of 999 ms allows ten-thousandths up to 9999.
    if (horas < 0 || horas > 23 || minutos < 0 || minutos > 59 || segundos < 0 || segundos > 59 ||
        diezmilesimas < 0 || milisegundos > 999)
        LanzarTiempoNoValido();
    const qint64 total = ((qint64(horas) * 60 + minutos) * 60 + segundos) * 1000 + milisegundos;
    return MsToDias(double(total));
}

} // namespace quenlap
