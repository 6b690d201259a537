// The morning check-in's client: today's window between local midnights, the
// latest answer of the day, and a new answer that replaces the old one only
// once it is stored.
#include "services/app_server_fixture.h"
#include "services/sleep_checkin_api.h"
#include "support/local_time.h"

#include "support/manual_clock.h"

#include <stdexcept>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// The stored record as the server returns it. Its id 9 tells it apart from the previous answer, id
// 5.
const char* const kCreated =
    R"({"id":9,"kind":"sleep_quality","start_at":"2026-07-01T05:30:00","value":4,)"
    R"("data":{"scale":4},"source":"manual"})";

class SleepCheckinApiTest : public AppServerTest {
protected:
    SleepCheckinApiTest() { clock.install(); }

    // 8:30 in Bucharest's summer is 05:30 UTC, the start_at that a saved answer must carry.
    ManualClock clock{local(2026, 7, 1, 8, 30).toUTC()};
};

// Bucharest's clocks go forward that night: the day has 23 hours.
class SleepCheckinOnTheClockChangeTest : public AppServerTest {
protected:
    SleepCheckinOnTheClockChangeTest() { clock.install(); }

    ManualClock clock{local(2026, 3, 29, 10, 0).toUTC()};
};

TEST_F(SleepCheckinOnTheClockChangeTest, TodayAsksTheDayBetweenMidnightsAndTakesTheLatestStart) {
    // The latest start, 06:40, stands in the middle, so taking the first or the last row would
    // give the wrong record.
    answer("GET", QStringLiteral("/health/records"),
           R"([{"id":2,"kind":"sleep_quality","start_at":"2026-03-29T05:10:00","value":2},)"
           R"({"id":3,"kind":"sleep_quality","start_at":"2026-03-29T06:40:00","value":4},)"
           R"({"id":1,"kind":"sleep_quality","start_at":"2026-03-28T22:05:00","value":1}])");
    const std::optional<HealthRecord> today = syncWait(SleepCheckinApi::today());
    // The day starts at UTC+2 and ends at UTC+3: from 22:00 UTC on the 28th to 21:00 UTC on the
    // 29th, 23 hours. The colons go out percent-encoded as %3A.
    expectSent(last(), "GET", "/health/records",
               "kind=sleep_quality&from=2026-03-28T22%3A00%3A00.000Z"
               "&to=2026-03-29T21%3A00%3A00.000Z&limit=10",
               "");
    ASSERT_TRUE(today);
    EXPECT_EQ(today->id, 3);
}

TEST_F(SleepCheckinApiTest, TodayWithoutARecordIsNone) {
    answer("GET", QStringLiteral("/health/records"), "[]");
    EXPECT_EQ(syncWait(SleepCheckinApi::today()), std::nullopt);
}

// The order of the two requests is the rule here: the old answer may go only once the new one is
// stored, or a failed creation would leave the day with none.
TEST_F(SleepCheckinApiTest, SaveCreatesTheAnswerAndThenDeletesThePreviousOne) {
    HealthRecord previous;
    previous.id = 5;
    answer("POST", QStringLiteral("/health/records"), kCreated, 201);
    answer("DELETE", QStringLiteral("/health/records/5"), nullptr, 204);
    const HealthRecord created = syncWait(SleepCheckinApi::save(4, previous));
    EXPECT_EQ(created.id, 9);
    ASSERT_EQ(server.requests().size(), 2u);
    // The value is written as a double, 4E0, while the scale stays the integer 4. The 180 minutes
    // are the UTC+3 of the clock's moment.
    expectSent(server.requests()[0], "POST", "/health/records", "",
               R"({"kind":"sleep_quality","start_at":"2026-07-01T05:30:00.000Z",)"
               R"("value":4E0,"data":{"scale":4},"tz_offset_min":180})");
    expectSent(server.requests()[1], "DELETE", "/health/records/5", "", "");
}

TEST_F(SleepCheckinApiTest, AFailedDeletionStillGivesTheNewAnswer) {
    HealthRecord previous;
    previous.id = 5;
    answer("POST", QStringLiteral("/health/records"), kCreated, 201);
    answer("DELETE", QStringLiteral("/health/records/5"), R"({"error":"boom"})", 500);
    // The new answer is already stored at this point, so the failed deletion is swallowed;
    // throwing would tell the caller that nothing was saved. The count below shows that the
    // deletion was tried.
    EXPECT_EQ(syncWait(SleepCheckinApi::save(4, previous)).id, 9);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(SleepCheckinApiTest, AFailedCreationDeletesNothing) {
    HealthRecord previous;
    previous.id = 5;
    answer("POST", QStringLiteral("/health/records"), R"({"error":"boom"})", 500);
    EXPECT_ANY_THROW(syncWait(SleepCheckinApi::save(2, previous)));
    // The one request is the POST: the failure leaves save before any deletion, and the creation
    // is not repeated.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "POST");
}

TEST(SleepCheckinMorning, FourToElevenFiftyNineLocal) {
    struct Case {
        int hour;
        int minute;
        bool morning;
    };
    // The cases stand on both sides of each bound: 4:00 is in and 12:00 is out. The moments are
    // passed in UTC, where 4:00 local is 01:00, so the hour has to be taken after the change to
    // local time.
    for (const Case& c : {Case{3, 59, false}, Case{4, 0, true}, Case{11, 59, true},
                          Case{12, 0, false}, Case{0, 0, false}}) {
        EXPECT_EQ(SleepCheckinApi::isMorning(local(2026, 7, 1, c.hour, c.minute).toUTC()),
                  c.morning)
            << c.hour << ':' << c.minute;
    }
}

} // namespace
