#pragma once

#include "exportrace.h"

#include <QSize>
#include <QString>
#include <QStringList>

class QImage;

namespace cli {

// What every picture command takes: --size WxH, --output PNG and one race data file, and the
// options of its own, handed over in order.
struct PictureArguments
{
    QSize size;
    QString output;
    QString file;
    // The command's own options, each followed by its value when it takes one.
    QStringList own;
};

// Reads the arguments; ownWithValue names the command's options that take a value, ownFlags
// those that do not. False, with the reason on standard error, on bad usage. A file is required
// when requireFile is set.
bool parsePictureArguments(const QStringList &arguments, const QStringList &ownWithValue,
                           const QStringList &ownFlags, bool requireFile, PictureArguments &out);

// "1280x720" into a size of at least 1×1; false for anything else.
bool parseSize(const QString &text, QSize &size);

// Loads the race and runs the standings pass (race order). 0, or 1 with the reason on standard
// error when the file cannot be read.
int loadRaceForPicture(LoadedRace &race);

// Writes the picture as PNG. 0, or 1 with the reason on standard error.
int writePicture(const QImage &image, const QString &output);

// Prints "quenlap-cli: " and the message on standard error.
void reportError(const QString &message);

} // namespace cli
