/*
 * Keeps the program-wide format settings, time patterns and configuration folder in one static
 * built on first use, and derives number parsing and paths from them. AjustesFormato builds the
 * settings from the locale on first use. FijarAjustesFormato replaces them, rebuilds the time
 * patterns from the new decimal separator and increments a generation count, so readers can tell
 * that the settings changed. The configuration folder is worked out once from the program's folder
 * and the environment, can be set outright, and the Ruta helpers join names onto it.
 */
#include "base/global.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>

namespace quenlap {

namespace {

struct EstadoGlobal
{
    std::optional<FormatSettings> ajustes;
    PatronesTiempo patrones;
    std::optional<QString> carpeta;
    // Incremented by every FijarAjustesFormato, including the first one, made on demand from the
    // locale.
    int generacion = 0;
};

EstadoGlobal &Estado()
{
    static EstadoGlobal estado;
    return estado;
}

const PatronesTiempo &Patrones()
{
    // Makes sure the patterns were built from the current settings before they are read.
    AjustesFormato();
    return Estado().patrones;
}

bool EmpiezaSinMayusculas(const QString &texto, const QString &prefijo)
{
    if (texto.size() < prefijo.size())
        return false;
    // Only a-z fold, as the platform's comparison does; other letters must match exactly.
    const auto pliega = [](QChar c) {
        // ASCII-only folding: "C:\PROGRAM FILES" matches "C:\Program Files", but other letters
        // that differ only in case do not match.
        return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
    };
    for (qsizetype i = 0; i < prefijo.size(); ++i) {
        if (pliega(texto[i]) != pliega(prefijo[i]))
            return false;
    }
    return true;
}

bool BajoPrefijo(const QString &carpeta, const QString &prefijo)
{
    // Matches whole path components: "/usr" and "/usr/bin" match, "/usrx" does not.
    return carpeta == prefijo || carpeta.startsWith(prefijo + QLatin1Char('/'));
}

QString CarpetaPrograma()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object, the folder of the running executable as /proc/self/exe
    // reports it, with the file name cut off.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

QString CalcularCarpeta()
{
#ifdef Q_OS_WIN
    return CarpetaConfiguracionWindows(CarpetaPrograma(), VersionMayorSistema(),
                                       LeerVariableEntorno(QStringLiteral("programfiles")),
                                       LeerVariableEntorno(QStringLiteral("PUBLIC")));
#else
    return CarpetaConfiguracionLinux(
        LeerVariableEntorno(QStringLiteral("QUENLAP_CONFIG_DIR")), CarpetaPrograma(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
#endif
}

} // namespace

PatronesTiempo PatronesTiempo::conSeparador(QChar separadorDecimal)
{
    const QString sep(separadorDecimal);
    // With "," as the separator this gives "nn:ss,zzz", "s,zzz", "h:nn:ss,zzz" and "--:--,---".
    return {QStringLiteral("nn:ss") + sep + QStringLiteral("zzz"),
            QStringLiteral("s") + sep + QStringLiteral("zzz"),
            QStringLiteral("h:nn:ss") + sep + QStringLiteral("zzz"),
            QStringLiteral("--:--") + sep + QStringLiteral("---")};
}

const FormatSettings &AjustesFormato()
{
    EstadoGlobal &estado = Estado();
    if (!estado.ajustes)
        FijarAjustesFormato(FormatSettings::fromLocale());
    return *estado.ajustes;
}

void FijarAjustesFormato(const FormatSettings &ajustes)
{
    EstadoGlobal &estado = Estado();
    estado.ajustes = ajustes;
    estado.patrones = PatronesTiempo::conSeparador(ajustes.decimalSeparator);
    ++estado.generacion;
}

int GeneracionFormato()
{
    AjustesFormato();
    return Estado().generacion;
}

const QString &FormatoMinutos()
{
    return Patrones().FormatoMinutos;
}

const QString &FormatoSegundos()
{
    return Patrones().FormatoSegundos;
}

const QString &FormatoHoras()
{
    return Patrones().FormatoHoras;
}

const QString &TiempoVacio()
{
    return Patrones().TiempoVacio;
}

double StrToFloatDef(const QString &texto, double defecto, QChar separadorDecimal)
{
    // Empty text gives 0.0, not the default, while blank-only text fails the pattern below and
    // gives the default.
    if (texto.isEmpty())
        return 0.0;
    QString numero = texto.trimmed();
    // The point is a digit separator only where the locale says so.
    if (separadorDecimal != u'.') {
        if (numero.contains(u'.'))
            return defecto;
        numero.replace(separadorDecimal, u'.');
    }
    static const QRegularExpression forma(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!forma.match(numero).hasMatch())
        return defecto;
    bool ok = false;
    // Parsed in the C locale after the separator becomes '.', so the system locale cannot change
    // the result.
    const double valor = QLocale::c().toDouble(numero, &ok);
    return ok ? valor : defecto;
}

double StrToFloatDef(const QString &texto, double defecto)
{
    return StrToFloatDef(texto, defecto, AjustesFormato().decimalSeparator);
}

QString LeerVariableEntorno(const QString &nombre)
{
    return qEnvironmentVariable(nombre.toLocal8Bit().constData());
}

int VersionMayorSistema()
{
    return QOperatingSystemVersion::current().majorVersion();
}

QString CarpetaConfiguracionWindows(const QString &carpetaPrograma, int versionMayor,
                                    const QString &programFiles, const QString &publico)
{
    // The public Documents folder is used only when the major version is 6 and the program lies
    // under the Program Files folder, compared with ASCII case folding; otherwise the settings
    // stay beside the program.
    if (versionMayor == 6 && EmpiezaSinMayusculas(carpetaPrograma, programFiles))
        return publico + QStringLiteral("\\Documents\\Tarvel");
    return carpetaPrograma;
}

QString CarpetaConfiguracionLinux(const QString &variableConfiguracion,
                                  const QString &carpetaPrograma, const QString &documentos)
{
    // A non-empty variable wins outright, whether or not that folder exists.
    if (!variableConfiguracion.isEmpty())
        return variableConfiguracion;
    // A program outside /usr and /opt keeps its settings beside itself; one inside them uses
    // Tarvel under the documents folder.
    if (!BajoPrefijo(carpetaPrograma, QStringLiteral("/usr")) &&
        !BajoPrefijo(carpetaPrograma, QStringLiteral("/opt")))
        return carpetaPrograma;
    return RutaEn(documentos, QStringLiteral("Tarvel"));
}

QString CarpetaConfiguracion()
{
    EstadoGlobal &estado = Estado();
    // Worked out once and cached; FijarCarpetaConfiguracion replaces the cached value.
    if (!estado.carpeta)
        estado.carpeta = CalcularCarpeta();
    return *estado.carpeta;
}

void FijarCarpetaConfiguracion(const QString &carpeta)
{
    Estado().carpeta = carpeta;
}

bool PrepararCarpetaEscritura(const QString &carpeta)
{
    const QDir destino(carpeta);
    if (destino.exists())
        return true;
    // Other folders stay an error: a missing one there is a mistyped path, not a fresh install.
    const QString configuracion = CarpetaConfiguracion();
    // Compared as cleaned absolute paths, so "cfg/" and "./cfg" count as the configuration folder.
    // Only that folder is created when it is missing.
    if (configuracion.isEmpty() || QDir::cleanPath(destino.absolutePath()) !=
                                       QDir::cleanPath(QDir(configuracion).absolutePath()))
        return false;
    // mkpath creates any missing parent folders too.
    return QDir().mkpath(destino.absolutePath());
}

QString RutaConfiguracion(const QString &nombre)
{
    return RutaEn(CarpetaConfiguracion(), nombre);
}

QString RutaTarvelIni()
{
    return RutaConfiguracion(QStringLiteral("tarvel.ini"));
}

QString RutaQuenlapIni()
{
    return RutaConfiguracion(QStringLiteral("quenlap.ini"));
}

QString CarpetaDatos()
{
    return RutaConfiguracion(QStringLiteral("Datos"));
}

QString RutaEn(const QString &carpeta, const QString &nombre)
{
    // Joins without doubling a separator: "a/" and "a" both give "a/b" for "b", and an empty
    // folder gives "b" alone.
    if (carpeta.isEmpty())
        return nombre;
    const QChar ultimo = carpeta.back();
    if (ultimo == u'/' || ultimo == u'\\')
        return carpeta + nombre;
    return carpeta + QLatin1Char('/') + nombre;
}

} // namespace quenlap
