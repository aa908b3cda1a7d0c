#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QListView;
class QMenu;
class QTabWidget;

namespace quenlap {

class TModeloLog;

// The "Log" page of a race window: the log file that lies beside a race data file, one coloured
// line per row on black, and the copies of its lines to the clipboard.
class TPaginaLog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPaginaLog)

public:
    static constexpr int PaginaLog = 4;
    static constexpr int AltoLinea = 16;

    explicit TPaginaLog(QWidget *parent = nullptr);

    // Fills the list from the log of that race data file (its name without the last 4
    // characters, then ".log"); a missing or unreadable log leaves one red line saying so.
    void CargarLog(const QString &Fichero);
    // Puts every line (empty Clave) or the lines of that competitor on the clipboard.
    void CopiarLog(const QString &Clave) const;
    // The competitor key of the selected line; empty when none is selected.
    QString ClaveSeleccionada() const;
    bool HaySeleccion() const;

    // Adds "&Copiar al portapales" and "Copiar log del coche" to the pop-up menu the page shares
    // with the competitors list. paginas tells which page is shown; copiarCorredores copies the
    // competitors on page 0.
    void AnadirAlMenu(QMenu &PopupMenu1, const QTabWidget &paginas,
                      std::function<void()> copiarCorredores);

    QListView *LBLog = nullptr;
    TModeloLog *Modelo = nullptr;
    QAction *Copiaralportapales1 = nullptr;
    QAction *Vereventodeestecoche1 = nullptr;

private:
    void Seleccionar(int fila);
};

} // namespace quenlap
