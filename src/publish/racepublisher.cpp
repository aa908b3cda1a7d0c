/*
 * Keeps one record per open race, keyed by the race's id and made on first use. Each race event
 * updates that record, publishes the race's retained state and then hands its queued messages to
 * the broker as live messages. Non-urgent states are paced by size, with one single-shot timer
 * shared by all races. The retained list of races is rewritten whenever a race opens, starts,
 * changes state or closes.
 */
#include "racepublisher.h"

#include "base/clock.h"
#include "displays/carreraabierta.h"
#include "displays/registrocarreras.h"
#include "web/carreraweb.h"

#include <QTimer>

#include <algorithm>

namespace quenlap {

struct RacePublisher::Race
{
    Race(const CarreraAbierta &carrera, qint64 now) : web(carrera, 0, now), id(carrera.Id()) {}

    // The web server's own record of the race, without delay: its messages and its JSON.
    CarreraWeb web;
    // Monotonic time before which a non-urgent state must wait.
    const int id;
    qint64 nextStateMs = 0;
    // Set when a state was held back or a live message was dropped; cleared by the next state
    // sent.
    bool stateDue = false;
};

// The last will is registered with the client before any message is queued, so the broker can say
// "offline" from the first connection.
RacePublisher::RacePublisher(RegistroCarreras &registro, const BrokerAddress &address,
                             const Clock &clock, QObject *parent, RetryPauses pauses)
    : QObject(parent), registro(registro), clock(clock),
      mqtt(new MqttClient(address, this, pauses,
                          {address.topic(QStringLiteral("viewer")), QByteArrayLiteral("offline")})),
      timer(new QTimer(this))
{
    mqtt->publishRetained(address.topic(QStringLiteral("viewer")), QByteArrayLiteral("online"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &RacePublisher::publishDueStates);
    connect(mqtt, &MqttClient::stateChanged, this, &RacePublisher::statusChanged);
    for (const CarreraAbierta *carrera : registro.Carreras())
        publishState(race(*carrera), true);
    publishList(nullptr);
    // Listening starts only after every race open now has its record and its retained state.
    registro.Escuchar(*this);
}

RacePublisher::~RacePublisher()
{
    registro.DejarDeEscuchar(*this);
    // Said before the goodbye: the broker only speaks the last will for a viewer that vanished.
    mqtt->publishRetained(mqtt->address().topic(QStringLiteral("viewer")),
                          QByteArrayLiteral("offline"));
}

QString RacePublisher::statusText() const
{
    const QString where = mqtt->address().shown();
    switch (mqtt->state()) {
    case MqttClient::State::Connecting:
        return tr("Publicando en %1: conectando").arg(where);
    case MqttClient::State::Connected:
        return tr("Publicando en %1").arg(where);
    case MqttClient::State::Retrying:
        break;
    }
    // The pause is rounded up to whole seconds: 1500 ms shows as 2 s, 0 ms as 0 s.
    return tr("Publicación en %1: reintentando en %2 s (%3)")
        .arg(where)
        .arg((mqtt->retryInMs() + 999) / 1000)
        .arg(mqtt->lastError());
}

RacePublisher::Race &RacePublisher::race(const CarreraAbierta &carrera)
{
    // An unknown id inserts an empty pointer, which is filled here.
    std::unique_ptr<Race> &known = races[carrera.Id()];
    if (!known)
        known = std::make_unique<Race>(carrera, clock.now().toMSecsSinceEpoch());
    return *known;
}

void RacePublisher::Abierta(const CarreraAbierta &carrera)
{
    publishState(race(carrera), true);
    publishList(nullptr);
}

void RacePublisher::Instantanea(const CarreraAbierta &carrera)
{
    Race &r = race(carrera);
    r.web.Instantanea(clock.now().toMSecsSinceEpoch());
    publishState(r, true);
    publishLive(r);
}

void RacePublisher::Inicio(const CarreraAbierta &carrera)
{
    Race &r = race(carrera);
    r.web.Inicio(clock.now().toMSecsSinceEpoch());
    publishState(r, true);
    publishLive(r);
    publishList(nullptr);
}

void RacePublisher::Vuelta(const CarreraAbierta &carrera, const TVueltaCorredor &vuelta)
{
    Race &r = race(carrera);
    r.web.Vuelta(vuelta, clock.now().toMSecsSinceEpoch());
    publishState(r, false);
    publishLive(r);
}

void RacePublisher::Estado(const CarreraAbierta &carrera)
{
    Race &r = race(carrera);
    r.web.Estado(clock.now().toMSecsSinceEpoch());
    publishState(r, true);
    publishLive(r);
    publishList(nullptr);
}

void RacePublisher::Reloj(const CarreraAbierta &carrera)
{
    Race &r = race(carrera);
    r.web.Reloj(clock.now().toMSecsSinceEpoch());
    publishState(r, false);
    publishLive(r);
}

void RacePublisher::Clasificacion(const CarreraAbierta &carrera)
{
    Race &r = race(carrera);
    r.web.Clasificacion(clock.now().toMSecsSinceEpoch());
    publishState(r, false);
    publishLive(r);
}

void RacePublisher::Cerrada(const CarreraAbierta &carrera)
{
    // The last state stays retained: followers see the race finished, not gone.
    Race &r = race(carrera);
    // The state is taken while the record can still read the race; Cerrar comes after it.
    publishState(r, true);
    r.web.Cerrar(clock.now().toMSecsSinceEpoch());
    publishLive(r);
    // The registry may still list the closing race, so the list leaves it out explicitly.
    races.erase(carrera.Id());
    publishList(&carrera);
}

// now: at once (a start, a pause, an end: what a follower must never miss); otherwise as soon
// as the pace of states allows.
void RacePublisher::publishState(Race &race, bool now)
{
    const qint64 at = clock.monotonicMs();
    // A state that is not urgent and comes before its pace allows is only marked due.
    if (!now && at < race.nextStateMs) {
        race.stateDue = true;
        if (!timer->isActive())
            timer->start(int(std::clamp<qint64>(race.nextStateMs - at, 0, 60000)));
        return;
    }
    const qint64 moment = clock.now().toMSecsSinceEpoch();
    const QByteArray state = race.web.Foto(moment).Json(moment).toUtf8();
    race.stateDue = false;
    // The pause grows with the state's size: a 64 KiB state holds the next one back 65536 × 1000 /
    // 131072 = 500 ms.
    race.nextStateMs = at + state.size() * 1000 / StateBytesPerSecond;
    mqtt->publishRetained(topic(race.id, "state"), state);
}

void RacePublisher::publishLive(Race &race)
{
    for (const QString &message : race.web.Soltar(clock.now().toMSecsSinceEpoch())) {
        // Every message starts with its "event"; laps have a topic of their own.
        const bool lap = QStringView(message).left(24).contains(u"\"vuelta\"");
        // A dropped live message makes the state due, so that the retained state carries what was
        // lost.
        if (!mqtt->publishLive(topic(race.id, lap ? "laps" : "events"), message.toUtf8()))
            race.stateDue = true;
    }
    if (race.stateDue)
        publishState(race, false);
}

void RacePublisher::publishDueStates()
{
    for (auto &[id, race] : races)
        if (race->stateDue)
            publishState(*race, false);
}

void RacePublisher::publishList(const CarreraAbierta *closing)
{
    std::vector<const CarreraAbierta *> carreras = registro.Carreras();
    std::erase(carreras, closing);
    const qint64 moment = clock.now().toMSecsSinceEpoch();
    QStringList list;
    for (const CarreraAbierta *carrera : carreras)
        list.append(race(*carrera).web.Foto(moment).Resumen());
    mqtt->publishRetained(
        mqtt->address().topic(QStringLiteral("races")),
        (QLatin1Char('[') + list.join(QLatin1Char(',')) + QLatin1Char(']')).toUtf8());
}

QString RacePublisher::topic(int id, const char *what) const
{
    // For example, id 7 and "laps" give "race/7/laps" under the address's prefix.
    return mqtt->address().topic(QStringLiteral("race/%1/%2").arg(id).arg(QLatin1String(what)));
}

} // namespace quenlap
