#include "dsrouterrace.h"

#include "base/racetime.h"
#include "net/dsrouterrecords.h"

#include <QRandomGenerator>

#include <algorithm>
#include <limits>

namespace sim {

namespace {

// A lap crossing before its record is numbered and flagged.
struct Crossing
{
    qint64 atMs = 0;
    int lane = 0;
    int lap = 0;
    qint64 lapMs = 0;
};

// Lap times of one lane: a steady pace with small variations and an occasional slow lap, as
// when a car leaves the slot and is put back.
QList<Crossing> laneCrossings(int lane, qint64 finishMs, QRandomGenerator &random)
{
    const double paceMs = 5000 + random.bounded(2000.0);
    QList<Crossing> crossings;
    qint64 atMs = 0;
    for (int lap = 1;; ++lap) {
        double lapMs = paceMs * (0.97 + random.bounded(0.09));
        if (lap == 1)
            lapMs += 300 + random.bounded(500.0);
        if (random.bounded(20) == 0)
            lapMs += 2000 + random.bounded(3000.0);
        atMs += qint64(lapMs);
        if (atMs > finishMs)
            return crossings;
        crossings.append({atMs, lane, lap, qint64(lapMs)});
    }
}

// The lane that leads after lap 2 leaves the slot on lap 3 and is put back: long enough for
// another lane to reach lap 3 first, so every race sees its leader change. The lap stays below
// 12.5 s, as a marshal is quick.
void deslotLeader(QList<QList<Crossing>> &lanes)
{
    constexpr qint64 longestLapMs = 12500;
    const auto lapAt = [](const QList<Crossing> &lane, int lap) {
        return lane.size() >= lap ? lane[lap - 1].atMs : std::numeric_limits<qint64>::max();
    };
    qsizetype leader = -1;
    for (qsizetype lane = 0; lane < lanes.size(); ++lane) {
        if (leader < 0 || lapAt(lanes[lane], 2) < lapAt(lanes[leader], 2))
            leader = lane;
    }
    if (leader < 0 || lanes[leader].size() < 3)
        return;
    qint64 firstOther = std::numeric_limits<qint64>::max();
    for (qsizetype lane = 0; lane < lanes.size(); ++lane) {
        if (lane != leader)
            firstOther = std::min(firstOther, lapAt(lanes[lane], 3));
    }
    Crossing &third = lanes[leader][2];
    if (firstOther == std::numeric_limits<qint64>::max() || firstOther < third.atMs)
        return;
    const qint64 delayMs = std::min(firstOther - third.atMs + 500, longestLapMs - third.lapMs);
    if (delayMs <= 0)
        return;
    third.lapMs += delayMs;
    for (qsizetype lap = 2; lap < lanes[leader].size(); ++lap)
        lanes[leader][lap].atMs += delayMs;
}

} // namespace

DsRouterRace::DsRouterRace(const Options &options) : finishMs(qint64(options.minutes) * 60000)
{
    schedule.append({0, quenlap::RegistroST1(nextNumber(), options.lanes)});
    schedule.append({0, quenlap::RegistroSimple("ST2", nextNumber())});
    addLaps(options);
    schedule.append({finishMs, quenlap::RegistroSimple("END", nextNumber())});
}

qint64 DsRouterRace::lengthMs() const
{
    return finishMs;
}

void DsRouterRace::addLaps(const Options &options)
{
    QRandomGenerator random(options.seed);
    QList<QList<Crossing>> lanes;
    for (int lane = 1; lane <= options.lanes; ++lane)
        lanes.append(laneCrossings(lane, finishMs, random));
    deslotLeader(lanes);
    QList<Crossing> crossings;
    for (const QList<Crossing> &lane : lanes) {
        for (const Crossing &crossing : lane) {
            if (crossing.atMs <= finishMs)
                crossings.append(crossing);
        }
    }
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing &a, const Crossing &b) { return a.atMs < b.atMs; });

    // The flags say how the race stands after each crossing: leader and fastest lap so far (the
    // first lap, started from the grid, never counts as the fastest).
    QList<int> lapsDone(options.lanes + 1, 0);
    qint64 fastestMs = 0;
    for (const Crossing &crossing : crossings) {
        lapsDone[crossing.lane] = crossing.lap;
        quenlap::VueltaDS lap;
        lap.carril = crossing.lane;
        lap.numeroVuelta = crossing.lap;
        lap.tiempoVuelta = quenlap::MsToDias(double(crossing.lapMs));
        lap.primeraPosicion = std::count_if(lapsDone.begin(), lapsDone.end(),
                                            [&](int done) { return done >= crossing.lap; }) == 1;
        if (crossing.lap > 1 && (fastestMs == 0 || crossing.lapMs < fastestMs)) {
            fastestMs = crossing.lapMs;
            lap.vueltaRapida = true;
        }
        schedule.append({crossing.atMs, quenlap::RegistroLAP(nextNumber(), lap)});
    }
}

int DsRouterRace::nextNumber() const
{
    // The second field of every record counts the records sent, from 1.
    return int(schedule.size()) + 1;
}

} // namespace sim
