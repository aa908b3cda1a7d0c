/*
 * Renders the scoreboard of a race file at its natural size. It parses the shared and own options
 * and refuses --size. It reads the settings from the RutaTarvelIni file and lets command-line
 * options override them. It then loads the race and marks every competitor EnEspera. Finally it
 * configures a TVideoBanner with the stopped clock picture and a logo, redraws it and writes its
 * image.
 */
#include "base/clock.h"
#include "base/global.h"
#include "base/inifile.h"
#include "commands.h"
#include "displays/ajustesvideobanner.h"
#include "displays/imagenesmarcador.h"
#include "displays/videobanner.h"
#include "displays/vistaclasificacion.h"
#include "picture.h"

#include <QFileInfo>
#include <QImage>

namespace cli {

namespace {

// A whole number of at least minimum; false for anything else.
bool parseCount(const QString &option, const QString &text, int minimum, int &value)
{
    // toInt refuses trailing text, so "12pt" fails; for example --max 0 passes with minimum 0 but
    // --font-size 0 fails with minimum 1.
    bool valid = false;
    const int number = text.toInt(&valid);
    if (!valid || number < minimum) {
        reportError(option + QStringLiteral(" takes a whole number from ") +
                    QString::number(minimum) + QStringLiteral(", not ") + text);
        return false;
    }
    // The value is left untouched on failure, keeping the setting read from the file.
    value = number;
    return true;
}

// The options over the settings; false on bad usage.
bool applyOptions(const QStringList &own, quenlap::TAjustesVideoBanner &settings)
{
    // Value options sit in own as pairs, and parsePictureArguments already made sure each has its
    // value, so own[++i] stays in range.
    for (qsizetype i = 0; i < own.size(); ++i) {
        const QString &option = own[i];
        if (option == QLatin1String("--vertical"))
            settings.Vertical = true;
        else if (option == QLatin1String("--no-diff"))
            settings.MuestraDiff = false;
        else if (option == QLatin1String("--no-best"))
            settings.MuestraBest = false;
        else if (option == QLatin1String("--no-title"))
            settings.MuestraTitulo = false;
        else if (option == QLatin1String("--no-legend"))
            settings.MuestraLeyenda = false;
        else if (option == QLatin1String("--font"))
            settings.FontName = own[++i];
        else if (option == QLatin1String("--max") &&
                 !parseCount(option, own[++i], 0, settings.NumeroPilotos))
            return false;
        else if (option == QLatin1String("--font-size") &&
                 !parseCount(option, own[++i], 1, settings.FontSize))
            return false;
    }
    return true;
}

} // namespace

// The scoreboard of a race data file's final standings at its natural size: the race name is the
// file's name, the clock is stopped and every competitor has finished.
int renderScoreboard(const QStringList &arguments)
{
    PictureArguments parsed;
    if (!parsePictureArguments(
            arguments,
            {QStringLiteral("--max"), QStringLiteral("--font"), QStringLiteral("--font-size")},
            {QStringLiteral("--vertical"), QStringLiteral("--no-diff"), QStringLiteral("--no-best"),
             QStringLiteral("--no-title"), QStringLiteral("--no-legend")},
            true, parsed))
        return 2;
    // The size is only valid when --size was given, because nothing sets a default here.
    if (parsed.size.isValid()) {
        reportError(QStringLiteral("the scoreboard has its own size; --size is not taken"));
        return 2;
    }
    quenlap::TAjustesVideoBanner settings;
    // The settings are read before applyOptions, so the command line wins over the file.
    settings.Leer(quenlap::IniFile(quenlap::RutaTarvelIni()));
    if (!applyOptions(parsed.own, settings))
        return 2;

    LoadedRace race;
    race.file = parsed.file;
    if (const int status = loadRaceForPicture(race))
        return status;
    // Set after the standings pass, on every loaded competitor.
    for (const auto &coche : race.coches)
        coche->EnEspera = true;
    const quenlap::VistaListaCoches view(race.coches);

    QFont font(settings.FontName);
    // Keeps a FontSize of zero or below from the settings file at 1 point; the command line
    // already enforces at least 1.
    font.setPointSize(std::max(1, settings.FontSize));
    quenlap::TVideoBanner banner(quenlap::Clock::system(), font);
    QImage logo;
    // The configured logo is used only when a path is set and loads; otherwise the built-in logo
    // painter is used without a message.
    if (!settings.Logo.isEmpty() && logo.load(settings.Logo))
        banner.LogoPicture = quenlap::ImagenEstirada(logo);
    else
        banner.LogoPicture = quenlap::PintarLogoPropio;
    banner.ClockPicture = quenlap::PintarRelojParado;
    banner.RaceWindow = &view;
    banner.MaxCompetitors = settings.NumeroPilotos;
    banner.ShowTitle = settings.MuestraTitulo;
    banner.SetShowDiff(settings.MuestraDiff);
    banner.SetShowBest(settings.MuestraBest);
    banner.SetShowLegend(settings.MuestraLeyenda);
    banner.SetVertical(settings.Vertical);
    // The title and the stopped clock are applied after Redraw has drawn the view.
    banner.Redraw(&view);
    banner.SetTitle(QFileInfo(parsed.file).completeBaseName());
    banner.DrawStoppedClock();
    return writePicture(banner.Image(), parsed.output);
}

} // namespace cli
