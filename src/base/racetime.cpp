/*
 * Converts between day counts (whole days since 1899-12-30 plus the time of day as a fraction),
 * milliseconds and QDateTime. It also formats day counts with patterns made of letter runs, quoted
 * literals and ':' or '/' separators. Separar is the one split shared by the formatter and
 * DiasToDateTime. FormatSettings, built from a QLocale, supplies the separators and the month and
 * day names.
 */
#include "base/racetime.h"

#include "base/error.h"

#include <QCoreApplication>

#include <cmath>

namespace quenlap {

namespace {

// Julian day of 1899-12-30, day 0 of the platform's dates.
constexpr qint64 DiaCero = 2415019;
// Milliseconds in a day, as an integer for the split.
constexpr qint64 MsDia = 86400000;

// A day fraction split the way the platform splits it: rounded to the nearest millisecond first,
// so that a time stored as ms / 86400000 shows those same ms; the date counts whole days toward
// zero and the time of day is the magnitude of what is left.
struct Partes
{
    QDate fecha;
    int hora = 0;
    int minuto = 0;
    int segundo = 0;
    int ms = 0;
};

// Example: -1.25 days is -108000000 ms. The division truncates to day -1, which is 1899-12-29, and
// the remaining 21600000 ms give 06:00:00.000. Round throws Error on NaN or huge values, and that
// passes through here.
Partes Separar(double dias)
{
    const qint64 total = Round(dias * MsPorDia);
    Partes partes;
    partes.fecha = QDate::fromJulianDay(DiaCero + total / MsDia);
    const qint64 hora = std::llabs(total) % MsDia;
    partes.hora = int(hora / 3600000);
    partes.minuto = int(hora / 60000 % 60);
    partes.segundo = int(hora / 1000 % 60);
    partes.ms = int(hora % 1000);
    return partes;
}

QString Numero(int value, qsizetype digits)
{
    return QString::number(value).rightJustified(digits, QLatin1Char('0'));
}

// Formats one pattern once: run moves pos through it, and lastLetter remembers the previous letter
// so an "m" after an hour reads as minutes. settings is held by reference and must outlive the
// formatter.
class DateTimeFormatter
{
public:
    DateTimeFormatter(QStringView pattern, double dias, const FormatSettings &settings)
        : pattern(pattern), partes(Separar(dias)), settings(settings)
    {}

    QString run();

private:
    qsizetype countRun(QChar letter);
    void quoted(QChar quote);
    void token(QChar letter, qsizetype count);

    QStringView pattern;
    Partes partes;
    const FormatSettings &settings;
    qsizetype pos = 0;
    QChar lastLetter;
    QString out;
};

qsizetype DateTimeFormatter::countRun(QChar letter)
{
    qsizetype count = 0;
    while (pos < pattern.size() && pattern[pos].toLower() == letter) {
        ++count;
        ++pos;
    }
    return count;
}

// Copies the text up to the next quote of the same kind. An unclosed quote runs to the end, and
// two quotes in a row add nothing.
void DateTimeFormatter::quoted(QChar quote)
{
    ++pos;
    const qsizetype end = pattern.indexOf(quote, pos);
    const qsizetype stop = end < 0 ? pattern.size() : end;
    out += pattern.mid(pos, stop - pos);
    pos = end < 0 ? pattern.size() : end + 1;
}

void DateTimeFormatter::token(QChar letter, qsizetype count)
{
    const QLocale &names = settings.names;
    switch (letter.unicode()) {
    case 'y':
        // One or two letters give the last two digits (2024 shows "24"), while three or more give
        // the full year.
        out += count <= 2 ? Numero(partes.fecha.year() % 100, 2) : Numero(partes.fecha.year(), 4);
        break;
    case 'm':
        // One letter is unpadded and two pad to two digits. Three give the short name and four or
        // more the long one. Days follow the same rule with weekday names.
        if (count <= 2)
            out += Numero(partes.fecha.month(), count);
        else
            out += names.monthName(partes.fecha.month(),
                                   count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        break;
    case 'd':
        if (count <= 2)
            out += Numero(partes.fecha.day(), count);
        else
            out += names.dayName(partes.fecha.dayOfWeek(),
                                 count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        break;
    case 'h':
        // Runs longer than two letters (three for milliseconds) still print only that many digits.
        out += Numero(partes.hora, std::min<qsizetype>(count, 2));
        break;
    case 'n':
        out += Numero(partes.minuto, std::min<qsizetype>(count, 2));
        break;
    case 's':
        out += Numero(partes.segundo, std::min<qsizetype>(count, 2));
        break;
    case 'z':
        out += Numero(partes.ms, std::min<qsizetype>(count, 3));
        break;
    default:
        out += QString(count, letter);
        break;
    }
}

QString DateTimeFormatter::run()
{
    while (pos < pattern.size()) {
        const QChar c = pattern[pos];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quoted(c);
        } else if (c == QLatin1Char(':')) {
            out += settings.timeSeparator;
            ++pos;
        } else if (c == QLatin1Char('/')) {
            out += settings.dateSeparator;
            ++pos;
        } else if (QStringLiteral("ymdhnsz").contains(c.toLower())) {
            QChar letter = c.toLower();
            const qsizetype count = countRun(letter);
            // The platform reads an "m" right after an hour as minutes.
            if (letter == QLatin1Char('m') && lastLetter == QLatin1Char('h') && count <= 2)
                letter = QLatin1Char('n');
            lastLetter = letter;
            token(letter, count);
        } else {
            // A letter outside the set breaks the hour-to-minute link, while ':', quoted text and
            // blanks do not. So "hh:mm" and "hh' 'mm" both show minutes.
            if (c.isLetter())
                lastLetter = c.toLower();
            out += c;
            ++pos;
        }
    }
    return out;
}

// Takes the first character that follows one of the letters and is neither a letter nor a blank.
// "HH:mm" gives ':', "dd.MM.yyyy" gives '.', and "d MMM yyyy" falls back.
QChar SeparadorDe(const QString &format, QStringView letters, QChar fallback)
{
    for (qsizetype i = 1; i < format.size(); ++i) {
        if (letters.contains(format[i - 1]) && !format[i].isLetter() && format[i] != u' ')
            return format[i];
    }
    return fallback;
}

} // namespace

FormatSettings FormatSettings::fromLocale()
{
    return fromLocale(QLocale());
}

FormatSettings FormatSettings::fromLocale(const QLocale &locale)
{
    FormatSettings settings;
    const QString decimal = locale.decimalPoint();
    if (!decimal.isEmpty())
        settings.decimalSeparator = decimal.front();
    const QString group = locale.groupSeparator();
    if (!group.isEmpty())
        settings.thousandSeparator = group.front();
    settings.timeSeparator =
        SeparadorDe(locale.timeFormat(QLocale::ShortFormat), u"hH", QLatin1Char(':'));
    settings.dateSeparator =
        SeparadorDe(locale.dateFormat(QLocale::ShortFormat), u"dMy", QLatin1Char('/'));
    settings.names = locale;
    return settings;
}

double MsToDias(double ms)
{
    return ms / MsPorDia;
}

double DiasToMs(double dias)
{
    return dias * MsPorDia;
}

// The inverse of Separar: 1899-12-29 06:00 gives -1 - 0.25 = -1.25, the day count that Separar
// splits back into that date and time.
double DateTimeToDias(const QDateTime &moment)
{
    const double dia = double(moment.date().toJulianDay() - DiaCero);
    const double hora = double(moment.time().msecsSinceStartOfDay()) / MsPorDia;
    // Before day 0 the platform keeps the time of day as a positive magnitude below the date.
    return dia >= 0 ? dia + hora : dia - hora;
}

QDateTime DiasToDateTime(double dias)
{
    const Partes partes = Separar(dias);
    return QDateTime(partes.fecha, QTime(partes.hora, partes.minuto, partes.segundo, partes.ms));
}

QString FormatDateTime(QStringView pattern, double dias, const FormatSettings &settings)
{
    return DateTimeFormatter(pattern, dias, settings).run();
}

QString LongDate(double dias, const FormatSettings &settings)
{
    return FormatDateTime(LongDatePattern, dias, settings);
}

qint64 Trunc(double value)
{
    // 9.2e18 lies just under 2^63, so every accepted value converts to qint64. Truncation goes
    // toward zero, so -2.7 gives -2.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        throw Error(
            QCoreApplication::translate("racetime", "Operación de coma flotante no válida"));
    return qint64(value);
}

// 2.5 gives 2 and 3.5 gives 4; NaN and out-of-range values throw through Trunc.
qint64 Round(double value)
{
    // The default rounding mode rounds halves to even.
    return Trunc(std::nearbyint(value));
}

} // namespace quenlap
