/*
 * Pins the content of the built-in pregnancy guide in English and Romanian. Some tests walk both
 * languages side by side, so that a week, a measurement or a milestone changed in only one of them
 * fails. Others fix chosen texts, the complete list of milestone keys and weeks, and the calendar
 * dates a milestone covers for a given due date. All of them read the guides through
 * pregnancyGuide(), which hands out references.
 */
#include "features/pregnancy/pregnancy_guide.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

const PregnancyGuide& en() {
    return pregnancyGuide(u"en"_s);
}

const PregnancyGuide& ro() {
    return pregnancyGuide(u"ro"_s);
}

} // namespace

TEST(PregnancyGuide, EveryLanguageCodeButRomanianReadsEnglish) {
    // Addresses are compared, not contents, so repeated calls for a language must return the same
    // object. An empty language code also leads to the English one.
    EXPECT_EQ(&pregnancyGuide(u"ro"_s), &ro());
    for (const QString& code : {u"en"_s, u"fr"_s, QString()})
        EXPECT_EQ(&pregnancyGuide(code), &en()) << code.toStdString();
    EXPECT_NE(&ro(), &en());
}

TEST(PregnancyGuide, BothLanguagesHoldTheSameWeeksAndMilestones) {
    for (const PregnancyGuide* guide : {&en(), &ro()}) {
        // The sizes are asserted, not just expected, because the loops below index up to week 42
        // and milestone 17. A shorter list ends the test here instead of being read past its end.
        ASSERT_EQ(guide->weeks.size(), 42);
        ASSERT_EQ(guide->milestones.size(), 17u);
        EXPECT_EQ(guide->warnings.size(), 7);
        for (int w = 1; w <= 42; ++w) {
            SCOPED_TRACE(w);
            const PregnancyWeek& week = guide->week(w);
            EXPECT_EQ(week.week, w);
            EXPECT_EQ(week.tips.size(), 2);
            EXPECT_FALSE(week.baby.isEmpty());
            EXPECT_FALSE(week.body.isEmpty());
            for (const QString& tip : week.tips)
                EXPECT_FALSE(tip.isEmpty());
            // The measurements start at different weeks: 1 to 3 have no size comparison, 4 to 7
            // have a comparison and a length but no weight, and from 8 on all three are present.
            EXPECT_EQ(week.size.isEmpty(), w <= 3);
            EXPECT_EQ(week.length.has_value(), w >= 4);
            EXPECT_EQ(week.weight.has_value(), w >= 8);
        }
    }
    for (int w = 1; w <= 42; ++w) {
        // Lengths and weights are the same facts in both languages and must match exactly, while
        // equal texts would mean that a week was left untranslated.
        EXPECT_EQ(en().week(w).length, ro().week(w).length) << w;
        EXPECT_EQ(en().week(w).weight, ro().week(w).weight) << w;
        EXPECT_NE(en().week(w).baby, ro().week(w).baby) << w;
    }
    for (std::size_t i = 0; i < 17; ++i) {
        // Milestones are paired by position, so both languages must list them in the same order.
        // The key in the trace tells which pair failed.
        const PregnancyMilestone& a = en().milestones[i];
        const PregnancyMilestone& b = ro().milestones[i];
        SCOPED_TRACE(a.key.toStdString());
        EXPECT_EQ(a.key, b.key);
        EXPECT_EQ(a.fromWeek, b.fromWeek);
        EXPECT_EQ(a.toWeek, b.toWeek);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.optional, b.optional);
        EXPECT_NE(a.body, b.body);
        EXPECT_FALSE(b.body.isEmpty());
    }
}

TEST(PregnancyGuide, TheTableRowsAreExact) {
    struct Row {
        int week;
        const char* en;
        const char* ro;
        std::optional<double> length;
        // Lengths are in centimetres and weights in grams. The rows include the edges of the
        // table: week 4 is the first with a length, week 7 the last without a weight, week 8 the
        // first with one, and week 42 the last of all.
        std::optional<double> weight;
    } rows[] = {
        {4, "a poppy seed", "o sămânță de mac", 0.1, std::nullopt},
        {7, "a blueberry", "o afină", 1.0, std::nullopt},
        {8, "a raspberry", "o zmeură", 1.6, 1},
        {19, "a mango", "un mango", 15.3, 240},
        {20, "a banana", "o banană", 25.6, 300},
        {24, "an ear of corn", "un știulete de porumb", 30.0, 600},
        {28, "an eggplant", "o vânătă", 37.6, 1000},
        {42, "a watermelon", "un pepene roșu", 51.7, 3700},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.week);
        EXPECT_EQ(en().week(r.week).size, QString::fromUtf8(r.en));
        EXPECT_EQ(ro().week(r.week).size, QString::fromUtf8(r.ro));
        EXPECT_EQ(en().week(r.week).length, r.length);
        EXPECT_EQ(en().week(r.week).weight, r.weight);
    }
}

// These samples come from different places in both guides, so an edit to the wording or a shifted
// entry is noticed. A deliberate change of one of these texts has to be made here too.
TEST(PregnancyGuide, TheQuotedTextsAreKeptExactly) {
    EXPECT_EQ(en().week(4).baby,
              u"The embryo has implanted and already has three layers of cells from which every "
              u"organ will grow. The placenta and amniotic sac begin to form."_s);
    EXPECT_EQ(en().week(20).tips, (QStringList{u"Have the anomaly scan if you have not yet."_s,
                                               u"Iron and calcium every day."_s}));
    EXPECT_EQ(en().week(40).baby, u"Due date! Only about 5% of babies arrive exactly on it; most "
                                  u"come within the 2 weeks around it."_s);
    EXPECT_EQ(en().week(42).tips,
              (QStringList{u"Go to hospital as instructed."_s, u"Trust your medical team."_s}));
    // Only the opening of this text is fixed; what follows it may change freely.
    EXPECT_TRUE(ro().week(1).baby.startsWith(
        u"Sarcina se socotește de la prima zi a ultimei menstruații, deci în această „săptămână” "
        u"nu există încă un embrion."_s));
    EXPECT_EQ(ro().week(20).tips, (QStringList{u"Fă morfologia fetală dacă nu ai făcut-o."_s,
                                               u"Fier și calciu în fiecare zi."_s}));
    // Positions count from zero: 2 is the third milestone and 16 the last of the 17.
    EXPECT_EQ(en().milestones[2].key, u"nipt"_s);
    EXPECT_EQ(en().milestones[2].title, u"Cell-free fetal DNA test (NIPT)"_s);
    EXPECT_EQ(ro().milestones[16].title, u"După termen"_s);
    EXPECT_EQ(en().warnings.front(), u"Vaginal bleeding or leaking fluid"_s);
    EXPECT_EQ(ro().warnings.back(), u"Vărsături care nu te lasă să bei lichide"_s);
}

// Romanian uses ș and ț with a comma below. The forms with a cedilla look almost the same but are
// different characters, so searches and comparisons would miss them. The check covers the baby,
// body and tips texts of every week.
TEST(PregnancyGuide, RomanianIsWrittenWithTheCommaBelow) {
    for (int w = 1; w <= 42; ++w)
        for (const QString& text :
             QStringList{ro().week(w).baby, ro().week(w).body} + ro().week(w).tips)
            EXPECT_FALSE(text.contains(QRegularExpression(u"[şţŞŢ]"_s))) << text.toStdString();
}

// Weeks outside 1 to 42 lead to the nearest end, so 0 and -3 show week 1, and 43 and 60 show week
// 42.
TEST(PregnancyGuide, TheWeekIsClamped) {
    for (const auto& [asked, shown] :
         {std::pair{0, 1}, {-3, 1}, {1, 1}, {42, 42}, {43, 42}, {60, 42}})
        EXPECT_EQ(en().week(asked).week, shown) << asked;
}

// The keys are more than labels: the screen sends them to the server when a milestone is ticked
// and finds them again in the server's list of done ones. Renaming a key here would cut existing
// ticks off from their milestone.
TEST(PregnancyGuide, TheKeysAndWeeksAreStable) {
    const std::vector<std::tuple<const char*, int, int, MilestoneKind, bool>> expected{
        {"booking", 6, 10, MilestoneKind::visit, false},
        {"labs_t1", 6, 12, MilestoneKind::test, false},
        {"nipt", 10, 14, MilestoneKind::test, true},
        {"scan_t1", 11, 13, MilestoneKind::scan, false},
        {"visit_16", 15, 18, MilestoneKind::visit, false},
        {"scan_t2", 18, 22, MilestoneKind::scan, false},
        {"ogtt", 24, 28, MilestoneKind::test, false},
        {"tdap", 27, 36, MilestoneKind::vaccine, false},
        {"anti_d", 28, 28, MilestoneKind::test, true},
        {"kicks_start", 28, 28, MilestoneKind::prep, false},
        {"scan_t3", 28, 32, MilestoneKind::scan, false},
        {"visits_2w", 28, 36, MilestoneKind::visit, false},
        {"birth_plan", 32, 36, MilestoneKind::prep, false},
        {"gbs", 35, 37, MilestoneKind::test, false},
        {"visits_weekly", 36, 41, MilestoneKind::visit, false},
        {"term", 37, 40, MilestoneKind::prep, false},
        {"post_term", 41, 42, MilestoneKind::visit, false},
    };
    // The loop indexes the guide by the expected list, so the two sizes must agree first.
    ASSERT_EQ(en().milestones.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [key, from, to, kind, optional] = expected[i];
        const PregnancyMilestone& m = en().milestones[i];
        EXPECT_EQ(m.key, QLatin1String(key));
        EXPECT_EQ(m.fromWeek, from) << key;
        EXPECT_EQ(m.toWeek, to) << key;
        EXPECT_EQ(m.kind, kind) << key;
        EXPECT_EQ(m.optional, optional) << key;
    }
}

// The last period is the due date minus 280 days, and week n starts (n - 1) x 7 days after it. For
// a due date of 8 October 2025 that is 1 January, so "booking", weeks 6 to 10, starts 35 days
// later on 5 February and ends 69 days later on 11 March.
TEST(PregnancyGuide, MilestoneWindowsCountCalendarDaysFromTheLastPeriod) {
    struct Case {
        const char* key;
        QDate due;
        QDate start;
        QDate end;
    } cases[] = {
        {"booking", QDate(2025, 10, 8), QDate(2025, 2, 5), QDate(2025, 3, 11)},
        {"anti_d", QDate(2025, 10, 8), QDate(2025, 7, 9), QDate(2025, 7, 15)},
        {"post_term", QDate(2025, 10, 8), QDate(2025, 10, 8), QDate(2025, 10, 21)},
        {"tdap", QDate(2025, 10, 8), QDate(2025, 7, 2), QDate(2025, 9, 9)},
        // Across 29 February: the last period of 1 March 2024 is 26 May 2023.
        {"booking", QDate(2024, 3, 1), QDate(2023, 6, 30), QDate(2023, 8, 3)},
        {"booking", QDate(2025, 3, 1), QDate(2024, 6, 29), QDate(2024, 8, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.due.toString(Qt::ISODate).toStdString());
        // The result of milestone() is dereferenced without a check, so each key in the table has
        // to exist in the guide.
        const auto [start, end] = milestoneWindow(*en().milestone(QLatin1String(c.key)), c.due);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
    const auto [start, end] =
        milestoneWindow(*en().milestone(u"kicks_start"_s), QDate(2025, 10, 8));
    // Both ends belong to the window, hence the added day: a milestone of the single week 28 lasts
    // 7 days, and one over weeks 27 to 36 lasts 10 x 7 = 70.
    EXPECT_EQ(start.daysTo(end) + 1, 7);
    const auto [tdapStart, tdapEnd] =
        milestoneWindow(*en().milestone(u"tdap"_s), QDate(2025, 10, 8));
    EXPECT_EQ(tdapStart.daysTo(tdapEnd) + 1, 70);
}
