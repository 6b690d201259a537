// The labels the models and clients take from the catalogue, in the two
// languages every text has, read after switching the current locale.
#include "l10n/current_locale_guard.h"
#include "models/calendar_event.h"
#include "models/care_contact.h"
#include "models/report.h"
#include "models/transparency.h"
#include "services/model_test_util.h"
#include "services/profiles_api.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::object;

namespace {

using DisplayLabels = zivazivu::testing::CurrentLocaleTest;

// A language and its country, kept as plain characters so that the two constants below can be
// constexpr.
struct Language {
    const char* code;
    const char* country;
};

constexpr Language kRomanian{"ro", "RO"};
constexpr Language kEnglish{"en", "GB"};

// Changes the locale shared by the whole process. It stays in force until the next call, so a
// label has to be read after the switch it is meant to show.
void speak(Language language) {
    CurrentLocale::set(QString::fromLatin1(language.code), QString::fromLatin1(language.country));
}

// Builds a contact through the same JSON reader the answers use. A null kind leaves the key out
// altogether, which is a different input from a key holding JSON null.
CareContact contactOfKind(const char* kind) {
    boost::json::object map{{"id", 1}};
    if (kind)
        map["kind"] = kind;
    return CareContact::fromJson(map);
}

} // namespace

// Comparing whole lists pins the keys, their order and their labels together. The keys are the
// same in both languages; the labels alone change. The list is asked for again after the switch,
// so one built once and kept would fail the second half.
TEST_F(DisplayLabels, RelationsFollowTheLanguageInTheSheetsOrder) {
    speak(kRomanian);
    EXPECT_EQ(ProfilesApi::relations(), (KeyLabels{{"partner", "Partener"},
                                                   {"child", "Copil"},
                                                   {"parent", "Părinte"},
                                                   {"other", "Altcineva"}}));
    speak(kEnglish);
    EXPECT_EQ(ProfilesApi::relations(), (KeyLabels{{"partner", "Partner"},
                                                   {"child", "Child"},
                                                   {"parent", "Parent"},
                                                   {"other", "Someone else"}}));
}

// Called as a function, the list has to follow the locale of the moment. A kind added, dropped or
// moved in it needs the same change in both halves here.
TEST_F(DisplayLabels, CareKindsFollowTheLanguageInTheFormsOrder) {
    speak(kRomanian);
    EXPECT_EQ(kCareKinds(), (KeyLabels{{"family_doctor", "Medic de familie"},
                                       {"pediatrician", "Pediatru"},
                                       {"specialist", "Medic specialist"},
                                       {"dentist", "Stomatolog"},
                                       {"clinic", "Clinică"},
                                       {"hospital", "Spital"},
                                       {"pharmacy", "Farmacie"},
                                       {"other", "Altul"}}));
    speak(kEnglish);
    EXPECT_EQ(kCareKinds(), (KeyLabels{{"family_doctor", "Family doctor"},
                                       {"pediatrician", "Pediatrician"},
                                       {"specialist", "Specialist"},
                                       {"dentist", "Dentist"},
                                       {"clinic", "Clinic"},
                                       {"hospital", "Hospital"},
                                       {"pharmacy", "Pharmacy"},
                                       {"other", "Other"}}));
}

// Two fallbacks are kept apart. An absent kind is stored as "other", while a kind with no label,
// such as "nurse", is stored unchanged and merely shown with the label of "other". Overwriting it
// would lose what the server sent.
TEST_F(DisplayLabels, AContactOfAnUnknownKindShowsOtherButKeepsItsKind) {
    const struct {
        Language language;
        const char* kind; // none: the key is absent
        const char* keptKind;
        const char* label;
    } cases[] = {
        {kRomanian, "dentist", "dentist", "Stomatolog"},
        {kRomanian, nullptr, "other", "Altul"},
        {kRomanian, "nurse", "nurse", "Altul"},
        {kEnglish, "hospital", "hospital", "Hospital"},
        {kEnglish, nullptr, "other", "Other"},
        {kEnglish, "nurse", "nurse", "Other"},
    };
    for (const auto& c : cases) {
        // The null kind needs its own text here, because a string cannot be built from a null
        // pointer.
        SCOPED_TRACE(std::string(c.language.code) + " " + (c.kind ? c.kind : "(absent)"));
        speak(c.language);
        // The contact is made after the language is set, so this test does not show whether a
        // contact made earlier would follow a switch.
        const CareContact contact = contactOfKind(c.kind);
        EXPECT_EQ(contact.kind, c.keptKind);
        EXPECT_EQ(contact.kindLabel(), c.label);
    }
}

// The table lists the categories by hand: a new one is not covered until it gets a row with both
// names.
TEST_F(DisplayLabels, EveryEventCategoryHasItsName) {
    const struct {
        EventCategory category;
        const char* romanian;
        const char* english;
    } cases[] = {
        {EventCategory::symptom, "Simptom", "Symptom"},
        {EventCategory::medication, "Medicație", "Medication"},
        {EventCategory::appointment, "Programare", "Appointment"},
        {EventCategory::analysis, "Analize", "Lab results"},
        {EventCategory::emergency, "Urgență", "Emergency"},
        {EventCategory::mood, "Stare", "Status"},
        {EventCategory::weight, "Greutate", "Weight"},
        {EventCategory::busy, "Ocupat", "Busy"},
    };
    for (const auto& c : cases) {
        // The wire name marks the failing row, as it does not depend on the language being
        // switched below.
        SCOPED_TRACE(EventCategories::wireName(c.category).toStdString());
        speak(kRomanian);
        EXPECT_EQ(EventCategories::displayName(c.category), c.romanian);
        speak(kEnglish);
        EXPECT_EQ(EventCategories::displayName(c.category), c.english);
    }
}

// Four categories have names of their own. One outside them, such as "school", gets the general
// word for an organization instead of its raw key.
TEST_F(DisplayLabels, PartnerCategoriesAndUnknownOnesAreNamed) {
    const struct {
        const char* category;
        const char* romanian;
        const char* english;
    } cases[] = {
        {"medical_center", "Centru medical", "Medical centre"},
        {"mission", "Misiune de ajutorare", "Relief mission"},
        {"investment", "Investiție medicală", "Medical investment"},
        {"ngo", "ONG", "NGO"},
        {"school", "Organizație", "Organization"},
        {"", "Organizație", "Organization"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        // One object serves both languages. Its label must therefore be looked up at the call and
        // not stored when the category is set.
        PartnerOrg org;
        org.category = QString::fromUtf8(c.category);
        speak(kRomanian);
        EXPECT_EQ(org.categoryLabel(), c.romanian);
        speak(kEnglish);
        EXPECT_EQ(org.categoryLabel(), c.english);
    }
}

// The word for a report is translated, but the period comes from the answer as finished text and
// is put in unchanged. An English name can thus hold a Romanian period: "Report · Ultimele 3
// luni".
TEST_F(DisplayLabels, AReportIsNamedAfterItsPeriod) {
    // Read before either language is set, so the name has to be put together when it is asked for.
    const ReportRecord record =
        ReportRecord::fromJson(object(R"({"id": "r1", "period_label": "Ultimele 3 luni"})"));
    speak(kRomanian);
    EXPECT_EQ(record.name(), "Raport · Ultimele 3 luni");
    speak(kEnglish);
    EXPECT_EQ(record.name(), "Report · Ultimele 3 luni");
}
