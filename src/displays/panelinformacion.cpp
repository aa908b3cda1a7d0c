#include "displays/panelinformacion.h"

#include "base/error.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"
#include "model/textoscoche.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace quenlap {

namespace {

constexpr int IntervaloParpadeoMs = 200;
constexpr int TamanoInicial = 30;
constexpr int PrimerTamanoAjuste = 5;
constexpr int InicioUltimo = 8;
constexpr int InicioParpadeo = 6;
constexpr TColor ColorEspera = 0x824A49;
constexpr TColor ColorLetraEspera = 0xA0A0A0;
constexpr TColor ColorLima = 0x00FF00;

QColor ColorQt(TColor color)
{
    int rojo = 0, verde = 0, azul = 0;
    ColorToRgb(color, rojo, verde, azul);
    return QColor(rojo, verde, azul);
}

// Sizes are points on a 96 dpi screen, as the platform turns them into pixels: the same picture
// whatever the screen or image says about its resolution. Where the family is missing, Liberation
// Sans keeps the widths it was designed with (the usual stand-in for Tahoma is much wider, and the
// table would leave the screen).
QFont Fuente(const char *familia, int puntos)
{
    QFont fuente;
    fuente.setFamilies({QString::fromLatin1(familia), QStringLiteral("Liberation Sans")});
    fuente.setPixelSize(std::max(1, (puntos * 96 + 36) / 72));
    fuente.setHintingPreference(QFont::PreferNoHinting);
    return fuente;
}

int TamanoCabecera(int tamano)
{
    return tamano * 7 / 10;
}

// What the list's columns hold for panel columns 1 and 4 to 10.
constexpr std::array<int, TPanelInformacion::NumColumnas + 1> ColumnaLista = {
    -1, ColPos, -1, -1, ColV, ColTotal, ColDiff, ColGap, ColUltima, ColMejor, ColMedia, -1};

constexpr std::array<TColor, 9> Desvanecido = {0x000000, 0x00A0A0, 0x00B0B0, 0x00C0C0, 0x00D0D0,
                                               0x00E0E0, 0x00E7E7, 0x00F0F0, 0x00FFFF};

} // namespace

TPanelInformacion::TPanelInformacion(QSize Imagen, const QImage *Fondo)
    : tamano(Imagen), hayFondo(Fondo != nullptr), Temporizador(std::make_unique<QTimer>())
{
    if (Imagen.isEmpty())
        throw Error(QStringLiteral("TPanelInformation needs an Image"));
    Temporizador->setInterval(IntervaloParpadeoMs);
    QObject::connect(Temporizador.get(), &QTimer::timeout, [this] { TicParpadeo(); });
    if (hayFondo)
        BitmapFondo = Fondo->convertToFormat(QImage::Format_RGB32);
    imagen = QImage(tamano, QImage::Format_RGB32);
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
    return Desvanecido[std::size_t(std::clamp(cuenta, 0, InicioUltimo))];
}

void TPanelInformacion::DefineColumna(int Indice, bool Visible, const QString &Muestra,
                                      const QString &Titulo, int Alineacion)
{
    if (Indice < 1 || Indice > NumColumnas)
        return;
    TDatoMonitor &columna = Columnas[std::size_t(Indice)];
    columna.Visible = Visible;
    columna.Muestra = Muestra;
    QString titulo = Titulo;
    for (QChar &letra : titulo) {
        if (letra >= u'a' && letra <= u'z')
            letra = QChar(letra.unicode() - u'a' + u'A');
    }
    columna.Titulo = titulo;
    columna.Alineacion = Alineacion;
    columna.Ancho = QFontMetrics(FuenteCabecera(TamanoLetra)).horizontalAdvance(Muestra);
}

QString TPanelInformacion::TextoMuestra() const
{
    QString muestra;
    for (int i = 1; i <= NumColumnas; ++i) {
        if (Columnas[std::size_t(i)].Visible)
            muestra += Columnas[std::size_t(i)].Muestra + u' ';
    }
    return muestra;
}

void TPanelInformacion::AjustaTamanoLetra(int Tamano)
{
    if (Tamano <= 0) {
        const int disponible = tamano.width() - 6 - 2 * MargenIzquierdo;
        const QString muestra = TextoMuestra();
        Tamano = PrimerTamanoAjuste;
        while (Tamano < TamanoMaximo + 1 &&
               QFontMetrics(FuenteFilas(Tamano)).horizontalAdvance(muestra) <= disponible)
            ++Tamano;
        --Tamano;
    }
    TamanoLetra = Tamano;
    AltoFila = QFontMetrics(FuenteFilas(TamanoLetra)).height();
    CalculaColumnas();
    if (Lista != nullptr)
        Redibuja(nullptr);
}

void TPanelInformacion::CalculaColumnas()
{
    const QFontMetrics medidas(FuenteCabecera(TamanoLetra));
    AltoCabecera = medidas.height();
    const int h = QFontMetrics(FuenteCabecera(TamanoCabecera(TamanoLetra))).height();
    DesplazaCabecera = (AltoCabecera - h) / 2;
    Separacion = medidas.horizontalAdvance(u' ');
    AnchoTotal = 6 - Separacion;
    for (int i = 1; i <= NumColumnas; ++i) {
        TDatoMonitor &columna = Columnas[std::size_t(i)];
        columna.Ancho = medidas.horizontalAdvance(columna.Muestra);
        if (columna.Visible)
            AnchoTotal += columna.Ancho + Separacion;
    }
}

void TPanelInformacion::PonerTamano(QSize nuevo)
{
    if (!nuevo.isEmpty())
        tamano = nuevo;
}

const QImage &TPanelInformacion::FondoEscalado()
{
    if (fondoEscalado.size() != tamano) {
        if (BitmapFondo.isNull()) {
            // An empty picture stretched draws nothing over the black.
            fondoEscalado = QImage(tamano, QImage::Format_RGB32);
            fondoEscalado.fill(Qt::black);
        } else {
            fondoEscalado =
                BitmapFondo.scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    p.drawRoundedRect(QRectF(MargenIzquierdo + 0.5, MargenSuperior + 0.5, AnchoTotal, AltoCabecera),
                      10, 10);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFont fuente = FuenteCabecera(TamanoCabecera(TamanoLetra));
    p.setFont(fuente);
    p.setPen(ColorQt(ColorLetraCabecera));
    const QFontMetrics medidas(fuente);
    int x = MargenIzquierdo + 3;
    for (int i = 1; i <= NumColumnas; ++i) {
        const TDatoMonitor &columna = Columnas[std::size_t(i)];
        if (!columna.Visible)
            continue;
        PintaCelda(p, medidas, i, x, MargenSuperior + DesplazaCabecera, AltoCabecera,
                   columna.Titulo);
        x += columna.Ancho + Separacion;
    }
}

void TPanelInformacion::PintaCelda(QPainter &p, const QFontMetrics &medidas, int indice, int x,
                                   int y, int alto, const QString &texto)
{
    const TDatoMonitor &columna = Columnas[std::size_t(indice)];
    const int ancho = medidas.horizontalAdvance(texto);
    int izquierda = x;
    if (columna.Alineacion == TDatoMonitor::Derecha)
        izquierda = x + columna.Ancho - ancho;
    else if (columna.Alineacion == TDatoMonitor::Centro)
        izquierda = x + (columna.Ancho - ancho) / 2;
    const QPoint base(izquierda, y + medidas.ascent());
    // Clipping costs: only a text that leaves its cell is clipped.
    if (izquierda >= x && izquierda + ancho <= x + columna.Ancho) {
        p.drawText(base, texto);
        return;
    }
    p.save();
    p.setClipRect(QRect(QPoint(x, y + 1), QPoint(x + columna.Ancho - 1, y + alto - 2)));
    p.drawText(base, texto);
    p.restore();
}

void TPanelInformacion::PintaCapa(QPainter &superficie)
{
    if (Lista != nullptr)
        PintaFilas(superficie);
}

QImage TPanelInformacion::Componer()
{
    QImage resultado = imagen.copy();
    QPainter p(&resultado);
    PintaCapa(p);
    return resultado;
}

void TPanelInformacion::ComprobarGeneracion()
{
    const VistaClasificacion *vista = Ventana != nullptr ? Ventana : Lista;
    const int actual = vista->Generacion();
    if (actual == generacion)
        return;
    generacion = actual;
    UltimoResaltado = nullptr;
    LiderResaltado = nullptr;
    Rapido = nullptr;
}

void TPanelInformacion::Encender()
{
    if (!Temporizador->isActive())
        Temporizador->start();
}

void TPanelInformacion::PintaFilas(QPainter &p)
{
    ComprobarGeneracion();
    const QFont fuente = FuenteFilas(TamanoLetra);
    p.setFont(fuente);
    const QFontMetrics medidas(fuente);
    if (Lista->NumeroCoches() > 0) {
        const TCoche &primero = Lista->Coche(0);
        if (&primero != LiderResaltado && primero.TiempoTotal > 0) {
            LiderResaltado = &primero;
            CuentaLider = InicioParpadeo;
            Encender();
        }
    }
    const VistaClasificacion &ventana = Ventana != nullptr ? *Ventana : *Lista;
    for (int n = 1; n <= Lista->NumeroCoches(); ++n) {
        const TCoche &c = Lista->Coche(n - 1);
        // A row below the bottom shows nothing, but its highlights still start and end.
        const bool fuera = YFila(n) - 2 > tamano.height();
        if (!fuera || &c == ventana.UltimoCoche() || &c == ventana.MejorCoche())
            PintaFila(p, medidas, n, c);
    }
}

int TPanelInformacion::YFila(int n) const
{
    return MargenSuperior + AltoCabecera + 15 + (n - 1) * (AltoFila + 12);
}

QString TPanelInformacion::TextoCelda(int columna, const TCoche &coche) const
{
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
    return lista >= 0 && Lista != nullptr ? Lista->TextoLista(coche, lista) : QString();
}

void TPanelInformacion::PintaFila(QPainter &p, const QFontMetrics &medidas, int n, const TCoche &c)
{
    const VistaClasificacion &ventana = Ventana != nullptr ? *Ventana : *Lista;
    const int x0 = MargenIzquierdo + 3;
    const int y = YFila(n);
    const QRectF marco(x0 - 2, y - 2, AnchoTotal + 2, AltoFila + 4);
    TColor color = (n % 2 == 1) ? ColorLetra : ColorLetra2;

    if (ventana.RelojEnMarcha() && (c.EnEspera || c.Inicio == 0)) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(ColorQt(ColorEspera), 1));
        p.setBrush(ColorQt(ColorEspera));
        p.drawRoundedRect(marco, 15, 15);
        p.setRenderHint(QPainter::Antialiasing, false);
        color = ColorLetraEspera;
    } else {
        if (&c == ventana.UltimoCoche()) {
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
                UltimoResaltado = nullptr;
                if (BorrarUltimoCoche)
                    BorrarUltimoCoche();
            }
        }
        if (&c == ventana.MejorCoche()) {
            if (&c != Rapido) {
                Rapido = &c;
                CuentaRapida = InicioParpadeo;
                Encender();
            }
            if (CuentaRapida % 2 == 1)
                return;
            color = ColorRapida;
        } else if (&c == LiderResaltado) {
            if (CuentaLider % 2 == 1)
                return;
            color = ColorLetra2;
        }
    }

    const QColor colorFila = ColorQt(color);
    const QColor sombra = ColorQt(ColorSombra);
    const QColor lima = ColorQt(ColorLima);
    const bool ultimaEsMejor =
        c.Vueltas == c.VueltaMejor && c.Vueltas >= 2 && &c != ventana.MejorCoche();
    int x = x0;
    for (int i = 1; i <= NumColumnas; ++i) {
        const TDatoMonitor &columna = Columnas[std::size_t(i)];
        if (!columna.Visible)
            continue;
        const QString texto = TextoCelda(i, c);
        if (!c.EnEspera) {
            p.setPen(sombra);
            PintaCelda(p, medidas, i, x + 2, y + 2, AltoFila, texto);
        }
        p.setPen(i == 8 && ultimaEsMejor ? lima : colorFila);
        PintaCelda(p, medidas, i, x, y, AltoFila, texto);
        x += columna.Ancho + Separacion;
    }
    PintaSeparador(p, y + AltoFila + 5);
}

void TPanelInformacion::PintaSeparador(QPainter &p, int y)
{
    p.setPen(QPen(ColorQt(ColorLinea), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(MargenIzquierdo + 3, y, MargenIzquierdo + AnchoTotal, y);
}

void TPanelInformacion::TicParpadeo()
{
    for (int *cuenta : {&CuentaUltimo, &CuentaLider, &CuentaRapida}) {
        if (*cuenta > 0)
            --*cuenta;
    }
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
