// Readers of the vitals, sleep, activity, weigh-in, mood and streak models.
#include "models/activity_entry.h"
#include "models/bmi_entry.h"
#include "models/journal_streak.h"
#include "models/mood_entry.h"
#include "models/read_failure.h"
#include "models/sleep_entry.h"
#include "models/vitals_entry.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// as_object() throws when the text holds anything but an object, so a mistyped literal ends the
// test instead of reading as an empty map.
boost::json::object parse(std::string_view text) {
    return boost::json::parse(text).as_object();
}

// QDateTime compares instants and not zones, so these UTC values can be held against entries kept
// in local time.
QDateTime utc(int y, int m, int d, int h, int min) {
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}

TEST(VitalsEntryRead, FallsBackToTheOlderKeysOnlyWhenTheFirstIsAbsentOrNull) {
    const VitalsEntry older = VitalsEntry::fromMap(parse(
        R"({"systolic":120,"diastolic":80.9,"bp_sys":null,"created_at":"2025-03-01T07:00:00"})"));
    // bp_sys is there but null, which counts as absent, so the older systolic key supplies the
    // 120.
    EXPECT_EQ(older.systolic, 120);
    // A fraction is cut off and not rounded: 80.9 reads as 80, where rounding would give 81.
    EXPECT_EQ(older.diastolic, 80);
    EXPECT_EQ(older.source, "manual");
    // A missing id stays empty, so an entry without one can be told from an entry with id 0.
    EXPECT_EQ(older.id, std::nullopt);
    const VitalsEntry both = VitalsEntry::fromMap(
        parse(R"({"bp_sys":130,"systolic":120,"measured_at":"2025-03-01T07:00:00"})"));
    // With both keys filled, bp_sys wins: 130 and not 120.
    EXPECT_EQ(both.systolic, 130);
    // A measurement that was not sent reads as zero, the value the writer leaves out again.
    EXPECT_EQ(both.pulse, 0);
    EXPECT_EQ(both.spo2, 0.0);
}

// The text is pasted into JSON source as it stands. A \\n in the table is therefore a backslash
// and an n in the literal, which the JSON parser turns into a real line break before the time is
// read.
struct ReadingTime {
    const char* text;
    std::optional<QDateTime> instant; // none: the read fails
};

class VitalsReadingTime : public ::testing::TestWithParam<ReadingTime> {};

TEST_P(VitalsReadingTime, IsUtcUnlessItCarriesAZone) {
    const auto map = parse(std::string(R"({"measured_at":")") + GetParam().text + "\"}");
    // The key is present and holds a string, so a time that cannot be read is a FormatFailure; a
    // missing time is a TypeFailure. The return matters, since the lines below would dereference
    // an empty optional.
    if (!GetParam().instant) {
        EXPECT_THROW(VitalsEntry::fromMap(map), FormatFailure) << GetParam().text;
        return;
    }
    const VitalsEntry entry = VitalsEntry::fromMap(map);
    EXPECT_EQ(entry.measuredAt, *GetParam().instant) << GetParam().text;
    // Equality above ignores the zone, so the conversion to local time needs a check of its own.
    EXPECT_EQ(entry.measuredAt.timeSpec(), Qt::LocalTime);
}

// The table pins down what is let through at the edges. Seconds may be missing, but a date alone
// fails. An offset works with or without its colon, and 07:00 at +02:00 is 05:00 UTC. A trailing
// space is accepted and a leading one is not; a lower-case z fails. A line break at the end passes
// after a numeric offset, but fails after a bare time or a Z.
INSTANTIATE_TEST_SUITE_P(
    Texts, VitalsReadingTime,
    ::testing::Values(ReadingTime{"2025-03-01T07:00:00", utc(2025, 3, 1, 7, 0)},
                      ReadingTime{"2025-03-01T07:00:00Z", utc(2025, 3, 1, 7, 0)},
                      ReadingTime{"2025-03-01T07:00:00+02:00", utc(2025, 3, 1, 5, 0)},
                      ReadingTime{"2025-03-01T07:00:00+0200", utc(2025, 3, 1, 5, 0)},
                      ReadingTime{"2025-03-01T07:00:00z", std::nullopt},
                      ReadingTime{"2025-03-01", std::nullopt},
                      ReadingTime{" 2025-03-01T07:00:00", std::nullopt},
                      ReadingTime{"2025-03-01T07:00", utc(2025, 3, 1, 7, 0)},
                      ReadingTime{"2025-03-01 07:00:00 ", utc(2025, 3, 1, 7, 0)},
                      ReadingTime{"2025-03-01T07:00:00 Z", utc(2025, 3, 1, 7, 0)},
                      ReadingTime{"2025-03-01T07:00:00+02:00\\n", utc(2025, 3, 1, 5, 0)},
                      ReadingTime{"2025-03-01T07:00:00\\n", std::nullopt},
                      ReadingTime{"2025-03-01T07:00:00Z\\n", std::nullopt},
                      ReadingTime{"2025-03-01T07:00:00z\\n", std::nullopt},
                      ReadingTime{"2025-03-01T07:00:00\u00e9", std::nullopt}));

TEST(VitalsEntryRead, FailsOnAMissingTimeAndOnValuesOfAnotherType) {
    // Every measurement may be missing, but an entry without any time is refused, not given a
    // default one.
    EXPECT_THROW(VitalsEntry::fromMap(parse(R"({"pulse":72})")), TypeFailure);
    EXPECT_THROW(
        VitalsEntry::fromMap(parse(R"({"pulse":"72","measured_at":"2025-03-01T07:00:00"})")),
        TypeFailure);
    // The id is stricter than the measurements: Boost.JSON parses 4.0 as a double, and that is
    // refused here, while a diastolic of 80.9 is accepted and cut.
    EXPECT_THROW(VitalsEntry::fromMap(parse(R"({"id":4.0,"measured_at":"2025-03-01T07:00:00"})")),
                 TypeFailure);
}

TEST(VitalsEntryWrite, SendsOnlyTheMeasurementsAboveZero) {
    VitalsEntry entry;
    entry.systolic = 120;
    entry.diastolic = 80;
    // NaN compares false with every number, so it is not above zero and the glucose has to stay
    // out of the output.
    entry.glucose = std::nan("");
    entry.spo2 = 96.5;
    // Writing rounds where reading cuts: 96.5 goes out as 97. The whole text is compared, so a key
    // for the unset pulse or for the NaN would fail the test, as would another key order.
    EXPECT_EQ(boost::json::serialize(entry.toJson()), R"({"bp_sys":120,"bp_dia":80,"spo2":97})");
}

TEST(TrackingRead, IntegerFieldsTakeOnlyJsonIntegers) {
    // 1200.0 is a whole number, but the JSON parser makes it a double, so the step count refuses
    // it.
    EXPECT_THROW(
        ActivityEntry::fromMap(parse(R"({"date":"2025-03-01","steps":1200.0,)"
                                     R"("source":"manual","created_at":"2025-03-01T20:00:00"})")),
        TypeFailure);
    const ActivityEntry day = ActivityEntry::fromMap(parse(
        R"({"date":"2025-03-01","steps":1200,"source":"fit","created_at":"2025-03-01T20:00:00"})"));
    // A day without a time becomes local midnight, not UTC midnight, which could fall on another
    // calendar day for the user.
    EXPECT_EQ(day.date, QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(day.steps, 1200);
    EXPECT_EQ(day.calories, std::nullopt);
}

TEST(TrackingRead, RequiredKeysFailTheRead) {
    EXPECT_THROW(BmiEntry::fromMap(parse(R"({"weight_kg":72.5})")), TypeFailure);
    // Start, end, duration and source together are still not enough for a sleep entry.
    EXPECT_THROW(SleepEntry::fromMap(parse(R"({"start_at":"2025-03-01T21:00:00",)"
                                           R"("end_at":"2025-03-02T05:00:00","duration_min":480,)"
                                           R"("source":"manual"})")),
                 TypeFailure);
    // The weight is sent as the integer 72: a field for fractions takes whole numbers too, while
    // an integer field refuses 1200.0.
    const BmiEntry weighIn = BmiEntry::fromMap(
        parse(R"({"weight_kg":72,"bmi":23.4,"created_at":"2025-03-01T07:00:00"})"));
    EXPECT_EQ(weighIn.weightKg, 72.0);
    EXPECT_EQ(weighIn.heightCm, std::nullopt);
    // Boost.JSON writes doubles with an exponent, so 7.2E1 shows that 72 was stored as a double.
    // The missing height is left out, not written as null.
    EXPECT_EQ(boost::json::serialize(weighIn.toJson()), R"({"weight_kg":7.2E1,"bmi":2.34E1})");
}

TEST(MoodEntryRead, ReadsTagsFromAListOrTheOlderCommaText) {
    // The fragment brings its own leading comma, so an empty one gives a valid object with no tags
    // key at all.
    const auto tagsOf = [](std::string_view tags) {
        return MoodEntry::fromMap(
                   parse(std::string(R"({"id":1,"created_at":"2025-03-01T08:00:00")") +
                         std::string(tags) + "}"))
            .tags;
    };
    // The text splits into " calm", " " and " tired "; each piece is trimmed, and the blank one in
    // the middle is dropped.
    EXPECT_EQ(tagsOf(R"(,"tags":" calm, , tired ")"),
              QStringList({QStringLiteral("calm"), QStringLiteral("tired")}));
    EXPECT_EQ(tagsOf(R"(,"tags":["a",3])"),
              QStringList({QStringLiteral("a"), QStringLiteral("3")}));
    // An empty text, a missing key and a plain number all give an empty list, so odd tags do not
    // cost the user the entry.
    EXPECT_TRUE(tagsOf(R"(,"tags":"")").isEmpty());
    EXPECT_TRUE(tagsOf("").isEmpty());
    EXPECT_TRUE(tagsOf(R"(,"tags":5)").isEmpty());
}

TEST(MoodEntryRead, DefaultsTheMoodAndRequiresItsTime) {
    const MoodEntry unnamed =
        MoodEntry::fromMap(parse(R"({"id":1,"created_at":"2025-03-01T08:00:00"})"));
    EXPECT_EQ(unnamed.mood, "Unknown");
    EXPECT_EQ(unnamed.createdAt, utc(2025, 3, 1, 8, 0));
    // A mood sent as a number is turned into its text, so 7 reads as "7" and does not fall back to
    // the default.
    EXPECT_EQ(
        MoodEntry::fromMap(parse(R"({"id":1,"mood":7,"created_at":"2025-03-01T08:00:00"})")).mood,
        "7");
    EXPECT_THROW(MoodEntry::fromMap(parse(R"({"id":1})")), TypeFailure);
}

TEST(JournalStreakRead, SkipsDaysThatAreNotTextsAndFailsOnMalformedDates) {
    const JournalStreak streak = JournalStreak::fromJson(
        parse(R"({"current":2.0,"logged_today":false,"today_count":0,"today":"2025-03-02",)"
              R"("days":["2025-03-01",null,"2025-03-02"]})"));
    // The streak count accepts 2.0, unlike the step count of an activity entry.
    EXPECT_EQ(streak.current, 2);
    // The null between the two dates is skipped and does not fail the read, so three elements
    // leave two days.
    EXPECT_EQ(streak.days.size(), 2);
    // Only the calendar day counts: one minute before midnight on 1 March still matches that day.
    EXPECT_TRUE(streak.isLogged(QDateTime(QDate(2025, 3, 1), QTime(23, 59), Qt::LocalTime)));
    EXPECT_FALSE(streak.isLogged(QDateTime(QDate(2025, 3, 3), QTime(0, 0), Qt::LocalTime)));
    // "2025-03" is a text without a day, hence a FormatFailure; below, logged_today is missing,
    // hence a TypeFailure and no silent false.
    EXPECT_THROW(JournalStreak::fromJson(parse(
                     R"({"current":2,"logged_today":false,"today_count":0,"today":"2025-03"})")),
                 FormatFailure);
    EXPECT_THROW(
        JournalStreak::fromJson(parse(R"({"current":2,"today_count":0,"today":"2025-03-02"})")),
        TypeFailure);
}

} // namespace
