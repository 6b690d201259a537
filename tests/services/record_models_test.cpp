/*
 * Checks how allergies, immunizations and lab results read their JSON and how a lab draft is
 * written. Most tests run a table of literals through fromJson and compare the fields, or expect a
 * failure. Allergies and immunizations mostly fall back to defaults where a lab result throws, and
 * the two groups also treat times without a zone differently. Expected local times assume an
 * offset of two hours in winter and three in summer.
 */
#include "models/allergy_entry.h"
#include "models/immunization_entry.h"
#include "models/lab_result.h"

#include "services/model_test_util.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::object;

TEST(RecordModels, RecordDatesKeepOnlyTheCalendarDate) {
    struct Case {
        const char* json;
        // Empty where the text cannot be read as a date: that gives no date and no failure. The
        // first row shows that the time is cut off, not converted, since 22:30Z would already be 7
        // May in local time.
        std::optional<QDate> date;
    } cases[] = {{R"({"onset_date": "2024-05-06T22:30:00Z"})", QDate(2024, 5, 6)},
                 {R"({"onset_date": "2024-05-06"})", QDate(2024, 5, 6)},
                 {R"({"onset_date": "2024-5-6"})", std::nullopt},
                 {R"({"onset_date": ""})", std::nullopt},
                 {R"({"onset_date": 20240506})", std::nullopt},
                 {R"({})", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto onset = AllergyEntry::fromJson(object(c.json)).onsetDate;
        // ASSERT guards the dereference of c.date below, which is valid only when both sides
        // agree.
        ASSERT_EQ(onset.has_value(), c.date.has_value());
        if (onset) {
            EXPECT_EQ(onset->date(), *c.date);
            EXPECT_EQ(onset->time(), QTime(0, 0));
            EXPECT_EQ(onset->timeSpec(), Qt::LocalTime);
        }
    }
}

TEST(RecordModels, AllergyDefaultsAndStrictNumbers) {
    const auto allergy = AllergyEntry::fromJson(object(R"({"substance": "Penicilină"})"));
    EXPECT_EQ(allergy.id, 0);
    EXPECT_EQ(allergy.category, "other");
    EXPECT_EQ(allergy.kind, "allergy");
    EXPECT_EQ(allergy.status, "active");
    // Missing numbers have defaults, but a number given as text fails the entry.
    for (const char* bad : {R"({"id": "1"})", R"({"memory_fact_id": "3"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(AllergyEntry::fromJson(object(bad)), TypeFailure);
    }
}

TEST(RecordModels, EntriesKeepTheirCodesSourceAndServerCreationTime) {
    // Server times without designator are UTC: 08:00 UTC is 11:00 in June.
    struct Case {
        // The raw JSON value with its own quotes, so that null can be a row as well.
        const char* createdAt;
        // Local times. 08:00+03:00 stays 08:00 because June has that same offset, and a bare date
        // means local midnight. Unreadable or blank text gives no time instead of a failure.
        std::optional<QDateTime> read;
    } cases[] = {{R"("2026-06-01T08:00:00.000000")", QDateTime(QDate(2026, 6, 1), QTime(11, 0))},
                 {R"("2026-06-01T08:00:00+03:00")", QDateTime(QDate(2026, 6, 1), QTime(8, 0))},
                 {R"("2026-06-01")", QDateTime(QDate(2026, 6, 1), QTime(0, 0))},
                 {R"("ieri")", std::nullopt},
                 {R"(" ")", std::nullopt},
                 {"null", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.createdAt);
        const std::string json = std::string(R"({"created_at": )") + c.createdAt + "}";
        EXPECT_EQ(AllergyEntry::fromJson(object(json.c_str())).createdAt, c.read);
        EXPECT_EQ(ImmunizationEntry::fromJson(object(json.c_str())).createdAt, c.read);
    }

    const auto allergy = AllergyEntry::fromJson(
        object(R"({"substance": "Amoxicilină", "atc_code": "J01CA04", "source": "chat"})"));
    EXPECT_EQ(allergy.atcCode, "J01CA04");
    EXPECT_EQ(allergy.source, "chat");
    const auto bare = AllergyEntry::fromJson(object("{}"));
    EXPECT_EQ(bare.atcCode, std::nullopt);
    EXPECT_EQ(bare.source, std::nullopt);

    const auto vaccine = ImmunizationEntry::fromJson(object(
        R"({"vaccine_code": "03", "code_system": "http://hl7.org/fhir/sid/cvx", "source": 1})"));
    EXPECT_EQ(vaccine.codeSystem, "http://hl7.org/fhir/sid/cvx");
    // The number 1 is turned into the text "1". A missing source becomes "manual" here, while an
    // allergy leaves it empty.
    EXPECT_EQ(vaccine.source, "1");
    EXPECT_EQ(ImmunizationEntry::fromJson(object("{}")).source, "manual");
}

TEST(RecordModels, AVaccinationWithoutDateIsDated1900) {
    const QDateTime y1900(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime);
    EXPECT_EQ(ImmunizationEntry::fromJson(object(R"({"name": "ROR"})")).date, y1900);
    EXPECT_EQ(ImmunizationEntry::fromJson(object(R"({"date": "later"})")).date, y1900);
    EXPECT_THROW(ImmunizationEntry::fromJson(object(R"({"dose_number": "2"})")), TypeFailure);
    // Dose numbers are read strictly: neither the text "2" nor a boolean is accepted.
    EXPECT_THROW(ImmunizationEntry::fromJson(object(R"({"series_doses": true})")), TypeFailure);
}

TEST(RecordModels, ANextDoseIsDueUntilADayHasPassed) {
    // 10:00 local time on 10 June 2025.
    zivazivu::testing::ManualClock clock(QDateTime(QDate(2025, 6, 10), QTime(7, 0), Qt::UTC));
    // Must come before the loop, so that nextDoseDue() measures from the fixed time.
    clock.install();
    struct Case {
        const char* json;
        // Counted from local midnight of the dose date: 10 June is 10 hours past and still due, 9
        // June is 34 hours past and no longer due. Without a date nothing is due.
        bool due;
    } cases[] = {{R"({"next_dose_date": "2025-06-10"})", true},
                 {R"({"next_dose_date": "2025-06-09"})", false},
                 {R"({"next_dose_date": "2025-06-08"})", false},
                 {R"({"next_dose_date": "2026-01-01"})", true},
                 {R"({})", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(ImmunizationEntry::fromJson(object(c.json)).nextDoseDue(), c.due);
    }
}

TEST(RecordModels, LabResultsAreReadStrictly) {
    const char* full = R"({"id": 1, "marker": "Glicemie", "code": "2345-7", "value": 5,
        "measured_at": "2025-02-01T07:00:00Z", "created_at": "2025-02-01T07:00:00Z"})";
    const auto lab = LabResult::fromJson(object(full));
    EXPECT_EQ(lab.value, 5.0);
    // The measuring time keeps the UTC given by its Z, but the creation time is converted to local
    // time, so 07:00Z reads as 09:00 in February.
    EXPECT_EQ(lab.measuredAt.timeSpec(), Qt::UTC);
    EXPECT_EQ(lab.createdAt.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(lab.createdAt.time(), QTime(9, 0));

    const auto dated = LabResult::fromJson(object(R"({"id": 1, "marker": "m", "code": "c",
        "value": 1.5, "measured_at": "2025-02-01", "created_at": "2025-02-01T07:00:00"})"));
    EXPECT_EQ(dated.measuredAt, QDateTime(QDate(2025, 2, 1), QTime(0, 0), Qt::LocalTime));
    // Without a designator the creation time is taken as local and stays 07:00. Allergies and
    // immunizations read the same form as UTC.
    EXPECT_EQ(dated.createdAt, QDateTime(QDate(2025, 2, 1), QTime(7, 0), Qt::LocalTime));

    // A result given without a number keeps its text.
    const auto written = LabResult::fromJson(object(R"({"id": 2, "marker": "C Ab", "code": "945-6",
        "value": "Positive", "measured_at": "2025-02-01", "created_at": "2025-02-01"})"));
    EXPECT_FALSE(written.value);
    EXPECT_EQ(written.valueText, QStringLiteral("Positive"));

    // Each row breaks one member: a null code, no marker, a blank, boolean or missing value, and a
    // limit given as text. A blank value does not count as a written result like "Positive".
    for (
        const char* bad : {
            R"({"id": 1, "marker": "m", "code": null, "value": 1, "measured_at": "2025-02-01", "created_at": "2025-02-01"})",
            R"({"id": 1, "code": "c", "value": 1, "measured_at": "2025-02-01", "created_at": "2025-02-01"})",
            R"({"id": 1, "marker": "m", "code": "c", "value": " ", "measured_at": "2025-02-01", "created_at": "2025-02-01"})",
            R"({"id": 1, "marker": "m", "code": "c", "value": true, "measured_at": "2025-02-01", "created_at": "2025-02-01"})",
            R"({"id": 1, "marker": "m", "code": "c", "measured_at": "2025-02-01", "created_at": "2025-02-01"})",
            R"({"id": 1, "marker": "m", "code": "c", "value": 1, "ref_low": "1", "measured_at": "2025-02-01", "created_at": "2025-02-01"})",
        }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(LabResult::fromJson(object(bad)), TypeFailure);
    }
    // Here the type is right but the text is no date, so the failure is a FormatFailure and not a
    // TypeFailure.
    EXPECT_THROW(LabResult::fromJson(object(R"({"id": 1, "marker": "m", "code": "c", "value": 1,
        "measured_at": "februarie", "created_at": "2025-02-01"})")),
                 FormatFailure);
}

TEST(RecordModels, ALabDraftWritesOnlyWhatIsSet) {
    const LabResultDraft bare{
        .marker = QStringLiteral("Hemoglobină"), .value = 13.5, .measuredAt = QDate(2025, 3, 7)};
    // The comparison is on the exact text, so key order matters. Unset members are left out, and
    // 13.5 appears as 1.35E1 because Boost.JSON writes doubles with an exponent.
    EXPECT_EQ(boost::json::serialize(bare.toJson()),
              R"({"marker":"Hemoglobină","value":1.35E1,"measured_at":"2025-03-07"})");
    // The whole number 5 is held as a double and therefore written as 5E0. The measuring day goes
    // out as a date without a time.
    const LabResultDraft full{.marker = QStringLiteral("Glicemie"),
                              .code = QStringLiteral("2345-7"),
                              .value = 5,
                              .unit = QStringLiteral("mmol/L"),
                              .refLow = 3.9,
                              .refHigh = 5.6,
                              .measuredAt = QDate(2025, 3, 7)};
    EXPECT_EQ(boost::json::serialize(full.toJson()),
              R"({"marker":"Glicemie","code":"2345-7","value":5E0,"unit":"mmol/L",)"
              R"("ref_low":3.9E0,"ref_high":5.6E0,"measured_at":"2025-03-07"})");
}
