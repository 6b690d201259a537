// The calendar's colours and icon of each event category: the palette of
// the month dots and compact cards, the icon colours, the editor's chip
// colours and the full card's own set.
#pragma once

#include "models/calendar_event.h"

#include <QColor>
#include <QString>

namespace zivazivu {

struct CalendarCategoryColors {
    QColor accent;
    QColor lightBackground;
    QColor darkBackground;
    QColor lightText;
    QColor darkText;

    static CalendarCategoryColors of(EventCategory category);
};

// The full event card's set, for the theme.
struct EventCardColors {
    QColor background;
    QColor border;
    QColor accent;
    QColor title;
    QColor secondary;
    QColor shadow;

    static EventCardColors of(EventCategory category, bool dark);
};

QColor categoryIconColor(EventCategory category);
QColor categoryChipColor(EventCategory category);
// The one glyph of the category, wherever categories are drawn.
QString categoryGlyph(EventCategory category);

// The calendar's accent blue: today, the chosen day, selections.
inline const QColor kCalendarBlue{0x25, 0x63, 0xEB};

} // namespace zivazivu
