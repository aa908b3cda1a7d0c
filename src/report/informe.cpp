/*
 * Writes the race report to disk in three forms. A PDF is painted by THojaResultados through
 * QPdfWriter. A single HTML page is assembled as strings: a stylesheet, then a section per race
 * with its logo, standings table, two inline SVG charts and lap tables. Two CSV spreadsheets hold
 * the standings and every lap. Every output goes through Salida, which must be opened, written and
 * then committed with Terminar. Any failure throws Error via FalloEscritura, and the uncommitted
 * file is discarded.
 */
#include "report/informe.h"

#include "base/clock.h"
#include "base/error.h"
#include "base/racetime.h"
#include "displays/graficoposiciones.h"
#include "displays/pintorgraficavueltas.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"
#include "model/textoscoche.h"
#include "report/textosinforme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace quenlap {

namespace {

// Reports the absolute path, so the message names the file even when a relative path was passed
// in.
[[noreturn]] void FalloEscritura(const QString &ruta, const QString &motivo)
{
    throw Error(QCoreApplication::translate("informe", "No se pudo escribir %1: %2")
                    .arg(QFileInfo(ruta).absoluteFilePath(), motivo));
}

// A file written whole or not at all, so a failed report never leaves half a file behind.
class Salida
{
public:
    // Opening happens in the constructor, so a Salida that exists always has an open file; on
    // failure it throws before any writing starts.
    explicit Salida(const QString &ruta) : fichero(ruta)
    {
        if (!fichero.open(QIODevice::WriteOnly))
            FalloEscritura(ruta, fichero.errorString());
    }

    // Exposed so QPdfWriter can write straight into the pending save file.
    QIODevice &Dispositivo() { return fichero; }
    void Escribir(const QString &texto)
    {
        const QByteArray bytes = texto.toUtf8();
        // A short write counts as a failure too, not just a negative return.
        if (fichero.write(bytes) != bytes.size())
            FalloEscritura(fichero.fileName(), fichero.errorString());
    }
    void Terminar()
    {
        // Only this makes the file appear at its path; if it is never reached (an exception
        // unwinds past it), QSaveFile drops the temporary data and leaves any existing file
        // untouched.
        if (!fichero.commit())
            FalloEscritura(fichero.fileName(), fichero.errorString());
    }

private:
    QSaveFile fichero;
};

// Excel reads a spreadsheet as UTF-8 only when it opens with the byte order mark.
const QString MarcaUtf8 = QStringLiteral("\uFEFF");

// QString::number with 'f' always uses a decimal point whatever the locale, so an interval that
// DiasToMs turns into 83456 ms becomes "83.456".
QString Segundos(double dias)
{
    return QString::number(DiasToMs(dias) / 1000.0, 'f', 3);
}

QString CampoCsv(const QString &texto)
{
    // Quotes a field only when it holds a comma, quote, CR or LF; inner quotes are doubled, so He
    // said "hi" becomes "He said ""hi""".
    if (!texto.contains(QLatin1Char(',')) && !texto.contains(QLatin1Char('"')) &&
        !texto.contains(QLatin1Char('\n')) && !texto.contains(QLatin1Char('\r')))
        return texto;
    QString citado = texto;
    citado.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + citado + QLatin1Char('"');
}

QString LineaCsv(const QStringList &campos)
{
    QStringList citados;
    citados.reserve(campos.size());
    for (const QString &campo : campos)
        citados << CampoCsv(campo);
    // Rows end in CRLF, the line ending CSV readers expect.
    return citados.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QString Html(const QString &texto)
{
    return texto.toHtmlEscaped();
}

// A picture drawn by the painter function as an inline SVG element.
template <typename Dibujo> QString Svg(QSize tamano, const QString &titulo, Dibujo dibujo)
{
    // The generator writes into this in-memory buffer, and the result is turned into a string
    // after painting.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generador;
    generador.setOutputDevice(&buffer);
    generador.setSize(tamano);
    // The view box equals the size, so the painter function draws in plain pixel coordinates from
    // (0,0) to tamano.
    generador.setViewBox(QRect(QPoint(0, 0), tamano));
    generador.setResolution(THojaResultados::Resolucion);
    generador.setTitle(titulo);
    {
        // The painter lives in its own scope so that its destructor ends painting and the
        // generator has flushed the whole SVG into the buffer before it is read below.
        QPainter canvas(&generador);
        dibujo(canvas);
    }
    QString svg = QString::fromUtf8(buffer.data());
    // Everything before "<svg" (the XML prolog) is cut off so the markup can sit inline inside
    // HTML; if no element was produced the picture is left out as an empty string.
    const qsizetype inicio = svg.indexOf(QLatin1String("<svg"));
    if (inicio < 0)
        return {};
    // The names of Qt's fonts, as browsers that lack them would otherwise fall back to a serif.
    svg.replace(QLatin1String("font-family=\"Sans Serif\""),
                QLatin1String("font-family=\"sans-serif\""));
    svg.replace(QLatin1String("font-family=\"Arial\""),
                QLatin1String("font-family=\"Arial, Helvetica, sans-serif\""));
    return svg.mid(inicio);
}

QString Estilo()
{
    QString css = QStringLiteral(
        "body{font-family:Arial,Helvetica,sans-serif;margin:1.5em;color:#000}"
        "h1{margin:0 0 .2em}h2{margin:1.2em 0 .4em;font-size:1.1em}"
        ".datos{color:#555;margin:0}"
        "table{border-collapse:collapse}"
        "table.clasificacion td,table.clasificacion th{padding:.2em .6em;text-align:right}"
        "table.clasificacion td:nth-child(3),table.clasificacion th:nth-child(3){text-align:left}"
        "table.clasificacion th,table.vueltas th{background:#e0e0ec}"
        "tr.ganador{background:#ffeca0;font-weight:bold}"
        "table.vueltas{font-size:.75em;margin-bottom:.6em}"
        "table.vueltas td,table.vueltas th{padding:.05em .35em;text-align:right}"
        ".grafica svg{width:100%;height:auto;max-width:60em}"
        ".logo{float:right;max-height:5em;max-width:14em}");
    // One CSS class per quality class, named c plus the enum's integer value, which is the same
    // class name the standings and lap tables put on their cells.
    for (const TClaseVuelta clase :
         {TClaseVuelta::MejorVuelta, TClaseVuelta::MuyBuena, TClaseVuelta::Buena,
          TClaseVuelta::Normal, TClaseVuelta::Mala, TClaseVuelta::MuyMala})
        css += QStringLiteral(".c%1{background:%2;color:%3}")
                   .arg(int(clase))
                   .arg(FondoClase(clase).name(), TextoClase(clase).name());
    return css;
}

QString LogoHtml(const QImage &logo)
{
    if (logo.isNull())
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The logo is embedded as a base64 PNG data URI, so the page needs no separate image file; a
    // null image adds nothing.
    logo.save(&buffer, "PNG");
    return QStringLiteral("<img class=\"logo\" alt=\"\" src=\"data:image/png;base64,%1\">")
        .arg(QString::fromLatin1(buffer.data().toBase64()));
}

QString ClasificacionHtml(const VistaClasificacion &vista)
{
    QString html = QStringLiteral("<table class=\"clasificacion\"><tr>");
    for (const QString &titulo : TitulosClasificacion())
        html += QStringLiteral("<th>") + Html(titulo) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (int i = 0; i < vista.NumeroCoches(); ++i) {
        const TCoche &coche = vista.Coche(i);
        // The first row is highlighted as the winner only if that car has completed at least one
        // lap, so a race with no laps shows no winner.
        const bool ganador = i == 0 && coche.VueltasTotales() > 0;
        html += ganador ? QStringLiteral("<tr class=\"ganador\">") : QStringLiteral("<tr>");
        const QStringList textos = TextosClasificacion(vista, coche);
        for (int k = 0; k < textos.size(); ++k) {
            // Only the cell at index 6 of the best car is coloured with the best-lap class; the
            // car is matched by address, so it must be the very object the view returns from
            // MejorCoche.
            const bool mejor = k == 6 && &coche == vista.MejorCoche();
            html +=
                (mejor ? QStringLiteral("<td class=\"c%1\">").arg(int(TClaseVuelta::MejorVuelta))
                       : QStringLiteral("<td>")) +
                Html(textos[k]) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

// A competitor's laps: a row of lap numbers over a row of times, ten laps a row.
QString VueltasHtml(const TCorredorInforme &corredor)
{
    QString html;
    const TCoche &coche = *corredor.Coche;
    html += QStringLiteral("<h3>%1 – %2</h3>\n<p>%3</p>\n")
                .arg(coche.Numero)
                .arg(Html(NombreVisible(coche.Nombre)),
                     Html(TextoEstadisticas(corredor.Estadisticas, coche.VueltaMejor)));
    if (corredor.Vueltas.empty())
        return html;
    // Rows are cut every PorFila laps; 45 laps give rows of 20, 20 and 5, each a header row of lap
    // numbers over a row of class-coloured times.
    constexpr int PorFila = 20;
    html += QStringLiteral("<table class=\"vueltas\">\n");
    for (std::size_t i = 0; i < corredor.Vueltas.size(); i += PorFila) {
        const std::size_t fin = std::min(corredor.Vueltas.size(), i + PorFila);
        QString numeros = QStringLiteral("<tr>");
        QString tiempos = QStringLiteral("<tr>");
        for (std::size_t k = i; k < fin; ++k) {
            const TVueltaInforme &vuelta = corredor.Vueltas[k];
            numeros += QStringLiteral("<th>%1</th>").arg(vuelta.Vuelta);
            tiempos += QStringLiteral("<td class=\"c%1\">%2</td>")
                           .arg(int(vuelta.Clase))
                           .arg(Html(TextoTiempoInforme(vuelta.TiempoVuelta)));
        }
        html += numeros + QStringLiteral("</tr>\n") + tiempos + QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString CarreraHtml(const TCarreraInforme &carrera, int indice, const TUmbralesCalidad &umbrales,
                    const TOpcionesInforme &opciones)
{
    const TCabeceraInforme &cabecera = carrera.Cabecera;
    // The id carrera<indice> is the anchor the contents list in EscribirHtml links to, so both
    // must use the same zero-based index.
    QString html = QStringLiteral("<section id=\"carrera%1\">\n").arg(indice);
    html += LogoHtml(cabecera.Logo);
    html += QStringLiteral("<h1>%1</h1>\n<p class=\"datos\">%2<br>%3</p>\n")
                .arg(Html(cabecera.Nombre),
                     Html(QCoreApplication::translate("hojaresultados", "Origen: %1")
                              .arg(cabecera.Origen)),
                     Html(QCoreApplication::translate("hojaresultados", "Fecha: %1")
                              .arg(opciones.Idioma.toString(cabecera.Fecha, QLocale::LongFormat))));
    html += QStringLiteral("<h2>%1</h2>\n")
                .arg(Html(QCoreApplication::translate("hojaresultados", "Clasificación final")));
    html += ClasificacionHtml(carrera.Vista);
    // With no cars the section ends after the empty standings table, and both charts and the lap
    // lists are skipped.
    if (carrera.Vista.NumeroCoches() == 0)
        return html + QStringLiteral("</section>\n");

    const QSize tamanoVueltas(900, 420);
    const QString vueltas = QCoreApplication::translate("textosinforme", "Vueltas");
    html += QStringLiteral("<h2>%1</h2>\n<div class=\"grafica\">%2</div>\n")
                .arg(Html(QCoreApplication::translate("hojaresultados", "Gráfica de vueltas")),
                     Svg(tamanoVueltas,
                         QCoreApplication::translate("hojaresultados", "Gráfica de vueltas"),
                         [&](QPainter &canvas) {
                             TPintorGraficaVueltas(carrera.Vista)
                                 .Pintar(canvas, QRectF(QPointF(0, 0), tamanoVueltas), vueltas);
                         }));
    // The position chart grows 18 pixels per car plus 80, kept between 200 and 700: 5 cars give
    // 170 and so 200, 20 cars give 440, and 40 cars give 800 and so 700.
    const QSize tamanoPosiciones(900, std::clamp(carrera.Vista.NumeroCoches() * 18 + 80, 200, 700));
    html +=
        QStringLiteral("<h2>%1</h2>\n<div class=\"grafica\">%2</div>\n")
            .arg(Html(QCoreApplication::translate("hojaresultados", "Gráfica de posiciones")),
                 Svg(tamanoPosiciones,
                     QCoreApplication::translate("hojaresultados", "Gráfica de posiciones"),
                     [&](QPainter &canvas) {
                         TGraficoPosiciones grafico(carrera.Vista, carrera.Pasos, Clock::system());
                         grafico.DibujarEn(canvas, tamanoPosiciones);
                     }));
    html += QStringLiteral("<h2>%1</h2>\n")
                .arg(Html(QCoreApplication::translate("hojaresultados", "Vueltas de cada piloto")));
    // The lambdas above capture by reference, which works because Svg calls them before returning.
    for (const TCorredorInforme &corredor : CorredoresInforme(carrera, umbrales))
        html += VueltasHtml(corredor);
    return html + QStringLiteral("</section>\n");
}

} // namespace

void EscribirPdf(const QString &ruta, const std::vector<TCarreraInforme> &carreras,
                 const TUmbralesCalidad &umbrales, const TOpcionesInforme &opciones)
{
    // The sheet is laid out before the output file is opened.
    const THojaResultados hoja(carreras, umbrales, opciones);
    Salida salida(ruta);
    {
        QPdfWriter pdf(&salida.Dispositivo());
        pdf.setResolution(THojaResultados::Resolucion);
        pdf.setCreator(QStringLiteral("Quenlap"));
        // The document title is the first race's name, or empty when there are no races.
        pdf.setTitle(carreras.empty() ? QString() : carreras.front().Cabecera.Nombre);
        hoja.PrepararDispositivo(pdf);
        QPainter canvas;
        // A painter that cannot start or a page the device refuses both become a write error, so
        // no partial PDF is committed.
        if (!canvas.begin(&pdf) || !hoja.Pintar(canvas, pdf))
            FalloEscritura(ruta,
                           QCoreApplication::translate("informe", "el documento no se pudo crear"));
    }
    salida.Terminar();
}

void EscribirHtml(const QString &ruta, const std::vector<TCarreraInforme> &carreras,
                  const TUmbralesCalidad &umbrales, const TOpcionesInforme &opciones)
{
    Salida salida(ruta);
    // A single race titles the page with its own name; zero or several races use the contents
    // heading.
    const QString titulo = carreras.size() == 1
                               ? carreras.front().Cabecera.Nombre
                               : QCoreApplication::translate("hojaresultados", "Contenido");
    salida.Escribir(QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta "
                                   "charset=\"utf-8\">\n<title>%2</title>\n<style>%3</style>\n"
                                   "</head>\n<body>\n")
                        .arg(opciones.Idioma.bcp47Name(), Html(titulo), Estilo()));
    // The contents list appears only for more than one race, one link per section in the same
    // order as the sections.
    if (carreras.size() > 1) {
        salida.Escribir(QStringLiteral("<h1>%1</h1>\n<ol>\n")
                            .arg(Html(QCoreApplication::translate("hojaresultados", "Contenido"))));
        for (std::size_t i = 0; i < carreras.size(); ++i)
            salida.Escribir(QStringLiteral("<li><a href=\"#carrera%1\">%2</a></li>\n")
                                .arg(i)
                                .arg(Html(carreras[i].Cabecera.Nombre)));
        salida.Escribir(QStringLiteral("</ol>\n"));
    }
    for (std::size_t i = 0; i < carreras.size(); ++i)
        salida.Escribir(CarreraHtml(carreras[i], int(i), umbrales, opciones));
    salida.Escribir(QStringLiteral("</body>\n</html>\n"));
    salida.Terminar();
}

void EscribirCsv(const QString &rutaClasificacion, const QString &rutaVueltas,
                 const std::vector<TCarreraInforme> &carreras, const TUmbralesCalidad &umbrales)
{
    // The race-name column is added only when several races share one file; one race gives no such
    // column.
    const bool conCarrera = carreras.size() > 1;
    const QString segundos = QStringLiteral(" (s)");
    const QStringList titulos = TitulosClasificacion();
    {
        // The standings file is committed in its own scope before the laps file is opened, so a
        // failure on the laps file leaves the standings file already written.
        Salida salida(rutaClasificacion);
        salida.Escribir(MarcaUtf8);
        QStringList cabecera;
        if (conCarrera)
            cabecera << QCoreApplication::translate("informe", "Carrera");
        // Titles 5, 6 and 7 get the seconds suffix because their values are written by Segundos,
        // and an extra column for the lap of the best time sits between titles 6 and 7, matching
        // the order of the row fields below.
        cabecera << titulos[0] << titulos[1] << titulos[2] << titulos[3] << titulos[4]
                 << titulos[5] + segundos << titulos[6] + segundos
                 << QCoreApplication::translate("informe", "Vuelta de la mejor")
                 << titulos[7] + segundos << titulos[8] << titulos[9];
        salida.Escribir(LineaCsv(cabecera));
        for (const TCarreraInforme &carrera : carreras) {
            for (int i = 0; i < carrera.Vista.NumeroCoches(); ++i) {
                const TCoche &c = carrera.Vista.Coche(i);
                QStringList campos;
                if (conCarrera)
                    campos << carrera.Cabecera.Nombre;
                campos << QString::number(c.Posicion) << QString::number(c.Numero)
                       << NombreVisible(c.Nombre) << QString::number(c.Carril)
                       << QString::number(c.VueltasTotales()) << Segundos(c.TiempoTotal)
                       << Segundos(c.MejorVuelta) << QString::number(c.VueltaMejor)
                       << Segundos(c.Media) << c.Diff << c.Gap;
                salida.Escribir(LineaCsv(campos));
            }
        }
        salida.Terminar();
    }
    // The laps file follows the same pattern: byte order mark, header, rows, commit.
    Salida salida(rutaVueltas);
    salida.Escribir(MarcaUtf8);
    QStringList cabecera;
    if (conCarrera)
        cabecera << QCoreApplication::translate("informe", "Carrera");
    cabecera << titulos[1] << titulos[2] << QCoreApplication::translate("informe", "Vuelta")
             << QCoreApplication::translate("informe", "Tiempo de vuelta") + segundos
             << QCoreApplication::translate("informe", "Tiempo de carrera") + segundos
             << QCoreApplication::translate("informe", "Calidad");
    salida.Escribir(LineaCsv(cabecera));
    for (const TCarreraInforme &carrera : carreras) {
        for (const TCorredorInforme &corredor : CorredoresInforme(carrera, umbrales)) {
            // Each competitor's rows are collected into one string and written in a single call.
            QString bloque;
            for (const TVueltaInforme &vuelta : corredor.Vueltas) {
                QStringList campos;
                if (conCarrera)
                    campos << carrera.Cabecera.Nombre;
                campos << QString::number(corredor.Coche->Numero)
                       << NombreVisible(corredor.Coche->Nombre) << QString::number(vuelta.Vuelta)
                       << Segundos(vuelta.TiempoVuelta) << Segundos(vuelta.TiempoCarrera)
                       << NombreClase(vuelta.Clase);
                bloque += LineaCsv(campos);
            }
            salida.Escribir(bloque);
        }
    }
    // Nothing reaches the laps path until this commit succeeds.
    salida.Terminar();
}

} // namespace quenlap
