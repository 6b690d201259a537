/*
 * Checks the reading rules that turn JSON values into text, numbers, flags and times. The text and
 * time rules run as tables of cases, where a parameterized test takes one row at a time; the
 * number and optional rules read keys of one small object. The time cases build their expected
 * values with the local and utc helpers, because a read time must match in its kind as well as in
 * its instant.
 */
#include "models/json_read.h"
#include "services/json_test_util.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::jsonObject;
using zivazivu::testing::local;
using zivazivu::testing::utc;

namespace {

// A row pairs JSON source with the text expected from its parsed value, so strings need their JSON
// quotes in the first field.
struct TextFormCase {
    const char* json;
    const char* text;
};

class TextFormTest : public ::testing::TestWithParam<TextFormCase> {};

TEST_P(TextFormTest, WritesTheValueAsText) {
    EXPECT_EQ(json::textForm(boost::json::parse(GetParam().json)), QString::fromUtf8(GetParam().text));
}

// The text form is not JSON: strings lose their quotes even inside lists and objects, keys are
// bare, and a space follows commas and colons. Whole reals keep ".0", so 2.0 stays distinct from
// 2. Null becomes the word "null" instead of none.
INSTANTIATE_TEST_SUITE_P(Values, TextFormTest,
                         ::testing::Values(TextFormCase{"5", "5"}, TextFormCase{"-3", "-3"},
                                           TextFormCase{"2.0", "2.0"}, TextFormCase{"1.5", "1.5"},
                                           TextFormCase{"1e21", "1e+21"},
                                           TextFormCase{"true", "true"},
                                           TextFormCase{"null", "null"},
                                           TextFormCase{R"("ană")", "ană"},
                                           TextFormCase{"[1,\"a\"]", "[1, a]"},
                                           TextFormCase{R"({"a":1})", "{a: 1}"}));

TEST(JsonRead, TruncatesNumbersTowardZeroAndClampsHugeOnes) {
    const auto map = jsonObject(R"({"a": 41.9, "b": -2.7, "c": 1e300, "d": "5"})");
    EXPECT_EQ(json::requiredTruncated(map, "a"), 41);
    EXPECT_EQ(json::requiredTruncated(map, "b"), -2);
    // A number beyond the range is clamped to the largest qint64 here and does not fail, unlike in
    // json::integer. Texts and missing keys still raise TypeFailure.
    EXPECT_EQ(json::requiredTruncated(map, "c"), std::numeric_limits<qint64>::max());
    EXPECT_THROW(json::requiredTruncated(map, "d"), json::TypeFailure);
    EXPECT_THROW(json::requiredTruncated(map, "missing"), json::TypeFailure);
}

TEST(JsonRead, OptionalRulesGiveNoneForAbsentAndNullAndFailOnOtherTypes) {
    const auto map = jsonObject(R"({"n": null, "s": "x", "i": 3, "r": 3.0})");
    EXPECT_EQ(json::optString(map, "n"), std::nullopt);
    EXPECT_EQ(json::optString(map, "absent"), std::nullopt);
    EXPECT_EQ(json::optString(map, "s"), QStringLiteral("x"));
    EXPECT_THROW((void)json::optString(map, "i"), json::TypeFailure);
    EXPECT_EQ(json::optInteger(map, "i"), 3);
    // 3.0 is stored as a real, and optInteger refuses it although it has no fraction. The reverse
    // is allowed: optReal reads the integer 3 as 3.0.
    EXPECT_THROW((void)json::optInteger(map, "r"), json::TypeFailure);
    EXPECT_EQ(json::optReal(map, "i"), 3.0);
    EXPECT_THROW((void)json::optArray(map, "s"), json::TypeFailure);
}

TEST(JsonRead, FlagIsTrueOnlyForTheLiteralTrue) {
    const auto map = jsonObject(R"({"t": true, "one": 1, "text": "true", "f": false})");
    EXPECT_TRUE(json::flag(map, "t"));
    EXPECT_FALSE(json::flag(map, "one"));
    EXPECT_FALSE(json::flag(map, "text"));
    EXPECT_FALSE(json::flag(map, "f"));
    EXPECT_FALSE(json::flag(map, "absent"));
}

// An expected value of none means that the text must be refused.
struct IsoCase {
    const char* text;
    std::optional<QDateTime> expected;
};

class ParseIsoTest : public ::testing::TestWithParam<IsoCase> {};

TEST_P(ParseIsoTest, ReadsTheTextAsTheServerWritesIt) {
    const std::optional<QDateTime> parsed = json::parseIso(QString::fromUtf8(GetParam().text));
    // Must stop the test on a mismatch, because the comparisons below read both optionals.
    ASSERT_EQ(parsed.has_value(), GetParam().expected.has_value()) << GetParam().text;
    if (parsed) {
        EXPECT_EQ(*parsed, *GetParam().expected) << GetParam().text;
        // Equality of QDateTime compares the instants only, so a local time and a UTC time for the
        // same moment would pass. The time spec is therefore compared separately.
        EXPECT_EQ(parsed->timeSpec(), GetParam().expected->timeSpec()) << GetParam().text;
    }
}

// A text without a zone is local time, and a bare date is local midnight. An offset is converted
// to UTC: 10:30 at +02:00 and 05:00 at -03:30 are both 08:30. Digits after the milliseconds are
// cut, so .123456 leaves 123. A day outside the calendar and a date with a zone but no time are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIsoTest,
    ::testing::Values(IsoCase{"2025-03-04", local(2025, 3, 4)},
                      IsoCase{"2025-03-04T08:30:00", local(2025, 3, 4, 8, 30)},
                      IsoCase{"2025-03-04 08:30", local(2025, 3, 4, 8, 30)},
                      IsoCase{"2025-03-04T08:30:00Z", utc(2025, 3, 4, 8, 30)},
                      IsoCase{"2025-03-04T10:30:00+02:00", utc(2025, 3, 4, 8, 30)},
                      IsoCase{"2025-03-04T10:30:00+0200", utc(2025, 3, 4, 8, 30)},
                      IsoCase{"2025-03-04T05:00:00-03:30", utc(2025, 3, 4, 8, 30)},
                      IsoCase{"2025-03-04T08:30:00.123456Z",
                              QDateTime(QDate(2025, 3, 4), QTime(8, 30, 0, 123), Qt::UTC)},
                      IsoCase{"2025-02-30", std::nullopt}, IsoCase{"soon", std::nullopt},
                      IsoCase{"2025-03-04Z", std::nullopt}, IsoCase{"", std::nullopt}));

} // namespace
