#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include <optional>
#include <unordered_map>
#include <vector>

class QPaintDevice;
class QPainter;

namespace quenlap {

class Clock;
class TCoche;
class TVueltaCorredor;
class VistaClasificacion;

// What the position chart reads of the laps besides the standings: the size of the lap grid and
// the laps of each lap number in crossing order.
class VistaPasos
{
public:
    virtual ~VistaPasos() = default;

    // The lap grid's lap rows (its row count - 1): the laps drawn.
    virtual int FilasVueltas() const = 0;
    // The lap grid's column count, the lap-number column included.
    virtual int ColumnasRejilla() const = 0;
    // Entry n-1: the laps of lap number n in crossing order.
    virtual const std::vector<std::vector<TVueltaCorredor *>> &VueltasPorNumero() const = 0;
};

// The position chart: one row per competitor (lane and name) and, to its right, one line per
// competitor following, lap after lap, the place it crossed the line in. Painted into an image at
// most once every IntervaloDibujo; a paint skipped for that reason is owed and made by
// PintarPendiente once the interval has passed, so the chart never stays behind the race. A paint
// is drawn when the image is next asked for, so a chart nobody looks at costs no drawing.
class TGraficoPosiciones
{
public:
    TGraficoPosiciones(const VistaClasificacion &vista, const VistaPasos &pasos,
                       const Clock &clock);
    TGraficoPosiciones(const TGraficoPosiciones &) = delete;
    TGraficoPosiciones &operator=(const TGraficoPosiciones &) = delete;

    // AnchoGrafico and AltoGrafico; dpi is the screen's pixels per inch for the font size.
    void PonerTamano(QSize tamano, int dpi = 96);
    // Lays the chart out for the current size and paints it. Runs only on a chart of at least
    // 100 x 100 with competitors, and only when forced or when the chart's page is the active
    // one. True when it ran past that check.
    bool DibujarPosiciones(bool Forzar, bool paginaActiva);
    // The whole chart laid out for tamano at the painter's resolution and drawn onto the painter
    // from its origin: vectors for a document or a printer, with the highlight, not limited by
    // IntervaloDibujo. False when there is nothing to draw (no competitor, under 100 x 100).
    bool DibujarEn(QPainter &canvas, QSize tamano);
    // Paints with the current layout unless the last paint is less than IntervaloDibujo ago.
    // True when it painted (the image shows the race as it is when next asked for).
    bool PintarPosiciones();
    // The highlight under the mouse; true when it painted.
    bool GMouseMove(int X, int Y);
    // The standings pass forgets the highlight.
    void QuitarResaltado() { Resaltado = nullptr; }

    // Milliseconds until an owed paint may be made, or nullopt when none is owed.
    std::optional<qint64> EsperaPendiente() const;
    // Makes the owed paint when its time has come; true when it painted.
    bool PintarPendiente();

    // The picture of the last paint.
    const QImage &Imagen();
    const TCoche *Resaltado = nullptr;

    // The layout, as DibujarPosiciones and PintarPosiciones leave it.
    int AnchoGrafico = 0;
    int AltoGrafico = 0;
    int MargenX = 0;
    int MargenY = 0;
    int AltoLinea = 0;
    int AnchoLeyenda = 0;
    int AnchoEtiqueta = 0;
    int PasoEtiquetas = 0;
    int NumEtiquetas = 0;
    double PixelesVuelta = 0;
    QFont Fuente;
    const qint64 IntervaloDibujo = 100;

    // The colour of the competitor at a 0-based standings index.
    static QColor ColorPosicion(int indice);

private:
    void PintarCorredor(QPainter &canvas, const TCoche &Coche, const QColor &Color, int Grosor,
                        const std::vector<int> &puestos);
    // Steps 2 to 4 of a paint: the lap labels' count and step and the pixels per lap.
    bool Medir(int L, int ancho);
    // Steps 3 to 6 of DibujarPosiciones: margins, font, rows and labels, measured on dispositivo.
    void Maquetar(const QPaintDevice &dispositivo);
    void Pintar(QPainter &canvas, int ancho);
    // Resaltado goes when the competitors have been rebuilt.
    void OlvidarCochesAnteriores();
    void Dibujar();
    void PintarEtiquetas(QPainter &canvas, int L, int ancho);
    // The 1-based place of each lap of the competitor (0 where it has no lap), by lap number.
    std::vector<std::vector<int>> Puestos();
    // Brings the remembered crossing order up to the lists of the laps.
    void ActualizarPasos();
    QString Etiqueta(const TCoche &coche) const;
    int AnchoNombres(const QFontMetrics &medidas) const;

    const VistaClasificacion &vista;
    const VistaPasos &pasos;
    const Clock &clock;
    QImage bitmap;
    // Where the fonts are measured: the image, or the device DibujarEn draws on.
    const QPaintDevice *medidas = &bitmap;
    int dpi = 96;
    std::optional<qint64> UltimoDibujo;
    bool pendiente = false;
    bool porDibujar = false;
    // The lists of the laps as last read, and the same as competitor ids, by lap number; ids
    // number the competitors in the order they were met.
    std::vector<std::vector<TVueltaCorredor *>> pasosVistos;
    std::vector<std::vector<int>> pasosIds;
    std::unordered_map<const TCoche *, int> idsCoches;
    int generacion = 0;
};

} // namespace quenlap
