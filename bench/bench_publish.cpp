// Publishing a live race to an MQTT broker on loopback at 20 laps a second: the time from a lap's
// arrival at the race window to a follower (median, 99th percentile; target p99 <= 50 ms), and
// the viewer's cost per lap with publishing as a ratio to its cost without.
// Run by hand on a release build: bench_publish [laps]

#include "base/clock.h"
#include "base/global.h"
#include "cifras.h"
#include "common/mosquittobroker.h"
#include "displays/registrocarreras.h"
#include "model/generadorcarrera.h"
#include "publish/racepublisher.h"
#include "racewindow/frmlistavueltas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

using namespace quenlap;

namespace {

constexpr int Competitors = 20;
// Sets the ticker period in feed to 1000 / 20 = 50 ms; the integer division would round any rate
// that does not divide 1000.
constexpr int LapsPerSecond = 20;

QStringList raceLines(int laps)
{
    ParametrosCarrera parameters;
    parameters.Competidores = Competitors;
    // Six seconds per lap of each competitor, plus five minutes of margin: 1200 laps give 1200 * 6
    // / 20 / 60 + 5 = 11 minutes of race asked of the generator.
    parameters.Minutos = laps * 6.0 / Competitors / 60.0 + 5;
    parameters.Semilla = 7;
    std::vector<VueltaGenerada> generated = GenerarCarrera(parameters);
    // Keeps only the first laps asked for; the min stops resize from padding with default laps
    // when the generator made fewer.
    generated.resize(std::min<std::size_t>(generated.size(), std::size_t(laps)));
    return LineasCarrera(generated);
}

QStringList competitorLines()
{
    QStringList lines;
    // Listed from 20 down to 1, with the second field reversed: number 20 gets 1 and number 1 gets
    // 20.
    for (int number = Competitors; number >= 1; --number)
        lines << QStringLiteral("%1\t%2\tPiloto %1").arg(number).arg(Competitors + 1 - number);
    return lines;
}

// main subtracts these stamps from each received message's atUs, so both have to come from the
// same epoch-based clock; a steady clock would not match.
qint64 realTimeUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Counts the processor time of every thread in the process, so work done off the UI thread for
// publishing is included.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Run
{
    // Whole-process CPU from the first tick to the end of the settling wait, divided by the lap
    // count.
    double cpuPerLapUs = 0;
    // Only the time spent inside TarvelVuelta, on the UI thread.
    double handlingPerLapUs = 0;
    // One stamp per lap in sending order; main pairs them by index with the laps the follower
    // received.
    std::vector<qint64> arrivalsUs;
};

// A live race window fed one lap every 1/LapsPerSecond s, with or without a publisher.
Run feed(const QStringList &lines, const QString *broker)
{
    RegistroCarreras registro;
    TFrmListaVueltas window(Clock::system());
    // The window registers with registro before any publisher exists; the publisher is built on
    // the same registro.
    window.Publicar(registro);
    window.Origen = TFrmListaVueltas::OrigenTarvel;
    window.TarvelEstado(QStringLiteral("Bench"), competitorLines(), {});
    window.TarvelInicio(QStringLiteral("Bench"), 0);
    window.show();
    std::unique_ptr<RacePublisher> publisher;
    if (broker) {
        publisher = std::make_unique<RacePublisher>(registro, BrokerAddress::parse(*broker),
                                                    Clock::system());
        // Waits up to 10 s for the connection; on timeout it only prints and carries on, so the
        // lost laps show up in the missed-laps figure.
        if (!QTest::qWaitFor(
                [&] { return publisher->client().state() == MqttClient::State::Connected; }, 10000))
            std::printf("the broker was not reached\n");
    }
    QApplication::processEvents();

    Run run;
    qint64 handlingNs = 0;
    int next = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    // One lap per tick. Once the lines run out, ticks do nothing until the function returns.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (next >= lines.size())
            return;
        // Stamped before TarvelVuelta, so the latency includes the window's own handling of the
        // lap.
        run.arrivalsUs.push_back(realTimeUs());
        QElapsedTimer handling;
        handling.start();
        window.TarvelVuelta(lines[next++]);
        handlingNs += handling.nsecsElapsed();
    });
    const double cpuBefore = processCpuSeconds();
    ticker.start(1000 / LapsPerSecond);
    (void)QTest::qWaitFor([&] { return next >= lines.size(); }, lines.size() * 1000);
    // Gives the last laps 1.5 s to reach the follower; this wait is inside the CPU measurement.
    QTest::qWait(1500);
    run.cpuPerLapUs = (processCpuSeconds() - cpuBefore) * 1e6 / double(lines.size());
    run.handlingPerLapUs = double(handlingNs) / 1e3 / double(lines.size());
    window.FicheroCopia.clear();
    return run;
}

// Takes a copy so sorting leaves the caller's vector alone. The index is floor(fraction * (n -
// 1)): with 1200 values, p99 is element 1187 and the median element 599. An empty input gives 0.
double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::size_t(fraction * double(values.size() - 1))];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int laps = bench::Numero(argc, argv, bench::Rapido(argc, argv) ? 300 : 1200);
    QTemporaryDir settings;
    FijarCarpetaConfiguracion(settings.path());
    const QStringList lines = raceLines(laps);

    test::MosquittoBroker broker;
    if (!broker.start()) {
        std::printf("mosquitto did not start\n");
        return 1;
    }
    test::MqttSubscriber follower;
    // The wildcard covers every topic under bench, from both runs; only the publishing run sends
    // anything.
    if (!follower.start(broker.port(), QStringLiteral("bench/#"))) {
        std::printf("the follower did not subscribe\n");
        return 1;
    }
    std::printf("race: %lld laps of %d competitors at %d laps/s\n", qlonglong(lines.size()),
                Competitors, LapsPerSecond);

    // Same lines both times, first without a publisher, to give the baseline for the ratios.
    const Run alone = feed(lines, nullptr);
    const QString url = broker.url(QStringLiteral("bench"));
    const Run publishing = feed(lines, &url);

    QList<test::MqttSubscriber::Message> received;
    qint64 lapBytes = 0;
    qint64 stateBytes = 0;
    int states = 0;
    // Lap bytes are summed for an average. For states, only the last one's size is kept, while all
    // of them are counted.
    for (const auto &message : follower.messages()) {
        if (message.topic.endsWith(QLatin1String("/laps"))) {
            received.append(message);
            lapBytes += message.payload.size();
        } else if (message.topic.endsWith(QLatin1String("/state"))) {
            stateBytes = message.payload.size();
            ++states;
        }
    }
    std::vector<double> latenciesMs;
    // Pairs the i-th received lap with the i-th arrival, stopping at the shorter list. A lost lap
    // would shift every later pair.
    for (qsizetype i = 0; i < received.size() && i < qsizetype(publishing.arrivalsUs.size()); ++i)
        latenciesMs.push_back(double(received[i].atUs - publishing.arrivalsUs[std::size_t(i)]) /
                              1000.0);
    std::printf("laps received:    %lld of %lld\n", qlonglong(received.size()),
                qlonglong(lines.size()));
    std::printf("messages:         lap %lld bytes on average; %d states, the last %lld bytes\n",
                received.isEmpty() ? 0LL : qlonglong(lapBytes / received.size()), states,
                qlonglong(stateBytes));
    std::printf("lap to follower:  median %6.2f ms, p99 %6.2f ms (target p99 <= 50 ms)\n",
                percentile(latenciesMs, 0.5), percentile(latenciesMs, 0.99));
    std::printf(
        "cost per lap:     %8.1f us of CPU without publishing, %8.1f us with (ratio %.2f)\n",
        alone.cpuPerLapUs, publishing.cpuPerLapUs, publishing.cpuPerLapUs / alone.cpuPerLapUs);
    std::printf("lap handling:     %8.1f us on the UI thread without, %8.1f us with (ratio %.2f)\n",
                alone.handlingPerLapUs, publishing.handlingPerLapUs,
                publishing.handlingPerLapUs / alone.handlingPerLapUs);
    // Missed laps are the lines sent minus the laps received; the target is none.
    bench::Cifra("broker: laps a follower missed", double(lines.size() - received.size()), "laps",
                 bench::Objetivo::Hasta, 0);
    bench::Cifra("broker: lap to follower, median", percentile(latenciesMs, 0.5), "ms",
                 bench::Objetivo::Informativa);
    bench::Cifra("broker: lap to follower, p99", percentile(latenciesMs, 0.99), "ms",
                 bench::Objetivo::Hasta, 50);
    bench::Cifra("broker: cost per lap, publishing / not",
                 publishing.cpuPerLapUs / alone.cpuPerLapUs, "ratio", bench::Objetivo::Informativa);
    return 0;
}
