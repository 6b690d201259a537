// The FHIR import against the stand-in with the demo family: what a bundle
// of the person's own holds lands with its statuses, dates, values and
// measures, what is left out is named, and a second import adds nothing.
#include "features/export/fhir_labels.h"
#include "features/export/ips_test_data.h"
#include "features/medical_history/history_loader.h"
#include "features/medical_history/record_sections/list_sections.h"
#include "l10n/t.h"
#include "services/bmi_api.h"
#include "services/calendar_events_api.h"
#include "services/conditions_api.h"
#include "services/history_api.h"
#include "services/labs_api.h"
#include "services/records_api.h"
#include "services/shares_api.h"
#include "services/vitals_api.h"

#include "services/standin_round_trip_fixture.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::jsonObject;
using zivazivu::testing::syncWait;

namespace {

using ImportStandin = zivazivu::testing::StandinRoundTrip;

// After the IPS guide's examples: problems, allergies, results of every
// value type, vital signs and body measures, a document, a visit, and what
// the record cannot take.
const char* const kBundle = R"({"resourceType":"Bundle","type":"document","entry":[
  {"fullUrl":"urn:uuid:p1","resource":{"resourceType":"Patient","id":"p1",
    "name":[{"family":"Popescu","given":["Ana"]}]}},
  {"resource":{"resourceType":"Condition","id":"c1",
    "clinicalStatus":{"coding":[{"system":"http://terminology.hl7.org/CodeSystem/condition-clinical","code":"remission"}]},
    "verificationStatus":{"coding":[{"code":"confirmed"}]},
    "code":{"coding":[{"system":"http://snomed.info/sct","code":"363346000","display":"Malignant neoplastic disease"}],"text":"Neoplasm"},
    "onsetDateTime":"2015-01"}},
  {"resource":{"resourceType":"Condition","id":"c2",
    "clinicalStatus":{"coding":[{"code":"resolved"}]},
    "code":{"text":"Hepatită A"},"onsetDateTime":"2019-03-02","abatementDateTime":"2019-05-20"}},
  {"resource":{"resourceType":"Condition","id":"c3",
    "verificationStatus":{"coding":[{"code":"refuted"}]},"code":{"text":"Gută"}}},
  {"resource":{"resourceType":"AllergyIntolerance","id":"a1",
    "clinicalStatus":{"coding":[{"code":"inactive"}]},
    "verificationStatus":{"coding":[{"code":"unconfirmed"}]},
    "code":{"text":"Latex"}}},
  {"resource":{"resourceType":"Observation","id":"l1","status":"final",
    "category":[{"coding":[{"code":"laboratory"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"17856-6"}],"text":"HbA1c"},
    "effectiveDateTime":"2024-03-05T09:00:00+02:00",
    "valueQuantity":{"value":7.5,"unit":"%","system":"http://unitsofmeasure.org","code":"%"},
    "referenceRange":[{"low":{"value":4},"high":{"value":5.6}}]}},
  {"resource":{"resourceType":"Observation","id":"l2","status":"final",
    "category":[{"coding":[{"code":"laboratory"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"945-6"}],"text":"C Ab"},
    "effectiveDateTime":"2024-03-05",
    "valueCodeableConcept":{"coding":[{"system":"http://snomed.info/sct","code":"10828004","display":"Positive"}]}}},
  {"resource":{"resourceType":"Observation","id":"l3","status":"final",
    "category":[{"coding":[{"code":"laboratory"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"5778-6"}],"text":"Culoare urină"},
    "effectiveDateTime":"2024-03-05","valueString":"galben pai"}},
  {"resource":{"resourceType":"Observation","id":"l4","status":"final",
    "category":[{"coding":[{"code":"laboratory"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"882-1"}],"text":"Grupa sanguină"},
    "effectiveDateTime":"2024-03-05","hasMember":[{"reference":"Observation/l2"}]}},
  {"resource":{"resourceType":"Observation","id":"v1","status":"final",
    "category":[{"coding":[{"code":"vital-signs"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"85354-9"}]},
    "effectiveDateTime":"2024-03-06T08:00:00Z",
    "component":[
      {"code":{"coding":[{"system":"http://loinc.org","code":"8480-6"}]},"valueQuantity":{"value":128,"code":"mm[Hg]"}},
      {"code":{"coding":[{"system":"http://loinc.org","code":"8462-4"}]},"valueQuantity":{"value":82,"code":"mm[Hg]"}}]}},
  {"resource":{"resourceType":"Observation","id":"v2","status":"final",
    "category":[{"coding":[{"code":"vital-signs"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"29463-7"}],"text":"Body weight"},
    "effectiveDateTime":"2024-03-06T08:00:00Z","valueQuantity":{"value":68.5,"code":"kg"}}},
  {"resource":{"resourceType":"Observation","id":"v3","status":"final",
    "category":[{"coding":[{"code":"vital-signs"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"39156-5"}],"text":"BMI"},
    "effectiveDateTime":"2024-03-06T08:00:00Z","valueQuantity":{"value":23.7,"code":"kg/m2"}}},
  {"resource":{"resourceType":"Observation","id":"v4","status":"final",
    "category":[{"coding":[{"code":"vital-signs"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"8302-2"}],"text":"Body height"},
    "effectiveDateTime":"2024-03-06T08:00:00Z","valueQuantity":{"value":1.7,"code":"m"}}},
  {"resource":{"resourceType":"Observation","id":"v5","status":"final",
    "category":[{"coding":[{"code":"vital-signs"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"39156-5"}],"text":"BMI"},
    "effectiveDateTime":"2023-01-01T08:00:00Z","valueQuantity":{"value":22.1,"code":"kg/m2"}}},
  {"resource":{"resourceType":"DocumentReference","id":"d1","status":"current",
    "type":{"text":"Scrisoare medicală"},"date":"2024-03-06T10:00:00+02:00",
    "author":[{"display":"Dr. Vasile Marin"}],"description":"Control după tratament",
    "content":[{"attachment":{"contentType":"application/pdf","url":"https://example.org/d1.pdf"}}]}},
  {"resource":{"resourceType":"Encounter","id":"e1","status":"finished",
    "class":{"code":"AMB"},"type":[{"text":"Consult endocrinologie"}],
    "period":{"start":"2024-03-06T09:30:00+02:00","end":"2024-03-06T10:00:00+02:00"}}},
  {"resource":{"resourceType":"AllergyIntolerance","id":"a2","type":"allergy",
    "category":["food"],"criticality":"high",
    "clinicalStatus":{"coding":[{"code":"active"}]},
    "code":{"coding":[{"system":"http://snomed.info/sct","code":"227493005","display":"Cashew nuts"}]},
    "onsetDateTime":"2004",
    "reaction":[{"manifestation":[{"coding":[{"display":"Anaphylactic reaction"}]},{"text":"Urticarie"}],
      "severity":"severe"}]}},
  {"resource":{"resourceType":"AllergyIntolerance","id":"a3","type":"intolerance",
    "category":["medication","food"],"code":{"text":"Ibuprofen"},
    "onsetDateTime":"2020-06-15T12:00:00Z","reaction":[{"severity":"mild"}]}},
  {"resource":{"resourceType":"Observation","id":"l5","status":"final",
    "category":[{"coding":[{"code":"laboratory"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"2345-7"}],"text":"Glucoză serică"},
    "effectiveDateTime":"2024-03-05T09:00:00+02:00",
    "valueQuantity":{"value":92,"unit":"mg/dL","system":"http://unitsofmeasure.org","code":"mg/dL"},
    "referenceRange":[{"low":{"value":70},"high":{"value":99}}]}}
]})";

// One expected row of the preview. The label is UTF-8 and is compared through QString::fromUtf8;
// kind and reason are plain ASCII codes, compared as Latin-1.
struct Expected {
    const char* label;
    const char* kind;
    // Empty for a row that goes in. The item's reason is optional, and an absent one is read as a
    // null QString, which compares equal to an empty string.
    const char* reason;
};

// In the order of the bundle's entries, since the test pairs row i with preview item i and later
// picks items by fixed index: 3 is Latex, 9 the weight, 10 its BMI, 11 the height. The bundle has
// 19 entries but 18 rows, because the Patient yields no item. The blood pressure has neither text
// nor display, so its label is the bare code 85354-9. An entry added in the middle shifts the
// indices used below.
const Expected kRows[] = {
    {"Neoplasm", "condition", ""},
    {"Hepatită A", "condition", ""},
    {"Gută", "skipped", "refuted"},
    {"Latex", "allergy", ""},
    {"HbA1c", "lab", ""},
    {"C Ab", "lab", ""},
    {"Culoare urină", "lab", ""},
    {"Grupa sanguină", "skipped", "no_value"},
    {"85354-9", "vital", ""},
    {"Body weight", "vital", ""},
    {"BMI", "vital", ""},
    {"Body height", "vital", ""},
    {"BMI", "skipped", "no_weight"},
    {"Scrisoare medicală", "document", ""},
    {"Consult endocrinologie", "visit", ""},
    {"Cashew nuts", "allergy", ""},
    {"Ibuprofen", "allergy", ""},
    {"Glucoză serică", "lab", ""},
};

// Gives the first match as a pointer into the list, or nullptr when nothing matches, so a test can
// assert on the pointer before reading through it. The list has to be a named variable that
// outlives the pointer: a temporary passed here would be gone at the end of the statement.
template <class T, class P> const T* find(const std::vector<T>& list, P wanted) {
    const auto found = std::find_if(list.begin(), list.end(), wanted);
    return found == list.end() ? nullptr : &*found;
}

TEST_F(ImportStandin, ABundleOfThePersonLandsWhole) {
    // The same object goes to preview and to apply, as the keys picked from the preview name items
    // of this bundle.
    const boost::json::object bundle = jsonObject(kBundle);
    const ImportPreview preview = syncWait(ImportApi::preview(bundle));
    // Fatal, so that the loop below cannot index past the end of a shorter preview.
    ASSERT_EQ(preview.items.size(), std::size(kRows));
    std::vector<qint64> importable;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const ImportItem& item = preview.items[i];
        EXPECT_EQ(item.label, QString::fromUtf8(kRows[i].label)) << i;
        EXPECT_EQ(item.kind, QLatin1StringView(kRows[i].kind)) << i;
        EXPECT_EQ(item.reason.value_or(QString()), QLatin1StringView(kRows[i].reason)) << i;
        // The demo record holds none of these yet; the second preview at the end of the test
        // expects the opposite.
        EXPECT_FALSE(item.duplicate) << i;
        // Every reason the server gives reads as words, not as its code.
        if (item.reason) {
            // A label equal to its code would mean the reason has no words of its own. Three rows
            // get here: refuted, no_value and no_weight.
            EXPECT_NE(importReasonLabel(item.reason), *item.reason) << i;
        }
        // Fifteen of the eighteen items remain. The BMI and the height are among them with keys of
        // their own, though they end up in the weight's row.
        if (item.kind != u"skipped"_s)
            importable.push_back(item.key);
    }
    // Remission is kept as a status of its own and not folded into active or resolved.
    EXPECT_EQ(preview.items[0].status, u"remission"_s);
    // A result shows what it reads.
    EXPECT_EQ(preview.items[4].detail, u"7.5 %"_s);
    // This answer has a coding without text, so the coding's display is shown.
    EXPECT_EQ(preview.items[5].detail, u"Positive"_s);
    // Both components of the one Observation stand in a single line, systolic first. They carry a
    // code but no unit, so mm[Hg] is shown as it stands.
    EXPECT_EQ(preview.items[8].detail, u"128 mm[Hg] / 82 mm[Hg]"_s);
    // The preview shows the allergy's status in FHIR's word; once stored it reads resolved, as the
    // allergy test below checks.
    EXPECT_EQ(preview.items[3].status, u"inactive"_s);
    EXPECT_EQ(preview.items[3].verification, u"unconfirmed"_s);

    // The BMI and the height go with their weight.
    EXPECT_FALSE(preview.items[9].joins);
    // joins holds the key of the weight a measure belongs to. Weight, BMI and height share the
    // instant 2024-03-06T08:00Z. The other BMI, of 2023-01-01, has no weight beside it and is the
    // row skipped with no_weight.
    EXPECT_EQ(preview.items[10].joins, preview.items[9].key);
    EXPECT_EQ(preview.items[11].joins, preview.items[9].key);

    // What the button counts is what goes in, the document and the visit too.
    const ImportResult result = syncWait(ImportApi::apply(bundle, importable));
    // The count is of items and not of stored rows: fifteen are added, while weight, BMI and
    // height make one weigh-in between them.
    EXPECT_EQ(result.added, static_cast<qint64>(importable.size()));
    EXPECT_TRUE(result.notAdded.empty());

    // From here on the record is read back through the services of its lists, so the checks are on
    // what was stored and not on what apply reported.
    const auto conditions = syncWait(ConditionsApi::list());
    const ConditionEntry* neoplasm =
        find(conditions, [](const ConditionEntry& c) { return c.name == u"Neoplasm"_s; });
    // A fatal check, because the lines after it read through the pointer.
    ASSERT_TRUE(neoplasm);
    EXPECT_EQ(neoplasm->status, u"remission"_s);
    ASSERT_TRUE(neoplasm->onsetDate);
    // The onset was given as 2015-01; a month without a day is stored from its first day.
    EXPECT_EQ(neoplasm->onsetDate->date(), QDate(2015, 1, 1));
    const ConditionEntry* hepatitis =
        find(conditions, [](const ConditionEntry& c) { return c.name == u"Hepatită A"_s; });
    ASSERT_TRUE(hepatitis);
    EXPECT_EQ(hepatitis->status, u"resolved"_s);
    ASSERT_TRUE(hepatitis->endDate);
    // The end date comes from abatementDateTime.
    EXPECT_EQ(hepatitis->endDate->date(), QDate(2019, 5, 20));
    // The bundle has no such flag; it has to agree with the resolved status.
    EXPECT_FALSE(hepatitis->isActive);

    // The results without a number stay beside the record's own.
    const auto labs = syncWait(LabsApi::list());
    const LabResult* a1c = find(labs, [](const LabResult& l) { return l.code == u"17856-6"_s; });
    ASSERT_TRUE(a1c);
    // Number, range and unit arrive unconverted, so the doubles can be compared exactly: 7.5 with
    // a range of 4 to 5.6.
    EXPECT_EQ(a1c->value, 7.5);
    EXPECT_EQ(a1c->refLow, 4.0);
    EXPECT_EQ(a1c->refHigh, 5.6);
    EXPECT_EQ(a1c->unit, u"%"_s);
    const LabResult* coded = find(labs, [](const LabResult& l) { return l.code == u"945-6"_s; });
    ASSERT_TRUE(coded);
    // A coded answer has no number. Its words go to valueText, taken from the coding's display.
    EXPECT_FALSE(coded->value);
    EXPECT_EQ(coded->valueText, u"Positive"_s);
    const LabResult* written = find(labs, [](const LabResult& l) { return l.code == u"5778-6"_s; });
    ASSERT_TRUE(written);
    // A valueString is stored word for word.
    EXPECT_EQ(written->valueText, u"galben pai"_s);
    // A laboratory's glucose stays a result with its range, though a meter's
    // glucose under the same code is a reading.
    const LabResult* glucose = find(labs, [](const LabResult& l) { return l.code == u"2345-7"_s; });
    ASSERT_TRUE(glucose);
    EXPECT_EQ(glucose->value, 92.0);
    EXPECT_EQ(glucose->refLow, 70.0);
    EXPECT_EQ(glucose->refHigh, 99.0);
    // This code is not in the bundle, so finding it shows that the import adds to the list of
    // results and does not replace it.
    EXPECT_TRUE(find(labs, [](const LabResult& l) { return l.code == u"3016-3"_s; }))
        << "the record's own results";

    const auto weighIns = syncWait(BmiApi::list());
    // The weigh-in is found by its weight, with a tolerance of 1e-9 because the weight is a
    // floating-point number.
    const BmiEntry* weighIn =
        find(weighIns, [](const BmiEntry& b) { return std::abs(b.weightKg - 68.5) < 1e-9; });
    ASSERT_TRUE(weighIn);
    // Worked out from the stored weight and height the BMI would be 68.5 / (1.7 × 1.7), about
    // 23.702. The exact 23.7 therefore fits the figure the bundle sent, or one rounded to a single
    // decimal, but not the raw quotient.
    EXPECT_EQ(weighIn->bmi, 23.7);
    // The height came as 1.7 m and is stored in centimetres: 1.7 × 100 = 170.
    EXPECT_EQ(weighIn->heightCm, 170.0);
    // createdAt carries the effectiveDateTime of the measurement and not the moment of the import,
    // so an old weigh-in keeps its place in time.
    EXPECT_EQ(weighIn->createdAt.toUTC(), QDateTime(QDate(2024, 3, 6), QTime(8, 0), Qt::UTC));

    const auto vitals = syncWait(VitalsApi::list());
    // The two components make one reading: both numbers have to sit in the same row for this to
    // match.
    EXPECT_TRUE(
        find(vitals, [](const VitalsEntry& v) { return v.systolic == 128 && v.diastolic == 82; }));

    const auto documents = syncWait(HistoryApi::listDocuments());
    // A DocumentReference is spread over the document's fields: the type's text becomes the title,
    // the author's display the issuer and the description the summary.
    const MedicalDocumentEntry* letter = find(documents, [](const MedicalDocumentEntry& d) {
        return d.title == u"Scrisoare medicală"_s;
    });
    ASSERT_TRUE(letter);
    // 10:00 at +02:00 is 08:00 UTC, so the day is 6 March in both.
    EXPECT_EQ(letter->documentDate->date(), QDate(2024, 3, 6));
    EXPECT_EQ(letter->issuer, u"Dr. Vasile Marin"_s);
    EXPECT_EQ(letter->summary, u"Control după tratament"_s);

    // The range is in local time, from the start of 1 March to the start of 31 March. It reaches
    // days beyond the visit of 6 March on both sides, so the machine's time zone does not decide
    // whether the visit is found.
    const auto events = syncWait(CalendarEventsApi::getEvents(
        QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 31), QTime(0, 0))));
    const CalendarScheduledEvent* visit = find(events, [](const CalendarScheduledEvent& e) {
        return e.title == u"Consult endocrinologie"_s;
    });
    ASSERT_TRUE(visit);
    // The Encounter is kept as a calendar appointment, titled with the text of its type.
    EXPECT_EQ(visit->category, EventCategory::appointment);
    // 09:30 at +02:00 is 07:30 UTC. Comparing in UTC keeps the expected time the same wherever the
    // test runs.
    EXPECT_EQ(visit->startTime.toUTC(), QDateTime(QDate(2024, 3, 6), QTime(7, 30), Qt::UTC));
    ASSERT_TRUE(visit->endTime);
    EXPECT_EQ(visit->endTime->toUTC(), QDateTime(QDate(2024, 3, 6), QTime(8, 0), Qt::UTC));

    // The same file again: what went in is present and not to be ticked.
    const ImportPreview again = syncWait(ImportApi::preview(bundle));
    for (const ImportItem& item : again.items) {
        // Skipped items put nothing into the record, so they have nothing to duplicate. The BMI
        // and the height have to be recognised too, although they were stored within the weight's
        // row.
        if (item.kind != u"skipped"_s) {
            EXPECT_TRUE(item.duplicate) << item.label.toStdString();
        }
    }
}

// An allergy keeps what the record has a field for: its category among
// several, its type, its first reaction's manifestations and severity, and
// its onset, a year alone from that year's first day.
TEST_F(ImportStandin, AnAllergyKeepsItsCategoryReactionAndOnset) {
    const boost::json::object bundle = jsonObject(kBundle);
    const ImportPreview preview = syncWait(ImportApi::preview(bundle));
    // Three items are picked: Latex, Cashew nuts and Ibuprofen. Applying them alone shows that
    // they need no other item of the bundle.
    std::vector<qint64> allergies;
    for (const ImportItem& item : preview.items)
        if (item.kind == u"allergy"_s)
            allergies.push_back(item.key);
    // The result is not looked at here, as an allergy that did not land fails the search below.
    syncWait(ImportApi::apply(bundle, allergies));
    const auto kept = syncWait(RecordsApi::listAllergies());
    // Cashew nuts joins two manifestations with a comma, one from a coding's display and one from
    // a text. Ibuprofen names medication and food and keeps the first; it has no clinicalStatus
    // and is kept as active. Latex shows what fills the gaps: no category gives other, no type
    // gives allergy, and FHIR's inactive is stored as resolved.
    const struct {
        const char* substance;
        const char* category;
        const char* kind;
        // std::nullopt expects the field to be absent. An optional holding an empty QString would
        // not compare equal to it.
        std::optional<QString> reaction;
        std::optional<QString> severity;
        const char* status;
        // A null QDate stands for an allergy without an onset.
        QDate onset;
    } cases[] = {
        {"Cashew nuts", "food", "allergy", u"Anaphylactic reaction, Urticarie"_s, u"severe"_s,
         "active", QDate(2004, 1, 1)},
        {"Ibuprofen", "medication", "intolerance", std::nullopt, u"mild"_s, "active",
         QDate(2020, 6, 15)},
        {"Latex", "other", "allergy", std::nullopt, std::nullopt, "resolved", QDate()},
    };
    for (const auto& c : cases) {
        // Names the substance in a failure, since the same lines check all three.
        SCOPED_TRACE(c.substance);
        const AllergyEntry* allergy = find(kept, [&](const AllergyEntry& a) {
            return a.substance == QString::fromUtf8(c.substance);
        });
        // Fatal for the whole test and not just for this round: once a substance is not found,
        // those after it go unchecked.
        ASSERT_TRUE(allergy);
        EXPECT_EQ(allergy->category, QLatin1StringView(c.category));
        EXPECT_EQ(allergy->kind, QLatin1StringView(c.kind));
        EXPECT_EQ(allergy->reaction, c.reaction);
        EXPECT_EQ(allergy->severity, c.severity);
        EXPECT_EQ(allergy->status, QLatin1StringView(c.status));
        // Ibuprofen's onset is at noon UTC, which is 15 June from UTC-12 to UTC+11, so comparing
        // the day alone is enough. For Latex both sides are null dates, which compare equal.
        EXPECT_EQ(allergy->onsetDate ? allergy->onsetDate->date() : QDate(), c.onset);
    }
}

// A generated record's visits, years before the record's other lists begin,
// are listed with the record's visits under the names and places they came
// with.
TEST_F(ImportStandin, AGeneratedRecordsVisitsAreListedWithTheirPlaces) {
    // The raw string needs a delimiter of its own: the text holds "(procedure)" followed by a
    // quote, and that pair of characters would end a plain R"( literal.
    const boost::json::object bundle = jsonObject(R"json({"resourceType":"Bundle",
      "type":"transaction","entry":[
      {"fullUrl":"urn:uuid:org1","resource":{"resourceType":"Organization","id":"org1",
        "name":"PCP36514"}},
      {"fullUrl":"urn:uuid:e1","resource":{"resourceType":"Encounter","id":"e1",
        "status":"finished","class":{"code":"AMB"},
        "type":[{"coding":[{"system":"http://snomed.info/sct","code":"410620009",
          "display":"Well child visit (procedure)"}],"text":"Well child visit (procedure)"}],
        "period":{"start":"2019-12-04T05:54:48+00:00","end":"2019-12-04T06:09:48+00:00"},
        "serviceProvider":{"reference":"urn:uuid:org1"}}},
      {"fullUrl":"urn:uuid:e2","resource":{"resourceType":"Encounter","id":"e2",
        "status":"finished","class":{"code":"IMP"},
        "type":[{"text":"Encounter for problem"}],
        "period":{"start":"2008-07-24T05:54:48+00:00"},
        "participant":[{"individual":{"display":"Dr. Mara Ionescu"}}],
        "serviceProvider":{"reference":"Organization?identifier=x|y",
          "display":"HALLMARK HEALTH SYSTEM"}}}]})json");
    const ImportPreview preview = syncWait(ImportApi::preview(bundle));
    // The Organization is used for its name and makes no item, so three entries give two.
    ASSERT_EQ(preview.items.size(), 2u);
    // The bracketed tag at the end of the SNOMED CT term is cut: "Well child visit (procedure)"
    // becomes "Well child visit".
    EXPECT_EQ(preview.items[0].label, u"Well child visit"_s);
    // The place comes through serviceProvider: its reference equals the Organization's fullUrl,
    // urn:uuid:org1, and the name is read there.
    EXPECT_EQ(preview.items[0].detail, u"PCP36514"_s);
    // This reference is a search and not the address of an entry, so the display beside it gives
    // the place.
    EXPECT_EQ(preview.items[1].detail, u"HALLMARK HEALTH SYSTEM"_s);
    syncWait(ImportApi::apply(bundle, {preview.items[0].key, preview.items[1].key}));

    // The record reads them, though the demo's own visits are newer.
    HistorySnapshot snapshot = syncWait(HistoryLoader::load());
    std::vector<CalendarScheduledEvent> imported;
    for (const CalendarScheduledEvent& event : snapshot.pastAppointments())
        if (event.title == u"Well child visit"_s || event.title == u"Encounter for problem"_s)
            imported.push_back(event);
    ASSERT_EQ(imported.size(), 2u);
    // Narrows the snapshot to the imported visits, so the demo's own cannot take rows 0 and 1. The
    // vector holds copies, so overwriting the list they came from does not touch them.
    snapshot.events = imported;
    const ListSection visits = visitsSection(snapshot);
    ASSERT_EQ(visits.rows.size(), 2u);
    // The rows run newest first, 2019 before 2008. A subtitle joins the kind of visit, the place
    // and, where one is named, the doctor with middle dots. The classes AMB and IMP both give the
    // same kind here.
    EXPECT_EQ(visits.rows[0].subtitle, T()->vsConsultatieMica() + u" · PCP36514"_s);
    EXPECT_EQ(visits.rows[1].subtitle,
              T()->vsConsultatieMica() + u" · HALLMARK HEALTH SYSTEM · Dr. Mara Ionescu"_s);
    // The start keeps its seconds. This visit has no end in the bundle and is listed all the same.
    EXPECT_EQ(visits.rows[1].date.toUTC(),
              QDateTime(QDate(2008, 7, 24), QTime(5, 54, 48), Qt::UTC));
}

TEST_F(ImportStandin, AMeasureWithoutItsWeightIsNotAddedAndSaysWhy) {
    const boost::json::object bundle = jsonObject(kBundle);
    const ImportPreview preview = syncWait(ImportApi::preview(bundle));
    // The BMI of the weigh-in, without the weight it belongs to.
    const ImportResult result = syncWait(ImportApi::apply(bundle, {preview.items[10].key}));
    // The preview offers this BMI, since its weight is in the bundle. It is refused on applying
    // because the weight's key is not in the list; the first test sends both keys and both are
    // added.
    EXPECT_EQ(result.added, 0);
    ASSERT_EQ(result.notAdded.size(), 1u);
    // The same code the preview gives a BMI whose weight is not in the bundle, so the refusal can
    // be shown with the same label.
    EXPECT_EQ(result.notAdded[0].reason, u"no_weight"_s);
}

} // namespace
