/*
 * Paints a lap-time chart: one line per competitor of the view, lap on the x axis against lap time
 * on the y axis, over a black field with a dotted grid, labelled axes, an optional average line
 * per competitor and a legend box at the top right. Pintar measures the ranges over every point
 * (Medir), leaves room on the left for the widest time label, then draws axes, series clipped to
 * the field, and legend, in that order, restoring the painter afterwards. Point y values are
 * fractions of a day, turned into seconds with 86400, while Rangos holds seconds. EstiloQt turns
 * the series' line styles into Qt pen styles.
 */
#include "displays/pintorgraficavueltas.h"

#include "base/racetime.h"
#include "displays/colorqt.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quenlap {

namespace {

constexpr double SegundosDia = 86400.0;
const QColor ColorEjes(0, 128, 0);
const QColor ColorRejilla(0, 72, 0);
constexpr int MarcasVueltas = 20;
constexpr int MarcasTiempos = 10;
constexpr double TamanoLetra = 7.0;

// A step of 1, 2 or 5 times a power of ten that cuts the range into at most about n parts.
double PasoRedondo(double rango, int n, double minimo)
{
    const double crudo = std::max(rango / n, minimo);
    const double potencia = std::pow(10.0, std::floor(std::log10(crudo)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        // The tiny tolerance lets a raw step that rounds to just over 2 still take 2.
        if (factor * potencia >= crudo - 1e-12)
            return factor * potencia;
    }
    return 10 * potencia;
}

// A lap time on the time axis, as the page labels it: minutes, seconds and milliseconds.
QString TextoTiempo(double segundos)
{
    // 83.4567 s becomes 83457 ms and "01:23.457"; minutes are padded to two digits and not wrapped
    // at 60.
    const qint64 ms = qRound64(segundos * 1000);
    return QStringLiteral("%1:%2.%3")
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QFont Letra(bool negrita = false)
{
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(TamanoLetra);
    letra.setBold(negrita);
    return letra;
}

void PintarPunto(QPainter &canvas, const TSerieVueltas &serie, const QPointF &centro)
{
    // The series' point width and height are the ellipse's diameters.
    canvas.drawEllipse(centro, serie.AnchoPunto / 2.0, serie.AltoPunto / 2.0);
}

void PonerEstiloPunto(QPainter &canvas, const TSerieVueltas &serie)
{
    canvas.setPen(QPen(ColorQt(serie.BordePunto), 0.5));
    canvas.setBrush(ColorQt(serie.RellenoPunto));
}

} // namespace

QRect CajaLeyenda(const QRect &campo, int n, int anchoMaximo, int altoFila)
{
    // No rows means no box.
    if (n <= 0)
        return {};
    const int derecha = campo.x() + campo.width();
    const int abajo = campo.y() + campo.height();
    // Width: the widest label, a sample cell one and a half rows wide, and 8 pixels of padding.
    const int w = anchoMaximo + altoFila + altoFila / 2 + 8;
    // Six pixels inside the field's top right. For a field at (100, 8) sized 500 by 300, with 3
    // rows of 14 and labels 60 wide: w is 89, so the box spans x 505..593 and y 14..55.
    const QRect caja(QPoint(derecha - 6 - w, campo.y() + 6),
                     QPoint(derecha - 6 - 1, campo.y() + 6 + n * altoFila - 1));
    // A box that would pass the field's left edge, or come within 2 pixels of its bottom, gives a
    // null rectangle, and the legend is not drawn.
    if (caja.left() < campo.x() - 2 || caja.bottom() + 1 > abajo - 2)
        return {};
    return caja;
}

struct TPintorGraficaVueltas::Rangos
{
    // Lap numbers.
    double x0 = 0, x1 = 1;
    // Lap times in seconds.
    double y0 = 0, y1 = 1;
};

TPintorGraficaVueltas::Rangos TPintorGraficaVueltas::Medir() const
{
    double x0 = std::numeric_limits<double>::max(), x1 = -x0;
    double y0 = x0, y1 = -x0;
    for (int i = 0; i < vista.NumeroCoches(); ++i) {
        for (const QPointF &punto : vista.Coche(i).Serie.Puntos) {
            x0 = std::min(x0, punto.x());
            x1 = std::max(x1, punto.x());
            y0 = std::min(y0, punto.y());
            y1 = std::max(y1, punto.y());
        }
    }
    Rangos rangos;
    // With no points at all the ranges stay 0..1 on both axes.
    if (x0 > x1)
        return rangos;
    // The page's fit: every point, the times widened by a tenth and half a lap either side.
    const double centro = (y0 + y1) / 2 * SegundosDia;
    // Half the span is widened by a tenth and kept at least half a second: times from 80 to 84 s
    // give 79.8..84.2; laps 1 to 30 give 0.5..30.5.
    const double medio = std::max((y1 - y0) / 2 * SegundosDia * 1.1, 0.5);
    rangos.x0 = x0 - 0.5;
    rangos.x1 = x1 + 0.5;
    rangos.y0 = centro - medio;
    rangos.y1 = centro + medio;
    return rangos;
}

void TPintorGraficaVueltas::Pintar(QPainter &canvas, const QRectF &area,
                                   const QString &tituloVueltas) const
{
    canvas.save();
    canvas.setClipRect(area);
    canvas.fillRect(area, Qt::black);
    canvas.setFont(Letra());
    const QFontMetricsF medidas = canvas.fontMetrics();
    const Rangos rangos = Medir();
    // Room for the label of the highest time, which is taken as the widest, plus 10 pixels.
    const double izquierda = medidas.horizontalAdvance(TextoTiempo(rangos.y1)) + 10;
    // The bottom leaves two text lines, for tick labels and the title, plus 8 pixels.
    const QRectF campo = area.adjusted(izquierda, 8, -8, -(2 * medidas.height() + 8));

    PintarEjes(canvas, campo, rangos, tituloVueltas);
    canvas.save();
    canvas.setClipRect(campo);
    PintarSeries(canvas, campo, rangos);
    canvas.restore();
    PintarLeyenda(canvas, campo);
    canvas.restore();
}

void TPintorGraficaVueltas::PintarEjes(QPainter &canvas, const QRectF &campo, const Rangos &rangos,
                                       const QString &tituloVueltas) const
{
    const QFontMetricsF medidas = canvas.fontMetrics();
    const QPen rejilla(ColorRejilla, 0.5, Qt::DotLine);
    const QPen ejes(ColorEjes, 1);

    const double pasoX = PasoRedondo(rangos.x1 - rangos.x0, MarcasVueltas, 1);
    // Ticks start at the first multiple of the step at or above the lower end: laps 0.5..30.5 cut
    // into 20 give a step of 2 and ticks 2, 4, ... 30.
    for (double x = std::ceil(rangos.x0 / pasoX) * pasoX; x <= rangos.x1; x += pasoX) {
        const double px = campo.left() + (x - rangos.x0) / (rangos.x1 - rangos.x0) * campo.width();
        canvas.setPen(rejilla);
        canvas.drawLine(QPointF(px, campo.top()), QPointF(px, campo.bottom()));
        canvas.setPen(ejes);
        canvas.drawLine(QPointF(px, campo.bottom()), QPointF(px, campo.bottom() + 3));
        const QString texto = QString::number(qRound64(x));
        canvas.drawText(QPointF(px - medidas.horizontalAdvance(texto) / 2,
                                campo.bottom() + 4 + medidas.ascent()),
                        texto);
    }
    const double pasoY = PasoRedondo(rangos.y1 - rangos.y0, MarcasTiempos, 0.001);
    for (double y = std::ceil(rangos.y0 / pasoY) * pasoY; y <= rangos.y1; y += pasoY) {
        // Pixel y grows downwards, so times are measured up from the field's bottom.
        const double py =
            campo.bottom() - (y - rangos.y0) / (rangos.y1 - rangos.y0) * campo.height();
        canvas.setPen(rejilla);
        canvas.drawLine(QPointF(campo.left(), py), QPointF(campo.right(), py));
        canvas.setPen(ejes);
        canvas.drawLine(QPointF(campo.left() - 3, py), QPointF(campo.left(), py));
        const QString texto = TextoTiempo(y);
        canvas.drawText(QPointF(campo.left() - 5 - medidas.horizontalAdvance(texto),
                                py + medidas.ascent() / 2 - 1),
                        texto);
    }
    canvas.setPen(ejes);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(campo);
    // The title sits in the second text line under the field, below the tick labels.
    canvas.drawText(QRectF(campo.left(), campo.bottom() + 4 + medidas.height(), campo.width(),
                           medidas.height()),
                    Qt::AlignHCenter | Qt::AlignTop, tituloVueltas);
}

void TPintorGraficaVueltas::PintarSeries(QPainter &canvas, const QRectF &campo,
                                         const Rangos &rangos) const
{
    // Maps a point to pixels, turning its day fraction into seconds first so it matches the
    // ranges.
    const auto punto = [&](const QPointF &p) {
        return QPointF(campo.left() + (p.x() - rangos.x0) / (rangos.x1 - rangos.x0) * campo.width(),
                       campo.bottom() - (p.y() * SegundosDia - rangos.y0) /
                                            (rangos.y1 - rangos.y0) * campo.height());
    };
    for (int i = 0; i < vista.NumeroCoches(); ++i) {
        const TCoche &coche = vista.Coche(i);
        const TSerieVueltas &serie = coche.Serie;
        // The average is in the points' units, as it goes through the same mapping; zero or less
        // draws no line.
        if (coche.Media > 0) {
            const double py = punto(QPointF(0, coche.Media)).y();
            canvas.setPen(QPen(ColorQt(coche.MarcaMedia.ColorPluma), 0.75,
                               EstiloQt(coche.MarcaMedia.Estilo)));
            canvas.drawLine(QPointF(campo.left(), py), QPointF(campo.right(), py));
        }
        // Laps that fall within a fraction of a unit of the last one kept add nothing to the
        // line but would swell a long race's document.
        QPolygonF linea;
        QPolygonF puntos;
        for (const QPointF &p : serie.Puntos) {
            const QPointF q = punto(p);
            // A point joins the line only when it moves at least half a unit from the last point
            // kept in either direction.
            if (linea.isEmpty() || std::abs(q.x() - linea.last().x()) >= 0.5 ||
                std::abs(q.y() - linea.last().y()) >= 0.5)
                linea << q;
            // Points closer than 2 units would lie under their neighbours' circles.
            if (serie.PuntosVisibles && (puntos.isEmpty() || q.x() - puntos.last().x() >= 2))
                puntos << q;
        }
        canvas.setPen(QPen(ColorQt(serie.ColorLinea), 0.75, EstiloQt(serie.Estilo)));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawPolyline(linea);
        PonerEstiloPunto(canvas, serie);
        for (const QPointF &q : std::as_const(puntos))
            PintarPunto(canvas, serie, q);
    }
}

void TPintorGraficaVueltas::PintarLeyenda(QPainter &canvas, const QRectF &campo) const
{
    const QFontMetricsF medidas = canvas.fontMetrics();
    int anchoMaximo = 0;
    for (int i = 0; i < vista.NumeroCoches(); ++i)
        anchoMaximo =
            std::max(anchoMaximo, qCeil(medidas.horizontalAdvance(vista.Coche(i).Serie.Leyenda)));
    // Legend row height: the font's height rounded up, plus 2.
    const int b = qCeil(medidas.height()) + 2;
    const QRect caja = CajaLeyenda(campo.toRect(), vista.NumeroCoches(), anchoMaximo, b);
    if (caja.isNull())
        return;
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::white);
    // Shrunk by one so the 1-pixel border stays inside the box.
    canvas.drawRect(caja.adjusted(0, 0, -1, -1));
    // The sample cell is one and a half rows wide and 2 pixels less than a row tall; it moves down
    // one row per competitor.
    QRectF celda(QPointF(caja.left() + 1, caja.top() + 1), QSizeF(b + b / 2, b - 2));
    for (int i = 0; i < vista.NumeroCoches(); ++i) {
        const TSerieVueltas &serie = vista.Coche(i).Serie;
        const QPointF centro = celda.center();
        canvas.setPen(QPen(ColorQt(serie.ColorLinea), 0.75, EstiloQt(serie.Estilo)));
        canvas.drawLine(QPointF(celda.left(), centro.y()), QPointF(celda.right(), centro.y()));
        if (serie.PuntosVisibles) {
            PonerEstiloPunto(canvas, serie);
            PintarPunto(canvas, serie, centro);
        }
        canvas.setPen(Qt::black);
        canvas.setBrush(Qt::NoBrush);
        // Labels start 3 pixels right of the sample cell, on the row's text line.
        canvas.drawText(QPointF(celda.right() + 3, celda.top() + medidas.ascent()), serie.Leyenda);
        celda.translate(0, b);
    }
}

Qt::PenStyle EstiloQt(EstiloLinea estilo)
{
    switch (estilo) {
    case EstiloLinea::Solida:
        return Qt::SolidLine;
    case EstiloLinea::Punteada:
        return Qt::DotLine;
    case EstiloLinea::RayaPunto:
        return Qt::DashDotLine;
    }
    // Values outside the three named styles draw solid.
    return Qt::SolidLine;
}

} // namespace quenlap
