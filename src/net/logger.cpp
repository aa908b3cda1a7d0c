#include "net/logger.h"

#include "base/error.h"
#include "base/formatw.h"
#include "base/racetime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace quenlap {

namespace {

constexpr int AnchoBanner = 120;
constexpr double MedioDia = 0.5;
const QByteArray FinLinea = QByteArrayLiteral("\r\n");

QByteArray Repetir(char c, qsizetype veces)
{
    return QByteArray(qMax<qsizetype>(veces, 0), c);
}

// Day and month names and separators of any language: the system's 8-bit text (UTF-8 here),
// never "?" for what Latin-1 lacks.
QByteArray Texto8Bits(const QString &texto)
{
    return texto.toLocal8Bit();
}

// The system's reason when it gave one: a short write leaves Qt's own text at "Unknown error".
[[noreturn]] void FalloEscritura(const QString &fichero, const QFile &file, int codigo)
{
    const QString motivo =
        codigo != 0 ? QString::fromLocal8Bit(std::strerror(codigo)) : file.errorString();
    throw Error(QCoreApplication::translate("quenlap::TLogger", "Error de E/S escribiendo %1: %2")
                    .arg(fichero, motivo));
}

} // namespace

TLogger::TLogger(const QString &NombreFichero, int MaxKB, bool Abrir, const QByteArray &Titulo,
                 const Clock &clock, const FormatSettings &formato)
    : nombreFichero(NombreFichero), maxKB(MaxKB), titulo(Titulo), clock(clock), formato(formato)
{
    if (Abrir)
        SetActivo(true);
}

TLogger::~TLogger()
{
    SetActivo(false);
}

double TLogger::Ahora() const
{
    return DateTimeToDias(clock.now());
}

void TLogger::SetActivo(bool Valor)
{
    if (Valor == Activo())
        return;
    if (Valor)
        Abrir();
    else
        file.close();
}

void TLogger::Abrir()
{
    const QString carpeta = QFileInfo(nombreFichero).path();
    if (carpeta != QLatin1String(".") && !QDir().mkpath(carpeta))
        return;
    file.setFileName(nombreFichero);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // A log that cannot take its banner is as good as closed.
    try {
        addlinea(Banner());
        Vaciar();
    } catch (const Error &) {
        file.close();
    }
}

QByteArray TLogger::Banner() const
{
    const QString fecha = LongDate(Ahora(), formato);
    const QByteArray vacia = '*' + Repetir(' ', AnchoBanner - 2) + '*' + FinLinea;
    const QByteArray asteriscos = Repetir('*', AnchoBanner) + FinLinea;

    QByteArray banner = FinLinea + asteriscos + vacia;
    banner += "* " + titulo + Repetir(' ', AnchoBanner - 4 - titulo.size() - fecha.size()) +
              Texto8Bits(fecha) + " *" + FinLinea;
    banner += vacia + asteriscos + FinLinea;
    banner += QByteArray(TextoColumnas) + FinLinea;
    banner += Repetir('=', AnchoBanner);
    return banner;
}

void TLogger::Escribir(QByteArrayView Texto)
{
    if (!Activo())
        return;
    if (Ahora() - ultimaComprobacion > MedioDia)
        ComprobarTamano();
    if (!Activo())
        return;
    const QString momento = FormatDateTime(u"yyyy/mm/dd hh:nn:ss", Ahora(), formato);
    // The entry's own bytes go to the file as they came.
    const QString sello = FormatW(formato, u"%19s --> ", {momento});
    addlinea(Texto8Bits(sello) + Texto.toByteArray());
    Vaciar();
}

void TLogger::addlinea(QByteArrayView Linea)
{
    if (!Activo())
        return;
    QByteArray completa(Linea.data(), Linea.size());
    completa += FinLinea;
    errno = 0;
    if (file.write(completa) != completa.size())
        FalloEscritura(nombreFichero, file, errno);
}

void TLogger::Vaciar()
{
    errno = 0;
    if (!file.flush())
        FalloEscritura(nombreFichero, file, errno);
}

void TLogger::ComprobarTamano()
{
    ultimaComprobacion = Ahora();
    const QFileInfo info(nombreFichero);
    const qint64 kb = info.exists() ? info.size() / 1024 : 0;
    if (maxKB > 0 && kb > maxKB)
        Rotar();
}

QString TLogger::NombreRotado(double momento) const
{
    // The extension is what follows the last "." of the file name itself, not of its folder.
    const QString nombre = QFileInfo(nombreFichero).fileName();
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    const qsizetype corte =
        punto < 0 ? nombreFichero.size() : nombreFichero.size() - (nombre.size() - punto);
    return nombreFichero.left(corte) + QLatin1Char('.') +
           FormatDateTime(u"yymmdd-hhnnsszzz", momento, formato) + nombreFichero.mid(corte);
}

void TLogger::Rotar()
{
    const bool abierto = Activo();
    SetActivo(false);
    QFile::rename(nombreFichero, NombreRotado(Ahora()));
    if (abierto)
        SetActivo(true);
}

} // namespace quenlap
