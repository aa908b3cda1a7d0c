#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;
class QTimer;

namespace quenlap {

class Clock;
class TCoche;
class VistaClasificacion;

// Paints a picture stretched into a rectangle of the strip.
using PintorImagen = std::function<void(QPainter &painter, const QRect &rect)>;

// The video scoreboard: a strip of equal black cells meant to be captured into a video picture.
// Cell 0 holds the logo, the clock and the race title; in the horizontal layout a legend column
// may follow; then one cell per competitor shown, in standings order. It paints into its own
// image, which it sizes to the strip, and tells its window of the new size and of every change.
class TVideoBanner
{
public:
    // The font's size is in points; points become pixels at 96 dots per inch.
    TVideoBanner(const Clock &clock, const QFont &font);
    ~TVideoBanner();
    TVideoBanner(const TVideoBanner &) = delete;
    TVideoBanner &operator=(const TVideoBanner &) = delete;

    void SetTitle(const QString &text);
    void SetShowDiff(bool flag);
    void SetShowBest(bool flag);
    void SetShowLegend(bool flag);
    void SetVertical(bool flag);
    void SetFont(const QFont &font);
    void StartClock();
    // Ignored while the clock is stopped.
    void DrawClock(const QString &text);
    void DrawStoppedClock();
    // Draws every competitor cell; a list given is remembered for the redraws without one.
    void Redraw(const VistaClasificacion *list = nullptr);
    void Layout();
    // The blink timer's tick; tests call it instead of waiting.
    void BlinkTick();

    // Written directly by the window, which then calls Layout (and Redraw).
    bool ShowTitle = true;
    int MaxCompetitors = 0;
    // The race: its clock and its best lap's holder.
    const VistaClasificacion *RaceWindow = nullptr;
    // Not owned pictures; empty when there is none.
    PintorImagen ClockPicture;
    PintorImagen LogoPicture;
    // The strip's new size after a layout, and any change of its picture.
    std::function<void(const QSize &size)> onResize;
    std::function<void()> onChange;

    // The competitor of the last lap; only compared, never read, and forgotten once the race's
    // competitors are rebuilt.
    void SetLastLapped(const TCoche *coche);
    const TCoche *LastLapped() const;

    const QImage &Image() const { return image; }
    const QFont &BannerFont() const { return bannerFont; }
    // The fonts measured and drawn with, in pixels: the texts', the running clock's, the title's.
    const QFont &TextFont() const { return measureFont; }
    const QFont &ClockFont() const { return fonts.clock; }
    const QFont &TitleFont() const { return fonts.title; }
    bool GetShowDiff() const { return showDiff; }
    bool GetShowBest() const { return showBest; }
    bool GetShowLegend() const { return showLegend; }
    bool GetVertical() const { return vertical; }
    const QString &Title() const { return title; }
    int ColumnWidth() const { return columnWidth; }
    int LineHeight() const { return lineHeight; }
    int LinesPerCompetitor() const { return linesPerCompetitor; }
    int LegendWidth() const { return legendWidth; }
    int TitleHeight() const { return titleHeight; }
    int ShownCount() const { return shownCount; }
    bool ClockRunning() const { return clockRunning; }
    int BlinkTicks() const { return blinkTicks; }
    bool BlinkTimerActive() const;
    // The competitor's blink counter (0 when it does not blink).
    int Parpadeo(const TCoche &coche) const;

    QRect CellRect(int a) const;
    QRect ClockArea() const;
    // Where the logo picture is stretched to.
    QRect LogoArea() const;
    int CountShown();

    // The second line's time text of a competitor and its colour.
    struct TimeText
    {
        QString text;
        QColor color;
    };
    TimeText TimeTextOf(const TCoche &coche) const;

    // Each component times (1 - x), with 1 - x in single precision, truncated.
    static QColor Darken(const QColor &color, double x);
    // One horizontal line per pixel row from color1 at the top towards color2.
    static void GradientFill(QPainter &painter, const QRect &rect, const QColor &color1,
                             const QColor &color2);
    // A font of that many points with the family and style of base, sized in whole pixels.
    static QFont FontInPoints(const QFont &base, int points);

private:
    enum class FontId { Banner, Plain, Bold, Italic, Clock, Title, Logo };
    struct CanvasFont
    {
        FontId font;
        QColor color;
    };

    void CountLines();
    // The position box of that base colour, filled from it to its darker self.
    QImage PositionBox(const QColor &base) const;
    void PrepareCell(QPainter &painter, int a);
    void DrawTitleCell(QPainter &painter);
    void DrawLogo(QPainter &painter, const QRect &cell);
    void DrawTitle(QPainter &painter, const QRect &cell);
    void DrawLegend(QPainter &painter);
    void DrawStoppedClock(QPainter &painter);
    void DrawCompetitor(QPainter &painter, int k, const TCoche &c);
    // Steps the competitor's name blink; whether its name shows in this drawing.
    bool StepBlink(const TCoche &c);
    void DrawName(QPainter &painter, const QRect &line, const TCoche &c);
    // Everything a competitor cell shows, to tell whether it has to be drawn again.
    QString CellContents(const TCoche &c, bool nameVisible, const TimeText &time, bool best) const;
    // The font and colour the next texts are drawn in.
    void UseFont(FontId font, const QColor &color);
    const QFont &FontOf(FontId font) const;
    QFontMetrics CanvasMetrics() const;
    // A text with its top left corner there.
    void DrawTextAt(QPainter &painter, int x, int top, const QString &text);
    // One line centred both ways in the rectangle and clipped to it.
    void DrawCentred(QPainter &painter, const QRect &rect, const QString &text);
    // Lines broken between words to fit the width, each centred, from the top; clipped.
    void DrawWrapped(QPainter &painter, const QRect &rect, const QString &text);
    QFont BannerStyle(bool bold, bool italic) const;
    void MakeFonts();
    int Scaled(double factor) const;
    void Changed();
    const VistaClasificacion *Source() const;
    void ForgetOldRace();

    const Clock &clock;
    const TCoche *lastLapped = nullptr;
    int lastLappedGeneration = 0;
    int blinkTicks = 0;
    QImage image;
    QFont bannerFont;
    QColor bannerColor = Qt::white;
    // bannerFont in pixels, and the metrics every measure uses.
    QFont measureFont;
    // The fonts drawn with, made once per font: a font made anew on every drawing is looked up
    // again in the font database each time.
    struct Fonts
    {
        QFont plain, bold, italic, clock, title, logo;
    } fonts;
    int columnWidth = 0;
    int lineHeight = 0;
    int linesPerCompetitor = 0;
    std::unique_ptr<QTimer> blinkTimer;
    const VistaClasificacion *competitors = nullptr;
    bool showDiff = true;
    bool showBest = true;
    bool vertical = false;
    QString title;
    int shownCount = 0;
    bool showLegend = true;
    int legendWidth = 0;
    int titleHeight = 0;
    bool clockRunning = true;
    // The font the picture was last drawn with: the stopped clock's text takes it.
    CanvasFont canvasFont{FontId::Banner, Qt::white};
    // Each text drawn, by font, colour and text, as a transparent picture.
    QHash<QString, QImage> texts;
    QImage leaderBox;
    QImage otherBox;
    // Blink counters of the competitors whose names blink, for the race's competitors of
    // blinkGeneration.
    std::unordered_map<const TCoche *, int> blinks;
    // What each competitor cell (by its place k) shows now; emptied when the strip is laid out.
    std::vector<QString> drawnCells;
    int blinkGeneration = 0;
};

} // namespace quenlap
