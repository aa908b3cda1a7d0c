/*
 * Implements the export command: options are parsed into an ExportOptions, then each FILE is
 * loaded as a LoadedRace, its competitors are ranked, and the race is written to standard output
 * as JSON or as one text line per lap, result or competitor. With several files in JSON format the
 * races sit in a top-level array, each indented two spaces and separated by commas. A race whose
 * file fails to load is still written, its error also goes to standard error, and the exit status
 * becomes 1. Bad usage returns 2 before anything is written.
 */
#include "commands.h"
#include "exportrace.h"
#include "model/clasificacion.h"
#include "picture.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace cli {

namespace {

enum class ExportFormat { Json, Laps, Competitors, Results };

struct ExportOptions
{
    ExportFormat format = ExportFormat::Json;
    // Standings by best lap instead of race order.
    bool clasificacion = false;
    QStringList files;
};

struct FormatName
{
    QLatin1StringView name;
    ExportFormat format;
};

// One table serves both parsing and the list of accepted names in the error message, so a format
// added here shows up in both.
constexpr FormatName FormatNames[] = {
    {QLatin1StringView("json"), ExportFormat::Json},
    {QLatin1StringView("laps"), ExportFormat::Laps},
    {QLatin1StringView("competitors"), ExportFormat::Competitors},
    {QLatin1StringView("results"), ExportFormat::Results},
};

bool parseFormat(const QString &name, ExportFormat &format)
{
    for (const FormatName &known : FormatNames) {
        if (name == known.name) {
            format = known.format;
            return true;
        }
    }
    // Built only on failure: for example "--format xml" reports "use
    // json|laps|competitors|results".
    QStringList names;
    for (const FormatName &known : FormatNames)
        names.append(known.name);
    reportError(QStringLiteral("export: unknown format \"%1\" (use %2)")
                    .arg(name, names.join(QLatin1Char('|'))));
    return false;
}

bool parseOptions(const QStringList &arguments, ExportOptions &options)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--format")) {
            if (++i == arguments.size()) {
                reportError(QStringLiteral("export: --format needs a value"));
                return false;
            }
            if (!parseFormat(arguments[i], options.format))
                return false;
        } else if (argument.startsWith(QLatin1String("--format="))) {
            // mid(9) skips the nine characters of "--format=", so "--format=laps" yields "laps".
            if (!parseFormat(argument.mid(9), options.format))
                return false;
        } else if (argument == QLatin1String("--clasificacion")) {
            options.clasificacion = true;
        } else if (argument.startsWith(QLatin1String("--")) && argument.size() > 2) {
            reportError(QStringLiteral("export: unknown option \"%1\"").arg(argument));
            return false;
        } else {
            options.files.append(argument);
        }
    }
    // Checked after the loop, so options and files may come in any order; no file at all is bad
    // usage.
    if (options.files.isEmpty())
        reportError(QStringLiteral("export: no FILE given"));
    return !options.files.isEmpty();
}

void writeOut(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The UTF-8 bytes go out byte for byte; flushing is left to the final fflush in runExport.
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

// Competitors is the fallback branch, so any format other than Laps and Results lists competitor
// lines.
QString textLines(const LoadedRace &race, ExportFormat format)
{
    QString text;
    if (format == ExportFormat::Laps) {
        for (const auto &vuelta : race.vueltas)
            text += vuelta->LineaVuelta() + QLatin1Char('\n');
    } else if (format == ExportFormat::Results) {
        for (const QString &linea : quenlap::LineasResultado(race.coches))
            text += linea + QLatin1Char('\n');
    } else {
        for (const auto &coche : race.coches)
            text += coche->LineaCoche() + QLatin1Char('\n');
    }
    return text;
}

} // namespace

int runExport(const QStringList &arguments)
{
    ExportOptions options;
    if (!parseOptions(arguments, options))
        return 2;

    bool failed = false;
    // The array brackets appear only for several files, so a single file yields one bare object.
    const bool several = options.files.size() > 1;
    if (options.format == ExportFormat::Json && several)
        writeOut(QStringLiteral("[\n"));
    for (qsizetype i = 0; i < options.files.size(); ++i) {
        auto race = std::make_unique<LoadedRace>();
        race->file = options.files[i];
        race->load();
        // The competitors come in standings order, with their positions and differences; the
        // competitor lines keep the list's own order unless a best-lap ranking is asked for.
        if (options.format != ExportFormat::Competitors || options.clasificacion)
            quenlap::CalcularClasificacion(race->coches, options.clasificacion);
        if (race->error) {
            failed = true;
            std::fprintf(stderr, "quenlap-cli: %s: %s\n", qUtf8Printable(race->file),
                         qUtf8Printable(*race->error));
        }
        if (options.format == ExportFormat::Json) {
            // With two files the first race ends with ",\n" and the last with "\n"; indent 2
            // places each opening brace inside the array, and the members are indented relative to
            // it.
            const int indent = several ? 2 : 0;
            const QString separator =
                i + 1 < options.files.size() ? QStringLiteral(",\n") : QStringLiteral("\n");
            writeOut(QString(indent, QLatin1Char(' ')));
            writeRaceJson(*race, indent, writeOut);
            writeOut(separator);
        } else {
            writeOut(textLines(*race, options.format));
        }
    }
    if (options.format == ExportFormat::Json && several)
        writeOut(QStringLiteral("]\n"));
    std::fflush(stdout);
    // One unreadable file marks the whole run as failed, but every other file is still exported.
    return failed ? 1 : 0;
}

} // namespace cli
