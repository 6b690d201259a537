// The symptom timeline's two colour sets, its severity scale, the geometry
// shared by its grid and rows, and the forms of its date header.
#pragma once

#include "features/calendar/timeline_window.h"

#include <QColor>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zivazivu {

struct TimelinePalette {
    bool dark = false;
    QColor card;
    QColor border;
    QColor text;
    QColor secondary;
    QColor muted;
    QColor control;
    QColor appointmentsRow;
    QColor dayLine;
    QColor weekend;
    QColor monthLine;

    static TimelinePalette of(bool dark);
};

// Green for 1 through red to dark red for 10; #F26B5B for none.
QColor timelineSeverityColor(std::optional<double> severity);

inline constexpr double kTimelineHeaderHeight = 38;
// The label column: 196, or in the phone layout 0.36 of the width within
// 104 … 150.
double timelineLabelWidth(double width, bool compact);

struct HeaderLabel {
    enum class Kind { monthName, weekday, dayNumber, weekLabel, todayChip };
    Kind kind;
    int column = 0;
    QString text;
    bool bold = false;
    bool today = false;
    // A weekday's narrowest form, drawn where `text` is wider than its column.
    QString narrow = {};
};

// What the header shows above each column at the day width.
std::vector<HeaderLabel> timelineHeader(const TimelineWindow& window, double dayWidth, QDate today);

// The label's words as they fit `width` in `metrics`: a weekday too wide for
// its column takes its narrow form.
QString fittedLabel(const HeaderLabel& label, const QFontMetricsF& metrics, double width);

// A row's name in `font` as it fits `width` on at most `lines` lines: broken
// where the language breaks a line, and cut only where the last line runs
// out of room.
struct RowLabel {
    QStringList lines;
    bool whole = true;
};
RowLabel wrappedRowLabel(const QString& text, const QFont& font, double width, int lines);

} // namespace zivazivu
