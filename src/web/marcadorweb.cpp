/*
 * Serves the scoreboard's pictures and font measurements to web pages, drawn with the same banner
 * painters and settings as the window. Png and Medidas check their input first. They then look up
 * a cache keyed by every value that changes the answer, and store each new answer through Guardar.
 * Guardar empties the whole cache once it holds 64 entries.
 */
#include "web/marcadorweb.h"

#include "base/clock.h"
#include "base/global.h"
#include "base/inifile.h"
#include "displays/ajustesvideobanner.h"
#include "displays/imagenesmarcador.h"
#include "model/racejson.h"
#include "web/imagenpng.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace quenlap {

namespace {

constexpr std::size_t MaxHechas = 64;

} // namespace

// Builds a banner from the saved font settings only to read one of its areas; any name other than
// clock gets the logo area's size.
QSize MarcadorWeb::TamanoPropio(const QString &nombre)
{
    TAjustesVideoBanner ajustes;
    ajustes.Leer(IniFile(RutaTarvelIni()));
    QFont fuente(ajustes.FontName);
    // A font size of 0 or less in the file is raised to 1 point.
    fuente.setPointSize(std::max(1, ajustes.FontSize));
    const TVideoBanner marcador(Clock::system(), fuente);
    return (nombre == QLatin1String("clock") ? marcador.ClockArea() : marcador.LogoArea()).size();
}

QByteArray MarcadorWeb::Png(const QString &nombre, QSize tamano)
{
    // Sizes outside 1..MaxAncho by 1..MaxAlto are refused before any painting.
    if (tamano.width() < 1 || tamano.height() < 1 || tamano.width() > MaxAncho ||
        tamano.height() > MaxAlto)
        return {};
    QString logo;
    if (nombre == QLatin1String("logo")) {
        // Read at each request, as the window reads it when it opens: a logo chosen later is
        // shown once the page loads again.
        TAjustesVideoBanner ajustes;
        ajustes.Leer(IniFile(RutaTarvelIni()));
        logo = ajustes.Logo;
    } else if (nombre != QLatin1String("clock")) {
        return {};
    }
    // The logo path is part of the key, so choosing another logo file paints a new picture instead
    // of serving the cached one.
    const QString clave = nombre + QLatin1Char(':') + QString::number(tamano.width()) +
                          QLatin1Char('x') + QString::number(tamano.height()) + QLatin1Char(':') +
                          logo;
    const auto hecha = hechas.find(clave);
    if (hecha != hechas.end())
        return hecha->second;
    PintorImagen pintor = PintarRelojParado;
    if (nombre == QLatin1String("logo")) {
        // A file that cannot be read leaves the built-in logo, as in the window.
        QImage propio;
        // A logo file that loads is painted through ImagenEstirada; an empty path or a failed load
        // falls back to PintarLogoPropio.
        pintor = !logo.isEmpty() && propio.load(logo) ? ImagenEstirada(propio)
                                                      : PintorImagen(PintarLogoPropio);
    }
    // Transparent outside what the picture paints, as the page lays it over its black cell.
    QImage imagen(tamano, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QPainter painter(&imagen);
    pintor(painter, QRect(QPoint(0, 0), tamano));
    // The painter is ended before the image is encoded, so every stroke is in the encoded picture.
    painter.end();
    return Guardar(clave, quenlap::Png(imagen));
}

QByteArray MarcadorWeb::Guardar(const QString &clave, const QByteArray &respuesta)
{
    // The cache is emptied whole rather than dropping single entries; the answer that arrives when
    // 64 are held starts a fresh cache.
    if (hechas.size() >= MaxHechas)
        hechas.clear();
    return hechas[clave] = respuesta;
}

QByteArray MarcadorWeb::Medidas(const QString &fuente, int puntos)
{
    // Empty or overlong font names, and point sizes outside 1..MaxPuntos, return empty bytes.
    if (fuente.isEmpty() || fuente.size() > MaxNombreFuente || puntos < 1 || puntos > MaxPuntos)
        return {};
    const QString clave =
        QStringLiteral("medidas:") + QString::number(puntos) + QLatin1Char(':') + fuente;
    const auto hecha = hechas.find(clave);
    if (hecha != hechas.end())
        return hecha->second;
    QFont letra(fuente);
    letra.setPointSize(puntos);
    const TVideoBanner marcador(Clock::system(), letra);
    const auto medidas = [](const QFont &f) {
        const QFontMetrics m(f);
        return JsonObject().add(u"ascent", m.ascent()).add(u"height", m.height()).compact();
    };
    const QString texto =
        JsonObject()
            .add(u"font", fuente)
            .add(u"size", puntos)
            .add(u"column", marcador.ColumnWidth())
            .add(u"line", marcador.LineHeight())
            .add(u"legend", marcador.LegendWidth())
            .add(u"box", QFontMetrics(marcador.TextFont()).horizontalAdvance(QStringLiteral("00")))
            .addRaw(u"fonts", JsonObject()
                                  .addRaw(u"text", medidas(marcador.TextFont()))
                                  .addRaw(u"clock", medidas(marcador.ClockFont()))
                                  .addRaw(u"title", medidas(marcador.TitleFont()))
                                  .compact())
            .compact();
    return Guardar(clave, texto.toUtf8());
}

} // namespace quenlap
