#include "base/clock.h"
#include "base/global.h"
#include "common/mosquittobroker.h"
#include "common/testsupport.h"
#include "displays/registrocarreras.h"
#include "net/mensajestarvel.h"
#include "publish/brokeraddress.h"
#include "publish/racepublisher.h"
#include "racewindow/frmlistavueltas.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace quenlap;

namespace {

constexpr int Patience = 60000;
const RetryPauses ShortPauses{100, 400};

struct Lap
{
    int numero = 0;
    int vuelta = 0;
    bool operator==(const Lap &) const = default;
};

QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// A lap's competitor and lap number, wherever its message keeps them.
Lap lapOf(const QJsonObject &object)
{
    const QJsonObject lap = object.contains(u"lap") ? object.value(u"lap").toObject() : object;
    return {lap.value(u"numero").toInt(), lap.value(u"vuelta").toInt()};
}

QList<Lap> lapsOf(const QList<test::MqttSubscriber::Message> &messages, const QString &topic)
{
    QList<Lap> laps;
    for (const auto &message : messages)
        if (message.topic == topic)
            laps.append(lapOf(json(message.payload)));
    return laps;
}

// Each competitor's laps in a state.
QMap<int, int> lapsHeld(const QJsonObject &state)
{
    QMap<int, int> held;
    for (const QJsonValue &competitor : state.value(u"competitors").toArray())
        held[competitor[u"numero"].toInt()] = competitor[u"vueltas"].toInt();
    return held;
}

QByteArray exported(const QString &file)
{
    const test::ProgramRun run =
        test::runProgram(QStringLiteral("quenlap-cli"), {QStringLiteral("export"), file}, Patience);
    return run.exitCode == 0 ? run.output : QByteArray();
}

QList<Lap> lapsOfFile(const QString &file)
{
    QList<Lap> laps;
    for (const QJsonValue &lap : json(exported(file)).value(u"laps").toArray())
        laps.append(lapOf(lap.toObject()));
    return laps;
}

// The race copy has its results: lines after its "-1" line.
bool resultsWritten(const QString &copy)
{
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder decoder(QStringConverter::Utf16LE);
    const QStringList lines = QString(decoder.decode(file.readAll().mid(2)))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const qsizetype end = lines.indexOf(QStringLiteral("-1"));
    return end >= 0 && end + 1 < lines.size();
}

} // namespace

// A viewer following the race server emulator publishes to a real mosquitto: followers that stay,
// join late or live through the broker's loss see every lap and end on the race copy's standings.
class TestPublicacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void followersSeeEveryLap();
    void brokerLostMidRace();

private:
    // Starts the emulator on a generated race that lasts about `seconds` at its speed.
    bool startRace(QProcess &emulator, quint16 port, const QString &minutes, const QString &speed);
    // The race window following the emulator until its race copy has its results.
    QTemporaryDir folder;
    QString original;
};

void TestPublicacion::initTestCase()
{
    FijarCarpetaConfiguracion(folder.path());
}

bool TestPublicacion::startRace(QProcess &emulator, quint16 port, const QString &minutes,
                                const QString &speed)
{
    original = folder.filePath(QStringLiteral("original-%1.dat").arg(port));
    if (test::runProgram(QStringLiteral("quenlap-cli"),
                         {QStringLiteral("generate"), QStringLiteral("--competitors"),
                          QStringLiteral("5"), QStringLiteral("--minutes"), minutes,
                          QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--output"),
                          original},
                         Patience)
            .exitCode != 0)
        return false;
    return test::startServer(emulator, QStringLiteral("quenlap-sim"),
                             {QStringLiteral("tarvel"), QStringLiteral("--listen"),
                              QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                              QString::number(port), QStringLiteral("--speed"), speed, original},
                             port, 10000);
}

void TestPublicacion::followersSeeEveryLap()
{
    test::MosquittoBroker broker;
    QVERIFY2(broker.start(), broker.log().constData());
    test::MqttSubscriber follower;
    QVERIFY(follower.start(broker.port(), QStringLiteral("club/#")));
    RegistroCarreras registro;
    RacePublisher publisher(registro, BrokerAddress::parse(broker.url(QStringLiteral("club"))),
                            Clock::system(), nullptr, ShortPauses);
    QTRY_VERIFY_WITH_TIMEOUT(publisher.client().state() == MqttClient::State::Connected, Patience);

    const quint16 port = test::freeLoopbackPort();
    QProcess emulator;
    QVERIFY(startRace(emulator, port, QStringLiteral("1"), QStringLiteral("6")));
    TFrmListaVueltas window(Clock::system());
    window.Publicar(registro);
    window.ConectarTarvel(QStringLiteral("127.0.0.1"), port,
                          MensajesTarvel::UsuarioFijo.toString().toLatin1(),
                          MensajesTarvel::ClaveFijo.toString().toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(registro.Carreras().size() == 1, Patience);
    const int id = registro.Carreras().front()->Id();
    const QString laps = QStringLiteral("club/race/%1/laps").arg(id);
    const QString state = QStringLiteral("club/race/%1/state").arg(id);

    // One joins when a few laps have gone by.
    QTRY_VERIFY_WITH_TIMEOUT(lapsOf(follower.messages(), laps).size() >= 10, Patience);
    test::MqttSubscriber latecomer;
    QVERIFY(latecomer.start(broker.port(), QStringLiteral("club/race/%1/#").arg(id)));

    QTRY_VERIFY_WITH_TIMEOUT(!window.FicheroCopia.isEmpty(), Patience);
    const QString copy = window.FicheroCopia;
    QTRY_VERIFY_WITH_TIMEOUT(resultsWritten(copy), Patience);
    test::stopProgram(emulator, 5000);

    // Every lap once, in order.
    const QList<Lap> all = lapsOfFile(copy);
    QVERIFY(all.size() > 20);
    QTRY_COMPARE_WITH_TIMEOUT(lapsOf(follower.messages(), laps), all, 10000);

    // The latecomer: the state at once, then every later lap (the state's last one perhaps again).
    const auto heard = latecomer.messages();
    QVERIFY(!heard.isEmpty());
    QCOMPARE(heard.first().topic, state);
    QVERIFY(heard.first().retained);
    QMap<int, int> held = lapsHeld(json(heard.first().payload));
    for (const Lap &lap : lapsOf(heard, laps)) {
        QVERIFY2(
            lap.vuelta <= held.value(lap.numero) + 1,
            qPrintable(QStringLiteral("lap %1 of %2 skipped").arg(lap.vuelta - 1).arg(lap.numero)));
        held[lap.numero] = std::max(held.value(lap.numero), lap.vuelta);
    }
    QMap<int, int> final;
    for (const Lap &lap : all)
        final[lap.numero] = std::max(final.value(lap.numero), lap.vuelta);
    QCOMPARE(held, final);

    // The retained state ends as the race copy's standings.
    test::MqttSubscriber reader;
    QVERIFY(reader.start(broker.port(), state));
    QVERIFY(reader.waitFor([](const auto &m) { return m.retained; }, Patience));
    const QJsonArray published =
        json(reader.messages().first().payload).value(u"competitors").toArray();
    const QJsonArray copied = json(exported(copy)).value(u"competitors").toArray();
    QCOMPARE(published.size(), copied.size());
    // Every figure of the standings; whether a competitor waits for the next race, when its last
    // lap arrived and the end-of-race estimate are the live race's alone: a file read back knows
    // neither the waiting, nor the arrivals, nor the race's length.
    const auto soloEnVivo = [](const QString &key) {
        return key == QLatin1String("enEspera") || key == QLatin1String("ultimaRecepcion") ||
               key == QLatin1String("vueltasEstimadas");
    };
    for (qsizetype i = 0; i < copied.size(); ++i)
        for (const QString &key : copied[i].toObject().keys())
            QVERIFY2(soloEnVivo(key) || published[i][key] == copied[i][key],
                     qPrintable(QStringLiteral("%1 of competitor %2: %3, copy %4")
                                    .arg(key)
                                    .arg(i)
                                    .arg(published[i][key].toVariant().toString(),
                                         copied[i][key].toVariant().toString())));
}

void TestPublicacion::brokerLostMidRace()
{
    test::MosquittoBroker broker;
    QVERIFY2(broker.start(), broker.log().constData());
    test::MqttSubscriber follower;
    QVERIFY(follower.start(broker.port(), QStringLiteral("club/#")));
    RegistroCarreras registro;
    RacePublisher publisher(registro, BrokerAddress::parse(broker.url(QStringLiteral("club"))),
                            Clock::system(), nullptr, ShortPauses);
    QTRY_VERIFY_WITH_TIMEOUT(publisher.client().state() == MqttClient::State::Connected, Patience);

    const quint16 port = test::freeLoopbackPort();
    QProcess emulator;
    QVERIFY(startRace(emulator, port, QStringLiteral("2"), QStringLiteral("6")));
    TFrmListaVueltas window(Clock::system());
    window.Publicar(registro);
    window.ConectarTarvel(QStringLiteral("127.0.0.1"), port,
                          MensajesTarvel::UsuarioFijo.toString().toLatin1(),
                          MensajesTarvel::ClaveFijo.toString().toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(registro.Carreras().size() == 1, Patience);
    const int id = registro.Carreras().front()->Id();
    const QString laps = QStringLiteral("club/race/%1/laps").arg(id);
    const QString state = QStringLiteral("club/race/%1/state").arg(id);
    QTRY_VERIFY_WITH_TIMEOUT(lapsOf(follower.messages(), laps).size() >= 10, Patience);

    broker.kill();
    QTRY_VERIFY_WITH_TIMEOUT(publisher.client().state() == MqttClient::State::Retrying, Patience);
    QVERIFY(publisher.statusText().contains(QLatin1String("reintentando")));
    const qsizetype before = follower.messages().size();
    QTest::qWait(1500);
    QVERIFY2(broker.start(), broker.log().constData());
    QTRY_VERIFY_WITH_TIMEOUT(publisher.client().state() == MqttClient::State::Connected, Patience);

    QTRY_VERIFY_WITH_TIMEOUT(!window.FicheroCopia.isEmpty(), Patience);
    const QString copy = window.FicheroCopia;
    QTRY_VERIFY_WITH_TIMEOUT(resultsWritten(copy), 2 * Patience);
    test::stopProgram(emulator, 5000);
    // The viewer timed on: its copy holds every lap the emulator played.
    const QList<Lap> all = lapsOfFile(copy);
    QCOMPARE(all, lapsOfFile(original));

    // What the follower heard after the loss: a state first, then laps with none skipped, ending
    // on the race's last lap of each competitor.
    QMap<int, int> final;
    for (const Lap &lap : all)
        final[lap.numero] = std::max(final.value(lap.numero), lap.vuelta);
    const auto lastStateHoldsAll = [&] {
        const auto heard = follower.messages();
        QMap<int, int> held;
        for (qsizetype i = before; i < heard.size(); ++i)
            if (heard[i].topic == state)
                held = lapsHeld(json(heard[i].payload));
        return held == final;
    };
    QTRY_VERIFY_WITH_TIMEOUT(lastStateHoldsAll(), 10000);
    const auto heard = follower.messages().mid(before);
    qsizetype first = 0;
    while (first < heard.size() && heard[first].topic != state)
        ++first;
    QVERIFY(first < heard.size());
    QMap<int, int> held = lapsHeld(json(heard[first].payload));
    for (const Lap &lap : lapsOf(heard.mid(first), laps)) {
        QVERIFY2(
            lap.vuelta <= held.value(lap.numero) + 1,
            qPrintable(QStringLiteral("lap %1 of %2 skipped").arg(lap.vuelta - 1).arg(lap.numero)));
        held[lap.numero] = std::max(held.value(lap.numero), lap.vuelta);
    }
    QCOMPARE(held, final);
}

QTEST_MAIN(TestPublicacion)
#include "test_publicacion.moc"
