// Which card stands where on the home page, for the four forms and the
// width thresholds.
#include "features/home_layout/home_arrangement.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <QStringList>

using namespace zivazivu;

namespace {

// Checks which cards arrangeHome places in the main and side columns for a layout and a page
// width. Each test parses a layout from JSON, arranges it, and compares the columns as short
// strings made by describe. A capture entry selects the server arrangement, and without one the
// classic arrangement is used; the width then decides between one and two columns. Expected
// strings fix both the cards and their order.
HomeLayout layoutOf(const char* json) {
    return HomeLayout::fromJson(boost::json::parse(json).as_object());
}

// "kind" or "kind@entry"; a split shows as "split[start|end]".
QString describe(const std::vector<HomeSlot>& cards) {
    QStringList parts;
    for (const HomeSlot& slot : cards) {
        // A split holds two lists of its own, so describe calls itself for each half. Elsewhere
        // the number after the at sign is the card's position in the layout's widgets, and a
        // negative entry marks a card that has no widget behind it.
        if (slot.kind == u"split")
            parts.append(
                QStringLiteral("split[%1|%2]").arg(describe(slot.start), describe(slot.end)));
        else if (slot.entry >= 0)
            parts.append(QStringLiteral("%1@%2").arg(slot.kind).arg(slot.entry));
        else
            parts.append(slot.kind);
    }
    return parts.join(u' ');
}

// Positions matter, since the expected strings refer to them: capture is 0 and ai_learned is 8.
// The fitness entry at 3 appears in none of the server arrangements below.
const char* const kServer = R"({"source": "rules", "widgets": [
    {"id": "capture", "data": {"measure": "bp"}},
    {"id": "condition", "data": {"id": 7, "name": "Migraine"}},
    {"id": "treatment", "data": {"doses": []}},
    {"id": "fitness", "data": {"connected": true}},
    {"id": "insight", "data": {"title": "t"}},
    {"id": "today", "data": {"measure_due": "bp"}},
    {"id": "week", "data": {"all": [{"key": "doses_7d", "value": 5}]}},
    {"id": "immunity", "data": {"level": 72}},
    {"id": "ai_learned", "data": {"percent": 10}}]})";

// One row of the table. The two column strings use the notation of describe, and an empty side
// string stands for a single column.
struct FormCase {
    const char* name;
    const char* layout;
    double width;
    HomeForm form;
    bool wide;
    const char* main;
    const char* side;
};

class HomeArrangementForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(HomeArrangementForms, PlacesEachCardInItsSlot) {
    // Columns are compared as whole strings, so a missing, extra or misplaced card fails the row.
    const FormCase& c = GetParam();
    const HomeArrangement a = arrangeHome(layoutOf(c.layout), c.width);
    EXPECT_EQ(a.form, c.form);
    EXPECT_EQ(a.wide, c.wide);
    EXPECT_EQ(describe(a.main), QString::fromUtf8(c.main));
    EXPECT_EQ(describe(a.side), QString::fromUtf8(c.side));
}

// Has neither a focus card nor a today entry. The learned map gives the week something to show,
// which keeps its card in the page.
const char* const kNoFocus = R"({"widgets": [
    {"id": "capture"}, {"id": "week", "data": {"learned": {"total": 2}}}]})";
// The treatment has no data, so it yields no focus card, yet its presence still removes the
// medications panel from the expected columns.
const char* const kClassic = R"({"source": "classic", "widgets": [
    {"id": "condition", "data": {"id": 3, "name": "Diabetes"}},
    {"id": "treatment"},
    {"id": "fitness", "data": {"connected": false}}]})";

// Widths come in pairs around the two limits: 999 and 1000 for the second column, 1255 and 1256
// for the wide form. When wide, the focus cards and today share a split; without either there is
// no split, and the carousel moves ahead of the week. The function at the end turns each row's
// name into the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, HomeArrangementForms,
    ::testing::Values(
        FormCase{"ServerOneColumnAt999", kServer, 999, HomeForm::ServerOneColumn, false,
                 "hero condition@1 others@1 treatment@2 capture@0 sunweave@4 today@5 ai@8 "
                 "week@6 immunity@7 assistantRow prep carousel activity conversations explore",
                 ""},
        FormCase{"ServerTwoColumnsAt1000", kServer, 1000, HomeForm::ServerTwoColumns, false,
                 "hero condition@1 others@1 treatment@2 today@5 week@6 carousel explore",
                 "capture@0 sunweave@4 immunity@7 ai@8 assistantRow prep conversations "
                 "activity"},
        FormCase{"ServerNotWideAt1255", kServer, 1255, HomeForm::ServerTwoColumns, false,
                 "hero condition@1 others@1 treatment@2 today@5 week@6 carousel explore",
                 "capture@0 sunweave@4 immunity@7 ai@8 assistantRow prep conversations "
                 "activity"},
        FormCase{"ServerWideAt1256", kServer, 1256, HomeForm::ServerTwoColumns, true,
                 "hero split[condition@1 others@1 treatment@2|today@5] week@6 carousel explore",
                 "capture@0 sunweave@4 immunity@7 ai@8 assistantRow prep conversations "
                 "activity"},
        FormCase{"ServerWideWithoutFocusOrToday", kNoFocus, 1400, HomeForm::ServerTwoColumns, true,
                 "hero carousel week@1 explore",
                 "capture@0 assistantRow prep conversations activity"},
        FormCase{"ClassicOneColumnAt999", kClassic, 999, HomeForm::ClassicOneColumn, false,
                 "hero stats focus@0 focus@2 assistant prep conditions activity conversations", ""},
        FormCase{"ClassicTwoColumnsAt1000", kClassic, 1000, HomeForm::ClassicTwoColumns, false,
                 "hero stats conditions activity", "assistant focus@0 focus@2 prep conversations"},
        FormCase{"RulesWithoutConditionsEntry", R"({"source": "rules", "widgets": []})", 800,
                 HomeForm::ClassicOneColumn, false,
                 "hero stats assistant prep medications activity conversations", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With no widgets at all, the classic source shows both panels; the same empty list from "rules"
// leaves out the conditions panel.
TEST(HomeArrangement, BuiltInClassicShowsMedicationsAndConditions) {
    HomeLayout layout;
    layout.source = QStringLiteral("classic");
    EXPECT_EQ(describe(arrangeHome(layout, 600).main),
              u"hero stats assistant prep medications conditions activity conversations");
}

TEST(HomeArrangement, CaptureWithoutDataStillSelectsTheServerArrangement) {
    // The capture entry outweighs the source, which says classic here, and needs no data to do so.
    const HomeLayout layout = layoutOf(R"({"source": "classic", "widgets": [{"id": "capture"}]})");
    EXPECT_TRUE(isServerDriven(layout));
    EXPECT_EQ(arrangeHome(layout, 600).form, HomeForm::ServerOneColumn);
}

TEST(HomeArrangement, UrgentImmunityOpensTheFocusList) {
    // These two levels lift immunity out of the side column to the place right after the hero.
    // With a number such as 72, in the table above, it stays at the side.
    for (const char* level : {"acute", "vulnerability"}) {
        SCOPED_TRACE(level);
        const std::string json =
            std::string(
                R"({"widgets": [{"id": "capture"}, {"id": "immunity", "data": {"level": ")") +
            level + R"("}}]})";
        // At 1300 the page is wide, but there is no today card to pair with, so immunity stands
        // without a split.
        const HomeArrangement a = arrangeHome(layoutOf(json.c_str()), 1300);
        EXPECT_EQ(describe(a.main), u"hero immunity@1 carousel explore");
        EXPECT_EQ(describe(a.side), u"capture@0 assistantRow prep conversations activity");
    }
}

TEST(HomeArrangement, StartersOnlyForKnownIdsAndConditionWithoutOthers) {
    // The unknown start_garden gives no card but still uses up a position, so the condition is
    // entry 3. Its others card is placed even though the data lists none.
    const HomeArrangement a = arrangeHome(layoutOf(R"({"widgets": [
        {"id": "capture"}, {"id": "start_device"}, {"id": "start_garden"},
        {"id": "condition", "data": {"id": 1}}]})"),
                                          600);
    // Only the first five names are compared, which leaves the rest of the column out of this
    // test.
    EXPECT_EQ(describe(a.main).section(u' ', 0, 4),
              u"hero starter@1 condition@3 others@3 capture@0");
}

TEST(HomeArrangement, TodayOnlyWithADueMeasureOrAnEvent) {
    // An empty event list counts as nothing to show, while a due measure is enough without any
    // event.
    const struct {
        const char* data;
        bool shown;
    } cases[] = {
        {R"({})", false},
        {R"({"events": []})", false},
        {R"({"events": [{"title": "x"}]})", true},
        {R"({"measure_due": "weight"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const boost::json::object data = boost::json::parse(c.data).as_object();
        EXPECT_EQ(todayHasContent(&data), c.shown);
    }
    // A null pointer stands for an entry that has no data.
    EXPECT_FALSE(todayHasContent(nullptr));
}

// A week of unknown numbers only, with nothing learned and no question,
// has no card: it would show its title alone.
TEST(HomeArrangement, WeekOnlyWithANumberSomethingLearnedOrAQuestion) {
    // An unknown key such as heart_avg does not count, nor does a known key without a value, but a
    // value of 0 does. The learned part must be a map, and a question needs its id.
    const struct {
        const char* week;
        const char* today;
        bool shown;
    } cases[] = {
        {R"({})", R"({})", false},
        {R"({"all": [{"key": "heart_avg", "value": 70}], "items": [{"key": "doses_7d"}]})", R"({})",
         false},
        {R"({"all": [], "items": [{"key": "doses_7d", "value": 0}]})", R"({})", true},
        {R"({"learned": {"percent": 10}})", R"({})", true},
        {R"({"learned": "soon"})", R"({})", false},
        {R"({})", R"({"question": {"id": 4, "kind": "still_have"}})", true},
        {R"({})", R"({"question": {"kind": "still_have"}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.week) + " " + c.today);
        // The question sits in the today entry although it decides whether the week card appears,
        // so each case fills both entries. The capture entry selects the server arrangement, and
        // the week is placed first so that it is always entry 0.
        const std::string json = std::string(R"({"widgets": [{"id": "week", "data": )") + c.week +
                                 R"(}, {"id": "capture"}, {"id": "today", "data": )" + c.today +
                                 "}]}";
        const HomeArrangement a = arrangeHome(layoutOf(json.c_str()), 1400);
        EXPECT_EQ(describe(a.main).contains(u"week@0"), c.shown) << describe(a.main).toStdString();
    }
}

TEST(HomeArrangement, ClassicTreatmentEntryWithoutDataDropsTheMedicationsPanel) {
    const HomeArrangement a =
        arrangeHome(layoutOf(R"({"source": "rules", "widgets": [{"id": "treatment"}]})"), 600);
    EXPECT_EQ(describe(a.main), u"hero stats assistant prep activity conversations");
}

TEST(HomeArrangement, UnreadableClassicFocusDataIsLeftOut) {
    // A condition without an id cannot be read, so it gets no focus card. Both panels remain, just
    // as for a layout without widgets.
    const HomeArrangement a = arrangeHome(
        layoutOf(
            R"({"source": "classic", "widgets": [{"id": "condition", "data": {"name": "x"}}]})"),
        600);
    EXPECT_EQ(describe(a.main),
              u"hero stats assistant prep medications conditions activity conversations");
}

} // namespace
