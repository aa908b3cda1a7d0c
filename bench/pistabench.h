#pragma once

// The track of the benchmarks that run the replay: a plain 1000 x 600 picture and, round it, a
// closed ellipse of 2,000 points.

#include "replay/trackarchive.h"
#include "replay/trackpath.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <vector>

namespace quenlap::bench {

inline constexpr int PuntosPista = 2000;

// Writes the picture and the track archive into carpeta; returns the archive's path.
inline QString EscribirPista(const QTemporaryDir &carpeta)
{
    std::vector<TTrackPoint> puntos;
    for (int i = 0; i < PuntosPista; ++i) {
        const double a = 2 * std::numbers::pi * i / (PuntosPista - 1);
        TTrackPoint p{500 + 420 * std::cos(a), 300 + 240 * std::sin(a), 0, 0};
        if (!puntos.empty()) {
            p.SegmentLength = std::hypot(p.X - puntos.back().X, p.Y - puntos.back().Y);
            p.Distance = puntos.back().Distance + p.SegmentLength;
        }
        puntos.push_back(p);
    }
    QImage imagen(1000, 600, QImage::Format_RGB32);
    imagen.fill(QColor(70, 70, 70));
    imagen.save(carpeta.filePath(QStringLiteral("bench.png")));
    const QString ruta = carpeta.filePath(QStringLiteral("bench.tvs"));
    QFile fichero(ruta);
    if (fichero.open(QIODevice::WriteOnly))
        fichero.write(EscribirArchivoPista("bench.png", 1000, 600, puntos));
    return ruta;
}

} // namespace quenlap::bench
