#include "features/mindfulness/mindfulness_data.h"

#include "core/clock.h"
#include "services/devices_api.h"
#include "services/health_api.h"
#include "services/mood_api.h"
#include "services/settled.h"

#include <cmath>

namespace zivazivu {

namespace {
constexpr int kMoodLimit = 200;
} // namespace

MindfulnessSources MindfulnessSources::server() {
    MindfulnessSources sources;
    // The end is pushed a second on so that a note saved just now is in.
    sources.moods = [](PeriodRange window) {
        return MoodApi::list(window.from, window.to.addSecs(1), kMoodLimit);
    };
    sources.records = [](PeriodRange window) {
        return HealthApi::records(window.from, {QStringLiteral("mindfulness")}, window.to);
    };
    sources.connected = []() -> QCoro::Task<bool> {
        co_return (co_await DevicesApi::status()).connected;
    };
    return sources;
}

QCoro::Task<MindfulnessData> loadMindfulness(PeriodRange window, MindfulnessSources sources) {
    auto moods = settle(sources.moods(window));
    auto records = settle(sources.records(window));
    auto connected = orFalse(sources.connected());
    Outcome moodsOut = co_await std::move(moods);
    Outcome recordsOut = co_await std::move(records);
    const bool linked = co_await std::move(connected);
    MindfulnessData data;
    data.moods = take(moodsOut);
    data.records = take(recordsOut);
    data.connected = linked;
    co_return data;
}

QCoro::Task<void> postMindfulnessSession(qint64 minutes) {
    const QDateTime end = Clock::instance().now();
    NewHealthRecord record;
    record.kind = QStringLiteral("mindfulness");
    record.startAt = end.addSecs(-60 * minutes);
    record.endAt = end;
    record.value = double(minutes);
    record.unit = QStringLiteral("min");
    co_await HealthApi::createRecord(std::move(record));
}

qint64 sessionMinutes(const HealthRecord& record) {
    if (record.value && std::isfinite(*record.value))
        return std::llround(*record.value);
    return record.durationMin().value_or(0);
}

} // namespace zivazivu
