// What the classic focus cards draw: the frame's colours from the
// condition's palette, the week's letters and the texts of each card.
#include "features/home_layout/classic_focus_views.h"

#include "features/conditions/condition_visuals.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/json_test_util.h"

#include <QColor>
#include <QVariantList>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::jsonObject;

namespace {

class ClassicFocusViews : public ::testing::Test {
protected:
    // The language is global, so the destructor sets Romanian again after each test. Otherwise
    // English would leak into whatever test runs next in the same process.
    ClassicFocusViews() { CurrentLocale::set(QLocale(u"en"_s)); }
    ~ClassicFocusViews() override { CurrentLocale::set(QLocale(u"ro"_s)); }
};

// The gradient runs from the palette's last colour at the top to a darkened form of it at the
// bottom, while the glow takes the first colour. The expected palette is looked up with the same
// colour and name as the data holds.
TEST_F(ClassicFocusViews, TheFrameTakesTheConditionsOwnColours) {
    ConditionFocusData data;
    data.name = u"Diabet zaharat tip 2"_s;
    data.color = u"amber"_s;
    const ProfileColor palette = conditionPaletteFor(data.color, data.name, false);
    const QVariantMap colors = darkFrameColors(data);
    const QColor top = colors.value(u"top"_s).value<QColor>();
    const QColor bottom = colors.value(u"bottom"_s).value<QColor>();
    EXPECT_EQ(top, palette.colors.last());
    EXPECT_EQ(colors.value(u"glow"_s).value<QColor>(), palette.colors.first());
    // Each channel is scaled to 0.4 of the top's, so a red of 0.8 becomes 0.32. The tolerance
    // allows for rounding when a colour is stored in whole steps.
    EXPECT_NEAR(bottom.redF(), top.redF() * 0.4, 0.01);
    EXPECT_NEAR(bottom.greenF(), top.greenF() * 0.4, 0.01);
    EXPECT_NEAR(bottom.blueF(), top.blueF() * 0.4, 0.01);
}

// The fixture sets English, yet the letters stay L M M J V S D. They come from the weekday of the
// date and not from the current language. The dates run from Monday 7 to Sunday 13 December 2026,
// so each weekday is tried once.
TEST_F(ClassicFocusViews, WeekLettersStartOnMondayInEveryLanguage) {
    const struct {
        QDate date;
        const char* letter;
    } days[] = {{{2026, 12, 7}, "L"},  {{2026, 12, 8}, "M"},  {{2026, 12, 9}, "M"},
                {{2026, 12, 10}, "J"}, {{2026, 12, 11}, "V"}, {{2026, 12, 12}, "S"},
                {{2026, 12, 13}, "D"}};
    for (const auto& day : days)
        EXPECT_EQ(doseDayLetter({QDateTime(day.date, QTime(0, 0)), 1, 1}),
                  QString::fromLatin1(day.letter))
            << day.date.toString(Qt::ISODate).toStdString();
}

// One symptom this week against three in the week before gives a trend of -1, which is a direction
// and not the difference. The difference, 3 - 1 = 2, appears in the text.
TEST_F(ClassicFocusViews, TheConditionCardCountsAndCompares) {
    const std::optional<ConditionFocusData> data = ConditionFocusData::fromJson(jsonObject(
        R"({"id": 12, "name": "Migrenă", "kind": "treatment", "symptoms_7d": 1,
            "symptoms_prev_7d": 3, "last_symptom": {"name": "Greață"}})"));
    ASSERT_TRUE(data);
    const QVariantMap view = conditionFocusView(*T(), *data);
    EXPECT_EQ(view.value(u"title"_s), u"Treatment being followed"_s);
    EXPECT_EQ(view.value(u"count"_s), u"1"_s);
    // The label carries its own leading spaces because it follows the count directly. It also
    // depends on the number: singular for 1, plural for the 0 further down.
    EXPECT_EQ(view.value(u"countLabel"_s), u"  symptom in 7 days"_s);
    EXPECT_EQ(view.value(u"trend"_s).toInt(), -1);
    EXPECT_EQ(view.value(u"trendText"_s), T()->fcP1MaiPutineDecatSaptamana(u"2"_s));
    EXPECT_EQ(view.value(u"last"_s), T()->lastWhat(u"Greață"_s));
    EXPECT_EQ(view.value(u"conditionId"_s).toDouble(), 12);

    // Default data has no kind and no symptoms, so the title falls back to the condition wording,
    // equal weeks give trend 0, and the line about the last symptom is empty.
    ConditionFocusData quiet;
    const QVariantMap none = conditionFocusView(*T(), quiet);
    EXPECT_EQ(none.value(u"title"_s), u"Condition being tracked"_s);
    EXPECT_EQ(none.value(u"countLabel"_s), u"  symptoms in 7 days"_s);
    EXPECT_EQ(none.value(u"trend"_s).toInt(), 0);
    EXPECT_EQ(none.value(u"last"_s), QString());
}

// All doses taken, 3 of 3, swaps the label for the one that says so. In the week, a day's fraction
// is taken over total, so 1 of 2 fills half the bar.
TEST_F(ClassicFocusViews, TheTreatmentCardCountsTodayAndFillsTheWeek) {
    const std::optional<TreatmentData> data = TreatmentData::fromJson(jsonObject(
        R"({"doses_total": 3, "doses_taken": 3, "week": [
            {"date": "2026-12-13T00:00:00", "taken": 1, "total": 2},
            {"date": "2026-12-14T00:00:00", "taken": 3, "total": 3}]})"));
    ASSERT_TRUE(data);
    const QVariantMap view = treatmentFocusView(*T(), *data);
    EXPECT_EQ(view.value(u"big"_s), u"3/3"_s);
    EXPECT_EQ(view.value(u"label"_s), T()->fcToateDozeleLuate());
    const QVariantList days = view.value(u"days"_s).toList();
    ASSERT_EQ(days.size(), 2);
    EXPECT_DOUBLE_EQ(days[0].toMap().value(u"fraction"_s).toDouble(), 0.5);
    EXPECT_EQ(days[0].toMap().value(u"letter"_s), u"D"_s);
    // The last flag goes by position in the list: the entry for the 14th has it because it ends
    // the week, not because its doses are complete.
    EXPECT_FALSE(days[0].toMap().value(u"last"_s).toBool());
    EXPECT_EQ(days[1].toMap().value(u"letter"_s), u"L"_s);
    EXPECT_TRUE(days[1].toMap().value(u"last"_s).toBool());

    // Two doses due and none recorded as taken: the label is the ordinary one for today's doses.
    TreatmentData open;
    open.dosesTotal = 2;
    EXPECT_EQ(treatmentFocusView(*T(), open).value(u"label"_s), T()->fcDozeAzi());
}

// Not connected sends the user to the devices page, and connected sends them to activity. Sleep
// alone is enough for hasData, but the heading still says syncing, so the two must not be derived
// from each other.
TEST_F(ClassicFocusViews, TheFitnessCardBeforeAndAfterTheFirstSync) {
    const struct {
        const char* data;
        bool hasData;
        QString heading;
        QString route;
    } cases[] = {
        {R"({"connected": false})", false, T()->fcConecteazaCeasul(), u"/devices"_s},
        {R"({"connected": true})", false, T()->hdSyncing(), u"/activity"_s},
        {R"({"connected": true, "sleep_last_min": 425})", true, T()->hdSyncing(), u"/activity"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const std::optional<FitnessData> data = FitnessData::fromJson(jsonObject(c.data));
        ASSERT_TRUE(data);
        const QVariantMap view = fitnessFocusView(*T(), *data);
        EXPECT_EQ(view.value(u"hasData"_s).toBool(), c.hasData);
        EXPECT_EQ(view.value(u"heading"_s), c.heading);
        EXPECT_EQ(view.value(u"route"_s), c.route);
        // No case supplies any days, and there are still seven bars, so the chart keeps its width
        // before the first sync.
        EXPECT_EQ(view.value(u"bars"_s).toList().size(), 7);
    }
    const QVariantMap synced = fitnessFocusView(
        *T(), *FitnessData::fromJson(
                  jsonObject(R"({"connected": true, "steps_today": 12345, "resting_hr": 61})")));
    // Thousands are split with a dot even though the language is English here. A value that has
    // not arrived, such as sleep, becomes a dash, while the others are still shown.
    EXPECT_EQ(synced.value(u"steps"_s), u"12.345"_s);
    EXPECT_EQ(synced.value(u"sleep"_s), u"—"_s);
    EXPECT_EQ(synced.value(u"heart"_s), u"61 bpm"_s);
}

} // namespace
