/*
 * Gives the browser's monitor page what a new race window would read from the settings: a JSON
 * text of the visible columns, the colours and the time format, a script that sets it on
 * window.QuenlapMonitor, and PNG pictures by name. Json and Imagen read the settings afresh on
 * each call through LeerAjustes. Every picture goes through PngGuardado, which keeps one encoded
 * PNG per name together with a text saying what it was made from, and draws again only when that
 * text differs. The background and strip pictures use OrigenFondo as that text; the clock-state
 * boxes use an empty one, so each is drawn once per MonitorWeb object.
 */
#include "web/monitorweb.h"

#include "base/global.h"
#include "base/inifile.h"
#include "displays/ajustesmonitor.h"
#include "displays/colorqt.h"
#include "displays/dibujomonitor.h"
#include "displays/franjamonitor.h"
#include "displays/imagenesmonitor.h"
#include "displays/panelinformacion.h"
#include "model/racejson.h"
#include "web/imagenpng.h"

#include <QFileInfo>
#include <QImage>

#include <array>
#include <functional>

namespace quenlap {

namespace {

// The competitor's field (as the race JSON names it) that panel columns 1 to 11 show.
constexpr std::array<const char16_t *, TAjustesMonitor::NumColumnas> Campos = {
    u"posicion", u"numero",       u"nombre",      u"vueltas", u"tiempoTotal",     u"diff",
    u"gap",      u"ultimaVuelta", u"mejorVuelta", u"media",   u"vueltasEstimadas"};

// The clock states of the page, with the boxes the race window shows for them.
struct EstadoCaja
{
    // The state's spelling in picture names, as in "clock/running" and "laps/running".
    const char *nombre;
    ImagenesMonitor::Estado estado;
};
// NombresImagenes and Imagen both walk this table, so a state added here gets both its clock and
// its laps picture under the same name.
constexpr std::array<EstadoCaja, 3> Estados = {{
    {"running", ImagenesMonitor::Estado::Azul},
    {"paused", ImagenesMonitor::Estado::Verde},
    {"stopped", ImagenesMonitor::Estado::Rojo},
}};

// A fresh read at every call, so a change to the ini file reaches the next request with no
// restart.
TAjustesMonitor LeerAjustes()
{
    TAjustesMonitor ajustes;
    // The race window tells the user about a bad setting; the pages use the defaults quietly.
    QStringList avisos;
    ajustes.Leer(IniFile(RutaQuenlapIni()), avisos);
    return ajustes;
}

// QColor::name with HexRgb gives "#rrggbb" in lower case, e.g. pure red is "#ff0000".
QString Color(TColor color)
{
    return ColorQt(color).name(QColor::HexRgb);
}

// Any value other than Derecha or Centro comes out as "left".
QString Alineacion(int alineacion)
{
    switch (alineacion) {
    case TDatoMonitor::Derecha:
        return QStringLiteral("right");
    case TDatoMonitor::Centro:
        return QStringLiteral("center");
    default:
        return QStringLiteral("left");
    }
}

// Callers hand it items already in JSON form (objects from compact(), strings from jsonString),
// and its result is always placed with addRaw.
QString Arreglo(const QStringList &elementos)
{
    QString texto;
    writeJsonArray(
        int(elementos.size()), [&](int i) { return elementos[i]; }, 0,
        [&texto](const QString &trozo) { texto += trozo; });
    return texto;
}

// Only columns switched on in the settings appear, in panel order. For example, with only the
// first and third switched on, the array holds two objects whose fields are "posicion" and
// "nombre".
QString ColumnasJson(const TAjustesMonitor &ajustes)
{
    QStringList columnas;
    for (std::size_t i = 0; i < Campos.size(); ++i) {
        if (!ajustes.Columnas[i])
            continue;
        // Campos, Columnas and ColumnasVentana share the index i, so Campos must stay in the same
        // order as ColumnasVentana.
        const ColumnaMonitor &columna = TAjustesMonitor::ColumnasVentana[i];
        JsonObject objeto;
        // Upper-cased as the panel's header shows it.
        objeto.add(u"caption", QString::fromLatin1(columna.titulo).toUpper())
            .add(u"field", QString::fromUtf16(Campos[i]))
            .add(u"align", Alineacion(columna.alineacion))
            .add(u"sample", QString::fromLatin1(columna.muestra));
        columnas << objeto.compact();
    }
    return Arreglo(columnas);
}

QString ColoresJson(const TAjustesMonitor &ajustes)
{
    // Entry k-1 of "fade" is ColorDesvanecido(k), for k from 1 to InicioUltimo.
    QStringList desvanecido;
    for (int cuenta = 1; cuenta <= TPanelInformacion::InicioUltimo; ++cuenta)
        desvanecido << jsonString(Color(TPanelInformacion::ColorDesvanecido(cuenta)));
    JsonObject colores;
    colores.add(u"header", Color(ajustes.ColorCabeceraMonitor))
        .add(u"headerText", Color(ajustes.ColorLetraCabeceraMonitor))
        .add(u"text", Color(ajustes.ColorLetraMonitor))
        .add(u"text2", Color(ajustes.ColorLetraMonitor2))
        .add(u"shadow", Color(ajustes.ColorSombraLetraMonitor))
        .add(u"line", Color(TPanelInformacion::ColorLineaFilas))
        .add(u"fastest", Color(ajustes.VueltaRapida))
        .add(u"waiting", Color(TPanelInformacion::ColorEspera))
        .add(u"waitingText", Color(TPanelInformacion::ColorLetraEspera))
        .add(u"bestLast", Color(TPanelInformacion::ColorLima))
        .add(u"strip", Color(TFranjaMonitor::ColorPanel))
        // Without a background picture the table is white; with one that cannot be had, black.
        .add(u"table", ajustes.FicheroFondoMonitor.isEmpty() ? QStringLiteral("#ffffff")
                                                             : QStringLiteral("#000000"))
        .addRaw(u"fade", Arreglo(desvanecido));
    return colores.compact();
}

// What a picture from the background file depends on: the setting, and the file's own date when
// it names a file.
QString OrigenFondo(const TAjustesMonitor &ajustes)
{
    // The path and the background colour always take part, so changing either one makes the kept
    // pictures stale.
    QString origen = ajustes.FicheroFondoMonitor + u'\n' + Color(ajustes.ColorFondoMonitor);
    // A file other than the default also adds its modification time and size, so a file replaced
    // under the same name still yields a new origin and a new PNG.
    if (!ajustes.FicheroFondoMonitor.isEmpty() && !ajustes.FondoPorDefecto()) {
        const QFileInfo fichero(ajustes.FicheroFondoMonitor);
        origen += u'\n' + fichero.lastModified().toString(Qt::ISODateWithMs) + u'\n' +
                  QString::number(fichero.size());
    }
    return origen;
}

} // namespace

// The "background" flag goes through Fondo, so the first call may encode the background picture;
// later calls only compare origins and reuse the kept PNG.
QString MonitorWeb::Json()
{
    const TAjustesMonitor ajustes = LeerAjustes();
    const FormatSettings &formato = AjustesFormato();
    JsonObject json;
    json.addRaw(u"columns", ColumnasJson(ajustes))
        .addRaw(u"colors", ColoresJson(ajustes))
        // The picture kept for the page tells, without loading it again.
        .add(u"background", !Fondo(QStringLiteral("background"), ajustes).isEmpty())
        .add(u"decimalSeparator", QString(formato.decimalSeparator))
        .add(u"emptyTime", TiempoVacio());
    return json.compact();
}

// For example, Script("/api/monitor/", "") gives "window.QuenlapMonitor =
// {"look":{…},"pictures":"/api/monitor/","extension":""};" followed by a newline.
QByteArray MonitorWeb::Script(const QString &carpetaImagenes, const QString &extension)
{
    const QString datos = JsonObject()
                              .addRaw(u"look", Json())
                              .add(u"pictures", carpetaImagenes)
                              .add(u"extension", extension)
                              .compact();
    return "window.QuenlapMonitor = " + datos.toUtf8() + ";\n";
}

// Two fixed names, then two for each entry of Estados: eight names, spelled exactly as Imagen
// accepts them.
QStringList MonitorWeb::NombresImagenes()
{
    QStringList nombres = {QStringLiteral("background"), QStringLiteral("strip")};
    for (const EstadoCaja &caja : Estados) {
        nombres << QLatin1String("clock/") + QLatin1String(caja.nombre)
                << QLatin1String("laps/") + QLatin1String(caja.nombre);
    }
    return nombres;
}

// Settings are read only for "background" and "strip"; the state boxes do not depend on them.
QByteArray MonitorWeb::Imagen(const QString &nombre)
{
    if (nombre == QLatin1String("background") || nombre == QLatin1String("strip"))
        return Fondo(nombre, LeerAjustes());
    for (const EstadoCaja &caja : Estados) {
        const QString estado = QString::fromLatin1(caja.nombre);
        if (nombre == QLatin1String("clock/") + estado)
            return PngGuardado(nombre, QString(), [caja] {
                return ImagenesMonitor::DibujarEstado(caja.estado, true);
            });
        if (nombre == QLatin1String("laps/") + estado)
            return PngGuardado(nombre, QString(), [caja] {
                return ImagenesMonitor::DibujarEstado(caja.estado, false);
            });
    }
    return {};
}

// Any name other than "background" yields the strip; Imagen and Json pass only those two.
QByteArray MonitorWeb::Fondo(const QString &nombre, const TAjustesMonitor &ajustes)
{
    if (nombre == QLatin1String("background"))
        return PngGuardado(nombre, OrigenFondo(ajustes),
                           [&ajustes] { return FondoPanel(ajustes).value_or(QImage()); });
    return PngGuardado(nombre, OrigenFondo(ajustes), [&ajustes] {
        // The strip is drawn at TFranjaMonitor::TamanoDiseno; its warnings are dropped, as in
        // LeerAjustes.
        QStringList avisos;
        return FondoFranja(ajustes, TFranjaMonitor::TamanoDiseno, avisos);
    });
}

// The drawing function runs only on a miss, so it may capture references to settings that live
// only during the caller's call.
QByteArray MonitorWeb::PngGuardado(const QString &nombre, const QString &origen,
                                   const std::function<QImage()> &dibujar)
{
    const auto guardada = guardadas.find(nombre);
    if (guardada != guardadas.end() && guardada->second.origen == origen)
        return guardada->second.png;
    ImagenGuardada nueva{origen, Png(dibujar())};
    // insert_or_assign replaces a stale entry in place; the bytes returned are the stored ones.
    return guardadas.insert_or_assign(nombre, std::move(nueva)).first->second.png;
}

} // namespace quenlap
