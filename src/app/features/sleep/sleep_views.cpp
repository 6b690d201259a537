/*
 * Turns a load into the nested maps the sleep screen shows. The nights are worked out once and
 * feed both the last-night card and the nights card, while the entry list takes the raw entries,
 * so a nap that lost its date to a longer sleep still has a row. The last-night card gives the
 * time asleep; the nights and the rows give the entry's full length, awake time included.
 */
#include "features/sleep/sleep_views.h"

#include "features/sleep/sleep_nights.h"
#include "l10n/app_localizations.h"
#include "widgets/source_kind.h"
#include "widgets/text_format.h"

#include <QVariantList>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;

constexpr int kListedEntries = 31;

QString sourceLabel(const QString& source, const AppLocalizations& t) {
    // Only Watch and Manual have translated names here; the rest share the fixed label. Naming
    // each kind instead of using a default lets the compiler warn when a new one is not handled.
    switch (sourceKindOf(source)) {
    case SourceKind::Watch:
        return t.hdSourceWatch();
    case SourceKind::Manual:
        return t.hdSourceManual();
    case SourceKind::GalaxyWatch:
    case SourceKind::AppleWatch:
    case SourceKind::Other:
        break;
    }
    return SourceKinds::fixedLabel(source);
}

QVariantMap stageMap(const StageMinutes& stages) {
    QVariantMap minutes;
    // QVariantMap sorts by key, so the order of first appearance is lost and readers have to look
    // stages up by name.
    for (const auto& [stage, value] : stages)
        minutes[stage] = value;
    return minutes;
}

QVariantMap lastNightCard(const SleepNights& nights, const AppLocalizations& t,
                          const QString& tag) {
    QVariantMap card;
    // Set before the early return, so the key exists without a night too; the return then keeps
    // back() from being called on an empty vector.
    card[u"hasNight"_s] = !nights.nights.empty();
    if (nights.nights.empty())
        return card;
    // The nights run oldest first, so the last is the most recent, which need not be last night by
    // the calendar.
    const SleepEntry& entry = nights.nights.back().second;
    card[u"subtitle"_s] = sourceLabel(entry.source, t) + u" · "_s +
                          formatPattern(entry.start.toLocalTime(), u"HH:mm"_s, tag) + u" → "_s +
                          formatPattern(entry.end.toLocalTime(), u"HH:mm"_s, tag);
    // An entry of 450 minutes with 30 awake shows 420 here, while its point in nightsCard stands
    // at the full 7.5 hours.
    card[u"duration"_s] = fmtMinutes(int(asleepMinutes(entry)));
    card[u"stages"_s] = stageMap(stagesOf(entry));
    return card;
}

QVariantMap nightsCard(const SleepNights& nights, const AppLocalizations& t, const QString& tag) {
    QVariantList points;
    for (const auto& [night, entry] : nights.nights) {
        // Noon stands for the date because midnight does not exist in some time zones on the day
        // the clocks change. The value is in hours: 450 minutes become 7.5.
        points << QVariantMap{
            {u"label"_s, formatPattern(QDateTime(night, QTime(12, 0)), u"E"_s, tag)},
            {u"value"_s, double(entry.durationMin) / 60},
            {u"highlight"_s, entry.durationMin < kShortNightMin}};
    }
    QVariantMap card;
    card[u"shown"_s] = !nights.nights.empty();
    card[u"subtitle"_s] = t.hdAverage() + u' ' + fmtMinutes(int(nights.averageMin));
    card[u"points"_s] = points;
    card[u"shortNights"_s] =
        nights.shortNights > 0 ? t.hdShortNights(nights.shortNights) : QString();
    return card;
}

QString stageTexts(const StageMinutes& stages, const AppLocalizations& t) {
    QStringList parts;
    // stageMinutes returns 0 for an absent stage, so one test leaves out both a missing stage and
    // one of no length.
    if (const qint64 deep = stageMinutes(stages, u"deep"_s); deep > 0)
        parts << t.hdStageDeep() + u' ' + fmtMinutes(int(deep));
    if (const qint64 rem = stageMinutes(stages, u"rem"_s); rem > 0)
        parts << t.hdStageRem() + u' ' + fmtMinutes(int(rem));
    return parts.join(u" · "_s);
}

QVariantMap entriesCard(const std::vector<SleepEntry>& entries, const AppLocalizations& t,
                        const QString& tag) {
    QVariantList rows;
    for (const SleepEntry& entry : newestFirst(entries)) {
        // The entries come newest first, so the cap drops the oldest: of 40 entries the 31 latest
        // are listed.
        if (rows.size() == kListedEntries)
            break;
        const StageMinutes stages = stagesOf(entry);
        rows << QVariantMap{
            {u"name"_s,
             fmtDayShort(nightOf(entry), tag) + u" · "_s + fmtMinutes(int(entry.durationMin))},
            {u"value"_s, stages.empty() ? sourceLabel(entry.source, t) : stageTexts(stages, t)},
            {u"icon"_s, SourceKinds::glyph(entry.source)}};
    }
    return {{u"rows"_s, rows}};
}

} // namespace

QVariantMap sleepView(const SleepData& data, const AppLocalizations& t, const QString& localeTag) {
    const SleepNights nights = sleepNights(data.entries);
    return {{u"lastNight"_s, lastNightCard(nights, t, localeTag)},
            {u"nights"_s, nightsCard(nights, t, localeTag)},
            {u"entries"_s, entriesCard(data.entries, t, localeTag)},
            {u"connected"_s, data.connected}};
}

} // namespace zivazivu
