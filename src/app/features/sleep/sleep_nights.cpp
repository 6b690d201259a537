/*
 * Turns sleep entries into the screen's figures: minutes per stage, time asleep, and one entry per
 * local date with the average over those dates. Nothing is kept between calls, so asking again for
 * an entry's stages parses its text again. Reading the stages is all or nothing: one unusable
 * value in a known stage empties the result, so that a partial sum never passes for the whole.
 */
#include "features/sleep/sleep_nights.h"

#include "models/json_fields.h"
#include "models/read_failure.h"

#include <boost/json.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace zivazivu {

namespace {

// Folds the spellings of a stage into four names, ignoring case: "SLEEP_DEEP" becomes "deep",
// while "core" and a plain "asleep" count as "light".
std::optional<QString> stageNamed(std::string_view member) {
    std::string name(member);
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char may hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (name == "deep" || name == "sleep_deep")
        return QStringLiteral("deep");
    if (name == "rem" || name == "sleep_rem")
        return QStringLiteral("rem");
    if (name == "light" || name == "core" || name == "sleep_light" || name == "sleep_asleep" ||
        name == "asleep")
        return QStringLiteral("light");
    if (name == "awake" || name == "sleep_awake")
        return QStringLiteral("awake");
    return std::nullopt;
}

// A stage's minutes truncated; none for anything but a number in the range
// of a whole number.
std::optional<qint64> minutesOf(const boost::json::value& value) {
    try {
        return json::truncatedInteger(value, "stages");
    } catch (const TypeFailure&) {
        return std::nullopt;
    }
}

// None when the sum leaves the range of a whole number.
std::optional<qint64> added(qint64 held, qint64 minutes) {
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    constexpr qint64 bottom = std::numeric_limits<qint64>::min();
    // Compares against the room left instead of adding first, since signed overflow is undefined:
    // with 5 minutes to add, held may be at most top - 5.
    if (minutes > 0 ? held > top - minutes : held < bottom - minutes)
        return std::nullopt;
    return held + minutes;
}

} // namespace

StageMinutes stagesOf(const SleepEntry& entry) {
    if (!entry.stagesJson || entry.stagesJson->isEmpty())
        return {};
    boost::system::error_code failure;
    const QByteArray text = entry.stagesJson->toUtf8();
    // With an error code passed in, malformed text is reported through failure instead of an
    // exception.
    const boost::json::value parsed =
        boost::json::parse(std::string_view(text.constData(), std::size_t(text.size())), failure);
    if (failure || !parsed.is_object())
        return {};
    StageMinutes stages;
    for (const auto& [member, value] : parsed.as_object()) {
        const std::optional<QString> stage = stageNamed(member);
        if (!stage)
            continue;
        const std::optional<qint64> minutes = minutesOf(value);
        if (!minutes)
            return {};
        // Two members can name the same stage: "core" 200 and "light" 40 give one "light" of 240.
        // The linear search keeps the order of first appearance and looks through four pairs at
        // most.
        const auto held = std::find_if(stages.begin(), stages.end(),
                                       [&](const auto& pair) { return pair.first == *stage; });
        if (held == stages.end()) {
            stages.emplace_back(*stage, *minutes);
            continue;
        }
        const std::optional<qint64> sum = added(held->second, *minutes);
        if (!sum)
            return {};
        held->second = *sum;
    }
    return stages;
}

qint64 stageMinutes(const StageMinutes& stages, const QString& stage) {
    const auto held = std::find_if(stages.begin(), stages.end(),
                                   [&](const auto& pair) { return pair.first == stage; });
    return held == stages.end() ? 0 : held->second;
}

qint64 asleepMinutes(const SleepEntry& entry) {
    // An entry of 450 minutes with 30 awake gives 420; without readable stages the full 450 counts
    // as sleep.
    return std::max<qint64>(0, entry.durationMin -
                                   stageMinutes(stagesOf(entry), QStringLiteral("awake")));
}

QDate nightOf(const SleepEntry& entry) {
    // Sleep from Monday 23:00 to Tuesday 07:00 belongs to Tuesday.
    return entry.end.toLocalTime().date();
}

std::vector<SleepEntry> newestFirst(const std::vector<SleepEntry>& entries) {
    std::vector<SleepEntry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SleepEntry& a, const SleepEntry& b) { return a.end > b.end; });
    return sorted;
}

SleepNights sleepNights(const std::vector<SleepEntry>& entries) {
    std::map<QDate, SleepEntry> kept;
    // Newest first together with the strict comparison below settles ties: of two entries of 400
    // minutes the later one is met first and stays, while an earlier one of 410 replaces it.
    for (const SleepEntry& entry : newestFirst(entries)) {
        const QDate night = nightOf(entry);
        const auto held = kept.find(night);
        if (held == kept.end())
            kept.emplace(night, entry);
        else if (entry.durationMin > held->second.durationMin)
            held->second = entry;
    }
    SleepNights result;
    qint64 total = 0;
    // The map iterates by date, which gives the result its oldest-first order.
    for (const auto& [night, entry] : kept) {
        result.nights.emplace_back(night, entry);
        total += entry.durationMin;
        // The comparison adds 0 or 1: 359 minutes count as short, 360 do not.
        result.shortNights += entry.durationMin < kShortNightMin;
    }
    // Guards the division when there are no nights. Nights of 400 and 415 minutes average 407.
    if (!result.nights.empty())
        result.averageMin = total / qint64(result.nights.size());
    return result;
}

} // namespace zivazivu
