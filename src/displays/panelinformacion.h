#pragma once

#include "base/colors.h"

#include <QCache>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QPainter;
class QTimer;

namespace quenlap {

class TCoche;
class VistaClasificacion;

// One column of the standings table.
struct TDatoMonitor
{
    enum Alineaciones : int { Izquierda = 0, Derecha = 1, Centro = 2 };

    bool Visible = false;
    QString Titulo;
    QString Muestra;
    int Ancho = 0;
    int Alineacion = Izquierda;
};

// Index 1..11 fixes what a column shows; entry 0 is unused so that the indices read as they are.
using TInformacionMonitor = std::array<TDatoMonitor, 12>;

// The large-print standings table of the Monitor page. It paints onto QImages: Imagen() holds the
// background and the header, rebuilt only when the layout changes; PintaCapa paints the rows
// over it on every repaint, so a new lap costs only the rows.
class TPanelInformacion final
{
public:
    static constexpr int NumColumnas = 11;
    // With no visible column the sample line is empty and would fit at any size.
    static constexpr int TamanoMaximo = 72;
    // Where the search for the size that fits stops however few the columns are.
    static constexpr int TamanoTope = 4096;
    // A waiting competitor's bar and text, and a last lap that is the competitor's best.
    static constexpr TColor ColorEspera = 0x824A49;
    static constexpr TColor ColorLetraEspera = 0xA0A0A0;
    static constexpr TColor ColorLima = 0x00FF00;
    // The line under each row.
    static constexpr TColor ColorLineaFilas = 13203582;
    // The last-lap frame's fade starts at this count.
    static constexpr int InicioUltimo = 8;

    // Imagen is the size of the image control. Without Fondo the background is white; an empty
    // Fondo leaves it black. Throws quenlap::Error when the size is empty.
    TPanelInformacion(QSize Imagen, const QImage *Fondo);
    ~TPanelInformacion();
    TPanelInformacion(const TPanelInformacion &) = delete;
    TPanelInformacion &operator=(const TPanelInformacion &) = delete;

    void DefineColumna(int Indice, bool Visible, const QString &Muestra, const QString &Titulo,
                       int Alineacion);
    // 0 fits the size to the image's width.
    void AjustaTamanoLetra(int Tamano);
    void CalculaColumnas();
    // Lista may be none: the remembered one is kept. Rebuilds background and header.
    void Redibuja(const VistaClasificacion *Lista);
    // The image control changed its size (takes effect at the next Redibuja).
    void PonerTamano(QSize tamano);

    // The layer's paint: the rows of the remembered list, if any.
    void PintaCapa(QPainter &superficie);
    // Background, header and rows in one picture, as the page shows it.
    QImage Componer();
    // The timer's tick, public so tests step the blinks by hand.
    void TicParpadeo();
    bool TemporizadorActivo() const;

    const QImage &Imagen() const { return imagen; }
    bool TieneLista() const { return Lista != nullptr; }
    QSize Tamano() const { return tamano; }

    // Colours the owner sets from its settings.
    TColor ColorCabecera = Colores::clNavy;
    TColor ColorLetraCabecera = Colores::clWhite;
    TColor ColorLinea = ColorLineaFilas;
    TColor ColorLetra2 = Colores::clYellow;
    TColor ColorLetra = Colores::clWhite;
    TColor ColorSombra = Colores::clBlack;
    TColor ColorRapida = Colores::clFuchsia;

    TInformacionMonitor Columnas;
    int MargenIzquierdo = 10;
    int MargenSuperior = 20;
    int AltoCabecera = 0;
    int AltoFila = 0;
    int AnchoTotal = 0;
    int Separacion = 0;
    int DesplazaCabecera = 0;
    int TamanoLetra = 0;
    int CuentaUltimo = 0;
    int CuentaLider = 0;
    int CuentaRapida = 0;

    // The owner race window: its clock, MejorCoche and UltimoCoche.
    const VistaClasificacion *Ventana = nullptr;
    // Clears the race window's UltimoCoche when the last-lap frame has faded out.
    std::function<void()> BorrarUltimoCoche;
    // Asks the owner to repaint the layer (a blink or fade step).
    std::function<void()> PedirRepintado;

    // Fade colour of the last-lap frame for a count of 8 down to 1.
    static TColor ColorDesvanecido(int cuenta);
    // Every caption, sample text and the row font at a size: what the geometry tests check.
    static QFont FuenteFilas(int tamano);
    static QFont FuenteCabecera(int tamano);
    QString TextoCelda(int columna, const TCoche &coche) const;
    // Top of the text of row n (from 1).
    int YFila(int n) const;
    // How many rows fit with their text whole; the last one's separator may be cut.
    int FilasEnteras() const;

private:
    QString TextoMuestra() const;
    void PintaCabecera(QPainter &p);
    // One row cell's text with its shadow, drawn once onto a transparent picture: blending one
    // small picture costs far less than drawing the glyphs twice on every repaint.
    struct Celda
    {
        QImage imagen;
        int ancho = 0;
    };
    static constexpr int MargenCelda = 2;
    int IzquierdaTexto(int columna, int x, int ancho) const;
    // A header caption, in the painter's font and pen.
    void PintaCelda(QPainter &p, int columna, int x, int y, int alto, const QString &texto);
    const Celda &PrepararCelda(const QString &texto, QRgb color, bool conSombra);
    void PintaCeldaFila(QPainter &p, int columna, int x, int y, const Celda &celda);
    void PintaFilas(QPainter &p);
    // Widens the lap and estimate columns to the largest count; true when the layout changed.
    bool EnsancharCuentas();
    void PintaFila(QPainter &p, int n, const TCoche &c);
    void PintaSeparador(QPainter &p, int y);
    void ComprobarGeneracion();
    void Encender();
    const QImage &FondoEscalado();

    QSize tamano;
    bool hayFondo = false;
    QImage BitmapFondo;
    // Background stretched to the current size, kept while the size stays.
    QImage fondoEscalado;
    QImage imagen;
    const VistaClasificacion *Lista = nullptr;
    std::unique_ptr<QTimer> Temporizador;
    // Only ever compared with competitors, never read through; forgotten when the competitors
    // are rebuilt.
    const TCoche *UltimoResaltado = nullptr;
    const TCoche *LiderResaltado = nullptr;
    const TCoche *Rapido = nullptr;
    int generacion = -1;
    // The rows' cells at TamanoLetra, least recently used first out: most cells do not change
    // from one lap to the next.
    QCache<QString, Celda> celdas{32 * 1024 * 1024};
};

} // namespace quenlap
