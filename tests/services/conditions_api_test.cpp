/*
 * Pins down what the conditions client sends and how it reads what comes back. A table of requests
 * covers the sending half: trimming, key order, nulls and path encoding. The other tests either
 * feed JSON straight into the readers or set an answer on the fixture's server and run an
 * operation through syncWait, which hands back its result or throws its failure. Together they
 * draw the line between data that is skipped or replaced by a default and data that fails the
 * operation.
 */
#include "services/conditions_api.h"

#include "models/read_failure.h"

#include "services/app_server_fixture.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::discard;
using zivazivu::testing::syncWait;

namespace {

class ConditionsApiTest : public zivazivu::testing::AppServerTest {};

// Reads an entry without a server or a request. The text must hold a JSON object, since
// as_object() throws on any other kind of value.
ConditionEntry entryOf(const char* json) {
    return ConditionEntry::fromJson(boost::json::parse(json).as_object());
}

// Builds the expected instants. QDateTime's == compares the moment and not the time spec, so tests
// that care about the spec check timeSpec() as well.
QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

TEST_F(ConditionsApiTest, RequestsGoOutAsTheServerExpectsThem) {
    // A row gives the name and the operation, then the method, path, query and body that must go
    // out, and last the answer. The second unlink row has a slash and a space in the type: "x/y z"
    // must travel as x%2Fy%20z, or the slash would add a path segment.
    expectRequests({
        {"list", [] { return discard(ConditionsApi::list()); }, "GET", "/history/diseases", "", "",
         "[]"},
        {"list of a kind", [] { return discard(ConditionsApi::list(u"pregnancy"_s)); }, "GET",
         "/history/diseases", "kind=pregnancy", "", "[]"},
        {"get", [] { return discard(ConditionsApi::get(7)); }, "GET", "/history/diseases/7", "", "",
         R"({"id":7})"},
        {"create trims the name and leaves out a blank note",
         [] {
             // The name loses its outer spaces and goes out as Astm. The note is nothing but
             // spaces, so its key is left out of the body instead of carrying an empty text; the
             // fields not named here are left out too.
             return discard(ConditionsApi::create(
                 {.name = u"  Astm  "_s, .kind = u"illness"_s, .note = u"   "_s}));
         },
         "POST", "/history/diseases", "", R"({"name":"Astm","kind":"illness"})", R"({"id":1})"},
        {"create in full, in key order, with a padded year",
         [] {
             // The year 999 must be written 0999 to keep the four digits of an ISO date. The note
             // is trimmed at both ends here as well, but keeps its inner spaces.
             return discard(ConditionsApi::create({.name = u"Sarcină"_s,
                                                   .kind = u"pregnancy"_s,
                                                   .status = u"active"_s,
                                                   .onsetDate = QDate(999, 3, 7),
                                                   .endDate = QDate(2025, 1, 2),
                                                   .dueDate = QDate(2025, 10, 8),
                                                   .color = u"teal"_s,
                                                   .note = u" de ținut minte "_s,
                                                   .careContactId = 4}));
         },
         "POST", "/history/diseases", "",
         R"({"name":"Sarcină","kind":"pregnancy","status":"active","onset_date":"0999-03-07",)"
         R"("end_date":"2025-01-02","due_date":"2025-10-08","color":"teal",)"
         R"("note":"de ținut minte","care_contact_id":4})",
         R"({"id":1})"},
        {"update keeps the order, writes dates and sends nulls",
         [] {
             // The changes go in as pairs of name and value and come out in the same order;
             // sorting them by key would put care_contact_id first. A null QVariant is written as
             // null, so the body still names the field, whereas create drops a blank note
             // altogether.
             return discard(ConditionsApi::update(
                 7, {{u"end_date"_s, QDate(2024, 5, 1)},
                     {u"status"_s, u"resolved"_s},
                     {u"note"_s, QVariant()},
                     {u"care_contact_id"_s, QVariant::fromValue(qint64(3))}}));
         },
         "PATCH", "/history/diseases/7", "",
         R"({"end_date":"2024-05-01","status":"resolved","note":null,"care_contact_id":3})",
         R"({"id":7})"},
        {"timeline", [] { return discard(ConditionsApi::timeline(7)); }, "GET",
         "/history/diseases/7/timeline", "", "", "[]"},
        {"link", [] { return discard(ConditionsApi::link(7, u"document"_s, 12)); }, "POST",
         "/history/diseases/7/links", "", R"({"entity_type":"document","entity_id":12})", "[]"},
        {"unlink", [] { return ConditionsApi::unlink(7, u"symptom"_s, 12); }, "DELETE",
         "/history/diseases/7/links/symptom/12", "", ""},
        {"unlink keeps a server's type one path segment",
         [] { return ConditionsApi::unlink(7, u"x/y z"_s, 12); }, "DELETE",
         "/history/diseases/7/links/x%2Fy%20z/12", "", ""},
        {"candidates", [] { return discard(ConditionsApi::candidates(7, u"event"_s)); }, "GET",
         "/history/diseases/7/candidates", "type=event", "", "[]"},
        {"summary", [] { return discard(ConditionsApi::summary(7)); }, "GET",
         "/history/diseases/7/summary", "", "", "{}"},
        {"summary rewritten", [] { return discard(ConditionsApi::summary(7, true)); }, "GET",
         "/history/diseases/7/summary", "refresh=true", "", "{}"},
    });
}

// Wrong types and missing required keys must throw and not turn into defaults. An entry and a
// timeline item need a usable id, and a pregnancy given as an object needs its due date, inside a
// summary too. A count sent as the text "2" is not converted.
TEST_F(ConditionsApiTest, AnswersOfTheWrongShapeFailTheOperation) {
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        // With nullptr, get() has no entry to return and must fail; list() and summary() accept
        // the same answer as empty, as the later tests show.
        const char* answer;
        std::function<QCoro::Task<void>()> call;
    } cases[] = {
        {"an object for the list", "GET", "/history/diseases", "{}",
         [] { return discard(ConditionsApi::list()); }},
        {"a text id", "GET", "/history/diseases", R"([{"id":"x"}])",
         [] { return discard(ConditionsApi::list()); }},
        {"a pregnancy without a due date", "GET", "/history/diseases",
         R"([{"id":1,"kind":"pregnancy","pregnancy":{"week":3}}])",
         [] { return discard(ConditionsApi::list()); }},
        {"a text profile id", "GET", "/history/diseases/1", R"({"id":1,"profile_id":"a"})",
         [] { return discard(ConditionsApi::get(1)); }},
        {"an empty condition", "GET", "/history/diseases/1", nullptr,
         [] { return discard(ConditionsApi::get(1)); }},
        {"an array for the summary", "GET", "/history/diseases/1/summary", "[]",
         [] { return discard(ConditionsApi::summary(1)); }},
        {"a summary's pregnancy without a due date", "GET", "/history/diseases/1/summary",
         R"({"structured":{"pregnancy":{"week":1}}})",
         [] { return discard(ConditionsApi::summary(1)); }},
        {"a summary's text count", "GET", "/history/diseases/1/summary",
         R"({"structured":{"counts":{"symptom":"2"}}})",
         [] { return discard(ConditionsApi::summary(1)); }},
        {"next steps that are no list", "GET", "/history/diseases/1/summary",
         R"({"ai":{"next_steps":"x"}})", [] { return discard(ConditionsApi::summary(1)); }},
        {"a timeline item without an id", "GET", "/history/diseases/1/timeline",
         R"([{"type":"symptom"}])", [] { return discard(ConditionsApi::timeline(1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases share a method and path, so each one starts from a reset server and then
        // sets its own answer.
        server.reset();
        answer(c.method, QString::fromLatin1(c.path), c.answer);
        // The type of the exception is left open; what counts is that the failure reaches the
        // caller through syncWait.
        EXPECT_ANY_THROW(syncWait(c.call()));
    }
}

TEST_F(ConditionsApiTest, AConditionTakesItsDefaults) {
    const ConditionEntry bare = entryOf(R"({"id":3})");
    EXPECT_EQ(bare.id, 3);
    EXPECT_EQ(bare.name, u""_s);
    EXPECT_EQ(bare.kind, u"illness"_s);
    EXPECT_FALSE(bare.status);
    EXPECT_TRUE(bare.isActive);
    EXPECT_FALSE(bare.pregnancy);
    EXPECT_TRUE(bare.linkCounts.isEmpty());
    EXPECT_FALSE(bare.onsetDate || bare.endDate || bare.dueDate || bare.createdAt);

    // Only a JSON false makes an entry inactive: null and the number 0 both leave it active.
    for (const char* active : {R"({"id":1,"is_active":null})", R"({"id":1,"is_active":0})"})
        EXPECT_TRUE(entryOf(active).isActive) << active;
    EXPECT_FALSE(entryOf(R"({"id":1,"is_active":false})").isActive);

    // A null count reads as 0 and keeps its place, and the counts stay in the order of the answer,
    // so symptom comes before document. The fraction of 4.9 is cut off, not rounded, which gives
    // 4.
    const ConditionEntry counted =
        entryOf(R"({"id":1,"link_counts":{"symptom":2,"document":null},"care_contact_id":4.9})");
    const QList<std::pair<QString, qint64>> counts{{u"symptom"_s, 2}, {u"document"_s, 0}};
    EXPECT_EQ(counted.linkCounts, counts);
    EXPECT_EQ(counted.careContactId, 4);

    // A pregnancy that is no object counts as absent, while an object without a due date would
    // throw. With the due date alone, the other numbers take their defaults, one of which is 1 and
    // not 0.
    EXPECT_FALSE(entryOf(R"({"id":1,"pregnancy":"week 3"})").pregnancy);
    const ConditionEntry pregnant = entryOf(R"({"id":1,"pregnancy":{"due_date":"2025-03-01"}})");
    ASSERT_TRUE(pregnant.pregnancy);
    EXPECT_EQ(*pregnant.pregnancy, (PregnancyInfo{0, 0, 1, QDate(2025, 3, 1), 0}));
}

TEST_F(ConditionsApiTest, ServerTimesAndDatesAreReadByTheirRules) {
    struct Case {
        const char* text;
        // Empty where the text can't be read. A time without a zone counts as UTC, and an offset
        // is taken off: 10:00+02:00 is 08:00 UTC. The half second is expected only in the row
        // ending in Z; without a zone or with a numeric offset the expected time has whole
        // seconds.
        std::optional<QDateTime> dateTime; // "created_at"
    } times[] = {
        {"2024-05-01T10:00:00", utc(2024, 5, 1, 10, 0)},
        {"2024-05-01T10:00:00Z", utc(2024, 5, 1, 10, 0)},
        {"2024-05-01T10:00:00+02:00", utc(2024, 5, 1, 8, 0)},
        {"2024-05-01T10:00:00.500", utc(2024, 5, 1, 10, 0)},
        {"2024-05-01T10:00:00.500Z", utc(2024, 5, 1, 10, 0, 0, 500)},
        {"2024-05-01T10:00:00.500-01:00", utc(2024, 5, 1, 11, 0)},
        {"soon", std::nullopt},
    };
    for (const Case& c : times) {
        SCOPED_TRACE(c.text);
        const auto read = json::conditionDateTime({{"created_at", c.text}}, "created_at");
        // Ends the test on a mismatch, so that a value that was read has an expected one to be
        // compared with below.
        ASSERT_EQ(read.has_value(), c.dateTime.has_value());
        if (read) {
            EXPECT_EQ(read->toUTC(), *c.dateTime);
            // The comparison above holds whatever the spec, so it takes this line to check that
            // the value was converted to local time.
            EXPECT_EQ(read->timeSpec(), Qt::LocalTime);
        }
    }
    EXPECT_FALSE(json::conditionDateTime({{"created_at", nullptr}}, "created_at"));

    // A bare date becomes midnight in local time, not in UTC like the times without a zone above,
    // so it stays on the same calendar day when shown locally. A text with a time and a Z keeps
    // both its moment and its UTC spec.
    const auto onset = json::conditionDate({{"d", "2024-05-01"}}, "d");
    ASSERT_TRUE(onset);
    EXPECT_EQ(*onset, QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::LocalTime));
    const auto zoned = json::conditionDate({{"d", "2024-05-01T22:30:00Z"}}, "d");
    ASSERT_TRUE(zoned);
    EXPECT_EQ(*zoned, utc(2024, 5, 1, 22, 30));
    EXPECT_EQ(zoned->timeSpec(), Qt::UTC);
    EXPECT_FALSE(json::conditionDate({{"d", "tomorrow"}}, "d"));
}

TEST_F(ConditionsApiTest, ASummaryReadsItsTwoLevels) {
    answer("GET", u"/history/diseases/1/summary"_s, nullptr);
    const ConditionSummary empty = syncWait(ConditionsApi::summary(1));
    EXPECT_FALSE(empty.ai || empty.nextEvent || empty.error);
    EXPECT_TRUE(empty.documents.empty());
    EXPECT_EQ(empty.labsOutOfRange, 0);
    EXPECT_EQ(empty.labsTotal, 0);

    // The lists hold stray entries: the 3 among the highlights and the "x" among the documents are
    // dropped, but the 7 among the next steps is kept as text. A null document id reads as 0.
    answer("GET", u"/history/diseases/1/summary"_s, R"({
        "ai": {"summary": "Două documente.", "highlights": [{"label": "TSH", "value": "2,1",
               "date": "2026-11-03"}, 3], "next_steps": ["Control", 7], "stale": true,
               "disclaimer": "Informativ", "documents_used": 2},
        "structured": {"documents": [{"id": null, "title": "Analize"}, "x"],
                       "labs_out_of_range": [{"marker": "TSH", "value": 5.1}], "labs_total": 3,
                       "next_event": {"id": 4, "title": "Control", "date": "2026-12-18T07:30:00"},
                       "pregnancy": {"due_date": "2027-01-01"}, "counts": {"symptom": 2}}})");
    const ConditionSummary full = syncWait(ConditionsApi::summary(1));
    ASSERT_TRUE(full.ai);
    EXPECT_EQ(full.ai->summary, u"Două documente."_s);
    ASSERT_EQ(full.ai->highlights.size(), 1u);
    EXPECT_EQ(full.ai->highlights[0].label, u"TSH"_s);
    EXPECT_EQ(full.ai->nextSteps, (QStringList{u"Control"_s, u"7"_s}));
    EXPECT_TRUE(full.ai->stale);
    ASSERT_EQ(full.documents.size(), 1u);
    EXPECT_EQ(full.documents[0].id, 0);
    // The labs out of range arrive as a list, of which only the length is compared, here 1; the
    // total comes from a number of its own.
    EXPECT_EQ(full.labsOutOfRange, 1);
    EXPECT_EQ(full.labsTotal, 3);
    ASSERT_TRUE(full.nextEvent);
    EXPECT_EQ(full.nextEvent->date.toUTC(), utc(2026, 12, 18, 7, 30));

    // A next event without a date is dropped and the summary still reads, unlike a pregnancy
    // without its due date, which fails the operation.
    answer("GET", u"/history/diseases/1/summary"_s,
           R"({"structured": {"next_event": {"title": "Control"}}})");
    EXPECT_FALSE(syncWait(ConditionsApi::summary(1)).nextEvent);
}

TEST_F(ConditionsApiTest, AListSkipsWhatIsNoObject) {
    // The 1 is skipped because it is no object. An object with an unreadable id is not skipped: it
    // fails the whole list.
    answer("GET", u"/history/diseases"_s, R"([1, {"id": 4, "name": "Astm"}])");
    const std::vector<ConditionEntry> list = syncWait(ConditionsApi::list());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, u"Astm"_s);
    answer("GET", u"/history/diseases"_s, nullptr);
    EXPECT_TRUE(syncWait(ConditionsApi::list()).empty());
}
