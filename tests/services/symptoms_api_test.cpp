/*
 * Checks the symptom and series clients against a scripted server: the tests queue answers, run a
 * call and look at the requests sent or the values returned. One table covers method, path, query
 * and body of the single calls. The remaining tests deal with what happens over several pages, at
 * the ends of a time window and when the answer has no body.
 */
#include "services/symptom_series_api.h"
#include "services/symptoms_api.h"

#include "services/app_server_fixture.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::discard;
using zivazivu::testing::syncWait;

namespace {

class SymptomsApiTest : public zivazivu::testing::AppServerTest {
protected:
    // A page of count notes, optionally with one element that is no object.
    static QByteArray page(int count, bool withNonObject = false) {
        // Ids run from 1 to count on each page, so they repeat from page to page; the tests look
        // at sizes and not at ids.
        boost::json::array notes;
        for (int i = 0; i < count; ++i)
            notes.push_back(
                {{"id", i + 1}, {"name", "Tuse"}, {"created_at", "2025-03-07T08:30:00"}});
        // Replaces the last note and does not add to the array, so the page still has count
        // elements on the wire. Needs a count of at least 1, as back() on an empty array is
        // invalid.
        if (withNonObject)
            notes.back() = 7;
        return QByteArray::fromStdString(boost::json::serialize(notes));
    }

    // Queues one answer per count for the same path; they are served in the order given.
    void answerPages(std::initializer_list<int> counts) {
        for (int count : counts) {
            const QByteArray body = page(count);
            answer("GET", u"/symptoms/"_s, body.constData());
        }
    }

    // Returns the whole raw query of each request in the order sent, so both skip and limit can be
    // compared.
    std::vector<QByteArray> sentSkips() const {
        std::vector<QByteArray> queries;
        for (const auto& request : server.requests())
            queries.push_back(request.rawQuery);
        return queries;
    }
};

} // namespace

// Each row gives a label, the call, the expected method, path, query and body, and then the reply.
// The reply has to be readable by the client, which is why calls returning an entry are given a
// minimal valid one.
TEST_F(SymptomsApiTest, RequestsGoOutAsTheServerExpectsThem) {
    expectRequests({
        {"list", [] { return discard(SymptomsApi::list(400)); }, "GET", "/symptoms/",
         "skip=400&limit=200", "", "[]"},
        {"create trims and marks the note as typed here",
         [] {
             // The name loses its outer blanks. A note made of blanks is left out of the body
             // altogether and not sent as empty text.
             return discard(SymptomsApi::create({.name = u"  Durere de cap "_s, .note = u"   "_s}));
         },
         "POST", "/symptoms/", "", R"({"name":"Durere de cap","source":"manual"})",
         R"({"id": 1, "name": "Durere de cap", "created_at": "2025-03-07T08:30:00"})"},
        {"create in a series",
         [] {
             // With all members set, the body shows the names and the order they are sent in; the
             // note is trimmed here too.
             return discard(SymptomsApi::create({.name = u"Tuse"_s,
                                                 .severity = 4,
                                                 .note = u" seara "_s,
                                                 .photoIds = {31, 32},
                                                 .conditionIds = {2},
                                                 .seriesId = 9}));
         },
         "POST", "/symptoms/", "",
         R"({"name":"Tuse","severity":4,"note":"seara","source":"manual","photo_ids":[31,32],)"
         R"("condition_ids":[2],"series_id":9})",
         R"({"id": 1, "name": "Tuse", "created_at": "2025-03-07T08:30:00"})"},
        {"delete", [] { return SymptomsApi::delete_(5); }, "DELETE", "/symptoms/5", "", ""},
        {"codes without a query", [] { return discard(SymptomsApi::codes(u"  "_s)); }, "GET",
         "/symptoms/codes", "", "", "[]"},
        {"codes with a query", [] { return discard(SymptomsApi::codes(u" durere cap "_s)); }, "GET",
         "/symptoms/codes", "q=durere%20cap", "", "[]"},
        {"correctNormalization",
         [] { return discard(SymptomsApi::correctNormalization(5, u"R51"_s)); }, "POST",
         "/symptoms/5/normalization", "", R"({"code":"R51","attributes":{}})",
         R"({"id": 5, "name": "Cefalee", "created_at": "2025-03-07T08:30:00"})"},
        {"series list sends naive UTC",
         [] {
             // Local midnights go out as UTC without a designator, with the colons
             // percent-encoded. Two hours ahead of UTC, 1 March 00:00 becomes 28 February 22:00.
             // The end on 29 March lies before the change to summer time, so it shifts by the same
             // two hours.
             return discard(
                 SymptomSeriesApi::list(QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::LocalTime),
                                        QDateTime(QDate(2025, 3, 29), QTime(0, 0), Qt::LocalTime)));
         },
         "GET", "/symptoms/series",
         "since=2025-02-28T22%3A00%3A00.000&until=2025-03-28T22%3A00%3A00.000", "", "[]"},
        {"series close", [] { return discard(SymptomSeriesApi::close(4)); }, "PATCH",
         "/symptoms/series/4", "", R"({"status":"closed"})",
         R"({"id": 4, "started_at": "2025-03-01", "last_at": "2025-03-05"})"},
        {"series reopen", [] { return discard(SymptomSeriesApi::reopen(4)); }, "PATCH",
         "/symptoms/series/4", "", R"({"status":"open"})",
         R"({"id": 4, "started_at": "2025-03-01", "last_at": "2025-03-05"})"},
        {"series delete", [] { return SymptomSeriesApi::delete_(4); }, "DELETE",
         "/symptoms/series/4", "", ""},
    });
}

TEST_F(SymptomsApiTest, PagingStopsAtTheFirstShortPage) {
    // The third page has 150 notes, fewer than the 200 asked for, so no fourth request follows:
    // 200 + 200 + 150 = 550.
    answerPages({200, 200, 150});
    EXPECT_EQ(syncWait(SymptomsApi::listAll()).size(), 550u);
    EXPECT_EQ(sentSkips(), (std::vector<QByteArray>{"skip=0&limit=200", "skip=200&limit=200",
                                                    "skip=400&limit=200"}));
}

TEST_F(SymptomsApiTest, PagingEndsAfterTheLimitWithoutCuttingThePage) {
    // Six full pages are on offer, but the default limit of 1000 is reached after five, so the
    // sixth is never requested.
    answerPages({200, 200, 200, 200, 200, 200});
    EXPECT_EQ(syncWait(SymptomsApi::listAll()).size(), 1000u);
    EXPECT_EQ(server.requests().size(), 5u);
    server.reset();
    answerPages({200, 200});
    // After the first page 200 is below 300, so a second is fetched. That makes 400, and the
    // surplus is kept: the limit decides when to stop asking, not how many notes are returned.
    EXPECT_EQ(syncWait(SymptomsApi::listAll(300)).size(), 400u);
}

TEST_F(SymptomsApiTest, APageShortenedBySkippedElementsEndsPaging) {
    // The server sends 200 elements, but one is no object and is dropped. Paging looks at the 199
    // notes read, takes the page for a short one and stops after a single request.
    const QByteArray body = page(200, true);
    answer("GET", u"/symptoms/"_s, body.constData());
    EXPECT_EQ(syncWait(SymptomsApi::listAll()).size(), 199u);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(SymptomsApiTest, ABetweenReadIncludesBothEnds) {
    // Notes 1 and 3 lie exactly on the two ends and are kept; note 4 is one second past the end
    // and is dropped. The times have no designator and are read as UTC, matching the bounds below.
    // Four notes make a short page, so one answer is enough.
    answer("GET", u"/symptoms/"_s, R"([
        {"id": 1, "name": "a", "created_at": "2025-03-01T08:00:00"},
        {"id": 2, "name": "b", "created_at": "2025-03-03T08:00:00"},
        {"id": 3, "name": "c", "created_at": "2025-03-05T08:00:00"},
        {"id": 4, "name": "d", "created_at": "2025-03-05T08:00:01"}])");
    const auto notes =
        syncWait(SymptomsApi::listBetween(QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC),
                                          QDateTime(QDate(2025, 3, 5), QTime(8, 0), Qt::UTC)));
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[2].id, 3);
}

TEST_F(SymptomsApiTest, WritesNeedAnAnswer) {
    // A success status without a body is still a failure for a write, because the caller needs the
    // stored entry that should come back.
    answer("POST", u"/symptoms/"_s, nullptr, 201);
    EXPECT_THROW(syncWait(SymptomsApi::create({.name = u"Tuse"_s})), TypeFailure);
    answer("POST", u"/symptoms/3/normalization"_s, nullptr);
    EXPECT_THROW(syncWait(SymptomsApi::correctNormalization(3, u"R05"_s)), TypeFailure);
    answer("PATCH", u"/symptoms/series/3"_s, nullptr);
    EXPECT_THROW(syncWait(SymptomSeriesApi::close(3)), TypeFailure);
    // A list read is more lenient: no body gives an empty list and no exception.
    answer("GET", u"/symptoms/series"_s, nullptr);
    EXPECT_TRUE(
        syncWait(SymptomSeriesApi::list(QDateTime::currentDateTime(), QDateTime::currentDateTime()))
            .empty());
    // The same leniency holds within a list, where the 3 is skipped and one code remains.
    answer("GET", u"/symptoms/codes"_s, R"([{"code": "R05"}, 3])");
    EXPECT_EQ(syncWait(SymptomsApi::codes()).size(), 1u);
}
