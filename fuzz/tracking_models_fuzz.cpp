// Vitals, sleep, activity, weigh-ins, mood notes, the streak and calendar
// events, and the bodies written back from what was read.
#include "fuzz_input.h"

#include "models/activity_entry.h"
#include "models/bmi_entry.h"
#include "models/calendar_event.h"
#include "models/journal_streak.h"
#include "models/mood_entry.h"
#include "models/sleep_entry.h"
#include "models/vitals_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zivazivu;
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { VitalsEntry::fromMap(o).toJson(); });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { SleepEntry::fromMap(o).toJson(); });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { ActivityEntry::fromMap(o).toJson(); });
    fuzz::readObject(data, size,
                     [](const boost::json::object& o) { BmiEntry::fromMap(o).toJson(); });
    fuzz::readObject(data, size, [](const boost::json::object& o) { MoodEntry::fromMap(o); });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const JournalStreak streak = JournalStreak::fromJson(o);
        streak.isLogged(QDateTime(streak.today, QTime(12, 0)));
    });
    fuzz::readObject(data, size, [](const boost::json::object& o) {
        const CalendarScheduledEvent event = CalendarScheduledEvent::fromJson(o);
        event.toJson();
        event.details.priceLabel();
    });
    return 0;
}
