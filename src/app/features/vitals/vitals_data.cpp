/*
 * Gathers the data of one dashboard load by starting all its requests side by side and then
 * collecting them into one VitalsData. The requests come in as functions, and server() binds them
 * to the real services. Required requests go through settle and take, which hold a failure back
 * until everything has been awaited; optional ones go through orEmpty or orFalse and fall back to
 * a plain value.
 */
#include "features/vitals/vitals_data.h"

#include "services/devices_api.h"
#include "services/health_api.h"
#include "services/settled.h"
#include "services/vitals_api.h"

namespace zivazivu {

VitalsSources VitalsSources::server() {
    VitalsSources sources;
    sources.aggregates = [](PeriodRange window, QStringList metrics, QString bucket) {
        return HealthApi::aggregates(window.from, std::move(metrics), std::move(bucket), window.to);
    };
    sources.records = [](PeriodRange window, QStringList kinds) {
        return HealthApi::records(window.from, std::move(kinds), window.to);
    };
    sources.entries = [] { return VitalsApi::list(); };
    // A coroutine of its own, because the status must be awaited before its one needed field can
    // be returned.
    sources.connected = []() -> QCoro::Task<bool> {
        co_return (co_await DevicesApi::status()).connected;
    };
    return sources;
}

// Both parameters are taken by value, so they live in the coroutine's frame across the awaits and
// the caller need not keep them.
QCoro::Task<VitalsData> loadVitals(PeriodRange window, VitalsSources sources) {
    const auto aggregates = [&](QStringList metrics, const char* bucket) {
        return settle(sources.aggregates(window, std::move(metrics), QString::fromLatin1(bucket)));
    };
    // Two bucket sizes are in use: "4h" follows the course within a day, "day" gives one value per
    // day. "respiratory_rate" is asked for in both.
    auto heart = aggregates({QStringLiteral("heart_rate")}, "4h");
    auto byDay = aggregates({QStringLiteral("resting_heart_rate"), QStringLiteral("hrv_sdnn"),
                             QStringLiteral("hrv_rmssd"), QStringLiteral("respiratory_rate"),
                             QStringLiteral("walking_heart_rate")},
                            "day");
    auto oxygen = aggregates({QStringLiteral("spo2"), QStringLiteral("respiratory_rate")}, "4h");
    auto entries = settle(sources.entries());
    auto events = settle(sources.records(
        window, {QStringLiteral("ecg"), QStringLiteral("high_heart_rate_event"),
                 QStringLiteral("low_heart_rate_event"), QStringLiteral("irregular_rhythm_event"),
                 QStringLiteral("afib_burden")}));
    auto connected = orFalse(sources.connected());
    auto vo2 =
        orEmpty(sources.aggregates(window, {QStringLiteral("vo2_max")}, QStringLiteral("day")));
    auto noise = orEmpty(
        sources.aggregates(window, {QStringLiteral("noise_exposure")}, QStringLiteral("4h")));
    auto extra = orEmpty(sources.records(
        window, {QStringLiteral("hr_recovery"), QStringLiteral("wrist_temperature"),
                 QStringLiteral("skin_temperature"), QStringLiteral("breathing_disturbances")}));
    // Every request is under way before the first is awaited (tasks start
    // at once), and none of the awaited tasks throws, so none is left behind.
    Outcome heartOut = co_await std::move(heart);
    Outcome byDayOut = co_await std::move(byDay);
    Outcome oxygenOut = co_await std::move(oxygen);
    Outcome entriesOut = co_await std::move(entries);
    Outcome eventsOut = co_await std::move(events);
    const bool linked = co_await std::move(connected);
    std::vector<HealthAggregate> vo2Out = co_await std::move(vo2);
    std::vector<HealthAggregate> noiseOut = co_await std::move(noise);
    std::vector<HealthRecord> extraOut = co_await std::move(extra);
    VitalsData data;
    // From here nothing is pending any more, so a required request that failed can end the load
    // without leaving others running.
    data.heartRate = take(heartOut);
    data.heartByDay = take(byDayOut);
    data.oxygenBreath = take(oxygenOut);
    for (VitalsEntry& entry : take(entriesOut)) {
        // The entries request takes no window, so older entries are dropped here. Only the start
        // is checked; an entry measured exactly then is kept.
        if (entry.measuredAt >= window.from)
            data.entries.push_back(std::move(entry));
    }
    data.events = take(eventsOut);
    data.connected = linked;
    data.extraAggregates = std::move(vo2Out);
    // Appends the noise after the "vo2_max" values, so both share one list in that order.
    data.extraAggregates.insert(data.extraAggregates.end(), noiseOut.begin(), noiseOut.end());
    data.extraRecords = std::move(extraOut);
    co_return data;
}

} // namespace zivazivu
