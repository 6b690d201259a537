/*
 * Gathers activity entries, health aggregates, workouts and the device link state into one
 * ActivityData. ActivitySources holds the four calls as replaceable functions, and server() fills
 * them with the service APIs. loadActivity starts all four, awaits them in turn and then assembles
 * the result.
 */
#include "features/activity/activity_data.h"

#include "services/activity_api.h"
#include "services/devices_api.h"
#include "services/health_api.h"
#include "services/settled.h"

#include <QTimeZone>

namespace zivazivu {

ActivitySources ActivitySources::server() {
    ActivitySources sources;
    sources.entries = [](QDateTime from, QDateTime to, QString tz) {
        return ActivityApi::list(std::move(from), std::move(to), 200, std::move(tz));
    };
    sources.aggregates = [](PeriodRange window, QStringList metrics) {
        return HealthApi::aggregates(window.from, std::move(metrics), QStringLiteral("day"),
                                     window.to);
    };
    sources.workouts = [](PeriodRange window) {
        return HealthApi::records(window.from, {QStringLiteral("workout")}, window.to);
    };
    // The lambda captures nothing, so its coroutine does not depend on the closure staying alive
    // while the status is awaited.
    sources.connected = []() -> QCoro::Task<bool> {
        co_return (co_await DevicesApi::status()).connected;
    };
    return sources;
}

QString localZoneAbbreviation(const QDateTime& now) {
    // The abbreviation depends on the date given, such as CET in winter and CEST in summer for one
    // zone.
    return QTimeZone::systemTimeZone().abbreviation(now);
}

QCoro::Task<ActivityData> loadActivity(PeriodRange window, ActivitySources sources) {
    // The entries' window ends a day later so that today's entry, dated at
    // its midnight in the server's zone, is always inside it.
    auto entries = settle(sources.entries(window.from, window.to.addSecs(24 * 3600),
                                          localZoneAbbreviation(window.to)));
    // Called before the entries are awaited, so the requests overlap instead of adding up their
    // waiting times.
    auto aggregates = settle(
        sources.aggregates(window, {QStringLiteral("active_energy"), QStringLiteral("basal_energy"),
                                    QStringLiteral("exercise_min"), QStringLiteral("flights"),
                                    QStringLiteral("distance"), QStringLiteral("total_energy")}));
    auto workouts = settle(sources.workouts(window));
    auto connected = orFalse(sources.connected());
    Outcome entriesOut = co_await std::move(entries);
    Outcome aggregatesOut = co_await std::move(aggregates);
    Outcome workoutsOut = co_await std::move(workouts);
    const bool linked = co_await std::move(connected);
    ActivityData data;
    // The outcomes are unpacked after all four awaits, so none of the requests is still pending
    // when the first one is examined.
    data.entries = take(entriesOut);
    data.aggregates = take(aggregatesOut);
    data.workouts = take(workoutsOut);
    data.connected = linked;
    co_return data;
}

} // namespace zivazivu
