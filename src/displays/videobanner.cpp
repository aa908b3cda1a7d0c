/*
 * Paints a race scoreboard strip into one QImage: a title cell with logo, clock and wrapped title,
 * an optional legend cell, and one cell per shown competitor, laid out in a row or a column.
 * Layout measures the fonts, sizes the picture and repaints the fixed cells. Redraw then paints
 * the competitor cells, skipping any whose content string matches what is already there. All text
 * goes through a cache of pre-rendered pictures keyed by font slot, colour and text. The
 * competitor that lapped last blinks its name, driven by a 200 ms timer that calls Redraw, and the
 * source's generation number drops blinks left from an earlier race.
 */
#include "displays/videobanner.h"

#include "base/clock.h"
#include "base/errorreporter.h"
#include "base/global.h"
#include "base/racetime.h"
#include "displays/dibujo.h"
#include "displays/vistaclasificacion.h"
#include "model/coche.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace quenlap {

namespace {

constexpr int BlinkIntervalMs = 200;
// A blink lasts eight redraws of the car, alternating hidden and shown, and the timer gives eight
// ticks: about 1.6 s at 200 ms.
constexpr int BlinkCount = 8;
// Enough for every text of a strip of many competitors; beyond it the cache starts again.
constexpr qsizetype MaxCachedTexts = 2000;

const QColor FrameColor(51, 51, 51);
const QColor Silver(192, 192, 192);
const QColor Red(255, 0, 0);
const QColor Grey(128, 128, 128);
const QColor Lime(0, 255, 0);
const QColor Yellow(255, 255, 0);
const QColor Fuchsia(255, 0, 255);
const QColor Blue(0, 0, 255);

// A rectangle given by its edges, the right and bottom ones outside it.
QRect Edges(int left, int top, int right, int bottom)
{
    // Edges(2, 10, 50, 30) is the 48 by 20 rectangle at (2, 10).
    return QRect(left, top, right - left, bottom - top);
}

int Right(const QRect &rect)
{
    // One past the last column, unlike QRect::right(), which is left + width - 1.
    return rect.left() + rect.width();
}

int Bottom(const QRect &rect)
{
    return rect.top() + rect.height();
}

int CeilDiv(int numerator, int denominator)
{
    // Rounds up for a positive denominator: CeilDiv(7, 2) is 4 and CeilDiv(-7, 2) is -3, since
    // truncating division already rounds a negative quotient upward.
    return numerator >= 0 ? (numerator + denominator - 1) / denominator
                          : -((-numerator) / denominator);
}

} // namespace

TVideoBanner::TVideoBanner(const Clock &clock, const QFont &font)
    : clock(clock), blinkTimer(std::make_unique<QTimer>())
{
    // The scoreboard's usual fonts, by their metric-compatible free faces.
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    blinkTimer->setInterval(BlinkIntervalMs);
    // Each timeout runs BlinkTick inside ErrorReporter::guard.
    QObject::connect(blinkTimer.get(), &QTimer::timeout,
                     [this] { ErrorReporter::guard([this] { BlinkTick(); }); });
    // CountLines must come before SetFont, whose Layout sizes the cells from linesPerCompetitor;
    // clockRunning is set afterwards because Layout may stop the clock through DrawStoppedClock.
    CountLines();
    SetFont(font);
    clockRunning = true;
}

TVideoBanner::~TVideoBanner() = default;

QFont TVideoBanner::FontInPoints(const QFont &base, int points)
{
    QFont font(base);
    // Points become pixels as on the screen where the strip is captured.
    font.setPixelSize(Dibujo::PixelesDePuntos(points));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QColor TVideoBanner::Darken(const QColor &color, double x)
{
    // The factor passes through float and each channel is truncated: Red darkened by 0.6 gives
    // (102, 0, 0).
    const float factor = 1.0f - float(x);
    const auto darken = [factor](int component) { return int(Trunc(component * double(factor))); };
    return QColor(darken(color.red()), darken(color.green()), darken(color.blue()));
}

void TVideoBanner::GradientFill(QPainter &painter, const QRect &rect, const QColor &color1,
                                const QColor &color2)
{
    const int h = rect.height();
    if (h < 1 || rect.width() < 1)
        return;
    // Row i moves (to - from) × i / h of the way, rounded up and clamped to 0–255. So row 0 is
    // color1 and the last row stops one step short of color2: with h 10 and red 255 to 102, row 9
    // gets 118.
    const auto step = [h](int from, int to, int i) {
        return std::clamp(from + CeilDiv((to - from) * i, h), 0, 255);
    };
    for (int i = 0; i < h; ++i) {
        const QColor color(step(color1.red(), color2.red(), i),
                           step(color1.green(), color2.green(), i),
                           step(color1.blue(), color2.blue(), i));
        painter.fillRect(QRect(rect.left(), rect.top() + i, rect.width(), 1), color);
    }
}

QImage TVideoBanner::PositionBox(const QColor &base) const
{
    // Sized to the two-digit position in the banner font and two pixels shorter than a line; the
    // image is at least 1 by 1, and GradientFill ignores a zero size.
    const int w = QFontMetrics(measureFont).horizontalAdvance(QStringLiteral("00"));
    QImage box(std::max(1, w), std::max(1, lineHeight - 2), QImage::Format_RGB32);
    box.fill(Qt::black);
    QPainter painter(&box);
    GradientFill(painter, QRect(0, 0, w, lineHeight - 2), base, Darken(base, 0.6));
    return box;
}

void TVideoBanner::CountLines()
{
    // The name row and the laps row always, plus one row each for the diff and the best lap: 2 to
    // 4 rows.
    linesPerCompetitor = 2 + (showDiff ? 1 : 0) + (showBest ? 1 : 0);
}

int TVideoBanner::CountShown()
{
    int count = competitors ? competitors->NumeroCoches() : 0;
    // A MaxCompetitors of 0 or less sets no cap.
    if (MaxCompetitors > 0)
        count = std::min(count, MaxCompetitors);
    // Redraw compares this stored count with its next result to know when the strip must be laid
    // out again.
    shownCount = count;
    return count;
}

int TVideoBanner::Scaled(double factor) const
{
    // The size times 1.2 or 0.8, truncated; in tenths so that 15 × 1.2 is 18, not 17.
    return bannerFont.pointSize() * int(factor * 10 + 0.5) / 10;
}

QFont TVideoBanner::BannerStyle(bool bold, bool italic) const
{
    QFont font(measureFont);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void TVideoBanner::MakeFonts()
{
    // Plain, bold and italic share measureFont's pixel size; the clock, title and logo fonts are
    // rescaled from the point size.
    fonts.plain = BannerStyle(false, false);
    fonts.bold = BannerStyle(true, false);
    fonts.italic = BannerStyle(false, true);
    fonts.clock = FontInPoints(bannerFont, Scaled(1.2));
    fonts.title = FontInPoints(bannerFont, Scaled(0.8));
    // Arial is looked up through the substitution set in the constructor.
    fonts.logo = FontInPoints(QFont(QStringLiteral("Arial")), Scaled(1.2));
    fonts.logo.setBold(true);
}

void TVideoBanner::UseFont(FontId font, const QColor &color)
{
    // The current font slot and colour, read by DrawTextAt for both the picture and its cache key.
    canvasFont = {font, color};
}

const QFont &TVideoBanner::FontOf(FontId font) const
{
    switch (font) {
    case FontId::Plain:
        return fonts.plain;
    case FontId::Bold:
        return fonts.bold;
    case FontId::Italic:
        return fonts.italic;
    case FontId::Clock:
        return fonts.clock;
    case FontId::Title:
        return fonts.title;
    case FontId::Logo:
        return fonts.logo;
    // Banner has no entry of its own and falls through to measureFont.
    case FontId::Banner:
        break;
    }
    return measureFont;
}

QFontMetrics TVideoBanner::CanvasMetrics() const
{
    return QFontMetrics(FontOf(canvasFont.font));
}

void TVideoBanner::DrawTextAt(QPainter &painter, int x, int top, const QString &text)
{
    // Each text is laid out and drawn once, onto a transparent picture that is then copied:
    // laying text out is most of the cost of drawing a cell.
    const QString key = QString::number(int(canvasFont.font)) + QLatin1Char(':') +
                        QString::number(canvasFont.color.rgb()) + QLatin1Char(':') + text;
    auto found = texts.constFind(key);
    if (found == texts.constEnd()) {
        // At the limit the whole cache is dropped, not only old entries.
        if (texts.size() >= MaxCachedTexts)
            texts.clear();
        const QFontMetrics metrics = CanvasMetrics();
        // Room for glyphs that reach out of their advance (italics, bearings).
        const int pad = metrics.height() / 2;
        QImage picture(std::max(1, metrics.horizontalAdvance(text) + 2 * pad), metrics.height(),
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter textPainter(&picture);
        textPainter.setFont(FontOf(canvasFont.font));
        textPainter.setPen(canvasFont.color);
        textPainter.drawText(pad, metrics.ascent(), text);
        textPainter.end();
        found = texts.insert(key, picture);
    }
    // Shifting left by height / 2, which equals pad, puts the text's start back at x; top is the
    // line's top, since the baseline sits at ascent.
    painter.drawImage(x - found->height() / 2, top, *found);
}

void TVideoBanner::DrawCentred(QPainter &painter, const QRect &rect, const QString &text)
{
    if (rect.isEmpty())
        return;
    const QFontMetrics metrics = CanvasMetrics();
    // A text wider than the rectangle gets a negative offset and is cut on both sides by the clip:
    // in a rectangle 100 wide, text 60 wide starts 20 in.
    const int x = rect.left() + (rect.width() - metrics.horizontalAdvance(text)) / 2;
    const int y = rect.top() + (rect.height() - metrics.height()) / 2;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    DrawTextAt(painter, x, y, text);
    painter.restore();
}

void TVideoBanner::DrawWrapped(QPainter &painter, const QRect &rect, const QString &text)
{
    if (rect.isEmpty() || text.isEmpty())
        return;
    const QFontMetrics metrics = CanvasMetrics();
    QStringList lines;
    QString line;
    // Greedy wrapping on single spaces, with runs of spaces collapsed: a word joins the line while
    // the line stays within the width, and a word wider than the width still gets a line to
    // itself.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > rect.width()) {
            lines.append(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    int top = rect.top();
    for (const QString &each : std::as_const(lines)) {
        // Lines below the rectangle are dropped; the last one that starts inside is cut by the
        // clip.
        if (top >= Bottom(rect))
            break;
        const int x = rect.left() + (rect.width() - metrics.horizontalAdvance(each)) / 2;
        DrawTextAt(painter, x, top, each);
        top += metrics.height();
    }
    painter.restore();
}

void TVideoBanner::Changed()
{
    if (onChange)
        onChange();
}

const VistaClasificacion *TVideoBanner::Source() const
{
    // Until a list is passed to Redraw, the race window's view is used.
    return competitors ? competitors : RaceWindow;
}

void TVideoBanner::SetLastLapped(const TCoche *coche)
{
    lastLapped = coche;
    const VistaClasificacion *source = Source();
    // The generation ties the pointer to the race it came from.
    lastLappedGeneration = source ? source->Generacion() : 0;
}

const TCoche *TVideoBanner::LastLapped() const
{
    const VistaClasificacion *source = Source();
    const int generation = source ? source->Generacion() : 0;
    // A pointer from an earlier generation is never handed out, so a car of a closed race cannot
    // blink.
    return generation == lastLappedGeneration ? lastLapped : nullptr;
}

void TVideoBanner::ForgetOldRace()
{
    if (!LastLapped())
        lastLapped = nullptr;
    const VistaClasificacion *source = Source();
    const int generation = source ? source->Generacion() : 0;
    // Blink counts are keyed by car addresses, which mean nothing once the source's generation
    // changes.
    if (generation != blinkGeneration) {
        blinks.clear();
        blinkGeneration = generation;
    }
}

bool TVideoBanner::BlinkTimerActive() const
{
    return blinkTimer->isActive();
}

int TVideoBanner::Parpadeo(const TCoche &coche) const
{
    const auto found = blinks.find(&coche);
    // 0 when the car is not blinking; otherwise the number of redraws it has left.
    return found == blinks.end() ? 0 : found->second;
}

void TVideoBanner::SetTitle(const QString &text)
{
    title = text;
    // Only the title cell is repainted, without Layout: the strip keeps its size and its
    // competitor cells.
    QPainter painter(&image);
    DrawTitleCell(painter);
    painter.end();
    Changed();
}

void TVideoBanner::SetShowDiff(bool flag)
{
    showDiff = flag;
    // The line count comes first because Layout takes the cell height from it; Redraw then fills
    // the resized cells.
    CountLines();
    Layout();
    Redraw();
}

void TVideoBanner::SetShowBest(bool flag)
{
    showBest = flag;
    CountLines();
    Layout();
    Redraw();
}

void TVideoBanner::SetShowLegend(bool flag)
{
    showLegend = flag;
    Layout();
    Redraw();
}

void TVideoBanner::SetVertical(bool flag)
{
    vertical = flag;
    Layout();
    Redraw();
}

void TVideoBanner::SetFont(const QFont &font)
{
    bannerFont = font;
    // measureFont is the same face set in pixels, and every plain, bold and italic cell font is
    // made from it.
    measureFont = FontInPoints(font, font.pointSize());
    canvasFont = {FontId::Banner, bannerColor};
    MakeFonts();
    // Cached pictures were drawn in the old fonts under the same slot keys.
    texts.clear();
    Layout();
    Redraw();
}

void TVideoBanner::StartClock()
{
    clockRunning = true;
}

QRect TVideoBanner::CellRect(int a) const
{
    // Cell 0 is the title cell. Cells from 1 are the legend (only in a horizontal strip that shows
    // it), then the competitors, each linesPerCompetitor rows of lineHeight + 2.
    const int height = (lineHeight + 2) * linesPerCompetitor;
    if (vertical)
        return QRect(0, height * a, columnWidth, height);
    int left = 0;
    if (a == 1)
        left = columnWidth;
    else if (a >= 2)
        left = showLegend ? (a - 1) * columnWidth + legendWidth : a * columnWidth;
    return QRect(left, 0, columnWidth, height);
}

void TVideoBanner::PrepareCell(QPainter &painter, int a)
{
    const QRect cell = CellRect(a);
    painter.fillRect(cell, Qt::black);
    painter.setPen(FrameColor);
    painter.setBrush(Qt::NoBrush);
    // The frame sits on the cell's outermost pixels; the text colour resets to white while the
    // font slot stays.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    canvasFont.color = Qt::white;
}

QRect TVideoBanner::ClockArea() const
{
    // The row under the logo in cell 0; its top needs titleHeight from DrawLogo, which Layout's
    // DrawTitleCell sets before the clock is drawn.
    return Edges(2, titleHeight + 2, columnWidth - 1, titleHeight + 2 + lineHeight);
}

QRect TVideoBanner::LogoArea() const
{
    const QRect cell = CellRect(0);
    return Edges(cell.left() + 2, 2, Right(cell) - 2, titleHeight);
}

void TVideoBanner::Layout()
{
    const QFontMetrics metrics(measureFont);
    // A two-digit position plus ten wide letters sets every column's width.
    columnWidth = metrics.horizontalAdvance(QStringLiteral("00 KKKKKKKKKK"));
    lineHeight = metrics.height();
    const int n = CountShown();
    legendWidth = showLegend ? metrics.horizontalAdvance(QStringLiteral("Lap/Last ")) : 0;
    leaderBox = PositionBox(Red);
    otherBox = PositionBox(Grey);
    const int cellHeight = (lineHeight + 2) * linesPerCompetitor;
    // Horizontal with columnWidth 100, legendWidth 40 and 5 competitors: 6 × 100 + 40 = 640 wide
    // and one cell high; a vertical strip has no legend width.
    const QSize size = vertical ? QSize(columnWidth, cellHeight * (n + 1))
                                : QSize((n + 1) * columnWidth + legendWidth, cellHeight);
    // A strip of the same size keeps its picture: the competitor cells stay until redrawn.
    if (image.size() != size) {
        image = QImage(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        if (onResize)
            onResize(size);
    }
    // The legend and a new strip paint over competitor cells: they are all drawn anew.
    drawnCells.clear();
    QPainter painter(&image);
    DrawTitleCell(painter);
    DrawLegend(painter);
    // Filling the title cell wiped the stopped clock's picture, so it is painted again.
    if (RaceWindow && !RaceWindow->RelojEnMarcha())
        DrawStoppedClock(painter);
    painter.end();
    // Competitor cells are not painted here; Redraw paints them against the emptied drawnCells.
    Changed();
}

void TVideoBanner::DrawTitleCell(QPainter &painter)
{
    PrepareCell(painter, 0);
    const QRect cell = CellRect(0);
    // DrawLogo sets titleHeight, which DrawTitle's area needs.
    DrawLogo(painter, cell);
    DrawTitle(painter, cell);
}

void TVideoBanner::DrawLogo(QPainter &painter, const QRect &cell)
{
    UseFont(FontId::Logo, Blue);
    // The title row is one line of the banner font high, whatever the logo font.
    titleHeight = QFontMetrics(measureFont).height();
    // A LogoPicture callback replaces the text name.
    if (LogoPicture) {
        const QRect area = LogoArea();
        if (!area.isEmpty())
            LogoPicture(painter, area);
        return;
    }
    const QString name = QStringLiteral("Tarvel");
    DrawTextAt(painter, cell.left() + (cell.width() - CanvasMetrics().horizontalAdvance(name)) / 2,
               cell.top(), name);
}

void TVideoBanner::DrawTitle(QPainter &painter, const QRect &cell)
{
    if (!ShowTitle)
        return;
    // A cell too short for the title leaves no room at all: nothing spills below it.
    const QRect area =
        Edges(cell.left(), cell.top() + 2 * (titleHeight + 2), Right(cell), Bottom(cell))
            .intersected(cell);
    UseFont(FontId::Title, Silver);
    DrawWrapped(painter, area, title);
}

void TVideoBanner::DrawClock(const QString &text)
{
    // A stopped clock ignores new text until StartClock.
    if (!clockRunning)
        return;
    QPainter painter(&image);
    UseFont(FontId::Clock, Qt::white);
    const QRect area = ClockArea();
    // Black first: the cached text picture is transparent and would let the previous time show
    // through.
    painter.fillRect(area, Qt::black);
    DrawCentred(painter, area, text);
    painter.end();
    Changed();
}

void TVideoBanner::DrawStoppedClock()
{
    // Without a ClockPicture nothing changes and the clock keeps running.
    if (!ClockPicture)
        return;
    QPainter painter(&image);
    DrawStoppedClock(painter);
    painter.end();
    Changed();
}

void TVideoBanner::DrawStoppedClock(QPainter &painter)
{
    if (!ClockPicture)
        return;
    clockRunning = false;
    const QRect area = ClockArea();
    if (!area.isEmpty())
        ClockPicture(painter, area);
    // The current slot is kept and only the colour is set, so "00:00" is drawn in whatever font
    // was chosen last.
    UseFont(canvasFont.font, Qt::black);
    DrawCentred(painter, area, QStringLiteral("00:00"));
}

void TVideoBanner::DrawLegend(QPainter &painter)
{
    if (!showLegend || vertical)
        return;
    // Only its own width: the rest lies under the first competitor's cell, which a layout
    // without a redraw (the title shown or hidden) must leave as it is.
    painter.save();
    painter.setClipRect(QRect(columnWidth, 0, legendWidth, image.height()));
    PrepareCell(painter, 1);
    const QRect cell = CellRect(1).adjusted(2, 0, 0, 0);
    UseFont(FontId::Banner, bannerColor);
    int top = cell.top();
    DrawTextAt(painter, cell.left(), top, QStringLiteral("Name"));
    // Rows step by lineHeight + 2, as in the competitor cells, so each label sits beside its row.
    top += lineHeight + 2;
    DrawTextAt(painter, cell.left(), top, QStringLiteral("Lap/Last"));
    if (showDiff) {
        top += lineHeight + 2;
        UseFont(FontId::Banner, Yellow);
        DrawTextAt(painter, cell.left(), top, QStringLiteral("Diff"));
    }
    if (showBest) {
        top += lineHeight + 2;
        UseFont(FontId::Banner, Fuchsia);
        DrawTextAt(painter, cell.left(), top, QStringLiteral("Best"));
    }
    painter.restore();
}

void TVideoBanner::Redraw(const VistaClasificacion *list)
{
    // Without a new list the last one given is redrawn; with no list at all nothing is drawn.
    if (list)
        competitors = list;
    if (!competitors)
        return;
    // Stale blink state is dropped before any cell reads it.
    ForgetOldRace();
    const int before = shownCount;
    // A change in the shown count resizes the strip and empties drawnCells, so every cell is
    // drawn.
    if (CountShown() != before)
        Layout();
    QPainter painter(&image);
    for (int k = 0; k < shownCount; ++k)
        DrawCompetitor(painter, k, competitors->Coche(k));
    painter.end();
    Changed();
}

TVideoBanner::TimeText TVideoBanner::TimeTextOf(const TCoche &c) const
{
    TimeText result;
    const double now = DateTimeToDias(clock.now());
    // Three cases. A waiting car with a total time shows it as minutes, seconds and tenths. A car
    // not heard from for over twice its mean lap (both in day fractions) shows STOP. Otherwise the
    // car's last lap shows in seconds and milliseconds, plus a space.
    if (c.EnEspera && c.TiempoTotal > 0)
        result.text = FormatDateTime(u"nn:ss.zzz", c.TiempoTotal, AjustesFormato()).left(7);
    else if (c.Media > 0 && now > c.UltimaRecepcion + 2 * c.Media)
        result.text = QStringLiteral("STOP");
    else
        result.text =
            FormatDateTime(u"ss.zzz", c.UltimaVuelta, AjustesFormato()) + QLatin1Char(' ');
    if (c.EnEspera || result.text == QLatin1String("STOP"))
        result.color = Red;
    else if (c.VueltaMejor == c.Vueltas && c.UltimaVuelta > 0)
        result.color = Lime;
    else
        result.color = Silver;
    return result;
}

QString TVideoBanner::CellContents(const TCoche &c, bool nameVisible, const TimeText &time,
                                   bool best) const
{
    // Everything the cell shows, one field per line: the name is blank while blinked out, the best
    // lap keeps 17 digits so any change counts, and the trailing mark is the overall-best flag.
    return QString::number(c.Posicion) + QLatin1Char('\n') + (nameVisible ? c.Nombre : QString()) +
           QLatin1Char('\n') + QString::number(c.Vueltas + c.AjusteVueltas) + QLatin1Char('\n') +
           time.text + QLatin1Char('\n') + time.color.name() + QLatin1Char('\n') + c.Diff +
           QLatin1Char('\n') + QString::number(c.MejorVuelta, 'g', 17) + (best ? u'*' : u' ');
}

bool TVideoBanner::StepBlink(const TCoche &c)
{
    auto found = blinks.find(&c);
    // The car that lapped last starts a new blink of BlinkCount and rearms the timer's tick count,
    // even while another blink is still running.
    if (found == blinks.end() && &c == LastLapped()) {
        found = blinks.emplace(&c, BlinkCount).first;
        blinkTicks = BlinkCount;
        blinkTimer->start();
    }
    if (found == blinks.end())
        return true;
    int &count = found->second;
    // Visibility is read before the countdown: counts 8, 7, …, 1 give hidden, shown, …, shown, so
    // four phases of each.
    const bool visible = count % 2 == 1;
    // Clearing lastLapped at zero stops the same lap from starting the blink again.
    if (--count == 0) {
        if (&c == LastLapped())
            lastLapped = nullptr;
        blinks.erase(found);
    }
    return visible;
}

void TVideoBanner::DrawCompetitor(QPainter &painter, int k, const TCoche &c)
{
    const int a = vertical || !showLegend ? k + 1 : k + 2;
    // StepBlink runs for every car on every Redraw, so a lap event between timer ticks also
    // advances the blink.
    const bool nameVisible = StepBlink(c);
    const TimeText time = TimeTextOf(c);
    const VistaClasificacion *source = Source();
    const bool best = source && source->MejorCoche() == &c;
    // A cell that would be drawn as it already is stays: most laps change few cells.
    QString contents = CellContents(c, nameVisible, time, best);
    // drawnCells is indexed by place in the list, so a car moving place redraws both places.
    if (std::size_t(k) < drawnCells.size() && drawnCells[std::size_t(k)] == contents)
        return;
    if (drawnCells.size() <= std::size_t(k))
        drawnCells.resize(std::size_t(k) + 1);
    drawnCells[std::size_t(k)] = std::move(contents);

    const QRect cell = CellRect(a);
    PrepareCell(painter, a);
    painter.save();
    painter.setClipRect(cell);
    UseFont(FontId::Banner, bannerColor);
    const QFontMetrics metrics(measureFont);

    const int w = metrics.horizontalAdvance(QStringLiteral("00"));
    painter.drawImage(cell.left() + 2, cell.top() + 2, c.Posicion == 1 ? leaderBox : otherBox);
    painter.save();
    painter.setClipRect(
        Edges(cell.left() + 2, cell.top(), cell.left() + 2 + w, cell.top() + lineHeight),
        Qt::IntersectClip);
    DrawTextAt(painter, cell.left() + 2, cell.top(),
               QStringLiteral("%1").arg(c.Posicion, 2, 10, QLatin1Char('0')));
    painter.restore();

    QRect line(cell.left(), cell.top(), cell.width(), lineHeight);
    if (nameVisible)
        DrawName(painter, line, c);

    line.translate(0, lineHeight + 2);
    const QString laps = QStringLiteral(" %1L - ").arg(c.Vueltas + c.AjusteVueltas);
    const int lapsWidth = metrics.horizontalAdvance(laps);
    // The laps text and the time are centred together as one run: with a column of 100, laps 40
    // wide and time 30 wide, the run starts 15 in.
    const int x =
        cell.left() + (columnWidth - (lapsWidth + metrics.horizontalAdvance(time.text))) / 2;
    UseFont(FontId::Bold, bannerColor);
    DrawTextAt(painter, x, line.top(), laps);
    UseFont(FontId::Italic, time.color);
    DrawTextAt(painter, x + lapsWidth, line.top(), time.text);

    if (showDiff) {
        line.translate(0, lineHeight + 2);
        if (!c.Diff.isEmpty()) {
            UseFont(FontId::Plain, Yellow);
            DrawCentred(painter, line, c.Diff);
        }
    }
    if (showBest) {
        line.translate(0, lineHeight + 2);
        // The overall best lap shows in fuchsia, every other in white.
        UseFont(FontId::Plain, best ? Fuchsia : QColor(Qt::white));
        DrawCentred(painter, line, FormatDateTime(u"ss.zzz", c.MejorVuelta, AjustesFormato()));
    }
    painter.restore();
}

void TVideoBanner::DrawName(QPainter &painter, const QRect &line, const TCoche &c)
{
    // The name starts four pixels past the position box, which begins two pixels in and is one
    // "00" wide.
    const int x =
        line.left() + QFontMetrics(measureFont).horizontalAdvance(QStringLiteral("00")) + 6;
    // The frame's last column stays the frame's.
    painter.save();
    painter.setClipRect(Edges(x, line.top(), Right(line) - 1, Bottom(line)), Qt::IntersectClip);
    DrawTextAt(painter, x, line.top(), c.Nombre);
    painter.restore();
}

void TVideoBanner::BlinkTick()
{
    // Eight ticks from the last blink start, then the timer stops; each tick redraws all shown
    // cells, and unchanged ones are skipped.
    --blinkTicks;
    if (blinkTicks <= 0)
        blinkTimer->stop();
    Redraw();
}

} // namespace quenlap
