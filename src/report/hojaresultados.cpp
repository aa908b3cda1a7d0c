/*
 * Lays out and paints a printable results sheet for one or more races. The constructor measures
 * fonts on an image with the sheet's resolution, builds each race's competitor records and lays
 * out every page as a list of pieces with heights and vertical offsets. Painting only walks those
 * pages, so PrepararDispositivo, Paginas and Pintar all see the same layout. Each race starts on a
 * new page with its header, then a standings table that may span pages, the lap and position
 * charts, a colour legend, and each competitor's laps in bands of ten-lap columns. An optional
 * contents page comes first.
 */
#include "report/hojaresultados.h"

#include "base/clock.h"
#include "displays/graficoposiciones.h"
#include "displays/pintorgraficavueltas.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"
#include "model/textoscoche.h"
#include "report/textosinforme.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace quenlap {

namespace {

// Page margin on every side, in millimetres.
constexpr double MargenMm = 12;
// Strip kept free under the content area for the footer, in device pixels like every other length
// here.
constexpr double AltoPie = 18;
// Gap left after each placed piece.
constexpr double Separacion = 10;
// Laps per cell column. A column holds laps c·10+1 to c·10+10, and its rows are labelled +0 to +9.
constexpr int VueltasColumna = 10;
const QColor Gris(96, 96, 96);
const QColor FondoCabecera(224, 224, 236);
const QColor FondoGanador(255, 236, 160);

// Every font on the sheet is Arial; only the size and the weight vary.
QFont Letra(double puntos, bool negrita = false)
{
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(puntos);
    letra.setBold(negrita);
    return letra;
}

// Sizes are measured on a device of the sheet's resolution before any page exists.
const QPaintDevice &Medidor()
{
    // Built once, on first use: a 1×1 image whose dots-per-metre matches the sheet, so font
    // metrics come out in sheet pixels.
    static const QImage imagen = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // Dots per inch become dots per metre by dividing by 0.0254, the metres in an inch.
        const int puntosPorMetro = qRound(THojaResultados::Resolucion / 0.0254);
        i.setDotsPerMeterX(puntosPorMetro);
        i.setDotsPerMeterY(puntosPorMetro);
        return i;
    }();
    return imagen;
}

QFontMetricsF Medidas(const QFont &letra)
{
    return QFontMetricsF(letra, &Medidor());
}

// The kinds of block a page is made of. PintarPagina paints each one by its kind.
enum class Tipo {
    Indice,
    Cabecera,
    Clasificacion,
    GraficaVueltas,
    GraficaPosiciones,
    Leyenda,
    Corredor
};

// A block placed on a page. y is its top within the content area and alto the height it was given
// at layout time.
struct Pieza
{
    Tipo tipo = Tipo::Cabecera;
    double y = 0;
    double alto = 0;
    int corredor = 0;
    // Rows of the standings, or bands of a competitor's laps.
    int desde = 0;
    int hasta = 0;
};

// The pieces of one printed page, in the order they are painted.
struct Pagina
{
    // -1 for the contents page.
    int carrera = -1;
    std::vector<Pieza> piezas;
};

// The standings table's columns: caption, width, alignment.
struct Columna
{
    QString titulo;
    double ancho = 0;
    Qt::Alignment alineacion = Qt::AlignRight;
};

} // namespace

// The whole layout, computed once in the constructor and then only read by the painting methods.
struct THojaResultados::Maqueta
{
    struct Carrera
    {
        // Points into the caller's vector, which must outlive the sheet.
        const TCarreraInforme *datos = nullptr;
        std::vector<TCorredorInforme> corredores;
        std::vector<Columna> columnas;
        // Lap cells: width of a cell and of the offsets' column, cells in a band.
        double anchoCelda = 0;
        double anchoDesplazamiento = 0;
        int columnasBanda = 1;
        // One-based page number of the race's first page, shown on the contents page.
        int primeraPagina = 0;
    };

    explicit Maqueta(const std::vector<TCarreraInforme> &datos) : datos(datos) {}

    const std::vector<TCarreraInforme> &datos;
    std::vector<Carrera> carreras;
    TOpcionesInforme opciones;
    QPageLayout disposicion;
    QRectF area;
    std::vector<Pagina> paginas;

    // Fonts and their row heights.
    QFont titulo = Letra(16, true);
    QFont normal = Letra(8);
    QFont negrita = Letra(8, true);
    QFont pequena = Letra(6.5);
    QFont celdas = Letra(5.5);
    QFont celdasNegrita = Letra(5.5, true);
    // filaTabla is the height of a table row; filaCelda is the height of one lap cell.
    double filaTabla = 0;
    double filaCelda = 0;

    void Maquetar();
    void MaquetarCarrera(int indice);
    void MedirColumnas(Carrera &carrera);
    void MedirCeldas(Carrera &carrera);
    double AltoCabecera() const;
    double AltoGraficaPosiciones(const Carrera &carrera) const;
    // A header row of lap numbers, ten lap rows and 3 pixels of spacing.
    double AltoBanda() const { return filaCelda * (VueltasColumna + 1) + 3; }
    double AltoCabezaCorredor() const;
    // The name over the rest of a competitor's laps on the next page.
    double AltoContinuacion() const { return Medidas(pequena).height() + 2; }
    // Bands a competitor needs; 0 when it has no laps.
    int BandasCorredor(const Carrera &carrera, const TCorredorInforme &corredor) const;

    void PintarPagina(QPainter &canvas, const Pagina &pagina, int numero) const;
    void PintarIndice(QPainter &canvas) const;
    void PintarCabecera(QPainter &canvas, const Carrera &carrera, double y) const;
    void PintarClasificacion(QPainter &canvas, const Carrera &carrera, const Pieza &pieza) const;
    void PintarTitulo(QPainter &canvas, const QString &texto, double y) const;
    void PintarLeyenda(QPainter &canvas, double y) const;
    void PintarCorredor(QPainter &canvas, const Carrera &carrera, const Pieza &pieza) const;
    void PintarBanda(QPainter &canvas, const Carrera &carrera, const TCorredorInforme &corredor,
                     int banda, double y) const;
    void PintarPie(QPainter &canvas, const Pagina &pagina, int numero) const;
};

THojaResultados::THojaResultados(const std::vector<TCarreraInforme> &carreras,
                                 const TUmbralesCalidad &umbrales, const TOpcionesInforme &opciones)
    : maqueta(std::make_unique<Maqueta>(carreras))
{
    Maqueta &m = *maqueta;
    m.opciones = opciones;
    m.disposicion =
        QPageLayout(QPageSize(opciones.Papel), QPageLayout::Portrait,
                    QMarginsF(MargenMm, MargenMm, MargenMm, MargenMm), QPageLayout::Millimeter);
    // The printable rectangle at the sheet's resolution. The footer strip is taken from its
    // bottom, and the area keeps origin 0,0 so pieces are placed relative to it.
    const QRect pintable = m.disposicion.paintRectPixels(Resolucion);
    m.area = QRectF(0, 0, pintable.width(), pintable.height() - AltoPie);
    // Five pixels of padding around the normal font's height in each table row.
    m.filaTabla = Medidas(m.normal).height() + 5;
    m.filaCelda = Medidas(m.celdas).height();
    for (const TCarreraInforme &carrera : m.datos) {
        Maqueta::Carrera c;
        c.datos = &carrera;
        // The records are built here, before layout, because MedirCeldas and BandasCorredor
        // measure their laps.
        c.corredores = CorredoresInforme(carrera, umbrales);
        m.carreras.push_back(std::move(c));
    }
    m.Maquetar();
}

THojaResultados::~THojaResultados() = default;

void THojaResultados::PrepararDispositivo(QPagedPaintDevice &dispositivo) const
{
    // The device must use the same page layout the pages were laid out on, or the content area
    // would not match.
    dispositivo.setPageLayout(maqueta->disposicion);
}

int THojaResultados::Paginas() const
{
    return int(maqueta->paginas.size());
}

bool THojaResultados::Pintar(QPainter &canvas, QPagedPaintDevice &dispositivo) const
{
    for (std::size_t i = 0; i < maqueta->paginas.size(); ++i) {
        // The first page is painted on the device's current page; a new page is requested before
        // each later one, and painting stops with false when the device cannot add one.
        if (i > 0 && !dispositivo.newPage())
            return false;
        maqueta->PintarPagina(canvas, maqueta->paginas[i], int(i) + 1);
    }
    return true;
}

void THojaResultados::Maqueta::Maquetar()
{
    // The contents page appears only when the option is set and there is more than one race; its
    // single piece takes the whole area.
    if (opciones.Indice && carreras.size() > 1)
        paginas.push_back({-1, {{Tipo::Indice, 0, area.height()}}});
    for (std::size_t i = 0; i < carreras.size(); ++i)
        MaquetarCarrera(int(i));
}

void THojaResultados::Maqueta::MaquetarCarrera(int indice)
{
    Carrera &carrera = carreras[std::size_t(indice)];
    MedirColumnas(carrera);
    MedirCeldas(carrera);
    // The page count so far plus one, so a contents page counts too. Example: contents on page 1
    // and the first race on pages 2 to 4 give the second race primeraPagina 5.
    carrera.primeraPagina = int(paginas.size()) + 1;
    paginas.push_back({indice, {}});
    double y = 0;
    const auto colocar = [&](Pieza pieza) {
        // A piece that does not fit starts a new page. At the top of a page (y 0) it is placed
        // anyway, so a piece taller than the page does not open empty pages without end.
        if (y > 0 && y + pieza.alto > area.height()) {
            paginas.push_back({indice, {}});
            y = 0;
        }
        pieza.y = y;
        paginas.back().piezas.push_back(pieza);
        y += pieza.alto + Separacion;
    };

    colocar({Tipo::Cabecera, 0, AltoCabecera()});
    const int filas = int(carrera.corredores.size());
    // The standings go on as long as pages take them, their header on each.
    for (int desde = 0; desde < filas || desde == 0;) {
        // Title and header above the rows, the marks' line under them.
        const double libre = (y > 0 ? area.height() - y : area.height()) - 3 * filaTabla;
        // At least one row each time, so the loop always advances.
        const int caben = std::max(1, int(libre / filaTabla));
        const int hasta = std::min(filas, desde + caben);
        colocar({Tipo::Clasificacion, 0, filaTabla * (hasta - desde + 3), 0, desde, hasta});
        desde = hasta;
        // With no competitors, the single pass above places an empty table; nothing more follows
        // for this race.
        if (filas == 0)
            break;
    }
    if (filas == 0)
        return;
    // The lap chart takes 38 % of the area, kept between 200 and 420 pixels.
    colocar({Tipo::GraficaVueltas, 0, std::clamp(area.height() * 0.38, 200.0, 420.0)});
    colocar({Tipo::GraficaPosiciones, 0, AltoGraficaPosiciones(carrera)});
    colocar({Tipo::Leyenda, 0, filaTabla * 2});
    const double alto = AltoBanda();
    for (int c = 0; c < filas; ++c) {
        // Each competitor is split into parts at band boundaries, one part per page it spans.
        const int bandas = BandasCorredor(carrera, carrera.corredores[std::size_t(c)]);
        int desde = 0;
        do {
            // A competitor's first part carries the full head with statistics; later parts carry
            // only the continuation line.
            const double cabeza = desde == 0 ? AltoCabezaCorredor() : AltoContinuacion();
            double libre = area.height() - y - cabeza;
            if (libre < alto) {
                // Not even one band here: the rest goes on the next page.
                y = area.height();
                libre = area.height() - cabeza;
            }
            // At least one band goes into each part, so the loop ends.
            const int caben = std::max(1, int((libre + Separacion / 2) / alto));
            const int hasta = std::min(bandas, desde + caben);
            colocar({Tipo::Corredor, 0, cabeza + alto * (hasta - desde), c, desde, hasta});
            desde = hasta;
        } while (desde < bandas);
    }
}

void THojaResultados::Maqueta::MedirColumnas(Carrera &carrera)
{
    const QFontMetricsF medidas = Medidas(negrita);
    const VistaClasificacion &vista = carrera.datos->Vista;
    const QStringList titulos = TitulosClasificacion();
    carrera.columnas.clear();
    for (int k = 0; k < titulos.size(); ++k)
        carrera.columnas.push_back(
            {titulos[k], 0, k == 2 ? Qt::Alignment(Qt::AlignLeft) : Qt::Alignment(Qt::AlignRight)});
    for (Columna &columna : carrera.columnas)
        columna.ancho = medidas.horizontalAdvance(columna.titulo);
    for (int i = 0; i < vista.NumeroCoches(); ++i) {
        const QStringList textos = TextosClasificacion(vista, vista.Coche(i));
        for (int k = 0; k < textos.size(); ++k)
            carrera.columnas[std::size_t(k)].ancho = std::max(
                carrera.columnas[std::size_t(k)].ancho, medidas.horizontalAdvance(textos[k]));
    }
    double total = 0;
    for (Columna &columna : carrera.columnas) {
        // Ten pixels per column match the 5-pixel padding on each side in PintarClasificacion.
        columna.ancho += 10;
        total += columna.ancho;
    }
    // The name takes what is left, or gives up what is missing.
    Columna &nombre = carrera.columnas[2];
    // Example: columns totalling 500 on a 700-wide area widen the name by 200. When the total
    // exceeds the area the name shrinks, but never below 60.
    nombre.ancho = std::max(60.0, nombre.ancho + area.width() - total);
}

void THojaResultados::Maqueta::MedirCeldas(Carrera &carrera)
{
    const QFontMetricsF medidas = Medidas(celdasNegrita);
    // "0.000" sets the smallest cell width, whatever the times are.
    double ancho = medidas.horizontalAdvance(QStringLiteral("0.000"));
    int ultima = 0;
    for (const TCorredorInforme &corredor : carrera.corredores) {
        if (corredor.Vueltas.empty())
            continue;
        ultima = std::max(ultima, corredor.Vueltas.back().Vuelta);
        double mayor = 0;
        for (const TVueltaInforme &vuelta : corredor.Vueltas)
            mayor = std::max(mayor, vuelta.TiempoVuelta);
        // Only each competitor's slowest lap is measured, since the longest time gives the longest
        // text.
        ancho = std::max(ancho, medidas.horizontalAdvance(TextoTiempoInforme(mayor)));
    }
    // A cell must also fit the highest lap number, which heads a column.
    ancho = std::max(ancho, medidas.horizontalAdvance(QString::number(ultima)));
    carrera.anchoCelda = ancho + 4;
    // Width of the row labels (+0 to +9), with "+00" measured for a little slack, plus 3 pixels.
    carrera.anchoDesplazamiento = medidas.horizontalAdvance(QStringLiteral("+00")) + 3;
    carrera.columnasBanda =
        std::max(1, int((area.width() - carrera.anchoDesplazamiento) / carrera.anchoCelda));
}

double THojaResultados::Maqueta::AltoCabecera() const
{
    // Title, the origin and date lines, and 12 pixels for spacing and the rule line drawn by
    // PintarCabecera.
    return Medidas(titulo).height() + 2 * Medidas(normal).height() + 12;
}

double THojaResultados::Maqueta::AltoGraficaPosiciones(const Carrera &carrera) const
{
    const double filas = double(carrera.corredores.size());
    // Twelve pixels per competitor plus 40, divided by 0.8, clamped between 200 and 55 % of the
    // area, plus a title row. Example: 10 competitors give (120 + 40) / 0.8 = 200.
    return filaTabla + std::clamp((filas * 12 + 40) / 0.8, 200.0, area.height() * 0.55);
}

double THojaResultados::Maqueta::AltoCabezaCorredor() const
{
    return Medidas(negrita).height() + Medidas(pequena).height() + 6;
}

int THojaResultados::Maqueta::BandasCorredor(const Carrera &carrera,
                                             const TCorredorInforme &corredor) const
{
    if (corredor.Vueltas.empty())
        return 0;
    // Columns follow the last lap number rather than the lap count, because cells are placed by
    // lap number. Example: last lap 45 gives 5 columns, and 3 columns per band give 2 bands.
    const int columnas = (corredor.Vueltas.back().Vuelta + VueltasColumna - 1) / VueltasColumna;
    return (columnas + carrera.columnasBanda - 1) / carrera.columnasBanda;
}

void THojaResultados::Maqueta::PintarPagina(QPainter &canvas, const Pagina &pagina,
                                            int numero) const
{
    // The contents page holds no race pieces, only the contents list and the footer.
    if (pagina.carrera < 0) {
        PintarIndice(canvas);
        PintarPie(canvas, pagina, numero);
        return;
    }
    const Carrera &carrera = carreras[std::size_t(pagina.carrera)];
    for (const Pieza &pieza : pagina.piezas) {
        switch (pieza.tipo) {
        case Tipo::Indice:
            break;
        case Tipo::Cabecera:
            PintarCabecera(canvas, carrera, pieza.y);
            break;
        case Tipo::Clasificacion:
            PintarClasificacion(canvas, carrera, pieza);
            break;
        case Tipo::GraficaVueltas: {
            PintarTitulo(canvas,
                         QCoreApplication::translate("hojaresultados", "Gráfica de vueltas"),
                         pieza.y);
            // The chart goes under the title row and keeps the rest of the piece's height.
            const QRectF zona(0, pieza.y + filaTabla, area.width(), pieza.alto - filaTabla);
            TPintorGraficaVueltas(carrera.datos->Vista)
                .Pintar(canvas, zona, QCoreApplication::translate("textosinforme", "Vueltas"));
            break;
        }
        case Tipo::GraficaPosiciones: {
            PintarTitulo(canvas,
                         QCoreApplication::translate("hojaresultados", "Gráfica de posiciones"),
                         pieza.y);
            // The graph is drawn from a size alone, so the painter is moved to the piece's top and
            // restored afterwards.
            canvas.save();
            canvas.translate(0, pieza.y + filaTabla);
            TGraficoPosiciones grafico(carrera.datos->Vista, carrera.datos->Pasos, Clock::system());
            grafico.DibujarEn(canvas, QSize(int(area.width()), int(pieza.alto - filaTabla)));
            canvas.restore();
            break;
        }
        case Tipo::Leyenda:
            PintarLeyenda(canvas, pieza.y);
            break;
        case Tipo::Corredor:
            PintarCorredor(canvas, carrera, pieza);
            break;
        }
    }
    PintarPie(canvas, pagina, numero);
}

void THojaResultados::Maqueta::PintarIndice(QPainter &canvas) const
{
    canvas.setPen(Qt::black);
    canvas.setFont(titulo);
    const double altoTitulo = Medidas(titulo).height();
    canvas.drawText(QRectF(0, 0, area.width(), altoTitulo), Qt::AlignLeft,
                    QCoreApplication::translate("hojaresultados", "Contenido"));
    double y = altoTitulo + 12;
    canvas.setFont(normal);
    for (const Carrera &carrera : carreras) {
        const QRectF fila(0, y, area.width(), filaTabla);
        const TCabeceraInforme &cabecera = carrera.datos->Cabecera;
        // Dates use the locale chosen in the options, short form here and long form in the race
        // header.
        const QString fecha = opciones.Idioma.toString(cabecera.Fecha, QLocale::ShortFormat);
        canvas.drawText(fila, Qt::AlignLeft | Qt::AlignVCenter,
                        cabecera.Nombre + QStringLiteral("  —  ") + fecha);
        // The race's first page number, right-aligned on the same row as its name.
        canvas.drawText(fila, Qt::AlignRight | Qt::AlignVCenter,
                        QString::number(carrera.primeraPagina));
        y += filaTabla;
    }
}

void THojaResultados::Maqueta::PintarCabecera(QPainter &canvas, const Carrera &carrera,
                                              double y) const
{
    const TCabeceraInforme &cabecera = carrera.datos->Cabecera;
    const double alto = AltoCabecera();
    double anchoLogo = 0;
    if (!cabecera.Logo.isNull()) {
        // The logo is scaled to at most 200 wide and the header height minus 4, keeping its
        // aspect, and is set against the right edge; the texts lose that width plus 8.
        const QSizeF logo =
            QSizeF(cabecera.Logo.size()).scaled(QSizeF(200, alto - 4), Qt::KeepAspectRatio);
        anchoLogo = logo.width() + 8;
        canvas.drawImage(QRectF(QPointF(area.width() - logo.width(), y), logo), cabecera.Logo);
    }
    const double ancho = area.width() - anchoLogo;
    canvas.setPen(Qt::black);
    canvas.setFont(titulo);
    const double altoTitulo = Medidas(titulo).height();
    canvas.drawText(QRectF(0, y, ancho, altoTitulo), Qt::AlignLeft | Qt::TextSingleLine,
                    Medidas(titulo).elidedText(cabecera.Nombre, Qt::ElideMiddle, ancho));
    canvas.setFont(normal);
    const QFontMetricsF medidas = Medidas(normal);
    const QString origen =
        QCoreApplication::translate("hojaresultados", "Origen: %1").arg(cabecera.Origen);
    const QString fecha = QCoreApplication::translate("hojaresultados", "Fecha: %1")
                              .arg(opciones.Idioma.toString(cabecera.Fecha, QLocale::LongFormat));
    double linea = y + altoTitulo + 4;
    canvas.setPen(Gris);
    canvas.drawText(QRectF(0, linea, ancho, medidas.height()), Qt::AlignLeft,
                    medidas.elidedText(origen, Qt::ElideMiddle, ancho));
    linea += medidas.height();
    canvas.drawText(QRectF(0, linea, ancho, medidas.height()), Qt::AlignLeft, fecha);
    canvas.setPen(QPen(Qt::black, 1));
    // The rule sits 2 pixels above the header's bottom.
    canvas.drawLine(QPointF(0, y + alto - 2), QPointF(area.width(), y + alto - 2));
}

void THojaResultados::Maqueta::PintarTitulo(QPainter &canvas, const QString &texto, double y) const
{
    canvas.setPen(Qt::black);
    canvas.setFont(negrita);
    canvas.drawText(QRectF(0, y, area.width(), filaTabla), Qt::AlignLeft | Qt::AlignVCenter, texto);
}

void THojaResultados::Maqueta::PintarClasificacion(QPainter &canvas, const Carrera &carrera,
                                                   const Pieza &pieza) const
{
    const VistaClasificacion &vista = carrera.datos->Vista;
    PintarTitulo(canvas, QCoreApplication::translate("hojaresultados", "Clasificación final"),
                 pieza.y);
    double y = pieza.y + filaTabla;
    const auto pintarFila = [&](const QStringList &textos, const QFont &letra, const QColor &fondo,
                                int celdaMejor) {
        // An invalid colour means the row gets no background.
        if (fondo.isValid())
            canvas.fillRect(QRectF(0, y, area.width(), filaTabla), fondo);
        double x = 0;
        for (int k = 0; k < textos.size(); ++k) {
            const Columna &columna = carrera.columnas[std::size_t(k)];
            const QRectF celda(x, y, columna.ancho, filaTabla);
            canvas.setPen(Qt::black);
            // celdaMejor is the column index that gets the best-lap colours; -1 marks none.
            if (k == celdaMejor) {
                canvas.fillRect(celda, FondoClase(TClaseVuelta::MejorVuelta));
                canvas.setPen(TextoClase(TClaseVuelta::MejorVuelta));
            }
            canvas.setFont(letra);
            canvas.drawText(
                celda.adjusted(5, 0, -5, 0),
                columna.alineacion | Qt::AlignVCenter | Qt::TextSingleLine,
                Medidas(letra).elidedText(textos[k], Qt::ElideRight, columna.ancho - 10));
            x += columna.ancho;
        }
        y += filaTabla;
    };
    QStringList titulos;
    for (const Columna &columna : carrera.columnas)
        titulos << columna.titulo;
    pintarFila(titulos, negrita, FondoCabecera, -1);
    for (int i = pieza.desde; i < pieza.hasta; ++i) {
        const TCoche &coche = vista.Coche(i);
        // The index counts across the whole table, so only the true first row can be the winner,
        // and only when that car has laps.
        const bool ganador = i == 0 && coche.VueltasTotales() > 0;
        const bool mejor = &coche == vista.MejorCoche();
        // Odd rows, counted across the whole table, get a light stripe.
        const QColor fondo = ganador ? FondoGanador : i % 2 != 0 ? QColor(244, 244, 250) : QColor();
        pintarFila(TextosClasificacion(vista, coche), ganador ? negrita : normal, fondo,
                   mejor ? 6 : -1);
    }
    // The marks line goes only under the last part of the table; each part reserved a row for it
    // in layout.
    if (pieza.hasta < vista.NumeroCoches())
        return;
    // What the marks mean, in words that a text copy of the sheet keeps too.
    // Each mark with the colour it has in the table; the lack of laps without one.
    std::vector<std::pair<QString, QColor>> marcas;
    // Whether the race has laps is judged from the car first in the standings.
    const bool conVueltas = vista.NumeroCoches() > 0 && vista.Coche(0).VueltasTotales() > 0;
    if (conVueltas)
        marcas.emplace_back(QCoreApplication::translate("hojaresultados", "Ganador: %1")
                                .arg(NombreVisible(vista.Coche(0).Nombre)),
                            FondoGanador);
    if (const TCoche *mejor = vista.MejorCoche())
        marcas.emplace_back(
            QCoreApplication::translate("hojaresultados", "Vuelta rápida: %1, %2 en la vuelta %3")
                .arg(NombreVisible(mejor->Nombre), TextoTiempoInforme(mejor->MejorVuelta))
                .arg(mejor->VueltaMejor),
            FondoClase(TClaseVuelta::MejorVuelta));
    if (!conVueltas)
        marcas.emplace_back(
            QCoreApplication::translate("hojaresultados", "Esta carrera no tiene vueltas."),
            QColor());
    canvas.setFont(normal);
    canvas.setPen(Qt::black);
    double x = 0;
    for (const auto &[texto, muestra] : marcas) {
        // The no-laps message has no swatch, and its text starts at x.
        if (muestra.isValid()) {
            canvas.fillRect(QRectF(x, y + 4, 10, filaTabla - 8), muestra);
            x += 14;
        }
        canvas.drawText(QRectF(x, y, area.width() - x, filaTabla), Qt::AlignLeft | Qt::AlignVCenter,
                        texto);
        // Each entry advances by its text width plus 20 pixels.
        x += Medidas(normal).horizontalAdvance(texto) + 20;
    }
}

void THojaResultados::Maqueta::PintarLeyenda(QPainter &canvas, double y) const
{
    PintarTitulo(canvas, QCoreApplication::translate("hojaresultados", "Vueltas de cada piloto"),
                 y);
    y += filaTabla;
    canvas.setFont(pequena);
    const QFontMetricsF medidas = Medidas(pequena);
    double x = 0;
    // The swatches run from the best class to the worst, each as wide as its name plus 10.
    for (const TClaseVuelta clase :
         {TClaseVuelta::MejorVuelta, TClaseVuelta::MuyBuena, TClaseVuelta::Buena,
          TClaseVuelta::Normal, TClaseVuelta::Mala, TClaseVuelta::MuyMala}) {
        const QString nombre = NombreClase(clase);
        const QRectF muestra(x, y + 2, medidas.horizontalAdvance(nombre) + 10, filaTabla - 4);
        canvas.fillRect(muestra, FondoClase(clase));
        canvas.setPen(QPen(QColor(160, 160, 160), 0.5));
        canvas.drawRect(muestra);
        canvas.setPen(TextoClase(clase));
        canvas.drawText(muestra, Qt::AlignCenter, nombre);
        x = muestra.right() + 6;
    }
    canvas.setPen(Gris);
    canvas.drawText(QRectF(x + 6, y, area.width() - x - 6, filaTabla),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    QCoreApplication::translate(
                        "hojaresultados", "Cada columna: diez vueltas desde la indicada arriba"));
}

void THojaResultados::Maqueta::PintarCorredor(QPainter &canvas, const Carrera &carrera,
                                              const Pieza &pieza) const
{
    const TCorredorInforme &corredor = carrera.corredores[std::size_t(pieza.corredor)];
    const TCoche &coche = *corredor.Coche;
    double y = pieza.y;
    // A first part draws position, number, name, lane and statistics. The 2 and 4 pixels added
    // here, with the two line heights, make up AltoCabezaCorredor's total.
    if (pieza.desde == 0) {
        canvas.setPen(Qt::black);
        canvas.setFont(negrita);
        const double alto = Medidas(negrita).height();
        const QString nombre = QStringLiteral("%1.  %2 – %3")
                                   .arg(carrera.datos->Vista.TextoLista(coche, ColPos))
                                   .arg(coche.Numero)
                                   .arg(NombreVisible(coche.Nombre));
        canvas.drawText(QRectF(0, y, area.width(), alto), Qt::AlignLeft, nombre);
        canvas.setFont(normal);
        canvas.setPen(Gris);
        canvas.drawText(
            QRectF(Medidas(negrita).horizontalAdvance(nombre) + 12, y, area.width(), alto),
            Qt::AlignLeft,
            QCoreApplication::translate("hojaresultados", "Carril %1").arg(coche.Carril));
        y += alto + 2;
        canvas.setFont(pequena);
        canvas.setPen(Qt::black);
        canvas.drawText(QRectF(0, y, area.width(), Medidas(pequena).height()),
                        Qt::AlignLeft | Qt::TextSingleLine,
                        TextoEstadisticas(corredor.Estadisticas, coche.VueltaMejor));
        y += Medidas(pequena).height() + 4;
    } else {
        canvas.setFont(pequena);
        canvas.setPen(Gris);
        canvas.drawText(QRectF(0, y, area.width(), Medidas(pequena).height()), Qt::AlignLeft,
                        QCoreApplication::translate("hojaresultados", "%1 – %2 (continúa)")
                            .arg(coche.Numero)
                            .arg(NombreVisible(coche.Nombre)));
        // The same height that layout gave the continuation line.
        y += AltoContinuacion();
    }
    for (int banda = pieza.desde; banda < pieza.hasta; ++banda) {
        PintarBanda(canvas, carrera, corredor, banda, y);
        y += AltoBanda();
    }
}

void THojaResultados::Maqueta::PintarBanda(QPainter &canvas, const Carrera &carrera,
                                           const TCorredorInforme &corredor, int banda,
                                           double y) const
{
    // Example: with 3 columns per band, band 1 starts at column 3, which holds laps 31 to 40.
    const int primeraColumna = banda * carrera.columnasBanda;
    // Pieces of this kind exist only for competitors with bands, and bands exist only when there
    // are laps, so back() has a lap to read.
    const int ultimaVuelta = corredor.Vueltas.back().Vuelta;
    const int columnas =
        std::min(carrera.columnasBanda,
                 (ultimaVuelta + VueltasColumna - 1) / VueltasColumna - primeraColumna);
    const double x0 = carrera.anchoDesplazamiento;
    canvas.setFont(celdasNegrita);
    // The header background spans only the offset column and the columns in use.
    canvas.fillRect(QRectF(0, y, x0 + columnas * carrera.anchoCelda, filaCelda), FondoCabecera);
    canvas.setPen(Gris);
    for (int fila = 0; fila < VueltasColumna; ++fila)
        canvas.drawText(QRectF(0, y + (fila + 1) * filaCelda, x0 - 3, filaCelda),
                        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("+%1").arg(fila));
    canvas.setPen(Qt::black);
    for (int c = 0; c < columnas; ++c) {
        // The header shows the first lap of each column: 1, 11, 21 and so on.
        const int primera = (primeraColumna + c) * VueltasColumna + 1;
        canvas.drawText(QRectF(x0 + c * carrera.anchoCelda, y, carrera.anchoCelda - 2, filaCelda),
                        Qt::AlignRight | Qt::AlignVCenter, QString::number(primera));
    }
    // The laps of the band, found from the first one at or after its first lap number.
    const int desde = primeraColumna * VueltasColumna + 1;
    const int hasta = (primeraColumna + columnas) * VueltasColumna;
    // The laps are in rising lap order, as CorredoresInforme builds them, which lower_bound needs.
    auto vuelta = std::lower_bound(corredor.Vueltas.begin(), corredor.Vueltas.end(), desde,
                                   [](const TVueltaInforme &v, int n) { return v.Vuelta < n; });
    // Digits are all as wide, so texts of one length are too: a long race measures a few texts
    // instead of every one, and draws them without laying them out.
    const QFontMetricsF medidas(celdas, canvas.device());
    const QFontMetricsF medidasNegrita(celdasNegrita, canvas.device());
    // Cached text widths by text length: index 0 for the normal font and 1 for bold; -1 marks a
    // length not yet measured.
    std::array<std::vector<double>, 2> anchos;
    // A baseline that centres the normal font's height in the cell, used for bold text too.
    const double base = medidas.ascent() + (filaCelda - medidas.height()) / 2;
    int anterior = 0;
    for (; vuelta != corredor.Vueltas.end() && vuelta->Vuelta <= hasta; ++vuelta) {
        // A lap number read twice keeps its first lap in the cell.
        if (vuelta->Vuelta == anterior)
            continue;
        anterior = vuelta->Vuelta;
        const int k = vuelta->Vuelta - 1;
        // Example: lap 37 in band 1 with 3 columns per band gives k 36, column 36 / 10 − 3 = 0 and
        // row 6, under header 31 in the row labelled +6.
        const int c = k / VueltasColumna - primeraColumna;
        const int fila = k % VueltasColumna;
        const QRectF celda(x0 + c * carrera.anchoCelda, y + (fila + 1) * filaCelda,
                           carrera.anchoCelda - 1, filaCelda);
        const QColor fondo = FondoClase(vuelta->Clase);
        // White cells are not filled, leaving the page as it is.
        if (fondo != QColor(Qt::white))
            canvas.fillRect(celda, fondo);
        const bool mejor = vuelta->Clase == TClaseVuelta::MejorVuelta;
        canvas.setFont(mejor ? celdasNegrita : celdas);
        canvas.setPen(TextoClase(vuelta->Clase));
        const QString texto = TextoTiempoInforme(vuelta->TiempoVuelta);
        std::vector<double> &porLargo = anchos[mejor ? 1 : 0];
        if (porLargo.size() <= std::size_t(texto.size()))
            porLargo.resize(std::size_t(texto.size()) + 1, -1);
        double &ancho = porLargo[std::size_t(texto.size())];
        if (ancho < 0)
            ancho = (mejor ? medidasNegrita : medidas).horizontalAdvance(texto);
        // The text is right-aligned by hand, 1 pixel in from the cell's right edge, using the
        // cached width.
        canvas.drawText(QPointF(celda.right() - 1 - ancho, celda.top() + base), texto);
    }
}

void THojaResultados::Maqueta::PintarPie(QPainter &canvas, const Pagina &pagina, int numero) const
{
    // The footer sits at the bottom of the strip kept under the content area.
    const QRectF pie(0, area.height() + AltoPie - Medidas(pequena).height(), area.width(),
                     Medidas(pequena).height());
    canvas.setFont(pequena);
    canvas.setPen(Gris);
    if (pagina.carrera >= 0) {
        const QString nombre = carreras[std::size_t(pagina.carrera)].datos->Cabecera.Nombre;
        canvas.drawText(pie, Qt::AlignLeft | Qt::TextSingleLine,
                        Medidas(pequena).elidedText(nombre, Qt::ElideMiddle, area.width() * 0.7));
    }
    canvas.drawText(pie, Qt::AlignRight,
                    QCoreApplication::translate("hojaresultados", "Página %1 de %2")
                        .arg(numero)
                        .arg(int(paginas.size())));
}

} // namespace quenlap
