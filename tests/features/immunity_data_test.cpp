// Reading the immune state: what every key gives, and the answers that must
// fail as a whole.
#include "features/immunity/immunity_data.h"

#include "models/read_failure.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// Parses a JSON text and hands the object to the reader whose result the tests inspect. Between
// them they draw the line between what is forgiven and what is not: an absent key gives a default,
// some values of the wrong kind fall back to one too, and others make the whole read throw.
// Parsing throws as well on malformed text, so the samples meant to fail in the reader have to be
// valid JSON objects.
ImmunityData read(std::string_view json) {
    return ImmunityData::fromJson(boost::json::parse(json).as_object());
}

} // namespace

TEST(ImmunityData, AnEmptyAnswerReadsAsAPersonWithNoData) {
    // No key is required at the top level. Figures that may be unknown come out unset rather than
    // 0, such as today's stress or the usual recovery days, while the count of episodes and the
    // rings start at 0. The watch counts as primary even though it is not available.
    const ImmunityData data = read("{}");
    EXPECT_EQ(data.level, ImmunityLevel::equilibrium);
    EXPECT_FALSE(data.luteal);
    EXPECT_TRUE(data.states.days.empty());
    EXPECT_TRUE(data.states.counts.empty());
    EXPECT_FALSE(data.states.today.stress);
    EXPECT_FALSE(data.states.today.rested);
    EXPECT_TRUE(data.meds.empty());
    EXPECT_FALSE(data.capacity);
    EXPECT_FALSE(data.watch.available);
    EXPECT_TRUE(data.watch.primary);
    EXPECT_TRUE(data.signals_.empty());
    EXPECT_FALSE(data.episode);
    EXPECT_TRUE(data.labs.items.empty());
    EXPECT_TRUE(data.labs.missing.isEmpty());
    EXPECT_TRUE(data.conditions.isEmpty());
    EXPECT_TRUE(data.symptoms.week.empty());
    EXPECT_TRUE(data.symptoms.months.empty());
    EXPECT_EQ(data.symptoms.episodes_12m, 0);
    EXPECT_FALSE(data.symptoms.avg_episode_days);
    EXPECT_TRUE(data.recovery.past.empty());
    EXPECT_FALSE(data.recovery.usual_days);
    EXPECT_EQ(data.recovery.resilience, u"unknown"_s);
    EXPECT_FALSE(data.recovery.see_doctor);
    for (const ImmunityRing& ring : data.rings.list()) {
        EXPECT_EQ(ring.part, 0);
        EXPECT_EQ(ring.of, 0);
    }
}

TEST(ImmunityData, OnlyTheExactNameOfALevelCounts) {
    // The match is case-sensitive, and anything else, be it an unknown word, a number or null,
    // gives equilibrium without failing. A number is not taken as an index into the levels.
    const struct {
        const char* json;
        ImmunityLevel level;
    } cases[] = {
        {R"({"level":"acute"})", ImmunityLevel::acute},
        {R"({"level":"vulnerability"})", ImmunityLevel::vulnerability},
        {R"({"level":"convalescence"})", ImmunityLevel::convalescence},
        {R"({"level":"Acute"})", ImmunityLevel::equilibrium},
        {R"({"level":2})", ImmunityLevel::equilibrium},
        {R"({"level":null})", ImmunityLevel::equilibrium},
        {R"({"level":"sick"})", ImmunityLevel::equilibrium},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(read(c.json).level, c.level);
    }
}

TEST(ImmunityData, OptionalGroupsOfAnotherKindAreNoneAndWatchFlagsReadExactly) {
    // A capacity or episode of the wrong kind is treated as not given, whereas a watch that is a
    // list fails the whole read in the test below.
    const ImmunityData data =
        read(R"({"capacity":[1],"episode":"day 3","watch":{"primary":null}})");
    EXPECT_FALSE(data.capacity);
    EXPECT_FALSE(data.episode);
    EXPECT_TRUE(data.watch.primary);
    EXPECT_FALSE(read(R"({"watch":{"primary":false,"available":true}})").watch.primary);
    // Only the literals true and false move a flag off its default. A 0 leaves `primary` true and
    // a 1 leaves `available` false, so numbers are not read as truth values.
    EXPECT_TRUE(read(R"({"watch":{"primary":0,"available":1}})").watch.primary);
    EXPECT_FALSE(read(R"({"watch":{"available":1}})").watch.available);
}

TEST(ImmunityData, AnswersThatDoNotReadFailAsAWhole) {
    // One bad entry deep in a list fails the answer instead of being dropped, so a caller never
    // gets part of it. The causes are a value of the wrong kind, a required key left out, and a
    // date that does not parse or, like 30 February, does not exist. The type of the exception is
    // left open.
    const struct {
        const char* name;
        const char* json;
    } cases[] = {
        {"watch as a list", R"({"watch":[]})"},
        {"a signal that is no object", R"({"signals":{"rhr":3}})"},
        {"a signal without a value", R"({"signals":{"rhr":{"baseline":60}}})"},
        {"a lab without measured_at", R"({"labs":{"items":[{"kind":"crp","value":2}]}})"},
        {"a lab with an unparsable date",
         R"({"labs":{"items":[{"kind":"crp","value":2,"measured_at":"yesterday"}]}})"},
        {"a lab kind that is a number",
         R"({"labs":{"items":[{"kind":1,"value":2,"measured_at":"2026-03-01"}]}})"},
        {"a past recovery without start", R"({"recovery":{"past":[{"bounce_days":5}]}})"},
        {"days_taken_7 as a text", R"({"meds":[{"name":"D3","days_taken_7":"3"}]})"},
        {"a medicine that is no object", R"({"meds":["D3"]})"},
        {"a month without its month", R"({"symptoms":{"months":[{"episode":true}]}})"},
        {"a week of null", R"({"symptoms":{"week":{"fog":null}}})"},
        {"a count of null", R"({"states":{"counts":{"fog":null}}})"},
        {"rested as a text", R"({"states":{"today":{"rested":"yes"}}})"},
        {"a missing kind that is a number", R"({"labs":{"missing":[3]}})"},
        {"labs as a list", R"({"labs":[]})"},
        {"a ring that is a number", R"({"rings":{"labs":4}})"},
        {"a day that does not read", R"({"states":{"days":["2026-02-30"]}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_ANY_THROW(read(c.json));
    }
}

TEST(ImmunityData, NumbersTruncateAndNullsStayGaps) {
    const ImmunityData data = read(R"({
        "meds":[{"days_taken_7":2.7}],
        "states":{"stress":[3,null,2],"days":["2026-03-01"],"today":{"stress":4,"rested":false}},
        "signals":{"rhr":{"value":68.4,"baseline":62,"series":[{"value":61},{"value":null},{}]}},
        "symptoms":{"months":[{"month":"2026-03","episode":true},{"month":"2026-04"}],
                    "week":{"fog":[true,1,false]}},
        "labs":{"items":[{"kind":"crp","value":2,"measured_at":"2026-03-01T08:10:00"}]}
    })");
    // 2.7 is cut to 2, not rounded to 3. A medicine without category or effect is still read, with
    // the general words in their place.
    EXPECT_EQ(data.meds.at(0).days_taken_7, 2);
    EXPECT_EQ(data.meds.at(0).category, u"other"_s);
    EXPECT_EQ(data.meds.at(0).effect, u"supplement"_s);
    // The null keeps its place, so the values after it don't move up by one. The list is also not
    // cut to the single entry in `days`.
    ASSERT_EQ(data.states.stress.size(), 3u);
    EXPECT_EQ(data.states.stress[0], 3);
    EXPECT_FALSE(data.states.stress[1]);
    EXPECT_EQ(data.states.today.stress, 4);
    // A given false differs from an absent answer, which leaves `rested` unset.
    EXPECT_EQ(data.states.today.rested, false);
    const ImmunitySignal& rhr = data.signals_.at(0);
    EXPECT_EQ(rhr.key, u"rhr"_s);
    EXPECT_EQ(rhr.delta, 0);
    ASSERT_EQ(rhr.series.size(), 3u);
    EXPECT_EQ(rhr.series[0], 61.0);
    // In a series both a null value and a point with no value are gaps, although a signal without
    // its own value makes the read throw.
    EXPECT_FALSE(rhr.series[1]);
    EXPECT_FALSE(rhr.series[2]);
    ASSERT_EQ(data.symptoms.months.size(), 2u);
    // A month is kept as its first day, and a month that does not mention an episode had none.
    EXPECT_EQ(data.symptoms.months[0], std::pair(QDate(2026, 3, 1), true));
    EXPECT_EQ(data.symptoms.months[1], std::pair(QDate(2026, 4, 1), false));
    // The 1 in the middle reads as false: just as with the watch, only a literal true counts.
    EXPECT_EQ(*data.symptoms.weekOf(u"fog"_s), (std::vector<bool>{true, false, false}));
    // Taken as given: no zone is added.
    EXPECT_EQ(data.labs.items.at(0).measured_at,
              QDateTime(QDate(2026, 3, 1), QTime(8, 10), Qt::LocalTime));
}

TEST(ImmunityData, SignalsKeepTheServersOrderAndCapacityReadsItsDrivers) {
    const ImmunityData data = read(R"({
        "signals":{"temp":{"value":36.6,"baseline":36.5},"rhr":{"value":60,"baseline":60}},
        "capacity":{"fill":0.5,"down":[{"key":"stress"}],"up":[]},
        "rings":{"symptoms":{"part":3,"of":5},"meds":{}}
    })");
    ASSERT_EQ(data.signals_.size(), 2u);
    // The order is the one in the JSON text; sorted by key, rhr would come before temp.
    EXPECT_EQ(data.signals_[0].key, u"temp"_s);
    EXPECT_EQ(data.signals_[1].key, u"rhr"_s);
    ASSERT_TRUE(data.capacity);
    EXPECT_EQ(data.capacity->fill, 0.5);
    // A ceiling that is not given is 1, and each driver object is reduced to its key.
    EXPECT_EQ(data.capacity->ceiling, 1.0);
    EXPECT_EQ(data.capacity->down, QStringList{u"stress"_s});
    // Rings have fixed places in the list whatever their order in the JSON: symptoms is written
    // first here but stands third. An empty ring object is accepted and reads as 0 of 0.
    EXPECT_EQ(data.rings.list()[2].part, 3);
    EXPECT_EQ(data.rings.list()[2].of, 5);
    EXPECT_EQ(data.rings.list()[4].of, 0);
    // A capacity that is no object is ignored, but once it is one, a driver without its key fails
    // the read.
    EXPECT_ANY_THROW(read(R"({"capacity":{"down":[{"name":"stress"}]}})"));
}
