// The published FHIR records of the shared fixtures through each reader's
// mapping, as a search would answer them: how many entries, and what the
// first one shown says.
#include "core/platform/platform_reads.h"

#include "fhir_resources.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Files used by several suites below, each time for a different resource type.
constexpr const char* kClaudie = "synthea/Claudie_Walsh_498377b3-e385-40ab-9acd-06b657e2f599.json";
constexpr const char* kCecelia =
    "synthea/Cecelia952_Romaguera67_f1731e33-dc55-4ee8-72d7-cece2e49bedd.json";
constexpr const char* kIps = "ips/Bundle-IPS-examples-Bundle-01.json";

// Shared by the PrintTo overloads; works for every row type with a file member.
template <class Row> void printFile(const Row& row, std::ostream* out) {
    *out << row.file;
}

// Vital signs: the newest reading, temperature in °C.

struct VitalsRow {
    // Measurements a row leaves out are expected to be 0, which is how an entry shows a value that
    // was not measured. The heart rate row, for example, expects a pulse of 44 and zero for both
    // pressures, temperature and oxygen saturation.
    const char* file;
    std::size_t count;
    const char* date = "";
    qint64 systolic = 0;
    qint64 diastolic = 0;
    qint64 pulse = 0;
    double temperature = 0;
    double spo2 = 0;
};

// GoogleTest finds this overload through the row's namespace and names the file in its output
// instead of dumping the row's bytes.
void PrintTo(const VitalsRow& row, std::ostream* out) {
    printFile(row, out);
}

class PublishedVitals : public ::testing::TestWithParam<VitalsRow> {};

// The fixture is wrapped as a search answer for one resource type and category, the resources are
// taken out of it, and the mapping runs on those. No server is involved.
TEST_P(PublishedVitals, ReadTheNewestReading) {
    const VitalsRow& row = GetParam();
    const auto entries = PlatformReads::vitalsFromObservations(
        of(searchset(fixture(row.file), "Observation", "vital-signs"), "Observation"));
    // Has to stop the test on a mismatch, since front() on an empty list is undefined. Rows with a
    // count of 0 are finished after this check.
    ASSERT_EQ(entries.size(), row.count);
    if (entries.empty())
        return;
    const VitalsEntry& newest = entries.front();
    // Compares the day only, so the time of day in a record is not checked.
    EXPECT_EQ(isoDate(newest.measuredAt), row.date);
    EXPECT_EQ(newest.systolic, row.systolic);
    EXPECT_EQ(newest.diastolic, row.diastolic);
    EXPECT_EQ(newest.pulse, row.pulse);
    EXPECT_DOUBLE_EQ(newest.temperature, row.temperature);
    EXPECT_DOUBLE_EQ(newest.spo2, row.spo2);
}

// In the first row 95 stands beside zero pressures, pulse and temperature: the front entry carries
// the saturation alone, and the other readings stay entries of their own.
INSTANTIATE_TEST_SUITE_P(
    Files, PublishedVitals,
    ::testing::Values(
        // Blood pressure, oxygen saturation, and a heart rate with a
        // temperature on one date-only day; weight and BMI read nothing.
        VitalsRow{.file = "r4/searchset/searchset-Observation.json",
                  .count = 3,
                  .date = "2014-12-05",
                  .spo2 = 95},
        VitalsRow{.file = "r4/observation-example-bloodpressure.json",
                  .count = 1,
                  .date = "2012-09-17",
                  .systolic = 107,
                  .diastolic = 60},
        VitalsRow{.file = "r4/observation-example-body-temperature.json",
                  .count = 1,
                  .date = "1999-07-02",
                  .temperature = 36.5},
        VitalsRow{.file = "r4/observation-example-heart-rate.json",
                  .count = 1,
                  .date = "1999-07-02",
                  .pulse = 44},
        VitalsRow{.file = "r4/observation-example.json", .count = 0},
        VitalsRow{.file = "r4/observation-example-bmi.json", .count = 0},
        VitalsRow{
            .file = kClaudie, .count = 8, .date = "2020-10-28", .systolic = 122, .diastolic = 72},
        VitalsRow{.file = kCecelia, .count = 0}));

// Checks the whole list where the row above looks only at the front. The vectors are compared in
// order, so this also fixes newest first, and a reading that lost one of its pressures would
// differ in its tuple.
TEST(PublishedVitals, TheSyntheaPanelsGiveEveryReadingItsPressures) {
    const auto entries = PlatformReads::vitalsFromObservations(
        of(searchset(fixture(kClaudie), "Observation", "vital-signs"), "Observation"));
    std::vector<std::tuple<QString, qint64, qint64>> pressures;
    for (const VitalsEntry& entry : entries)
        pressures.emplace_back(isoDate(entry.measuredAt), entry.systolic, entry.diastolic);
    const std::vector<std::tuple<QString, qint64, qint64>> expected{
        {"2020-10-28", 122, 72}, {"2020-07-29", 136, 75}, {"2020-04-29", 137, 89},
        {"2020-01-29", 119, 82}, {"2019-10-30", 119, 87}, {"2019-08-28", 115, 74},
        {"2019-06-26", 100, 78}, {"2019-05-22", 127, 74}};
    EXPECT_EQ(pressures, expected);
}

// Laboratory results: the newest one.

struct LabsRow {
    // A row with a count of 0 needs no other field, because the test returns before reading them.
    const char* file;
    std::size_t count;
    const char* marker = "";
    // None for a result given as text.
    std::optional<double> value = std::nullopt;
    const char* date = "";
};

void PrintTo(const LabsRow& row, std::ostream* out) {
    printFile(row, out);
}

class PublishedLabs : public ::testing::TestWithParam<LabsRow> {};

// Same path as for vital signs, with the laboratory category selecting the observations.
TEST_P(PublishedLabs, ReadTheNewestResult) {
    const LabsRow& row = GetParam();
    const auto entries = PlatformReads::labsFromObservations(
        of(searchset(fixture(row.file), "Observation", "laboratory"), "Observation"));
    ASSERT_EQ(entries.size(), row.count);
    if (entries.empty())
        return;
    EXPECT_EQ(entries.front().marker, row.marker);
    // Exactly one form is expected: a number, or no number and a text in its place.
    if (row.value) {
        // Guards the dereference on the next line.
        ASSERT_TRUE(entries.front().value);
        // Expected values are written with six decimals, so rounding can shift them by up to
        // 0.0000005, which the tolerance of 0.000001 covers.
        EXPECT_NEAR(*entries.front().value, *row.value, 1e-6);
    } else {
        EXPECT_FALSE(entries.front().value);
        EXPECT_TRUE(entries.front().valueText) << "a result without a number shows as its text";
    }
    EXPECT_EQ(isoDate(entries.front().measuredAt), row.date);
}

INSTANTIATE_TEST_SUITE_P(Files, PublishedLabs,
                         ::testing::Values(
                             // Its two laboratory results have an effective period, not a time.
                             LabsRow{.file = "r4/searchset/searchset-Observation.json", .count = 0},
                             // Its newest result is a finding, not a number.
                             LabsRow{.file = kIps,
                                     .count = 6,
                                     .marker = "Bacteria identified in Isolate",
                                     .date = "2017-12-10"},
                             LabsRow{.file = kClaudie,
                                     .count = 26,
                                     .marker = "Peanut IgE Ab in Serum",
                                     .value = 0.343948,
                                     .date = "2020-08-04"}));

// Medication statements: only those that mirror the application's own.

struct MedicationsRow {
    // No expected values are needed, as each file must give an empty list.
    const char* file;
};

void PrintTo(const MedicationsRow& row, std::ostream* out) {
    printFile(row, out);
}

class PublishedMedications : public ::testing::TestWithParam<MedicationsRow> {};

// Statements are selected by type alone, without a category. Each one in these bundles has to be
// dropped by the mapping; a single entry coming through fails the row.
TEST_P(PublishedMedications, StatementsFromElsewhereAreNotListed) {
    const MedicationsRow& row = GetParam();
    EXPECT_TRUE(PlatformReads::medicationsFromStatements(
                    of(searchset(fixture(row.file), "MedicationStatement"), "MedicationStatement"))
                    .empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PublishedMedications,
    ::testing::Values(MedicationsRow{"r4/searchset/searchset-MedicationStatement.json"},
                      MedicationsRow{"ips/bundle-minimal.json"}, MedicationsRow{kIps}));

// Immunizations: the newest one.

struct ImmunizationsRow {
    // Rows are filled by position and have no defaults. Name, date and code system share one type,
    // so swapping them still compiles and shows up only as a failed comparison.
    const char* file;
    std::size_t count;
    const char* name;
    const char* date;
    const char* codeSystem;
};

void PrintTo(const ImmunizationsRow& row, std::ostream* out) {
    printFile(row, out);
}

class PublishedImmunizations : public ::testing::TestWithParam<ImmunizationsRow> {};

// Each row needs a count of at least 1: there is no early return, and front() is read right after
// the count check.
TEST_P(PublishedImmunizations, ReadTheNewestDose) {
    const ImmunizationsRow& row = GetParam();
    const auto entries = PlatformReads::immunizationsFromResources(
        of(searchset(fixture(row.file), "Immunization"), "Immunization"));
    ASSERT_EQ(entries.size(), row.count);
    EXPECT_EQ(entries.front().name, row.name);
    EXPECT_EQ(isoDate(entries.front().date), row.date);
    // The code system is carried over from the record rather than fixed: the first row expects an
    // OID, the other three the CVX address.
    EXPECT_EQ(entries.front().codeSystem, QString::fromUtf8(row.codeSystem));
    // Expected of every row, so it is not a column.
    EXPECT_TRUE(entries.front().external);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PublishedImmunizations,
    ::testing::Values(
        // The historical example has no occurrence time and is left out.
        ImmunizationsRow{"r4/searchset/searchset-Immunization.json", 1, "Fluvax (Influenza)",
                         "2013-01-10", "urn:oid:1.2.36.1.2001.1005.17"},
        ImmunizationsRow{"ips/bundle-no-info-required-sections.json", 2,
                         "Influenza, seasonal, injectable", "2020-07-03",
                         "http://hl7.org/fhir/sid/cvx"},
        ImmunizationsRow{kClaudie, 23, "DTaP", "2020-10-28", "http://hl7.org/fhir/sid/cvx"},
        ImmunizationsRow{kCecelia, 47, "Influenza, seasonal, injectable, preservative free",
                         "2020-12-09", "http://hl7.org/fhir/sid/cvx"}));

// Allergies: the first in the platform's order.

struct AllergiesRow {
    // The count covers the entries left after mapping, which can be fewer than the allergies in
    // the file.
    const char* file;
    std::size_t count;
    const char* substance;
    const char* category;
    const char* status;
    // Empty when the entry is expected to have no creation date, as in the IPS row.
    std::optional<const char*> recorded;
};

void PrintTo(const AllergiesRow& row, std::ostream* out) {
    printFile(row, out);
}

class PublishedAllergies : public ::testing::TestWithParam<AllergiesRow> {};

// Like the immunizations, this reads front() without an early return, so a row with a count of 0
// must not be added.
TEST_P(PublishedAllergies, ReadTheFirstAllergy) {
    const AllergiesRow& row = GetParam();
    const auto entries = PlatformReads::allergiesFromResources(
        of(searchset(fixture(row.file), "AllergyIntolerance"), "AllergyIntolerance"));
    ASSERT_EQ(entries.size(), row.count);
    const AllergyEntry& first = entries.front();
    EXPECT_EQ(first.substance, row.substance);
    EXPECT_EQ(first.category, row.category);
    EXPECT_EQ(first.status, row.status);
    // Both sides become an optional string, so a missing date equals only a missing date and
    // nothing is dereferenced while empty. A date on one side alone fails.
    EXPECT_EQ(first.createdAt ? std::optional(isoDate(*first.createdAt)) : std::nullopt,
              row.recorded ? std::optional(QString::fromUtf8(*row.recorded)) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PublishedAllergies,
    ::testing::Values(
        AllergiesRow{"r4/searchset/searchset-AllergyIntolerance.json", 2, "Cashew nuts", "food",
                     "active", "2014-10-09"},
        // Its second allergy is SNOMED CT's "no known food allergy".
        AllergiesRow{kIps, 1,
                     "Substance with penicillin structure and antibacterial mechanism of action "
                     "(substance)",
                     "medication", "active", std::nullopt},
        AllergiesRow{kClaudie, 8, "Allergy to mould", "food", "active", "2020-08-04"}));

// Conditions: newest recorded first, and the status of each.

struct ConditionsRow {
    // Name and onset describe the front entry only, while the statuses cover the whole list.
    const char* file;
    const char* name;
    std::optional<const char*> onset;
    // In list order; its length also serves as the expected number of entries, so there is no
    // count field.
    std::vector<QString> statuses;
};

void PrintTo(const ConditionsRow& row, std::ostream* out) {
    printFile(row, out);
}

class PublishedConditions : public ::testing::TestWithParam<ConditionsRow> {};

// Collects the statuses before looking at the front entry, so a failure shows the whole list at
// once.
TEST_P(PublishedConditions, ReadEveryConditionsStatus) {
    const ConditionsRow& row = GetParam();
    const auto entries = PlatformReads::diseasesFromConditions(
        of(searchset(fixture(row.file), "Condition"), "Condition"));
    std::vector<QString> statuses;
    // A condition without a status becomes an empty string instead of being skipped, which keeps
    // the positions aligned and fails against these rows, none of which expects an empty status.
    for (const DiseaseEntry& entry : entries)
        statuses.push_back(entry.status.value_or(QString()));
    EXPECT_EQ(statuses, row.statuses);
    // The comparison above does not stop the test when it fails, so this one must, before front()
    // is read.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().name, row.name);
    const auto& onset = entries.front().onsetDate;
    // Same comparison as for the allergies' dates: absent matches only absent.
    EXPECT_EQ(onset ? std::optional(isoDate(*onset)) : std::nullopt,
              row.onset ? std::optional(QString::fromUtf8(*row.onset)) : std::nullopt);
}

// The order follows the recorded date, not the onset, so the onset given here is that of the entry
// recorded last and need not be the latest in the file.
INSTANTIATE_TEST_SUITE_P(
    Files, PublishedConditions,
    ::testing::Values(
        ConditionsRow{"r4/searchset/searchset-Condition.json",
                      "Burnt Ear",
                      "2012-05-24",
                      {"active", "active"}},
        // The second is a carcinoma in remission.
        ConditionsRow{kIps, "Menopausal flushing (finding)", "2015-01-01", {"active", "remission"}},
        ConditionsRow{kClaudie, "Acute allergic reaction", "2020-07-15", {"resolved", "resolved"}},
        ConditionsRow{kCecelia, "Tuberculosis", "2019-07-24", {"active"}}));

} // namespace
