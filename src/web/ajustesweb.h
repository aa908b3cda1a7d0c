#pragma once

#include <QString>

namespace quenlap {

class IniFile;

// The web server's settings, section [WEB] of "quenlap.ini". Off, on port 8080, for this
// computer only and without delay unless the user says otherwise.
struct AjustesWeb
{
    static constexpr int PuertoInicial = 8080;
    static constexpr int RetrasoMaximo = 120;

    bool Activo = false;
    int Puerto = PuertoInicial;
    // Every interface ("Red local") instead of loopback ("Solo este equipo").
    bool RedLocal = false;
    // Stream delay in seconds, 0 to RetrasoMaximo.
    int Retraso = 0;
    // Publishing every race to an MQTT broker at this address (mqtt:// or mqtts://).
    bool Publicar = false;
    QString Broker;

    // Out-of-range values read as the defaults, so a hand-edited file never opens the server
    // wider than asked.
    void Leer(const IniFile &ini);
    void Escribir(IniFile &ini) const;
};

} // namespace quenlap
