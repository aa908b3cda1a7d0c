/*
 * Shared steps of the picture commands, each reporting failure through reportError instead of
 * throwing. A command parses its options with parsePictureArguments, loads the race with
 * loadRaceForPicture, draws, and then saves with writePicture. Commands that take options of their
 * own receive those options in order in PictureArguments::own and read them after parsing.
 */
#include "picture.h"

#include "model/clasificacion.h"

#include <QImage>
#include <QImageWriter>
#include <QRegularExpression>

#include <cstdio>

namespace cli {

void reportError(const QString &message)
{
    std::fprintf(stderr, "quenlap-cli: %s\n", qUtf8Printable(message));
}

bool parseSize(const QString &text, QSize &size)
{
    // Built once. Each side allows one to five digits, which always fits an int. For example
    // "1280x720" gives 1280 by 720, while "1280 x 720" does not match.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    // The pattern still accepts "0x720"; a zero side is rejected here.
    if (width < 1 || height < 1)
        return false;
    // The size is written only on success, so a default the caller set beforehand survives a
    // missing --size.
    size = QSize(width, height);
    return true;
}

bool parsePictureArguments(const QStringList &arguments, const QStringList &ownWithValue,
                           const QStringList &ownFlags, bool requireFile, PictureArguments &out)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const bool takesValue = argument == QLatin1String("--size") ||
                                argument == QLatin1String("--output") ||
                                ownWithValue.contains(argument);
        // Checked before any ++i, so a value is never read past the end; for example a trailing
        // "--output" alone fails here.
        if (takesValue && i + 1 == arguments.size()) {
            reportError(argument + QStringLiteral(" needs a value"));
            return false;
        }
        if (argument == QLatin1String("--size")) {
            if (!parseSize(arguments[++i], out.size)) {
                reportError(QStringLiteral("--size takes WIDTHxHEIGHT, not ") + arguments[i]);
                return false;
            }
        } else if (argument == QLatin1String("--output")) {
            out.output = arguments[++i];
        } else if (takesValue) {
            // Own options that take a value are stored as option and value pairs, which lets
            // callers step through own two at a time.
            out.own << argument << arguments[++i];
        } else if (ownFlags.contains(argument)) {
            out.own << argument;
        } else if (argument.startsWith(QLatin1String("--"))) {
            reportError(QStringLiteral("unknown option ") + argument);
            return false;
        } else if (!out.file.isEmpty()) {
            reportError(QStringLiteral("one file only, not also ") + argument);
            return false;
        } else {
            out.file = argument;
        }
    }
    // The output is required even when requireFile is false.
    if (out.output.isEmpty()) {
        reportError(QStringLiteral("--output PNG is required"));
        return false;
    }
    if (requireFile && out.file.isEmpty()) {
        reportError(QStringLiteral("a race data file is required"));
        return false;
    }
    return true;
}

int loadRaceForPicture(LoadedRace &race)
{
    race.load();
    if (race.error) {
        reportError(race.file + QStringLiteral(": ") + *race.error);
        return 1;
    }
    // Runs the standings pass in place on race.coches before any picture reads them.
    quenlap::CalcularClasificacion(race.coches, false);
    return 0;
}

int writePicture(const QImage &image, const QString &output)
{
    // Always PNG, whatever suffix the output name has.
    QImageWriter writer(output, "png");
    if (!writer.write(image)) {
        reportError(output + QStringLiteral(": ") + writer.errorString());
        return 1;
    }
    return 0;
}

} // namespace cli
