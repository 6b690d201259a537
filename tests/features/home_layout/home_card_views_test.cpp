// What the focus condition card, its chips, the today list and the week card
// draw of their entries: the condition's colours, the pregnancy's progress,
// the icons that follow the measure and the phase, and the learned line.
#include "features/home_layout/home_entry_views.h"

#include "features/home_layout/classic_focus_views.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "state/profile_colors.h"
#include "theme/glyphs.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <QColor>
#include <QVariantList>
#include <QVariantMap>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// Checks the values that homeEntryView hands to the condition, today and week cards. Each test
// builds an entry from an id and a JSON text, turns it into a variant map and reads single keys
// from it. Colours are compared with the profile palettes, icons with the Glyphs names, and texts
// with the translations. Most tables hold a case with unknown or missing data beside the usual
// ones, to fix the fallback.
class HomeCardViewsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the locale is set again before every one
    // of them.
    HomeCardViewsTest() { CurrentLocale::set(QLocale(u"en"_s)); }

    // The text must hold a JSON object, or as_object throws and the test fails.
    static QVariantMap view(const char* id, const char* json) {
        return homeEntryView({QString::fromLatin1(id), boost::json::parse(json).as_object()});
    }

    // The lookup result is dereferenced directly, so the key has to name an existing palette.
    static QList<QColor> palette(const char* key) {
        return profileColorByKey(QString::fromLatin1(key))->colors;
    }

    const Glyphs glyphs;
};

TEST_F(HomeCardViewsTest, AConditionTakesItsPalettesBaseAndAccent) {
    // A colour given in the data wins over the pink of a pregnancy, as the amber case shows.
    const struct {
        const char* data;
        const char* palette;
    } cases[] = {
        {R"({"id": 1, "name": "Migrenă", "color": "teal"})", "teal"},
        // A pregnancy without a colour of its own is pink.
        {R"({"id": 2, "name": "Sarcină", "kind": "pregnancy"})", "pink"},
        {R"({"id": 3, "name": "Sarcină", "kind": "pregnancy", "color": "amber"})", "amber"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const QVariantMap card = view("condition", c.data);
        const QList<QColor> colors = palette(c.palette);
        // The palette is read from both ends: the last colour is the base and the first the
        // accent. The deep shade is derived from the base, by moving it 0.55 toward black.
        EXPECT_EQ(card.value(u"base"_s).value<QColor>(), colors.last());
        EXPECT_EQ(card.value(u"accent"_s).value<QColor>(), colors.first());
        EXPECT_EQ(card.value(u"deep"_s).value<QColor>(), towardBlack(colors.last(), 0.55));
    }
}

TEST_F(HomeCardViewsTest, APregnancysBarFillsWithItsWeeks) {
    // Progress is the week divided by 40 and capped at 1: week 20 gives 0.5, and week 48 would
    // give 1.2. Both the kind and the map are needed, but the map may be empty, which gives a bar
    // at 0.
    const struct {
        const char* data;
        bool pregnant;
        double progress;
    } cases[] = {
        {R"({"kind": "pregnancy", "pregnancy": {"week": 20, "trimester": 2}})", true, 0.5},
        {R"({"kind": "pregnancy", "pregnancy": {"week": 48}})", true, 1.0},
        {R"({"kind": "pregnancy", "pregnancy": {}})", true, 0.0},
        // Without its map a pregnancy shows the symptom block.
        {R"({"kind": "pregnancy"})", false, 0.0},
        {R"({"kind": "illness", "pregnancy": {"week": 20}})", false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const QVariantMap card = view("condition", c.data);
        EXPECT_EQ(card.value(u"pregnant"_s).toBool(), c.pregnant);
        EXPECT_DOUBLE_EQ(card.value(u"pregnancyProgress"_s).toDouble(), c.progress);
    }
    // The line below the title names the trimester when the data has one.
    EXPECT_EQ(
        view("condition", R"({"kind": "pregnancy", "pregnancy": {"week": 20, "trimester": 2}})")
            .value(u"sub"_s),
        T()->cdTrimester(2));
}

TEST_F(HomeCardViewsTest, TheMeasureButtonsAndTheTodayRowsIconsFollowTheMeasure) {
    // The two icon columns differ only in the last row, where an unknown kind falls back
    // differently on each card.
    const struct {
        const char* kind;
        QString card;
        QString today;
    } cases[] = {
        {"bp", glyphs.heartPulse, glyphs.heartPulse},
        {"glucose", glyphs.droplet, glyphs.droplet},
        {"weight", glyphs.weighScale, glyphs.weighScale},
        // Any other kind is a measurement on the card and a weigh-in today.
        {"spo2", glyphs.heart, glyphs.weighScale},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string kind = c.kind;
        // The same kind goes through two entries: as a nested measure in the condition and as a
        // plain string in today.
        const QVariantMap card =
            view("condition", (R"({"measure": {"kind": ")" + kind + R"("}})").c_str());
        EXPECT_EQ(card.value(u"measureIcon"_s), c.card);
        const QVariantList rows = view("today", (R"({"measure_due": ")" + kind + R"("})").c_str())
                                      .value(u"rows"_s)
                                      .toList();
        // A fatal check, since the next line reads the first row.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].toMap().value(u"icon"_s), c.today);
    }
}

TEST_F(HomeCardViewsTest, ThePhasePillCarriesItsTrend) {
    const auto t = T();
    // Two words share each direction, improving with down and worsening with up, but every phase
    // has its own text. An unknown phase such as "healed" leaves both text and icon empty.
    const struct {
        const char* phase;
        QString text;
        QString icon;
    } cases[] = {
        {"improving", t->h2PhaseImproving(), glyphs.trendingDown},
        {"worsening", t->h2PhaseWorsening(), glyphs.trendingUp},
        {"stable", t->h2PhaseStable(), glyphs.arrowRight},
        {"new", t->h2PhaseNew(), glyphs.badgePlus},
        {"down", t->h2PhaseDown(), glyphs.trendingDown},
        {"up", t->h2PhaseUp(), glyphs.trendingUp},
        {"healed", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        const QVariantMap card =
            view("condition", (R"({"phase": ")" + std::string(c.phase) + R"("})").c_str());
        EXPECT_EQ(card.value(u"phase"_s).toString(), c.text);
        EXPECT_EQ(card.value(u"phaseIcon"_s).toString(), c.icon);
    }
}

TEST_F(HomeCardViewsTest, EachOtherConditionsChipHasItsPalettesDot) {
    // Here the week of a pregnancy is a plain number beside the other fields, not a nested map as
    // in the main condition.
    const QVariantList others = view("condition", R"({"others": [
        {"id": 5, "name": "Hipotiroidism", "color": "teal"},
        {"id": 6, "name": "Sarcină", "kind": "pregnancy", "pregnancy_week": 12},
        {"name": "Astm"}]})")
                                    .value(u"others"_s)
                                    .toList();
    ASSERT_EQ(others.size(), 3);
    EXPECT_EQ(others[0].toMap().value(u"dot"_s).value<QColor>(), palette("teal").last());
    // No colour is given for this chip, so the pink of a pregnancy applies here too.
    EXPECT_EQ(others[1].toMap().value(u"dot"_s).value<QColor>(), palette("pink").last());
    EXPECT_EQ(others[1].toMap().value(u"sub"_s), T()->cdWeek(12));
    // With neither colour nor kind, the chip still gets a usable colour for its dot.
    EXPECT_TRUE(others[2].toMap().value(u"dot"_s).value<QColor>().isValid());
    EXPECT_FALSE(others[2].toMap().value(u"conditionId"_s).isValid()) << "no id, no tap";
}

TEST_F(HomeCardViewsTest, TheLearnedLineLeadsWithTheWeekThenTheWholeAndShowsTheNewFact) {
    const auto t = T();
    // The headline takes the first number it finds, in the order this week, total, percent: the
    // first row has all three and shows the 2. A new fact is preferred even when it stands second
    // in the list, and without facts the hint fills the line.
    const struct {
        const char* learned;
        QString headline;
        bool mint;
        bool isNew;
        // A part of the fact shown, or the whole hint.
        QString fact;
    } cases[] = {
        {R"({"percent": 40, "total": 5, "this_week": 2, "facts": [
            {"kind": "linked", "params": {}},
            {"kind": "med_effect", "params": {"medication": "Sumatriptan"}, "new": true}]})",
         t->aiThisWeek(2), true, true, u"Sumatriptan"_s},
        {R"({"percent": 40, "total": 5, "facts": [{"kind": "linked", "params": {}}]})",
         t->aiThingsAboutYou(5), false, false, QString()},
        {R"({"percent": 15})", t->aiWeekPercent(15), false, false, t->aiLearnedHint()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.learned);
        const QVariantMap learned =
            view("week", (std::string(R"({"learned": )") + c.learned + "}").c_str())
                .value(u"learned"_s)
                .toMap();
        EXPECT_EQ(learned.value(u"headline"_s), c.headline);
        EXPECT_EQ(learned.value(u"mint"_s).toBool(), c.mint);
        EXPECT_EQ(learned.value(u"isNew"_s).toBool(), c.isNew);
        // Needed beside the next check, because every string contains the empty one: in the second
        // row only this line proves that a fact is shown.
        EXPECT_FALSE(learned.value(u"fact"_s).toString().isEmpty());
        EXPECT_TRUE(learned.value(u"fact"_s).toString().contains(c.fact));
    }
    // A learned part that is not a map gives a null value, and when the data has none, the key
    // itself is absent.
    EXPECT_TRUE(view("week", R"({"learned": ["x"]})").value(u"learned"_s).isNull());
    EXPECT_FALSE(view("week", R"({"all": []})").contains(u"learned"_s));
}

} // namespace
