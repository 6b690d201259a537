/*
 * Supplies the timeline's drawing code with colours, the label column's width and ready-worded
 * header labels; nothing here paints. The header is planned first as a flat list of labels tied to
 * column numbers, with the day width deciding how dense it is. Text is fitted afterwards against
 * real font metrics: a weekday swaps to its narrow form, and a row name is broken into lines and
 * cut at the end. Apart from constants, no state is kept between calls.
 */
#include "features/calendar/timeline_palette.h"

#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <QFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace zivazivu {

// The values are matched to the fields of TimelinePalette by position, starting with the dark
// flag, so a field added or moved there needs the same change in both lists.
TimelinePalette TimelinePalette::of(bool dark) {
    if (dark)
        return {true,
                QColor(0x1E293B),
                QColor(0x334155),
                QColor(0xE2E8F0),
                QColor(0x94A3B8),
                QColor(0x64748B),
                QColor(0x334155),
                QColor(0x26344A),
                QColor(0x2B3A50),
                QColor(0x223047),
                QColor(0x475569)};
    // The light border is the one translucent colour, black at alpha 18 of 255, so it takes on the
    // tone of whatever lies beneath it.
    return {false,
            QColor(0xFFFFFF),
            QColor(0, 0, 0, 18),
            QColor(0x111111),
            QColor(0x5C5C62),
            QColor(0xA3A3AC),
            QColor(0xEEF0F5),
            QColor(0xF1F3F9),
            QColor(0xE8E9EE),
            QColor(0xF8F9FB),
            QColor(0xCBD2E0)};
}

// Spreads 1 … 10 evenly over five stops and blends linearly between neighbours. Severity 5.5 gives
// x = 2, exactly the third stop; values outside the range take the nearest end.
QColor timelineSeverityColor(std::optional<double> severity) {
    if (!severity)
        return QColor(0xF26B5B);
    static const QColor kStops[] = {QColor(0x22C55E), QColor(0xEAB308), QColor(0xF97316),
                                    QColor(0xDC2626), QColor(0x991B1B)};
    const double x = 4 * std::clamp((*severity - 1) / 9, 0.0, 1.0);
    // Severity 10 gives x = 4, which has no stop after it. Holding i at 3 makes f = 1, so the
    // blend lands on the last stop and i + 1 stays inside the array.
    const int i = std::clamp(int(x), 0, 3);
    const double f = x - i;
    const QColor& a = kStops[i];
    const QColor& b = kStops[i + 1];
    const auto blend = [f](int p, int q) { return int(std::lround(p + (q - p) * f)); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()));
}

// A compact width of 360 gives 129.6; below about 289 the lower bound holds, above about 417 the
// upper one.
double timelineLabelWidth(double width, bool compact) {
    return compact ? std::clamp(0.36 * width, 104.0, 150.0) : 196.0;
}

namespace {

// Monday 5 January 2026: week labels count their stride from it, so the same
// Mondays stay labelled while the window moves.
const QDate kLabelEpoch(2026, 1, 5);

QString dayNumber(QDate day) {
    return QString::number(day.day());
}

} // namespace

// Walks the window one column at a time and picks one of three densities: from 30 a day, a name
// and a number for each; from 15, numbers with month names; below that, week labels on Mondays and
// a chip for today. Labels come out in column order.
std::vector<HeaderLabel> timelineHeader(const TimelineWindow& window, double dayWidth,
                                        QDate today) {
    using Kind = HeaderLabel::Kind;
    std::vector<HeaderLabel> labels;
    const qint64 todayIndex = window.indexOf(today);
    const bool todayShown = todayIndex >= 0 && todayIndex < window.days;
    for (int i = 0; i < window.days; ++i) {
        const QDate day = addDays(window.from, i);
        const bool monday = day.dayOfWeek() == Qt::Monday;
        const bool isToday = day == today;
        if (dayWidth >= 30) {
            if (day.day() == 1)
                labels.push_back({Kind::monthName, i, shortMonthName(day), true});
            else
                labels.push_back({Kind::weekday, i, shortWeekdayName(day), false, false,
                                  narrowWeekdayName(day)});
            labels.push_back({Kind::dayNumber, i, dayNumber(day), false, isToday});
        } else if (dayWidth >= 15) {
            // The first column gets the month even in mid-month, so the bare numbers after it can
            // be placed.
            if (i == 0 || day.day() == 1)
                labels.push_back({Kind::monthName, i, shortMonthName(day), true});
            labels.push_back({Kind::dayNumber, i, dayNumber(day), monday, isToday});
        } else {
            if (isToday)
                labels.push_back({Kind::todayChip, i, T()->tlToday(), false, true});
            if (!monday)
                continue;
            // A week label is allotted 46 of width. At 8 a day a week spans 56 and every Monday
            // qualifies; at 5 it spans 35, so only every second one does.
            const qint64 stride = 7 * dayWidth >= 46 ? 1 : 2;
            // Both dates are Mondays, so the division is exact. Weeks before the epoch are
            // negative, and an odd one leaves −1, which fails the zero test below just as 1 does.
            const qint64 weeks = daysBetween(kLabelEpoch, day) / 7;
            const double x = i * dayWidth;
            // Measured from the label's left edge to the middle of today's column, to keep room
            // for the chip. It counts only while today is in the window.
            const bool nearToday = todayShown && std::abs(x - (todayIndex + 0.5) * dayWidth) < 50;
            if (weeks % stride == 0 && !nearToday && x + 46 <= window.days * dayWidth)
                labels.push_back({Kind::weekLabel, i,
                                  LocaleFormat::current().skeleton(day, QStringLiteral("MMMd"))});
        }
    }
    return labels;
}

// Labels without a narrow form come back in full even when they are wider than the column.
QString fittedLabel(const HeaderLabel& label, const QFontMetricsF& metrics, double width) {
    if (label.narrow.isEmpty() || metrics.horizontalAdvance(label.text) <= width)
        return label.text;
    return label.narrow;
}

RowLabel wrappedRowLabel(const QString& text, const QFont& font, double width, int lines) {
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    RowLabel label;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line's start and length are read, since that is what
        // lays out its text.
        line.setLineWidth(width);
        const bool last = label.lines.size() == lines - 1;
        // The last line holds the rest; a word wider than the row is cut
        // where it runs out, never broken inside.
        const QString words =
            (last ? text.mid(line.textStart()) : text.mid(line.textStart(), line.textLength()))
                .trimmed();
        const QString shown = metrics.elidedText(words, Qt::ElideRight, width);
        label.lines.append(shown);
        // Once one line has been shortened this stays false, whatever the later lines do.
        label.whole = label.whole && shown == words;
        if (last)
            break;
    }
    layout.endLayout();
    return label;
}

} // namespace zivazivu
