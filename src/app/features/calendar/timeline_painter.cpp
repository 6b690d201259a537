/*
 * Paints the whole timeline in one pass and records, while painting, the rectangles that answer
 * the pointer. paintTimeline empties the spots and builds a Scene for that pass; it draws the grid
 * and header, then a label and a track for each row, and the today marker last, over the lines.
 * Days become horizontal positions through x() and dayWidth. Rows are stacked by
 * timelineRowHeight, which timelineHeight sums as well, so the painted rows and the total height
 * follow the same figures. The row tops go back to the caller in row order.
 */
#include "features/calendar/timeline_painter.h"

#include "core/clock.h"
#include "features/calendar/category_colors.h"
#include "features/calendar/symptom_timeline_state.h"
#include "features/calendar/timeline_tips.h"
#include "features/conditions/condition_visuals.h"
#include "features/medications/med_palette.h"
#include "features/symptoms/name_icons.h"
#include "l10n/letter_case.h"
#include "l10n/t.h"
#include "theme/design_glyphs.h"
#include "theme/glyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zivazivu {

namespace {

// For appointments that appointmentDone reports as done; the others use the calendar blue.
const QColor kTookPlace(0x05, 0x96, 0x69);

// Built on the first call and reused by later paints, so the reference stays valid while the
// program runs.
const Glyphs& glyphs() {
    static const Glyphs kGlyphs;
    return kGlyphs;
}

// Scales the alpha the colour already has: 0.5 faded by 0.3 gives 0.15, and fading by 0 makes it
// invisible.
QColor faded(QColor colour, double opacity) {
    colour.setAlphaF(colour.alphaF() * opacity);
    return colour;
}

QFont textFont(double size, int weight) {
    QFont font;
    // Qt takes whole pixels here and halves round up, so 10.5 is drawn at 11 and 13.5 at 14.
    font.setPixelSize(int(std::lround(size)));
    font.setWeight(QFont::Weight(weight));
    return font;
}

QFont iconFont(double size) {
    QFont font(glyphs().family);
    font.setPixelSize(int(std::lround(size)));
    return font;
}

QColor conditionColour(const ConditionEntry& condition) {
    return conditionColor(condition).middle();
}

// The state of a single paint. It holds references to the painter, the scene and the spots, so it
// must not outlive the call that supplied them.
class Scene {
public:
    Scene(QPainter& painter, const TimelineScene& scene, std::vector<TimelineSpot>& spots)
        : p(painter)
        , s(scene)
        , spots(spots)
        , palette(scene.palette)
        , window(scene.state.window())
        , today(scene.state.today())
        , now(Clock::instance().now())
        , labelWidth(timelineLabelWidth(scene.width, scene.compact))
        , dayWidth((scene.width - labelWidth) / window.days)
        , thickness(scene.compact ? 16 : 12) {}

    std::vector<double> paint(double height);

private:
    // The left edge of a day's column. Days outside the window give positions under the labels or
    // past the right edge, which the clip in paint cuts off.
    double x(QDate day) const { return labelWidth + window.indexOf(day) * dayWidth; }
    void grid(double height);
    void header();
    void todayMarker(double height);
    void label(const TimelineRow& row, QRectF cell, bool chosen);
    void iconTile(QPointF topLeft, double size, const QString& glyph, QColor colour);
    void elided(const QString& text, QRectF area, const QFont& font, QColor colour);
    bool wrapped(const QString& text, QRectF area, const QFont& font, QColor colour);
    void track(const TimelineRow& row, QRectF area);
    void line(QRectF area, QDate a, QDate b, const QBrush& brush, const QString& tip,
              qint64 seriesId);
    void symptomLines(const TimelineRow& row, QRectF area);
    void capsules(const MedicationSpan& span, QRectF area);
    void pills(QRectF area);
    std::optional<ConditionEntry> conditionOf(const TimelineRow& row) const;

    QPainter& p;
    const TimelineScene& s;
    std::vector<TimelineSpot>& spots;
    const TimelinePalette& palette;
    const TimelineWindow window;
    const QDate today;
    // Read once, so that the appointments of one paint are all judged against the same moment.
    const QDateTime now;
    const double labelWidth;
    // Initialised from window and labelWidth, so it must stay declared after them. With 700 pixels
    // left for 14 days, a column is 50 wide.
    const double dayWidth;
    // The height of a line, its least width, and the base for the capsule's size.
    const double thickness;
};

std::vector<double> Scene::paint(double height) {
    p.setRenderHint(QPainter::Antialiasing);
    grid(height);
    header();
    std::vector<double> tops;
    double y = kTimelineHeaderHeight;
    const std::vector<TimelineRow>& rows = s.state.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TimelineRow& row = rows[i];
        const double h = timelineRowHeight(row.kind, s.compact);
        tops.push_back(y);
        if (row.kind == TimelineRowKind::appointments) {
            p.setPen(Qt::NoPen);
            p.setBrush(palette.appointmentsRow);
            p.drawRoundedRect(QRectF(0, y, s.width, 42), 12, 12);
        }
        // The appointments row takes up 48 but is painted 42 high, which leaves a gap of 6 before
        // the next row. For other rows the two heights are equal.
        const double rowHeight = row.kind == TimelineRowKind::appointments ? 42 : h;
        // The appointments label starts 8 further in and is 8 narrower, so label cells of both
        // kinds end at labelWidth - 8.
        label(row,
              QRectF(row.kind == TimelineRowKind::appointments ? 8 : 0, y,
                     labelWidth - 8 - (row.kind == TimelineRowKind::appointments ? 8 : 0),
                     rowHeight),
              int(i) == s.chosenRow);
        // Lines and pills may start before the window or run past it. The clip keeps them off the
        // labels, and restore lifts it before the next row's label is drawn.
        p.save();
        const QRectF area(labelWidth, y, s.width - labelWidth, rowHeight);
        p.setClipRect(area);
        track(row, area);
        p.restore();
        y += h;
    }
    todayMarker(height);
    return tops;
}

void Scene::grid(double height) {
    for (int i = 0; i < window.days; ++i) {
        const QDate day = addDays(window.from, i);
        const double left = labelWidth + i * dayWidth;
        // Below 8 pixels a day the weekend shading is left out. Qt numbers Saturday 6 and Sunday
        // 7, so one comparison covers both.
        if (dayWidth >= 8 && day.dayOfWeek() >= Qt::Saturday)
            p.fillRect(
                QRectF(left, kTimelineHeaderHeight, dayWidth, height - kTimelineHeaderHeight),
                palette.weekend);
        // A month line reaches up into the header and takes the place of the day line. The
        // window's first day gets none, even on the 1st. Below 15 pixels a day, only Mondays are
        // marked besides the months.
        if (day.day() == 1 && i > 0)
            p.fillRect(QRectF(left, 32, 1, height - 32), palette.monthLine);
        else if (dayWidth >= 15 || day.dayOfWeek() == Qt::Monday)
            p.fillRect(QRectF(left, kTimelineHeaderHeight, 1, height - kTimelineHeaderHeight),
                       palette.dayLine);
    }
}

void Scene::header() {
    using Kind = HeaderLabel::Kind;
    const double top = 0;
    const QFont weekdayFont = textFont(10, 500);
    const QFontMetricsF weekdayMetrics(weekdayFont);
    for (const HeaderLabel& item : timelineHeader(window, dayWidth, today)) {
        const double left = labelWidth + item.column * dayWidth;
        const QPointF centre(left + dayWidth / 2, 0);
        switch (item.kind) {
        case Kind::monthName:
            p.setFont(textFont(10, 700));
            p.setPen(kCalendarBlue);
            // A narrow column cannot hold the name, so there it starts at the column's left edge
            // and may run over the following days, up to 80 pixels.
            if (dayWidth >= 30)
                p.drawText(QRectF(left, top + 2, dayWidth, 14), Qt::AlignCenter, item.text);
            else
                p.drawText(QRectF(left + 2, top + 1, 80, 14), Qt::AlignLeft | Qt::AlignTop,
                           item.text);
            break;
        case Kind::weekday:
            p.setFont(weekdayFont);
            p.setPen(palette.muted);
            p.drawText(QRectF(left, top + 2, dayWidth, 14), Qt::AlignCenter,
                       // Room to spare on each side, so that neighbours read apart.
                       fittedLabel(item, weekdayMetrics, dayWidth - 6));
            break;
        // The box is 32 wide around the column's middle whatever the column's width, so the number
        // is not squeezed in narrow columns. Today's pill is measured from the text, with 5 pixels
        // to spare on each side.
        case Kind::dayNumber: {
            const double size = dayWidth >= 30 ? 12 : 10.5;
            const QFont font = textFont(size, item.bold || item.today ? 700 : 400);
            const QRectF box(centre.x() - 16, dayWidth >= 30 ? 18 : 38 - 2 - 18, 32, 18);
            if (item.today) {
                const double w = QFontMetricsF(font).horizontalAdvance(item.text) + 10;
                p.setPen(Qt::NoPen);
                p.setBrush(kCalendarBlue);
                p.drawRoundedRect(QRectF(centre.x() - w / 2, box.top(), w, box.height()), 9, 9);
            }
            p.setFont(font);
            p.setPen(item.today ? QColor(Qt::white) : palette.text);
            p.drawText(box, Qt::AlignCenter, item.text);
            break;
        }
        case Kind::weekLabel:
            p.setFont(textFont(10.5, 400));
            p.setPen(palette.secondary);
            p.drawText(QRectF(left + 2, 38 - 6 - 14, 80, 14), Qt::AlignLeft | Qt::AlignVCenter,
                       item.text);
            break;
        case Kind::todayChip: {
            const QFont font = textFont(10.5, 700);
            // Measured with the font it is drawn in, so the chip grows with its text and may be
            // wider than the day's column.
            const double w = QFontMetricsF(font).horizontalAdvance(item.text) + 10;
            const QRectF chip(centre.x() - w / 2, 38 - 3 - 18, w, 18);
            p.setPen(Qt::NoPen);
            p.setBrush(kCalendarBlue);
            p.drawRoundedRect(chip, 9, 9);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(chip, Qt::AlignCenter, item.text);
            break;
        }
        }
    }
}

void Scene::todayMarker(double height) {
    const qint64 index = window.indexOf(today);
    // A window that does not contain today gets no marker.
    if (index < 0 || index >= window.days)
        return;
    // Half a column in and one pixel back centres the 2 pixel line on the day: index 3 at 40
    // pixels a day starts 139 pixels after the labels.
    p.fillRect(QRectF(labelWidth + (index + 0.5) * dayWidth - 1, 36, 2, height - 36),
               faded(kCalendarBlue, 0.85));
}

// Corners and glyph scale with the tile: one of 28 asks for a glyph of 15.4, which iconFont rounds
// to 15 pixels.
void Scene::iconTile(QPointF topLeft, double size, const QString& glyph, QColor colour) {
    const QRectF tile(topLeft, QSizeF(size, size));
    p.setPen(Qt::NoPen);
    p.setBrush(faded(colour, 0.08));
    p.drawRoundedRect(tile, size * 0.3, size * 0.3);
    p.setFont(iconFont(size * 0.55));
    p.setPen(colour);
    p.drawText(tile, Qt::AlignCenter, glyph);
}

void Scene::elided(const QString& text, QRectF area, const QFont& font, QColor colour) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(font).elidedText(text, Qt::ElideRight, area.width()));
}

// A name on up to two lines, centred in the row's height; whether it was
// shown whole.
bool Scene::wrapped(const QString& text, QRectF area, const QFont& font, QColor colour) {
    const RowLabel label = wrappedRowLabel(text, font, area.width(), 2);
    const double lineHeight = QFontMetricsF(font).height();
    // Starts half the text block above the centre: two lines of 16 around a centre of 20 start at
    // 4.
    double top = area.center().y() - label.lines.size() * lineHeight / 2;
    p.setFont(font);
    p.setPen(colour);
    for (const QString& line : label.lines) {
        p.drawText(QRectF(area.left(), top, area.width(), lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, line);
        top += lineHeight;
    }
    return label.whole;
}

// A row placed under a condition keeps that one, even if its series are linked to others.
// Elsewhere it is the first condition, in the state's order, that the newest series is linked to;
// links of older series are not looked at.
std::optional<ConditionEntry> Scene::conditionOf(const TimelineRow& row) const {
    if (row.condition)
        return row.condition;
    // latest() reads the last span, so a row without spans has to leave before it.
    if (row.spans.empty())
        return std::nullopt;
    const std::vector<qint64>& ids = row.latest().conditionIds;
    for (const ConditionEntry& condition : s.state.conditions())
        if (std::find(ids.begin(), ids.end(), condition.id) != ids.end())
            return condition;
    return std::nullopt;
}

void Scene::label(const TimelineRow& row, QRectF cell, bool chosen) {
    const double mid = cell.center().y();
    const bool c = s.compact;
    // Nested rows are indented only in the wide layout; compact ones leave that width to the name.
    double left = cell.left() + ((row.nested && !c) ? 18 : 0);
    switch (row.kind) {
    case TimelineRowKind::appointments:
        p.setFont(iconFont(17));
        p.setPen(kCalendarBlue);
        p.drawText(QRectF(left, mid - 10, 20, 20), Qt::AlignCenter, glyphs().calendarCheck);
        elided(T()->tlAppointments(),
               QRectF(left + 26, cell.top(), cell.right() - left - 26, cell.height()),
               textFont(13, 600), palette.text);
        break;
    case TimelineRowKind::group: {
        char32_t icon = 0;
        if (row.region) {
            static const char32_t kRegionIcons[] = {0xF4A3, 0xF564, 0xF358, 0xF499, 0xF1AE,
                                                    0xF43F, 0xF346, 0xF317, 0xF2E2, 0xF43F};
            // Indexed by the value of BodyRegion, so the table has to follow the enum in order and
            // length.
            icon = kRegionIcons[static_cast<int>(*row.region)];
        } else if (row.label == T()->rsTratamente() || row.label == T()->fpMedications()) {
            // These headings carry no region and are known only by their text, so a label that
            // equals neither translation in the current language gets no icon.
            icon = 0xF44F;
        }
        const QRectF line(left, cell.bottom() - 6 - 14, cell.right() - left, 14);
        // Without an icon the text starts at the left edge, with no 18 pixels kept free.
        if (icon) {
            p.setFont(iconFont(13));
            p.setPen(palette.muted);
            p.drawText(QRectF(line.left(), line.top(), 14, 14), Qt::AlignCenter, designGlyph(icon));
            left += 18;
        }
        QFont font = textFont(10.5, 700);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        elided(upperCased(row.label), QRectF(left, line.top(), cell.right() - left, 14), font,
               palette.muted);
        break;
    }
    case TimelineRowKind::condition: {
        const ConditionEntry& condition = *row.condition;
        const QColor colour = conditionColour(condition);
        const double tile = c ? 28 : 26;
        iconTile(QPointF(left, mid - tile / 2), tile,
                 designGlyph(conditionNameIcon(condition.name)), palette.text);
        left += tile + 8;
        const QFont nameFont = textFont(c ? 14 : 13.5, 700);
        const QString status = condition.status.value_or(QString());
        // Only the wide layout shows a status, and only these two. Otherwise the word is empty,
        // the pill has no width and the name counts as fitting beside it.
        const bool marked =
            !c && (status == QLatin1String("chronic") || status == QLatin1String("resolved"));
        const QString word = marked ? conditionStatusLabel(*T(), condition) : QString();
        const QFont pillFont = textFont(10, 600);
        const double pillWidth = marked ? QFontMetricsF(pillFont).horizontalAdvance(word) + 12 : 0;
        // The name, its colour's dot and the status pill on one line. A name
        // that does not fit beside the pill takes the line alone: the pill
        // goes under it, or after its second line where that leaves room.
        const QFontMetricsF metrics(nameFont);
        // The room for the name when only the dot shares its line: 9 for the dot and 6 between
        // them.
        const double alone = cell.right() - 15 - left;
        const double line = metrics.height();
        // With 150 pixels alone and a pill of 50, names up to 94 stay beside the pill. One of 120
        // takes the line with the pill under it. One that wraps whole onto two lines, with 60 on
        // the last, gets the pill after it, since 60 + 6 + 50 is 116.
        const bool beside =
            !marked || metrics.horizontalAdvance(condition.name) <= alone - pillWidth - 6;
        const RowLabel wrappedAlone = wrappedRowLabel(condition.name, nameFont, alone, 2);
        const bool under = !beside && wrappedAlone.lines.size() == 1 && wrappedAlone.whole;
        const bool after =
            !beside && !under && wrappedAlone.whole &&
            metrics.horizontalAdvance(wrappedAlone.lines.last()) + 6 + pillWidth <= alone;
        // When neither holds and the name is too long, the pill stays at the right and the name
        // wraps in the narrower space beside it.
        const bool stacked = under || after;
        // One line above the middle, so that two stacked lines are centred in the row.
        const double top = mid - line;
        double right = cell.right();
        if (marked) {
            QRectF pill(right - pillWidth, mid - 8, pillWidth, 16);
            if (under)
                pill = QRectF(left, mid + 1, pillWidth, 16);
            else if (after)
                pill = QRectF(left + metrics.horizontalAdvance(wrappedAlone.lines.last()) + 6,
                              top + line * 1.5 - 8, pillWidth, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(faded(colour, 0.12));
            p.drawRoundedRect(pill, 8, 8);
            p.setFont(pillFont);
            p.setPen(colour);
            p.drawText(pill, Qt::AlignCenter, word);
            if (!stacked)
                right -= pillWidth + 6;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // In the stacked layouts the dot sits level with the name's first line and not with the
        // row's middle.
        const double dotMiddle = stacked ? top + line / 2 : mid;
        p.drawRoundedRect(QRectF(right - 9, dotMiddle - 4.5, 9, 9), 3, 3);
        // The same 15 pixels as in alone. If the two differed, a name measured as fitting could
        // still be wrapped or cut.
        right -= 15;
        QRectF name(left, cell.top(), right - left, cell.height());
        if (under)
            name = QRectF(left, top, right - left, line);
        else if (after)
            name = QRectF(left, top, right - left, 2 * line);
        // A name cut on its second line too is named whole under the pointer.
        if (!wrapped(condition.name, name, nameFont, palette.text))
            spots.push_back({name, condition.name});
        break;
    }
    case TimelineRowKind::symptom: {
        const std::optional<ConditionEntry> condition = conditionOf(row);
        const double tile = c ? 28 : 26;
        iconTile(QPointF(left, mid - tile / 2), tile, designGlyph(symptomIcon(row.name())),
                 palette.text);
        left += tile + 8;
        double right = cell.right();
        if (row.conditionDot && condition) {
            p.setPen(Qt::NoPen);
            p.setBrush(conditionColour(*condition));
            p.drawEllipse(QRectF(right - 7, mid - 3.5, 7, 7));
            right -= 13;
        }
        const QRectF name(left, cell.top(), right - left, cell.height());
        wrapped(row.name(), name, textFont(c ? 14 : 13, 500), palette.text);
        // Recorded even when the name is shown whole, because the tip can add the condition's
        // name.
        spots.push_back(
            {name, condition ? row.name() + QStringLiteral(" · ") + condition->name : row.name()});
        break;
    }
    case TimelineRowKind::medication: {
        const MedicationSpan& span = *row.medication;
        const double tile = c ? 24 : 22;
        iconTile(QPointF(left, mid - tile / 2), tile, designGlyph(0xF44F), palette.text);
        left += tile + 8;
        const QFont nameFont = textFont(c ? 13 : 12.5, 500);
        const QString strength = span.medication.strength.value_or(QString()).trimmed();
        // Holds the name within the cell. The strength gets what is left, which is nothing when
        // the name fills it.
        const double nameWidth = std::min(
            QFontMetricsF(nameFont).horizontalAdvance(span.medication.name), cell.right() - left);
        // The extra pixel keeps a name that just fits from being elided through rounding.
        elided(span.medication.name, QRectF(left, cell.top(), nameWidth + 1, cell.height()),
               nameFont, palette.secondary);
        if (!strength.isEmpty())
            elided(QStringLiteral("  ") + strength,
                   QRectF(left + nameWidth, cell.top(), cell.right() - left - nameWidth,
                          cell.height()),
                   textFont(c ? 11.5 : 11, 400), palette.muted);
        break;
    }
    }
    // Drawn before the row's track, so the lines lie over the outline. The inset of 1 at each side
    // keeps the 2 pixel pen within the item's width.
    if (chosen) {
        p.setPen(QPen(kCalendarBlue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1, cell.top() + 2, s.width - 2, cell.height() - 4), 8, 8);
    }
}

void Scene::line(QRectF area, QDate a, QDate b, const QBrush& brush, const QString& tip,
                 qint64 seriesId) {
    // Both end days count, and 2 pixels stay free on each side. One day at 30 pixels gives 26; at
    // 10 pixels the result of 6 is raised to the thickness, 12 or 16, which the round ends need.
    const double width = std::max(double(daysBetween(a, b) + 1) * dayWidth - 4, thickness);
    const QRectF bar(x(a) + 2, area.center().y() - thickness / 2, width, thickness);
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRoundedRect(bar, thickness / 2, thickness / 2);
    // Cut to the visible track, so the part of a bar that lies under the labels does not answer
    // the pointer.
    spots.push_back({bar.intersected(area), tip, seriesId});
}

void Scene::symptomLines(const TimelineRow& row, QRectF area) {
    const std::optional<ConditionEntry> condition = conditionOf(row);
    for (const SeriesSpan& span : row.spans) {
        // A symptom's row also holds its series outside the window.
        if (!window.overlaps(span.start, span.end))
            continue;
        const double length = double(daysBetween(span.start, span.end) + 1);
        // The same left edge and width as in line(), so that the gradient ends where the bar does.
        // A change to one has to be made in the other.
        const double left = x(span.start) + 2;
        const double width = std::max(length * dayWidth - 4, thickness);
        QLinearGradient gradient(left, 0, left + width, 0);
        QColor last = timelineSeverityColor(std::nullopt);
        int stops = 0;
        for (const auto& [day, severity] : span.severityByDay) {
            last =
                timelineSeverityColor(severity ? std::optional<double>(*severity) : std::nullopt);
            // The colour sits at the middle of its day: in a series of five days, notes on the
            // first and third land at 0.1 and 0.5. Clamping holds notes dated outside the span at
            // its ends.
            gradient.setColorAt(std::clamp((daysBetween(span.start, day) + 0.5) / length, 0.0, 1.0),
                                last);
            ++stops;
        }
        // An open series not noted today fades from its last colour to 30 percent of it, so the
        // days since the last note look different from noted ones.
        if (span.series.status == QLatin1String("open") && span.lastNoted < span.end) {
            gradient.setColorAt(1.0, faded(last, 0.3));
            ++stops;
        }
        // A lone stop gets a partner at the start. With no stop at all, both ends take the colour
        // for no severity, since a Qt gradient without stops runs from black to white.
        if (stops <= 1) {
            gradient.setColorAt(0.0, last);
            if (stops == 0)
                gradient.setColorAt(1.0, last);
        }
        line(area, span.start, span.end, QBrush(gradient), seriesTip(span, condition),
             span.series.id);
    }
}

// One capsule a day, however many doses it had. A continuous medication without a dose in the
// window keeps its label and an empty track.
void Scene::capsules(const MedicationSpan& span, QRectF area) {
    const QColor colour = MedPalette::of(span.medication).primary;
    const double w = 1.7 * thickness;
    const double h = 0.85 * thickness;
    for (const auto& [day, doses] : span.dosesByDay) {
        if (!window.overlaps(day, day))
            continue;
        const QPointF centre(x(day) + dayWidth / 2, area.center().y());
        p.save();
        p.translate(centre);
        // Qt takes degrees and turns clockwise for positive ones, so -0.6 radians tilts the
        // capsule about 34 degrees counter-clockwise.
        p.rotate(-0.6 * 180 / M_PI);
        const QRectF body(-w / 2, -h / 2, w, h);
        QPainterPath capsule;
        capsule.addRoundedRect(body, h / 2, h / 2);
        // The two halves are filled as plain rectangles and get their round ends from this clip.
        // Intersecting keeps the row's own clip in force meanwhile.
        p.setClipPath(capsule, Qt::IntersectClip);
        p.fillRect(QRectF(body.left(), body.top(), w / 2, h), colour);
        p.fillRect(QRectF(0, body.top(), w / 2, h), faded(colour, 0.35));
        // The capsule's clip would cut off the outer half of the outline's stroke. restore brings
        // the row's clip back afterwards.
        p.setClipping(false);
        p.setPen(QPen(colour, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(capsule);
        p.restore();
        // A square as wide as the capsule is long covers it at its tilt.
        spots.push_back({QRectF(centre.x() - w / 2, centre.y() - w / 2, w, w).intersected(area),
                         capsuleTip(span, day)});
    }
}

void Scene::pills(QRectF area) {
    const QColor upcoming = kCalendarBlue;
    for (const CalendarScheduledEvent& event : s.state.appointmentsShown()) {
        const bool done = appointmentDone(event, now);
        const QColor colour = done ? kTookPlace : upcoming;
        const QString icon = done ? glyphs().check : glyphs().calendar;
        const double left = x(dayOf(event.startTime));
        const QString tip = appointmentTip(event, now);
        if (dayWidth >= 26) {
            // At 30 pixels a day 3.6 columns are only 108, so the pill is 130 wide; at 50 it is
            // 180.
            const double w = std::max(130.0, 3.6 * dayWidth);
            double start = left + 2;
            // A pill that would pass the right edge extends to the left and ends with its own day
            // instead.
            if (start + w > area.right())
                start = left + dayWidth - 2 - w;
            const QRectF pill(start, area.center().y() - 13, w, 26);
            p.setPen(QPen(done ? faded(colour, 0) : faded(colour, 0.6), 1.2));
            p.setBrush(done ? faded(colour, 0.14) : palette.card);
            p.drawRoundedRect(pill, 13, 13);
            const QRectF circle(pill.left() + 3, pill.top() + 3, 20, 20);
            p.setPen(Qt::NoPen);
            p.setBrush(done ? colour : faded(colour, 0.10));
            p.drawEllipse(circle);
            p.setFont(iconFont(13));
            p.setPen(done ? QColor(Qt::white) : colour);
            p.drawText(circle, Qt::AlignCenter, icon);
            const QColor title =
                done ? (palette.dark ? QColor(0x34D399) : QColor(0x166534)) : colour;
            elided(event.title,
                   QRectF(circle.right() + 6, pill.top(), pill.right() - circle.right() - 14, 26),
                   textFont(11.5, 600), title);
            spots.push_back({pill, tip});
        } else {
            // Below 26 pixels a day only the icon is drawn, centred on the day.
            const QRectF circle(left + dayWidth / 2 - 11, area.center().y() - 11, 22, 22);
            p.setPen(QPen(colour, 1.5));
            p.setBrush(done ? colour : palette.card);
            p.drawEllipse(circle);
            p.setFont(iconFont(13));
            p.setPen(done ? QColor(Qt::white) : colour);
            p.drawText(circle, Qt::AlignCenter, icon);
            spots.push_back({circle, tip});
        }
    }
}

void Scene::track(const TimelineRow& row, QRectF area) {
    switch (row.kind) {
    case TimelineRowKind::group:
        break;
    case TimelineRowKind::appointments:
        pills(area);
        break;
    case TimelineRowKind::condition: {
        const ConditionEntry& condition = *row.condition;
        // One day past the window is enough to run off its edge: for 1 to 14 May, an active
        // condition begun in January is drawn from 30 April to 15 May. The clip cuts both ends, so
        // the bar reads as going on.
        QDate a = std::max(conditionStart(condition), addDays(window.from, -1));
        QDate b = conditionEnd(condition).value_or(addDays(window.to(), 1));
        // The row stays without a bar, because appendConditionRows keeps a condition outside the
        // window when something linked to it is visible.
        if (b < window.from || a > window.to())
            break;
        // A condition belongs to no series, so its spot carries 0 as the series id.
        line(area, a, b, faded(conditionColour(condition), 0.45), conditionTip(condition, today),
             0);
        break;
    }
    case TimelineRowKind::symptom:
        symptomLines(row, area);
        break;
    case TimelineRowKind::medication:
        capsules(*row.medication, area);
        break;
    }
}

} // namespace

double timelineRowHeight(TimelineRowKind kind, bool compact) {
    switch (kind) {
    case TimelineRowKind::appointments:
        // 42 painted and 6 left free; paint uses the same 42, so the two have to change together.
        return 42 + 6;
    case TimelineRowKind::group:
        return 30;
    case TimelineRowKind::condition:
        return 40;
    case TimelineRowKind::symptom:
        return compact ? 40 : 36;
    case TimelineRowKind::medication:
        return 30;
    }
    // Reached only for a value outside the enum.
    return 30;
}

double timelineHeight(const std::vector<TimelineRow>& rows, bool compact) {
    // The 6 leaves room below the last row. With appointments, one condition and one symptom in
    // the wide layout, 48, 40 and 36 join it, which makes 130 below the header.
    double height = kTimelineHeaderHeight + 6;
    for (const TimelineRow& row : rows)
        height += timelineRowHeight(row.kind, compact);
    return height;
}

std::vector<double> paintTimeline(QPainter& painter, const TimelineScene& scene,
                                  std::vector<TimelineSpot>& spots) {
    // Without this the spots of earlier paints would pile up. Pointers into the vector taken
    // before a paint are invalid after it.
    spots.clear();
    Scene drawn(painter, scene, spots);
    return drawn.paint(timelineHeight(scene.state.rows(), scene.compact));
}

} // namespace zivazivu
