#pragma once

#include "model/textoscoche.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>
#include <vector>

namespace quenlap {

class TCoche;

// The rows of the competitors list (LVCoches): one per competitor, in the list's own order, which
// the column sort changes and the standings pass does not. Cell texts are read from the
// competitors when shown, so refreshing a row costs no text. A refresh tells the views only of
// the cells whose texts or colours can have changed since they last heard of the row: after a
// lap most rows show what they showed.
class TModeloCoches final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TModeloCoches)

public:
    using enum ColumnaCoche;
    // The competitor of a row, as a TCoche pointer.
    static constexpr int CocheRole = Qt::UserRole + 1;
    // 1 on the row of the competitor whose lap arrived last, -1 elsewhere.
    static constexpr int ImagenRole = Qt::UserRole + 2;

    explicit TModeloCoches(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The design widths of the columns ("N" is hidden).
    static int AnchoColumna(int columna);
    static Qt::Alignment Alineacion(int columna);

    // Bracket many changes: the views hear of them once, at the end. Nests.
    void IniciarActualizacion();
    void TerminarActualizacion();

    void Limpiar();
    // A row at the end for the competitor; returns its index.
    int NuevaFila(TCoche &coche);
    int Fila(const TCoche &coche) const;
    TCoche *Coche(int fila) const;
    int Filas() const { return int(filas.size()); }
    void ActualizarFila(const TCoche &coche);
    void ActualizarTodas();

    // The last-lap mark: one row at most.
    void PonerImagen(const TCoche *coche);
    void QuitarImagenes();
    const TCoche *ConImagen() const { return marcado; }

    // What the row colours depend on besides the row itself.
    void PonerEstado(const TCoche *mejorCoche, int maxVueltas);

    // OrdenarLista: rows by a column's ordering; "Diff" and "Gap" leave them as they are.
    void Ordenar(int columna, bool ascendente);

private:
    // The last-lap mark, or a clear picture of its size.
    const QIcon &Imagen(bool marcada) const;
    QVariant Fondo(int fila, const TCoche &coche) const;
    QVariant ColorTexto(const TCoche &coche) const;
    // Which of ColorTexto's colours: 0 the font's, 1 last lap, 2 leader, 3 race best.
    int CodigoColor(const TCoche &coche) const;

    // What a row's texts and colours are made of, as the views last heard of them.
    struct Huella
    {
        std::array<double, 2 * NumColumnas> valores{};
        QString nombre, diff, gap;
        int estilo = 0;
    };
    Huella HuellaDe(const TCoche &coche) const;
    // Tells the views what changed in a row since its last Huella.
    void Notificar(int fila);
    void RehacerHuellas();

    std::vector<TCoche *> filas;
    // Per row, in the order of filas.
    std::vector<Huella> huellas;
    const TCoche *marcado = nullptr;
    const TCoche *mejor = nullptr;
    int maxVueltas = 0;
    int actualizando = 0;
    mutable QIcon imagenUltima;
    mutable QIcon imagenVacia;
};

} // namespace quenlap
