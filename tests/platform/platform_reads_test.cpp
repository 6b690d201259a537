/*
 * Checks how FHIR resources become the app's entries, first through the mappings alone and then
 * through the readers that fetch them. The mapping tests need no server: they parse literal JSON
 * and hand the resources straight to PlatformReads. Malformed bundles make a mapping throw,
 * whereas the readers, run against the fake server of PlatformFixture, turn a failure into an
 * empty optional. Identifiers run through the cases: a resource with one of the app's own takes
 * its number as id, and one without is external or, for medications, left out.
 */
#include "core/platform/platform_reads.h"

#include "fhir_resources.h"
#include "platform_fixture.h"
#include "support/sync_wait.h"

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Vital signs.

TEST(VitalsMapping, APanelAndAHeartRateOfOneReadingBecomeOneEntry) {
    // Panel and heart rate are five seconds apart but carry "12:bp" and "12:hr". The part before
    // the colon is the reading, so both go into entry 12. The last heart rate has only an
    // effectivePeriod, no effectiveDateTime, and gives no entry either.
    const auto bundle = parse(R"({"resourceType":"Bundle","entry":[
      {"resource":{"resourceType":"Observation","effectiveDateTime":"2026-11-20T08:00:00Z",
        "identifier":[{"system":"urn:zivazivu:tamsel:vital","value":"12:bp"}],
        "code":{"coding":[{"code":"85354-9"}]},"component":[
          {"code":{"coding":[{"code":"8480-6"}]},"valueQuantity":{"value":128}},
          {"code":{"coding":[{"code":"8462-4"}]},"valueQuantity":{"value":82}}]}},
      {"resource":{"resourceType":"Observation","effectiveDateTime":"2026-11-20T08:00:05Z",
        "identifier":[{"system":"urn:zivazivu:tamsel:vital","value":"12:hr"}],
        "code":{"coding":[{"code":"8867-4"}]},"valueQuantity":{"value":71.8}}},
      {"resource":{"resourceType":"Observation","effectiveDateTime":"2026-11-21T09:00:00Z",
        "code":{"coding":[{"code":"29463-7"}]},"valueQuantity":{"value":60}}},
      {"resource":{"resourceType":"Observation","effectivePeriod":{"start":"2026-11-22"},
        "code":{"coding":[{"code":"8867-4"}]},"valueQuantity":{"value":60}}}]})");
    const auto entries = PlatformReads::vitalsFromObservations(of(bundle, "Observation"));
    // The body weight alone reads no vital of the list: no empty row for it.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, 12);
    EXPECT_EQ(entries[0].systolic, 128);
    EXPECT_EQ(entries[0].diastolic, 82);
    // 71.8 is cut to 71, not rounded to 72.
    EXPECT_EQ(entries[0].pulse, 71);
}

// Without an identifier the exact time is the key: temperature and oxygen at 08:00 share an entry,
// the glucose of 09:00 gets its own. The newest comes first, so the last observation of the bundle
// is entries[0].
TEST(VitalsMapping, ObservationsWithoutIdAreGroupedByTheirTime) {
    const auto bundle = parse(R"({"resourceType":"Bundle","entry":[
      {"resource":{"resourceType":"Observation","effectiveDateTime":"2026-11-20T08:00:00Z",
        "code":{"coding":[{"code":"8310-5"}]},"valueQuantity":{"value":36.6}}},
      {"resource":{"resourceType":"Observation","effectiveDateTime":"2026-11-20T08:00:00Z",
        "code":{"coding":[{"code":"59408-5"}]},"valueQuantity":{"value":97}}},
      {"resource":{"resourceType":"Observation","effectiveDateTime":"2026-11-20T09:00:00Z",
        "code":{"coding":[{"code":"2339-0"}]},"valueQuantity":{"value":5.4}}}]})");
    const auto entries = PlatformReads::vitalsFromObservations(of(bundle, "Observation"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_DOUBLE_EQ(entries[0].glucose, 5.4);
    EXPECT_DOUBLE_EQ(entries[1].temperature, 36.6);
    EXPECT_DOUBLE_EQ(entries[1].spo2, 97);
}

// Laboratory results.

TEST(LabsMapping, ReadsTheDateTheSourceDocumentAndTheExternalId) {
    // The first derivedFrom reference is a Patient and is passed over; only the DocumentReference
    // counts, and just its id "abc" is kept.
    const auto lab = PlatformReads::labFromObservation(parse(R"({"resourceType":"Observation",
      "id":"o1","effectiveDateTime":"2024-03-05T08:30:00+02:00",
      "code":{"coding":[{"code":"718-7","display":"Hemoglobina"}]},
      "valueQuantity":{"value":13.1,"unit":"g/dL"},
      "referenceRange":[{"low":{"value":12},"high":{"value":15.5}}],
      "derivedFrom":[{"reference":"Patient/x"},{"reference":"DocumentReference/abc"}]})"));
    ASSERT_TRUE(lab);
    EXPECT_EQ(lab->measuredAt.date(), QDate(2024, 3, 5));
    EXPECT_EQ(lab->sourceRef, QStringLiteral("abc"));
    EXPECT_TRUE(lab->external);
    // A result from elsewhere has no number of its own, so a negative one is made for it, which
    // cannot meet the positive ids of the app's own rows.
    EXPECT_LT(lab->id, 0);
    // The second resource shares only the id "o1", with another time and value, and still gets the
    // same number: the id stays the same when the result is read again or corrected.
    EXPECT_EQ(lab->id, PlatformReads::labFromObservation(parse(R"({"resourceType":"Observation",
      "id":"o1","effectiveDateTime":"2024-03-05","valueQuantity":{"value":1}})"))
                           ->id);
    EXPECT_EQ(lab->marker, "Hemoglobina");
    EXPECT_EQ(lab->refHigh, 15.5);
    // The resource has no meta, so createdAt falls back to the day of the measurement.
    EXPECT_EQ(isoDate(lab->createdAt), "2024-03-05");
    // A date with an empty valueQuantity is no result: the answer is empty, not an entry with 0.
    EXPECT_FALSE(PlatformReads::labFromObservation(
        parse(R"({"effectiveDateTime":"2024-03-05","valueQuantity":{}})")));
}

// Six observations, four entries. The one with only hasMember has no value to show, and the one
// dated "mâine" has no readable date; both are skipped without failing the others. A value of the
// wrong JSON type is another matter: the BadInput cases expect a throw for that.
TEST(LabsMapping, ResultsWithoutANumberAreTextAndABadOneHidesNoOther) {
    const auto bundle = parse(R"({"resourceType":"Bundle","entry":[
      {"resource":{"resourceType":"Observation","id":"q","effectiveDateTime":"2024-03-05",
        "code":{"text":"HbA1c"},"valueQuantity":{"value":7.5,"unit":"%"}}},
      {"resource":{"resourceType":"Observation","id":"i","effectiveDateTime":"2024-03-04",
        "code":{"text":"Leucocite urină"},"valueInteger":3}},
      {"resource":{"resourceType":"Observation","id":"s","effectiveDateTime":"2024-03-03",
        "code":{"text":"Culoare"},"valueString":"galben pai"}},
      {"resource":{"resourceType":"Observation","id":"c","effectiveDateTime":"2024-03-02",
        "code":{"text":"C Ab"},"valueCodeableConcept":{"coding":[{"system":"http://snomed.info/sct",
          "code":"10828004","display":"Positive"}]}}},
      {"resource":{"resourceType":"Observation","id":"n","effectiveDateTime":"2024-03-01",
        "code":{"text":"Grupa sanguină"},"hasMember":[{"reference":"Observation/c"}]}},
      {"resource":{"resourceType":"Observation","id":"b","effectiveDateTime":"mâine",
        "code":{"text":"Glicemie"},"valueQuantity":{"value":90}}}]})");
    const auto labs = PlatformReads::labsFromObservations(of(bundle, "Observation"));
    ASSERT_EQ(labs.size(), 4u);
    EXPECT_EQ(labs[0].value, 7.5);
    EXPECT_EQ(labs[0].unit, QStringLiteral("%"));
    // An integer result goes into the same numeric field as a quantity, but without a unit.
    EXPECT_EQ(labs[1].value, 3.0);
    // A text result leaves value empty, so code that shows a result must look at valueText before
    // assuming a number.
    EXPECT_FALSE(labs[2].value);
    EXPECT_EQ(labs[2].valueText, QStringLiteral("galben pai"));
    // The concept has no text of its own, so the display of its coding is used.
    EXPECT_EQ(labs[3].valueText, QStringLiteral("Positive"));
    EXPECT_FALSE(labs[3].unit);
}

// Records.

constexpr const char* kStatements = R"({"resourceType":"Bundle","entry":[
  {"resource":{"resourceType":"MedicationStatement","status":"completed",
    "identifier":[{"system":"urn:zivazivu:tamsel:medication","value":"7"}],
    "medicationCodeableConcept":{"coding":[{"system":"urn:zivazivu:anmdmr","code":"W1",
      "display":"Paracetamol 500 mg"}]},"note":[{"text":"După masă"}],
    "extension":[{"url":"https://zivazivu.test/fhir/StructureDefinition/tamsel-medication",
      "extension":[{"url":"strength","valueString":"500 mg"},{"url":"dose_value","valueDecimal":1}]}],
    "meta":{"lastUpdated":"2026-11-02T10:00:00Z"}}},
  {"resource":{"resourceType":"MedicationStatement","status":"intended",
    "identifier":[{"system":"urn:zivazivu:tamsel:medication","value":"8"}],
    "medicationCodeableConcept":{"text":"Vitamina D"},"meta":{"lastUpdated":"2026-11-05T10:00:00Z"}}},
  {"resource":{"resourceType":"MedicationStatement","status":"entered-in-error",
    "identifier":[{"system":"urn:zivazivu:tamsel:medication","value":"9"}]}},
  {"resource":{"resourceType":"MedicationStatement","status":"active",
    "medicationCodeableConcept":{"text":"Ibuprofen"}}}]})";

// Of four statements two remain: 9 was entered in error, and Ibuprofen carries no identifier of
// the app. Statement 8 comes first because it was updated on 5 November, after statement 7 on 2
// November.
TEST(MedicationsMapping, OwnStatementsOnlyWithStatusAndStrength) {
    const auto entries =
        PlatformReads::medicationsFromStatements(of(parse(kStatements), "MedicationStatement"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, 8);
    // FHIR's "intended" reads as inventory here, and "completed" as stopped.
    EXPECT_EQ(entries[0].status, QStringLiteral("inventory"));
    // The display is "Paracetamol 500 mg"; the strength from the extension is taken off its end,
    // so that it does not appear twice beside the strength field.
    EXPECT_EQ(entries[1].name, "Paracetamol");
    EXPECT_EQ(entries[1].strength, QStringLiteral("500 mg"));
    EXPECT_EQ(entries[1].status, QStringLiteral("stopped"));
    EXPECT_EQ(entries[1].doseValue, 1.0);
    EXPECT_EQ(entries[1].anmdmrCode, QStringLiteral("W1"));
    EXPECT_EQ(entries[1].note, QStringLiteral("După masă"));
    // What the statement does not say stays unset, which differs from an empty text.
    EXPECT_EQ(entries[0].anmdmrCode, std::nullopt);
    EXPECT_EQ(entries[0].note, std::nullopt);
}

// i2 was entered in error and is left out. i1 has neither vaccine code nor extension and is still
// kept, with an empty name, the source "manual" and no creation time.
TEST(ImmunizationsMapping, DateNameCodeSourceAndErrors) {
    const auto bundle = parse(R"({"resourceType":"Bundle","entry":[
      {"resource":{"resourceType":"Immunization","id":"i1","status":"completed",
        "occurrenceDateTime":"2023-10-02T09:00:00Z"}},
      {"resource":{"resourceType":"Immunization","id":"i2","status":"entered-in-error",
        "occurrenceDateTime":"2023-10-02"}},
      {"resource":{"resourceType":"Immunization","id":"i3","status":"completed",
        "occurrenceDateTime":"2019","meta":{"lastUpdated":"2026-11-02T10:00:00Z"},
        "vaccineCode":{"text":"ROR","coding":[{"system":"http://hl7.org/fhir/sid/cvx","code":"03"}]},
        "extension":[{"url":"https://zivazivu.test/fhir/StructureDefinition/tamsel-immunization",
          "extension":[{"url":"source","valueString":"scan"}]}]}}]})");
    const auto entries = PlatformReads::immunizationsFromResources(of(bundle, "Immunization"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].date.date(), QDate(2023, 10, 2));
    EXPECT_EQ(entries[0].name, "");
    EXPECT_EQ(entries[0].source, "manual");
    EXPECT_EQ(entries[0].codeSystem, std::nullopt);
    EXPECT_EQ(entries[0].createdAt, std::nullopt);
    // A date known only to the year is read as its first day: "2019" becomes 1 January 2019.
    EXPECT_EQ(entries[1].date.date(), QDate(2019, 1, 1));
    EXPECT_TRUE(entries[1].external);
    EXPECT_EQ(entries[1].vaccineCode, QStringLiteral("03"));
    EXPECT_EQ(entries[1].codeSystem, QStringLiteral("http://hl7.org/fhir/sid/cvx"));
    EXPECT_EQ(entries[1].source, "scan");
    EXPECT_EQ(entries[1].createdAt, QDateTime(QDate(2026, 11, 2), QTime(10, 0), Qt::UTC));
}

// The code has no text, so the coding's display names the substance. That coding has no ATC
// system, so atcCode stays unset, and without a recordedDate the creation time comes from
// lastUpdated.
TEST(AllergiesMapping, InactiveIsResolvedAndACodingDisplayNamesTheSubstance) {
    const auto entry = PlatformReads::allergyFromResource(parse(R"({"resourceType":
      "AllergyIntolerance","id":"a","clinicalStatus":{"coding":[{"code":"inactive"}]},
      "code":{"coding":[{"display":"Polen"}]},"onsetDateTime":"2019",
      "meta":{"lastUpdated":"2026-10-01T06:00:00Z"}})"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->status, "resolved");
    EXPECT_EQ(entry->substance, "Polen");
    EXPECT_EQ(entry->onsetDate->date(), QDate(2019, 1, 1));
    EXPECT_EQ(entry->atcCode, std::nullopt);
    EXPECT_EQ(entry->source, QStringLiteral("manual"));
    EXPECT_EQ(entry->createdAt, QDateTime(QDate(2026, 10, 1), QTime(6, 0), Qt::UTC));
    EXPECT_EQ(entry->memoryFactId, std::nullopt);
}

TEST(AllergiesMapping, TheAtcCodingTheSourceAndTheRecordedDate) {
    // Two codings are given and the SNOMED one comes first; the ATC code is found by its system,
    // not by its place. The identifier's value 4 becomes the id and makes the entry the app's own.
    const auto entry = PlatformReads::allergyFromResource(parse(R"({"resourceType":
      "AllergyIntolerance","identifier":[{"system":"urn:zivazivu:tamsel:allergy","value":"4"}],
      "code":{"text":"Amoxicilină","coding":[{"system":"http://snomed.info/sct","code":"372687004"},
        {"system":"http://www.whocc.no/atc","code":"J01CA04"}]},
      "recordedDate":"2026-09-18","meta":{"lastUpdated":"2026-10-01T06:00:00Z"},
      "extension":[{"url":"https://zivazivu.test/fhir/StructureDefinition/tamsel-allergy",
        "extension":[{"url":"source","valueString":"chat"}]}]})"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->id, 4);
    EXPECT_FALSE(entry->external);
    EXPECT_EQ(entry->atcCode, QStringLiteral("J01CA04"));
    EXPECT_EQ(entry->source, QStringLiteral("chat"));
    // recordedDate wins over the later lastUpdated. Being a bare date, it is read as midnight in
    // local time, not in UTC.
    EXPECT_EQ(entry->createdAt, QDateTime(QDate(2026, 9, 18), QTime(0, 0)));
    // A recordedDate that cannot be read does not fall back to lastUpdated: the allergy is kept
    // with no creation time rather than a misleading one.
    const auto unreadable = PlatformReads::allergyFromResource(parse(R"({"resourceType":
      "AllergyIntolerance","code":{"text":"Polen"},"recordedDate":"ieri",
      "meta":{"lastUpdated":"2026-10-01T06:00:00Z"}})"));
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->createdAt, std::nullopt);
}

// The symptom is not a disease and is left out by its category. For Astm the course "chronic" from
// the extension wins over the clinical status "active"; Otită has no course, so its "inactive"
// becomes resolved.
TEST(DiseasesMapping, CategoryCourseAndExternalStatus) {
    const auto bundle = parse(R"({"resourceType":"Bundle","entry":[
      {"resource":{"resourceType":"Condition","id":"c0","code":{"text":"Simptom"},
        "category":[{"coding":[{"system":"urn:zivazivu:condition-category","code":"symptom"}]}]}},
      {"resource":{"resourceType":"Condition","id":"c1","code":{"text":"Astm"},
        "identifier":[{"system":"urn:zivazivu:tamsel:condition","value":"5"}],
        "clinicalStatus":{"coding":[{"code":"active"}]},"recordedDate":"2026-01-10",
        "extension":[{"url":"https://zivazivu.test/fhir/StructureDefinition/tamsel-condition-course",
          "valueString":"chronic"}]}},
      {"resource":{"resourceType":"Condition","id":"c2","code":{"text":"Otită"},
        "clinicalStatus":{"coding":[{"code":"inactive"}]},"onsetDateTime":"2019-05"}}]})");
    const auto entries = PlatformReads::diseasesFromConditions(of(bundle, "Condition"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, 5);
    EXPECT_EQ(entries[0].status, QStringLiteral("chronic"));
    EXPECT_EQ(entries[1].status, QStringLiteral("resolved"));
    EXPECT_TRUE(entries[1].external);
    // Known to the month, so the first of that month: "2019-05" becomes 1 May 2019.
    EXPECT_EQ(entries[1].onsetDate->date(), QDate(2019, 5, 1));
}

TEST(DocumentsMapping, FilesOfOneDocumentAreGroupedAndPreliminaryOnesLeftOut) {
    // An item of the platform's own document list, not a FHIR resource. Its identifier joins two
    // numbers: "41:901" is file 901 of document 41.
    const auto file = [](const char* id, const char* value, const char* status) {
        return boost::json::object{
            {"id", id},
            {"kind", "lab_report"},
            {"identifiers", {{{"system", "urn:zivazivu:tamsel:document"}, {"value", value}}}},
            {"title", "Analize"},
            {"date", "2026-11-03"},
            {"status", status},
            {"download_url", "https://p/f"},
        };
    };
    // f1 and f2 share document 41 and become one entry with the attachments 901 and 902. f3 is the
    // only file of document 42 and is preliminary, so that document does not appear at all.
    const auto entries = PlatformReads::documentsFromPlatform(
        {file("f1", "41:901", "final"), file("f2", "41:902", "final"),
         file("f3", "42:903", "preliminary")});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, 41);
    EXPECT_EQ(entries[0].attachments, (std::vector<qint64>{901, 902}));
    EXPECT_EQ(entries[0].files.size(), 2u);
    // The platform's kind "lab_report" is the app's type "lab_result".
    EXPECT_EQ(entries[0].documentType, QStringLiteral("lab_result"));
}

// Bad input: each reader's mapping refuses the whole list.

struct BadCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* type;
    const char* bundle;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BadCase; without
// it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class BadInput : public ::testing::TestWithParam<BadCase> {};

// Picks the mapping by resource type; a type not named here goes to the conditions. The results
// are dropped, since only a throw matters. Observations pass through both vitals and labs, so a
// throw from either one is enough.
void mapAll(const char* type, const boost::json::object& bundle) {
    // Part of what is tested: a bundle with a wrong envelope can already be refused here, before a
    // mapping runs.
    const FhirResources r = of(bundle, type);
    // A std::string, so that the comparisons below compare the text and not the pointers.
    const std::string t(type);
    if (t == "Observation") {
        PlatformReads::vitalsFromObservations(r);
        PlatformReads::labsFromObservations(r);
    } else if (t == "MedicationStatement") {
        PlatformReads::medicationsFromStatements(r);
    } else if (t == "Immunization") {
        PlatformReads::immunizationsFromResources(r);
    } else if (t == "AllergyIntolerance") {
        PlatformReads::allergiesFromResources(r);
    } else {
        PlatformReads::diseasesFromConditions(r);
    }
}

// parse throws too, so the text of a new case must be valid JSON for the throw to come from the
// reading.
TEST_P(BadInput, FailsTheList) {
    const BadCase& c = GetParam();
    EXPECT_ANY_THROW(mapAll(c.type, parse(c.bundle)));
}

// The first four cases break the bundle itself, the other five put a value of the wrong JSON type
// into one resource. The medication case carries an own identifier, as a statement without one is
// left out of the list anyway. The function at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(
        BadCase{"NotABundle", "Observation", R"({"resourceType":"Patient"})"},
        BadCase{"EntryNotAList", "Condition", R"({"resourceType":"Bundle","entry":{}})"},
        BadCase{"EntryWithoutResource", "Immunization",
                R"({"resourceType":"Bundle","entry":[{"fullUrl":"x"}]})"},
        BadCase{"ResourceOfAnotherType", "AllergyIntolerance",
                R"({"resourceType":"Bundle","entry":[{"resource":{"resourceType":"Patient"}}]})"},
        BadCase{"VitalValueAText", "Observation",
                R"({"resourceType":"Bundle","entry":[{"resource":{"resourceType":"Observation",
                  "effectiveDateTime":"2026-01-01T10:00:00Z","code":{"coding":[{"code":"8867-4"}]},
                  "valueQuantity":{"value":"72"}}}]})"},
        BadCase{
            "MedicationConceptNotAnObject", "MedicationStatement",
            R"({"resourceType":"Bundle","entry":[{"resource":{"resourceType":"MedicationStatement",
                  "identifier":[{"system":"urn:zivazivu:tamsel:medication","value":"1"}],
                  "medicationCodeableConcept":"Paracetamol"}}]})"},
        BadCase{"ImmunizationCodeNotAnObject", "Immunization",
                R"({"resourceType":"Bundle","entry":[{"resource":{"resourceType":"Immunization",
                  "occurrenceDateTime":"2020-01-01","vaccineCode":[1]}}]})"},
        BadCase{
            "AllergyReactionNotAList", "AllergyIntolerance",
            R"({"resourceType":"Bundle","entry":[{"resource":{"resourceType":"AllergyIntolerance",
                  "code":{"text":"Polen"},"reaction":{"severity":"mild"}}}]})"},
        BadCase{"ConditionCategoryNotObjects", "Condition",
                R"({"resourceType":"Bundle","entry":[{"resource":{"resourceType":"Condition",
                  "code":{"text":"Astm"},"category":["x"]}}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The readers over the fake server.

class ReadersTest : public PlatformFixture {};

// The whole path: the reader learns from the app server that the person is pat-101, gets a token
// from the platform, searches and maps the answer.
TEST_F(ReadersTest, TheVitalsReaderSearchesAndMaps) {
    connectable();
    server.setReply("GET", "/fhir/R4/Observation",
                    jsonAnswer(200, R"({"resourceType":"Bundle","entry":[{"resource":{
                      "resourceType":"Observation","effectiveDateTime":"2026-11-20T08:00:00Z",
                      "code":{"coding":[{"code":"8867-4"}]},"valueQuantity":{"value":70}}}]})"));
    const auto vitals = syncWait(PlatformReads::vitals());
    // Fatal, because the next line reads through the optional.
    ASSERT_TRUE(vitals);
    EXPECT_EQ(vitals->at(0).pulse, 70);
    const auto sent = server.requestsTo("GET", "/fhir/R4/Observation").at(0);
    // The exact query, order included: this patient, vital signs only, newest first, at most 200.
    // A change to the search has to be made here as well.
    EXPECT_EQ(sent.rawQuery, "patient=pat-101&category=vital-signs&_sort=-date&_count=200");
    // The platform's token "pa", not the identity token with which the fixture signed in.
    EXPECT_EQ(sent.header("Authorization"), "Bearer pa");
}

// Queued answers are used up one by one, so each diseases call meets the reply put in just before
// it. An empty bundle, a 404 and the large page all give an empty optional: the caller cannot tell
// them apart and never gets an exception or an empty list.
TEST_F(ReadersTest, NothingFoundAFailureOrAHugePageAnswerNone) {
    connectable();
    server.enqueueReply("GET", "/fhir/R4/Condition",
                        jsonAnswer(200, R"({"resourceType":"Bundle","entry":[]})"));
    EXPECT_FALSE(syncWait(PlatformReads::diseases()));
    server.enqueueReply("GET", "/fhir/R4/Condition", jsonAnswer(404, "{}"));
    EXPECT_FALSE(syncWait(PlatformReads::diseases()));
    // 5000 entries of about 52 bytes make an answer of some 260 kB, and in each of them code is a
    // list where an object is expected.
    QByteArray huge = R"({"resourceType":"Bundle","entry":[)";
    for (int i = 0; i < 5000; ++i)
        huge += QByteArray(i ? "," : "") + R"({"resource":{"resourceType":"Condition","code":[]}})";
    server.enqueueReply("GET", "/fhir/R4/Condition", jsonAnswer(200, huge + "]}"));
    EXPECT_FALSE(syncWait(PlatformReads::diseases()));
}

// The only file is preliminary and is dropped by the mapping; a list left empty that way is
// answered as none, just like an empty search.
TEST_F(ReadersTest, ADocumentListOfPreliminaryFilesAnswersNone) {
    connectable();
    server.setReply("GET", "/v1/patients/pat-101/documents",
                    jsonAnswer(200, R"({"data":[{"id":"f","patient":"pat-101","kind":"other",
                      "status":"preliminary","fhir":"DocumentReference/f"}]})"));
    EXPECT_FALSE(syncWait(PlatformReads::documents()));
}

TEST_F(ReadersTest, WithoutAHandleEveryReaderAnswersNoneAtOnce) {
    ActiveProfileState& people = ActiveProfileState::instance();
    // Keeps the known people but makes none of them active, so there is no person to look up a
    // record for.
    people.setProfilesForTesting(people.profiles(), std::nullopt);
    EXPECT_FALSE(syncWait(PlatformReads::labs()));
    EXPECT_FALSE(syncWait(PlatformReads::allergies()));
    EXPECT_FALSE(syncWait(PlatformReads::immunizations()));
    // Naming person 104 does not help while nobody is active.
    EXPECT_FALSE(syncWait(PlatformReads::medications(104)));
    // The answers came without any request, not even one to the app server for the person's
    // record.
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
