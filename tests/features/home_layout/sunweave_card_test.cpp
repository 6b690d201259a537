// The insight card's texts, tone and tiles from its data map.
#include "features/home_layout/sunweave_card.h"
#include "support/english_texts.h"

#include "l10n/t.h"
#include "services/json_test_util.h"

#include <gtest/gtest.h>

#include <set>

using namespace zivazivu;
using zivazivu::testing::english;
using zivazivu::testing::jsonObject;

namespace {

// The texts are always the English ones here, while the tag is passed separately and decides how
// numbers are written.
std::optional<SunweaveView> viewOf(const char* json, const char* tag = "en") {
    return sunweaveView(*english(), jsonObject(json), QString::fromLatin1(tag));
}

TEST(SunweaveCard, ASleepSignalAloneInEnglish) {
    // The data has no title, so the general one is used, and the tone alone supplies both heading
    // and colour.
    const std::optional<SunweaveView> view =
        viewOf(R"({"a":{"key":"sleep","value":5.5,"series":[7.1,6.8,5.5]},"tone":"sleep"})");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->heading, u"SLEEP");
    EXPECT_EQ(view->tone, QColor(0x25, 0x63, 0xEB));
    EXPECT_EQ(view->title, u"Something worth a look today");
    ASSERT_EQ(view->tiles.size(), 1u);
    EXPECT_EQ(view->tiles[0].label, u"Sleep");
    EXPECT_EQ(view->tiles[0].value, u"5.5 h");
    EXPECT_TRUE(view->tiles[0].signal.drawsLine());
    // The band from 7 to 9 is not in the data: the sleep kind brings its own reference range.
    EXPECT_EQ(view->tiles[0].signal.refLow, 7);
    EXPECT_EQ(view->tiles[0].signal.refHigh, 9);
    EXPECT_EQ(view->question, u"Explain briefly: Sleep");
    EXPECT_FALSE(view->promptKey);
}

TEST(SunweaveCard, NumbersFollowTheLocale) {
    // One decimal at most, and none when it rounds to zero: 6.96 becomes 7.0 and is written "7".
    // The locale sets the decimal sign, but thousands are not grouped.
    EXPECT_EQ(sunweaveNumber(5.5, u"ro_RO"_qs), u"5,5");
    EXPECT_EQ(sunweaveNumber(7, u"ro_RO"_qs), u"7");
    EXPECT_EQ(sunweaveNumber(12.34, u"en"_qs), u"12.3");
    EXPECT_EQ(sunweaveNumber(6.96, u"en"_qs), u"7");
    EXPECT_EQ(sunweaveNumber(12000, u"en"_qs), u"12000");
}

TEST(SunweaveCard, EachKindHasItsLabelAndValue) {
    // The value's wording depends on the kind. The resting pulse is a signed, rounded difference,
    // 4.6 giving "+5". Doses look at the unit first, so a 2 without "missed" still reads "all
    // taken". A medication without a label shows a dash, the lab's label is trimmed, and a signal
    // without a value keeps its tile with an empty text.
    const struct {
        const char* signal;
        const char* label;
        const char* value;
        bool line;
    } cases[] = {
        {R"({"key":"resting_hr","value":4.6})", "Resting pulse", "+5 bpm", false},
        {R"({"key":"doses","value":2,"unit":"missed"})", "Doses", "2 missed", false},
        {R"({"key":"doses","value":2})", "Doses", "all taken", false},
        {R"({"key":"symptom","label":"Migraine","value":1})", "Migraine", "1 day", false},
        {R"({"key":"medication","value":12})", "—", "for 12 days", false},
        {R"({"key":"lab","label":" TSH ","value":12.3,"unit":"mmol/L"})", "TSH", "12.3 mmol/L",
         true},
        {R"({"key":"visits","value":3})", "Appointments", "3 in 30 days", false},
        {R"({"key":"meals","value":2})", "Heavy meals", "2 in 7 days", false},
        {R"({"key":"steps","label":"Steps"})", "Steps", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        const std::string json = std::string(R"({"a":)") + c.signal + "}";
        const std::optional<SunweaveView> view = viewOf(json.c_str());
        ASSERT_TRUE(view);
        EXPECT_EQ(view->tiles[0].label, QString::fromUtf8(c.label));
        EXPECT_EQ(view->tiles[0].value, QString::fromUtf8(c.value));
        EXPECT_EQ(view->tiles[0].signal.drawsLine(), c.line);
    }
}

// Each named kind draws its own icon, the two about medicines one between
// them, and every other kind one that none of those draws.
TEST(SunweaveCard, EachKindHasItsIcon) {
    const auto iconOf = [](const char* kind) {
        // Only the key is set, so the icon must not depend on the label, value or unit.
        SunweaveSignal signal;
        signal.key = QString::fromLatin1(kind);
        return signal.icon();
    };
    EXPECT_EQ(iconOf("medication"), iconOf("doses"));
    std::set<QString> icons;
    // "medication" is left out on purpose: it shares the icon of "doses" and would fail the
    // uniqueness check below.
    for (const char* kind :
         {"lab", "symptom", "sleep", "resting_hr", "bp", "glucose", "visits", "meals", "doses"}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(iconOf(kind).isEmpty());
        // insert() reports false in second when the icon is already in the set, which means an
        // earlier kind uses it too.
        EXPECT_TRUE(icons.insert(iconOf(kind)).second) << "shared with another kind";
    }
    // Kinds are matched with their exact case, so "Sleep" gets the general icon, as do an empty
    // key and an unknown one.
    for (const char* other : {"steps", "", "Sleep"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(icons.count(iconOf(other)), 0u);
        EXPECT_EQ(iconOf(other), iconOf("steps"));
    }
}

TEST(SunweaveCard, TwoSignalsMakeTheFallbackQuestionAndAWatchTone) {
    const std::optional<SunweaveView> view =
        viewOf(R"({"a":{"key":"sleep"},"b":{"key":"resting_hr"},"tone":"watch","key":"k1",
                   "title":"  Nopți scurte  "})");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->question, u"Explain briefly: Sleep + Resting pulse");
    EXPECT_EQ(view->heading, u"WORTH A LOOK");
    EXPECT_EQ(view->tone, QColor(0xD9, 0x77, 0x06));
    EXPECT_EQ(view->title, u"Nopți scurte");
    EXPECT_EQ(view->promptKey, u"k1");
    EXPECT_EQ(viewOf(R"({"a":{"key":"x"},"tone":"good"})")->heading, u"ALL GOOD");
}

TEST(SunweaveCard, UnreadableSignalsLeaveOutTheCardOrTheirTile) {
    // The first signal is required and read strictly: one field of the wrong type drops the whole
    // card, even a number written as text, which homev2::num would accept.
    for (const char* bad :
         {R"({})", R"({"a":"sleep"})", R"({"a":{"key":"lab","value":"12"}})",
          R"({"a":{"key":"lab","series":[1,"2"]}})", R"({"a":{"key":"x","highlight":[null]}})",
          R"({"a":{"key":"lab","ref_high":"9"}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(viewOf(bad));
    }
    // A second signal that cannot be read costs only its own tile, and the question then names
    // just the first.
    for (const char* oneTile : {R"({"a":{"key":"sleep"},"b":"resting_hr"})",
                                R"({"a":{"key":"sleep"},"b":{"key":"x","series":["a"]}})"}) {
        SCOPED_TRACE(oneTile);
        const std::optional<SunweaveView> view = viewOf(oneTile);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->tiles.size(), 1u);
        EXPECT_EQ(view->question, u"Explain briefly: Sleep");
    }
}

TEST(SunweaveCard, TheDemoInsightReads) {
    // Uses the application's current texts instead of the English ones, so the checks keep to the
    // number's form, the tile count and the highlights.
    const std::optional<SunweaveView> view = sunweaveView(
        *T(), jsonObject(R"({"title":"Ai dormit mai puțin în nopțile cu migrenă","tone":"sleep",
                       "a":{"key":"sleep","value":5.5,"series":[7.1,6.8,7.4,6.2,5.9,6.6,5.5]},
                       "b":{"key":"symptom","label":"Migrenă","value":3,"series":[0,1,0,0,1,0,1],
                            "highlight":[1,4,6]}})"),
        u"ro_RO"_qs);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->tiles.size(), 2u);
    EXPECT_EQ(view->tiles[0].value, u"5,5 h");
    // Highlights are positions counted from zero: 1, 4 and 6 are where this series holds a 1.
    EXPECT_EQ(view->tiles[1].signal.highlight, (std::vector<int>{1, 4, 6}));
}

TEST(SunweaveCard, AHighlightNoBarCanHoldMarksNone) {
    // Three bars leave 0 to 2 as valid positions. Numbers outside that range, even ones too large
    // for an int, are skipped one by one, while the rest keep their given order. A highlight of
    // the wrong type, by contrast, makes the whole signal unreadable.
    const std::optional<SunweaveView> view =
        viewOf(R"({"a":{"key":"x","series":[1,2,3],"highlight":[2,-1,3e110,-1e300,1]}})");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->tiles[0].signal.highlight, (std::vector<int>{2, 1}));
}

} // namespace
