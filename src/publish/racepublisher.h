#pragma once

#include "displays/eventoscarrera.h"
#include "publish/mqttclient.h"

#include <QObject>

#include <map>
#include <memory>

class QTimer;

namespace quenlap {

class Clock;
class RegistroCarreras;

// Publishes every race of the viewer to an MQTT broker, under the address's prefix, in the web
// server's own JSON: "races" (retained) the list of races as GET /api/races gives it;
// "race/ID/state" (retained) the race as GET /api/race/N gives it; "race/ID/laps" each lap and
// "race/ID/events" every other message, as the live page's socket sends them; "viewer"
// (retained) "online", or "offline" once the viewer has gone, also when it vanished (the
// connection's last will), so that no follower takes a race nobody times any more for live.
//
// A race's state goes out before the live message of its change, so that a follower who
// subscribes between the two hears a lap its state already holds rather than miss one (the
// lap's "index" tells it). A state grows with the race's laps: states go out at most
// StateBytesPerSecond, the latest one always within that pace after the last change. Nothing
// here waits for the network (see MqttClient).
class RacePublisher final : public QObject, public EventosCarrera
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RacePublisher)

public:
    static constexpr qint64 StateBytesPerSecond = 128 * 1024;

    // Publishes the races open now and every race opened later, until destroyed. Throws
    // quenlap::Error when the address cannot be used (see MqttClient).
    RacePublisher(RegistroCarreras &registro, const BrokerAddress &address, const Clock &clock,
                  QObject *parent = nullptr, RetryPauses pauses = {});
    ~RacePublisher() override;

    const MqttClient &client() const { return *mqtt; }
    // What the status bar says of publishing: where to, or that it is retrying and why.
    QString statusText() const;

    void Abierta(const CarreraAbierta &carrera) override;
    void Instantanea(const CarreraAbierta &carrera) override;
    void Inicio(const CarreraAbierta &carrera) override;
    void Vuelta(const CarreraAbierta &carrera, const TVueltaCorredor &vuelta) override;
    void Estado(const CarreraAbierta &carrera) override;
    void Reloj(const CarreraAbierta &carrera) override;
    void Clasificacion(const CarreraAbierta &carrera) override;
    void Cerrada(const CarreraAbierta &carrera) override;

signals:
    void statusChanged();

private:
    struct Race;

    Race &race(const CarreraAbierta &carrera);
    void publishState(Race &race, bool now);
    void publishLive(Race &race);
    void publishDueStates();
    void publishList(const CarreraAbierta *closing);
    QString topic(int id, const char *what) const;

    RegistroCarreras &registro;
    const Clock &clock;
    MqttClient *mqtt;
    QTimer *timer;
    std::map<int, std::unique_ptr<Race>> races;
};

} // namespace quenlap
