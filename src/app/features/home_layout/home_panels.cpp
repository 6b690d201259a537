/*
 * Builds the rows of the home page's activity and conversation panels from records already loaded.
 * buildActivityFeed merges five kinds of record into one list, newest first, and activityRows
 * turns that into maps with a relative time; conversationRows sorts, cuts and converts in one go.
 * The current time is passed in, so all rows of a list are measured against the same moment.
 */
#include "features/home_layout/home_panels.h"

#include "features/home_stats/assistant_home_card.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"

#include <algorithm>

namespace zivazivu {

namespace {

// These names are the "type" of each row, so they must match what the panel looks for.
// Conversation leaves the switch and is returned at the end, which gives every path a result.
QString typeName(ActivityType type) {
    switch (type) {
    case ActivityType::document:
        return QStringLiteral("document");
    case ActivityType::symptom:
        return QStringLiteral("symptom");
    case ActivityType::measurement:
        return QStringLiteral("measurement");
    case ActivityType::conversation:
        break;
    }
    return QStringLiteral("conversation");
}

} // namespace

// Compares local dates, not elapsed hours: from 23:50 to 00:10 is 1 day. A time on a later day
// gives a negative number.
qint64 calendarDaysBetween(const QDateTime& time, const QDateTime& now) {
    return time.toLocalTime().date().daysTo(now.toLocalTime().date());
}

// A source that is not set is skipped, so the feed can be built from whichever lists are there.
std::vector<ActivityItem> buildActivityFeed(const AppLocalizations& t,
                                            const ActivityFeedSources& in) {
    std::vector<ActivityItem> items;
    if (in.documents)
        for (const MedicalDocumentEntry& d : *in.documents) {
            // The document's own date is preferred to the date it was added; with neither it has
            // no place in time and is left out.
            const std::optional<QDateTime> time = d.documentDate ? d.documentDate : d.createdAt;
            if (time)
                items.push_back({ActivityType::document, t.hcpP1Incarcat(d.title), *time});
        }
    if (in.weighIns)
        for (const BmiEntry& w : *in.weighIns) {
            const QString weight = shownWeight(w.weightKg, in.weightUnit, LocaleFormat::current());
            items.push_back({ActivityType::measurement,
                             in.weightUnit == WeightUnit::lb ? t.hcpGreutateActualizataP1Lb(weight)
                                                             : t.hcpGreutateActualizataP1Kg(weight),
                             w.createdAt});
        }
    if (in.vitals)
        for (const VitalsEntry& v : *in.vitals)
            items.push_back(
                {ActivityType::measurement, t.hcpParametriVitaliInregistrati(), v.measuredAt});
    if (in.conversations)
        for (const chat::Conversation& c : *in.conversations)
            items.push_back({ActivityType::conversation, t.hcpConversatieCuAsistentul(),
                             conversationActivity(c)});
    if (in.symptoms)
        for (const SymptomEntry& s : *in.symptoms) {
            // With a severity of 6 the name reads "Cough (6/10)"; without one it stands alone.
            const QString what =
                s.severity ? QStringLiteral("%1 (%2/10)").arg(s.name).arg(*s.severity) : s.name;
            items.push_back({ActivityType::symptom, t.hcpSimptomNotat(what), s.createdAt});
        }
    // Stable, so entries with equal times keep the order in which the sources were added above.
    // The cut comes after the sort, or it would drop by source and not by age.
    std::stable_sort(items.begin(), items.end(),
                     [](const ActivityItem& a, const ActivityItem& b) { return a.time > b.time; });
    if (items.size() > kActivityItems)
        items.resize(kActivityItems);
    return items;
}

// Under 24 hours the elapsed time decides, so 20 hours ago is given in hours even if it was
// yesterday; from then on calendar days do. A time in the future gives a negative count and reads
// as just now.
QString relativeTime(const AppLocalizations& t, const QDateTime& time, const QDateTime& now) {
    const qint64 minutes = time.secsTo(now) / 60;
    if (minutes < 1)
        return t.hcpChiarAcum();
    if (minutes < 60)
        return t.plMinutesAgo(int(minutes));
    if (minutes / 60 < 24)
        return t.plHoursAgo(int(minutes / 60));
    const qint64 days = calendarDaysBetween(time, now);
    if (days == 1)
        return t.dtIeri();
    if (days < 7)
        return t.dtAcumNZile(int(days));
    if (days < 14)
        return t.readouAcumOSaptamana();
    // Days 14 to 29 give 2 to 4 full weeks, as 29 / 7 is 4.
    if (days < 30)
        return t.plWeeksAgo(int(days / 7));
    // Tested before the months: 365 days are 1 year, while 364 still give 364 / 30 = 12 months.
    if (days > 364)
        return t.dtAcumNAni(int(days / 365));
    return t.dtAcumNLuni(int(days / 30));
}

RecencyPill recencyPill(const AppLocalizations& t, const QDateTime& time, const QDateTime& now) {
    const qint64 days = calendarDaysBetween(time, now);
    // A time after today also counts as today, so a clock that runs slightly ahead shows no odd
    // date.
    if (days <= 0)
        return {t.dtAzi(), QStringLiteral("#10B981")};
    if (days == 1)
        return {t.dtIeri(), QStringLiteral("#06B6D4")};
    if (days <= 6)
        return {t.dtAcumNZile(int(days)), QStringLiteral("#06B6D4")};
    return {LocaleFormat::current().skeleton(time.toLocalTime(), QStringLiteral("MMMd")),
            QStringLiteral("#5C5C62")};
}

QVariantList activityRows(const AppLocalizations& t, const std::vector<ActivityItem>& items,
                          const QDateTime& now) {
    QVariantList rows;
    for (const ActivityItem& item : items)
        rows.append(QVariantMap{{QStringLiteral("type"), typeName(item.type)},
                                {QStringLiteral("title"), item.title},
                                {QStringLiteral("subtitle"), relativeTime(t, item.time, now)}});
    return rows;
}

QVariantList conversationRows(const AppLocalizations& t,
                              const std::vector<chat::Conversation>& conversations,
                              const QDateTime& now) {
    // Sorts a copy, since the caller's list is not to change, and cuts it only afterwards, so the
    // most recently active conversations stay.
    std::vector<chat::Conversation> sorted = conversations;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return conversationActivity(a) > conversationActivity(b);
    });
    if (sorted.size() > kConversationRows)
        sorted.resize(kConversationRows);
    QVariantList rows;
    for (const chat::Conversation& c : sorted) {
        // A last message that is missing or only blanks ends up empty, and the row then shows the
        // general text instead of an empty line.
        const QString last = c.lastMessage ? c.lastMessage->trimmed() : QString();
        const RecencyPill pill = recencyPill(t, conversationActivity(c), now);
        rows.append(QVariantMap{
            {QStringLiteral("title"), c.title},
            {QStringLiteral("subtitle"), last.isEmpty() ? t.hcpConversatieCuAsistentul() : last},
            {QStringLiteral("pill"), pill.label},
            {QStringLiteral("pillColor"), pill.color}});
    }
    return rows;
}

} // namespace zivazivu
