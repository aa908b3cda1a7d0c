#pragma once

#include "web/fotocarrera.h"

#include <QString>

#include <deque>
#include <memory>
#include <vector>

namespace quenlap {

class TVueltaCorredor;

// One open race as the web server keeps it: the live messages its pages are sent, each with the
// moment it happened, and, under a stream delay, the pictures of the race that let a page see it
// exactly as it stood the delay ago. Every message is one JSON object with "event" first, named
// as `quenlap-cli listen` names the race server's events.
class CarreraWeb
{
public:
    struct Mensaje
    {
        qint64 momento = 0;
        QString texto;
    };

    // retrasoMs 0 shows the race live.
    CarreraWeb(const CarreraAbierta &carrera, qint64 retrasoMs, qint64 ahora);

    int Id() const { return id; }
    // The race is still open in a window.
    bool Abierta() const { return carrera != nullptr; }

    // The window's events, at the moment ahora.
    void Instantanea(qint64 ahora);
    void Inicio(qint64 ahora);
    void Vuelta(const TVueltaCorredor &vuelta, qint64 ahora);
    // Only keeps the lap for the API and later pages: live, with no page following, its message
    // would go to no one.
    void GuardarVuelta(const TVueltaCorredor &vuelta);
    bool EnDirecto() const { return retraso == 0; }
    void Estado(qint64 ahora);
    void Reloj(qint64 ahora);
    void Clasificacion(qint64 ahora);
    // The window closes: every message still held back is due at once, the last one saying the
    // race is finished. The race is not read again.
    void Cerrar(qint64 ahora);

    // The messages due at ahora (the delay passed), in order, taken out of the queue.
    std::vector<QString> Soltar(qint64 ahora);
    // The race as it stood the delay before ahora.
    FotoCarrera Foto(qint64 ahora);
    // {"event": "estado", ...}: what a page that connects at ahora is sent first, from which the
    // messages due after it follow on.
    QString MensajeInicial(qint64 ahora);

private:
    void Encolar(qint64 ahora, const QString &texto);
    void Anotar(qint64 ahora);
    QString MensajeEstado(const FotoCarrera &foto, qint64 momento) const;
    JsonObject Suceso(const char *nombre, qint64 ahora) const;
    void RecargarVueltas();

    const CarreraAbierta *carrera;
    const int id;
    const qint64 retraso;
    std::shared_ptr<std::vector<QString>> vueltas;
    std::deque<Mensaje> cola;
    // Only under a delay: the newest picture at or before the delay ago, then the later ones.
    std::deque<FotoCarrera> fotos;
};

} // namespace quenlap
