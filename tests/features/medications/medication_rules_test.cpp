// The medications' rules: which boxes are current and in what order, the
// doses of the day, the palette, the wording and the schedule draft.
#include "features/medications/med_palette.h"
#include "features/medications/med_schedule.h"
#include "features/medications/med_wording.h"
#include "features/medications/medication_lists.h"
#include "features/medications/medications_home_data.h"
#include "features/medications/medications_home_model.h"
#include "l10n/app_localizations.h"
#include "l10n/current_locale.h"
#include "models/dose_units.h"

#include "support/manual_clock.h"
#include "support/scoped_time_zone.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ManualClock;
using zivazivu::testing::ScopedTimeZone;

namespace {

// Builds an entry the way a server answer does, through fromJson, so the rules are tested on
// parsed fields. The text must be a JSON object: parse and as_object throw on anything else, which
// fails the test.
MedicationEntry med(const char* json) {
    return MedicationEntry::fromJson(boost::json::parse(json).as_object());
}

// Keeps the list's order, so one comparison checks both which entries were chosen and how they
// were sorted.
std::vector<qint64> idsOf(const std::vector<MedicationEntry>& list) {
    std::vector<qint64> ids;
    for (const MedicationEntry& m : list)
        ids.push_back(m.id);
    return ids;
}

MedicationIntakeEntry intake(qint64 id, qint64 medicationId, qint64 dose) {
    MedicationIntakeEntry i;
    i.id = id;
    i.medicationId = medicationId;
    i.doseNumber = dose;
    return i;
}

// Fixes the three things the rules depend on outside their arguments: the language, the time zone
// and the present moment. The members are constructed before the constructor's body runs, so the
// clock exists by the time it is installed.
class MedicationRulesTest : public ::testing::Test {
protected:
    MedicationRulesTest() {
        CurrentLocale::set(QLocale(u"en"_s));
        clock.install();
    }
    // Several tests switch the language row by row and leave the last one set, so English is put
    // back here.
    ~MedicationRulesTest() override { CurrentLocale::set(QLocale(u"en"_s)); }

    ScopedTimeZone zone{"Europe/Bucharest"};
    // 13:00 in Bucharest, the first day of summer time.
    ManualClock clock{QDateTime(QDate(2026, 3, 29), QTime(10, 0), Qt::UTC)};
};

} // namespace

// The end date is a calendar day in the local zone and is itself still a day of treatment.
// Bucharest is two hours ahead of UTC before the change and three after it, so 22:30 UTC on the
// 29th is already the 30th there, while 00:30 UTC is 02:30 on the 29th. Comparing UTC dates would
// get the 22:30 rows wrong.
TEST_F(MedicationRulesTest, AnEndDateOfTodayIsCurrentAndOfYesterdayEndedAcrossTheSpringChange) {
    struct Case {
        QDateTime now;
        const char* endDate;
        bool current;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 29), QTime(10, 0), Qt::UTC), "2026-03-29", true},
        {QDateTime(QDate(2026, 3, 29), QTime(10, 0), Qt::UTC), "2026-03-28", false},
        // 01:30 of 30 March in Bucharest: the 29th is yesterday.
        {QDateTime(QDate(2026, 3, 29), QTime(22, 30), Qt::UTC), "2026-03-29", false},
        {QDateTime(QDate(2026, 3, 29), QTime(22, 30), Qt::UTC), "2026-03-30", true},
        // 02:30 of 29 March, before the clocks go forward.
        {QDateTime(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC), "2026-03-28", false},
        {QDateTime(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC), "2026-03-29", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString() + " " + c.endDate);
        // Takes the place of the fixture's clock for this one case.
        ManualClock at(c.now);
        at.install();
        const MedicationEntry m =
            med(QByteArray(R"({"id":1,"name":"A","end_date":")") + c.endDate + "\"}");
        EXPECT_EQ(currentMedications({m}).size(), c.current ? 1u : 0u);
        // The two lists complement each other: an entry missing from one has to be in the other.
        EXPECT_EQ(endedMedications({m}).size(), c.current ? 0u : 1u);
    }
}

TEST_F(MedicationRulesTest, AStoppedMedicationWithoutEndDateIsOnlyEnded) {
    const std::vector<MedicationEntry> all{med(R"({"id":1,"name":"Ibuprofen","status":"stopped"})"),
                                           med(R"({"id":2,"name":"Euthyrox","status":"active"})")};
    EXPECT_EQ(idsOf(currentMedications(all)), (std::vector<qint64>{2}));
    EXPECT_EQ(idsOf(endedMedications(all)), (std::vector<qint64>{1}));
}

// Either a frequency or a dose value is enough to count as scheduled, so Aspirin and zinc lead.
// Within each group names are ordered without regard to case: Aspirin, zinc, then ALGOCALMIN,
// Nurofen, paracetamol.
TEST_F(MedicationRulesTest, CurrentBoxesPutTheScheduleFirstThenNamesInLowerCase) {
    const std::vector<MedicationEntry> all{
        med(R"({"id":1,"name":"paracetamol"})"),
        med(R"({"id":2,"name":"Nurofen"})"),
        med(R"({"id":3,"name":"zinc","frequency":"1x/zi"})"),
        med(R"({"id":4,"name":"Aspirin","dose_value":1})"),
        med(R"({"id":5,"name":"ALGOCALMIN"})"),
    };
    EXPECT_EQ(idsOf(currentMedications(all)), (std::vector<qint64>{4, 3, 5, 2, 1}));
}

// The sort date is the end date, and the creation date only when there is no end date. C uses June
// 2025 and B its creation in January 2025; D uses its end in February 2024 although it was created
// last. A has neither date and closes the list.
TEST_F(MedicationRulesTest, EndedBoxesAreNewestFirstByEndThenCreationAndUndatedLast) {
    const std::vector<MedicationEntry> all{
        med(R"({"id":1,"name":"A","status":"stopped"})"),
        med(R"({"id":2,"name":"B","status":"stopped","created_at":"2025-01-05T08:00:00"})"),
        med(R"({"id":3,"name":"C","end_date":"2025-06-01"})"),
        med(R"({"id":4,"name":"D","end_date":"2024-02-01","created_at":"2025-12-01T08:00:00"})"),
    };
    EXPECT_EQ(idsOf(endedMedications(all)), (std::vector<qint64>{3, 2, 4, 1}));
}

TEST_F(MedicationRulesTest, TakenCountsStopAtTheDaysDosesButTheRowCountsEveryIntake) {
    const MedicationEntry twice = med(R"({"id":1,"name":"Metformin","frequency":"2x/zi"})");
    const MedicationEntry doseOnly = med(R"({"id":2,"name":"Zinc","dose_value":1})");
    const std::vector<MedicationIntakeEntry> today{
        intake(10, 1, 1), intake(11, 1, 2), intake(12, 1, 3), intake(13, 2, 1), intake(14, 2, 1)};
    // Taken doses are capped per medicine before they are added up: min(3, 2) + min(2, 1) = 3 out
    // of 2 + 1 = 3. Capping only the sum would let extra intakes of one medicine hide a missed
    // dose of another.
    EXPECT_EQ(countDoses({twice, doseOnly}, today), (DoseCount{.total = 3, .taken = 3}));
    // The medicine's own row is not capped and shows the three intakes as they were noted.
    EXPECT_EQ(takenToday(twice, today), 3);
    EXPECT_EQ(dosesDue(doseOnly), 1);
    // Intakes whose medicine is not in the list add nothing.
    EXPECT_EQ(countDoses({}, today), (DoseCount{}));
}

// A medicine taken as needed has its chip but no dose due: a day without it
// is complete, a day with it no more than complete.
TEST_F(MedicationRulesTest, AMedicineTakenAsNeededCountsTowardsNoDay) {
    const MedicationEntry twice =
        med(R"({"id":1,"name":"Metformin","frequency":"2x/zi","today_intakes":[7,8]})");
    // The frequency is recognised as "as needed" despite its capital letter and the words after
    // the comma.
    const MedicationEntry asNeeded = med(
        R"({"id":2,"name":"Sumatriptan","dose_value":50,"frequency":"La nevoie, la debutul migrenei"})");
    const std::vector<MedicationIntakeEntry> today{intake(7, 1, 1), intake(8, 1, 2)};
    EXPECT_EQ(countDoses({twice, asNeeded}, today), (DoseCount{.total = 2, .taken = 2}));
    EXPECT_EQ(countDoses({asNeeded}, {intake(9, 2, 1)}), (DoseCount{}));
    EXPECT_EQ(dosesDue(asNeeded), 1) << "its one chip, to note a dose taken";
    // Here the intakes come from each entry's own today_intakes rather than a separate list, and
    // the result must agree with countDoses.
    const MedicationsHomeData home = MedicationsHomeData::from({twice, asNeeded});
    EXPECT_EQ(home.total, 2);
    EXPECT_EQ(home.taken, 2);
}

TEST_F(MedicationRulesTest, TheHomeDataShowsFourOfFiveAndCountsOwnIntakes) {
    const std::vector<MedicationEntry> all{
        med(R"({"id":1,"name":"e","today_intakes":[]})"),
        med(R"({"id":2,"name":"Metformin","frequency":"2x/zi","today_intakes":[7,8,9]})"),
        med(R"({"id":3,"name":"b"})"),
        med(R"({"id":4,"name":"Zinc","dose_value":1,"today_intakes":[]})"),
        med(R"({"id":5,"name":"a"})"),
        med(R"({"id":6,"name":"old","status":"stopped","frequency":"3x/zi"})"),
    };
    // The stopped medicine is dropped first, the rest are sorted as the current boxes are, and the
    // limit of 4 then cuts off "e". Metformin and Zinc make 2 + 1 = 3 doses due; of Metformin's
    // three intakes two count and Zinc has none, so 2 are taken.
    const MedicationsHomeData data = MedicationsHomeData::from(all, 4);
    EXPECT_EQ(idsOf(data.items), (std::vector<qint64>{2, 4, 5, 3}));
    EXPECT_EQ(data.total, 3);
    EXPECT_EQ(data.taken, 2);

    const MedicationsHomeData unscheduled = MedicationsHomeData::from({all[0], all[2]});
    EXPECT_EQ(unscheduled.total, 0);
    EXPECT_EQ(MedicationsHomeData::from({all[5]}).items.size(), 0u);
}

TEST_F(MedicationRulesTest, TheHomePanelWaitsForItsListAndCountsTheDaysDoses) {
    MedicationsHomeModel home;
    // nullopt means the list has not arrived yet, which differs from an arrived list with nothing
    // in it.
    home.setMedications(std::nullopt);
    EXPECT_FALSE(home.loaded());
    const std::vector<MedicationEntry> three{
        med(R"({"id":2,"name":"Metformin","frequency":"2x/zi","today_intakes":[7]})"),
        med(R"({"id":4,"name":"Zinc","dose_value":1,"today_intakes":[]})"),
        med(R"({"id":5,"name":"a"})")};
    home.setMedications(MedicationsToday{three});
    EXPECT_TRUE(home.loaded());
    EXPECT_EQ(home.cells().size(), 3);
    EXPECT_EQ(home.doseLine(), u"1 of 3 doses taken today."_s);
    // Three intakes against two doses are capped at two, so the day reads as complete rather than
    // as "3 of 2".
    home.setMedications(MedicationsToday{
        {med(R"({"id":2,"name":"Metformin","frequency":"2x/zi","today_intakes":[7,8,9]})")}});
    EXPECT_EQ(home.doseLine(), u"All of today's doses are taken."_s);
    home.setMedications(MedicationsToday{{med(R"({"id":5,"name":"a"})")}});
    // With no dose due there is nothing to count, and the line stays empty instead of claiming
    // that everything was taken.
    EXPECT_EQ(home.doseLine(), QString());

    // Unread intakes are not "none taken": the boxes stay, the line says so.
    home.setMedications(MedicationsToday{three, true});
    EXPECT_TRUE(home.intakesFailed());
    EXPECT_EQ(home.cells().size(), 3);
    EXPECT_EQ(home.doseLine(), u"Couldn't load today's doses."_s);
    // A later good load has to clear the failure, or the error line would outlive its cause.
    home.setMedications(MedicationsToday{three});
    EXPECT_FALSE(home.intakesFailed());
    EXPECT_EQ(home.doseLine(), u"1 of 3 doses taken today."_s);
}

// Spaces before the number and around the x, the letter's case and leading zeros do not matter.
// The result is capped at 12, and digit strings too long for an integer must end at that cap too
// instead of overflowing. Without an x, "o dată pe zi" and "1/zi" still give 1, while text that
// matches no known form gives 0, as does a missing value.
TEST_F(MedicationRulesTest, DosesPerDayReadTheNumberBeforeAnX) {
    const struct {
        std::optional<QString> text;
        int doses;
    } cases[] = {
        {u"2x/zi"_s, 2},
        {u"  3 X pe zi"_s, 3},
        {u"15x/zi"_s, 12},
        {u"99999999999x"_s, 12},
        {u"0x"_s, 0},
        {u"o dată pe zi"_s, 1},
        {u"1/zi"_s, 1},
        {u"zilnic"_s, 0},
        {u""_s, 0},
        {std::nullopt, 0},
        {u"de două ori"_s, 0},
        {u"123456789012345678901234567890x/zi"_s, 12},
        {u"0002x/zi"_s, 2},
        {u"000x"_s, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or(u"none"_s).toStdString());
        EXPECT_EQ(dosesPerDay(c.text), c.doses);
    }
}

TEST_F(MedicationRulesTest, PaletteParsingAndResolving) {
    EXPECT_EQ(MedPalette::parseHex(u" #2563eb "_s), MedPalette::parseHex(u"2563EB"_s));
    // Exactly six hex digits are accepted: the three-digit short form, eight digits with alpha,
    // and letters beyond F are refused.
    for (const QString& bad : {u"#FFF"_s, u"#FF2563EB"_s, u"#GGHHII"_s})
        EXPECT_EQ(MedPalette::parseHex(bad), std::nullopt) << bad.toStdString();
    EXPECT_EQ(MedPalette::toHex(*MedPalette::parseHex(u"#2563eb"_s)), u"#2563EB"_s);

    const QColor blue(0x25, 0x63, 0xEB);
    // White is not usable as a box colour, so the stored secondary moves up to primary and a
    // lighter shade of it becomes the new secondary.
    const MedPalette whiteOnBlue = MedPalette::resolve(u"X"_s, u"#FFFFFF"_s, u"#2563EB"_s);
    EXPECT_EQ(whiteOnBlue.primary, blue);
    EXPECT_EQ(whiteOnBlue.secondary, MedPalette::lighten(blue));
    EXPECT_GT(whiteOnBlue.secondary.toHsl().lightnessF(), blue.toHsl().lightnessF());
    // With white alone no usable colour is left, so the name picks the palette.
    EXPECT_EQ(MedPalette::resolve(u"Paracetamol"_s, u"#FFFFFF"_s, std::nullopt),
              MedPalette::fallbackFor(u"Paracetamol"_s));
    // Two equal colours, here differing only in letter case, would leave the box without contrast,
    // so the second is lightened.
    EXPECT_EQ(MedPalette::resolve(u"X"_s, u"#2563EB"_s, u"#2563eb"_s).secondary,
              MedPalette::lighten(blue));
    EXPECT_EQ(MedPalette::resolve(u"abc"_s, std::nullopt, std::nullopt), MedPalette::fixed()[2]);
}

// The expected rows are fixed on purpose: a different mapping from name to row would change the
// colours of boxes that have none stored. Case and outer spaces are ignored, so both spellings of
// Paracetamol land on row 3, and an empty name takes row 0.
TEST_F(MedicationRulesTest, TheFallbackPaletteFollowsTheNameWhateverItsCaseAndSpaces) {
    const struct {
        QString name;
        std::size_t row;
    } cases[] = {
        {u"?"_s, 7}, {u"a"_s, 1}, {u"abc"_s, 2}, {u"Paracetamol"_s, 3}, {u"  PARACETAMOL "_s, 3},
        {u""_s, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MedPalette::fallbackFor(c.name), MedPalette::fixed()[c.row])
            << c.name.toStdString();
    // resolve discards colours that are not usable, so a fixed palette failing this check could
    // not be stored and read back as itself.
    for (const MedPalette& p : MedPalette::fixed()) {
        EXPECT_TRUE(MedPalette::usable(p.primary));
        EXPECT_TRUE(MedPalette::usable(p.secondary));
    }
    EXPECT_FALSE(MedPalette::usable(Qt::white));
}

// A dose of pieces or drops takes the noun's form for its number, a fraction
// included, in the interface's language; other units stand as written.
TEST_F(MedicationRulesTest, DoseTextsNameTheUnitByFormAndNumber) {
    // A dose without unit or form is taken as tablets, a form such as "plic" replaces that noun,
    // and a frequency alone reads as one dose. Plural rules come from the language, not from a
    // test for 1: Russian uses the singular for 21, French for 1.5, and Romanian puts "de" between
    // 20 and the noun. Separators follow the language too, so 1000 is 1,000 in English and 1.000
    // in Romanian, and 0.0625 keeps its four decimals.
    const struct {
        const char* language;
        const char* json;
        QString text;
    } cases[] = {
        {"en", R"({"dose_value":1,"form":"capsule"})", u"1 capsule"_s},
        {"en", R"({"dose_value":2,"dose_unit":"cp","form":"Capsule moi"})", u"2 capsules"_s},
        {"en", R"({"dose_value":2.5,"dose_unit":"ML"})", u"2.5 ml"_s},
        {"en", R"({"dose_value":0.25,"dose_unit":"mg"})", u"0.25 mg"_s},
        {"en", R"({"dose_value":1,"dose_unit":"pic"})", u"1 drop"_s},
        {"en", R"({"dose_value":3,"dose_unit":"pic"})", u"3 drops"_s},
        {"en", R"({"dose_value":3,"dose_unit":"ui"})", u"3 IU"_s},
        {"ro", R"({"dose_value":3,"dose_unit":"UI"})", u"3 UI"_s},
        {"de", R"({"dose_value":1000,"dose_unit":"ui"})", u"1.000 I.E."_s},
        {"ru", R"({"dose_value":5,"dose_unit":"ml"})", u"5 мл"_s},
        {"zh", R"({"dose_value":20,"dose_unit":"mg"})", u"20 毫克"_s},
        {"en", R"({"dose_value":2,"dose_unit":"puf"})", u"2 puf"_s},
        {"en", R"({"dose_value":2,"form":"plic"})", u"2 sachets"_s},
        {"en", R"({"dose_value":1})", u"1 tablet"_s},
        {"en", R"({"dose_value":0.5})", u"0.5 tablets"_s},
        {"en", R"({"frequency":"2x/zi"})", u"1 dose"_s},
        {"en", R"({})", u""_s},
        {"ro", R"({"dose_value":1})", u"1 comprimat"_s},
        {"ro", R"({"dose_value":0.5})", u"0,5 comprimate"_s},
        {"ro", R"({"dose_value":20,"form":"supozitoare"})", u"20 de supozitoare"_s},
        {"ro", R"({"dose_value":2,"dose_unit":"pic"})", u"2 picături"_s},
        {"en", R"({"dose_value":2,"dose_unit":"Capsulă"})", u"2 capsules"_s},
        {"en", R"({"dose_value":1,"dose_unit":"plic"})", u"1 sachet"_s},
        {"ru", R"({"dose_value":1.5})", u"1,5 таблетки"_s},
        {"ru", R"({"dose_value":5})", u"5 таблеток"_s},
        {"ru", R"({"dose_value":21,"dose_unit":"pic"})", u"21 капля"_s},
        {"fr", R"({"dose_value":1.5})", u"1,5 comprimé"_s},
        {"cs", R"({"dose_value":0.5,"form":"caps"})", u"0,5 tobolky"_s},
        {"ja", R"({"dose_value":2})", u"2錠"_s},
        {"ro", R"({"dose_value":1000,"dose_unit":"mg"})", u"1.000 mg"_s},
        {"en", R"({"dose_value":1000,"dose_unit":"mg"})", u"1,000 mg"_s},
        {"en", R"({"dose_value":0.0625,"dose_unit":"mg"})", u"0.0625 mg"_s},
    };
    for (const auto& c : cases) {
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        EXPECT_EQ(doseText(med(c.json)), c.text) << c.language << " " << c.json;
    }
}

// The unit pickers show each unit's name in the interface's language and hand
// back the key the server stores; a key never reaches the screen.
TEST_F(MedicationRulesTest, UnitPickersNameEachUnitInEveryLanguageAndKeepItsKey) {
    const struct {
        const char* language;
        QStringList labels;
    } named[] = {
        {"ro", {u"comprimat"_s, u"ml"_s, u"mg"_s, u"picătură"_s, u"UI"_s}},
        {"en", {u"tablet"_s, u"ml"_s, u"mg"_s, u"drop"_s, u"IU"_s}},
        {"de", {u"Tablette"_s, u"ml"_s, u"mg"_s, u"Tropfen"_s, u"I.E."_s}},
        {"fr", {u"comprimé"_s, u"ml"_s, u"mg"_s, u"goutte"_s, u"UI"_s}},
        {"ru", {u"таблетка"_s, u"мл"_s, u"мг"_s, u"капля"_s, u"МЕ"_s}},
    };
    // The keys are the same in each language and share their order with the labels, so a picker
    // can match the two by position.
    const QStringList keys{u"cp"_s, u"ml"_s, u"mg"_s, u"pic"_s, u"ui"_s};
    // Collects one field of each choice map, so labels and values can be compared as plain lists.
    const auto field = [](const QVariantList& choices, const char* name) {
        QStringList out;
        for (const QVariant& choice : choices)
            out.append(choice.toMap().value(QString::fromLatin1(name)).toString());
        return out;
    };
    for (const auto& c : named) {
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        EXPECT_EQ(field(doseUnitChoices(), "label"), c.labels) << c.language;
        EXPECT_EQ(field(doseUnitChoices(), "value"), keys) << c.language;
    }
    for (const QString& language : supportedLanguageCodes()) {
        SCOPED_TRACE(language.toStdString());
        CurrentLocale::set(QLocale(language));
        const QStringList labels = field(doseUnitChoices(), "label");
        // Only these three are checked, because "ml" and "mg" are rightly both key and label in
        // several languages. The comparison is case-sensitive, so the label "UI" does not clash
        // with the key "ui".
        for (const char* key : {"cp", "pic", "ui"})
            EXPECT_FALSE(labels.contains(QString::fromLatin1(key))) << key;
        EXPECT_EQ(doseUnitName(u"UI"_s), labels.at(4)) << "a stored unit in capitals";
        // An unknown unit is returned as it is, so a stored value the picker does not offer can
        // still be read.
        EXPECT_EQ(doseUnitName(u"puf"_s), u"puf"_s) << "a unit the choices lack";
        const QStringList frequencies = field(frequencyChoices(), "label");
        ASSERT_EQ(frequencies.size(), 4);
        for (int n = 1; n <= 4; ++n) {
            // "x/zi" belongs to the stored form and must not show up in a label.
            EXPECT_FALSE(frequencies.at(n - 1).contains(u"x/zi"_s))
                << frequencies.at(n - 1).toStdString();
            // The form stored for n doses a day has to lead back to the nth choice, or a saved
            // medicine would reopen with another frequency selected.
            EXPECT_EQ(frequencyChoiceIndex(frequencyForm(n)), n - 1);
        }
        // Free text matches no choice, and -1 leaves the picker without a selection.
        EXPECT_EQ(frequencyChoiceIndex(u"la nevoie"_s), -1);
    }
}

// The line at the bottom of a box is its form as typed, else what its kind
// holds, in the interface's language.
TEST_F(MedicationRulesTest, TheBoxFootnoteNamesTheKindInTheLanguage) {
    const struct {
        const char* language;
        const char* json;
        QString footnote;
    } cases[] = {
        {"ro", R"({"name":"A"})", u"comprimate"_s},
        {"ro", R"({"name":"A","kind":"supplement"})", u"supliment"_s},
        {"de", R"({"name":"A"})", u"Tabletten"_s},
        {"de", R"({"name":"A","kind":"supplement"})", u"Nahrungsergänzung"_s},
        {"de", R"({"name":"A","kind":"infant_formula"})", u"Säuglingsnahrung"_s},
        {"en", R"({"name":"A","kind":"medication"})", u"tablets"_s},
        {"de", R"({"name":"A","form":" Kapseln "})", u"Kapseln"_s},
    };
    // A missing kind gives the tablets wording. A typed form takes precedence over the kind; it is
    // trimmed but not translated.
    for (const auto& c : cases) {
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        EXPECT_EQ(boxFootnote(med(c.json)), c.footnote) << c.language << " " << c.json;
    }
}

TEST_F(MedicationRulesTest, ScheduleLinesAndShortNames) {
    EXPECT_EQ(scheduleLine(med(R"({"dose_value":1,"dose_unit":"cp","frequency":"2x/zi"})")),
              u"1 tablet · 2 times a day"_s);
    EXPECT_EQ(scheduleLine(med(R"({"dose_value":5,"dose_unit":"ml","frequency":"3x/zi"})")),
              u"5 ml · 3 times a day"_s);
    // An ended medicine keeps its dose in the line after the word "Ended"; with no dose, that word
    // stands alone.
    EXPECT_EQ(scheduleLine(med(R"({"dose_value":1,"status":"stopped"})")), u"Ended · 1 tablet"_s);
    EXPECT_EQ(scheduleLine(med(R"({})")), u"In stock · no schedule"_s);
    EXPECT_EQ(scheduleLine(med(R"({"status":"stopped"})")), u"Ended"_s);
    EXPECT_EQ(frequencyText(u"o dată pe zi, dimineața"_s), u"once a day"_s);
    // A frequency that is not understood as a number of doses is shown as written, only trimmed.
    EXPECT_EQ(frequencyText(u" la nevoie "_s), u"la nevoie"_s);

    const struct {
        const char* name;
        const char* strength;
        QString shortName;
    } names[] = {
        {"Paracetamol 500 mg", "500 mg", u"Paracetamol"_s},
        {"Nurofen 200mg", "200 mg", u"Nurofen"_s},
        {"Aspirin", "500 mg", u"Aspirin"_s},
        {"500 mg", "500 mg", u"500 mg"_s},
        {"Levotiroxină 75 mcg", "", u"Levotiroxină 75 mcg"_s},
        {"X", "  ,  ", u"X"_s},
        {"mg", "500 mg", u"mg"_s},
        {"Paracetamol 500 mg", "500 mg 500 mg 500 mg", u"Paracetamol 500 mg"_s},
        {"A 5", "5", u"A"_s},
        {"Vitamina D3 2000 UI", "2000 ui", u"Vitamina D3"_s},
    };
    // The strength is removed from the end of the name, ignoring case and the space before the
    // unit, so "200mg" matches "200 mg". A name that would become empty stays whole, as does one
    // whose ending does not match the full strength, like the tripled "500 mg". A strength made
    // only of separators removes nothing.
    for (const auto& n : names) {
        // The texts are pasted into the JSON unescaped, so a row must not contain quotes or
        // backslashes.
        const MedicationEntry m =
            med((QByteArray(R"({"name":")") + n.name + R"(","strength":")" + n.strength + "\"}")
                    .constData());
        EXPECT_EQ(shortName(m), n.shortName) << n.name;
    }
}

TEST_F(MedicationRulesTest, TheDraftSendsOnlyWhatDiffers) {
    const MedicationEntry stored = med(R"({"id":1,"name":"Euthyrox","dose_value":2,
        "dose_unit":"cp","frequency":"de două ori pe zi","purpose":"tiroidă",
        "color_primary":"#2563eb","color_secondary":"#60a5fa","start_date":"2025-01-01"})");
    ScheduleDraft draft = ScheduleDraft::from(stored);
    EXPECT_EQ(draft.doseText, u"2"_s);
    // The stored wording matches none of the offered frequencies, so the draft holds no choice;
    // the next check makes sure that merely opening it does not count as a change and overwrite
    // that wording.
    EXPECT_EQ(draft.frequency, std::nullopt);
    EXPECT_FALSE(draft.isDirty(stored));

    // A decimal comma is accepted and sent as the number 2.5. Putting "2" back makes the draft
    // clean again, since dirtiness compares with the stored entry rather than remembering edits.
    draft.doseText = u"2,5"_s;
    EXPECT_EQ(boost::json::serialize(draft.changes(stored)), R"({"dose_value":2.5E0})");
    draft.doseText = u"2"_s;
    EXPECT_FALSE(draft.isDirty(stored));

    // Text that is no number clears the dose, and the unit is cleared with it because a unit
    // without a value means nothing.
    draft.doseText = u"o jumătate"_s;
    EXPECT_EQ(boost::json::serialize(draft.changes(stored)),
              R"({"dose_value":null,"dose_unit":null})");

    ScheduleDraft colours = ScheduleDraft::from(stored);
    // This palette has the same two colours as the stored entry, so choosing it is no change,
    // whatever the case of the hex digits.
    colours.paletteOverride = MedPalette::fixed()[0];
    EXPECT_FALSE(colours.isDirty(stored));

    // Opened in colours the stored texts do not spell out in full.
    for (const char* pale : {R"({"id":3,"name":"Sumatriptan","color_primary":"#F29CB7"})",
                             R"({"id":4,"name":"Levotiroxină","color_primary":"#FFFFFF"})"}) {
        const MedicationEntry m = med(pale);
        ScheduleDraft opened = ScheduleDraft::from(m);
        EXPECT_TRUE(opened.paletteOverride) << pale;
        // The draft opens with the resolved palette while the entry stores only one colour.
        // Comparing it with the raw texts would make an untouched form dirty and write colours
        // nobody chose.
        EXPECT_FALSE(opened.isDirty(m)) << pale;
        // A real choice sends both colours together, so the stored pair cannot end up mixed from
        // two palettes.
        opened.paletteOverride = MedPalette::fixed()[5];
        EXPECT_EQ(boost::json::serialize(opened.changes(m)),
                  R"({"color_primary":"#0D9488","color_secondary":"#2DD4BF"})");
    }

    ScheduleDraft days = ScheduleDraft::from(stored);
    // Zero, negative numbers and words are not a duration; they are ignored and set no end date.
    for (const QString& text : {u"0"_s, u"-3"_s, u"zece"_s}) {
        days.daysText = text;
        EXPECT_FALSE(days.isDirty(stored)) << text.toStdString();
    }
    days.daysText = u"10"_s;
    // The days are added to today on the installed clock: 29 March plus 10 days is 8 April.
    EXPECT_EQ(boost::json::serialize(days.changes(stored)), R"({"end_date":"2026-04-08"})");

    const MedicationEntry undated = med(R"({"id":2,"name":"Zinc"})");
    ScheduleDraft purpose = ScheduleDraft::from(undated);
    purpose.purposeText = u" imunitate "_s;
    // The purpose is trimmed, and changing it alone sends no start date even though the entry has
    // none.
    EXPECT_EQ(boost::json::serialize(purpose.changes(undated)), R"({"purpose":"imunitate"})");
    purpose.frequency = frequencyForm(2);
    // Choosing a frequency starts the schedule, so an entry without a start date gets today's, 29
    // March. The earlier purpose edit is still part of the changes because they are worked out
    // afresh against the stored entry.
    EXPECT_EQ(boost::json::serialize(purpose.changes(undated)),
              R"({"frequency":"2x/zi","purpose":"imunitate","start_date":"2026-03-29"})");
}
