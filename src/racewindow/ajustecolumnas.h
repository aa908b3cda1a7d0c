#pragma once

#include <QObject>

#include <vector>

class QTableView;
class QWidget;

namespace quenlap {

// Keeps a list's columns as wide as the texts they really hold, captions included, in the fonts
// the rows are really drawn with (bold rows and decorations too), with a small gap between them,
// and shares the room left among the columns, so that no empty band stays at the right; what
// does not divide evenly goes to one elastic column. A width the program or the user gives a
// column stays as its least. The captions and the rows
// follow the list's font. While rows change in place the columns only grow, so that they do not
// jump back and forth from lap to lap; a reset, a new font or a new language measures again.
class TAjusteColumnas final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAjusteColumnas)

public:
    TAjusteColumnas(QTableView *vista, int columnaElastica);

    // Measures every row and caption again and lays the columns out.
    void Ajustar();

protected:
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    // Ajustar once the event loop runs again, after the change under way.
    void AjustarLuego();
    void SeguirFuente();
    void Medir(int primeraFila, int ultimaFila);
    void Repartir();

    QTableView *vista;
    // The list's viewport, known before the list is being destroyed: events keep coming then.
    QWidget *ventana;
    int elastica;
    // Per column, the widest text measured so far.
    std::vector<int> necesario;
    // Per column, the width last given from outside.
    std::vector<int> minimo;
    bool repartiendo = false;
    bool ajustePendiente = false;
};

} // namespace quenlap
