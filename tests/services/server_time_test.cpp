/*
 * Fixes how server times are read and written. A time without a zone is taken as UTC, a plain date
 * as local midnight, and what is read comes back in local time. parseServerTime throws on
 * unreadable text, parseServerTimeOrNull also accepts a missing or blank value, and
 * serverTimeIfReadable gives none for nonsense too. The expected numbers hold only when the
 * process runs in Bucharest's zone, and tests that depend on the present moment install a manual
 * clock first.
 */
#include "models/read_failure.h"
#include "models/server_time.h"

#include "support/manual_clock.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

const QDateTime kAt0830Utc(QDate(2025, 3, 7), QTime(8, 30), Qt::UTC);

} // namespace

TEST(ServerTime, EveryDesignatorSpellingGivesTheSameInstantInLocalTime) {
    for (const char* text :
         {"2025-03-07T08:30:00", "2025-03-07T08:30:00Z", "2025-03-07T08:30:00z",
          "2025-03-07T10:30:00+02:00", "2025-03-07T10:30:00+0200", " 2025-03-07 08:30:00 "}) {
        SCOPED_TRACE(text);
        const QDateTime parsed = parseServerTime(QString::fromLatin1(text));
        EXPECT_EQ(parsed, kAt0830Utc);
        // QDateTime compares instants, so the check above would also pass for a result left in
        // UTC. The zone and the wall time need checks of their own.
        EXPECT_EQ(parsed.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(parsed.time(), QTime(10, 30)); // Bucharest in March
    }
}

TEST(ServerTime, APlainDateIsLocalMidnight) {
    const QDateTime parsed = parseServerTime(QStringLiteral("2025-03-07"));
    // Read as UTC, the date would come out as 02:00 in Bucharest, and as the evening before in
    // zones west of Greenwich.
    EXPECT_EQ(parsed, QDateTime(QDate(2025, 3, 7), QTime(0, 0), Qt::LocalTime));
}

TEST(ServerTime, KeepsTheFractionAndReadsItAsUtc) {
    const QDateTime parsed = parseServerTime(QStringLiteral("2025-03-07T08:30:00.123456"));
    // QDateTime holds milliseconds, so .123456 is cut to 123.
    EXPECT_EQ(parsed, kAt0830Utc.addMSecs(123));
}

// The failure names the kind only: the text is the server's and may be
// anything of the record.
TEST(ServerTime, TextsThatAreNoTimeFail) {
    // An offset needs its minutes: "+02" fails although "+02:00" and "+0200" are read above.
    // "2025-02-30" has the right shape but names no real day, and empty text is a failure here,
    // not an absent time.
    for (const char* text : {"soon", "Today 8", "2025-03-07T10:30:00+02", "2025-02-30", ""}) {
        SCOPED_TRACE(text);
        try {
            parseServerTime(QString::fromLatin1(text));
            ADD_FAILURE() << "read as a time";
        } catch (const FormatFailure& failure) {
            EXPECT_STREQ(failure.what(), "Invalid date format");
        }
    }
}

TEST(ServerTime, OrNullGivesNoneForNothingAndIfReadableAlsoForNonsense) {
    EXPECT_EQ(parseServerTimeOrNull(nullptr), std::nullopt);
    const boost::json::value null;
    EXPECT_EQ(parseServerTimeOrNull(&null), std::nullopt);
    // Blank text counts as absent, but a number is a failure just like an unreadable word.
    const boost::json::value empty = "", blanks = "   ", word = "xyz", five = 5;
    EXPECT_EQ(parseServerTimeOrNull(&empty), std::nullopt);
    EXPECT_EQ(parseServerTimeOrNull(&blanks), std::nullopt);
    EXPECT_THROW(parseServerTimeOrNull(&word), FormatFailure);
    EXPECT_THROW(parseServerTimeOrNull(&five), FormatFailure);
    const boost::json::value time = "2025-03-07T08:30:00";
    EXPECT_EQ(parseServerTimeOrNull(&time), kAt0830Utc);

    EXPECT_EQ(serverTimeIfReadable(nullptr), std::nullopt);
    EXPECT_EQ(serverTimeIfReadable(&blanks), std::nullopt);
    EXPECT_EQ(serverTimeIfReadable(&word), std::nullopt);
    EXPECT_EQ(serverTimeIfReadable(&five), std::nullopt);
    EXPECT_EQ(serverTimeIfReadable(&time), kAt0830Utc);
}

TEST(ServerTime, LocalDayBoundsRunFromMidnightToTheNextOneAcrossTheClockChange) {
    // Bucharest: the clocks go forward on 29 March 2026 and back on 25 October.
    struct Case {
        // The moment is in UTC and the day is the local one: 21:30 UTC on 1 July is already 00:30
        // on 2 July in Bucharest.
        QDateTime now;
        QDate day;
        qint64 seconds;
    };
    const Case cases[] = {
        {QDateTime(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC), QDate(2026, 3, 29), 23 * 3600},
        {QDateTime(QDate(2026, 10, 25), QTime(20, 0), Qt::UTC), QDate(2026, 10, 25), 25 * 3600},
        {QDateTime(QDate(2026, 7, 1), QTime(21, 30), Qt::UTC), QDate(2026, 7, 2), 24 * 3600},
    };
    for (const Case& c : cases) {
        zivazivu::testing::ManualClock clock(c.now);
        clock.install();
        const auto [start, end] = localDayBounds();
        EXPECT_EQ(start, QDateTime(c.day, QTime(0, 0), Qt::LocalTime))
            << c.day.toString().toStdString();
        // The end is the next local midnight, not the start plus 24 hours. In March that sum would
        // land at 01:00 on the 30th, and in October at 23:00 on the 25th itself.
        EXPECT_EQ(end, QDateTime(c.day.addDays(1), QTime(0, 0), Qt::LocalTime))
            << c.day.toString().toStdString();
        EXPECT_EQ(start.secsTo(end), c.seconds) << c.day.toString().toStdString();
    }
}

TEST(ServerTime, OutgoingForms) {
    const QDateTime local(QDate(2025, 3, 7), QTime(10, 30), Qt::LocalTime);
    EXPECT_EQ(utcInstant(local), "2025-03-07T08:30:00.000Z");
    // The same digits without the Z. parseServerTime reads such a text as UTC, so the instant
    // survives the round trip.
    EXPECT_EQ(naiveUtc(local), "2025-03-07T08:30:00.000");
    EXPECT_EQ(calendarDate(QDate(2025, 3, 7)), "2025-03-07");
    EXPECT_EQ(calendarDate(QDate(33, 3, 7)), "0033-03-07");
    EXPECT_EQ(calendarDate(QDate(33, 3, 7), YearDigits::AsIs), "33-03-07");
}

TEST(ServerTime, OffsetMinutesFollowTheLocalZoneOfTheMoment) {
    zivazivu::testing::ManualClock summer(QDateTime(QDate(2025, 7, 1), QTime(12, 0), Qt::UTC));
    summer.install();
    // Summer time is UTC+3, hence 180; the winter moment below is at UTC+2, hence 120.
    EXPECT_EQ(tzOffsetMinutes(), 180);
    zivazivu::testing::ManualClock winter(QDateTime(QDate(2025, 1, 1), QTime(12, 0), Qt::UTC));
    winter.install();
    EXPECT_EQ(tzOffsetMinutes(), 120);
}
