/*
 * Follows a Tarvel server for the listen command: each client signal becomes one JSON line on
 * standard output, and failed or lost connections are retried after a fixed delay unless once is
 * set. listenTarvel wires the handlers, queues the first attempt on the event loop and runs the
 * loop until exit is requested. The connected flag tells a lost session from a failed attempt, and
 * ending stops a once run from requesting exit twice.
 */
#include "base/errorreporter.h"
#include "commands.h"
#include "jsonline.h"
#include "net/clientetarvel.h"
#include "net/mensajestarvel.h"

#include <QCoreApplication>
#include <QTimer>

namespace cli {

namespace {

using quenlap::TClienteTarvel;

constexpr int ReconnectDelayMs = 3000;

// Each item is quoted and escaped, e.g. a and b"c give ["a", "b\"c"]; an empty list gives [].
QString jsonList(const QStringList &items)
{
    QStringList quoted;
    for (const QString &item : items)
        quoted.append(jsonString(item));
    return QLatin1Char('[') + quoted.join(QLatin1String(", ")) + QLatin1Char(']');
}

JsonObject event(const char *name)
{
    return quenlap::eventJson(QString::fromLatin1(name));
}

void printEvent(const char *name)
{
    printJsonLine(event(name));
}

// These handlers touch no shared state; each signal prints one event line in the order the signals
// arrive.
void printMessages(TClienteTarvel &client)
{
    QObject::connect(&client, &TClienteTarvel::OnLogon, [](int resultado, const QString &msg) {
        printJsonLine(event("logon").add(u"resultado", resultado).add(u"msg", msg));
    });
    QObject::connect(&client, &TClienteTarvel::OnEstado,
                     [](const QString &carrera, const QStringList &c, const QStringList &l) {
                         printJsonLine(event("estado")
                                           .add(u"carrera", carrera)
                                           .addRaw(u"c", jsonList(c))
                                           .addRaw(u"l", jsonList(l)));
                     });
    QObject::connect(
        &client, &TClienteTarvel::OnInicio, [](const QString &carrera, int clasificacion) {
            printJsonLine(
                event("inicio").add(u"carrera", carrera).add(u"clasificacion", clasificacion));
        });
    QObject::connect(&client, &TClienteTarvel::OnVuelta,
                     [](const QString &v) { printJsonLine(event("vuelta").add(u"v", v)); });
    QObject::connect(&client, &TClienteTarvel::OnFin, [] { printEvent("fin"); });
    QObject::connect(&client, &TClienteTarvel::OnCrono, [](const QString &crono) {
        printJsonLine(event("crono").add(u"crono", crono));
    });
    QObject::connect(&client, &TClienteTarvel::OnTTS, [](const QString &texto, bool purga) {
        printJsonLine(event("tts").add(u"texto", texto).add(u"purga", purga));
    });
    QObject::connect(&client, &TClienteTarvel::OnPausa,
                     [](bool onOff) { printJsonLine(event("pausa").add(u"onOff", onOff)); });
    QObject::connect(&client, &TClienteTarvel::OnLimiteConexion,
                     [] { printEvent("limiteConexion"); });
    QObject::connect(&client, &TClienteTarvel::OnFinCoche,
                     [](int coche) { printJsonLine(event("finCoche").add(u"coche", coche)); });
    QObject::connect(&client, &TClienteTarvel::OnDuracion, [](int tipo, double duracion) {
        // With 'g' and 17 significant digits a double keeps its exact value when read back; addRaw
        // leaves the number unquoted.
        printJsonLine(event("duracion")
                          .add(u"tipo", tipo)
                          .addRaw(u"duracion", QString::number(duracion, 'g', 17)));
    });
    QObject::connect(&client, &TClienteTarvel::OnDescartarPrimeraVuelta, [](bool descartar) {
        printJsonLine(event("descartarPrimeraVuelta").add(u"descartar", descartar));
    });
}

} // namespace

int listenTarvel(const QString &host, quint16 port, bool once)
{
    // A message that fails to decode is one more event of the stream.
    quenlap::ErrorReporter::setHandler(
        [](const QString &message) { printJsonLine(event("error").add(u"message", message)); });

    TClienteTarvel client;
    QTimer reconnect;
    reconnect.setSingleShot(true);
    reconnect.setInterval(ReconnectDelayMs);
    bool connected = false;
    // Used both for the first attempt and from the reconnect timer.
    const auto connectNow = [&] {
        quenlap::ErrorReporter::guard([&] { client.Conectar(host, port); });
    };
    QObject::connect(&reconnect, &QTimer::timeout, connectNow);

    printMessages(client);
    QObject::connect(&client, &TClienteTarvel::OnConnect, [&] {
        connected = true;
        printEvent("connect");
        // Logs on with the fixed credentials after every connection, reconnections included.
        client.EnviarLogon(quenlap::MensajesTarvel::UsuarioFijo,
                           quenlap::MensajesTarvel::ClaveFijo);
    });
    bool ending = false;
    // An attempt that ended without a connection (refused, unknown host): --once has nothing
    // to wait for; otherwise try again later, as a race window does.
    const auto attemptFailed = [&] {
        // Once exit has been requested, later failures reported before the loop stops are ignored.
        if (ending)
            return;
        if (once) {
            ending = true;
            QCoreApplication::exit(1);
        } else {
            reconnect.start();
        }
    };
    QObject::connect(&client, &TClienteTarvel::OnDisconnect, [&] {
        if (!connected) {
            // A lost connection can be told twice; only an attempt that never connected counts.
            if (!reconnect.isActive())
                attemptFailed();
            return;
        }
        // Cleared first, so a repeated disconnection notice takes the not-connected branch and is
        // not printed again.
        connected = false;
        printEvent("disconnect");
        if (once) {
            ending = true;
            // A session that did connect ends a once run with status 0.
            QCoreApplication::exit(0);
        } else {
            reconnect.start();
        }
    });
    QObject::connect(
        &client, &TClienteTarvel::OnSocketError,
        [&](quenlap::TConexion *, quenlap::SocketErrorEvent errorEvent, int errorCode) {
            printJsonLine(event("socketError")
                              .add(u"errorEvent", int(errorEvent))
                              .add(u"errorCode", errorCode));
            // While connected, an error is only printed; the retry or exit is left to the
            // disconnect handler.
            if (!connected)
                attemptFailed();
        });

    // Queued on the event loop, so an exit requested by a failure of the first attempt comes after
    // exec has started.
    QTimer::singleShot(0, connectNow);
    return QCoreApplication::exec();
}

} // namespace cli
