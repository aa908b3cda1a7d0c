/*
 * Plays a TarvelRace to TCP viewers at a chosen speed. Each connection becomes a TarvelViewer, and
 * connections past maxViewers are refused. A logon gets a reply and a snapshot, and the first one
 * arms the start delay. Once the race is Running, laps are broadcast as their race time comes,
 * with a clock message on a repeating timer, and after the last lap the stage is Over. Shutting
 * down refuses new connections, lets viewers flush, and emits finished once none are left.
 */
#include "tarvelserver.h"

#include "base/clock.h"
#include "base/errorreporter.h"
#include "net/mensajestarvel.h"
#include "simsupport.h"
#include "tarvelviewer.h"

#include <QTcpSocket>

#include <algorithm>
#include <cmath>

namespace sim {

using namespace quenlap::MensajesTarvel;

namespace {

constexpr const char *Command = "tarvel";

// Milliseconds as seconds with three decimals: 61234 gives "61.234".
QString seconds(double ms)
{
    return QString::number(ms / 1000.0, 'f', 3);
}

// How long a viewer may take to receive what is queued once the race is over.
constexpr int DrainLimitMs = 5000;

} // namespace

TarvelServer::TarvelServer(TarvelRace race, const Options &options, const quenlap::Clock &clock,
                           QObject *parent)
    : QObject(parent), race(std::move(race)), options(options), clock(clock)
{
    // One flag per entry of race.laps, read by index in playLap to announce a car's finish.
    finishing = this->race.finishingLaps();
    connect(&server, &QTcpServer::newConnection, this, &TarvelServer::accept);
    startTimer.setSingleShot(true);
    startTimer.setInterval(options.startDelayMs);
    connect(&startTimer, &QTimer::timeout, this, &TarvelServer::start);
    lapTimer.setSingleShot(true);
    connect(&lapTimer, &QTimer::timeout, this, &TarvelServer::playDueLaps);
    cronoTimer.setInterval(options.cronoEveryMs);
    connect(&cronoTimer, &QTimer::timeout, this, &TarvelServer::sendCrono);
}

bool TarvelServer::listen(const QHostAddress &address, quint16 port)
{
    if (!listenOn(Command, server, address, port))
        return false;
    tell(Command,
         QStringLiteral("listening on %1:%2; race \"%3\": %4 competitors, %5 laps, speed %6")
             .arg(address.toString())
             .arg(server.serverPort())
             .arg(race.description)
             .arg(race.competitors.size())
             .arg(race.laps.size())
             .arg(options.speed));
    return true;
}

void TarvelServer::accept()
{
    // Takes every pending connection, not just one, for each newConnection signal.
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        auto *viewer = new TarvelViewer(socket, this);
        viewers.push_back(viewer);
        // Wired before anything is sent: a viewer turned away can be gone before send returns.
        connect(viewer, &TarvelViewer::logon, this,
                [this, viewer](const QString &user, const QString &password) {
                    welcome(viewer, user, password);
                });
        // A departed viewer is dropped from the list before deletion, and its leaving may be the
        // last one a shutdown waits for.
        connect(viewer, &TarvelViewer::gone, this, [this, viewer] {
            tell(Command, QStringLiteral("%1 left").arg(viewer->name()));
            viewers.erase(std::remove(viewers.begin(), viewers.end(), viewer), viewers.end());
            viewer->deleteLater();
            checkDrained();
        });
        // The new viewer is already in viewers and not closing, so it is subtracted: with
        // maxViewers 3 and three others active, others is 3 and it is refused.
        const int others = activeViewers() - 1;
        if (stopping || others >= options.maxViewers) {
            tell(Command,
                 QStringLiteral("%1 refused: %2 viewers already").arg(viewer->name()).arg(others));
            viewer->send(CrearLimiteConexion());
            viewer->closeWhenSent();
        } else {
            tell(Command, QStringLiteral("%1 connected (%2 of at most %3)")
                              .arg(viewer->name())
                              .arg(others + 1)
                              .arg(options.maxViewers));
        }
    }
}

void TarvelServer::welcome(TarvelViewer *viewer, const QString &user, const QString &password)
{
    // A viewer that is already closing gets no reply to its logon.
    if (viewer->closing())
        return;
    // Unknown credentials get result 1 and a refusal text, but the viewer still receives the
    // snapshot and is not disconnected.
    const bool known = user == UsuarioFijo && password == ClaveFijo;
    tell(Command, QStringLiteral("%1 logged on as \"%2\"%3")
                      .arg(viewer->name(), user,
                           known ? QString() : QStringLiteral(" (unknown credentials)")));
    viewer->send(
        CrearRespuestaLogon(known ? 0 : 1, known ? QStringLiteral("Bienvenido")
                                                 : QStringLiteral("Usuario o clave desconocidos")));
    sendSnapshot(viewer);
    // Only the first logon while waiting starts the countdown; later ones find the timer active or
    // the race begun.
    if (stage == Stage::Waiting && !startTimer.isActive()) {
        tell(Command, QStringLiteral("race starts in %1 ms").arg(options.startDelayMs));
        startTimer.start();
    }
}

void TarvelServer::sendSnapshot(TarvelViewer *viewer)
{
    viewer->send(CrearEstado(race.description, race.competitors, lapsPlayed));
    viewer->send(CrearDuracion(race.durationType, race.durationDays));
    viewer->send(CrearDescartarPrimeraVuelta(false));
    if (stage == Stage::Running) {
        // A start would make the viewer begin the race again from nothing: a late joiner gets
        // the laps played so far (above), the running clock and its time.
        viewer->send(CrearPausa(true));
        viewer->send(CrearCrono(QString::number(std::llround(raceMs()))));
    } else if (stage == Stage::Over) {
        viewer->send(CrearFin());
    }
}

void TarvelServer::start()
{
    stage = Stage::Running;
    startedAt = clock.monotonicMs();
    tell(Command, QStringLiteral("race started"));
    broadcast(CrearInicio(race.description, 0));
    cronoTimer.start();
    playDueLaps();
}

double TarvelServer::raceMs() const
{
    // Elapsed wall time scaled by speed: at speed 2, 3000 ms after the start the race stands at
    // 6000 ms.
    return double(clock.monotonicMs() - startedAt) * options.speed;
}

void TarvelServer::playDueLaps()
{
    if (stage != Stage::Running)
        return;
    const double now = raceMs();
    // Every lap whose time has come is played in one pass, so a late timer catches up at once.
    while (nextLap < race.laps.size() && race.laps[nextLap].raceMs <= now) {
        // A lap that cannot be told (a competitor number no message field holds) is reported
        // and skipped: the race goes on.
        const std::size_t index = nextLap++;
        // nextLap has already moved on, so a lap that throws is not retried.
        quenlap::ErrorReporter::guard([this, index] { playLap(index); });
    }
    if (nextLap >= race.laps.size()) {
        endRace();
        return;
    }
    // Race time back to wall time: next lap at 10000 ms, now 4000 ms, speed 2 gives a 3000 ms
    // wait; rounding up avoids waking early, and a capped wait wakes, finds nothing due and waits
    // again.
    const double waitMs = (race.laps[nextLap].raceMs - now) / options.speed;
    lapTimer.start(int(std::clamp(std::ceil(waitMs), 0.0, 60000.0)));
}

void TarvelServer::playLap(std::size_t index)
{
    const TarvelRace::Lap &lap = race.laps[index];
    // Kept before broadcasting so later joiners get this lap in their snapshot.
    lapsPlayed.append(lap.line);
    broadcast(CrearVuelta(lap.line));
    // Lap 0 and non-positive times never count; bestLapMs at 0 means no fastest lap yet.
    if (lap.lap > 0 && lap.lapMs > 0 && (bestLapMs <= 0 || lap.lapMs < bestLapMs)) {
        bestLapMs = lap.lapMs;
        const QString text =
            QStringLiteral("Vuelta rápida de %1: %2 segundos").arg(lap.name, seconds(lap.lapMs));
        tell(Command, QStringLiteral("fastest lap: %1 (car %2, lap %3)")
                          .arg(seconds(lap.lapMs))
                          .arg(lap.number)
                          .arg(lap.lap));
        broadcast(CrearTTS(text, false));
    }
    if (finishing[index]) {
        tell(Command, QStringLiteral("car %1 finished after %2 laps").arg(lap.number).arg(lap.lap));
        broadcast(CrearFinCoche(lap.number));
    }
}

void TarvelServer::sendCrono()
{
    if (stage == Stage::Running)
        broadcast(CrearCrono(QString::number(std::llround(raceMs()))));
}

void TarvelServer::endRace()
{
    stage = Stage::Over;
    cronoTimer.stop();
    lapTimer.stop();
    tell(Command, QStringLiteral("race over after %1 laps").arg(lapsPlayed.size()));
    broadcast(CrearFin());
    closeWhenSent();
}

void TarvelServer::stop()
{
    tell(Command, QStringLiteral("stopping"));
    startTimer.stop();
    cronoTimer.stop();
    lapTimer.stop();
    closeWhenSent();
}

void TarvelServer::closeWhenSent()
{
    stopping = true;
    server.close();
    // Iterates over a copy: a viewer closing can emit gone, which erases it from viewers.
    for (TarvelViewer *viewer : std::vector<TarvelViewer *>(viewers))
        viewer->closeWhenSent();
    // Viewers that have not drained within DrainLimitMs are closed outright, then the check runs
    // again.
    QTimer::singleShot(DrainLimitMs, this, [this] {
        for (TarvelViewer *viewer : std::vector<TarvelViewer *>(viewers))
            viewer->close();
        checkDrained();
    });
    checkDrained();
}

void TarvelServer::checkDrained()
{
    // ended makes finished fire once, however many times this is called.
    if (stopping && viewers.empty() && !ended) {
        ended = true;
        emit finished();
    }
}

void TarvelServer::broadcast(const QString &message)
{
    // Only viewers that logged on and are not closing receive messages; the copy guards against
    // removal during send.
    for (TarvelViewer *viewer : std::vector<TarvelViewer *>(viewers))
        if (viewer->loggedOn() && !viewer->closing())
            viewer->send(message);
}

int TarvelServer::activeViewers() const
{
    return int(std::count_if(viewers.begin(), viewers.end(),
                             [](const TarvelViewer *viewer) { return !viewer->closing(); }));
}

} // namespace sim
