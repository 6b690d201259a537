/*
 * Checks how symptom notes become the section's rows, the body's tint and the caption under the
 * figure. Most tests send notes through symptomStats and then symptomsView, with a chosen region
 * or none and a fixed present moment, and read the finished view. One test drives the model
 * instead, where the order of calls matters because selection and side last from one call to the
 * next. The expected texts are English, so the fixture sets that language for each test.
 */
#include "features/medical_history/history_insights.h"
#include "features/medical_history/record_sections/symptoms_section_model.h"
#include "features/medical_history/record_snapshot_ref.h"
#include "record_builders.h"

#include "l10n/current_locale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zivazivu::testing {
namespace {

// The language is shared by the process, so the destructor puts Romanian back, also when a fatal
// assertion ends a test early.
class SymptomsSection : public ::testing::Test {
protected:
    SymptomsSection() { CurrentLocale::set(QStringLiteral("en"), QString()); }
    ~SymptomsSection() override { CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO")); }

    // The present moment for all the tests, which keeps texts such as "3 days ago" the same on any
    // day.
    const QDateTime loaded = at(2026, 3, 10, 12);
};

// Makes the given number of notes for each name, one a day going back from the last. A count of 3
// gives intensities 4, 5 and 6 on the last day, the day before and two days before; further notes
// repeat 4 to 6.
std::vector<SymptomEntry> notes(std::initializer_list<std::pair<const char*, int>> counts,
                                QDateTime last) {
    std::vector<SymptomEntry> out;
    for (const auto& [name, count] : counts) {
        for (int i = 0; i < count; ++i)
            out.push_back(symptom(QString::fromUtf8(name), last.addDays(-i), 4 + i % 3));
    }
    return out;
}

TEST_F(SymptomsSection, NoNotesOfferToNoteOne) {
    const SymptomsView view = symptomsView({}, std::nullopt, loaded);
    EXPECT_EQ(view.section.count, 0);
    EXPECT_FALSE(view.section.actionable);
    EXPECT_EQ(view.section.emptyText, u"No symptoms noted."_s);
    EXPECT_EQ(view.section.emptyAction, u"Note symptom"_s);
    EXPECT_TRUE(view.tint.isEmpty());
}

TEST_F(SymptomsSection, TintCountsAgainstTheBusiestRegionSkinAndGeneralIncluded) {
    // Head twice beside a general symptom five times: the head tints 2 ÷ 5.
    const auto list = notes({{"durere de cap", 2}, {"oboseală", 5}}, loaded.addDays(-1));
    const SymptomsView view = symptomsView(symptomStats(list), std::nullopt, loaded);
    EXPECT_EQ(view.tint.size(), 1);
    EXPECT_DOUBLE_EQ(view.tint.value(BodyRegion::head), 0.4);
    // The general symptom sets the divisor of 5 but gets no tint itself, as the figure has no
    // place for it.
    EXPECT_FALSE(view.tint.contains(BodyRegion::general));
    EXPECT_EQ(view.caption, u"Tap an area of the body"_s);
    EXPECT_FALSE(view.regionCaption);
}

TEST_F(SymptomsSection, SkinAndGeneralNeitherTintNorNameTheirRegion) {
    const auto list = notes({{"mâncărime piele", 2}, {"febră", 1}}, loaded.addDays(-3));
    const SymptomsView view = symptomsView(symptomStats(list), std::nullopt, loaded);
    EXPECT_TRUE(view.tint.isEmpty());
    ASSERT_EQ(view.section.rows.size(), 2u);
    // The subtitle ends after the days: a symptom placed on the body would have its region's name
    // added after another dot.
    EXPECT_EQ(view.section.rows[0].subtitle, u"2× · last time 3 days ago"_s);
    EXPECT_EQ(view.section.rows[1].subtitle, u"1× · last time 3 days ago"_s);
}

TEST_F(SymptomsSection, TenSymptomsShowEightAndCountTen) {
    std::vector<SymptomEntry> list;
    for (int i = 0; i < 10; ++i)
        list.push_back(symptom(u"simptom %1"_s.arg(i), loaded.addDays(-i)));
    const SymptomsView view = symptomsView(symptomStats(list), std::nullopt, loaded);
    EXPECT_EQ(view.section.count, 10);
    EXPECT_EQ(view.section.rows.size(), 8u);
    // The mark for the last row belongs to the eighth, the last one shown, and not to the tenth
    // symptom.
    EXPECT_TRUE(view.section.rows.back().last);
    // Without any intensity there is no bar.
    EXPECT_FALSE(view.section.rows.front().value);
}

TEST_F(SymptomsSection, ARegionFiltersTheListAndNamesItself) {
    // Two of the three symptoms belong to the head, with 3 + 2 = 5 notes. The caption counts those
    // notes, while the section's count stays at all 3 symptoms whatever region is chosen.
    const auto list = notes({{"durere de cap", 3}, {"migrenă", 2}, {"tuse", 4}}, loaded);
    const SymptomsView head = symptomsView(symptomStats(list), BodyRegion::head, loaded);
    EXPECT_EQ(head.section.count, 3);
    ASSERT_EQ(head.section.rows.size(), 2u);
    for (const SectionRow& row : head.section.rows)
        EXPECT_TRUE(row.subtitle.endsWith(u" · Head"_s)) << row.subtitle.toStdString();
    EXPECT_EQ(head.caption, u"Head · 5"_s);
    EXPECT_TRUE(head.regionCaption);
    // A region without symptoms: no rows, and the caption asks for a tap.
    const SymptomsView legs = symptomsView(symptomStats(list), BodyRegion::legs, loaded);
    EXPECT_TRUE(legs.section.rows.empty());
    EXPECT_EQ(legs.section.count, 3);
    EXPECT_EQ(legs.caption, u"Tap an area of the body"_s);
}

// One model goes through the whole sequence, so each step starts from the selection and side the
// step before left.
TEST_F(SymptomsSection, TheModelKeepsSideAndSelection) {
    HistorySnapshot s;
    s.loadedAt = loaded;
    s.symptoms = notes({{"durere de cap", 2}, {"durere de spate", 1}}, loaded);
    SymptomsSectionModel model;
    model.setSnapshot(recordSnapshotValue(s));
    // Three notes of two symptoms make two rows.
    EXPECT_EQ(model.shownRows(), 2);
    model.select(u"head"_s);
    EXPECT_EQ(model.selectedRegion(), u"head"_s);
    EXPECT_EQ(model.shownRows(), 1);
    // A reload keeps the selection.
    model.setSnapshot(recordSnapshotValue(s));
    EXPECT_EQ(model.shownRows(), 1);
    // The figure passes nothing for a second tap.
    model.select(QString());
    EXPECT_EQ(model.selectedRegion(), QString());
    EXPECT_EQ(model.shownRows(), 2);
    // Turning to the back clears the selection, also when it shows already.
    model.select(u"head"_s);
    model.showSide(true);
    EXPECT_TRUE(model.back());
    EXPECT_EQ(model.selectedRegion(), QString());
    model.select(u"back"_s);
    // The back is already showing, so this call changes no side and must still clear the
    // selection.
    model.showSide(true);
    EXPECT_EQ(model.selectedRegion(), QString());
    // The head has two notes and the back one, so the head is the busiest region at 2 ÷ 2 = 1, and
    // neither selecting nor turning alters that.
    EXPECT_EQ(model.intensities().value(u"head"_s).toDouble(), 1.0);
}

TEST_F(SymptomsSection, AverageIntensityFeedsTheBar) {
    // Both notes have the same name and fall into one row, whose bar gets (7 + 8) ÷ 2 = 7.5.
    std::vector<SymptomEntry> list = {symptom(u"tuse"_s, loaded, 7), symptom(u"tuse"_s, loaded, 8)};
    const SymptomsView view = symptomsView(symptomStats(list), std::nullopt, loaded);
    // The value is optional, so it must be there before it is read.
    ASSERT_TRUE(view.section.rows[0].value);
    EXPECT_DOUBLE_EQ(*view.section.rows[0].value, 7.5);
}

} // namespace
} // namespace zivazivu::testing
