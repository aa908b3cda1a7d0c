#include "exportrace.h"

#include "base/error.h"
#include "model/clasificacion.h"
#include "model/coche.h"
#include "model/racejson.h"

#include <QFileInfo>

namespace cli {

void LoadedRace::load()
{
    // The model reads a missing file as an empty race; here that would pass for success.
    if (!QFileInfo(file).isFile()) {
        error = QStringLiteral("File not found: ") + file;
        return;
    }
    try {
        vueltas.CargarFichero(file, coches);
    } catch (const quenlap::Error &e) {
        error = e.message();
    }
    // A file has no race length: the estimate is the one the race window shows for it.
    for (const auto &coche : coches)
        quenlap::EstimarFinal(*coche, 0);
}

void writeRaceJson(const LoadedRace &race, int indent,
                   const std::function<void(const QString &)> &write)
{
    quenlap::JsonObject head;
    head.add(u"file", race.file).add(u"descartarPrimera", race.vueltas.DescartarPrimera);
    if (race.error)
        head.add(u"error", *race.error);
    else
        head.addNull(u"error");
    quenlap::writeRaceJson(head, race.vueltas, race.coches, indent, write);
}

QString raceJson(const LoadedRace &race, int indent)
{
    QString text;
    writeRaceJson(race, indent, [&text](const QString &piece) { text += piece; });
    return text;
}

} // namespace cli
