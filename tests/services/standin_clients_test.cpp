// The clients against the stand-in's demo family, signed in as Ana Popescu.
#include "services/calendar_events_api.h"
#include "services/family_care_api.h"
#include "services/mood_api.h"
#include "services/preferences_api.h"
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
    // Blocks the test until the coroutine ends, with a limit of ten seconds handed to syncWait. An
    // exception thrown in the task comes out of this call, which is what the tests expecting
    // HttpFailure rely on.
    template <class T> T run(QCoro::Task<T> task) {
        return syncWait(std::move(task), std::chrono::seconds(10));
    }
};

// Both lists come from the same call without arguments. What differs is the active person: 101
// from the fixture's constructor, then 103 after actAs.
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
            // A reading without pressure must stay out of the divisor too: 140, 140 and 0 would
            // otherwise average 93 instead of 140.
            if (reading.systolic > 0) {
                sum += reading.systolic;
                ++counted;
            }
        }
        return counted ? sum / counted : 0.0;
    };
    // An empty list has a mean of 0, which would satisfy Ana's upper bound without proving
    // anything, so emptiness is ruled out first.
    ASSERT_FALSE(ana.empty());
    ASSERT_FALSE(elena.empty());
    EXPECT_GT(meanSystolic(elena), 135);
    EXPECT_LT(meanSystolic(ana), 125);
}

TEST_F(StandinClients, AReadingAndASleepPeriodAreKeptOnceCreated) {
    VitalsEntry reading;
    reading.pulse = 71;
    // Just the pulse is filled in, so a reading need not be complete to be stored.
    const VitalsEntry stored = run(VitalsApi::create(reading));
    EXPECT_EQ(stored.pulse, 71);
    // The list runs newest first, so the new reading has to be at its front.
    EXPECT_EQ(run(VitalsApi::list()).front().id, stored.id);
    SleepEntry night;
    night.start = QDateTime(QDate(2026, 12, 14), QTime(23, 0), Qt::LocalTime);
    night.end = QDateTime(QDate(2026, 12, 15), QTime(7, 0), Qt::LocalTime);
    // The test sets no duration; it comes back worked out from the two times. From 23:00 to 07:00
    // is 8 hours across midnight, and 8 × 60 = 480.
    EXPECT_EQ(run(SleepApi::create(night)).durationMin, 480);
    // The id is dereferenced, so the answer to create must have carried one. After the deletion
    // the seeded readings remain, which keeps front() valid on the next line.
    run(VitalsApi::delete_(*stored.id));
    EXPECT_NE(run(VitalsApi::list()).front().id, stored.id);
}

TEST_F(StandinClients, ThePersonalRecordIsReadAndWritten) {
    const std::optional<Profile> ana = run(ProfileApi::getMe());
    // Stops the test here when no profile came back, since the lines below dereference it.
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->prenume, "Ana");
    EXPECT_EQ(ana->bloodType, QStringLiteral("A+"));
    // The patch names two members and answers with the profile as it stands afterwards, so no
    // second read is needed.
    EXPECT_EQ(run(ProfileApi::patch({{"gen", "Feminin"}, {"prenume", "Ana Maria"}})).prenume,
              "Ana Maria");
}

// Preferences and profile are two ways to one stored nationality. The test writes through one and
// reads through the other, then does the reverse with a different value, so a one-way copy would
// not pass.
TEST_F(StandinClients, TheNationalityChosenWithTheLanguageIsTheProfilesToo) {
    run(updateUserPreferences({.nationality = QStringLiteral("MD")}));
    EXPECT_EQ(run(ProfileApi::getMe())->nationality, QStringLiteral("MD"));
    run(ProfileApi::patch({{"nationality", "RO"}}));
    EXPECT_EQ(run(getUserPreferences()).nationality, QStringLiteral("RO"));
}

TEST_F(StandinClients, TheStreakCountsANoteOfTheLocalDay) {
    // Taken before the write so that the later check compares a difference and does not depend on
    // how many entries the seed puts on today.
    const JournalStreak before = run(StreakApi::get());
    // Five days of mood notes up to yesterday, the day before left out.
    EXPECT_TRUE(before.days.contains(before.today.addDays(-5)));
    run(MoodApi::create(u"calm"_qs, 5, u"😌"_qs, std::nullopt, {u"dim:emotional"_qs, u"int:3"_qs}));
    const JournalStreak after = run(StreakApi::get());
    // One mood note raises today's count by exactly one, and today joins the days of the streak.
    EXPECT_EQ(after.todayCount, before.todayCount + 1);
    EXPECT_TRUE(after.loggedToday);
    EXPECT_TRUE(after.days.contains(after.today));
}

TEST_F(StandinClients, MoodNotesAreListedByWindowAndLimit) {
    // Local midnight is the upper end of both windows, so notes written today stay out and the
    // seeded ones give a fixed count.
    const QDateTime today(QDate::currentDate(), QTime(0, 0), Qt::LocalTime);
    const std::vector<MoodEntry> lastThreeDays = run(MoodApi::list(today.addDays(-3), today));
    // The window includes its start and excludes its end: with today as the 15th it covers the
    // 12th, 13th and 14th, which gives three notes.
    ASSERT_EQ(lastThreeDays.size(), 3u);
    for (const MoodEntry& note : lastThreeDays) {
        EXPECT_GE(note.createdAt, today.addDays(-3));
        EXPECT_LT(note.createdAt, today);
        EXPECT_TRUE(note.tags.front().startsWith(u"dim:"_qs)) << note.mood.toStdString();
    }
    // Without a lower end the limit does the cutting, and it keeps the newest notes. The first one
    // is therefore the same as in the three-day window.
    const std::vector<MoodEntry> newest = run(MoodApi::list(std::nullopt, today, 2));
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0].id, lastThreeDays[0].id);
}

TEST_F(StandinClients, APersonOfAnotherAccountIsRefused) {
    actAs(201);
    // A try block is used in place of EXPECT_THROW because the status has to be read from the
    // exception. FAIL returns from the test and throws nothing, so the handler below cannot
    // swallow it.
    try {
        run(MoodApi::list(std::nullopt,
                          QDateTime(QDate(2026, 12, 15), QTime(0, 0), Qt::LocalTime)));
        FAIL() << "another account's person was served";
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.status(), 403);
    }
}

TEST_F(StandinClients, TheCalendarCareTeamAndFiguresRead) {
    // The family doctor, the dentist, the ultrasound the clinic booked, and
    // the cardiology visit with its ECG at the same hour, ahead whatever the
    // day.
    const QDateTime today(QDate::currentDate(), QTime(0, 0), Qt::LocalTime);
    // The window starts at midnight and not at the current time, so an appointment earlier today
    // still counts.
    const auto events =
        run(CalendarEventsApi::getEvents(today, today.addDays(14), EventCategory::appointment));
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].details.priceLabel(), QStringLiteral("0 lei"));
    EXPECT_EQ(run(FamilyCareApi::careTeam()).size(), 10u);
    // The flag narrows the same team from ten entries to five.
    EXPECT_EQ(run(FamilyCareApi::careTeam(true)).size(), 5u);
    // From here on the reads concern person 102, whose family history names Ana as the one
    // relative.
    actAs(102);
    const FamilyHistory history = run(FamilyCareApi::familyHistory());
    ASSERT_EQ(history.relatives.size(), 1u);
    EXPECT_EQ(history.relatives[0].name, "Ana Popescu");
    // A month of her inhaler doses, up to yesterday at least.
    const JournalStreak streak = run(StreakApi::get());
    // A lower bound, because whether today already counts depends on the seed and the hour, while
    // the days up to yesterday are certain.
    EXPECT_GE(streak.current, 29);
    EXPECT_TRUE(streak.days.contains(streak.today.addDays(-1)));
    EXPECT_EQ(run(TransparencyApi::publicMonth()).organizations.size(), 2u);
    EXPECT_FALSE(run(TransparencyApi::me()).canManage);
    // The client sends the request even though canManage is false; the refusal arrives as an
    // HttpFailure.
    EXPECT_THROW(run(TransparencyApi::adminSetPolicy(20, {})), HttpFailure);
}

} // namespace

namespace {

// The second unnamed namespace is the same one as above within this source, so the fixture class
// is still visible. The ordinary account goes first, then the manager's, because signInAs replaces
// the identity for all later requests.
TEST_F(StandinClients, OnlyTheManagerWritesTheLedgerAndItsFiguresFollow) {
    EXPECT_THROW(run(TransparencyApi::adminAddEntry({.amountCents = 100, .kind = "cost_service"})),
                 HttpFailure);
    const DonationIntent bank = run(TransparencyApi::donate(
        {.amountCents = 1250, .method = QStringLiteral("bank_transfer"), .showPublicly = false}));
    // A bank transfer is answered with account details and no checkout address. The ASSERT guards
    // the dereference that follows.
    ASSERT_TRUE(bank.bankTransfer);
    EXPECT_EQ(bank.bankTransfer->at("iban"), "RO49AAAA1B31007593840000");
    EXPECT_FALSE(bank.checkoutUrl);

    // This changes the token alone; the active person stays 101, as the fixture set it.
    signInAs("demo2@zivazivu.test");
    const MyImpact manager = run(TransparencyApi::me());
    EXPECT_TRUE(manager.canManage);
    // The 1250 pledged above was sent under the other account, so it does not appear in the
    // manager's own total.
    EXPECT_EQ(manager.totalPaidCents, 0);
    // Read before the new cost is added, so the later check is the old sum plus 4250 whatever the
    // seed holds.
    const qint64 costs = run(TransparencyApi::publicMonth()).costsCents;
    run(TransparencyApi::adminAddEntry({.amountCents = 4250,
                                        .category = QStringLiteral("hosting"),
                                        .kind = "cost_infrastructure"}));
    run(TransparencyApi::adminSetPolicy(12, {}));
    run(TransparencyApi::adminAddOrganization({.name = QStringLiteral("Misiunea Nord"),
                                               .category = QStringLiteral("mission"),
                                               .shareWeight = 1}));
    const PublicMonth month = run(TransparencyApi::publicMonth());
    EXPECT_EQ(month.costsCents, costs + 4250);
    EXPECT_EQ(month.charitySharePercent, 12);
    // A new organization is listed last, hence back().
    EXPECT_EQ(run(TransparencyApi::organizations()).back().name, "Misiunea Nord");
}

} // namespace
