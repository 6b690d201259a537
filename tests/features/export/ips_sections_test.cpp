/*
 * Checks how a patient summary bundle, parsed from JSON, becomes what the export shows:
 * ipsSections gives one title, a row of headers and four-cell rows per section, and ipsPatientLine
 * gives a single line of text. Input comes either from fixture files on disk or from bundleOf,
 * which wraps a few resources in a minimal bundle whose Composition refers to them. Headers,
 * titles and status words depend on the process-wide CurrentLocale, so the language has to be set
 * before ipsSections is called. The cases run from whole fixtures down to single cells, then to
 * missing and wrongly typed elements.
 */
#include "features/export/ips_sections.h"

#include "features/export/ips_test_data.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "models/read_failure.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ipsFixture;
using zivazivu::testing::jsonObject;

namespace {

// A section whose entries are the given resources, referenced as Type/id.
boost::json::object bundleOf(std::initializer_list<const char*> resources) {
    // The Composition goes in first, so it stays at index 0 however many resources follow. Its one
    // section has a title and no code, which makes the title "Results" show unchanged in any
    // language.
    boost::json::array entries{boost::json::object{
        {"resource",
         {{"resourceType", "Composition"},
          {"id", "c"},
          {"section", boost::json::array{boost::json::object{{"title", "Results"}}}}}}}};
    boost::json::array references;
    // Ids count up from 1 across types and replace an id given in the text: a Condition followed
    // by an Observation are referenced as Condition/1 and Observation/2.
    int n = 0;
    for (const char* text : resources) {
        boost::json::object resource = jsonObject(text);
        resource["id"] = std::to_string(++n);
        references.push_back(
            boost::json::object{{"reference", std::string(resource.at("resourceType").as_string()) +
                                                  "/" + std::to_string(n)}});
        // The move comes last, since the reference above still reads resourceType from the
        // resource.
        entries.push_back(boost::json::object{{"resource", std::move(resource)}});
    }
    // The references are attached once the loop has collected them. With no resources the section
    // still gets an "entry", an empty array.
    entries[0].at("resource").at("section").at(0).as_object()["entry"] = std::move(references);
    return {{"resourceType", "Bundle"}, {"entry", std::move(entries)}};
}

// Puts each test in English to start with and Romanian back afterwards, so a test may switch
// language without undoing it. The destructor also runs when an ASSERT has ended the test early.
class IpsSections : public ::testing::Test {
protected:
    IpsSections() { CurrentLocale::set(QLocale(u"en"_s)); }
    ~IpsSections() override { CurrentLocale::set(u"ro"_s, u"RO"_s); }
};

// Compares the row count with the raw JSON, so a reference that was dropped or failed to resolve
// shows up as a missing row. The Composition is read from entry 0, which a fixture added to the
// list must respect.
TEST_F(IpsSections, EverySectionOfThePublishedBundlesThatListsEntriesShowsThem) {
    for (const char* name : zivazivu::testing::kIpsFixtures) {
        SCOPED_TRACE(name);
        const boost::json::object bundle = ipsFixture(name);
        const auto& composition = bundle.at("entry").at(0).at("resource").as_object();
        const auto sections = ipsSections(bundle);
        const auto& published = composition.at("section").as_array();
        // Must stop the test on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(sections.size(), published.size());
        for (std::size_t i = 0; i < sections.size(); ++i) {
            // A section may leave "entry" out altogether. The null pointer then counts as 0
            // listed, and the section must still appear, with a title and no rows.
            const boost::json::value* entries = published[i].as_object().if_contains("entry");
            const std::size_t listed = entries ? entries->as_array().size() : 0;
            EXPECT_EQ(sections[i].rows.size(), listed) << sections[i].title.toStdString();
            EXPECT_FALSE(sections[i].title.isEmpty());
        }
    }
}

// Sections are addressed by their position in the fixture, so reordering that file breaks the
// indexes here.
TEST_F(IpsSections, ThePublishedExampleReadsAsItsAuthorsWroteIt) {
    const auto sections = ipsSections(ipsFixture("Bundle-IPS-examples-Bundle-01.json"));
    // Guards the highest index used below, 5.
    ASSERT_GE(sections.size(), 6u);
    const IpsSectionRows& allergies = sections[2];
    EXPECT_EQ(allergies.headers, QStringList({u"Name"_s, u"Code"_s, u"Date"_s, u"Status"_s}));
    ASSERT_EQ(allergies.rows.size(), 2u);
    EXPECT_EQ(allergies.rows[0][3], u"Active"_s);
    const IpsSectionRows& results = sections[5];
    EXPECT_EQ(results.headers[3], u"Value"_s);
    EXPECT_TRUE(sections[4].rows.empty()); // "Plan of Treatment" lists nothing
}

// The headers belong to the section, not to the row: one Observation is enough to head the column
// "Value", even though the Condition listed before it puts its status there.
TEST_F(IpsSections, ObservationsHeadTheFourthColumnValueForTheWholeSection) {
    const auto sections = ipsSections(bundleOf({
        R"({"resourceType":"Condition","code":{"text":"Asthma"},
            "clinicalStatus":{"coding":[{"code":"active"}]},"onsetDateTime":"2019"})",
        R"({"resourceType":"Observation","code":{"coding":[{"code":"85354-9",
            "display":"Blood pressure"}]},"effectiveDateTime":"2024-03-05T10:00:00Z",
            "component":[{"valueQuantity":{"value":120,"unit":"mmHg"}},
                         {"valueQuantity":{"value":80,"unit":"mmHg"}}]})",
    }));
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].headers[3], u"Value"_s);
    ASSERT_EQ(sections[0].rows.size(), 2u);
    // The condition has only a text, so its code cell is empty, and its year stays as written. The
    // observation loses the time of day from its date, and its two components are joined into one
    // cell with " / ".
    const std::array<QString, 4> condition{u"Asthma"_s, QString(), u"2019"_s, u"Active"_s};
    const std::array<QString, 4> pressure{u"Blood pressure"_s, u"85354-9"_s, u"2024-03-05"_s,
                                          u"120 mmHg / 80 mmHg"_s};
    EXPECT_EQ(sections[0].rows[0], condition);
    EXPECT_EQ(sections[0].rows[1], pressure);
}

// Runs one resource at a time through a whole bundle, so a failing case points at one rule. The
// cells are name, code, date, then status or, for an observation, its value.
TEST_F(IpsSections, ConceptsDatesAndValuesReadByTheirRules) {
    struct Case {
        const char* name;
        const char* resource;
        // QString() stands for a cell with nothing to show. Qt compares a null and an empty string
        // as equal, so these cases don't tell the two apart.
        std::array<QString, 4> row;
    } cases[] = {
        {"a code alone names the row",
         R"({"resourceType":"Condition","code":{"coding":[{"code":"J45"}]}})",
         {u"J45"_s, u"J45"_s, QString(), QString()}},
        {"a year and month stay whole",
         R"({"resourceType":"Condition","code":{"text":"x"},"recordedDate":"2021-06"})",
         {u"x"_s, QString(), u"2021-06"_s, QString()}},
        {"a period's start",
         R"({"resourceType":"MedicationStatement","status":"active",
             "medicationCodeableConcept":{"text":"Metformin"},
             "effectivePeriod":{"start":"2016-06-01T08:00:00Z"}})",
         {u"Metformin"_s, QString(), u"2016-06-01"_s, u"In progress"_s}},
        {"an onset period when no effective one",
         R"({"resourceType":"Condition","code":{"text":"y"},"onsetPeriod":{"start":"2010"}})",
         {u"y"_s, QString(), u"2010"_s, QString()}},
        {"a unit-less quantity shows its code",
         R"({"resourceType":"Observation","code":{"text":"T"},
             "valueQuantity":{"value":36.6,"code":"Cel"}})",
         {u"T"_s, QString(), QString(), u"36.6 Cel"_s}},
        {"a bare number",
         R"({"resourceType":"Observation","code":{"text":"n"},"valueQuantity":{"value":72}})",
         {u"n"_s, QString(), QString(), u"72"_s}},
        {"a zero fraction is kept",
         R"({"resourceType":"Observation","code":{"text":"n"},"valueQuantity":{"value":72.0,"unit":"kg"}})",
         {u"n"_s, QString(), QString(), u"72.0 kg"_s}},
        {"a coded value",
         R"({"resourceType":"Observation","code":{"text":"g"},
             "valueCodeableConcept":{"coding":[{"display":"Positive"}]}})",
         {u"g"_s, QString(), QString(), u"Positive"_s}},
        {"an immunization",
         R"({"resourceType":"Immunization","status":"completed",
             "vaccineCode":{"coding":[{"code":"J07BB02","display":"Influenza"}]},
             "occurrenceDateTime":"2026-10-14"})",
         {u"Influenza"_s, u"J07BB02"_s, u"2026-10-14"_s, u"Given"_s}},
        {"a status without a word of its own stays as it is",
         R"({"resourceType":"Condition","code":{"text":"z"},
             "clinicalStatus":{"coding":[{"code":"dormant"}]}})",
         {u"z"_s, QString(), QString(), u"dormant"_s}},
    };
    // The number cases depend on how Boost.JSON parses: 72 becomes an integer and 72.0 a double,
    // and the cells keep that difference as "72" and "72.0 kg". Where there is no unit the
    // quantity's code follows the number, as in "36.6 Cel".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sections = ipsSections(bundleOf({c.resource}));
        // Stops before rows[0] is read from an empty list. It leaves the whole test, so later
        // cases don't run after such a failure.
        ASSERT_EQ(sections[0].rows.size(), 1u);
        EXPECT_EQ(sections[0].rows[0], c.row);
    }
}

// Uses the fixture in Romanian for sections that carry a code, then a bundleOf section, which has
// none.
TEST_F(IpsSections, TitlesAndStatusesFollowTheLanguageWhereTheSectionCodeIsKnown) {
    // Replaces the English set by the fixture's constructor, and has to come before ipsSections,
    // which returns finished text.
    CurrentLocale::set(u"ro"_s, u"RO"_s);
    const auto sections = ipsSections(ipsFixture("Bundle-IPS-examples-Bundle-01.json"));
    QStringList titles;
    for (const IpsSectionRows& section : sections)
        titles.append(section.title);
    // The parentheses around the braced list are needed: the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(titles, (QStringList{u"Afecțiuni"_s, u"Medicamente"_s, u"Alergii și intoleranțe"_s,
                                   u"Afecțiuni trecute"_s, u"Plan de îngrijire"_s, u"Analize"_s}));
    EXPECT_EQ(sections[2].headers,
              QStringList({T()->srpDenumire(), T()->ipCod(), u"Data"_s, T()->cdStatus()}));
    // Status words are translated too: the cell that reads "Active" in English is checked here in
    // its Romanian form.
    EXPECT_EQ(sections[2].rows[0][3], u"Activă"_s);
    EXPECT_EQ(sections[3].rows[0][3], u"În remisie"_s);
    const auto untitled = ipsSections(bundleOf({R"({"resourceType":"Condition",
        "code":{"text":"x"}})"}));
    EXPECT_EQ(untitled[0].title, u"Results"_s) << "a section without a code keeps its title";
}

// A measure the record knows by its code reads in the reader's language
// whatever the summary calls it; another observation keeps its name.
TEST_F(IpsSections, KnownMeasuresAreNamedInTheLanguage) {
    struct Case {
        const char* language;
        const char* code;
        const char* name;
        const char* shown;
    };
    for (const Case& c : {Case{"ro", "85354-9", "Blood pressure panel", "Tensiune arterială"},
                          Case{"de", "85354-9", "Blood pressure panel", "Blutdruck"},
                          Case{"en", "29463-7", "Body weight", "Weight"},
                          Case{"ro", "4548-4", "Hemoglobin A1c", "Hemoglobin A1c"}}) {
        SCOPED_TRACE(c.code);
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        // The resource carries both a text and a LOINC code, so the two compete for the name cell.
        // "Body weight" with 29463-7 must read "Weight", while 4548-4 is not among the known codes
        // and leaves "Hemoglobin A1c" as it was.
        const std::string resource =
            std::string(R"({"resourceType":"Observation","code":{"text":")") + c.name +
            R"(","coding":[{"system":"http://loinc.org","code":")" + c.code + R"("}]}})";
        const auto sections = ipsSections(bundleOf({resource.c_str()}));
        ASSERT_EQ(sections[0].rows.size(), 1u);
        // The expected names hold letters outside Latin-1, such as "ă", so they are decoded as
        // UTF-8, unlike the plain language codes above.
        EXPECT_EQ(sections[0].rows[0][0], QString::fromUtf8(c.shown));
    }
}

// The references here are not of the form Type/id, so they can match only a fullUrl. The second
// one, urn:uuid:9, matches no entry and is left out without an error, hence one row from two
// references.
TEST_F(IpsSections, UuidReferencesResolveThroughTheEntriesFullUrl) {
    const auto sections = ipsSections(jsonObject(R"({"entry":[
        {"fullUrl":"urn:uuid:1","resource":{"resourceType":"Composition","id":"1",
          "section":[{"title":"Allergies","entry":[{"reference":"urn:uuid:2"},
                                                    {"reference":"urn:uuid:9"}]}]}},
        {"fullUrl":"urn:uuid:2","resource":{"resourceType":"AllergyIntolerance","id":"2",
          "code":{"text":"Penicillin"}}}]})"));
    ASSERT_EQ(sections[0].rows.size(), 1u);
    EXPECT_EQ(sections[0].rows[0][0], u"Penicillin"_s);
}

// A missing element is not a failure: a bundle without a Composition, or without any "entry",
// gives an empty list. A present element of the wrong type throws instead, as the next test
// checks.
TEST_F(IpsSections, WithoutACompositionThereAreNoSections) {
    EXPECT_TRUE(
        ipsSections(jsonObject(R"({"entry":[{"resource":{"resourceType":"Patient"}}]})")).empty());
    EXPECT_TRUE(ipsSections(jsonObject("{}")).empty());
}

// Each text puts an object or array where the other kind belongs, one level deeper each time: the
// entry list, a resource, the section list, and a coding. The last needs a Composition that refers
// to Condition/1, since the bad coding sits in the resource behind that reference.
TEST_F(IpsSections, ElementsOfTheWrongJsonTypeFail) {
    for (
        const char* text : {
            R"({"entry":{}})",
            R"({"entry":[{"resource":[]}]})",
            R"({"entry":[{"resource":{"resourceType":"Composition","section":{}}}]})",
            R"({"entry":[{"resource":{"resourceType":"Composition","section":[{"entry":[{"reference":"Condition/1"}]}]}},
                          {"resource":{"resourceType":"Condition","id":"1","code":{"coding":{}}}}]})",
        }) {
        SCOPED_TRACE(text);
        // The failure must surface as the project's own TypeFailure, so an exception of the JSON
        // library passing through would fail here.
        EXPECT_THROW(ipsSections(jsonObject(text)), TypeFailure);
    }
}

// Without a Patient the line is empty. A name's own text wins over its parts, so "Ana Popescu" is
// shown and the family name "X" is not; otherwise given names come first and the family name last.
// A birth date of just a year stays "1988".
TEST_F(IpsSections, ThePatientLineReadsNameAndBirthDate) {
    struct Case {
        const char* bundle;
        QString line;
    } cases[] = {
        {R"({"entry":[{"resource":{"resourceType":"Condition"}}]})", QString()},
        {R"({"entry":[{"resource":{"resourceType":"Patient","name":[{"given":["Ana","Maria"]}]}}]})",
         u"Ana Maria"_s},
        {R"({"entry":[{"resource":{"resourceType":"Patient","birthDate":"1988-03-21"}}]})",
         u", born 1988-03-21"_s},
        {R"({"entry":[{"resource":{"resourceType":"Patient","name":[{"text":"Ana Popescu",
            "family":"X"}],"birthDate":"1988"}}]})",
         u"Ana Popescu, born 1988"_s},
        {R"({"entry":[{"resource":{"resourceType":"Patient","name":[{"given":["Ion"],"family":"Pop"}]}}]})",
         u"Ion Pop"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        EXPECT_EQ(ipsPatientLine(jsonObject(c.bundle)), c.line);
    }
    // Checks only that a whole fixture yields some text, whatever name it holds.
    EXPECT_EQ(ipsPatientLine(ipsFixture("bundle-minimal.json")).isEmpty(), false);
}

} // namespace
