/*
 * Keeps the morning sleep answer as an ordinary health record, read and written through HealthApi.
 * Both today and save use the same kind, which is how a saved answer is found again; replacing an
 * answer means creating a new record and then deleting the old one.
 */
#include "services/sleep_checkin_api.h"

#include "core/clock.h"
#include "models/server_time.h"
#include "services/health_api.h"

#include <algorithm>

namespace zivazivu {

namespace {

const QString kKind = QStringLiteral("sleep_quality");

} // namespace

QCoro::Task<std::optional<HealthRecord>> SleepCheckinApi::today() {
    const auto [start, end] = localDayBounds();
    // Named before the await: g++ 12 frees a braced argument twice.
    const QStringList kinds{kKind};
    std::vector<HealthRecord> records = co_await HealthApi::records(start, kinds, end, 10);
    if (records.empty())
        co_return std::nullopt;
    // Ascending and stable, so on equal starts the record later in the received order wins: 08:00,
    // 07:10, 08:00 returns the third.
    std::stable_sort(
        records.begin(), records.end(),
        [](const HealthRecord& a, const HealthRecord& b) { return a.start < b.start; });
    co_return records.back();
}

QCoro::Task<HealthRecord> SleepCheckinApi::save(int value, std::optional<HealthRecord> previous) {
    NewHealthRecord record{.kind = kKind,
                           .startAt = Clock::instance().now(),
                           .value = double(value),
                           .data = boost::json::object{{"scale", 4}}};
    HealthRecord created = co_await HealthApi::createRecord(std::move(record));
    if (previous) {
        // The new answer is already stored here; letting a failed deletion through would report
        // the save itself as failed.
        try {
            co_await HealthApi::deleteRecord(previous->id);
        } catch (...) {
        }
    }
    co_return created;
}

bool SleepCheckinApi::isMorning(const QDateTime& time) {
    const int hour = time.toLocalTime().time().hour();
    return hour >= 4 && hour <= 11;
}

} // namespace zivazivu
