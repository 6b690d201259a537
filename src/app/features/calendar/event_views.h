// A calendar entry as the cards draw it: every text in the current
// language, every colour resolved for both themes.
#pragma once

#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "models/calendar_event.h"

#include <QColor>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace zivazivu {

struct DaysBadge {
    QString text;
    QColor color;
};

// "HH:mm", then the end after `joiner` when there is one.
QString timeRange(const CalendarScheduledEvent& entry, const QString& joiner);
// Calendar days from today's date to the start's date.
DaysBadge daysRemainingBadge(const CalendarScheduledEvent& entry, QDate today,
                             const AppLocalizations& texts);
// The person another person's entry belongs to; empty for the own entries.
QString ownerName(const CalendarScheduledEvent& entry);

// {key, title, category, categoryName, glyph, iconColor, accent, card: {...},
// compact: {...}, timeRange, compactTime, dateLabel, notes, reminder,
// confirmed, owner, badgeText, badgeColor}.
QVariantMap entryView(const CalendarScheduledEvent& entry, const AppLocalizations& texts,
                      const LocaleFormat& format, QDate today);
QVariantList entryViews(const std::vector<CalendarScheduledEvent>& entries,
                        const AppLocalizations& texts, const LocaleFormat& format, QDate today);

} // namespace zivazivu
