// The classic focus cards' records and the texts and bars they show.
#include "features/home_layout/focus_cards.h"

#include "l10n/t.h"
#include "services/json_test_util.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::jsonObject;

namespace {

// Checks the classic focus cards for a condition, a treatment and fitness: how each record is read
// from JSON, and which texts and bar heights come from it. Each fromJson returns an optional, and
// an empty one means the record was refused. Expected sentences are taken from the same
// translations the cards use, while numbers and joined names are written out. The last test feeds
// the readers with the demo layouts, which need ZIVAZIVU_SOURCE_DIR to point at the source tree.
ConditionFocusData counts(qint64 now, qint64 before) {
    ConditionFocusData data;
    data.symptoms7d = now;
    data.symptomsPrev7d = before;
    return data;
}

TEST(ConditionFocusCard, TheTrendComparesTheLastTwoWeeks) {
    const auto t = T();
    // The number in the text is the distance between the two weeks, so 3 against 5 and 5 against 3
    // both say 2. Two empty weeks count as the same trend but get a sentence of their own, while 0
    // against 2 still reads as fewer.
    const struct {
        qint64 now, before;
        SymptomTrend trend;
        QString text;
    } cases[] = {
        {3, 5, SymptomTrend::Fewer, t->fcP1MaiPutineDecatSaptamana(u"2"_qs)},
        {5, 3, SymptomTrend::More, t->fcTrendMaiMulteDecatSaptamana(u"2"_qs)},
        {4, 4, SymptomTrend::Same, t->fcLaFelCaSaptamanaTrecuta()},
        {0, 0, SymptomTrend::Same, t->fcNiciunSimptomNotat()},
        {0, 2, SymptomTrend::Fewer, t->fcP1MaiPutineDecatSaptamana(u"2"_qs)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.now << " vs " << c.before);
        EXPECT_EQ(symptomTrend(counts(c.now, c.before)), c.trend);
        EXPECT_EQ(symptomTrendText(*t, counts(c.now, c.before)), c.text);
    }
    // Only 1 takes the singular form; 0 uses the plural like 2.
    EXPECT_EQ(symptomsLabel(*t, 1), t->fcSimptomIn7Zile());
    EXPECT_EQ(symptomsLabel(*t, 0), t->fcSimptomeIn7Zile(0));
    EXPECT_EQ(symptomsLabel(*t, 2), t->fcSimptomeIn7Zile(2));
}

TEST(ConditionFocusCard, ReadsItsDataAndLeavesOutWhatItCannotRead) {
    // Numbers are read leniently: 1021.0 is taken as the id 1021 and 3.7 is cut to 3. A missing
    // earlier count becomes 0, and the odd "others" list does not make the read fail.
    const std::optional<ConditionFocusData> read = ConditionFocusData::fromJson(jsonObject(
        R"({"id":1021.0,"name":"Migrenă","kind":"treatment","symptoms_7d":3.7,
            "last_symptom":{"name":"Durere de cap","at":"2026-12-13T16:20:00"},"others":[1]})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, 1021);
    EXPECT_EQ(read->symptoms7d, 3);
    EXPECT_EQ(read->symptomsPrev7d, 0);
    EXPECT_EQ(read->lastSymptom, u"Durere de cap");
    EXPECT_EQ(conditionCardTitle(*T(), *read), T()->fcTratamentulUrmarit());
    // An id alone is enough for a record, and a missing kind reads as an illness.
    EXPECT_EQ(ConditionFocusData::fromJson(jsonObject(R"({"id":2})"))->kind, u"illness");
    // A missing id refuses the record, and so does a present field of the wrong type, such as a
    // count given as a string.
    for (const char* bad : {R"({"name":"Migrenă"})", R"({"id":"1021"})",
                            R"({"id":1,"symptoms_7d":"3"})", R"({"id":1,"last_symptom":"x"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ConditionFocusData::fromJson(jsonObject(bad)));
    }
}

TEST(TreatmentFocusCard, AllTakenNeedsAPlannedDose) {
    const struct {
        qint64 taken, total;
        bool all;
    } cases[] = {{0, 0, false}, {3, 3, true}, {4, 3, true}, {2, 3, false}};
    // Both counts are set by hand, so the rule is tested apart from the JSON reader.
    for (const auto& c : cases) {
        TreatmentData data;
        data.dosesTaken = c.taken;
        data.dosesTotal = c.total;
        EXPECT_EQ(data.allTaken(), c.all) << c.taken << "/" << c.total;
    }
}

TEST(TreatmentFocusCard, TheCaptionJoinsAdherenceAndTwoNames) {
    const auto t = T();
    TreatmentData data;
    // The share is shown as a rounded percentage: 0.857 becomes 86.
    data.adherence7d = 0.857;
    EXPECT_EQ(treatmentCaption(*t, data), t->fcPctInUltimele7Zile(u"86"_qs));
    data.adherence7d.reset();
    // Two names are shown and the rest are counted, so five names end in +3. Exactly two names
    // have no counter.
    data.medications = {u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs};
    EXPECT_EQ(treatmentCaption(*t, data), u"A · B · +3");
    data.medications = {u"A"_qs, u"B"_qs};
    EXPECT_EQ(treatmentCaption(*t, data), u"A · B");
    data.medications.clear();
    EXPECT_EQ(treatmentCaption(*t, data), QString());
}

TEST(TreatmentFocusCard, ADayWithoutAReadableDateLeavesTheCardOut) {
    EXPECT_TRUE(TreatmentData::fromJson(
        jsonObject(R"({"week":[{"date":"2026-12-14T00:00:00","taken":1,"total":1}]})")));
    // One bad day refuses the whole treatment record, not just that day. An adherence given as a
    // string does the same.
    for (const char* bad :
         {R"({"week":[{"taken":1}]})", R"({"week":[{"date":"ieri"}]})", R"({"week":[{"date":5}]})",
          R"({"week":["x"]})", R"({"adherence_7d":"0.9"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TreatmentData::fromJson(jsonObject(bad)));
    }
    // The arguments are date, taken and total. A total of 0 gives 0 instead of a division, and 3
    // of 2 is capped at 1.
    EXPECT_EQ(doseFraction({{}, 3, 0}), 0);
    EXPECT_EQ(doseFraction({{}, 3, 2}), 1);
    EXPECT_DOUBLE_EQ(doseFraction({{}, 1, 4}), 0.25);
}

TEST(FitnessFocusCard, SleepHeartAndStepsTexts) {
    // Hours and minutes with the minutes padded to two digits: 425 is 7 times 60 plus 5, hence 7h
    // 05.
    EXPECT_EQ(sleepText(425), u"7h 05");
    EXPECT_EQ(sleepText(60), u"1h 00");
    EXPECT_EQ(sleepText(std::nullopt), u"—");
    FitnessData data;
    data.heartRate = 72;
    EXPECT_EQ(heartText(data), u"72 bpm");
    // Once a resting rate is present it replaces the current one, although both are set.
    data.restingHr = 58;
    EXPECT_EQ(heartText(data), u"58 bpm");
    EXPECT_EQ(heartText(FitnessData()), u"—");
    // Groups of three digits are split by a dot, whichever locale is set here: none is chosen in
    // this test.
    EXPECT_EQ(thousands(12345), u"12.345");
    EXPECT_EQ(thousands(1234567), u"1.234.567");
    EXPECT_EQ(thousands(999), u"999");
    EXPECT_EQ(thousands(0), u"0");
}

TEST(FitnessFocusCard, ReadsOnlyConnectedAsNoData) {
    const std::optional<FitnessData> read =
        FitnessData::fromJson(jsonObject(R"({"connected":true})"));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->connected);
    EXPECT_FALSE(read->hasData());
    // The goal falls back to 8000 when the record gives none.
    EXPECT_EQ(read->stepsGoal, 8000);
    EXPECT_FALSE(FitnessData::fromJson(jsonObject(R"({"connected":"yes"})")));
}

TEST(FitnessFocusCard, StepBarsScaleToTheGoalOrTheBestDay) {
    // Without any days the card still gets seven bars, each a stub of 0.04.
    const std::vector<StepBar> empty = stepBars({}, 8000);
    ASSERT_EQ(empty.size(), 7u);
    for (const StepBar& bar : empty) {
        EXPECT_DOUBLE_EQ(bar.fraction, 0.04);
        EXPECT_FALSE(bar.reachedGoal);
    }
    // Goal and best day are both 0 here, so there is nothing to scale by and the bars stay at 0.
    for (const StepBar& bar : stepBars({0, 0, 0}, 0))
        EXPECT_DOUBLE_EQ(bar.fraction, 0);
    // The scale is the larger of goal and best day, here 10000, so 4000 steps give 0.4 and not
    // 0.5. Reaching the goal is judged against 8000.
    const std::vector<StepBar> week = stepBars({4000, 10000}, 8000);
    EXPECT_DOUBLE_EQ(week[0].fraction, 0.4);
    EXPECT_FALSE(week[0].reachedGoal);
    EXPECT_DOUBLE_EQ(week[1].fraction, 1.0);
    EXPECT_TRUE(week[1].reachedGoal);
}

// The layouts of the demo family, as the stand-in serves them.
boost::json::object seedLayouts() {
    // If the file cannot be opened, the check below records it and goes on; parsing the empty text
    // then throws, which ends the test.
    QFile file(QDir(qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR"))
                   .filePath(QStringLiteral("tools/standin/seed/home.json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return boost::json::parse(file.readAll().toStdString()).at("home_layouts").as_object();
}

// The result refers into the given layouts, so those must outlive it. A missing person or key
// throws from Boost.JSON, and a missing entry throws at the end.
const boost::json::object& entryData(const boost::json::object& layouts, const char* person,
                                     const char* id) {
    for (const boost::json::value& entry : layouts.at(person).at("widgets").as_array()) {
        if (entry.at("id") == id)
            return entry.at("data").as_object();
    }
    throw std::runtime_error(std::string("no entry ") + id);
}

TEST(FocusCardsOfTheDemo, EveryPersonsFocusCardsRead) {
    const boost::json::object layouts = seedLayouts();
    for (const char* person : {"101", "103"}) {
        SCOPED_TRACE(person);
        EXPECT_TRUE(ConditionFocusData::fromJson(entryData(layouts, person, "condition")));
        EXPECT_TRUE(TreatmentData::fromJson(entryData(layouts, person, "treatment")));
        EXPECT_TRUE(FitnessData::fromJson(entryData(layouts, person, "fitness")));
    }
    const std::optional<TreatmentData> elena =
        TreatmentData::fromJson(entryData(layouts, "103", "treatment"));
    EXPECT_EQ(elena->week.size(), 7u);
    // The caption joins the percentage with two names and a counter of the rest.
    EXPECT_EQ(treatmentCaption(*T(), *elena),
              T()->fcPctInUltimele7Zile(u"91"_qs) + u" · Metformin · Amlodipină · +1"_qs);
}

} // namespace
