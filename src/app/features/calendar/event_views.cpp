/*
 * Turns calendar entries into string-keyed maps of ready-made texts and colours for the cards to
 * draw. entryViews runs entryView over a list in the order given, and entryView collects what the
 * small helpers return for one entry. Nothing is kept between calls: the day comes in as an
 * argument, so a badge holds only for that day and the maps must be built again when it changes.
 */
#include "features/calendar/event_views.h"

#include "features/calendar/calendar_dates.h"
#include "features/calendar/calendar_entries.h"
#include "features/calendar/category_colors.h"
#include "features/calendar/event_form_rules.h"

namespace zivazivu {

namespace {

// The pattern has no AM/PM mark, so the clock runs to 24 hours with leading zeros: "09:05",
// "21:05".
QString hhmm(const QDateTime& at) {
    return at.toString(QStringLiteral("HH:mm"));
}

// One theme's colours as a nested map. entryView stores both variants, so switching theme needs no
// new map.
QVariantMap cardColours(EventCategory category, bool dark) {
    const EventCardColors c = EventCardColors::of(category, dark);
    return {{QStringLiteral("background"), c.background}, {QStringLiteral("border"), c.border},
            {QStringLiteral("accent"), c.accent},         {QStringLiteral("title"), c.title},
            {QStringLiteral("secondary"), c.secondary},   {QStringLiteral("shadow"), c.shadow}};
}

} // namespace

// Only times are written, so an entry that ends the next day reads "23:30 - 00:15" without a sign
// of the date change.
QString timeRange(const CalendarScheduledEvent& entry, const QString& joiner) {
    QString text = hhmm(entry.startTime);
    if (entry.endTime)
        text += joiner + hhmm(*entry.endTime);
    return text;
}

// Counts dates, not hours: an entry earlier today is still "today". With today the 10th, the 12th
// gives 2 and amber, the 15th gives 5 and the next colour, and the 20th gives 10 and the
// category's accent.
DaysBadge daysRemainingBadge(const CalendarScheduledEvent& entry, QDate today,
                             const AppLocalizations& texts) {
    const qint64 days = calendarDaysBetween(today, entry.startTime.date());
    if (days == 0)
        return {texts.today(), kCalendarBlue};
    if (days == 1)
        return {texts.eccMaine(), QColor(0xF59E0B)};
    // Must come before the upper bounds below: -2 would also pass `days <= 3` and look like a
    // coming entry.
    if (days < 0)
        return {texts.eccTrecut(), QColor(0xEF4444)};
    const QString text = texts.plDays(int(days));
    if (days <= 3)
        return {text, QColor(0xF59E0B)};
    if (days <= 7)
        return {text, QColor(0x06B6D4)};
    return {text, CalendarCategoryColors::of(entry.category).accent};
}

// The whole && is the condition, so profileName is dereferenced only when set; another person's
// entry without a name also gives an empty text.
QString ownerName(const CalendarScheduledEvent& entry) {
    return !entry.isOwn && entry.profileName ? entry.profileName->trimmed() : QString();
}

// Missing notes or reminder become empty strings, so every key is present in each map. The keys
// are plain strings: the compiler won't notice a reader left behind when one is renamed.
QVariantMap entryView(const CalendarScheduledEvent& entry, const AppLocalizations& texts,
                      const LocaleFormat& format, QDate today) {
    const CalendarCategoryColors palette = CalendarCategoryColors::of(entry.category);
    const DaysBadge badge = daysRemainingBadge(entry, today, texts);
    return {
        {QStringLiteral("key"), identityKey(entry)},
        {QStringLiteral("title"), entry.title},
        {QStringLiteral("category"), static_cast<int>(entry.category)},
        {QStringLiteral("categoryName"), EventCategories::displayName(entry.category)},
        {QStringLiteral("glyph"), categoryGlyph(entry.category)},
        {QStringLiteral("iconColor"), categoryIconColor(entry.category)},
        {QStringLiteral("accent"), palette.accent},
        {QStringLiteral("lightBackground"), palette.lightBackground},
        {QStringLiteral("darkBackground"), palette.darkBackground},
        {QStringLiteral("lightText"), palette.lightText},
        {QStringLiteral("darkText"), palette.darkText},
        {QStringLiteral("cardLight"), cardColours(entry.category, false)},
        {QStringLiteral("cardDark"), cardColours(entry.category, true)},
        {QStringLiteral("timeRange"), timeRange(entry, QStringLiteral(" - "))},
        {QStringLiteral("compactTime"), timeRange(entry, QStringLiteral(" → "))},
        {QStringLiteral("dateLabel"), format.skeleton(entry.startTime, QStringLiteral("MMMd"))},
        {QStringLiteral("notes"), entry.notes.value_or(QString()).trimmed()},
        {QStringLiteral("reminder"),
         entry.reminderMinutes ? reminderText(*entry.reminderMinutes, texts) : QString()},
        {QStringLiteral("confirmed"), entry.isConfirmed},
        {QStringLiteral("confirmedFill"), QColor(0xD1FAE5)},
        {QStringLiteral("confirmedIcon"), QColor(0x10B981)},
        {QStringLiteral("confirmedText"), QColor(0x065F46)},
        {QStringLiteral("owner"), ownerName(entry)},
        {QStringLiteral("badgeText"), badge.text},
        {QStringLiteral("badgeColor"), badge.color},
    };
}

QVariantList entryViews(const std::vector<CalendarScheduledEvent>& entries,
                        const AppLocalizations& texts, const LocaleFormat& format, QDate today) {
    QVariantList views;
    for (const CalendarScheduledEvent& entry : entries)
        views.push_back(entryView(entry, texts, format, today));
    return views;
}

} // namespace zivazivu
