// The blood type: reading the stored text, its labels, and the sheet's
// choice and save against a scripted app server.
#include "features/blood_type/blood_type_sheet_state.h"
#include "features/blood_type/blood_type_value.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "state/active_profile_state.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::jsonReply;

namespace {

// Follows a blood type from stored text to saved answer. BloodTypeValue::parse turns text into a
// group and a sign, bloodTypeLabel shows stored text in the current language, and
// BloodTypeSheetState holds the choice and sends it. The sheet tests put a person with A+ in the
// shared ActiveProfileState, so a save can be seen to change it or leave it alone. Codes use the
// ASCII hyphen; kMinus is the typographic sign that labels show and parse also accepts.
const QString kMinus(QChar(0x2212));

// An empty group and sign mean the text could not be read; no case expects one half alone.
struct ParseCase {
    std::optional<QString> stored;
    QString group;
    QString sign;
};

class BloodTypeParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(BloodTypeParse, ReadsTheStoredText) {
    const ParseCase& c = GetParam();
    const BloodTypeValue value = BloodTypeValue::parse(c.stored);
    EXPECT_EQ(value.group, c.group);
    EXPECT_EQ(value.sign, c.sign);
    EXPECT_EQ(value.code(), c.group.isEmpty() ? std::nullopt : std::optional(c.group + c.sign));
    // Parsing gives both halves or neither, so 0.5 cannot come up here.
    EXPECT_DOUBLE_EQ(value.fill(), c.group.isEmpty() ? 0.14 : 0.88);
}

// Spaces round the text are ignored but one inside it is not: " ab- " reads as AB-, while "A +" is
// refused. The letter o becomes the digit 0, and the typographic minus becomes a hyphen.
INSTANTIATE_TEST_SUITE_P(
    Texts, BloodTypeParse,
    ::testing::Values(ParseCase{std::nullopt, {}, {}}, ParseCase{u""_s, {}, {}},
                      ParseCase{u"   "_s, {}, {}}, ParseCase{u"o-"_s, u"0"_s, u"-"_s},
                      ParseCase{u"o+"_s, u"0"_s, u"+"_s}, ParseCase{u" ab- "_s, u"AB"_s, u"-"_s},
                      ParseCase{u"AB"_s + kMinus, u"AB"_s, u"-"_s},
                      ParseCase{u"0"_s + kMinus, u"0"_s, u"-"_s},
                      ParseCase{u"AB+"_s, u"AB"_s, u"+"_s}, ParseCase{u"A"_s, {}, {}},
                      ParseCase{u"A +"_s, {}, {}}, ParseCase{u"AB±"_s, {}, {}},
                      ParseCase{u"Rh+"_s, {}, {}}, ParseCase{u"C+"_s, {}, {}}));

TEST(BloodTypeValue, ChangesOneFieldAtATime) {
    const BloodTypeValue bPlus = BloodTypeValue::parse(u"B+"_s);
    EXPECT_EQ(bPlus.withRh(u"-"_s).code(), u"B-"_s);
    // Still starts from B+, because withRh returned a changed copy: the result is AB+, not AB-.
    EXPECT_EQ(bPlus.withGroup(u"AB"_s).code(), u"AB+"_s);
    const BloodTypeValue onlyGroup = BloodTypeValue{}.withGroup(u"A"_s);
    EXPECT_EQ(onlyGroup.code(), std::nullopt);
    EXPECT_DOUBLE_EQ(onlyGroup.fill(), 0.5);
    EXPECT_DOUBLE_EQ(BloodTypeValue{}.withRh(u"-"_s).fill(), 0.5);
    // Equality compares the values as read, so case and the kind of minus make no difference.
    EXPECT_EQ(BloodTypeValue::parse(u"a-"_s), BloodTypeValue::parse(u"A"_s + kMinus));
    EXPECT_FALSE(BloodTypeValue::parse(u"A-"_s) == BloodTypeValue::parse(u"A+"_s));
}

struct LabelCase {
    const char* language;
    const char* region;
    QString stored;
    QString label;
};

class BloodTypeLabel : public ::testing::TestWithParam<LabelCase> {
protected:
    // The locale is shared by the whole process, so it is set to ro_RO after each case to keep
    // English out of later tests.
    ~BloodTypeLabel() override { CurrentLocale::set(u"ro"_s, u"RO"_s); }
};

TEST_P(BloodTypeLabel, ShowsTheGroupAndATypographicMinus) {
    const LabelCase& c = GetParam();
    CurrentLocale::set(QString::fromLatin1(c.language), QString::fromLatin1(c.region));
    EXPECT_EQ(bloodTypeLabel(c.stored), c.label);
}

// Group 0 is written with the letter O in English and with the digit in Romanian. Text that cannot
// be read is shown as it was stored.
INSTANTIATE_TEST_SUITE_P(Languages, BloodTypeLabel,
                         ::testing::Values(LabelCase{"en", "GB", u"0-"_s, u"O"_s + kMinus},
                                           LabelCase{"ro", "RO", u"0-"_s, u"0"_s + kMinus},
                                           LabelCase{"en", "GB", u"0+"_s, u"O+"_s},
                                           LabelCase{"en", "GB", u"ab+"_s, u"AB+"_s},
                                           LabelCase{"ro", "RO", u"a-"_s, u"A"_s + kMinus},
                                           LabelCase{"en", "GB", u"B plus"_s, u"B plus"_s}));

PatientProfile person(qint64 id, const char* blood) {
    return PatientProfile::fromJson(
        {{"id", id}, {"display_name", "Ana Popescu"}, {"blood_type", blood}});
}

class BloodTypeSheetTest : public zivazivu::testing::AppServerTest {
protected:
    BloodTypeSheetTest() {
        // The same person is in the list and active, with the id the sheet saves for.
        ActiveProfileState::instance().setProfilesForTesting({person(101, "A+")},
                                                             person(101, "A+"));
        sheet.setPersonId(101);
    }

    // Saves and waits for the save to end, either way.
    void saveAndWait(bool clear = false) {
        sheet.save(clear);
        ASSERT_TRUE(sheet.busy());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.busy(); }, 5000));
    }

    BloodTypeSheetState sheet;
};

TEST_F(BloodTypeSheetTest, OpensEmptyWithNothingToSaveOrClear) {
    sheet.start(QString(), true);
    EXPECT_EQ(sheet.dropLabel(), u"?"_s);
    EXPECT_DOUBLE_EQ(sheet.fill(), 0.14);
    EXPECT_FALSE(sheet.complete());
    // The caller allows clearing, but there is no stored text to clear.
    EXPECT_FALSE(sheet.clearOffered());
    sheet.save();
    EXPECT_FALSE(sheet.busy());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(BloodTypeSheetTest, AnUnreadableStoredTextOpensEmptyButCanBeCleared) {
    sheet.start(u"B plus"_s, true);
    EXPECT_EQ(sheet.group(), QString());
    EXPECT_EQ(sheet.sign(), QString());
    // What counts is the stored text, not whether it could be read, together with the caller's
    // permission.
    EXPECT_TRUE(sheet.clearOffered());
    sheet.start(u"B plus"_s, false);
    EXPECT_FALSE(sheet.clearOffered());
}

TEST_F(BloodTypeSheetTest, AHalfChoiceShowsWhatIsChosenAndCannotBeSaved) {
    sheet.start(QString(), false);
    QSignalSpy pulses(&sheet, &BloodTypeSheetState::pulsed);
    sheet.chooseGroup(u"0"_s);
    EXPECT_EQ(sheet.dropLabel(), T()->btGroupZero());
    EXPECT_DOUBLE_EQ(sheet.fill(), 0.5);
    // Picking the group already chosen changes nothing, so the drop does not pulse again.
    sheet.chooseGroup(u"0"_s);
    EXPECT_EQ(pulses.size(), 1);
    // Starting again drops the earlier group, which leaves the sign as the one chosen half.
    sheet.start(QString(), false);
    sheet.chooseSign(u"-"_s);
    EXPECT_EQ(sheet.dropLabel(), u"Rh"_s + kMinus);
    sheet.save();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(BloodTypeSheetTest, SavesTheCodeAndSwapsInTheAnsweredPerson) {
    server.setReply(
        "PATCH", "/profiles/101",
        jsonReply(200, R"({"id":101,"display_name":"Ana Popescu","blood_type":"AB-"})"));
    sheet.start(u"A+"_s, true);
    sheet.chooseGroup(u"AB"_s);
    sheet.chooseSign(u"-"_s);
    saveAndWait();
    const auto sent = server.requestsTo("PATCH", "/profiles/101");
    ASSERT_EQ(sent.size(), 1u);
    // The body carries the blood type alone, so no other field of the profile is sent.
    EXPECT_EQ(sent[0].body, R"({"blood_type":"AB-"})");
    EXPECT_TRUE(sheet.saved());
    EXPECT_DOUBLE_EQ(sheet.fill(), 1.0);
    EXPECT_EQ(sheet.result(), QVariant(u"AB-"_s));
    EXPECT_FALSE(sheet.clearOffered());
    EXPECT_EQ(ActiveProfileState::instance().active()->bloodType, u"AB-"_s);
    // Once stored, the choice is frozen and no second save starts.
    sheet.chooseGroup(u"B"_s);
    EXPECT_EQ(sheet.group(), u"AB"_s);
    sheet.save();
    EXPECT_FALSE(sheet.busy());
}

TEST_F(BloodTypeSheetTest, ClearingSendsNullAndReportsAnEmptyCode) {
    server.setReply("PATCH", "/profiles/101",
                    jsonReply(200, R"({"id":101,"display_name":"Ana Popescu","blood_type":null})"));
    sheet.start(u"A+"_s, true);
    saveAndWait(true);
    EXPECT_EQ(server.requestsTo("PATCH", "/profiles/101").at(0).body, R"({"blood_type":null})");
    // An empty string is a result, unlike the null one after a failed save, so the caller can tell
    // a removal from no save.
    EXPECT_EQ(sheet.result(), QVariant(QString()));
    EXPECT_EQ(ActiveProfileState::instance().active()->bloodType, std::nullopt);
}

TEST_F(BloodTypeSheetTest, AFailedSaveKeepsTheChoiceUntilAnotherPickClearsTheError) {
    server.setReply("PATCH", "/profiles/101", jsonReply(500, "{}"));
    sheet.start(QString(), true);
    sheet.chooseGroup(u"B"_s);
    sheet.chooseSign(u"+"_s);
    saveAndWait();
    EXPECT_EQ(sheet.error(), T()->btSaveError());
    EXPECT_FALSE(sheet.saved());
    EXPECT_TRUE(sheet.result().isNull());
    EXPECT_EQ(sheet.dropLabel(), u"B+"_s);
    // A failed save leaves the shared profile with its old value.
    EXPECT_EQ(ActiveProfileState::instance().active()->bloodType, u"A+"_s);
    sheet.chooseSign(u"-"_s);
    EXPECT_EQ(sheet.error(), QString());
    server.setReply("PATCH", "/profiles/101",
                    jsonReply(200, R"({"id":101,"display_name":"Ana Popescu","blood_type":"B-"})"));
    saveAndWait();
    EXPECT_TRUE(sheet.saved());
}

TEST_F(BloodTypeSheetTest, WithoutAPersonTheSaveStaysWithTheCaller) {
    // Id 0 stands for no person: the sheet reaches saved and gives its result, but sends no
    // request.
    sheet.setPersonId(0);
    sheet.start(QString(), false);
    sheet.chooseGroup(u"A"_s);
    sheet.chooseSign(u"-"_s);
    sheet.save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.saved(); }, 5000));
    EXPECT_EQ(sheet.result(), QVariant(u"A-"_s));
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
