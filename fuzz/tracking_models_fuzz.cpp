// Vitals, sleep with its stages and nights, activity, weigh-ins, mood notes
// with their wellbeing tags, the streak and calendar events, the bodies
// written back from what was read, and the device's records, aggregates and
// link status with the workout rows drawn from its records, and the day's
// nutrition targets and a meal photo's reading with its items written back.
#include "fuzz_input.h"

#include "features/activity/workout_label.h"
#include "features/nutrition/nutrition_api.h"
#include "features/sleep/sleep_nights.h"
#include "l10n/app_localizations.h"
#include "l10n/t.h"
#include "models/activity_entry.h"
#include "models/bmi_entry.h"
#include "models/calendar_event.h"
#include "models/device_health_status.h"
#include "models/health_aggregate.h"
#include "models/health_record.h"
#include "models/journal_streak.h"
#include "models/mood_entry.h"
#include "models/sleep_entry.h"
#include "models/vitals_entry.h"
#include "models/wellbeing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { VitalsEntry::fromMap(o).toJson(); });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const SleepEntry entry = SleepEntry::fromMap(o);
        entry.toJson();
        stageMinutes(stagesOf(entry), QStringLiteral("deep"));
        sleepNights({entry});
    });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { ActivityEntry::fromMap(o).toJson(); });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { BmiEntry::fromMap(o).toJson(); });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const MoodEntry entry = MoodEntry::fromMap(o);
        describeMood(entry).line();
        userTagsOf(entry);
    });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const JournalStreak streak = JournalStreak::fromJson(o);
        streak.isLogged(QDateTime(streak.today, QTime(12, 0)));
    });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const CalendarScheduledEvent event = CalendarScheduledEvent::fromJson(o);
        event.toJson();
        event.details.priceLabel();
    });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const HealthRecord record = HealthRecord::fromMap(o);
        workoutLabel(record, *T(), QStringLiteral("ro"));
    });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { HealthAggregate::fromMap(o).day(); });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { DeviceHealthStatus::fromMap(o).total(); });
    fuzz::readObject(
        data, size, [](const boost::json::object& o) { NutritionTargets::fromMap(o).isDefault(); });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        for (const MealItem& item : MealAnalysis::fromMap(o).items)
            item.toMap();
    });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { MealItem::fromMap(o).toMap(); });
    return 0;
}
