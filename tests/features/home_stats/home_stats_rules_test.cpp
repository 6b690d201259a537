// The stats band's day and age calculations and the attachment count.
#include "features/home_stats/home_stats_rules.h"

#include "services/json_test_util.h"
#include "support/manual_clock.h"
#include "support/scoped_time_zone.h"
#include "support/sync_wait.h"

#include <QCoroSignal>
#include <QTimer>

#include <gtest/gtest.h>

#include <coroutine>
#include <map>
#include <numeric>
#include <stdexcept>

using namespace zivazivu;
using zivazivu::testing::local;
using zivazivu::testing::ScopedTimeZone;
using zivazivu::testing::syncWait;

namespace {

// Checks the calendar arithmetic behind the band and the coroutine that counts attachment kinds.
// The day and age tests are tables of dates around midnight, clock changes and month ends, where
// counting hours or days of fixed length would go wrong. The attachment tests pass in their own
// lookup, which records the ids it is asked for and may answer, throw or hang. Their lambdas are
// coroutines whose captures live in the closure, not in the coroutine frame, so `lookup` and what
// it refers to must outlive the counting.
SymptomEntry noteAt(const QDateTime& time) {
    SymptomEntry note;
    note.name = QStringLiteral("Durere de cap");
    note.createdAt = time;
    return note;
}

TEST(SymptomsPerDay, CountsCalendarDaysAcrossTheSpringForwardNight) {
    const ScopedTimeZone zone("Europe/Bucharest");
    // Clocks went forward on 29 March 2026 at 03:00: that day has 23 hours.
    const QDateTime now = local(2026, 3, 30, 0, 30);
    // Slot 6 is today and slot 0 six days ago, by calendar day and not by hours passed. From 23:30
    // on the 28th to 00:30 on the 30th only 24 hours go by, as the 29th is an hour short, yet that
    // is two days back: slot 4.
    const struct {
        const char* name;
        QDateTime at;
        int slot; // -1: not counted
    } cases[] = {
        {"today at 00:01", local(2026, 3, 30, 0, 1), 6},
        {"yesterday at 23:59", local(2026, 3, 29, 23, 59), 5},
        {"the short day's first minute", local(2026, 3, 29, 0, 1), 5},
        {"the evening before the change", local(2026, 3, 28, 23, 30), 4},
        {"six days ago", local(2026, 3, 24, 0, 0), 0},
        {"seven days ago", local(2026, 3, 23, 23, 59), -1},
        {"tomorrow", local(2026, 3, 31, 8, 0), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A full array is compared, so a note that lands in a second slot, or in any slot when it
        // should be left out, fails too.
        std::array<int, 7> expected{};
        if (c.slot >= 0)
            expected[c.slot] = 1;
        EXPECT_EQ(symptomsPerDay({noteAt(c.at)}, now), expected);
    }
}

TEST(SymptomsPerDay, ReadsAUtcTimeAsItsLocalDay) {
    const ScopedTimeZone zone("Europe/Bucharest");
    const QDateTime lateUtc(QDate(2026, 12, 14), QTime(22, 30), Qt::UTC); // 00:30 on the 15th
    // Bucharest is two hours ahead of UTC in December. The same note is passed twice and counts
    // twice: notes are not merged by name or time.
    const std::array<int, 7> counts =
        symptomsPerDay({noteAt(lateUtc), noteAt(lateUtc)}, local(2026, 12, 15, 9, 0));
    EXPECT_EQ(counts[6], 2);
    EXPECT_EQ(counts[5], 0);
}

TEST(AgeBreakdown, AddsYearsThenMonthsThenCountsDays) {
    // Whole months are added to the birth date and cut to the length of the month: 31 January plus
    // one month is 28 February 2025, a day before 1 March. They count from the birth date, not
    // from a shortened anniversary: 29 February 2024 plus 3 years and 11 months is 29 January
    // 2028, which leaves 30 days to 28 February, not 31.
    const struct {
        QDate birth;
        QDate today;
        AgeBreakdown age; // days, months, years
    } cases[] = {
        {QDate(2000, 1, 15), QDate(2025, 3, 10), {23, 1, 25}},
        {QDate(2025, 1, 31), QDate(2025, 3, 1), {1, 1, 0}},
        {QDate(2024, 1, 31), QDate(2024, 3, 1), {1, 1, 0}},
        {QDate(1988, 3, 21), QDate(2026, 12, 15), {24, 8, 38}},
        {QDate(1990, 6, 1), QDate(2025, 6, 1), {0, 0, 35}},
        {QDate(1990, 6, 2), QDate(2025, 6, 1), {30, 11, 34}},
        {QDate(2024, 2, 29), QDate(2025, 2, 28), {0, 0, 1}},
        {QDate(2024, 2, 29), QDate(2025, 3, 1), {1, 0, 1}},
        {QDate(2024, 2, 29), QDate(2028, 2, 28), {30, 11, 3}},
        {QDate(2024, 3, 31), QDate(2024, 5, 1), {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            (c.birth.toString(Qt::ISODate) + QStringLiteral(" to ") + c.today.toString(Qt::ISODate))
                .toStdString());
        const AgeBreakdown age = ageBreakdown(c.birth, c.today);
        EXPECT_EQ(age, c.age) << age.years << " y " << age.months << " m " << age.days << " d";
        EXPECT_GE(age.days, 0);
    }
}

TEST(DaysToBirthday, CountsCalendarDaysAndMovesTheLeapDay) {
    const ScopedTimeZone zone("Europe/Bucharest");
    // The time of day must not matter: 23:50 on the birthday still gives 0, and 00:10 the day
    // before gives 1. In a common year a birthday on 29 February falls on the 28th, so from 1
    // March 2026 it is 364 days, while from 1 March 2027 the next one is the real 29 February
    // 2028, 365 days away.
    const struct {
        const char* name;
        QDate birth;
        QDateTime now;
        int days;
    } cases[] = {
        {"today", QDate(1990, 12, 15), local(2026, 12, 15, 23, 50), 0},
        {"tomorrow", QDate(1990, 12, 16), local(2026, 12, 15, 0, 10), 1},
        {"in 30 days", QDate(1990, 1, 14), local(2026, 12, 15, 12, 0), 30},
        {"passed yesterday", QDate(1990, 12, 14), local(2026, 12, 15, 12, 0), 364},
        {"over the spring-forward night", QDate(1990, 3, 30), local(2026, 3, 28, 23, 30), 2},
        {"29 February in a common year", QDate(2000, 2, 29), local(2026, 2, 1, 9, 0), 27},
        {"29 February passed, next year common", QDate(2000, 2, 29), local(2026, 3, 1, 9, 0), 364},
        {"29 February passed, next year leap", QDate(2000, 2, 29), local(2027, 3, 1, 9, 0), 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(daysToBirthday(c.birth, c.now), c.days);
    }
}

MedicalDocumentEntry documentWith(std::vector<qint64> attachments) {
    MedicalDocumentEntry document;
    document.attachments = std::move(attachments);
    return document;
}

UploadedMedia mediaOf(qint64 id, const char* mime) {
    UploadedMedia media;
    media.id = id;
    media.mime = QString::fromLatin1(mime);
    return media;
}

TEST(CountAttachmentKinds, CountsEachIdOnceAndLeavesFailuresOut) {
    // The type is matched without regard to case, so 2 counts as a photo. Plain text is neither
    // kind, and 9 is missing from the map so that its lookup throws.
    const std::map<qint64, const char*> kinds{
        {1, "application/pdf"}, {2, "IMAGE/JPEG"}, {3, "image/png"}, {4, "text/plain"}};
    std::vector<qint64> asked;
    const MediaLookup lookup = [&](qint64 id) -> QCoro::Task<UploadedMedia> {
        asked.push_back(id);
        const auto kind = kinds.find(id);
        if (kind == kinds.end())
            throw std::runtime_error("not found");
        co_return mediaOf(id, kind->second);
    };
    const AttachmentCounts counts = syncWait(
        countAttachmentKinds({documentWith({1, 2}), documentWith({2, 3, 9}), documentWith({4})},
                             lookup, std::chrono::seconds(5), kLookupsAtOnce));
    EXPECT_EQ(counts, (AttachmentCounts{1, 2}));
    // Id 2 hangs on two documents but is asked for once. The documents name 9 before 4, so this
    // order also shows that the ids are sorted before the lookups start.
    EXPECT_EQ(asked, (std::vector<qint64>{1, 2, 3, 4, 9}));
}

TEST(CountAttachmentKinds, AHungLookupIsLeftOutOnceItsTimeIsUp) {
    zivazivu::testing::ManualClock clock;
    clock.install();
    QObject never;
    const MediaLookup lookup = [&](qint64 id) -> QCoro::Task<UploadedMedia> {
        // The signal comes only when `never` is destroyed, so this lookup can't end by itself
        // while the test waits for the count.
        if (id == 7)
            co_await qCoro(&never, &QObject::destroyed);
        co_return mediaOf(id, "application/pdf");
    };
    auto counting = countAttachmentKinds({documentWith({6, 7})}, lookup, std::chrono::seconds(20),
                                         kLookupsAtOnceMultiplexed);
    // The time limit has to be pending on the manual clock before the clock is moved on; then 7 is
    // given up and 6, already answered, still counts.
    EXPECT_TRUE(clock.waitForCallIn(std::chrono::seconds(20)));
    clock.advance(std::chrono::seconds(20));
    EXPECT_EQ(syncWait(std::move(counting)), (AttachmentCounts{1, 0}));
}

// Lookups that wait until they are let go, so that those under way can be
// counted.
struct Gate {
    // Handles of the suspended lookups, in the order they began to wait. The gate resumes them but
    // does not own or destroy them.
    std::vector<std::coroutine_handle<>> waiting;

    struct Wait {
        Gate& gate;
        // Never ready, so a lookup always suspends here and stays under way until the gate opens.
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> handle) { gate.waiting.push_back(handle); }
        void await_resume() const {}
    };
    Wait wait() { return {*this}; }
    void open() {
        // The list is taken out before anything is resumed: a lookup that ends can make room for
        // the next, which adds its own handle to `waiting` while this loop runs. One call
        // therefore lets go one round, and newcomers wait for the next.
        for (std::coroutine_handle<> handle : std::exchange(waiting, {}))
            handle.resume();
    }
};

TEST(CountAttachmentKinds, KeepsAsManyLookupsUnderWayAsAllowedAndCountsEveryId) {
    struct Case {
        int atOnce;
        int underWay;
    };
    // 11 distinct ids.
    for (const Case& c : {Case{kLookupsAtOnce, kLookupsAtOnce}, Case{kLookupsAtOnceMultiplexed, 11},
                          Case{20, 11}, Case{1, 1}}) {
        SCOPED_TRACE(c.atOnce);
        Gate gate;
        int underWay = 0;
        int most = 0;
        std::vector<qint64> asked;
        const MediaLookup lookup = [&](qint64 id) -> QCoro::Task<UploadedMedia> {
            asked.push_back(id);
            // Raised before the wait, so `most` also catches a breach of the limit in a later
            // round, not just in the first.
            most = std::max(most, ++underWay);
            co_await gate.wait();
            --underWay;
            co_return mediaOf(id, id % 2 ? "application/pdf" : "image/png");
        };
        std::vector<qint64> ids(11);
        std::iota(ids.begin(), ids.end(), 1);
        // The second document only repeats 3 and 4, so there are still 11 ids to ask for.
        auto counting = countAttachmentKinds({documentWith(ids), documentWith({3, 4})}, lookup,
                                             std::chrono::seconds(5), c.atOnce);
        // The task runs as far as it can before it is first awaited, so the first round is already
        // waiting here: as many as the limit allows, or all 11 if the limit is higher.
        EXPECT_EQ(underWay, c.underWay);
        // Relies on freed places being filled while `open` runs; once nothing waits, every lookup
        // has ended. The odd ids 1 to 11 give 6 PDFs, the even ones 5 photos.
        while (!gate.waiting.empty())
            gate.open();
        EXPECT_EQ(syncWait(std::move(counting)), (AttachmentCounts{6, 5}));
        EXPECT_EQ(most, c.underWay);
        EXPECT_EQ(asked, ids);
    }
}

TEST(CountAttachmentKinds, NoDocumentsNoLookups) {
    int lookups = 0;
    const MediaLookup lookup = [&](qint64 id) -> QCoro::Task<UploadedMedia> {
        ++lookups;
        co_return mediaOf(id, "image/png");
    };
    // A document without attachments is not a special case: the count ends at once with zeros, and
    // the lookup is never called.
    EXPECT_EQ(syncWait(countAttachmentKinds({documentWith({})}, lookup, std::chrono::seconds(1),
                                            kLookupsAtOnceMultiplexed)),
              AttachmentCounts{});
    EXPECT_EQ(lookups, 0);
}

} // namespace
