#pragma once

#include <QString>

namespace quenlap {

// Where races are published: "mqtt://USER:PASSWORD@HOST:PORT/PREFIX", or "mqtts://" for TLS.
// User, password, port and prefix may be left out; "?cafile=PATH" trusts a private authority
// besides the system's ones.
struct BrokerAddress
{
    static constexpr quint16 PlainPort = 1883;
    static constexpr quint16 TlsPort = 8883;

    bool tls = false;
    QString host;
    quint16 port = PlainPort;
    QString user;
    QString password;
    // Topic levels every message goes under, without a leading or trailing "/".
    QString prefix = QStringLiteral("quenlap");
    QString caFile;

    // Throws quenlap::Error with a message for the user when the text is no such address.
    static BrokerAddress parse(const QString &text);

    // The address as the user may be shown it: the password never appears.
    QString shown() const;
    QString topic(const QString &rest) const;
};

} // namespace quenlap
