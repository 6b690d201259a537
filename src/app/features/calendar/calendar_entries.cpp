/*
 * Picks and orders the entries for the calendar's views. The filters copy what they keep into a
 * new list and leave the input as it was. The day and upcoming lists are then sorted by start,
 * while startingIn() and ofCategory() keep the order they were given.
 */
#include "features/calendar/calendar_entries.h"

#include "features/calendar/category_colors.h"

#include <algorithm>
#include <set>

namespace zivazivu {

namespace {

template <typename Keep> Entries kept(const Entries& entries, Keep keep) {
    Entries result;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(result), keep);
    return result;
}

} // namespace

QString identityKey(const CalendarScheduledEvent& entry) {
    return entry.mirrorSource.value_or(QStringLiteral("ev")) + u'-' + QString::number(entry.id);
}

void sortByStart(Entries& entries) {
    // Stable, so entries with the same start keep their earlier order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.startTime < b.startTime; });
}

Entries startingIn(const Entries& entries, const TimeWindow& window) {
    return kept(entries, [&window](const auto& e) { return window.holds(e.startTime); });
}

Entries ofCategory(const Entries& entries, std::optional<EventCategory> category) {
    if (!category)
        return entries;
    return kept(entries, [category](const auto& e) { return e.category == *category; });
}

Entries eventsOfDay(QDate day, const Entries& entries) {
    std::set<QString> seen;
    Entries result = kept(entries, [day, &seen](const auto& e) {
        // The key is recorded last, after the day and deletion checks, so a deleted entry cannot
        // use up the key of a live one. Among duplicates the first in the input stays.
        return e.startTime.date() == day && !e.deletedAt && seen.insert(identityKey(e)).second;
    });
    sortByStart(result);
    return result;
}

Entries entriesOfDay(QDate day, const Entries& entries) {
    Entries result = kept(entries, [day](const auto& e) { return e.startTime.date() == day; });
    sortByStart(result);
    return result;
}

Entries upcomingOf(const Entries& entries, const QDateTime& now) {
    Entries result = kept(entries, [&now](const CalendarScheduledEvent& e) {
        const bool kind = e.category == EventCategory::appointment ||
                          e.category == EventCategory::analysis ||
                          e.category == EventCategory::medication;
        // Today's entries stay even when their hour has passed; mirrors are left out whatever
        // their category.
        return !e.mirrorSource && kind && (e.startTime > now || e.startTime.date() == now.date());
    });
    sortByStart(result);
    return result;
}

std::vector<QColor> dotColorsForDay(QDate day, const Entries& entries) {
    std::vector<EventCategory> noted;
    for (const CalendarScheduledEvent& e : entries) {
        if (e.startTime.date() == day &&
            std::find(noted.begin(), noted.end(), e.category) == noted.end())
            noted.push_back(e.category);
        // Three different categories fill the dots, so the remaining entries need no look. A
        // category met again adds nothing: mood, mood, symptom gives two colours.
        if (noted.size() == 3)
            break;
    }
    std::vector<QColor> colours;
    for (EventCategory category : noted)
        colours.push_back(CalendarCategoryColors::of(category).accent);
    return colours;
}

int countInMonth(QDate month, const Entries& entries) {
    return int(std::count_if(entries.begin(), entries.end(), [month](const auto& e) {
        const QDate day = e.startTime.date();
        return day.year() == month.year() && day.month() == month.month();
    }));
}

} // namespace zivazivu
