/*
 * Feeds short JSON texts to the fromJson readers of the health record models and compares the
 * resulting fields. Most cases fix how forgiving the readers are: a value of the wrong kind turns
 * into zero, an absent optional or a dropped list element instead of an exception. The files of a
 * document are held to a stricter rule and raise TypeFailure. Tests whose result depends on the
 * present moment install a ManualClock before they read or ask. The merge test then joins two
 * document entries that were read the same way.
 */
#include "models/disease_entry.h"
#include "models/medical_document_entry.h"
#include "models/medication_entry.h"
#include "models/medication_intake_entry.h"

#include "services/model_test_util.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::object;

// An id may be an integer or its digits as text. Boost.JSON parses 4.0 as a double, not an
// integer, so it gives 0, the same result as a missing id, a boolean or a text without a number.
TEST(HealthRecordModels, IdsAreReadLeniently) {
    struct Case {
        const char* json;
        qint64 id;
    } cases[] = {{R"({"id": 42})", 42}, {R"({"id": "42"})", 42}, {R"({"id": 4.0})", 0},
                 {R"({})", 0},          {R"({"id": "x"})", 0},   {R"({"id": true})", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(MedicationEntry::fromJson(object(c.json)).id, c.id);
        EXPECT_EQ(DiseaseEntry::fromJson(object(c.json)).id, c.id);
    }
}

// An unreadable dose stays absent instead of becoming 0, so it can be told apart from a real
// number. The comma counts as the decimal sign: "2,5" gives 2.5.
TEST(HealthRecordModels, DoseValuesAcceptTextsWithADecimalComma) {
    struct Case {
        const char* json;
        std::optional<double> dose;
    } cases[] = {{R"({"dose_value": "2,5"})", 2.5},
                 {R"({"dose_value": "two"})", std::nullopt},
                 {R"({"dose_value": 3})", 3.0},
                 {R"({"dose_value": null})", std::nullopt},
                 {R"({"dose_value": [1]})", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(MedicationEntry::fromJson(object(c.json)).doseValue, c.dose);
    }
}

TEST(HealthRecordModels, IdListsDropZerosAndWhatIsNoNumber) {
    // The elements are judged one by one: 3 and "4" stay, "x" and 0 go, and the rest of the entry
    // is still read. A number in place of the today_intakes list gives an empty list.
    const auto entry = MedicationEntry::fromJson(object(
        R"({"condition_ids": [3, "4", "x", 0], "today_intakes": 5, "attachments": [null, "12"]})"));
    EXPECT_EQ(entry.conditionIds, (std::vector<qint64>{3, 4}));
    EXPECT_TRUE(entry.todayIntakes.empty());
    EXPECT_EQ(entry.attachments, std::vector<qint64>{12});
}

TEST(HealthRecordModels, NotesCodesAuthorsAndPhotoIdsAreReadLeniently) {
    struct Case {
        const char* json;
        std::optional<QString> note;
        std::optional<QString> anmdmrCode;
        // An absent media_id and an unreadable one differ: without the key the field is nullopt,
        // while the text "poza" gives a present 0. Code that only tests for presence treats these
        // two differently.
        std::optional<qint64> mediaId;
    } cases[] = {{R"({"note": "După masă", "anmdmr_code": "W64912001", "media_id": 31})",
                  QStringLiteral("După masă"), QStringLiteral("W64912001"), 31},
                 {R"({"note": 5, "anmdmr_code": null, "media_id": "31"})", QStringLiteral("5"),
                  std::nullopt, 31},
                 {R"({"media_id": "poza"})", std::nullopt, std::nullopt, 0},
                 {R"({})", std::nullopt, std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto entry = MedicationEntry::fromJson(object(c.json));
        EXPECT_EQ(entry.note, c.note);
        EXPECT_EQ(entry.anmdmrCode, c.anmdmrCode);
        EXPECT_EQ(entry.mediaId, c.mediaId);
    }
    const char* authored = R"({"user_name": "Ana Popescu", "user_email": "demo@zivazivu.test"})";
    const auto medication = MedicationEntry::fromJson(object(authored));
    const auto disease = DiseaseEntry::fromJson(object(authored));
    EXPECT_EQ(medication.userName, "Ana Popescu");
    EXPECT_EQ(medication.userEmail, "demo@zivazivu.test");
    EXPECT_EQ(disease.userName, "Ana Popescu");
    EXPECT_EQ(disease.userEmail, "demo@zivazivu.test");
}

TEST(HealthRecordModels, DatesWithoutDesignatorAreLocalTime) {
    // Without a Z or an offset, 08:00 means 08:00 in the zone of the device. An empty or
    // unparseable date becomes nullopt and does not fail the entry.
    const auto entry = MedicationEntry::fromJson(
        object(R"({"start_date": "2025-01-10T08:00:00", "end_date": "", "created_at": "soon"})"));
    EXPECT_EQ(entry.startDate, QDateTime(QDate(2025, 1, 10), QTime(8, 0), Qt::LocalTime));
    EXPECT_EQ(entry.endDate, std::nullopt);
    EXPECT_EQ(entry.createdAt, std::nullopt);
}

TEST(HealthRecordModels, AMedicationIsActiveUntilItsEndDayIsOver) {
    // The clock stands on 10 June, so an end date of that day still counts as active and 9 June
    // does not. The status goes first: "stopped" is inactive even with an end date in 2030.
    zivazivu::testing::ManualClock clock(QDateTime(QDate(2025, 6, 10), QTime(15, 0), Qt::UTC));
    clock.install();
    struct Case {
        const char* json;
        bool active;
    } cases[] = {{R"({"status": "stopped"})", false},
                 {R"({"status": "stopped", "end_date": "2030-01-01"})", false},
                 {R"({})", true},
                 {R"({"end_date": "2025-06-10"})", true},
                 {R"({"end_date": "2025-06-09"})", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(MedicationEntry::fromJson(object(c.json)).isActive(), c.active);
    }
}

TEST(HealthRecordModels, AnIntakeWithoutTimeIsDatedWhenRead) {
    zivazivu::testing::ManualClock clock(QDateTime(QDate(2025, 6, 10), QTime(15, 0), Qt::UTC));
    clock.install();
    const auto intake =
        MedicationIntakeEntry::fromJson(object(R"({"id": 1, "entered_by_user_id": "9"})"));
    // An exact comparison works because the installed clock returns the same moment to the reader
    // and to the test; with the system clock the two readings would differ.
    EXPECT_EQ(intake.takenAt, clock.now());
    EXPECT_EQ(intake.enteredByUserId, 9);
    EXPECT_EQ(MedicationIntakeEntry::fromJson(object("{}")).enteredByUserId, std::nullopt);
}

TEST(HealthRecordModels, DocumentFilesMustBeObjectsWithTextIdAndAddress) {
    // A fractional size such as 10.7 is accepted, but a size given as text is refused below.
    EXPECT_NO_THROW(MedicalDocumentEntry::fromJson(
        object(R"({"files": [{"document_id": "d1", "url": "https://x/1", "size": 10.7}]})")));
    for (const char* bad :
         {R"({"files": [1]})", R"({"files": [{"url": "u"}]})",
          R"({"files": [{"document_id": 1, "url": "u"}]})",
          R"({"files": [{"document_id": "d", "url": "u", "size": "1"}]})", R"({"files": {}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(MedicalDocumentEntry::fromJson(object(bad)), TypeFailure);
    }
}

TEST(HealthRecordModels, ACardCompletesThePlatformEntryButKeepsItsFiles) {
    // withCard is called on the platform entry and takes the card as its argument, so the
    // direction matters. The descriptive fields come from the card, while attachments and files
    // stay with the platform entry: attachments remain 3, not 9, and the card's empty file list
    // does not wipe out p7.
    const auto platform = MedicalDocumentEntry::fromJson(object(R"({
        "id": 7, "title": "Scan", "document_type": "other", "attachments": [3],
        "files": [{"document_id": "p7", "url": "https://platform/7"}]})"));
    const auto card = MedicalDocumentEntry::fromJson(object(R"({
        "id": 7, "title": "Analize iunie", "document_type": "lab", "document_date": "2025-06-01",
        "note": "n", "issuer": "Synevo", "summary": "s", "event_id": 5, "condition_ids": [2],
        "attachments": [9], "files": []})"));
    const auto merged = platform.withCard(card);
    EXPECT_EQ(merged.title, "Analize iunie");
    EXPECT_EQ(merged.documentType, "lab");
    EXPECT_EQ(merged.issuer, "Synevo");
    EXPECT_EQ(merged.eventId, 5);
    EXPECT_EQ(merged.conditionIds, std::vector<qint64>{2});
    EXPECT_EQ(merged.attachments, std::vector<qint64>{3});
    ASSERT_EQ(merged.files.size(), 1u);
    EXPECT_EQ(merged.files[0].documentId, "p7");

    // An empty title on the card does not replace an existing one, so a sparse card cannot blank
    // the document's name.
    const auto untitled = MedicalDocumentEntry::fromJson(object(R"({"id": 7, "title": ""})"));
    EXPECT_EQ(platform.withCard(untitled).title, "Scan");
    EXPECT_EQ(platform.withCard(untitled).documentType, "other");
}

TEST(HealthRecordModels, DiseaseExternalIsAFlag) {
    EXPECT_TRUE(DiseaseEntry::fromJson(object(R"({"external": true})")).external);
    // Unlike ids, flags are not converted from text: "true" in quotes reads as false, without an
    // exception.
    EXPECT_FALSE(DiseaseEntry::fromJson(object(R"({"external": "true"})")).external);
}
