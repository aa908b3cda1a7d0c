/*
 * Runs the report command. It parses the options, chooses the language, reads the quality
 * thresholds from the RutaQuenlapIni file and loads the club logo named in the RutaTarvelIni file.
 * Each race file is loaded into a Race holding its data and TCarreraLista, and that list's Carrera
 * view is collected. Then either one combined file or one file per race is written in PDF, HTML or
 * CSV. It returns 2 on bad usage, 1 when any race or write failed, and 0 otherwise.
 */
#include "base/error.h"
#include "base/global.h"
#include "base/inifile.h"
#include "base/translator.h"
#include "commands.h"
#include "exportrace.h"
#include "language.h"
#include "model/clasificacion.h"
#include "picture.h"
#include "report/carreralista.h"
#include "report/informe.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <cstdio>
#include <memory>
#include <vector>

namespace cli {

namespace {

enum class ReportFormat { Pdf, Html, Csv };

struct ReportOptions
{
    // With no options given, the report is PDF on A4.
    ReportFormat format = ReportFormat::Pdf;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QString language;
    bool combined = false;
    QString output;
    QStringList files;
};

// Called only for options that take a value; anything that is not --format, --paper or --language
// is --output. Paper names ignore case while format names do not.
bool parseValue(const QString &option, const QString &value, ReportOptions &options)
{
    if (option == QLatin1String("--format")) {
        if (value == QLatin1String("pdf"))
            options.format = ReportFormat::Pdf;
        else if (value == QLatin1String("html"))
            options.format = ReportFormat::Html;
        else if (value == QLatin1String("csv"))
            options.format = ReportFormat::Csv;
        else {
            reportError(
                QStringLiteral("report: unknown format \"%1\" (use pdf|html|csv)").arg(value));
            return false;
        }
    } else if (option == QLatin1String("--paper")) {
        if (value.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
            options.paper = QPageSize::A4;
        else if (value.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
            options.paper = QPageSize::Letter;
        else {
            reportError(QStringLiteral("report: unknown paper \"%1\" (use a4|letter)").arg(value));
            return false;
        }
    } else if (option == QLatin1String("--language")) {
        options.language = value;
    } else {
        options.output = value;
    }
    return true;
}

bool parseOptions(const QStringList &arguments, ReportOptions &options)
{
    const QStringList withValue = {QStringLiteral("--format"), QStringLiteral("--paper"),
                                   QStringLiteral("--language"), QStringLiteral("--output")};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (withValue.contains(argument)) {
            // The ++i steps onto the value; reaching the end means the option was the last
            // argument.
            if (++i == arguments.size()) {
                reportError(QStringLiteral("report: %1 needs a value").arg(argument));
                return false;
            }
            if (!parseValue(argument, arguments[i], options))
                return false;
        } else if (argument == QLatin1String("--combined")) {
            options.combined = true;
        } else if (argument.startsWith(QLatin1String("--")) && argument.size() > 2) {
            reportError(QStringLiteral("report: unknown option \"%1\"").arg(argument));
            return false;
        } else {
            options.files.append(argument);
        }
    }
    // Only the first missing item is reported, output before races.
    if (options.output.isEmpty())
        reportError(QStringLiteral("report: no --output FILE given"));
    else if (options.files.isEmpty())
        reportError(QStringLiteral("report: no RACE given"));
    return !options.output.isEmpty() && !options.files.isEmpty();
}

// A missing setting gives a null image and no message; a logo that fails to load is reported, and
// the report is still made without it.
QImage clubLogo()
{
    const QString file = quenlap::IniFile(quenlap::RutaTarvelIni())
                             .readString(QStringLiteral("Monitor"), QStringLiteral("Logo"), {});
    QImage logo;
    if (!file.isEmpty() && !logo.load(file))
        reportError(QStringLiteral("report: cannot load the logo %1; the report goes without it")
                        .arg(file));
    return logo;
}

// One loaded race with the view the report reads it through.
struct Race
{
    // The race's data, which stays in the races vector until writing is done.
    LoadedRace loaded;
    // Built from loaded.coches and loaded.vueltas once the standings pass has run.
    std::unique_ptr<quenlap::TCarreraLista> lists;
};

QString withoutSuffix(const QString &file, const QString &suffix)
{
    // Ignores case, so "Out.PDF" with ".pdf" gives "Out", and a name without the suffix is
    // returned whole.
    return file.endsWith(suffix, Qt::CaseInsensitive) ? file.left(file.size() - suffix.size())
                                                      : file;
}

QString suffixOf(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf:
        return QStringLiteral(".pdf");
    case ReportFormat::Html:
        return QStringLiteral(".html");
    case ReportFormat::Csv:
        // CSV leaves the switch and takes the ".csv" return below.
        break;
    }
    return QStringLiteral(".csv");
}

void write(const ReportOptions &options, const QString &output,
           const std::vector<quenlap::TCarreraInforme> &races, const QLocale &locale)
{
    // The global thresholds that runReport read from the settings file before any race loaded.
    const quenlap::TUmbralesCalidad &thresholds = quenlap::TUmbralesCalidad::Globales();
    quenlap::TOpcionesInforme report;
    report.Papel = options.paper;
    report.Idioma = locale;
    report.Indice = options.combined;
    switch (options.format) {
    case ReportFormat::Pdf:
        quenlap::EscribirPdf(output, races, thresholds, report);
        break;
    case ReportFormat::Html:
        quenlap::EscribirHtml(output, races, thresholds, report);
        break;
    case ReportFormat::Csv: {
        // CSV writes two files from one name, for example "race.csv" gives
        // "race-clasificacion.csv" and "race-vueltas.csv".
        const QString base = withoutSuffix(output, QStringLiteral(".csv"));
        quenlap::EscribirCsv(base + QStringLiteral("-clasificacion.csv"),
                             base + QStringLiteral("-vueltas.csv"), races, thresholds);
        break;
    }
    }
}

} // namespace

int runReport(const QStringList &arguments)
{
    ReportOptions options;
    if (!parseOptions(arguments, options))
        return 2;
    quenlap::Translator translator;
    QLocale locale;
    if (!chooseLanguage(translator, QStringLiteral("report"), options.language, locale))
        return 2;
    quenlap::TUmbralesCalidad::Globales().Leer(quenlap::IniFile(quenlap::RutaQuenlapIni()));
    const QImage logo = clubLogo();

    // One failed file marks the run as failed but does not stop the others from being loaded and
    // written.
    bool failed = false;
    std::vector<std::unique_ptr<Race>> races;
    std::vector<quenlap::TCarreraInforme> views;
    for (const QString &file : options.files) {
        auto race = std::make_unique<Race>();
        race->loaded.file = file;
        race->loaded.load();
        if (race->loaded.error) {
            failed = true;
            reportError(file + QStringLiteral(": ") + *race->loaded.error);
            // Nothing of a file that could not be opened goes in; what was read of a file that
            // fails further on does, as the race window would show it.
            if (!QFileInfo(file).isReadable() || race->loaded.vueltas.isEmpty())
                continue;
        }
        // Standings are computed before the lists are made from the competitors.
        quenlap::CalcularClasificacion(race->loaded.coches, false);
        race->lists =
            std::make_unique<quenlap::TCarreraLista>(race->loaded.coches, race->loaded.vueltas);
        const QFileInfo info(file);
        views.push_back(race->lists->Carrera(
            {info.completeBaseName(), info.absoluteFilePath(), quenlap::FechaFichero(file), logo}));
        races.push_back(std::move(race));
    }
    // Every file was skipped; their errors have already been printed.
    if (views.empty())
        return 1;

    try {
        // A single race is written to the output name exactly as given, even without --combined.
        if (options.combined || views.size() == 1) {
            write(options, options.output, views, locale);
        } else {
            const QString suffix = suffixOf(options.format);
            const QString base = withoutSuffix(options.output, suffix);
            QSet<QString> used;
            for (std::size_t i = 0; i < views.size(); ++i) {
                // For example output "out.pdf" with races A and B gives "out-A.pdf" and
                // "out-B.pdf"; a second race also named A becomes "out-A-2.pdf", the number being
                // its 1-based place among the written races.
                QString name = base + QLatin1Char('-') + views[i].Cabecera.Nombre;
                if (used.contains(name))
                    name += QLatin1Char('-') + QString::number(i + 1);
                used.insert(name);
                write(options, name + suffix, {views[i]}, locale);
            }
        }
    } catch (const quenlap::Error &e) {
        // A write error ends the run with 1, and races after the failing one are not written.
        reportError(e.message());
        return 1;
    }
    // Loading errors still give 1 even though the reports were written.
    return failed ? 1 : 0;
}

} // namespace cli
