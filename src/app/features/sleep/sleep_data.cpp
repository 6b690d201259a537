/*
 * Loads the sleep screen's data, creating both requests before awaiting either so that neither
 * start waits for the other's result.
 */
#include "features/sleep/sleep_data.h"

#include "features/activity/activity_data.h"
#include "services/devices_api.h"
#include "services/settled.h"
#include "services/sleep_api.h"

namespace zivazivu {

SleepSources SleepSources::server() {
    SleepSources sources;
    sources.entries = [](QDateTime from, QDateTime to, QString tz) {
        return SleepApi::list(std::move(from), std::move(to), 200, std::move(tz));
    };
    sources.connected = []() -> QCoro::Task<bool> {
        co_return (co_await DevicesApi::status()).connected;
    };
    return sources;
}

QCoro::Task<SleepData> loadSleep(PeriodRange window, SleepSources sources) {
    // A window from Monday 00:00 asks from Sunday 12:00, which takes in a night begun on Sunday at
    // 23:00.
    auto entries = settle(sources.entries(window.from.addSecs(-12 * 3600), window.to,
                                          localZoneAbbreviation(window.to)));
    auto connected = orFalse(sources.connected());
    Outcome entriesOut = co_await std::move(entries);
    const bool linked = co_await std::move(connected);
    SleepData data;
    // Taken only after both awaits, so a failure of the entries surfaces once the link request has
    // ended too.
    data.entries = take(entriesOut);
    data.connected = linked;
    co_return data;
}

} // namespace zivazivu
