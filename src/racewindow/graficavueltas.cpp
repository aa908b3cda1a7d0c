/*
 * The lap-time chart of a race window: each competitor's lap points are copied into a QCustomPlot
 * graph with a horizontal line at its mean time, and a right-click menu shows or hides series and
 * mean lines. Every change goes through Actualizar, which syncs the series (with points only while
 * the chart is visible) and merges redraws into one queued call, after which a single-shot timer
 * holds off the next one for IntervaloReplotMs. Replot syncs again, refits the axes unless the
 * user zoomed or dragged, mirrors the ranges on the top and right axes and thins the drawn points.
 * LeyendaGrafica draws the legend after each redraw and keeps its box for RectanguloLeyenda.
 */
#include "racewindow/graficavueltas.h"

#include "base/colors.h"
#include "displays/colorqt.h"
#include "displays/pintorgraficavueltas.h"
#include "model/coche.h"
#include "racewindow/qcustomplotqt.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace quenlap {

namespace {

// Lap times arrive as fractions of a day; multiplied by this they become seconds for the time
// ticker, e.g. 0.001 day gives 86.4 s.
constexpr double SegundosDia = 86400.0;
// The least time between two redraws of the plot while laps arrive.
constexpr int IntervaloReplotMs = 100;
const QColor ColorEjes(0, 128, 0);
const QColor ColorRejilla(0, 72, 0);

// The points of a series as one small picture, stamped at each point: far quicker than drawing
// thousands of ellipses.
QCPScatterStyle EstiloPuntos(const TSerieVueltas &serie)
{
    // The picture is one pixel larger than the ellipse each way so the stroke, offset by half a
    // pixel, fits: a 5×5 point gets a 6×6 picture with the ellipse from 0.5 to 5.5.
    QPixmap punto(serie.AnchoPunto + 1, serie.AltoPunto + 1);
    punto.fill(Qt::transparent);
    QPainter pintor(&punto);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(ColorQt(serie.BordePunto));
    pintor.setBrush(ColorQt(serie.RellenoPunto));
    pintor.drawEllipse(QRectF(0.5, 0.5, serie.AnchoPunto, serie.AltoPunto));
    return QCPScatterStyle(punto);
}

// Gives an axis the green pens and labels, a dotted darker grid and no zero line.
void PintarEje(QCPAxis *eje)
{
    eje->setBasePen(QPen(ColorEjes));
    eje->setTickPen(QPen(ColorEjes));
    eje->setSubTickPen(QPen(ColorEjes));
    eje->setTickLabelColor(ColorEjes);
    eje->setLabelColor(ColorEjes);
    eje->grid()->setPen(QPen(ColorRejilla, 0, Qt::DotLine));
    eje->grid()->setZeroLinePen(Qt::NoPen);
}

} // namespace

// The legend box of the series shown, drawn over the plot's field after every redraw (also into
// pictures made with toPixmap).
class LeyendaGrafica final : public QCPLayerable
{
public:
    // Placed on the plot's "legend" layer, so it is drawn above the graphs and axes.
    explicit LeyendaGrafica(QCustomPlot *plot) : QCPLayerable(plot, QStringLiteral("legend")) {}

    // The box drawn last; it stays null when CajaLeyenda returns a null rectangle, and then
    // nothing is drawn.
    QRect caja;

protected:
    // Box and text stay unsmoothed, so one-pixel lines remain sharp.
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override
    {
        painter->setAntialiasing(false);
    }

    void draw(QCPPainter *painter) override { DibujarLeyenda(*painter); }

private:
    void DibujarLeyenda(QCPPainter &canvas)
    {
        QCustomPlot *plot = parentPlot();
        std::vector<QCPGraph *> mostradas;
        const QFontMetrics medidas(plot->font());
        int anchoMaximo = 0;
        for (int i = 0; i < plot->graphCount(); ++i) {
            QCPGraph *serie = plot->graph(i);
            if (!serie->visible())
                continue;
            mostradas.push_back(serie);
            anchoMaximo = std::max(anchoMaximo, medidas.horizontalAdvance(serie->name()));
        }
        // Each row is the font height plus 2: for a 13-pixel font, rows are 15 px apart and the
        // symbol cell spans 23 px across and 13 px down, with the name starting 3 px to its right.
        const int b = medidas.height() + 2;
        caja = CajaLeyenda(plot->axisRect()->rect(), int(mostradas.size()), anchoMaximo, b);
        if (caja.isNull())
            return;

        canvas.setFont(plot->font());
        canvas.setPen(QPen(Qt::black, 1));
        canvas.setBrush(Qt::white);
        // A stroked rectangle is one pixel larger than the one given.
        canvas.drawRect(caja.adjusted(0, 0, -1, -1));
        QRect celda(QPoint(caja.left() + 1, caja.top() + 1),
                    QPoint(caja.left() + 1 + b + b / 2, caja.top() + b - 2));
        for (QCPGraph *serie : mostradas) {
            PintarSimbolo(canvas, *serie, celda);
            canvas.setPen(Qt::black);
            canvas.setBrush(Qt::NoBrush);
            canvas.drawText(QPoint(celda.right() + 1 + 2, celda.top() + medidas.ascent()),
                            serie->name());
            celda.translate(0, b);
        }
    }

    // Draws the series' line across the middle of the cell and its point shape at the centre, as
    // it looks on the plot.
    static void PintarSimbolo(QCPPainter &canvas, const QCPGraph &serie, const QRect &celda)
    {
        const QPointF centro = QRectF(celda).center();
        canvas.setPen(serie.pen());
        canvas.drawLine(QLineF(celda.left(), centro.y(), celda.right(), centro.y()));
        serie.scatterStyle().applyTo(&canvas, serie.pen());
        serie.scatterStyle().drawShape(&canvas, centro);
    }
};

// CrearPlot must run before CrearMenu, which hooks the plot's context-menu signal, and
// retranslateUi last, since it sets texts on both.
TGraficaVueltas::TGraficaVueltas(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CrearPlot();
    layout->addWidget(XYPlot);
    CrearMenu();
    retranslateUi();
}

TGraficaVueltas::~TGraficaVueltas() = default;

void TGraficaVueltas::CrearPlot()
{
    // Started after every redraw; while it runs Actualizar queues nothing, and its timeout redraws
    // only what changed meanwhile.
    EsperaReplot = new QTimer(this);
    EsperaReplot->setSingleShot(true);
    EsperaReplot->setInterval(IntervaloReplotMs);
    connect(EsperaReplot, &QTimer::timeout, this, &TGraficaVueltas::ReplotSiHaceFalta);

    XYPlot = new QCustomPlot(this);
    // Thousands of points a series: plain pixels draw many times faster than smoothed ones.
    XYPlot->setNotAntialiasedElements(QCP::aePlottables | QCP::aeItems | QCP::aeScatters |
                                      QCP::aeGrid | QCP::aeSubGrid);
    XYPlot->setBackground(Qt::black);
    XYPlot->axisRect()->setBackground(Qt::black);
    XYPlot->setNoAntialiasingOnDrag(true);
    XYPlot->xAxis2->setVisible(true);
    XYPlot->yAxis2->setVisible(true);
    XYPlot->xAxis2->setTickLabels(false);
    XYPlot->yAxis2->setTickLabels(false);
    for (QCPAxis *eje : XYPlot->axisRect()->axes())
        PintarEje(eje);
    XYPlot->xAxis->grid()->setVisible(true);
    XYPlot->yAxis->grid()->setVisible(true);

    // The y values are seconds, shown as minutes, seconds and milliseconds.
    auto tiempos = QSharedPointer<QCPAxisTickerTime>::create();
    tiempos->setTimeFormat(QStringLiteral("%m:%s.%z"));
    tiempos->setTickCount(10);
    XYPlot->yAxis->setTicker(tiempos);
    // Laps are whole numbers: a step of half a lap labelled each lap twice.
    auto vueltas = QSharedPointer<QCPAxisTickerFixed>::create();
    vueltas->setTickStep(1);
    vueltas->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    vueltas->setTickCount(20);
    XYPlot->xAxis->setTicker(vueltas);
    XYPlot->xAxis->setNumberFormat(QStringLiteral("f"));
    XYPlot->xAxis->setNumberPrecision(0);

    XYPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    // The user's zoom or drag stays until a double click gives the whole race back.
    connect(XYPlot, &QCustomPlot::mousePress, this, [this] { ajusteAutomatico = false; });
    connect(XYPlot, &QCustomPlot::mouseWheel, this, [this] { ajusteAutomatico = false; });
    connect(XYPlot, &QCustomPlot::mouseDoubleClick, this, [this] {
        ajusteAutomatico = true;
        Replot();
    });
    leyenda = new LeyendaGrafica(XYPlot);
    // A new x range or plot width changes how many laps fall on each pixel, so point thinning is
    // recomputed.
    connect(XYPlot->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
            &TGraficaVueltas::AjustarSaltos);
    // The axis rectangle's width is known only once the plot is laid out, also when it is
    // drawn into a picture at a size of its own.
    connect(XYPlot, &QCustomPlot::afterLayout, this, &TGraficaVueltas::AjustarSaltos);
}

// With 400 laps over 200 px there are 2 laps a pixel, so salto = 4 - 1 = 3 points skipped between
// drawn ones; with 50 laps over 500 px, int(0.2) - 1 = -1 is raised to 0 and every point is drawn.
// A zero width is treated as 1.
void TGraficaVueltas::AjustarSaltos()
{
    // Points are one lap apart. Closer than 2 pixels they lie under their neighbours' circles
    // anyway, and drawing them all made a long race's redraw several times slower.
    const double vueltasPorPixel =
        XYPlot->xAxis->range().size() / std::max(1, XYPlot->axisRect()->width());
    const int salto = std::max(0, int(2 * vueltasPorPixel) - 1);
    for (Curva &curva : curvas)
        curva.grafico->setScatterSkip(salto);
}

// The mean-time toggle starts checked; NuevoCorredor adds one checkable item per competitor after
// the second separator.
void TGraficaVueltas::CrearMenu()
{
    PopupMenu3 = new QMenu(this);
    Mostrartiemposmedios1 = PopupMenu3->addAction(QString());
    Mostrartiemposmedios1->setCheckable(true);
    Mostrartiemposmedios1->setChecked(true);
    PopupMenu3->addSeparator();
    tODS1 = PopupMenu3->addAction(QString());
    Ninguno1 = PopupMenu3->addAction(QString());
    PopupMenu3->addSeparator();
    connect(Mostrartiemposmedios1, &QAction::triggered, this,
            &TGraficaVueltas::Mostrartiemposmedios1Click);
    connect(tODS1, &QAction::triggered, this, &TGraficaVueltas::tODS1Click);
    connect(Ninguno1, &QAction::triggered, this, &TGraficaVueltas::Ninguno1Click);
    XYPlot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(XYPlot, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &punto) { PopupMenu3->popup(XYPlot->mapToGlobal(punto)); });
}

void TGraficaVueltas::retranslateUi()
{
    XYPlot->xAxis->setLabel(tr("Vueltas"));
    XYPlot->setToolTip(tr("Zoom = rueda; Desplazar = arrastrar; Reset = doble clic"));
    Mostrartiemposmedios1->setText(tr("&Mostrar tiempos medios"));
    tODS1->setText(tr("&Todos"));
    Ninguno1->setText(tr("&Ninguno"));
}

void TGraficaVueltas::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// A chart changed while hidden is redrawn on showing, and Replot copies the points its hidden
// syncs skipped.
void TGraficaVueltas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (sucio)
        Replot();
}

// A car already charted, compared by address, is ignored, so each car has one menu item, one graph
// and one mean line.
void TGraficaVueltas::NuevoCorredor(TCoche &Coche)
{
    for (const Curva &curva : curvas) {
        if (curva.coche == &Coche)
            return;
    }
    Curva curva;
    curva.coche = &Coche;
    curva.item = PopupMenu3->addAction(Coche.Nombre);
    curva.item->setCheckable(true);
    curva.item->setChecked(true);
    QAction *item = curva.item;
    connect(item, &QAction::triggered, this, [this, item] { CambiarSerie(item); });

    curva.grafico = XYPlot->addGraph();
    // A straight line through (0, y) and (1, y), so it is horizontal across the whole plot.
    curva.media = new QCPItemStraightLine(XYPlot);
    curva.media->setClipToAxisRect(true);
    // A competitor met during a live race shows its mean line as the others do.
    curva.conMedia = Mostrartiemposmedios1->isChecked() && Coche.Serie.Visible;
    curvas.push_back(curva);
    // A hidden chart takes the points when it is next drawn.
    Sincronizar(curvas.back(), isVisible());
    sucio = true;
}

// Takes away every competitor's menu item, mean line and graph, then redraws the empty plot.
void TGraficaVueltas::QuitarCorredores()
{
    for (Curva &curva : curvas) {
        PopupMenu3->removeAction(curva.item);
        curva.item->deleteLater();
        XYPlot->removeItem(curva.media);
        XYPlot->removeGraph(curva.grafico);
    }
    curvas.clear();
    Replot();
}

std::vector<QAction *> TGraficaVueltas::ItemsCorredores() const
{
    std::vector<QAction *> items;
    for (const Curva &curva : curvas)
        items.push_back(curva.item);
    return items;
}

// Copies only new points: curva.puntos counts those already added. Name and pens are set only when
// they change, and the point style only before the first point is copied, so it stays as it was
// then.
void TGraficaVueltas::Sincronizar(Curva &curva, bool conPuntos) const
{
    const TSerieVueltas &serie = curva.coche->Serie;
    if (curva.grafico->name() != serie.Leyenda)
        curva.grafico->setName(serie.Leyenda);
    const std::pair linea(serie.ColorLinea, serie.Estilo);
    if (curva.plumaLinea != linea) {
        curva.plumaLinea = linea;
        curva.grafico->setPen(QPen(ColorQt(serie.ColorLinea), 0, EstiloQt(serie.Estilo)));
    }
    if (conPuntos && curva.puntos == 0)
        curva.grafico->setScatterStyle(serie.PuntosVisibles ? EstiloPuntos(serie)
                                                            : QCPScatterStyle());
    curva.grafico->setVisible(serie.Visible);
    for (; conPuntos && curva.puntos < serie.Puntos.size(); ++curva.puntos) {
        const QPointF &punto = serie.Puntos[curva.puntos];
        curva.grafico->addData(punto.x(), punto.y() * SegundosDia);
    }

    // With the mean shown, the marker follows the car's current mean; otherwise it keeps its
    // Posicion, which Mostrar sets to 0.
    TMarcaMedia &marca = curva.coche->MarcaMedia;
    if (curva.conMedia)
        marca.Posicion = curva.coche->Media;
    const double y = marca.Posicion * SegundosDia;
    curva.media->point1->setCoords(0, y);
    curva.media->point2->setCoords(1, y);
    const std::pair media(marca.ColorPluma, marca.Estilo);
    if (curva.plumaMedia != media) {
        curva.plumaMedia = media;
        curva.media->setPen(QPen(ColorQt(marca.ColorPluma), 0, EstiloQt(marca.Estilo)));
    }
    // A marker at 0 is one taken away.
    curva.media->setVisible(marca.Visible && marca.Posicion != 0);
}

// A hidden series never has a mean line; Posicion 0 makes Sincronizar hide that line.
void TGraficaVueltas::Mostrar(Curva &curva, bool visible, bool conMedia)
{
    curva.item->setChecked(visible);
    curva.coche->Serie.Visible = visible;
    curva.conMedia = visible && conMedia;
    curva.coche->MarcaMedia.Posicion = curva.conMedia ? curva.coche->Media : 0;
}

// Linear search by menu item; null when the action belongs to no competitor.
TGraficaVueltas::Curva *TGraficaVueltas::Buscar(const QAction *item)
{
    for (Curva &curva : curvas) {
        if (curva.item == item)
            return &curva;
    }
    return nullptr;
}

// Applies the toggle to every competitor, keeping each series' visibility.
void TGraficaVueltas::Mostrartiemposmedios1Click()
{
    const bool medias = Mostrartiemposmedios1->isChecked();
    for (Curva &curva : curvas)
        Mostrar(curva, curva.coche->Serie.Visible, medias);
    Actualizar();
}

void TGraficaVueltas::tODS1Click()
{
    const bool medias = Mostrartiemposmedios1->isChecked();
    for (Curva &curva : curvas)
        Mostrar(curva, true, medias);
    Actualizar();
}

void TGraficaVueltas::Ninguno1Click()
{
    for (Curva &curva : curvas)
        Mostrar(curva, false, false);
    Actualizar();
}

// Sender is a competitor's menu item, already toggled when this runs.
void TGraficaVueltas::CambiarSerie(QAction *Sender)
{
    Curva *curva = Buscar(Sender);
    if (!curva)
        return;
    // Turned on again this way it gets its mean line, whatever "&Mostrar tiempos medios" says.
    Mostrar(*curva, Sender->isChecked(), true);
    Actualizar();
}

// Unchecking and then triggering turns the checkable action on and emits triggered, so
// Mostrartiemposmedios1Click reloads each visible series' mean position from Media.
void TGraficaVueltas::RecargarMedias()
{
    Mostrartiemposmedios1->setChecked(false);
    Mostrartiemposmedios1->trigger();
}

// Two laps in one event-loop pass: the first queues the redraw, the second finds replotPendiente
// set and only syncs. After the redraw the timer blocks queuing for 100 ms, and its timeout draws
// whatever piled up.
void TGraficaVueltas::Actualizar()
{
    sucio = true;
    // A chart nobody looks at holds no copy of the laps: it takes their points when it is drawn.
    for (Curva &curva : curvas)
        Sincronizar(curva, isVisible());
    if (!isVisible() || replotPendiente || EsperaReplot->isActive())
        return;
    // Laps that come together make one redraw, and the next waits out the interval.
    replotPendiente = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            replotPendiente = false;
            ReplotSiHaceFalta();
        },
        Qt::QueuedConnection);
}

void TGraficaVueltas::ReplotSiHaceFalta()
{
    // Nothing to draw, or hidden: showEvent redraws later if needed.
    if (!sucio || !isVisible())
        return;
    Replot();
    EsperaReplot->start();
}

// Fitting uses only visible graphs, widens y by 10% around its centre and pads x by half a lap
// each side, e.g. laps 1 to 30 become 0.5 to 30.5, so end points do not sit on the frame.
void TGraficaVueltas::Replot()
{
    for (Curva &curva : curvas)
        Sincronizar(curva);
    if (ajusteAutomatico) {
        XYPlot->rescaleAxes(true);
        XYPlot->yAxis->scaleRange(1.1);
        XYPlot->xAxis->setRange(XYPlot->xAxis->range().lower - 0.5,
                                XYPlot->xAxis->range().upper + 0.5);
    }
    XYPlot->xAxis2->setRange(XYPlot->xAxis->range());
    XYPlot->yAxis2->setRange(XYPlot->yAxis->range());
    AjustarSaltos();
    XYPlot->replot();
    sucio = false;
}

// The box from the last draw; null before the first draw or when no series is shown.
QRect TGraficaVueltas::RectanguloLeyenda() const
{
    return leyenda->caja;
}

} // namespace quenlap
