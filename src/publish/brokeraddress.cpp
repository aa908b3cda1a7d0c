#include "brokeraddress.h"

#include "base/error.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

namespace quenlap {

namespace {

QString addressText(const char *text)
{
    return QCoreApplication::translate("brokeraddress", text);
}

// Wildcards and empty levels in a prefix would publish where no follower subscribes.
bool validPrefix(const QString &prefix)
{
    if (prefix.isEmpty() || prefix.contains(QLatin1Char('+')) ||
        prefix.contains(QLatin1Char('#')) || prefix.contains(QChar(0)))
        return false;
    const QStringList levels = prefix.split(QLatin1Char('/'));
    for (const QString &level : levels)
        if (level.isEmpty())
            return false;
    return true;
}

} // namespace

BrokerAddress BrokerAddress::parse(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("mqtt") && scheme != QLatin1String("mqtts")) ||
        url.host().isEmpty() || url.hasFragment())
        throw Error(addressText(QT_TRANSLATE_NOOP(
                                    "brokeraddress",
                                    "Dirección de publicación no válida: %1 (se espera "
                                    "mqtt://USUARIO:CLAVE@SERVIDOR:PUERTO/PREFIJO o mqtts://...)"))
                        .arg(url.toDisplayString(QUrl::RemovePassword)));
    BrokerAddress address;
    address.tls = scheme == QLatin1String("mqtts");
    address.host = url.host();
    const int port = url.port(address.tls ? TlsPort : PlainPort);
    if (port <= 0 || port > 65535)
        throw Error(
            addressText(QT_TRANSLATE_NOOP("brokeraddress", "Puerto de publicación no válido: %1"))
                .arg(port));
    address.port = quint16(port);
    address.user = url.userName(QUrl::FullyDecoded);
    address.password = url.password(QUrl::FullyDecoded);
    QString prefix = url.path(QUrl::FullyDecoded);
    while (prefix.startsWith(QLatin1Char('/')))
        prefix.remove(0, 1);
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    if (!prefix.isEmpty())
        address.prefix = prefix;
    if (!validPrefix(address.prefix))
        throw Error(
            addressText(QT_TRANSLATE_NOOP("brokeraddress", "Prefijo de publicación no válido: %1"))
                .arg(address.prefix));
    address.caFile = QUrlQuery(url).queryItemValue(QStringLiteral("cafile"), QUrl::FullyDecoded);
    return address;
}

QString BrokerAddress::shown() const
{
    QUrl url;
    url.setScheme(tls ? QStringLiteral("mqtts") : QStringLiteral("mqtt"));
    url.setHost(host);
    url.setPort(port);
    url.setUserName(user);
    url.setPath(QLatin1Char('/') + prefix);
    return url.toDisplayString();
}

QString BrokerAddress::topic(const QString &rest) const
{
    return prefix + QLatin1Char('/') + rest;
}

} // namespace quenlap
