/*
 * Builds the race's JSON as text. JsonObject keeps each member as a finished "key": value string
 * and joins them on output. The json* helpers give the escaped string, boolean, seconds and moment
 * forms, and lapJson and competitorJson fill objects from a lap's or a competitor's fields.
 * writeRaceObject and writeJsonArray stream a whole race through a write callback in pieces: the
 * head's members, then a "laps" array, then a "competitors" array. The callback sees only
 * fragments, in call order, and their concatenation is the document.
 */
#include "model/racejson.h"

#include "base/racetime.h"
#include "model/coche.h"
#include "model/listacoches.h"
#include "model/listavueltas.h"

#include <cmath>

namespace quenlap {

namespace {

// Only the key is escaped; value goes in unchanged, so every caller must pass text that is already
// valid JSON.
QString member(QStringView key, const QString &value)
{
    return jsonString(key) + QLatin1String(": ") + value;
}

QString spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}

} // namespace

JsonObject &JsonObject::add(QStringView key, int value)
{
    members.append(member(key, QString::number(value)));
    return *this;
}

JsonObject &JsonObject::add(QStringView key, bool value)
{
    members.append(member(key, jsonBool(value)));
    return *this;
}

JsonObject &JsonObject::add(QStringView key, const QString &value)
{
    members.append(member(key, jsonString(value)));
    return *this;
}

JsonObject &JsonObject::addSeconds(QStringView key, double days)
{
    members.append(member(key, jsonSeconds(days)));
    return *this;
}

JsonObject &JsonObject::addNull(QStringView key)
{
    members.append(member(key, QStringLiteral("null")));
    return *this;
}

JsonObject &JsonObject::addRaw(QStringView key, const QString &value)
{
    members.append(member(key, value));
    return *this;
}

// Example: members "a": 1 and "b": true give {"a": 1, "b": true}.
QString JsonObject::compact() const
{
    return QLatin1Char('{') + members.join(QLatin1String(", ")) + QLatin1Char('}');
}

// The closing line is exactly indent blanks and '}', which writeRaceObject counts on when it
// reopens the object. Example: indent 0 and one member give "{\n  \"a\": 1\n}".
QString JsonObject::indented(int indent) const
{
    if (members.isEmpty())
        return QStringLiteral("{}");
    const QString inner = spaces(indent + 2);
    return QLatin1String("{\n") + inner + members.join(QLatin1String(",\n") + inner) +
           QLatin1Char('\n') + spaces(indent) + QLatin1Char('}');
}

QString jsonString(QStringView text)
{
    QString out;
    out.reserve(text.size() + 2);
    out.append(QLatin1Char('"'));
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out.append(QLatin1String("\\\""));
            break;
        case u'\\':
            out.append(QLatin1String("\\\\"));
            break;
        case u'\n':
            out.append(QLatin1String("\\n"));
            break;
        case u'\r':
            out.append(QLatin1String("\\r"));
            break;
        case u'\t':
            out.append(QLatin1String("\\t"));
            break;
        default:
            // The line and paragraph separators too: a line reader may split at them.
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                out.append(QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0')));
            else
                out.append(c);
        }
    }
    out.append(QLatin1Char('"'));
    return out;
}

QString jsonBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Days become seconds rounded to whole microseconds, and a non-finite value gives null. The sign
// is handled apart, on an unsigned magnitude. Example: 1.5 s gives 1500000 micros, a fraction of
// 500000 trimmed to 5 with one place, and the text "1.5". A whole 2 s prints "2" with no dot.
QString jsonSeconds(double days)
{
    if (!std::isfinite(days))
        return QStringLiteral("null");
    const long long micros = std::llround(days * 86400.0e6);
    unsigned long long magnitude = micros < 0 ? 0ULL - static_cast<unsigned long long>(micros)
                                              : static_cast<unsigned long long>(micros);
    // Digits from the right: the microseconds without their trailing zeros, then the seconds.
    char digits[32];
    char *end = digits + sizeof digits;
    char *out = end;
    unsigned long long fraction = magnitude % 1000000ULL;
    magnitude /= 1000000ULL;
    int places = 6;
    // places keeps the fraction's leading zeros. Example: 0.05 s gives a fraction of 50000,
    // trimmed to 5 with two places, written as ".05".
    while (fraction != 0 && fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    if (fraction != 0) {
        for (int i = 0; i < places; ++i, fraction /= 10)
            *--out = char('0' + fraction % 10);
        *--out = '.';
    }
    // Runs at least once, so a zero whole part still prints "0", as in "0.5".
    do {
        *--out = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (micros < 0)
        *--out = '-';
    return QString::fromLatin1(out, end - out);
}

// The local time is turned into a fixed offset of the same size, so the ISO text carries that
// offset explicitly.
QString jsonMoment(double days)
{
    const QDateTime local = DiasToDateTime(days);
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

JsonObject eventJson(QStringView name)
{
    JsonObject object;
    object.add(u"event", name.toString());
    return object;
}

// A lap with no competitor gets numero 0 and an empty name.
JsonObject lapJson(const TVueltaCorredor &vuelta)
{
    JsonObject object;
    object.add(u"numero", vuelta.Coche ? vuelta.Coche->Numero : 0)
        .add(u"nombre", vuelta.Coche ? vuelta.Coche->Nombre : QString())
        .add(u"vuelta", vuelta.Vuelta)
        .addSeconds(u"tiempoCarrera", vuelta.TiempoCarrera)
        .addSeconds(u"tiempoVuelta", vuelta.TiempoVuelta)
        .addSeconds(u"mejorHastaAhora", vuelta.MejorHastaAhora)
        .add(u"texto", vuelta.Texto)
        .add(u"rnk", vuelta.Rnk)
        .add(u"esMejor", vuelta.EsMejor);
    return object;
}

JsonObject competitorJson(const TCoche &coche)
{
    JsonObject object;
    object.add(u"numero", coche.Numero)
        .add(u"nombre", coche.Nombre)
        .add(u"carril", coche.Carril)
        .add(u"vueltas", coche.VueltasTotales())
        .addSeconds(u"tiempoTotal", coche.TiempoTotal)
        .addSeconds(u"ultimaVuelta", coche.UltimaVuelta)
        .addSeconds(u"mejorVuelta", coche.MejorVuelta)
        .add(u"vueltaMejor", coche.VueltaMejor)
        .addSeconds(u"media", coche.Media)
        .addSeconds(u"inicio", coche.Inicio)
        .add(u"enEspera", coche.EnEspera)
        .add(u"posicion", coche.Posicion)
        .add(u"diff", coche.Diff)
        .add(u"gap", coche.Gap)
        .add(u"vueltasEstimadas", coche.VueltasEstimadas);
    // Only a live lap has a moment of arrival; the laps of a file have none.
    if (coche.UltimaRecepcion > 0)
        object.add(u"ultimaRecepcion", jsonMoment(coche.UltimaRecepcion));
    else
        object.addNull(u"ultimaRecepcion");
    return object;
}

// A count of zero or less writes "[]" in one call. Otherwise the text is handed on each time it
// passes 32768 characters, so a piece can end in the middle of the array. The last piece carries
// the closing bracket at indent.
void writeJsonArray(int count, const std::function<QString(int)> &element, int indent,
                    const JsonWrite &write)
{
    if (count <= 0) {
        write(QStringLiteral("[]"));
        return;
    }
    const QString inner(indent + 2, QLatin1Char(' '));
    QString text = QStringLiteral("[\n");
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += QLatin1String(",\n");
        text += inner + element(i);
        if (text.size() > 32768) {
            write(text);
            text.clear();
        }
    }
    write(text + QLatin1Char('\n') + QString(indent, QLatin1Char(' ')) + QLatin1Char(']'));
}

void writeRaceObject(const JsonObject &head, const std::function<void(int indent)> &laps,
                     const std::function<void(int indent)> &competitors, int indent,
                     const JsonWrite &write)
{
    const QString inner(indent + 2, QLatin1Char(' '));
    // The head's indented form ends in '\n', indent blanks and '}', which is indent + 2
    // characters. Chopping them and adding a comma leaves the object open for the arrays. An empty
    // head starts from a bare "{" instead.
    QString text = head.indented(indent);
    if (head.isEmpty()) {
        text = QStringLiteral("{");
    } else {
        text.chop(indent + 2); // reopen the object: drop the closing line
        text += QLatin1Char(',');
    }
    // The order of writes is the head, the laps writer, the "competitors" key, the competitors
    // writer, then the brace. Each writer must write through this same write for the pieces to
    // join up.
    write(text + QLatin1Char('\n') + inner + jsonString(u"laps") + QLatin1String(": "));
    laps(indent + 2);
    write(QLatin1String(",\n") + inner + jsonString(u"competitors") + QLatin1String(": "));
    competitors(indent + 2);
    write(QLatin1Char('\n') + QString(indent, QLatin1Char(' ')) + QLatin1Char('}'));
}

// Each element is one compact line, nested two blanks deeper than the race object.
void writeRaceJson(const JsonObject &head, const TListaVueltas &vueltas, const TListaCoches &coches,
                   int indent, const JsonWrite &write)
{
    writeRaceObject(
        head,
        [&](int at) {
            writeJsonArray(
                vueltas.Count(), [&](int i) { return lapJson(vueltas[i]).compact(); }, at, write);
        },
        [&](int at) {
            writeJsonArray(
                coches.Count(), [&](int i) { return competitorJson(coches[i]).compact(); }, at,
                write);
        },
        indent, write);
}

} // namespace quenlap
