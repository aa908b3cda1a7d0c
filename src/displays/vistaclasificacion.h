#pragma once

#include <QString>

namespace quenlap {

class TCoche;
class TListaCoches;

// What the standings displays (monitor panel, scoreboard, position chart) may read of a race:
// the competitors in standings order with their list texts, the race clock, the holder of the
// best lap and the competitor whose lap arrived last. Read-only: displays never change the race.
class VistaClasificacion
{
public:
    virtual ~VistaClasificacion() = default;

    virtual int NumeroCoches() const = 0;
    // Standings order; 0 <= indice < NumeroCoches().
    virtual const TCoche &Coche(int indice) const = 0;
    // The text of the competitor's row of the competitors list in a column (ColumnaCoche); empty
    // when the competitor has no row there.
    virtual QString TextoLista(const TCoche &coche, int columna) const = 0;
    virtual bool RelojEnMarcha() const = 0;
    virtual const TCoche *MejorCoche() const = 0;
    virtual const TCoche *UltimoCoche() const = 0;
    // Grows by one every time the competitors are rebuilt (a new race, a snapshot): a display
    // that remembers a competitor forgets it when this changes, so it never points at a freed one.
    virtual int Generacion() const = 0;
};

// A view of a finished race held in a competitor list: the list's order, the texts of
// TextoColumna, the clock stopped, the best lap's holder found in the list, no last lap. For
// pictures drawn away from a race window (the command line, tests, benchmarks).
class VistaListaCoches final : public VistaClasificacion
{
public:
    explicit VistaListaCoches(const TListaCoches &coches);

    int NumeroCoches() const override;
    const TCoche &Coche(int indice) const override;
    QString TextoLista(const TCoche &coche, int columna) const override;
    bool RelojEnMarcha() const override { return relojEnMarcha; }
    const TCoche *MejorCoche() const override { return mejor; }
    const TCoche *UltimoCoche() const override { return ultimo; }
    int Generacion() const override { return generacion; }

    // Tests and benchmarks drive the state the race window would.
    void PonerRelojEnMarcha(bool enMarcha) { relojEnMarcha = enMarcha; }
    void PonerUltimoCoche(const TCoche *coche) { ultimo = coche; }
    void PonerMejorCoche(const TCoche *coche) { mejor = coche; }
    void NuevaGeneracion() { ++generacion; }

private:
    const TListaCoches &coches;
    const TCoche *mejor = nullptr;
    const TCoche *ultimo = nullptr;
    bool relojEnMarcha = false;
    int generacion = 0;
};

} // namespace quenlap
