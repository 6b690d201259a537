/*
 * Works out what the weigh-in page shows and saves from a list of entries and a day, and keeps no
 * state between calls. The single-entry lookups, the trend and the history rely on the list being
 * sorted newest first, because they take the first match or read from the front. Entries hold
 * kilograms; weights pass through toUnit before they are compared or shown. Returned entry
 * pointers point into the caller's vector, so they last only until it changes.
 */
#include "features/weighin/weigh_in_rules.h"

#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {
namespace {

// The day is taken in local time: an entry at 22:30 UTC counts for the next day in a zone two
// hours ahead.
QDate localDay(const QDateTime& time) {
    return time.toLocalTime().date();
}

// The sign is written here and the magnitude formatted apart from it. Zero would get a minus, so
// both callers return before this for changes too small to show.
QString signedWeight(double delta) {
    return (delta > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) +
           formatWeight(std::abs(delta));
}

} // namespace

void sortNewestFirst(std::vector<BmiEntry>& entries) {
    // The stable sort keeps entries with equal times in their given order, which weighInTime needs
    // when it stops at the end of the day.
    std::stable_sort(entries.begin(), entries.end(), [](const BmiEntry& a, const BmiEntry& b) {
        return a.createdAt > b.createdAt;
    });
}

const BmiEntry* entryOfDay(const std::vector<BmiEntry>& entries, QDate day) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const BmiEntry& e) {
        return localDay(e.createdAt) == day;
    });
    return found == entries.end() ? nullptr : &*found;
}

std::vector<qint64> idsOfDay(const std::vector<BmiEntry>& entries, QDate day) {
    std::vector<qint64> ids;
    // Entries without an id are passed over, as there is nothing to dereference.
    for (const BmiEntry& entry : entries)
        if (entry.id && localDay(entry.createdAt) == day)
            ids.push_back(*entry.id);
    return ids;
}

const BmiEntry* latestBefore(const std::vector<BmiEntry>& entries, QDate day) {
    // An entry exactly at the start of the day belongs to the day and is not found here.
    const QDateTime midnight = day.startOfDay();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const BmiEntry& e) { return e.createdAt < midnight; });
    return found == entries.end() ? nullptr : &*found;
}

double typicalWeight(bool child, WeightUnit unit) {
    // Round figures for each unit, not conversions: 70 kg would be 154.3 lb.
    if (unit == WeightUnit::lb)
        return child ? 22 : 154;
    return child ? 10 : 70;
}

double rulerLower(bool child, WeightUnit unit) {
    if (unit == WeightUnit::lb)
        return child ? 4.4 : 55;
    return child ? 2 : 25;
}

double rulerUpper(WeightUnit unit) {
    return unit == WeightUnit::lb ? 550 : 250;
}

double startingValue(const std::vector<BmiEntry>& entries, QDate day, bool child, WeightUnit unit) {
    // Entries later than the day are not used, even when no earlier one exists.
    const BmiEntry* from = entryOfDay(entries, day);
    if (!from)
        from = latestBefore(entries, day);
    // Converted before snapping, so the grid is that of the shown unit: 70 kg is 154.32 lb and
    // starts on 154.3.
    const double value = from ? toUnit(from->weightKg, unit) : typicalWeight(child, unit);
    return snapToStep(value, kWeighInStep);
}

QDateTime weighInTime(const std::vector<BmiEntry>& entries, QDate day, const QDateTime& now) {
    const QDateTime usual =
        day >= now.toLocalTime().date() ? now : QDateTime(day, QTime(12, 0), Qt::LocalTime);
    const BmiEntry* replaced = entryOfDay(entries, day);
    // An entry at or after the usual time pushes the stamp one second past it: for an earlier day
    // last weighed at 18:30:00, the result is 18:30:01, not noon.
    if (!replaced || replaced->createdAt < usual)
        return usual;
    // Kept within the day: at its last second, the page puts the saved
    // weigh-in first among equal times.
    return std::min(replaced->createdAt.addSecs(1), day.endOfDay());
}

std::optional<double> weighInHeight(const std::vector<BmiEntry>& entries, bool primary,
                                    std::optional<double> settingsHeight) {
    if (primary && settingsHeight)
        return settingsHeight;
    // Entries without a height are skipped, so an older one may supply it.
    for (const BmiEntry& entry : entries) {
        if (entry.heightCm)
            return entry.heightCm;
    }
    return std::nullopt;
}

std::optional<double> bodyMassIndex(double kilograms, std::optional<double> heightCm) {
    if (!heightCm || *heightCm <= 0)
        return std::nullopt;
    // 70 kg at 175 cm gives 70 / 3.0625, about 22.9.
    const double metres = *heightCm / 100;
    return kilograms / (metres * metres);
}

std::optional<double> parseHeight(const QString& text) {
    bool ok = false;
    // Works on a copy, since replace changes the string in place. " 172,5 " reads as 172.5.
    const double value = QString(text).trimmed().replace(u',', u'.').toDouble(&ok);
    // The finite test is needed for NaN, which would pass both range comparisons.
    if (!ok || !std::isfinite(value) || value <= 60 || value >= 250)
        return std::nullopt;
    return value;
}

QString dayLabel(QDate day, QDate today) {
    if (day == today)
        return T()->hdToday();
    if (day == today.addDays(-1))
        return T()->yesterday();
    return LocaleFormat::current().skeleton(day, QStringLiteral("MMMEd"));
}

QString relativeDayRo(const QDateTime& time, QDate today) {
    const auto t = T();
    // Counts calendar days, not 24-hour spans, so 23:50 last night is already one day ago. A later
    // day gives a negative count and reads as today.
    const qint64 days = localDay(time).daysTo(today);
    if (days < 1)
        return t->dtAzi();
    if (days == 1)
        return t->dtIeri();
    if (days < 7)
        return t->dtAcumNZile(int(days));
    if (days < 14)
        return t->readouAcumOSaptamana();
    // Rounds to the nearest week: 17 days give 2 weeks and 18 days give 3.
    if (days < 60)
        return t->plWeeksAgo(static_cast<int>(std::lround(days / 7.0)));
    return LocaleFormat::current().skeleton(time.toLocalTime(), QStringLiteral("MMMd"));
}

// The delta must already be in `unit`, which only labels it here.
ChangeChip readoutChange(double delta, const QDateTime& earlier, QDate today, WeightUnit unit) {
    const QString when = relativeDayRo(earlier, today);
    if (std::abs(delta) <= 0.05)
        return {ChangeTone::none, T()->roLaFelCa(when)};
    return {delta > 0 ? ChangeTone::up : ChangeTone::down,
            T()->readouFataDe(signedWeight(delta) + u' ' + unitSuffix(unit), when)};
}

// Compared in millionths: 0.04999999 rounds to 50000 and counts, while 0.0499 gives 49900 and
// returns an empty chip.
ChangeChip historyChange(double delta, bool withUnit, WeightUnit unit) {
    // Rounded first: a change of 0.05 read back from kilograms is 0.04999….
    if (std::round(std::abs(delta) * 1e6) < 0.05 * 1e6)
        return {};
    QString text = signedWeight(delta);
    if (withUnit)
        text += u' ' + unitSuffix(unit);
    return {delta > 0 ? ChangeTone::up : ChangeTone::down, text};
}

TrendSummary trendOf(const std::vector<BmiEntry>& entries, WeightUnit unit) {
    TrendSummary trend;
    const std::size_t count = std::min<std::size_t>(entries.size(), 10);
    // Walks back from the oldest of the newest ten, so the points run oldest first. The test comes
    // before the decrement, so the unsigned index stops at 0 without wrapping.
    for (std::size_t i = count; i-- > 0;)
        trend.points.push_back(toUnit(entries[i].weightKg, unit));
    // Without points, front, back and the minimum below would have nothing to read.
    if (trend.points.empty())
        return trend;
    trend.change = historyChange(trend.points.back() - trend.points.front(), true, unit);
    const auto [low, high] = std::minmax_element(trend.points.begin(), trend.points.end());
    trend.min = *low;
    trend.max = *high;
    return trend;
}

std::vector<RecentRow> recentRows(const std::vector<BmiEntry>& entries, WeightUnit unit) {
    std::vector<RecentRow> rows;
    const std::size_t count = std::min<std::size_t>(entries.size(), 8);
    for (std::size_t i = 0; i < count; ++i) {
        RecentRow row{entries[i].createdAt, toUnit(entries[i].weightKg, unit), {}};
        // Tested against the whole list, not `count`, so the eighth row is still compared with a
        // ninth entry. The oldest entry keeps an empty change.
        if (i + 1 < entries.size())
            row.change =
                historyChange(row.weight - toUnit(entries[i + 1].weightKg, unit), false, unit);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<int> bmiScaleShares() {
    std::vector<int> shares;
    for (const BmiBand& band : kBmiBands()) {
        // Bands are cut to 15..40 and given ten shares per index point: 35, 65, 50 and 100.
        const double range = std::min(band.upper, 40.0) - std::max(band.lower, 15.0);
        shares.push_back(std::clamp(static_cast<int>(std::lround(range * 10)), 1, 1000));
    }
    return shares;
}

double bmiScalePlace(double bmi) {
    // An index of 25 sits at 0.4; values off the scale stop at its ends.
    return std::clamp((bmi - 15) / 25, 0.0, 1.0);
}

} // namespace zivazivu
