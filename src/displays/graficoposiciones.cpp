/*
 * The position chart. It lays out margins, font, label step and pixels per lap from the chart's
 * size and its competitor count, then draws the lap labels, one name cell per competitor and one
 * polyline per competitor through the place it crossed in at each lap. DibujarPosiciones sizes the
 * image and calls Maquetar. PintarPosiciones then throttles with the clock: it either records the
 * paint as owed (pendiente) or marks porDibujar, so the drawing itself happens in Dibujar only
 * when Imagen is asked for. DibujarEn draws straight onto another painter with no throttle. Places
 * come from ActualizarPasos and Puestos, which cache each lap number's crossing list as car ids.
 */
#include "displays/graficoposiciones.h"

#include "base/clock.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"
#include "model/vueltacorredor.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <array>
#include <cmath>

namespace quenlap {

namespace {

// A chart narrower or lower than this many pixels is not drawn, by DibujarPosiciones and DibujarEn
// alike.
constexpr int TamanoMinimo = 100;
// Points of the font when the rows leave room for more.
constexpr int PuntosMaximos = 12;
// Pixel size of the black ring that marks the lap a competitor has reached.
constexpr int DiametroFinal = 8;

// The car colours of the standings (replay cars and this chart), by 0-based table entry.
constexpr std::array<QRgb, 20> ColoresCoche = {
    qRgb(192, 192, 192), qRgb(0, 255, 0),    qRgb(255, 255, 0),   qRgb(255, 0, 0),
    qRgb(0, 255, 255),   qRgb(255, 0, 255),  qRgb(0, 0, 255),     qRgb(255, 254, 255),
    qRgb(255, 160, 0),   qRgb(0, 160, 95),   qRgb(0, 0, 0),       qRgb(255, 0, 0),
    qRgb(56, 48, 219),   qRgb(42, 248, 16),  qRgb(255, 147, 0),   qRgb(67, 122, 0),
    qRgb(160, 160, 160), qRgb(16, 255, 255), qRgb(127, 127, 145), qRgb(255, 0, 241)};

// The table's black entry would vanish on the chart's black field.
constexpr QRgb SustitutoNegro = qRgb(255, 128, 192);

// Rounds toward zero, so negative values go up: -2.7 gives -2 and 2.7 gives 2.
int Trunc(double valor)
{
    return int(std::trunc(valor));
}

} // namespace

TGraficoPosiciones::TGraficoPosiciones(const VistaClasificacion &vista, const VistaPasos &pasos,
                                       const Clock &clock)
    : vista(vista), pasos(pasos), clock(clock), generacion(vista.Generacion())
{}

// Entry 0 is never used. Index 0 takes entry 1, index 18 takes entry 19, and index 20 takes 20 %
// 19 + 1 = 2. Index 9 lands on entry 10, the black one, which is swapped for SustitutoNegro.
QColor TGraficoPosiciones::ColorPosicion(int indice)
{
    // Entries 1 to 19 serve positions 0 to 18; later positions go round them again.
    const int entrada = indice < 0 ? 1 : indice % (int(ColoresCoche.size()) - 1) + 1;
    const QRgb color = ColoresCoche[std::size_t(entrada)];
    return QColor(color == qRgb(0, 0, 0) ? SustitutoNegro : color);
}

void TGraficoPosiciones::PonerTamano(QSize tamano, int dpiPantalla)
{
    AnchoGrafico = tamano.width();
    AltoGrafico = tamano.height();
    // A zero or negative resolution falls back to 96 pixels per inch.
    dpi = dpiPantalla > 0 ? dpiPantalla : 96;
}

QString TGraficoPosiciones::Etiqueta(const TCoche &coche) const
{
    // Lane, a dash, then the name: lane 3 named "Rojo" gives "3-Rojo".
    return QString::number(coche.Carril) + QLatin1Char('-') + coche.Nombre;
}

// Picks the longest name by character count, not by pixel width; a tie keeps the earlier
// competitor and empty names are skipped. The pixel width of that competitor's whole label is
// returned, or a fifth of the chart's width when every name is empty.
int TGraficoPosiciones::AnchoNombres(const QFontMetrics &medidas) const
{
    const TCoche *mayor = nullptr;
    for (int i = 0; i < vista.NumeroCoches(); ++i) {
        const TCoche &coche = vista.Coche(i);
        if (!coche.Nombre.isEmpty() && (!mayor || coche.Nombre.size() > mayor->Nombre.size()))
            mayor = &coche;
    }
    return mayor ? medidas.horizontalAdvance(Etiqueta(*mayor)) : Trunc(0.2 * AnchoGrafico);
}

bool TGraficoPosiciones::DibujarPosiciones(bool Forzar, bool paginaActiva)
{
    if (AnchoGrafico < TamanoMinimo || AltoGrafico < TamanoMinimo || vista.NumeroCoches() == 0)
        return false;
    if (!Forzar && !paginaActiva)
        return false;

    // The image is rebuilt and blackened only when the size changed, so a plain repaint keeps the
    // old image until Dibujar fills it.
    if (bitmap.size() != QSize(AnchoGrafico, AltoGrafico)) {
        bitmap = QImage(AnchoGrafico, AltoGrafico, QImage::Format_RGB32);
        // Pixels per inch over metres per inch: 96 dpi gives qRound(3779.5) = 3780 dots per metre.
        const int puntosPorMetro = qRound(dpi / 0.0254);
        bitmap.setDotsPerMeterX(puntosPorMetro);
        bitmap.setDotsPerMeterY(puntosPorMetro);
        bitmap.fill(Qt::black);
    }
    // Runs after the resize because it measures the font on the image.
    Maquetar(bitmap);

    // Clearing the last paint time lets the throttle in PintarPosiciones pass this paint through
    // at once.
    if (Forzar)
        UltimoDibujo.reset();
    PintarPosiciones();
    return true;
}

bool TGraficoPosiciones::DibujarEn(QPainter &canvas, QSize tamano)
{
    // This overwrites AnchoGrafico, AltoGrafico and dpi with the target's, so the layout stays set
    // for that device until the next DibujarPosiciones.
    PonerTamano(tamano, canvas.device()->logicalDpiY());
    if (AnchoGrafico < TamanoMinimo || AltoGrafico < TamanoMinimo || vista.NumeroCoches() == 0)
        return false;
    // Pintar reads Resaltado and the id caches, so a rebuilt standings list must drop them first.
    OlvidarCochesAnteriores();
    Maquetar(*canvas.device());
    canvas.save();
    canvas.setClipRect(QRect(QPoint(0, 0), tamano));
    canvas.fillRect(QRect(QPoint(0, 0), tamano), Qt::black);
    Pintar(canvas, AnchoGrafico);
    // Later measurements go back to the image rather than through this call's device.
    medidas = &bitmap;
    canvas.restore();
    return true;
}

void TGraficoPosiciones::Maquetar(const QPaintDevice &dispositivo)
{
    medidas = &dispositivo;
    // MargenX is 5% of the width; MargenY is 10% of the height plus 15 pixels.
    MargenX = Trunc(0.05 * AnchoGrafico);
    MargenY = Trunc(0.1 * AltoGrafico) + 15;

    // Pixels per row, truncated, then turned into points. At a height of 600, MargenY is 75; 20
    // cars get 450 / 20 = 22 px, which is 16 points, so the font stays at 12. With 40 cars, 11 px
    // is 8 points, so the branch below applies.
    const int s = Trunc(((AltoGrafico - 2 * MargenY) / vista.NumeroCoches()) * 72.0 / dpi);
    Fuente = QFont();
    Fuente.setBold(true);
    if (s <= PuntosMaximos) {
        // The platform's negative size: a character cell, leading included, of s points.
        const int celda = std::max(1, qRound(s * dpi / 72.0));
        Fuente.setPixelSize(celda);
        const int alto = QFontMetrics(Fuente, medidas).height();
        if (alto > celda)
            Fuente.setPixelSize(std::max(1, celda * celda / alto));
    } else {
        Fuente.setPointSize(PuntosMaximos);
    }
    const QFontMetrics metricas(Fuente, medidas);
    // Rows are 10% taller than the font. A lap label is given the width of "0000" plus 5%, room
    // for a four-digit lap number.
    AltoLinea = Trunc(1.1 * metricas.height());
    AnchoLeyenda = AnchoNombres(metricas) + 4;
    AnchoEtiqueta = Trunc(1.05 * metricas.horizontalAdvance(QStringLiteral("0000")));
}

bool TGraficoPosiciones::PintarPosiciones()
{
    // There is nothing to paint before Maquetar has run once and the image exists.
    if (AnchoEtiqueta == 0 || bitmap.isNull())
        return false;
    const qint64 ahora = clock.monotonicMs();
    // A paint asked for within IntervaloDibujo of the last one only records that a paint is owed;
    // EsperaPendiente and PintarPendiente make it later.
    if (UltimoDibujo && ahora - *UltimoDibujo < IntervaloDibujo) {
        pendiente = true;
        return false;
    }
    UltimoDibujo = ahora;
    pendiente = false;
    // The drawing waits for the next Imagen call.
    porDibujar = true;
    OlvidarCochesAnteriores();
    // Refreshes the label fields for the current lap count; Pintar measures again before drawing.
    Medir(pasos.FilasVueltas(), bitmap.width());
    return true;
}

void TGraficoPosiciones::OlvidarCochesAnteriores()
{
    // Resaltado and idsCoches hold car pointers and pasosVistos holds lap pointers from the view.
    // A new generation clears them all, so ids restart at 0.
    if (vista.Generacion() != generacion) {
        generacion = vista.Generacion();
        Resaltado = nullptr;
        pasosVistos.clear();
        pasosIds.clear();
        idsCoches.clear();
    }
}

// U is the width right of the legend. Take width 1000, MargenX 50, AnchoLeyenda 150 and
// AnchoEtiqueta 40: U is 750, which fits 18 labels. For 100 laps that gives 7.5 px per lap and a
// rounded-up step of 6. For 10 laps the step is 1, so every lap is labelled; with 0 laps there are
// no labels. False only when not one label fits, which stops Pintar.
bool TGraficoPosiciones::Medir(int L, int ancho)
{
    const int U = ancho - 2 * MargenX - AnchoLeyenda;
    NumEtiquetas = U / AnchoEtiqueta;
    if (NumEtiquetas <= 0)
        return false;
    PixelesVuelta = L > 0 ? double(U) / L : 0;
    PasoEtiquetas = L > 0 ? (L + NumEtiquetas - 1) / NumEtiquetas : 0;
    if (PasoEtiquetas <= 1) {
        NumEtiquetas = L;
        PasoEtiquetas = 1;
    }
    return true;
}

const QImage &TGraficoPosiciones::Imagen()
{
    // Draws lazily, only when a paint marked porDibujar since the last call.
    if (porDibujar)
        Dibujar();
    return bitmap;
}

void TGraficoPosiciones::Dibujar()
{
    // Cleared first, so a paint asked for while drawing is not lost.
    porDibujar = false;
    OlvidarCochesAnteriores();
    bitmap.fill(Qt::black);
    QPainter canvas(&bitmap);
    Pintar(canvas, bitmap.width());
}

void TGraficoPosiciones::Pintar(QPainter &canvas, int ancho)
{
    const int L = pasos.FilasVueltas();
    if (!Medir(L, ancho))
        return;
    PintarEtiquetas(canvas, L, ancho);

    canvas.setFont(Fuente);
    const std::vector<std::vector<int>> puestos = Puestos();
    const int coches = vista.NumeroCoches();
    for (int i = 0; i < coches; ++i) {
        const TCoche &coche = vista.Coche(i);
        // Every other competitor first, in its standings colour and 1 px wide.
        if (&coche != Resaltado)
            PintarCorredor(canvas, coche, ColorPosicion(i), 1, puestos[std::size_t(i)]);
    }
    // The highlighted competitor last, white and 2 px wide, so its line lies on top of all others.
    for (int i = 0; i < coches && Resaltado; ++i) {
        if (&vista.Coche(i) == Resaltado)
            PintarCorredor(canvas, *Resaltado, Qt::white, 2, puestos[std::size_t(i)]);
    }
}

void TGraficoPosiciones::PintarEtiquetas(QPainter &canvas, int L, int ancho)
{
    QFont normal = Fuente;
    normal.setBold(false);
    canvas.setFont(normal);
    canvas.setPen(QPen(Qt::yellow, 1));
    const QFontMetrics metricas(normal, medidas);
    const int columnas = pasos.ColumnasRejilla();
    for (int k = 1; k <= NumEtiquetas; ++k) {
        // With step 6 and 100 laps, k = 17 gives lap 102, so the labels stop at 96.
        const int vuelta = k * PasoEtiquetas;
        // A step rounded up would label laps past the last one, outside the chart.
        if (vuelta > L)
            break;
        // Lap n sits at n pixels-per-lap, rounded, right of the legend; the car lines use the same
        // formula, so their points meet the grid lines.
        const int x = Trunc(vuelta * PixelesVuelta + 0.5) + MargenX + AnchoLeyenda;
        // The baseline puts the number in the line just above the top rule.
        canvas.drawText(x, MargenY - AltoLinea + metricas.ascent(), QString::number(vuelta));
        canvas.drawLine(x, MargenY, x, MargenY + (columnas - 1) * AltoLinea);
    }
    // Both horizontal rules run from the left margin to 97.5% of the width. The lower one sits
    // ColumnasRejilla rows below the upper, plus 4 px.
    const int derecha = Trunc(0.975 * ancho);
    canvas.drawLine(MargenX, MargenY, derecha, MargenY);
    const int abajo = MargenY + columnas * AltoLinea + 4;
    canvas.drawLine(MargenX, abajo, derecha, abajo);
}

void TGraficoPosiciones::ActualizarPasos()
{
    const std::vector<std::vector<TVueltaCorredor *>> &porNumero = pasos.VueltasPorNumero();
    // A shorter list of lap numbers drops the trailing caches; new numbers start empty.
    pasosVistos.resize(porNumero.size());
    pasosIds.resize(porNumero.size());
    for (std::size_t n = 0; n < porNumero.size(); ++n) {
        // Only a list that changed is read again: reading every lap record of a long race at each
        // paint cost more than drawing it.
        if (pasosVistos[n] == porNumero[n])
            continue;
        pasosVistos[n] = porNumero[n];
        std::vector<int> &ids = pasosIds[n];
        ids.clear();
        for (const TVueltaCorredor *vuelta : porNumero[n]) {
            // The first sight of a car gives it the next free id; later sights keep the id it
            // already has.
            const auto [entrada, nuevo] =
                idsCoches.try_emplace(vuelta->Coche, int(idsCoches.size()));
            ids.push_back(entrada->second);
        }
    }
}

std::vector<std::vector<int>> TGraficoPosiciones::Puestos()
{
    ActualizarPasos();
    // Maps an id to the car's current standings index; -1 marks a car the view no longer shows.
    std::vector<int> indicePorId(idsCoches.size(), -1);
    const int coches = vista.NumeroCoches();
    for (int i = 0; i < coches; ++i) {
        const auto encontrado = idsCoches.find(&vista.Coche(i));
        if (encontrado != idsCoches.end())
            indicePorId[std::size_t(encontrado->second)] = i;
    }

    // Indexed [standings index][lap number - 1], with 0 where the car has no lap of that number.
    std::vector<std::vector<int>> puestos(std::size_t(coches),
                                          std::vector<int>(pasosIds.size(), 0));
    for (std::size_t n = 0; n < pasosIds.size(); ++n) {
        const std::vector<int> &ids = pasosIds[n];
        for (std::size_t k = 0; k < ids.size(); ++k) {
            // For list [B, A, B], B gets place 1, A gets place 2, and B's second record is
            // ignored.
            const int indice = indicePorId[std::size_t(ids[k])];
            // The first record of a competitor in the list is its place.
            if (indice >= 0 && puestos[std::size_t(indice)][n] == 0)
                puestos[std::size_t(indice)][n] = int(k) + 1;
        }
    }
    return puestos;
}

void TGraficoPosiciones::PintarCorredor(QPainter &canvas, const TCoche &Coche, const QColor &Color,
                                        int Grosor, const std::vector<int> &puestos)
{
    // Rows follow lanes (Carril is 1-based), not standings order.
    const int y0 = MargenY + (Coche.Carril - 1) * AltoLinea + 4;
    canvas.setPen(QPen(Color, 1));
    const QRect celda(MargenX, y0, AnchoLeyenda, AltoLinea);
    canvas.save();
    // The label is clipped to the legend cell so a long name cannot run into the chart.
    canvas.setClipRect(celda);
    canvas.drawText(celda, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Etiqueta(Coche));
    canvas.restore();

    if (puestos.empty())
        return;
    QPolygon linea;
    linea.reserve(int(puestos.size()) + 1);
    // The line starts at the legend's right edge, level with the car's own row.
    linea << QPoint(MargenX + AnchoLeyenda, y0 + AltoLinea / 2);
    std::optional<QPoint> final;
    for (std::size_t i = 0; i < puestos.size(); ++i) {
        const int k = puestos[i];
        if (k == 0)
            continue;
        const int n = int(i) + 1;
        // The y value is the row of the place: with MargenY 75 and AltoLinea 20, place 3 is at 75
        // + 40 + 10 + 4 = 129.
        const QPoint punto(Trunc(n * PixelesVuelta + 0.5) + MargenX + AnchoLeyenda,
                           MargenY + (k - 1) * AltoLinea + AltoLinea / 2 + 4);
        // Laps that fall on the same pixel make no new segment.
        if (punto != linea.last())
            linea << punto;
        // The lap equal to the car's lap count gets the black ring.
        if (Coche.Vueltas == n)
            final = punto;
    }
    QPen pluma(Color, Grosor);
    // A one-pixel line of thousands of laps is drawn pixel by pixel, not as an outline filled.
    pluma.setCosmetic(Grosor == 1);
    canvas.setPen(pluma);
    canvas.drawPolyline(linea);
    if (final) {
        // The brush is set only for the ring and reset to none afterwards, so later text and lines
        // are not filled.
        canvas.setBrush(Qt::black);
        canvas.drawEllipse(
            QRect(final->x(), final->y() - DiametroFinal / 2, DiametroFinal, DiametroFinal));
        canvas.setBrush(Qt::NoBrush);
    }
}

bool TGraficoPosiciones::GMouseMove(int X, int Y)
{
    if (AltoLinea == 0)
        return false;
    // With MargenY 75 and AltoLinea 20, Y = 118 gives 43 / 20 + 1 = 3. Division truncates toward
    // zero, so a point up to one row above the top rule still reads as row 1.
    int r = (Y - MargenY) / AltoLinea + 1;
    // Row 0 means no competitor, which clears the highlight below.
    if (r < 0 || r > vista.NumeroCoches())
        r = 0;
    // Only a pointer over the legend column changes anything.
    if (X < MargenX || X > MargenX + AnchoLeyenda)
        return false;
    OlvidarCochesAnteriores();
    if (Resaltado && Resaltado->Carril == r)
        return false;
    Resaltado = nullptr;
    // The first competitor whose lane equals the row is highlighted.
    for (int i = 0; i < vista.NumeroCoches() && r != 0 && !Resaltado; ++i) {
        if (vista.Coche(i).Carril == r)
            Resaltado = &vista.Coche(i);
    }
    // This may be throttled, leaving the paint owed and returning false.
    return PintarPosiciones();
}

std::optional<qint64> TGraficoPosiciones::EsperaPendiente() const
{
    if (!pendiente)
        return std::nullopt;
    // With no earlier paint the interval counts as over, so the wait is 0.
    const qint64 pasado = UltimoDibujo ? clock.monotonicMs() - *UltimoDibujo : IntervaloDibujo;
    return std::max<qint64>(0, IntervaloDibujo - pasado);
}

bool TGraficoPosiciones::PintarPendiente()
{
    const std::optional<qint64> espera = EsperaPendiente();
    if (!espera || *espera > 0)
        return false;
    return PintarPosiciones();
}

} // namespace quenlap
