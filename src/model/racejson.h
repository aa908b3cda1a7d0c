#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace quenlap {

class TCoche;
class TListaCoches;
class TListaVueltas;
class TVueltaCorredor;

// A JSON object written as its members are added, in the order they are added. The one writer of
// the race JSON: the command line's export and listen, the web server and the broker publisher
// all write through it, so their field names and number forms never drift apart.
class JsonObject
{
public:
    JsonObject &add(QStringView key, int value);
    JsonObject &add(QStringView key, bool value);
    JsonObject &add(QStringView key, const QString &value);
    // A race time (day fraction) as seconds, exact to the microsecond.
    JsonObject &addSeconds(QStringView key, double days);
    JsonObject &addNull(QStringView key);
    // value is already JSON text (an array or object).
    JsonObject &addRaw(QStringView key, const QString &value);

    bool isEmpty() const { return members.isEmpty(); }
    // Compact on one line, or with one member per line after the given indentation.
    QString compact() const;
    QString indented(int indent) const;

private:
    QStringList members;
};

QString jsonString(QStringView text);
QString jsonBool(bool value);
QString jsonSeconds(double days);
// A moment of this computer's clock (day fraction of local time) as ISO 8601 text with
// milliseconds and the offset from UTC, so that a reader elsewhere reads the same moment.
QString jsonMoment(double days);

// {"event": name}: the first member of every streamed event.
JsonObject eventJson(QStringView name);

JsonObject lapJson(const TVueltaCorredor &vuelta);
JsonObject competitorJson(const TCoche &coche);

using JsonWrite = std::function<void(const QString &)>;

// A JSON array of count elements, element(i) giving the i-th as JSON text, one per line after
// the given indentation, handed to write piece by piece so that a long race never sits whole in
// memory as text.
void writeJsonArray(int count, const std::function<QString(int)> &element, int indent,
                    const JsonWrite &write);
// A race as one object: the members of head, then "laps" and "competitors", each written as an
// array by its writer at the indentation given to it.
void writeRaceObject(const JsonObject &head, const std::function<void(int indent)> &laps,
                     const std::function<void(int indent)> &competitors, int indent,
                     const JsonWrite &write);
// The same with every lap of vueltas and every competitor of coches, in the lists' order.
void writeRaceJson(const JsonObject &head, const TListaVueltas &vueltas, const TListaCoches &coches,
                   int indent, const JsonWrite &write);

} // namespace quenlap
