// The clients against the stand-in's demo family, signed in as Ana Popescu.
#include "services/calendar_events_api.h"
#include "services/family_care_api.h"
#include "services/mood_api.h"
#include "services/profile_api.h"
#include "services/sleep_api.h"
#include "services/transparency_api.h"
#include "services/vitals_api.h"

#include "core/network/http_failure.h"
#include "services/standin_round_trip_fixture.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::syncWait;

namespace {

class StandinClients : public zivazivu::testing::StandinRoundTrip {
protected:
    template <class T> T run(QCoro::Task<T> task) {
        return syncWait(std::move(task), std::chrono::seconds(10));
    }
};

TEST_F(StandinClients, EachPersonHasTheirOwnReadings) {
    const std::vector<VitalsEntry> ana = run(VitalsApi::list());
    actAs(103);
    const std::vector<VitalsEntry> elena = run(VitalsApi::list());
    // Elena's hypertension shows across her readings; evening glucose
    // readings carry no pressure.
    const auto meanSystolic = [](const std::vector<VitalsEntry>& readings) {
        double sum = 0;
        int counted = 0;
        for (const VitalsEntry& reading : readings) {
            if (reading.systolic > 0) {
                sum += reading.systolic;
                ++counted;
            }
        }
        return counted ? sum / counted : 0.0;
    };
    ASSERT_FALSE(ana.empty());
    ASSERT_FALSE(elena.empty());
    EXPECT_GT(meanSystolic(elena), 135);
    EXPECT_LT(meanSystolic(ana), 125);
}

TEST_F(StandinClients, AReadingAndASleepPeriodAreKeptOnceCreated) {
    VitalsEntry reading;
    reading.pulse = 71;
    const VitalsEntry stored = run(VitalsApi::create(reading));
    EXPECT_EQ(stored.pulse, 71);
    EXPECT_EQ(run(VitalsApi::list()).front().id, stored.id);
    SleepEntry night;
    night.start = QDateTime(QDate(2026, 12, 14), QTime(23, 0), Qt::LocalTime);
    night.end = QDateTime(QDate(2026, 12, 15), QTime(7, 0), Qt::LocalTime);
    EXPECT_EQ(run(SleepApi::create(night)).durationMin, 480);
    run(VitalsApi::delete_(*stored.id));
    EXPECT_NE(run(VitalsApi::list()).front().id, stored.id);
}

TEST_F(StandinClients, ThePersonalRecordIsReadAndWritten) {
    const std::optional<Profile> ana = run(ProfileApi::getMe());
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->prenume, "Ana");
    EXPECT_EQ(ana->bloodType, QStringLiteral("A+"));
    EXPECT_EQ(run(ProfileApi::patch({{"gen", "Feminin"}, {"prenume", "Ana Maria"}})).prenume,
              "Ana Maria");
}

TEST_F(StandinClients, APersonOfAnotherAccountIsRefused) {
    actAs(201);
    try {
        run(MoodApi::list(std::nullopt,
                          QDateTime(QDate(2026, 12, 15), QTime(0, 0), Qt::LocalTime)));
        FAIL() << "another account's person was served";
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.status(), 403);
    }
}

TEST_F(StandinClients, TheCalendarCareTeamAndFiguresRead) {
    // The family doctor, the dentist and the ultrasound the clinic booked
    // ahead, whatever the day.
    const QDateTime today(QDate::currentDate(), QTime(0, 0), Qt::LocalTime);
    const auto events =
        run(CalendarEventsApi::getEvents(today, today.addDays(14), EventCategory::appointment));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].details.priceLabel(), QStringLiteral("0 lei"));
    EXPECT_EQ(run(FamilyCareApi::careTeam()).size(), 5u);
    EXPECT_EQ(run(FamilyCareApi::careTeam(true)).size(), 3u);
    actAs(102);
    const FamilyHistory history = run(FamilyCareApi::familyHistory());
    ASSERT_EQ(history.relatives.size(), 1u);
    EXPECT_EQ(history.relatives[0].name, "Ana Popescu");
    EXPECT_EQ(run(StreakApi::get()).current, 0);
    EXPECT_EQ(run(TransparencyApi::publicMonth()).organizations.size(), 2u);
    EXPECT_FALSE(run(TransparencyApi::me()).canManage);
    EXPECT_THROW(run(TransparencyApi::adminSetPolicy(20, {})), HttpFailure);
}

} // namespace
