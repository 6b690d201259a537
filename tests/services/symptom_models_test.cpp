/*
 * Feeds hand-written JSON to the symptom models and checks what they make of it, with no server
 * involved. The cases separate three outcomes: a value that is accepted and normalized, a part
 * that is silently skipped, and input that makes the whole entry fail. Where an entry is written
 * back out, the exact text is compared and then read in again.
 */
#include "models/read_failure.h"
#include "models/symptom_entry.h"
#include "models/symptom_series_entry.h"

#include "services/model_test_util.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::object;

namespace {

// Builds a note that is valid apart from the time under test, so a failure can come from the time
// alone.
SymptomEntry note(const char* createdAt) {
    boost::json::object o{{"id", 1}, {"name", "Tuse"}, {"created_at", createdAt}};
    return SymptomEntry::fromJson(o);
}

} // namespace

TEST(SymptomModels, CreationTimesWithoutDesignatorAreUtcEvenForAPlainDate) {
    const QDateTime at0830Utc(QDate(2025, 3, 7), QTime(8, 30), Qt::UTC);
    EXPECT_EQ(note("2025-03-07T08:30:00").createdAt, at0830Utc);
    // 10:30 at two hours ahead is 08:30 UTC. QDateTime compares instants, so the differing offsets
    // do not matter.
    EXPECT_EQ(note("2025-03-07T10:30:00+02:00").createdAt, at0830Utc);
    const QDateTime midnight = note("2025-03-07").createdAt;
    EXPECT_EQ(midnight.timeSpec(), Qt::LocalTime);
    // The plain date is taken as midnight UTC and then shown in local time. The expected 02:00
    // holds where the local zone is two hours ahead of UTC on that date.
    EXPECT_EQ(midnight.time(), QTime(2, 0));
    // Text that is no time gives FormatFailure, while a missing or wrongly typed member gives
    // TypeFailure.
    EXPECT_THROW(note("ieri"), FormatFailure);
}

TEST(SymptomModels, RequiredAndWronglyTypedMembersFailTheNote) {
    // The first three texts each lack one required member: id, name, created_at. The next three
    // give an optional member the wrong type. The last two go deeper, with a photo lacking its id
    // and attributes that are no object; these fail the whole note as well.
    for (const char* bad : {
             R"({"name": "Tuse", "created_at": "2025-03-07"})",
             R"({"id": 1, "created_at": "2025-03-07"})",
             R"({"id": 1, "name": "Tuse"})",
             R"({"id": 1, "name": "Tuse", "created_at": "2025-03-07", "note": 5})",
             R"({"id": 1, "name": "Tuse", "created_at": "2025-03-07", "source": true})",
             R"({"id": 1, "name": "Tuse", "created_at": "2025-03-07", "raw_text": []})",
             R"({"id": 1, "name": "Tuse", "created_at": "2025-03-07", "photos": [{"url": "u"}]})",
             R"({"id": 1, "name": "Tuse", "created_at": "2025-03-07",
                 "normalization": {"codes": [{"attributes": "x"}]}})",
         }) {
        // Adds the JSON text to a failure message, which would otherwise not tell which round of
        // the loop it came from.
        SCOPED_TRACE(bad);
        EXPECT_THROW(SymptomEntry::fromJson(object(bad)), TypeFailure);
    }
}

TEST(SymptomModels, ANameIsReadWithoutTheBlanksAroundIt) {
    const SymptomEntry note = SymptomEntry::fromJson(
        boost::json::parse(R"({"id":1,"name":"  Durere în GÂT ","created_at":"2026-01-02"})")
            .as_object());
    // Inner blanks and letter case are kept; just the ends are trimmed.
    EXPECT_EQ(note.name, QString::fromUtf8("Durere în GÂT"));
}

// A normalization of the wrong kind counts as absent and the note is still read. This differs from
// a wrong member inside a normalization object, which fails the note.
TEST(SymptomModels, AReadingThatIsNoObjectIsNoReading) {
    for (const char* reading : {"[1]", "\"cod\"", "null"}) {
        SCOPED_TRACE(reading);
        // The first piece leaves the outer object open, so the added brace closes it after the
        // reading.
        const std::string text =
            std::string(
                R"({"id": 1, "name": "Tuse", "created_at": "2025-03-07", "normalization": )") +
            reading + "}";
        EXPECT_EQ(SymptomEntry::fromJson(boost::json::parse(text).as_object()).normalization,
                  std::nullopt);
    }
}

TEST(SymptomModels, ThePrimaryCodeIsTheFirstMarkedOneElseTheFirst) {
    const auto marked = SymptomNormalization::fromJson(object(
        R"({"codes": [{"code": "a"}, 3, {"code": "b", "is_primary": true}, {"code": "c", "is_primary": true}]})"));
    ASSERT_NE(marked.primary(), nullptr);
    // The number 3 is skipped as no object. Both b and c are marked, and the earlier one wins
    // although a comes first in the list.
    EXPECT_EQ(marked.primary()->code, "b");
    const auto unmarked =
        SymptomNormalization::fromJson(object(R"({"codes": [{"code": "a"}, {"code": "b"}]})"));
    EXPECT_EQ(unmarked.primary()->code, "a");
    // primary() returns a pointer, null when there are no codes, so callers must check before
    // using it.
    EXPECT_EQ(SymptomNormalization::fromJson(object("{}")).primary(), nullptr);
    const auto defaults = SymptomNormalization::fromJson(object("{}"));
    EXPECT_EQ(defaults.id, 0);
    EXPECT_EQ(defaults.source, "auto");
}

TEST(SymptomModels, AWrittenNoteReadsBackTheSame) {
    const auto original = SymptomEntry::fromJson(object(R"({"id": 4, "name": "Cefalee",
        "severity": 6, "created_at": "2025-03-07T08:30:00.250", "photos": [{"id": 2, "url": "https://m/2", "width": 640}],
        "raw_text": "mă doare capul", "normalization": {"id": 3, "label": "Cefalee", "confidence": 0.9,
        "codes": [{"code": "R51", "label": "Headache", "is_primary": true, "attributes": {"site": "frontal"}}]}})"));
    const json::Object written = original.toJson();
    // The comparison is on text, so the order of the members is part of what is checked. Absent
    // values are written as null and not left out, the missing source of the normalization becomes
    // "auto", the time gains milliseconds and a Z, and 0.9 appears as 9E-1, the way Boost.JSON
    // prints doubles.
    EXPECT_EQ(
        boost::json::serialize(written),
        R"({"id":4,"name":"Cefalee","severity":6,"note":null,"source":null,)"
        R"("created_at":"2025-03-07T08:30:00.250Z",)"
        R"("photos":[{"id":2,"url":"https://m/2","width":640,"height":null}],)"
        R"("raw_text":"mă doare capul","normalization":{"id":3,"label":"Cefalee",)"
        R"("source":"auto","confidence":9E-1,"model_id":null,"codes":[{"code":"R51",)"
        R"("label":"Headache","is_primary":true,"confidence":null,"attributes":{"site":"frontal"}}]}})");
    const auto again = SymptomEntry::fromJson(written);
    EXPECT_EQ(again.createdAt, original.createdAt);
    // Attributes are carried through as they came, so a round trip must leave them equal.
    EXPECT_EQ(again.normalization->primary()->attributes,
              original.normalization->primary()->attributes);
    EXPECT_EQ(again.photos[0].width, 640);
}

TEST(SymptomModels, SeriesDefaultsAndDerivedValues) {
    const auto series = SymptomSeriesEntry::fromJson(object(R"({"id": 1, "name": "Tuse",
        "started_at": "2025-03-07T08:30:00", "last_at": "2025-03-07", "closed_by": "user",
        "notes": [{"id": 1, "at": "2025-03-07", "severity": 4}, 7, {"id": 2, "at": "2025-03-08", "severity": 6},
                  {"id": 3, "at": "2025-03-09"}], "condition_ids": [3, 4.9]})"));
    EXPECT_EQ(series.status, "open");
    // closed_by alone is not enough: the status is missing, defaults to open, and an open series
    // is not closed by anyone.
    EXPECT_FALSE(series.closedByUser());
    // The last note has no severity, so the value comes from the one before it: 4, 6, none gives
    // 6.
    EXPECT_EQ(series.lastSeverity(), 6);
    // Four elements were given; the bare 7 is skipped.
    EXPECT_EQ(series.notes.size(), 3u);
    // A fractional id is cut and not rounded: 4.9 becomes 4.
    EXPECT_EQ(series.conditionIds, (std::vector<qint64>{3, 4}));
    EXPECT_EQ(series.startedAt, QDateTime(QDate(2025, 3, 7), QTime(8, 30), Qt::UTC));
    // A plain date in a series means local midnight, unlike the creation time of a note, where it
    // means midnight UTC.
    EXPECT_EQ(series.lastAt, QDateTime(QDate(2025, 3, 7), QTime(0, 0), Qt::LocalTime));

    const auto closed = SymptomSeriesEntry::fromJson(object(R"({"id": 1, "status": "closed",
        "closed_by": "user", "started_at": "2025-03-07", "last_at": "2025-03-07", "closed_at": "  "})"));
    // The blank closed_at is treated as missing and does not fail the series, whereas text such as
    // "nu" does in the test below.
    EXPECT_TRUE(closed.closedByUser());
    EXPECT_EQ(closed.lastSeverity(), std::nullopt);
}

// Covers a missing start, an unreadable closing time, a note without an id, a note without a time,
// and a condition id given as text. A note that is no object is merely skipped, but one that is an
// object must be complete.
TEST(SymptomModels, ASeriesWithBadTimesOrIdsFails) {
    for (
        const char* bad : {
            R"({"id": 1, "last_at": "2025-03-07"})",
            R"({"id": 1, "started_at": "2025-03-07", "last_at": "2025-03-07", "closed_at": "nu"})",
            R"({"id": 1, "started_at": "2025-03-07", "last_at": "2025-03-07", "notes": [{"at": "2025-03-07"}]})",
            R"({"id": 1, "started_at": "2025-03-07", "last_at": "2025-03-07", "notes": [{"id": 1}]})",
            R"({"id": 1, "started_at": "2025-03-07", "last_at": "2025-03-07", "condition_ids": ["3"]})",
        }) {
        SCOPED_TRACE(bad);
        // Any exception will do here, as the cases mix bad times with bad members.
        EXPECT_ANY_THROW(SymptomSeriesEntry::fromJson(object(bad)));
    }
}
