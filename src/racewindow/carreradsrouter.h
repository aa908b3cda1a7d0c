#pragma once

#include <QByteArrayView>
#include <QString>

#include <map>

namespace quenlap {

class TCoche;
class TFrmListaVueltas;

// The DS Router feed of a race window: lanes become competitors "Pista n", lap times become lap
// records with running race times, start and end records drive the race clock and the race copy,
// and fast laps, personal bests, chosen lanes and new leaders are announced.
class TCarreraDSRouter
{
public:
    explicit TCarreraDSRouter(TFrmListaVueltas &ventana);
    TCarreraDSRouter(const TCarreraDSRouter &) = delete;
    TCarreraDSRouter &operator=(const TCarreraDSRouter &) = delete;

    // The socket is connected: the window starts empty. After a lost connection the race that
    // goes on is copied to a file of its own, so the copy written at the loss stays as it was.
    void ClienteDSConnect();
    // Reads what the socket has received and handles it (Recibir).
    void ClienteDSRead();
    // Hands datos to the parser and acts on the complete records, at most 1001 passes; records
    // left after them are handled in a queued call.
    void Recibir(QByteArrayView datos);
    // Acts on every complete record still pending: the connection is lost and none may be lost
    // with it.
    void AtenderPendientes();
    // Drops every competitor and lap of the window.
    void ReiniciarDSRouter();
    // The LAP record just decoded by the window's parser.
    void VueltaDSRouter();
    // Whether the lap times of that competitor's lane are read aloud.
    bool DebeLeerCarril(const TCoche &Coche) const;

    // The lap time as it is spoken: "ss,zzz", with the minutes before it when there are any.
    static QString TextoHablado(double tiempoVuelta);

private:
    // Acts on one record kind; false when no record was found.
    bool Atender(int tipo);
    TCoche &CocheDeCarril(int carril);
    void Anunciar(TCoche &coche, double tiempoVuelta, bool esMejor);
    bool QuedaRegistro() const;
    void Continuar();

    TFrmListaVueltas &ventana;
    bool continuacionPendiente = false;
    // Per lane, the time of laps ignored since its last lap counted.
    std::map<int, double> tiempoSinContar;
};

} // namespace quenlap
