// The rules by which the readers take a record from elsewhere at its word:
// which resources are listed, where a code may stand, which units a vital
// is read in, the day of a date in any time zone, and a condition's status.
#include "core/platform/platform_reads.h"

#include "fhir_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Listed or left out.

enum class Reader { Vitals, Labs, Immunizations, Allergies, Conditions };

const boost::json::object& baseOf(Reader reader) {
    static const boost::json::object vital = parse(R"({"resourceType":"Observation",
      "status":"final","effectiveDateTime":"2026-11-20T08:00:00Z",
      "code":{"coding":[{"system":"http://loinc.org","code":"8867-4"}]},
      "valueQuantity":{"value":72,"unit":"/min","system":"http://unitsofmeasure.org",
        "code":"/min"}})");
    static const boost::json::object lab = parse(R"({"resourceType":"Observation","id":"o1",
      "status":"final","effectiveDateTime":"2026-11-20",
      "code":{"coding":[{"system":"http://loinc.org","code":"718-7","display":"Hemoglobin"}]},
      "valueQuantity":{"value":13.1,"unit":"g/dL"}})");
    static const boost::json::object immunization = parse(R"({"resourceType":"Immunization",
      "id":"i1","status":"completed","occurrenceDateTime":"2023-10-02",
      "vaccineCode":{"text":"ROR"}})");
    static const boost::json::object allergy =
        parse(R"({"resourceType":"AllergyIntolerance","id":"a1","code":{"text":"Penicilină"}})");
    static const boost::json::object condition =
        parse(R"({"resourceType":"Condition","id":"c1","code":{"text":"Astm"}})");
    switch (reader) {
    case Reader::Vitals:
        return vital;
    case Reader::Labs:
        return lab;
    case Reader::Immunizations:
        return immunization;
    case Reader::Allergies:
        return allergy;
    case Reader::Conditions:
        break;
    }
    return condition;
}

std::size_t listed(Reader reader, const boost::json::object& resource) {
    const boost::json::object bundle = bundleOf({resource});
    switch (reader) {
    case Reader::Vitals:
        return PlatformReads::vitalsFromObservations(of(bundle, "Observation")).size();
    case Reader::Labs:
        return PlatformReads::labsFromObservations(of(bundle, "Observation")).size();
    case Reader::Immunizations:
        return PlatformReads::immunizationsFromResources(of(bundle, "Immunization")).size();
    case Reader::Allergies:
        return PlatformReads::allergiesFromResources(of(bundle, "AllergyIntolerance")).size();
    case Reader::Conditions:
        break;
    }
    return PlatformReads::diseasesFromConditions(of(bundle, "Condition")).size();
}

struct ListingCase {
    const char* name;
    Reader reader;
    const char* members; // added to the reader's plain resource
    bool listed;
};

void PrintTo(const ListingCase& c, std::ostream* out) {
    *out << c.name;
}

class Listing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(Listing, FollowsTheResourcesStatus) {
    const ListingCase& c = GetParam();
    EXPECT_EQ(listed(c.reader, with(baseOf(c.reader), c.members)), c.listed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Listing,
    ::testing::Values(
        ListingCase{"VitalFinal", Reader::Vitals, R"({"status":"final"})", true},
        ListingCase{"VitalPreliminary", Reader::Vitals, R"({"status":"preliminary"})", true},
        ListingCase{"VitalAmended", Reader::Vitals, R"({"status":"amended"})", true},
        ListingCase{"VitalCorrected", Reader::Vitals, R"({"status":"corrected"})", true},
        ListingCase{"VitalEnteredInError", Reader::Vitals, R"({"status":"entered-in-error"})",
                    false},
        ListingCase{"VitalCancelled", Reader::Vitals, R"({"status":"cancelled"})", false},
        ListingCase{"LabPreliminary", Reader::Labs, R"({"status":"preliminary"})", true},
        ListingCase{"LabAmended", Reader::Labs, R"({"status":"amended"})", true},
        ListingCase{"LabEnteredInError", Reader::Labs, R"({"status":"entered-in-error"})", false},
        ListingCase{"LabCancelled", Reader::Labs, R"({"status":"cancelled"})", false},
        ListingCase{"ImmunizationCompleted", Reader::Immunizations, R"({"status":"completed"})",
                    true},
        ListingCase{"ImmunizationNotDone", Reader::Immunizations, R"({"status":"not-done"})",
                    false},
        ListingCase{"ImmunizationEnteredInError", Reader::Immunizations,
                    R"({"status":"entered-in-error"})", false},
        ListingCase{"AllergyConfirmed", Reader::Allergies,
                    R"({"verificationStatus":{"coding":[{"code":"confirmed"}]}})", true},
        ListingCase{"AllergyUnconfirmed", Reader::Allergies,
                    R"({"verificationStatus":{"coding":[{"code":"unconfirmed"}]}})", true},
        ListingCase{"AllergyRefuted", Reader::Allergies,
                    R"({"verificationStatus":{"coding":[{"code":"refuted"}]}})", false},
        ListingCase{"AllergyEnteredInError", Reader::Allergies,
                    R"({"verificationStatus":{"coding":[{"code":"entered-in-error"}]}})", false},
        ListingCase{"NoKnownAllergy", Reader::Allergies,
                    R"({"code":{"coding":[{"system":"http://snomed.info/sct",
                      "code":"716186003","display":"No known allergy"}]}})",
                    false},
        ListingCase{"NoKnownDrugAllergy", Reader::Allergies,
                    R"({"code":{"text":"NKDA","coding":[{"system":"http://snomed.info/sct",
                      "code":"409137002"}]}})",
                    false},
        ListingCase{"NoKnownFoodAllergyAfterALocalCode", Reader::Allergies,
                    R"({"code":{"coding":[{"system":"urn:local","code":"NKFA"},
                      {"system":"http://snomed.info/sct","code":"429625007",
                      "display":"No known food allergy"}]}})",
                    false},
        ListingCase{"NoKnownEnvironmentalAllergyWithoutSystem", Reader::Allergies,
                    R"({"code":{"coding":[{"code":"428607008",
                      "display":"No known environmental allergy"}]}})",
                    false},
        ListingCase{"TheSameNumberInAnotherSystem", Reader::Allergies,
                    R"({"code":{"coding":[{"system":"urn:local","code":"716186003",
                      "display":"Latex"}]}})",
                    true},
        ListingCase{"ASnomedAllergy", Reader::Allergies,
                    R"({"code":{"coding":[{"system":"http://snomed.info/sct",
                      "code":"91936005","display":"Allergy to penicillin"}]}})",
                    true},
        ListingCase{"ConditionConfirmed", Reader::Conditions,
                    R"({"verificationStatus":{"coding":[{"code":"confirmed"}]}})", true},
        ListingCase{"ConditionRefuted", Reader::Conditions,
                    R"({"verificationStatus":{"coding":[{"code":"refuted"}]}})", false},
        ListingCase{"ConditionEnteredInError", Reader::Conditions,
                    R"({"verificationStatus":{"coding":[{"code":"entered-in-error"}]}})", false},
        ListingCase{"OwnConditionRefuted", Reader::Conditions,
                    R"({"identifier":[{"system":"urn:zivazivu:tamsel:condition","value":"5"}],
                      "verificationStatus":{"coding":[{"code":"refuted"}]}})",
                    false},
        ListingCase{"OwnConditionProvisional", Reader::Conditions,
                    R"({"identifier":[{"system":"urn:zivazivu:tamsel:condition","value":"5"}],
                      "verificationStatus":{"coding":[{"code":"provisional"}]}})",
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// What a vital-signs Observation reads: where its LOINC code stands, and its
// unit. Temperature is held in °C and glucose in mg/dL.

struct Measured {
    double systolic = 0;
    double diastolic = 0;
    double pulse = 0;
    double temperature = 0;
    double spo2 = 0;
    double glucose = 0;
};

struct VitalCase {
    const char* name;
    const char* observation; // its code and values
    std::optional<Measured> read;
};

void PrintTo(const VitalCase& c, std::ostream* out) {
    *out << c.name;
}

class VitalReading : public ::testing::TestWithParam<VitalCase> {};

TEST_P(VitalReading, ReadsTheValueInTheStoredUnit) {
    const VitalCase& c = GetParam();
    const boost::json::object resource =
        with(parse(R"({"resourceType":"Observation","effectiveDateTime":"2026-11-20T08:00:00Z"})"),
             c.observation);
    const auto entries =
        PlatformReads::vitalsFromObservations(of(bundleOf({resource}), "Observation"));
    if (!c.read) {
        EXPECT_TRUE(entries.empty());
        return;
    }
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].systolic, c.read->systolic);
    EXPECT_EQ(entries[0].diastolic, c.read->diastolic);
    EXPECT_EQ(entries[0].pulse, c.read->pulse);
    EXPECT_NEAR(entries[0].temperature, c.read->temperature, 1e-9);
    EXPECT_NEAR(entries[0].spo2, c.read->spo2, 1e-9);
    EXPECT_NEAR(entries[0].glucose, c.read->glucose, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VitalReading,
    ::testing::Values(
        VitalCase{"LoincAfterALocalCode",
                  R"({"code":{"coding":[{"system":"urn:acme","code":"HR"},
                    {"system":"http://loinc.org","code":"8867-4"}]},
                    "valueQuantity":{"value":72,"system":"http://unitsofmeasure.org","code":"/min"}})",
                  Measured{.pulse = 72}},
        VitalCase{"CodingWithoutSystem",
                  R"({"code":{"coding":[{"code":"8867-4"}]},"valueQuantity":{"value":72}})",
                  Measured{.pulse = 72}},
        VitalCase{"TheCodeInAnotherSystem",
                  R"({"code":{"coding":[{"system":"urn:acme","code":"8867-4"}]},
                    "valueQuantity":{"value":72}})",
                  std::nullopt},
        VitalCase{"PanelOfTheVitalSignsProfile",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"85354-9"}]},
                    "component":[
                    {"code":{"coding":[{"system":"http://snomed.info/sct","code":"271649006"},
                      {"system":"http://loinc.org","code":"8480-6"}]},
                     "valueQuantity":{"value":128,"system":"http://unitsofmeasure.org","code":"mm[Hg]"}},
                    {"code":{"coding":[{"system":"http://loinc.org","code":"8462-4"}]},
                     "valueQuantity":{"value":82,"system":"http://unitsofmeasure.org","code":"mm[Hg]"}}]})",
                  Measured{.systolic = 128, .diastolic = 82}},
        VitalCase{"PanelOfSyntheaAfterASnomedCode",
                  R"({"code":{"coding":[{"system":"http://snomed.info/sct","code":"75367002"},
                    {"system":"http://loinc.org","code":"55284-4"}]},"component":[
                    {"code":{"coding":[{"system":"http://loinc.org","code":"8462-4"}]},
                     "valueQuantity":{"value":74.4,"unit":"mm[Hg]","code":"mm[Hg]"}},
                    {"code":{"coding":[{"system":"http://loinc.org","code":"8480-6"}]},
                     "valueQuantity":{"value":127.1,"unit":"mm[Hg]","code":"mm[Hg]"}}]})",
                  Measured{.systolic = 127, .diastolic = 74}},
        VitalCase{"PanelWithADiastolicInKilopascals",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"55284-4"}]},
                    "component":[
                    {"code":{"coding":[{"code":"8480-6"}]},"valueQuantity":{"value":120,"code":"mm[Hg]"}},
                    {"code":{"coding":[{"code":"8462-4"}]},"valueQuantity":{"value":10.7,"code":"kPa"}}]})",
                  Measured{.systolic = 120}},
        VitalCase{"PanelWithoutComponents",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"55284-4"}]}})",
                  std::nullopt},
        VitalCase{"BodyWeight",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"29463-7"}]},
                    "valueQuantity":{"value":60,"code":"kg"}})",
                  std::nullopt},
        VitalCase{"Celsius",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"8310-5"}]},
                    "valueQuantity":{"value":37.2,"unit":"C","system":"http://unitsofmeasure.org",
                      "code":"Cel"}})",
                  Measured{.temperature = 37.2}},
        VitalCase{"Fahrenheit",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"8310-5"}]},
                    "valueQuantity":{"value":101.3,"unit":"degF","system":"http://unitsofmeasure.org",
                      "code":"[degF]"}})",
                  Measured{.temperature = 38.5}},
        VitalCase{"Kelvin",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"8310-5"}]},
                    "valueQuantity":{"value":310.15,"system":"http://unitsofmeasure.org","code":"K"}})",
                  std::nullopt},
        VitalCase{"TemperatureWithoutUnit",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"8310-5"}]},
                    "valueQuantity":{"value":36.6}})",
                  Measured{.temperature = 36.6}},
        VitalCase{"APrintedUnitIsNoUcumCode",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"8310-5"}]},
                    "valueQuantity":{"value":98.6,"unit":"°F"}})",
                  std::nullopt},
        VitalCase{"AUnitOfAnotherSystem",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"8867-4"}]},
                    "valueQuantity":{"value":72,"system":"urn:acme:units","code":"/min"}})",
                  std::nullopt},
        VitalCase{"GlucoseInMilligrams",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"2339-0"}]},
                    "valueQuantity":{"value":99,"unit":"mg/dL","code":"mg/dL"}})",
                  Measured{.glucose = 99}},
        VitalCase{"GlucoseInMillimoles",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"2345-7"}]},
                    "valueQuantity":{"value":5.5,"unit":"mmol/l","code":"mmol/L"}})",
                  Measured{.glucose = 99.088}},
        VitalCase{"GlucoseInGramsPerLitre",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"2339-0"}]},
                    "valueQuantity":{"value":0.99,"code":"g/L"}})",
                  std::nullopt},
        VitalCase{"SaturationInPercent",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"59408-5"}]},
                    "valueQuantity":{"value":97,"code":"%"}})",
                  Measured{.spo2 = 97}},
        VitalCase{"SaturationAsAFraction",
                  R"({"code":{"coding":[{"system":"http://loinc.org","code":"2708-6"}]},
                    "valueQuantity":{"value":0.97,"code":"1"}})",
                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The day of a reading wherever the user is.

struct ZoneCase {
    const char* name;
    const char* zone;
    const char* effective;
    QDate day;
    QTime time; // local
};

void PrintTo(const ZoneCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadingDay : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ReadingDay, IsTheLocalDayOfTheDateOrOfTheInstant) {
    const ZoneCase& c = GetParam();
    ScopedTimeZone zone(c.zone);
    const auto entries = PlatformReads::vitalsFromObservations(
        of(bundleOf({with(parse(R"({"resourceType":"Observation",
          "code":{"coding":[{"system":"http://loinc.org","code":"8867-4"}]},
          "valueQuantity":{"value":72}})"),
                          std::string(R"({"effectiveDateTime":")") + c.effective + R"("})")}),
           "Observation"));
    ASSERT_EQ(entries.size(), 1u);
    const QDateTime local = entries[0].measuredAt.toLocalTime();
    EXPECT_EQ(local.date(), c.day);
    EXPECT_EQ(local.time(), c.time);
}

constexpr const char* kNewYork = "America/New_York";
constexpr const char* kBucharest = "Europe/Bucharest";
constexpr const char* kAuckland = "Pacific/Auckland";
constexpr const char* kLateInLondon = "2020-10-28T23:30:00+00:00";

INSTANTIATE_TEST_SUITE_P(
    Zones, ReadingDay,
    ::testing::Values(
        ZoneCase{"DateInNewYork", kNewYork, "1999-07-02", {1999, 7, 2}, {0, 0}},
        ZoneCase{"DateInBucharest", kBucharest, "1999-07-02", {1999, 7, 2}, {0, 0}},
        ZoneCase{"DateInAuckland", kAuckland, "1999-07-02", {1999, 7, 2}, {0, 0}},
        ZoneCase{"MonthInNewYork", kNewYork, "2019-05", {2019, 5, 1}, {0, 0}},
        ZoneCase{"YearInAuckland", kAuckland, "2019", {2019, 1, 1}, {0, 0}},
        ZoneCase{"InstantInNewYork", kNewYork, kLateInLondon, {2020, 10, 28}, {19, 30}},
        ZoneCase{"InstantInBucharest", kBucharest, kLateInLondon, {2020, 10, 29}, {1, 30}},
        ZoneCase{"InstantInAuckland", kAuckland, kLateInLondon, {2020, 10, 29}, {12, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

class RecordDay : public ::testing::TestWithParam<const char*> {};

TEST_P(RecordDay, OfADateOnlyRecordIsThatDay) {
    ScopedTimeZone zone(GetParam());
    const QDate day(1999, 7, 2);
    const auto lab = PlatformReads::labFromObservation(
        with(baseOf(Reader::Labs), R"({"effectiveDateTime":"1999-07-02"})"));
    ASSERT_TRUE(lab);
    EXPECT_EQ(lab->measuredAt.toLocalTime().date(), day);
    EXPECT_EQ(lab->createdAt.toLocalTime().date(), day);
    const auto immunization = PlatformReads::immunizationFromResource(
        with(baseOf(Reader::Immunizations), R"({"occurrenceDateTime":"1999-07-02"})"));
    ASSERT_TRUE(immunization);
    EXPECT_EQ(immunization->date.toLocalTime().date(), day);
    const auto allergy = PlatformReads::allergyFromResource(
        with(baseOf(Reader::Allergies),
             R"({"onsetDateTime":"1999-07-02","recordedDate":"1999-07-02"})"));
    ASSERT_TRUE(allergy);
    EXPECT_EQ(allergy->onsetDate->toLocalTime().date(), day);
    EXPECT_EQ(allergy->createdAt->toLocalTime().date(), day);
    const auto condition = PlatformReads::diseaseFromCondition(
        with(baseOf(Reader::Conditions), R"({"onsetDateTime":"1999-07-02"})"));
    ASSERT_TRUE(condition);
    EXPECT_EQ(condition->onsetDate->toLocalTime().date(), day);
}

INSTANTIATE_TEST_SUITE_P(Zones, RecordDay, ::testing::Values(kNewYork, kBucharest, kAuckland),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

// A condition's clinical status as the list shows it.

struct ClinicalCase {
    const char* clinical; // none: no clinical status
    bool own;
    const char* status;
};

void PrintTo(const ClinicalCase& c, std::ostream* out) {
    *out << (c.own ? "own " : "external ") << (c.clinical ? c.clinical : "none");
}

constexpr const char* kOwnCondition =
    R"("identifier":[{"system":"urn:zivazivu:tamsel:condition","value":"5"}],)";

class ConditionStatus : public ::testing::TestWithParam<ClinicalCase> {};

TEST_P(ConditionStatus, FollowsTheClinicalStatus) {
    const ClinicalCase& c = GetParam();
    std::string members = "{";
    if (c.own)
        members += kOwnCondition;
    if (c.clinical)
        members += std::string(R"("clinicalStatus":{"coding":[{"system":)"
                               R"("http://terminology.hl7.org/CodeSystem/condition-clinical",)"
                               R"("code":")") +
                   c.clinical + R"("}]},)";
    members += R"("id":"c1"})";
    const auto entry =
        PlatformReads::diseaseFromCondition(with(baseOf(Reader::Conditions), members));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->status, QString::fromUtf8(c.status));
    EXPECT_EQ(entry->external, !c.own);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionStatus,
                         ::testing::Values(ClinicalCase{"active", false, "active"},
                                           ClinicalCase{"recurrence", false, "active"},
                                           ClinicalCase{"relapse", false, "active"},
                                           ClinicalCase{"inactive", false, "resolved"},
                                           ClinicalCase{"remission", false, "remission"},
                                           ClinicalCase{"resolved", false, "resolved"},
                                           ClinicalCase{nullptr, false, "active"},
                                           // An imported one of the application's own
                                           // keeps the status its source gave.
                                           ClinicalCase{"remission", true, "remission"},
                                           ClinicalCase{"inactive", true, "resolved"},
                                           ClinicalCase{"resolved", true, "resolved"}));

} // namespace
