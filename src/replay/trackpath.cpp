/*
 * Holds a track path as points with their running distances, draws it on a fixed layer of the
 * replay image, and turns distances into car positions. LoadPath reads the points from an
 * archive's path block and redraws them, and ToScreen maps path units to pixels through Scale,
 * Spacing, Margin and the offsets. Locate interpolates within one segment, searching from a hint
 * that the caller keeps between calls.
 */
#include "replay/trackpath.h"

#include "base/hex.h"
#include "replay/imagencapas.h"
#include "replay/lapsimulator.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace quenlap {

namespace {

// Screen coordinates stay far inside int, whatever numbers a damaged archive holds.
constexpr double LimitePixel = 1e6;

int Acotar(qint64 valor)
{
    // The sum of a clamped pixel and the values added to it is limited to four times LimitePixel
    // before it is narrowed to int.
    return int(std::clamp<qint64>(valor, -qint64(LimitePixel) * 4, qint64(LimitePixel) * 4));
}

} // namespace

std::vector<TTrackPoint> LeerBloqueRuta(const QList<QByteArray> &lines)
{
    std::vector<TTrackPoint> puntos;
    if (lines.isEmpty())
        return puntos;
    bool esNumero = false;
    const qint64 n = lines.first().trimmed().toLongLong(&esNumero);
    const qint64 hasta = std::min<qint64>(esNumero ? n : 0, lines.size());
    for (qint64 i = 1; i < hasta; ++i) {
        const QByteArrayView linea(lines[i]);
        const auto campo = [&linea](qsizetype k) {
            // Field k is the k-th run of 16 characters; a short last run is read as it stands, and
            // a missing one is 0.
            return linea.size() > k * 16 ? HexToDouble(linea.sliced(k * 16).first(
                                               std::min<qsizetype>(16, linea.size() - k * 16)))
                                         : 0.0;
        };
        puntos.push_back({campo(0), campo(1), campo(2), campo(3)});
    }
    return puntos;
}

TTrackPath::TTrackPath(TImagenCapas &Image_, const Clock &clock) : Image(Image_)
{
    PathLayer = &Image.CrearCapa(false);
    PathLayer->Bitmap = QImage(Image.Bitmap.size(), QImage::Format_ARGB32_Premultiplied);
    PathLayer->Bitmap.fill(Qt::transparent);
    Simulator = std::make_unique<TLapSimulator>(*this, clock);
}

TTrackPath::~TTrackPath()
{
    Clear();
    Simulator.reset();
    Image.QuitarCapa(PathLayer);
}

void TTrackPath::Clear()
{
    Points.clear();
    Total = 0;
}

void TTrackPath::LoadPath(const QList<QByteArray> &lines)
{
    Clear();
    Points = LeerBloqueRuta(lines);
    if (!Points.empty())
        Total = Points.back().Distance;
    DrawPath(Scale, -1, -1);
}

void TTrackPath::DrawPath(int scale, int margin, int spacing)
{
    Scale = scale;
    if (margin != -1)
        Margin = margin;
    if (spacing != -1)
        Spacing = spacing;
    Image.CambioFondo();
    // Without a scale every point would fall on one pixel: no path is better than a dot.
    if (Points.empty() || !ShowPath || Scale <= 0) {
        PathLayer->Visible = false;
        return;
    }
    PathLayer->Visible = true;
    PathLayer->Bitmap = QImage(Image.Bitmap.size(), QImage::Format_ARGB32_Premultiplied);
    PathLayer->Rect = QRect(QPoint(0, 0), Image.Bitmap.size());
    if (PathLayer->Bitmap.isNull())
        return;
    PathLayer->Bitmap.fill(Qt::transparent);
    QPolygon linea;
    linea.reserve(qsizetype(Points.size()));
    for (const TTrackPoint &punto : Points)
        linea.append(ToScreen(punto));
    QPainter painter(&PathLayer->Bitmap);
    painter.setPen(QPen(QColor(255, 255, 0), 1));
    if (linea.size() == 1)
        painter.drawPoint(linea.first());
    else
        painter.drawPolyline(linea);
}

int TTrackPath::ToPixel(int scale, double value)
{
    // Value times scale over 50: at scale 10, a value of 125 becomes 25 pixels; an infinite or NaN
    // result gives 0.
    const double pixeles = double(scale) * value / 50;
    if (!std::isfinite(pixeles))
        return 0;
    return int(std::clamp(pixeles, -LimitePixel, LimitePixel));
}

QPoint TTrackPath::ToScreen(const TTrackPoint &point) const
{
    const qint64 px = ToPixel(Scale, point.X);
    const qint64 py = ToPixel(Scale, point.Y);
    const qint64 pasoX = Scale != 0 ? px / Scale : 0;
    const qint64 pasoY = Scale != 0 ? py / Scale : 0;
    // Each whole step of Scale within the pixel adds Spacing: at scale 10, px 25 holds 2 steps, so
    // spacing 3 adds 6 before the margin and offset.
    return QPoint(Acotar(px + pasoX * Spacing + Margin + OffsetX),
                  Acotar(py + pasoY * Spacing + Margin + OffsetY));
}

void TTrackPath::Locate(double d, TTrackPoint &position, int &hint) const
{
    const int n = Count();
    if (n == 0)
        return;
    if (hint >= n || hint < 0)
        hint = 0;
    const TTrackPoint *r = &Points[std::size_t(hint)];
    if (d >= Total) {
        position.X = r->X;
        position.Y = r->Y;
        return;
    }
    int i = hint + 1;
    while (i < n && !(Points[std::size_t(i)].Distance > d))
        ++i;
    if (i >= n) {
        // A damaged path whose distances never pass d: the car stays on the point it reached.
        position.X = r->X;
        position.Y = r->Y;
        return;
    }
    r = &Points[std::size_t(i - 1)];
    const TTrackPoint &s = Points[std::size_t(i)];
    const double e = d - r->Distance;
    // Vertical and horizontal segments are handled separately, because the slope below would
    // divide by zero on a vertical one.
    if (s.X == r->X) {
        position.X = r->X;
        position.Y = r->Y > s.Y ? r->Y - e : r->Y + e;
    } else if (s.Y == r->Y) {
        position.Y = r->Y;
        position.X = r->X > s.X ? r->X - e : r->X + e;
    } else {
        const double theta = std::atan((s.Y - r->Y) / (s.X - r->X));
        // atan only gives angles that face right, so on a segment running left the position steps
        // back along the same line.
        const double signo = r->X < s.X ? 1.0 : -1.0;
        position.X = r->X + signo * e * std::cos(theta);
        position.Y = r->Y + signo * e * std::sin(theta);
    }
    // The next call starts from this segment, which is why a new lap must reset the hint to 0.
    hint = i - 1;
}

} // namespace quenlap
