#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>

#include <memory>
#include <vector>

namespace quenlap {

class Clock;
class TLapSimulator;
class TImagenCapas;
struct TCapa;

// One point of a track path, in path units (Y grows downwards).
struct TTrackPoint
{
    double X = 0;
    double Y = 0;
    // From the previous point; unused for the first.
    double SegmentLength = 0;
    // From the first point along the path.
    double Distance = 0;
};

// The line a replay car follows round the track, drawn as a thin polyline on its own layer of the
// replay image. It owns the lap animation that moves the cars along it.
class TTrackPath
{
public:
    TTrackPath(TImagenCapas &Image, const Clock &clock);
    ~TTrackPath();
    TTrackPath(const TTrackPath &) = delete;
    TTrackPath &operator=(const TTrackPath &) = delete;

    void Clear();
    // Replaces the points with those of a path block (a count line, then one point a line).
    // Never throws: what cannot be read becomes 0.
    void LoadPath(const QList<QByteArray> &lines);
    // -1 for margin or spacing keeps the current value.
    void DrawPath(int scale, int margin, int spacing);

    static int ToPixel(int scale, double value);
    QPoint ToScreen(const TTrackPoint &point) const;
    // The place at a distance from the first point, searched from hint on; hint is updated.
    void Locate(double distance, TTrackPoint &position, int &hint) const;

    int Count() const { return int(Points.size()); }

    std::vector<TTrackPoint> Points;
    double Total = 0;
    TImagenCapas &Image;
    TCapa *PathLayer = nullptr;
    std::unique_ptr<TLapSimulator> Simulator;
    bool ShowPath = true;
    // Pixels per 50 path units; 0 until an archive sets it (nothing is drawn at 0).
    int Scale = 0;
    int Margin = 10;
    int OffsetX = 0;
    int OffsetY = 0;
    int Spacing = 1;
};

// The points of a path block, as LoadPath reads them.
std::vector<TTrackPoint> LeerBloqueRuta(const QList<QByteArray> &lines);

} // namespace quenlap
