#pragma once

#include <QRect>
#include <QWidget>

#include <vector>

class QAction;
class QCPGraph;
class QCPItemStraightLine;
class QCustomPlot;
class QMenu;
class QTimer;

namespace quenlap {

class LeyendaGrafica;
class TCoche;

// The "Gráfica Vueltas" page: every competitor's lap times against the lap number, one line per
// competitor in its palette colour, a dash-dot line at its mean lap, the pop-up menu that shows
// and hides them (PopupMenu3) and the legend box of the competitors shown. The competitors own
// what is drawn (Serie, MarcaMedia); the page shows it.
class TGraficaVueltas final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TGraficaVueltas)

public:
    explicit TGraficaVueltas(QWidget *parent = nullptr);
    ~TGraficaVueltas() override;

    QCustomPlot *XYPlot = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *Mostrartiemposmedios1 = nullptr;
    QAction *tODS1 = nullptr;
    QAction *Ninguno1 = nullptr;
    // The pause after a redraw while laps arrive; the laps meanwhile are drawn when it ends.
    QTimer *EsperaReplot = nullptr;

    // The competitor's menu item and its series and marker on the plot (AsignarGrafica). A
    // competitor that has them already keeps them.
    void NuevoCorredor(TCoche &Coche);
    // Before the competitors are freed and rebuilt: their items, series and markers go.
    void QuitarCorredores();
    // The competitor items, in the order the competitors appeared.
    std::vector<QAction *> ItemsCorredores() const;

    // The menu's handlers; the check of the item clicked has been flipped already.
    void Mostrartiemposmedios1Click();
    void tODS1Click();
    void Ninguno1Click();
    void CambiarSerie(QAction *Sender);
    // After loading laps: uncheck "&Mostrar tiempos medios" and click it, so the mean lines
    // show the current means.
    void RecargarMedias();

    // Takes the competitors' new points and markers; redraws now when the page is shown,
    // otherwise when it next shows.
    void Actualizar();
    // Fits the axes to the data unless the user has zoomed or dragged, and redraws.
    void Replot();
    // Where the last redraw put the legend; null when it drew none.
    QRect RectanguloLeyenda() const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Curva
    {
        TCoche *coche = nullptr;
        QAction *item = nullptr;
        QCPGraph *grafico = nullptr;
        QCPItemStraightLine *media = nullptr;
        // Points of the competitor's series already on the plot.
        qsizetype puntos = 0;
    };

    void CrearPlot();
    void CrearMenu();
    void retranslateUi();
    void Sincronizar(Curva &curva) const;
    void ReplotSiHaceFalta();
    // The points drawn of each series: no closer than 2 pixels.
    void AjustarSaltos();
    void Mostrar(Curva &curva, bool visible, bool conMedia);
    Curva *Buscar(const QAction *item);

    std::vector<Curva> curvas;
    LeyendaGrafica *leyenda = nullptr;
    bool ajusteAutomatico = true;
    bool sucio = false;
    bool replotPendiente = false;
};

} // namespace quenlap
