// The explore grid's columns and requests, and the week card's numbers.
#include "features/home_layout/explore_grid.h"
#include "features/home_layout/home_entry_views.h"

#include "l10n/current_locale.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <QVariantMap>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// Checks the explore grid and the week card through the functions that prepare their values,
// without drawing anything. Grid tiles and week cells come back as variant maps, so the tests read
// them by key; bar heights come back as a WeekBars record. Tests that compare displayed text set
// the locale to English first. Most cases sit in tables, and the trace in each loop tells which
// row failed.
TEST(ExploreGrid, ColumnsFollowTheWidth) {
    const struct {
        double width;
        int columns;
    } cases[] = {{100, 2}, {359, 2}, {360, 2}, {539, 2}, {540, 3}, {1079, 5}, {1080, 6}, {3000, 6}};
    // The expected counts agree with the width divided by 180, rounded down and held between 2 and
    // 6. So 539 gives 2, 540 gives 3, 1079 gives 5, and 3000 stops at 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(exploreColumns(c.width), c.columns);
    }
}

TEST(ExploreGrid, EachTileOpensItsAreaAndLeavesItsRequest) {
    CurrentLocale::set(QLocale(u"en"_s));
    // Rows are matched to tiles by position, so the order here is part of the check. Two tiles
    // open a route but carry an empty request, and hosted tiles use a bare name without a leading
    // slash.
    const struct {
        const char* picture;
        const char* route;
        const char* request;
        bool hosted;
    } expected[] = {
        {"medicamente", "/medications", "/medications", false},
        {"medici", "/care-team", "/care-team", false},
        {"greutate", "/bmi", "", false},
        {"mindfulness", "/mindfulness", "/mindfulness", false},
        {"sistem_imunitar", "/immunity", "", false},
        {"istoric_medical", "/medical-history", "/medical-history", false},
        {"documente", "/documents", "/documents", false},
        {"rapoarte", "/reports", "/reports", false},
        {"somn", "/sleep", "/sleep", false},
        {"activitate", "/activity", "/activity", false},
        {"vaccinuri", "immunizations", "immunizations", true},
        {"alergii", "allergies", "allergies", true},
    };
    const QVariantList tiles = exploreTiles();
    // A fatal check, because the loop below uses the tile index to read the expected table and
    // would run past its end if there were more tiles.
    ASSERT_EQ(tiles.size(), int(std::size(expected)));
    for (int i = 0; i < tiles.size(); ++i) {
        const QVariantMap tile = tiles[i].toMap();
        SCOPED_TRACE(expected[i].picture);
        EXPECT_EQ(tile.value(u"picture"_s), QString::fromLatin1(expected[i].picture));
        EXPECT_EQ(tile.value(u"route"_s), QString::fromLatin1(expected[i].route));
        EXPECT_EQ(tile.value(u"request"_s), QString::fromLatin1(expected[i].request));
        EXPECT_EQ(tile.value(u"hosted"_s).toBool(), expected[i].hosted);
        EXPECT_FALSE(tile.value(u"title"_s).toString().isEmpty());
    }
    EXPECT_EQ(tiles[4].toMap().value(u"subtitle"_s), u"Labs · Watch · Symptoms"_s);
    EXPECT_EQ(tiles[11].toMap().value(u"hostedTitle"_s), u"Allergies and intolerances"_s);
}

TEST(WeekNumbers, ValueRules) {
    CurrentLocale::set(QLocale(u"en"_s));
    // Minutes are dropped once there is a full hour: 450 minutes are 7.5 hours and show as 7h.
    EXPECT_EQ(weekDuration(450), u"7h"_s);
    EXPECT_EQ(weekDuration(45), u"45m"_s);
    EXPECT_EQ(weekDuration(0), u"0"_s);
    EXPECT_EQ(weekThousands(999), u"999"_s);
    // A whole thousand has no decimal, while 8456 rounds to one decimal as 8.5k.
    EXPECT_EQ(weekThousands(1000), u"1k"_s);
    EXPECT_EQ(weekThousands(8456), u"8.5k"_s);
    EXPECT_EQ(weekThousands(12345), u"12.3k"_s);
    EXPECT_EQ(weekDays(4, 7), u"4/7"_s);
    EXPECT_EQ(weekDays(4, 14), u"4/14"_s);
    // Zero stands alone, without the number of days after it.
    EXPECT_EQ(weekDays(0, 7), u"0"_s);
}

TEST(WeekNumbers, UnknownKeysAreDroppedAndNotedDaysDefaultToSeven) {
    CurrentLocale::set(QLocale(u"en"_s));
    const HomeWidget week{u"week"_s, boost::json::parse(R"({"all": [
        {"key": "noted_days", "value": 4}, {"key": "garden", "value": 3},
        {"key": "sleep_avg_min", "value": 0}]})")
                                         .as_object()};
    // Three entries go in and two cells come out, as "garden" is unknown. The noted days give no
    // period, so 4 is shown out of 7, and the sleep average of 0 keeps its cell but is flagged as
    // zero.
    const QVariantList cells = homeEntryView(week).value(u"cells"_s).toList();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0].toMap().value(u"value"_s), u"4/7"_s);
    EXPECT_FALSE(cells[0].toMap().value(u"zero"_s).toBool());
    EXPECT_TRUE(cells[1].toMap().value(u"zero"_s).toBool());
}

// Copies each object out, since the parsed value ends with this function. The text must be an
// array of objects, or the Boost.JSON accessors throw.
std::vector<boost::json::object> days(const char* json) {
    std::vector<boost::json::object> out;
    const boost::json::value parsed = boost::json::parse(json);
    for (const auto& v : parsed.as_array())
        out.push_back(v.as_object());
    return out;
}

TEST(WeekBars, Fractions) {
    const struct {
        const char* name;
        const char* week;
        std::optional<double> target;
        // An empty optional marks a day that has no value; it still takes a place in the list.
        std::vector<std::optional<double>> fractions;
        std::optional<double> targetFraction;
    } cases[] = {
        {"all zero, no target",
         R"([{"value": 0}, {"value": 0}])",
         std::nullopt,
         {0.6, 0.6},
         std::nullopt},
        // lo = v·0.92, hi = v·1.03: (v − lo) ÷ (hi − lo) = 0.08 ÷ 0.11.
        {"equal values",
         R"([{"value": 120}, {"value": 120}])",
         std::nullopt,
         {0.08 / 0.11, 0.08 / 0.11},
         std::nullopt},
        {"target far above",
         R"([{"value": 10}, {"value": 11}])",
         1000.0,
         {0.08, 0.08},
         (1000 - 9.2) / (1030 - 9.2)},
        {"missing value among numbers",
         R"([{"value": 100}, {}, {"value": 200}])",
         std::nullopt,
         // (100 − 92) ÷ 114 lies under the floor.
         {0.08, std::nullopt, (200 - 92.0) / (206 - 92.0)},
         std::nullopt},
    };
    // The range runs from 0.92 of the smallest number to 1.03 of the largest, target included, and
    // a bar is never lower than 0.08. With values 10 and 11 and target 1000, the range is 9.2 to
    // 1030, so 10 gives about 0.0008 and is raised to 0.08.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WeekBars bars = weekBars(days(c.week), c.target);
        ASSERT_EQ(bars.bars.size(), c.fractions.size());
        for (std::size_t i = 0; i < c.fractions.size(); ++i) {
            // Presence is compared before either optional is dereferenced below.
            ASSERT_EQ(bars.bars[i].fraction.has_value(), c.fractions[i].has_value());
            if (c.fractions[i]) {
                EXPECT_NEAR(*bars.bars[i].fraction, *c.fractions[i], 1e-9);
            }
        }
        EXPECT_TRUE(bars.bars.back().last);
        ASSERT_EQ(bars.targetFraction.has_value(), c.targetFraction.has_value());
        if (c.targetFraction) {
            EXPECT_NEAR(*bars.targetFraction, *c.targetFraction, 1e-9);
        }
    }
    // A gap keeps its place only beside real numbers; when no day has a number, the whole list is
    // empty.
    EXPECT_TRUE(weekBars(days(R"([{}, {"value": "x"}])"), std::nullopt).bars.empty());
}

} // namespace
