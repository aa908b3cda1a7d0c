/*
 * Paints the Monitor page's standings table in large print onto QImages. The constructor and
 * AjustaTamanoLetra fix the letter size and column widths (through CalculaColumnas), and Redibuja
 * rebuilds the kept picture of background plus rounded header. PintaCapa then draws the rows of
 * the remembered VistaClasificacion over it on every repaint, first widening the count columns
 * when a count outgrows them. Each row cell's text and shadow is drawn once into a QCache of small
 * pictures, which is cleared when the letter size changes. A 200 ms QTimer counts down the leader
 * and fastest-row blinks and the last-lap frame's fade, asking the owner to repaint through
 * PedirRepintado.
 */
#include "displays/panelinformacion.h"

#include "base/error.h"
#include "displays/colorqt.h"
#include "displays/dibujo.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"
#include "model/textoscoche.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace quenlap {

using Dibujo::PixelesDePuntos;

namespace {

// Tick period of the blink and fade counts; a count of 6 therefore lasts 1.2 s.
constexpr int IntervaloParpadeoMs = 200;
// Letter size the constructor starts with, before any fit to the width is asked for.
constexpr int TamanoInicial = 30;
// Smallest size the fit search considers; when not even this fits, the search gives 4.
constexpr int PrimerTamanoAjuste = 5;
// Blink start count: each tick lowers it, and odd counts hide the row, so 6 hides it at 5, 3 and 1
// and shows it again at 0.
constexpr int InicioParpadeo = 6;

// Where the family is missing, Liberation Sans keeps the widths the table was designed with (the
// usual stand-in for Tahoma is much wider, and the table would leave the screen).
QFont Fuente(const char *familia, int puntos)
{
    QFont fuente;
    fuente.setFamilies({QString::fromLatin1(familia), QStringLiteral("Liberation Sans")});
    fuente.setPixelSize(PixelesDePuntos(puntos));
    // Without hinting, glyph advances are not snapped to the pixel grid, so measured widths follow
    // the size more evenly.
    fuente.setHintingPreference(QFont::PreferNoHinting);
    return fuente;
}

int TamanoCabecera(int tamano)
{
    // Captions are drawn at seven tenths of the row size, in integer steps: 30 gives 21, 25 gives
    // 17.
    return tamano * 7 / 10;
}

// What the list's columns hold for panel columns 1 and 4 to 10.
constexpr std::array<int, TPanelInformacion::NumColumnas + 1> ColumnaLista = {
    -1, ColPos, -1, -1, ColV, ColTotal, ColDiff, ColGap, ColUltima, ColMejor, ColMedia, -1};

// Indexed by the last-lap count from 0 to InicioUltimo, hence InicioUltimo + 1 entries;
// ColorDesvanecido clamps into this range.
constexpr std::array<TColor, 9> Desvanecido = {0x000000, 0x00A0A0, 0x00B0B0, 0x00C0C0, 0x00D0D0,
                                               0x00E0E0, 0x00E7E7, 0x00F0F0, 0x00FFFF};

} // namespace

// Throws before the timer or any picture exists. Lista is still null here, so the size fit only
// computes metrics and draws no header.
TPanelInformacion::TPanelInformacion(QSize Imagen, const QImage *Fondo)
    : tamano(Imagen), hayFondo(Fondo != nullptr), Temporizador(std::make_unique<QTimer>())
{
    if (Imagen.isEmpty())
        throw Error(QStringLiteral("TPanelInformation needs an Image"));
    Temporizador->setInterval(IntervaloParpadeoMs);
    // The timer is owned through Temporizador, so it and this connection are destroyed together
    // with the panel.
    QObject::connect(Temporizador.get(), &QTimer::timeout, [this] { TicParpadeo(); });
    // An empty Fondo converts to a null picture, and FondoEscalado then supplies plain black.
    if (hayFondo)
        BitmapFondo = Fondo->convertToFormat(QImage::Format_RGB32);
    imagen = QImage(tamano, QImage::Format_RGB32);
    // Shown until the first Redibuja, which needs a list to draw the header.
    imagen.fill(hayFondo ? Qt::black : Qt::white);
    AjustaTamanoLetra(TamanoInicial);
}

TPanelInformacion::~TPanelInformacion() = default;

QFont TPanelInformacion::FuenteFilas(int tamano)
{
    return Fuente("Arial", tamano);
}

QFont TPanelInformacion::FuenteCabecera(int tamano)
{
    return Fuente("Tahoma", tamano);
}

TColor TPanelInformacion::ColorDesvanecido(int cuenta)
{
    // Counts above 8 take the last entry and negative ones the first.
    return Desvanecido[std::size_t(std::clamp(cuenta, 0, InicioUltimo))];
}

void TPanelInformacion::DefineColumna(int Indice, bool Visible, const QString &Muestra,
                                      const QString &Titulo, int Alineacion)
{
    // Indices outside 1..11 are ignored, so entry 0 is never written.
    if (Indice < 1 || Indice > NumColumnas)
        return;
    TDatoMonitor &columna = Columnas[std::size_t(Indice)];
    columna.Visible = Visible;
    columna.Muestra = Muestra;
    QString titulo = Titulo;
    // Only ASCII a to z are raised: "Mejor vuelta" becomes "MEJOR VUELTA", while accented letters
    // keep their case.
    for (QChar &letra : titulo) {
        if (letra >= u'a' && letra <= u'z')
            letra = QChar(letra.unicode() - u'a' + u'A');
    }
    columna.Titulo = titulo;
    columna.Alineacion = Alineacion;
    // AnchoTotal is not updated here; a later CalculaColumnas (run by AjustaTamanoLetra) measures
    // every column again and adds it to the table's width.
    columna.Ancho = QFontMetrics(FuenteCabecera(TamanoLetra)).horizontalAdvance(Muestra);
}

QString TPanelInformacion::TextoMuestra() const
{
    QString muestra;
    // Each visible sample is followed by one space, standing for the separator: samples "99" and
    // "Nombre" give "99 Nombre ".
    for (int i = 1; i <= NumColumnas; ++i) {
        if (Columnas[std::size_t(i)].Visible)
            muestra += Columnas[std::size_t(i)].Muestra + u' ';
    }
    return muestra;
}

// A positive size is taken as it is; zero or less searches for the largest row size whose sample
// line fits the image width.
void TPanelInformacion::AjustaTamanoLetra(int Tamano)
{
    if (Tamano <= 0) {
        // Room for the sample line: the width less 6 and a left margin on each side; 1920 with the
        // default margin of 10 leaves 1894.
        const int disponible = tamano.width() - 6 - 2 * MargenIzquierdo;
        const QString muestra = TextoMuestra();
        const auto cabe = [&](int tamano) {
            return QFontMetrics(FuenteFilas(tamano)).horizontalAdvance(muestra) <= disponible;
        };
        // The first size from 5 up that does not fit, less one; the width grows with the size,
        // so halving the range finds it with a few measurements instead of one per size.
        int cabeHasta = PrimerTamanoAjuste - 1;
        int noCabe = TamanoMaximo + 1;
        if (muestra.isEmpty()) {
            cabeHasta = TamanoMaximo;
        } else {
            // Few columns on a wide screen may take letters larger than that.
            while (cabe(noCabe) && noCabe < TamanoTope) {
                cabeHasta = noCabe;
                noCabe *= 2;
            }
        }
        // cabeHasta stays a fitting size and noCabe a failing one. If 5..40 fit and 41 does not:
        // 4/73, 38 fits, 55 fails, 46 fails, 42 fails, 40 fits, 41 fails, leaving 40.
        while (noCabe - cabeHasta > 1) {
            const int medio = (cabeHasta + noCabe) / 2;
            (cabe(medio) ? cabeHasta : noCabe) = medio;
        }
        Tamano = noCabe - 1;
    }
    // Cached cells were drawn with the row font at the old size, so they are dropped only when the
    // size really changes.
    if (Tamano != TamanoLetra)
        celdas.clear();
    TamanoLetra = Tamano;
    // Rows are AltoFila tall and step by AltoFila + 12 (see YFila).
    AltoFila = QFontMetrics(FuenteFilas(TamanoLetra)).height();
    CalculaColumnas();
    // With a list already remembered the header is drawn again at the new widths; before that,
    // only the metrics change.
    if (Lista != nullptr)
        Redibuja(nullptr);
}

void TPanelInformacion::CalculaColumnas()
{
    const QFontMetrics medidas(FuenteCabecera(TamanoLetra));
    // The header box is as tall as the header font at the full row size, while captions use the
    // smaller size; DesplazaCabecera centres them in the box.
    AltoCabecera = medidas.height();
    const int h = QFontMetrics(FuenteCabecera(TamanoCabecera(TamanoLetra))).height();
    DesplazaCabecera = (AltoCabecera - h) / 2;
    Separacion = medidas.horizontalAdvance(u' ');
    // Starting at 6 less one space cancels the space after the last visible column: widths 100 and
    // 50 with a space of 8 give 6 − 8 + 108 + 58 = 164, that is 6 + 150 + 8.
    AnchoTotal = 6 - Separacion;
    for (int i = 1; i <= NumColumnas; ++i) {
        TDatoMonitor &columna = Columnas[std::size_t(i)];
        // Hidden columns are measured too, so showing one later needs only this pass.
        columna.Ancho = medidas.horizontalAdvance(columna.Muestra);
        if (columna.Visible)
            AnchoTotal += columna.Ancho + Separacion;
    }
}

void TPanelInformacion::PonerTamano(QSize nuevo)
{
    // Empty sizes are ignored. Only the size is stored; the picture, the stretched background and
    // the size fit follow at the next Redibuja or AjustaTamanoLetra.
    if (!nuevo.isEmpty())
        tamano = nuevo;
}

const QImage &TPanelInformacion::FondoEscalado()
{
    // Stretched again only when the size differed, ignoring aspect ratio so the picture fills the
    // whole panel.
    if (fondoEscalado.size() != tamano) {
        if (BitmapFondo.isNull()) {
            // An empty picture stretched draws nothing over the black.
            fondoEscalado = QImage(tamano, QImage::Format_RGB32);
            fondoEscalado.fill(Qt::black);
        } else {
            // Opaque, so that showing it is a plain copy.
            fondoEscalado =
                BitmapFondo.scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
        }
    }
    return fondoEscalado;
}

void TPanelInformacion::Redibuja(const VistaClasificacion *Lista_)
{
    if (Lista_ != nullptr)
        Lista = Lista_;
    if (hayFondo) {
        // Kept stretched while the size stays: a change of columns only repaints the header.
        imagen = FondoEscalado().copy();
    } else {
        // Without a background the picture is reused at the same size and only refilled white.
        if (imagen.size() != tamano)
            imagen = QImage(tamano, QImage::Format_RGB32);
        imagen.fill(Qt::white);
    }
    QPainter p(&imagen);
    PintaCabecera(p);
}

void TPanelInformacion::PintaCabecera(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(ColorQt(ColorCabecera));
    p.setPen(QPen(Qt::black, 1));
    // The half-pixel offset puts the 1-pixel antialiased border on pixel centres; the corners have
    // a radius of 10.
    p.drawRoundedRect(QRectF(MargenIzquierdo + 0.5, MargenSuperior + 0.5, AnchoTotal, AltoCabecera),
                      10, 10);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFont fuente = FuenteCabecera(TamanoCabecera(TamanoLetra));
    p.setFont(fuente);
    p.setPen(ColorQt(ColorLetraCabecera));
    // Columns start 3 pixels inside the margin, like the rows' x0, so captions sit above their
    // cells.
    int x = MargenIzquierdo + 3;
    for (int i = 1; i <= NumColumnas; ++i) {
        const TDatoMonitor &columna = Columnas[std::size_t(i)];
        if (!columna.Visible)
            continue;
        // Captions are clipped to their column, like row cells, and advance by width plus one
        // space.
        PintaCelda(p, i, x, MargenSuperior + DesplazaCabecera, AltoCabecera, columna.Titulo);
        x += columna.Ancho + Separacion;
    }
}

int TPanelInformacion::IzquierdaTexto(int indice, int x, int ancho) const
{
    const TDatoMonitor &columna = Columnas[std::size_t(indice)];
    // For x 20, column width 100 and text 60: right alignment gives 60, centre gives 40, anything
    // else 20. A text wider than its column starts left of x.
    if (columna.Alineacion == TDatoMonitor::Derecha)
        return x + columna.Ancho - ancho;
    if (columna.Alineacion == TDatoMonitor::Centro)
        return x + (columna.Ancho - ancho) / 2;
    return x;
}

void TPanelInformacion::PintaCelda(QPainter &p, int indice, int x, int y, int alto,
                                   const QString &texto)
{
    const int ancho = p.fontMetrics().horizontalAdvance(texto);
    const int izquierda = IzquierdaTexto(indice, x, ancho);
    const QPointF arriba(izquierda, y + p.fontMetrics().ascent());
    p.save();
    // The clip spans the column's width and the box from y + 1 to y + alto − 2, so an overlong
    // caption is cut at its column's edge; save and restore keep the clip from reaching later
    // drawing.
    p.setClipRect(
        QRect(QPoint(x, y + 1), QPoint(x + Columnas[std::size_t(indice)].Ancho - 1, y + alto - 2)));
    p.drawText(arriba, texto);
    p.restore();
}

// The returned reference points into the cache, so callers use it before the next PrepararCelda,
// whose insert may push older cells out.
const TPanelInformacion::Celda &TPanelInformacion::PrepararCelda(const QString &texto, QRgb color,
                                                                 bool conSombra)
{
    // Text colour and shadow in the key, as four 16-bit halves after a separator.
    QString clave = texto;
    // Without a shadow the shadow part of the key is 0, and the final '1' or '0' tells the two
    // cases apart.
    const QRgb sombra = conSombra ? ColorQt(ColorSombra).rgb() : 0;
    clave += QChar(u'\0');
    for (const QRgb valor : {color, sombra}) {
        clave += QChar(char16_t(valor >> 16));
        clave += QChar(char16_t(valor & 0xFFFF));
    }
    clave += conSombra ? u'1' : u'0';
    if (const Celda *guardada = celdas.object(clave))
        return *guardada;

    const QFont fuente = FuenteFilas(TamanoLetra);
    const QFontMetrics medidas(fuente);
    auto celda = std::make_unique<Celda>();
    celda->ancho = medidas.horizontalAdvance(texto);
    // Room for the margins on both sides plus the 2 pixels the shadow is offset right and down.
    celda->imagen = QImage(celda->ancho + 2 * MargenCelda + 2, AltoFila + 2 * MargenCelda + 2,
                           QImage::Format_ARGB32_Premultiplied);
    celda->imagen.fill(Qt::transparent);
    QPainter q(&celda->imagen);
    q.setFont(fuente);
    const QPoint base(MargenCelda, MargenCelda + medidas.ascent());
    // The shadow is drawn first, so the text lies over it.
    if (conSombra) {
        q.setPen(QColor::fromRgb(sombra));
        q.drawText(base + QPoint(2, 2), texto);
    }
    q.setPen(QColor::fromRgb(color));
    q.drawText(base, texto);
    q.end();
    const qsizetype bytes = celda->imagen.sizeInBytes();
    const Celda *puesta = celda.get();
    // Each cell costs its byte size, so the cache holds about 32 MiB of cells and drops the least
    // recently used beyond that.
    celdas.insert(clave, celda.release(), bytes);
    return *puesta;
}

void TPanelInformacion::PintaCeldaFila(QPainter &p, int indice, int x, int y, const Celda &celda)
{
    const int izquierda = IzquierdaTexto(indice, x, celda.ancho);
    const int ancho = Columnas[std::size_t(indice)].Ancho;
    // The margin is taken off, so the text itself lands at izquierda and y.
    const QPoint origen(izquierda - MargenCelda, y - MargenCelda);
    // Clipping costs: only a text that leaves its cell is clipped.
    if (izquierda >= x && izquierda + celda.ancho <= x + ancho) {
        p.drawImage(origen, celda.imagen);
        return;
    }
    p.save();
    // The text's own cell and, two pixels down and right, its shadow's.
    p.setClipRect(QRect(x, y + 1, ancho + 2, AltoFila));
    p.drawImage(origen, celda.imagen);
    p.restore();
}

void TPanelInformacion::PintaCapa(QPainter &superficie)
{
    if (Lista == nullptr)
        return;
    // When the count columns grew, the kept picture was rebuilt with a new header, and it is drawn
    // over the surface's old one before the rows.
    if (EnsancharCuentas())
        superficie.drawImage(0, 0, imagen);
    PintaFilas(superficie);
}

bool TPanelInformacion::EnsancharCuentas()
{
    int mayor = 0;
    for (int n = 0; n < Lista->NumeroCoches(); ++n) {
        const TCoche &c = Lista->Coche(n);
        // Both the laps run and the estimated laps count, so neither column cuts its largest
        // value.
        mayor = std::max({mayor, c.Vueltas, c.VueltasEstimadas});
    }
    const qsizetype cifras = QString::number(mayor).size();
    std::array<TDatoMonitor *, 2> cuentas = {&Columnas[4], &Columnas[11]};
    // Only column 4's sample is compared; column 11 is always widened with it, so their lengths
    // match.
    if (cifras <= cuentas[0]->Muestra.size())
        return false;
    // A count with more digits than its column was cut on the left ("0688" for 10688): the
    // columns grow, and the letters shrink if the table no longer fits.
    for (TDatoMonitor *columna : cuentas)
        columna->Muestra = QString(cifras, u'9');
    // With the list there, this draws the header again too.
    AjustaTamanoLetra(0);
    return true;
}

QImage TPanelInformacion::Componer()
{
    // The kept picture is copied, so the rows never land in it; if the rows' pass rebuilds it, the
    // new one is drawn over this copy.
    QImage resultado = imagen.copy();
    QPainter p(&resultado);
    PintaCapa(p);
    return resultado;
}

void TPanelInformacion::ComprobarGeneracion()
{
    // Ventana if set, else the list; one of the two must be set, which PintaFilas ensures by
    // running only with a list.
    const VistaClasificacion *vista = Ventana != nullptr ? Ventana : Lista;
    const int actual = vista->Generacion();
    if (actual == generacion)
        return;
    // The remembered competitors may belong to the rebuilt set, so they are forgotten; their
    // counts stay, and highlights begin again on the next paint.
    generacion = actual;
    UltimoResaltado = nullptr;
    LiderResaltado = nullptr;
    Rapido = nullptr;
}

void TPanelInformacion::Encender()
{
    // Starting a running QTimer would restart its interval and delay the blinks already running.
    if (!Temporizador->isActive())
        Temporizador->start();
}

void TPanelInformacion::PintaFilas(QPainter &p)
{
    ComprobarGeneracion();
    p.setFont(FuenteFilas(TamanoLetra));
    if (Lista->NumeroCoches() > 0) {
        const TCoche &primero = Lista->Coche(0);
        // A new leader is highlighted only once its total time is above zero, so a reordering
        // before any time is set does not blink.
        if (&primero != LiderResaltado && primero.TiempoTotal > 0) {
            LiderResaltado = &primero;
            CuentaLider = InicioParpadeo;
            Encender();
        }
    }
    const VistaClasificacion &ventana = Ventana != nullptr ? *Ventana : *Lista;
    // A public screen shows no half rows: a row whose text does not fit whole is left out like
    // those below the bottom.
    const int enteras = FilasEnteras();
    p.save();
    // The clip reaches 7 pixels below the last whole row's text, covering its separator at 5
    // pixels; with no whole row it is empty and nothing shows.
    p.setClipRect(QRect(0, 0, tamano.width(), enteras > 0 ? YFila(enteras) + AltoFila + 7 : 0));
    for (int n = 1; n <= Lista->NumeroCoches(); ++n) {
        const TCoche &c = Lista->Coche(n - 1);
        // A row left out shows nothing, but its highlights still start and end.
        if (n <= enteras || &c == ventana.UltimoCoche() || &c == ventana.MejorCoche())
            PintaFila(p, n, c);
    }
    p.restore();
}

int TPanelInformacion::FilasEnteras() const
{
    // A row whose text fits is shown even when its separator below would be cut.
    const int libre = tamano.height() - (YFila(1) + AltoFila);
    // The first row needs YFila(1) + AltoFila; each further one, AltoFila + 12. Height 1080 with
    // MargenSuperior 20, AltoCabecera 40 and AltoFila 35: YFila(1) is 75, libre is 970, 970 / 47
    // is 20, so 21 rows.
    return libre < 0 ? 0 : libre / (AltoFila + 12) + 1;
}

int TPanelInformacion::YFila(int n) const
{
    // Rows start 15 pixels below the header box; the 12 between rows holds the separator.
    return MargenSuperior + AltoCabecera + 15 + (n - 1) * (AltoFila + 12);
}

QString TPanelInformacion::TextoCelda(int columna, const TCoche &coche) const
{
    // Number, name and estimated laps come from the competitor itself; other columns are looked up
    // through ColumnaLista.
    switch (columna) {
    case 2:
        return QString::number(coche.Numero);
    case 3:
        return coche.Nombre;
    case 11:
        return QString::number(coche.VueltasEstimadas);
    default:
        break;
    }
    const int lista = ColumnaLista[std::size_t(columna)];
    // Columns with no list column (-1), or with no list, give empty text.
    return lista >= 0 && Lista != nullptr ? Lista->TextoLista(coche, lista) : QString();
}

void TPanelInformacion::PintaFila(QPainter &p, int n, const TCoche &c)
{
    const VistaClasificacion &ventana = Ventana != nullptr ? *Ventana : *Lista;
    const int x0 = MargenIzquierdo + 3;
    const int y = YFila(n);
    const QRectF marco(x0 - 2, y - 2, AnchoTotal + 2, AltoFila + 4);
    // Odd rows take ColorLetra and even rows ColorLetra2.
    TColor color = (n % 2 == 1) ? ColorLetra : ColorLetra2;

    // A waiting competitor gets a filled bar and grey text while the clock runs, and none of the
    // highlights below.
    if (ventana.RelojEnMarcha() && (c.EnEspera || c.Inicio == 0)) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(ColorQt(ColorEspera), 1));
        p.setBrush(ColorQt(ColorEspera));
        p.drawRoundedRect(marco, 15, 15);
        p.setRenderHint(QPainter::Antialiasing, false);
        color = ColorLetraEspera;
    } else {
        if (&c == ventana.UltimoCoche()) {
            // A competitor who becomes the last to lap starts the fade at 8, one step per tick.
            if (&c != UltimoResaltado) {
                UltimoResaltado = &c;
                CuentaUltimo = InicioUltimo;
                Encender();
            }
            if (CuentaUltimo > 0) {
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(QPen(ColorQt(ColorDesvanecido(CuentaUltimo)), 2));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(marco, 15, 15);
                p.setRenderHint(QPainter::Antialiasing, false);
            } else {
                // Once faded out, the competitor is forgotten and the owner is asked to clear the
                // window's last competitor.
                UltimoResaltado = nullptr;
                if (BorrarUltimoCoche)
                    BorrarUltimoCoche();
            }
        }
        // The fastest competitor's blink takes precedence over the leader's, for a competitor who
        // is both.
        if (&c == ventana.MejorCoche()) {
            if (&c != Rapido) {
                Rapido = &c;
                CuentaRapida = InicioParpadeo;
                Encender();
            }
            // Odd counts skip the whole row, text and separator alike, which makes the blink.
            if (CuentaRapida % 2 == 1)
                return;
            color = ColorRapida;
        } else if (&c == LiderResaltado) {
            if (CuentaLider % 2 == 1)
                return;
            color = ColorLetra2;
        }
    }

    const QRgb colorFila = ColorQt(color).rgb();
    const QRgb lima = ColorQt(ColorLima).rgb();
    // From lap 2 on, a last lap that equals the competitor's best shows in lime in column 8 (the
    // last-lap column), except for the fastest competitor.
    const bool ultimaEsMejor =
        c.Vueltas == c.VueltaMejor && c.Vueltas >= 2 && &c != ventana.MejorCoche();
    int x = x0;
    for (int i = 1; i <= NumColumnas; ++i) {
        const TDatoMonitor &columna = Columnas[std::size_t(i)];
        if (!columna.Visible)
            continue;
        // Shadow and text come as one picture, made once for this text in this colour.
        const Celda &celda = PrepararCelda(TextoCelda(i, c),
                                           i == 8 && ultimaEsMejor ? lima : colorFila, !c.EnEspera);
        PintaCeldaFila(p, i, x, y, celda);
        x += columna.Ancho + Separacion;
    }
    // The separator lies 5 pixels below the text, inside the 7 pixels the clip allows.
    PintaSeparador(p, y + AltoFila + 5);
}

void TPanelInformacion::PintaSeparador(QPainter &p, int y)
{
    // A flat cap ends the 2-pixel line exactly at its end points, level with the header box's
    // right edge.
    p.setPen(QPen(ColorQt(ColorLinea), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(MargenIzquierdo + 3, y, MargenIzquierdo + AnchoTotal, y);
}

void TPanelInformacion::TicParpadeo()
{
    // Counts stop at 0 and never go below.
    for (int *cuenta : {&CuentaUltimo, &CuentaLider, &CuentaRapida}) {
        if (*cuenta > 0)
            --*cuenta;
    }
    // The repaint comes before the stop, so the state at count 0 (row shown, frame gone) is
    // painted too.
    if (PedirRepintado)
        PedirRepintado();
    if (CuentaUltimo == 0 && CuentaLider == 0 && CuentaRapida == 0)
        Temporizador->stop();
}

bool TPanelInformacion::TemporizadorActivo() const
{
    return Temporizador->isActive();
}

} // namespace quenlap
