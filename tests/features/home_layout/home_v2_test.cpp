// The tolerant readers of the server-driven home cards' data maps.
#include "features/home_layout/home_v2.h"

#include "l10n/t.h"
#include "support/scoped_time_zone.h"
#include "theme/glyphs.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

boost::json::value parsed(const char* json) {
    return boost::json::parse(json);
}

TEST(HomeV2Num, ReadsNumbersAndFiniteNumberTextsOnly) {
    // A number may come as JSON or as text, but it has to be finite. 1e400 is valid JSON yet too
    // large for a double, so checking the JSON type alone would let infinity through. Texts such
    // as "nan" and "inf", which many number parsers accept, are refused as well.
    const struct {
        const char* json;
        std::optional<double> number;
    } cases[] = {
        {"12", 12},
        {"7.5", 7.5},
        {R"("12")", 12},
        {R"("7.5")", 7.5},
        {R"("-0.25")", -0.25},
        {R"("abc")", std::nullopt},
        {R"("")", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
        {R"("NaN")", std::nullopt},
        {R"("nan")", std::nullopt},
        {R"("inf")", std::nullopt},
        {R"("-Infinity")", std::nullopt},
        {R"("1e400")", std::nullopt},
        {"0e350", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const boost::json::value value = parsed(c.json);
        EXPECT_EQ(homev2::num(&value), c.number);
    }
    // A null pointer is what Boost.JSON's if_contains gives for a missing key, so a lookup can be
    // passed on without a check.
    EXPECT_EQ(homev2::num(nullptr), std::nullopt);
}

TEST(HomeV2Num, AWholeNumberIsTruncatedTowardZero) {
    // Truncation differs from rounding down for negatives: -3.9 gives -3, not -4. Text is read in
    // the same way, so "4.99" gives 4.
    const boost::json::value down = parsed("-3.9");
    const boost::json::value text = parsed(R"("4.99")");
    // Finite, but beyond every integer type; converting it without a range check would be
    // undefined behaviour.
    const boost::json::value huge = parsed("1e300");
    const boost::json::value notANumber = parsed("0e350");
    EXPECT_EQ(homev2::whole(&down), -3);
    EXPECT_EQ(homev2::whole(&text), 4);
    EXPECT_EQ(homev2::whole(&huge), std::nullopt);
    EXPECT_EQ(homev2::whole(&notANumber), std::nullopt);
}

TEST(HomeV2Readers, ListsAndMapsNeverFail) {
    const boost::json::value mixed = parsed(R"([{"a":1},"x",null])");
    const std::vector<boost::json::object> maps = homev2::list(&mixed);
    // Elements that are not objects become empty maps instead of being dropped, so the result
    // keeps the length and positions of the server's list.
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[0].at("a"), 1);
    EXPECT_TRUE(maps[1].empty());
    EXPECT_TRUE(maps[2].empty());
    const boost::json::value text = parsed(R"("x")");
    EXPECT_TRUE(homev2::list(&text).empty());
    EXPECT_TRUE(homev2::map(&text).empty());
    EXPECT_TRUE(homev2::map(nullptr).empty());
}

TEST(HomeV2ServerTime, ReadsTimesWithoutDesignatorAsUtc) {
    const zivazivu::testing::ScopedTimeZone zone("Europe/Bucharest");
    // Bucharest is two hours ahead of UTC in December, so 05:40 UTC is 07:40 there. All three
    // readable forms in the table name this one instant.
    const QDateTime expected(QDate(2026, 12, 14), QTime(5, 40), Qt::UTC);
    const struct {
        const char* json;
        std::optional<QDateTime> at;
    } cases[] = {
        {R"("2026-12-14T05:40:00")", expected},
        {R"("2026-12-14T05:40:00Z")", expected},
        {R"("2026-12-14T07:40:00+02:00")", expected},
        {R"("")", std::nullopt},
        {"1765690800", std::nullopt},
        {R"("yesterday")", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const boost::json::value value = parsed(c.json);
        const std::optional<QDateTime> at = homev2::serverTime(&value);
        // Stopping on a mismatch also makes the next block sound: when a time was read, an
        // expected one exists to compare it with.
        ASSERT_EQ(at.has_value(), c.at.has_value());
        if (at) {
            EXPECT_EQ(*at, *c.at);
            // Checked apart from the equality, because QDateTime compares instants and would call
            // a UTC value equal to the local one.
            EXPECT_EQ(at->timeSpec(), Qt::LocalTime);
            EXPECT_EQ(at->time(), QTime(7, 40));
        }
    }
}

TEST(HomeV2Measure, WeightOpensTheWeighInAndEveryOtherKindTheVitals) {
    const auto t = T();
    const Glyphs g;
    // An unknown kind such as spo2 and a missing kind share the general label and icon, so a kind
    // newly sent by the server still leads to a usable page.
    const struct {
        std::optional<QString> kind;
        const char* route;
        QString label;
        QString icon;
    } cases[] = {
        {u"weight"_qs, "/bmi", t->weight(), g.weighScale},
        {u"bp"_qs, "/vitals", t->hdBloodPressure(), g.heartPulse},
        {u"glucose"_qs, "/vitals", t->hdGlucose(), g.droplet},
        {u"spo2"_qs, "/vitals", t->hdVitalsTitle(), g.heart},
        {std::nullopt, "/vitals", t->hdVitalsTitle(), g.heart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        EXPECT_EQ(homev2::measureRoute(c.kind), QLatin1String(c.route));
        EXPECT_EQ(homev2::measureLabel(*t, c.kind), c.label);
        EXPECT_EQ(homev2::measureIcon(c.kind), c.icon);
    }
}

} // namespace
