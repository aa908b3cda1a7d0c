#pragma once

#include <QString>

#include <vector>

namespace quenlap {

class CarreraAbierta;
class TVueltaCorredor;

// One open race as the publisher sends it: the live page's messages of its events and the JSON
// of its state and of its entry in the list of races, all in the race JSON of the model. Follows
// the web server's record of a race, event for event, so that the two can be one.
class RaceMessages
{
public:
    explicit RaceMessages(const CarreraAbierta &carrera);

    int Id() const { return id; }

    void Instantanea(qint64 ahora);
    void Inicio(qint64 ahora);
    void Vuelta(const TVueltaCorredor &vuelta, qint64 ahora);
    void Estado(qint64 ahora);
    void Reloj(qint64 ahora);
    void Clasificacion(qint64 ahora);
    // The race window closes: the race is not read again.
    void Cerrar(qint64 ahora);

    // The messages of the events since the last call, in order.
    std::vector<QString> Soltar(qint64 ahora);
    // The whole race: its head, every lap, every competitor in standings order.
    QString Json(qint64 ahora) const;
    // Its entry in the list of races.
    QString Resumen(qint64 ahora) const;

private:
    void Suceso(const char *nombre);

    const CarreraAbierta *carrera;
    const int id;
    std::vector<QString> cola;
};

} // namespace quenlap
