/*
 * Keeps a race's copy file up to date and builds its text and path. Cambio counts changes;
 * Pendiente compares that count and the file with those of the last successful write; Guardar
 * encodes the text as UTF-16LE with a byte order mark and passes it to Escribir, which records a
 * success or keeps the failed bytes. Once Terminar marks a file, the only write left for it is the
 * retry of its last failed bytes. The path helpers join a label cleaned by EtiquetaSegura with the
 * start time, and number the name when it is taken.
 */
#include "model/copiacarrera.h"

#include "base/ficheroentero.h"
#include "base/formatw.h"
#include "base/global.h"
#include "base/racetime.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

namespace quenlap {

namespace {

// Every line, the last one included, ends in CR LF.
constexpr QStringView FinDeLinea = u"\r\n";

// Long enough for any race name people type, short enough that the whole name stays under the
// 255 bytes file systems allow even when every character takes 3 bytes in UTF-8.
constexpr qsizetype LargoMaximoEtiqueta = 60;

bool PermitidoEnNombre(QChar c)
{
    // Control characters are refused as well as the characters in prohibidos.
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return false;
    static const QString prohibidos = QStringLiteral("<>:\"/\\|?*");
    return !prohibidos.contains(c);
}

} // namespace

QString TCopiaCarrera::CabeceraDescarte()
{
    return QStringLiteral("RACE PARAMETERS: DISCARD FIRST TIME = 1");
}

bool TCopiaCarrera::Pendiente(const QString &fichero, int vueltas) const
{
    if (fichero.isEmpty())
        return false;
    // A finished race is written only while its last write failed; a successful retry clears
    // ficheroFallido and stops further writes.
    if (fichero == ficheroTerminado)
        return fichero == ficheroFallido;
    // Either a different file or a change count that differs from the one last written makes a
    // write due; a race with no lap lines never has one.
    return vueltas > 0 && (fichero != ficheroEscrito || cambios != cambiosEscritos);
}

QString TCopiaCarrera::Guardar(const QString &fichero, const QStringList &lineasVuelta,
                               bool descartarPrimera, const QStringList &resultados)
{
    if (!Pendiente(fichero, int(lineasVuelta.size())))
        return {};
    // The failed bytes are written again as they were, not rebuilt from the lines passed in.
    if (fichero == ficheroTerminado)
        return Escribir(fichero, bytesFallidos);
    QStringEncoder codificador(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = codificador.encode(Texto(lineasVuelta, descartarPrimera, resultados));
    return Escribir(fichero, bytes);
}

QString TCopiaCarrera::Escribir(const QString &fichero, const QByteArray &bytes)
{
    const QString motivo = GuardarFicheroEntero(fichero, bytes);
    if (motivo.isEmpty()) {
        // Only a success moves the written file and change count; after a failure they stay
        // behind, so Pendiente keeps asking for the write.
        ficheroEscrito = fichero;
        cambiosEscritos = cambios;
        ficheroFallido.clear();
        bytesFallidos.clear();
    } else {
        ficheroFallido = fichero;
        bytesFallidos = bytes;
    }
    return motivo;
}

void TCopiaCarrera::Terminar(const QString &fichero)
{
    ficheroTerminado = fichero;
    // Failed bytes of another file are dropped; those of this file stay for the retry.
    if (ficheroFallido != fichero) {
        ficheroFallido.clear();
        bytesFallidos.clear();
    }
}

QString TCopiaCarrera::Texto(const QStringList &lineasVuelta, bool descartarPrimera,
                             const QStringList &resultados)
{
    QString texto;
    const auto anadir = [&texto](QStringView linea) {
        texto += linea;
        texto += FinDeLinea;
    };
    if (descartarPrimera)
        anadir(CabeceraDescarte());
    for (const QString &linea : lineasVuelta)
        anadir(linea);
    // The "-1" separator is written even when there are no lap lines or no results.
    anadir(u"-1");
    for (const QString &resultado : resultados)
        anadir(resultado);
    return texto;
}

bool TCopiaCarrera::CrearCarpeta(const QString &carpetaDatos)
{
    return QDir().mkpath(carpetaDatos);
}

QString TCopiaCarrera::RutaFichero(const QString &carpetaDatos, const QString &etiqueta,
                                   const QDateTime &inicio)
{
    const QString momento = FormatDateTime(u"yyyymmdd-hhnnss", DateTimeToDias(inicio));
    return RutaEn(carpetaDatos, FormatW(u"%s-%s.dat", {EtiquetaSegura(etiqueta), momento}));
}

QString TCopiaCarrera::RutaNueva(const QString &carpetaDatos, const QString &etiqueta,
                                 const QDateTime &inicio, const QString &anterior)
{
    const QString ruta = RutaFichero(carpetaDatos, etiqueta, inicio);
    QString libre = ruta;
    // chopped(4) removes ".dat", so a taken "x.dat" is tried as "x-2.dat", then "x-3.dat", and so
    // on, skipping the previous race's path too.
    const QString base = ruta.chopped(4);
    for (int n = 2; libre == anterior || QFileInfo::exists(libre); ++n)
        libre = base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".dat");
    return libre;
}

QString TCopiaCarrera::EtiquetaSegura(const QString &etiqueta)
{
    // The label is cut first and its characters are then replaced one for one, so its length stays
    // at most LargoMaximoEtiqueta UTF-16 units.
    QString segura = etiqueta.left(LargoMaximoEtiqueta);
    for (QChar &c : segura) {
        if (!PermitidoEnNombre(c))
            c = QLatin1Char('_');
    }
    // "." and ".." name folders, never a file.
    if (segura == QLatin1String(".") || segura == QLatin1String(".."))
        segura.replace(QLatin1Char('.'), QLatin1Char('_'));
    return segura;
}

QString TCopiaCarrera::EtiquetaTarvel(const QString &carrera)
{
    return QStringLiteral("Tarvel-") + carrera;
}

QString TCopiaCarrera::EtiquetaDSRouter()
{
    return QStringLiteral("DSRouter");
}

QString TCopiaCarrera::LineaResultado(int posicion, int numero, const QString &nombre, int vueltas,
                                      double tiempoTotal, double mejorVuelta)
{
    const QString tab = QStringLiteral("\t");
    return FormatW(u"%d%s(%.2d)%s%-20.20s%s%d%s%.11s%s%.8s",
                   {posicion, tab, numero, tab, nombre, tab, vueltas, tab,
                    FormatDateTime(u"hh.nn.ss.zzz", tiempoTotal), tab,
                    FormatDateTime(u"nn.ss.zzz", mejorVuelta)});
}

} // namespace quenlap
