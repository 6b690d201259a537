/*
 * Checks the rules that apply to a medical record once its lists are in memory, on small records
 * built by hand, so no server or clock takes part. Lab results are tied to documents through the
 * references of the documents' files. A snapshot then answers from its own lists: appointments are
 * split at its stored load time, and allergy facts are matched against allergy entries. Further
 * tests cover replacing the labs in a copy, passing a record through QVariant, and the date
 * arithmetic behind the loader's ranges.
 */
#include "features/medical_history/history_loader.h"
#include "features/medical_history/history_snapshot.h"
#include "features/medical_history/record_snapshot_ref.h"
#include "record_builders.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

// Sets only the reference, the value a lab's sourceRef is matched against.
PlatformFile file(QString reference) {
    PlatformFile f;
    f.documentId = std::move(reference);
    return f;
}

// Gives the unit, lower bound, note and external flag fixed values that differ from empty, so a
// field lost while linking shows up in the comparison.
LabResult fromSource(qint64 id, std::optional<QString> sourceRef,
                     std::optional<qint64> documentId = std::nullopt) {
    LabResult r = lab(id, QStringLiteral("tsh"), 2.1, at(2026, 3, 1), documentId);
    r.sourceRef = std::move(sourceRef);
    r.unit = QStringLiteral("µUI/mL");
    r.refLow = 0.4;
    r.note = QStringLiteral("à jeun");
    r.external = true;
    return r;
}

TEST(LinkLabsToDocuments, LinksBySourceReferenceAndKeepsEverythingElse) {
    MedicalDocumentEntry seven = document(7);
    // Both documents list doc-b, and nine comes after seven in the vector, so a lab read from
    // doc-b goes to 9.
    seven.files = {file(QStringLiteral("doc-a")), file(QStringLiteral("doc-b"))};
    MedicalDocumentEntry nine = document(9);
    nine.files = {file(QStringLiteral("doc-b"))};
    const std::vector<MedicalDocumentEntry> documents{seven, nine};

    struct Case {
        const char* name;
        LabResult lab;
        // The document expected after linking. The third case keeps its 42 although doc-a would
        // lead to 7: linking only fills in an id that is absent.
        std::optional<qint64> documentId;
    } cases[] = {
        {"a file of document 7", fromSource(1, QStringLiteral("doc-a")), 7},
        {"a file two documents list: the later wins", fromSource(2, QStringLiteral("doc-b")), 9},
        {"an own document id is kept", fromSource(3, QStringLiteral("doc-a"), 42), 42},
        {"no source reference", fromSource(4, std::nullopt), std::nullopt},
        {"a reference no document has", fromSource(5, QStringLiteral("doc-z")), std::nullopt},
        {"an empty reference", fromSource(6, QString()), std::nullopt},
    };
    std::vector<LabResult> labs;
    for (const Case& c : cases)
        labs.push_back(c.lab);
    const std::vector<LabResult> linked = linkLabsToDocuments(labs, documents);
    // The loop below indexes both vectors with one counter, so the sizes must match and the order
    // must be kept.
    ASSERT_EQ(linked.size(), labs.size());
    for (std::size_t i = 0; i < labs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const LabResult& out = linked[i];
        EXPECT_EQ(out.documentId, cases[i].documentId);
        EXPECT_EQ(out.id, labs[i].id);
        EXPECT_EQ(out.sourceRef, labs[i].sourceRef);
        EXPECT_EQ(out.unit, labs[i].unit);
        EXPECT_EQ(out.refLow, labs[i].refLow);
        EXPECT_EQ(out.note, labs[i].note);
        EXPECT_EQ(out.external, labs[i].external);
        EXPECT_EQ(out.measuredAt, labs[i].measuredAt);
    }
    EXPECT_TRUE(linkLabsToDocuments({}, documents).empty());
}

CalendarScheduledEvent event(qint64 id, EventCategory category, QDateTime start) {
    CalendarScheduledEvent e;
    e.id = id;
    e.category = category;
    e.startTime = start;
    return e;
}

TEST(HistorySnapshot, AnAppointmentAtTheLoadTimeIsPast) {
    HistorySnapshot s;
    // Equal to the start of event 1, which puts that appointment on the boundary between past and
    // upcoming.
    s.loadedAt = at(2026, 5, 10, 9, 0);
    s.events = {event(1, EventCategory::appointment, at(2026, 5, 10, 9, 0)),
                event(2, EventCategory::appointment, at(2026, 5, 20)),
                event(3, EventCategory::appointment, at(2026, 5, 12)),
                event(4, EventCategory::emergency, at(2026, 5, 1)),
                event(5, EventCategory::analysis, at(2026, 5, 30)),
                event(6, EventCategory::appointment, at(2026, 4, 1))};
    const auto ids = [](const std::vector<CalendarScheduledEvent>& events) {
        std::vector<qint64> out;
        for (const auto& e : events)
            out.push_back(e.id);
        return out;
    };
    // Upcoming visits run from the soonest, 12 May before 20 May. Past ones run from the latest,
    // 10 May before 1 April. Events 4 and 5 are of other categories and appear in neither list.
    EXPECT_EQ(ids(s.upcomingAppointments()), (std::vector<qint64>{3, 2}));
    EXPECT_EQ(ids(s.pastAppointments()), (std::vector<qint64>{1, 6}));
}

TEST(HistorySnapshot, PendingAllergyFactsCountsUnconfirmedAllergyFactsOnly) {
    const auto fact = [](qint64 id, const char* kind) {
        MemoryFact f;
        f.id = id;
        f.kind = QString::fromUtf8(kind);
        return f;
    };
    HistorySnapshot s;
    // The kind is matched with its case, so "Allergy" doesn't count. Of the three "allergy" facts,
    // number 2 is confirmed by an entry that carries its id, which leaves 2 pending.
    s.memoryFacts = {fact(1, "allergy"), fact(2, "allergy"), fact(3, "allergy"), fact(4, "Allergy"),
                     fact(5, "medication")};
    AllergyEntry confirmed;
    confirmed.memoryFactId = 2;
    // Has no memory fact behind it, so it must not lower the count.
    AllergyEntry typed;
    s.allergies = {confirmed, typed};
    EXPECT_EQ(s.pendingAllergyFacts(), 2);
    EXPECT_EQ(HistorySnapshot{}.pendingAllergyFacts(), 0);
}

TEST(HistorySnapshot, CopyWithReplacesTheLabsOnly) {
    HistorySnapshot s;
    s.loadedAt = at(2026, 1, 1);
    s.failed = {QStringLiteral("somn")};
    s.documents = {document(7)};
    s.labs = {lab(1, QStringLiteral("tsh"), 2, at(2026, 1, 1))};
    const HistorySnapshot copy = s.copyWith({lab(2, QStringLiteral("ft4"), 1, at(2026, 1, 2)),
                                             lab(3, QStringLiteral("ldl"), 90, at(2026, 1, 2))});
    EXPECT_EQ(copy.labs.size(), 2u);
    // The source keeps its single lab, so views that still hold it are not changed by the copy.
    EXPECT_EQ(s.labs.size(), 1u);
    EXPECT_EQ(copy.failed, s.failed);
    EXPECT_EQ(copy.loadedAt, s.loadedAt);
    EXPECT_EQ(copy.documents.size(), 1u);
}

TEST(HistorySnapshot, QmlCarriesOneSharedRecordAndNothingElse) {
    HistorySnapshot s;
    s.labs = {lab(1, QStringLiteral("tsh"), 2, at(2026, 1, 1))};
    const QVariant value = recordSnapshotValue(std::move(s));
    const QVariant copy = value;
    const HistorySnapshot* carried = recordSnapshotOf(value);
    ASSERT_NE(carried, nullptr);
    // Compares addresses, not contents: copying the QVariant must share the record rather than
    // duplicate its lists.
    EXPECT_EQ(carried, recordSnapshotOf(copy));
    EXPECT_EQ(carried->labs.size(), 1u);
    // The result is null for an empty variant, for one of another type and for a reference that
    // holds no record, so callers have to check it before use.
    EXPECT_EQ(recordSnapshotOf(QVariant()), nullptr);
    EXPECT_EQ(recordSnapshotOf(QVariant(7)), nullptr);
    EXPECT_EQ(recordSnapshotOf(QVariant::fromValue(RecordSnapshotRef{})), nullptr);
}

TEST(HistoryLoader, ListsAreAskedFromTheSameDayFiveYearsBack) {
    struct Case {
        QDate today;
        int years;
        QDate day;
    } cases[] = {
        {{2028, 2, 29}, -5, {2023, 3, 1}},   {{2028, 2, 29}, 1, {2029, 3, 1}},
        {{2028, 2, 29}, -4, {2024, 2, 29}},  {{2026, 12, 15}, -5, {2021, 12, 15}},
        {{2026, 12, 31}, 1, {2027, 12, 31}}, {{2026, 3, 29}, -5, {2021, 3, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const QDateTime midnight = HistoryLoader::sameDayMidnight(c.today, c.years);
        EXPECT_EQ(midnight.date(), c.day);
        EXPECT_EQ(midnight.time(), QTime(0, 0));
        EXPECT_EQ(midnight.timeSpec(), Qt::LocalTime);
    }
}

} // namespace
} // namespace zivazivu::testing
