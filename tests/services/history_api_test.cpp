/*
 * Runs HistoryApi calls against a test app server and checks both directions: the request that
 * leaves and the value or exception that comes back. A test sets an answer for a method and path,
 * waits for the coroutine with syncWait, then looks at the result or the last request. Some tests
 * also put a coroutine into the process-wide PlatformLists, which changes where a list is read
 * from and how the server's answer is used. The fixture therefore fixes the clock before each test
 * and clears PlatformLists after it.
 */
#include "core/platform/platform_lists.h"
#include "services/history_api.h"

#include "core/network/http_failure.h"

#include "services/app_server_fixture.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::discard;
using zivazivu::testing::syncWait;

namespace {

class HistoryApiTest : public zivazivu::testing::AppServerTest {
protected:
    // The clock has to be in place before a call builds its query, because tz_offset_min depends
    // on the moment: three hours give 180 in June, while in winter Bucharest is at 120.
    void SetUp() override { clock.install(); }
    // PlatformLists is a single shared object. A list left behind by one test would send later
    // tests down the platform path, and their expected requests would no longer match.
    void TearDown() override { PlatformLists::instance() = {}; }

    // Summer in Bucharest: UTC+3.
    zivazivu::testing::ManualClock clock{QDateTime(QDate(2025, 6, 10), QTime(7, 0), Qt::UTC)};
};

} // namespace

TEST_F(HistoryApiTest, RequestsGoOutAsTheServerExpectsThem) {
    // A row holds a name, the call, then the expected method, path, query and body, and last the
    // body the server answers with. Creates and updates need an object there because they read the
    // saved entry from it; the deletes leave it out. Queries are compared in their encoded form,
    // so profile_id stands before tz_offset_min.
    expectRequests({
        {"listMedications", [] { return discard(HistoryApi::listMedications()); }, "GET",
         "/history/medications", "tz_offset_min=180", "", "[]"},
        {"listMedications for a person", [] { return discard(HistoryApi::listMedications(103)); },
         "GET", "/history/medications", "profile_id=103&tz_offset_min=180", "", "[]"},
        {"listMedicationsWithLinks", [] { return discard(HistoryApi::listMedicationsWithLinks()); },
         "GET", "/history/medications", "limit=500", "", "[]"},
        {"createMedication with a name only",
         [] { return discard(HistoryApi::createMedication({.name = u"Euthyrox"_s})); }, "POST",
         "/history/medications", "", R"({"name":"Euthyrox"})", R"({"id":1})"},
        {"createMedication in full",
         [] {
             // With every field given, this row shows the key for each member; the row above shows
             // that unset ones are left out, not sent as null. doseValue is a double, and
             // Boost.JSON writes the double 500 as 5E2, hence that spelling in the expected body.
             // Dates go out as plain days without a time or zone.
             return discard(HistoryApi::createMedication({.name = u"Amoxicilină"_s,
                                                          .frequency = u"de 3 ori pe zi"_s,
                                                          .doseValue = 500,
                                                          .doseUnit = u"mg"_s,
                                                          .startDate = QDate(2025, 6, 1),
                                                          .endDate = QDate(2025, 6, 8),
                                                          .profileId = 102,
                                                          .kind = u"antibiotic"_s,
                                                          .conditionIds = {4, 5}}));
         },
         "POST", "/history/medications", "",
         R"({"name":"Amoxicilină","frequency":"de 3 ori pe zi","dose_value":5E2,)"
         R"("dose_unit":"mg","start_date":"2025-06-01","end_date":"2025-06-08",)"
         R"("profile_id":102,"kind":"antibiotic","condition_ids":[4,5]})",
         R"({"id":1})"},
        {"updateMedication sends the caller's map",
         [] {
             // The caller's object is passed on as it is, so an explicit null for end_date reaches
             // the server. The typed updateDocument works differently: it omits what is unset,
             // which is why unlinking an event has its own call, setDocumentEvent, that writes
             // event_id as null.
             return discard(HistoryApi::updateMedication(
                 7, boost::json::object{{"status", "active"}, {"end_date", nullptr}}));
         },
         "PATCH", "/history/medications/7", "", R"({"status":"active","end_date":null})",
         R"({"id":7})"},
        {"deleteMedication", [] { return HistoryApi::deleteMedication(7); }, "DELETE",
         "/history/medications/7", "", ""},
        {"markMedicationTaken", [] { return discard(HistoryApi::markMedicationTaken(7, 2)); },
         "POST", "/history/medications/7/intakes", "", R"({"dose_number":2})", R"({"id":3})"},
        {"unmarkMedicationTaken", [] { return HistoryApi::unmarkMedicationTaken(3); }, "DELETE",
         "/history/medications/intakes/3", "", ""},
        {"getTodayIntakes", [] { return discard(HistoryApi::getTodayIntakes()); }, "GET",
         "/history/medications/intakes/today", "tz_offset_min=180", "", "[]"},
        {"intakesBetween",
         [] { return discard(HistoryApi::intakesBetween(QDate(2025, 6, 1), QDate(2025, 6, 7))); },
         "GET", "/history/medications/intakes", "from=2025-06-01&to=2025-06-07", "", "[]"},
        {"listDocuments", [] { return discard(HistoryApi::listDocuments()); }, "GET",
         "/history/documents", "", "", "[]"},
        {"listDocuments of a type", [] { return discard(HistoryApi::listDocuments(u"lab"_s)); },
         "GET", "/history/documents", "type=lab", "", "[]"},
        {"listEventDocuments", [] { return discard(HistoryApi::listEventDocuments(12)); }, "GET",
         "/history/documents", "event_id=12", "", "[]"},
        {"getDocument", [] { return discard(HistoryApi::getDocument(5)); }, "GET",
         "/history/documents/5", "", ""},
        {"createDocument",
         [] {
             // mediaIds travels under the key attachments, the same key the document models read.
             // With no note or date set, neither key appears in the body.
             return discard(HistoryApi::createDocument({.title = u"Raport consultație"_s,
                                                        .documentType = u"report"_s,
                                                        .mediaIds = {31},
                                                        .eventId = 12}));
         },
         "POST", "/history/documents", "",
         R"({"title":"Raport consultație","document_type":"report","attachments":[31],"event_id":12})",
         R"({"id":5})"},
        {"updateDocument with a note only",
         [] { return discard(HistoryApi::updateDocument(5, {.note = u"de revăzut"_s})); }, "PATCH",
         "/history/documents/5", "", R"({"note":"de revăzut"})", R"({"id":5})"},
        {"updateDocument with nothing", [] { return discard(HistoryApi::updateDocument(5, {})); },
         "PATCH", "/history/documents/5", "", "{}", R"({"id":5})"},
        {"setDocumentEvent unlinks with null",
         [] { return discard(HistoryApi::setDocumentEvent(5, std::nullopt)); }, "PATCH",
         "/history/documents/5", "", R"({"event_id":null})", R"({"id":5})"},
        {"deleteDocument", [] { return HistoryApi::deleteDocument(5); }, "DELETE",
         "/history/documents/5", "", ""},
        {"listDiseases", [] { return discard(HistoryApi::listDiseases()); }, "GET",
         "/history/diseases", "", "", "[]"},
        {"createDisease without attachment",
         [] { return discard(HistoryApi::createDisease({.name = u"Astm"_s})); }, "POST",
         "/history/diseases", "", R"({"name":"Astm"})", R"({"id":2})"},
        {"createDisease with an attachment",
         [] {
             // The single attachmentMediaId is wrapped into a list, so 12 becomes
             // "attachments":[12]. Without it the key is missing altogether, as the previous row
             // shows.
             return discard(HistoryApi::createDisease(
                 {.name = u"Astm"_s, .onsetDate = QDate(2019, 2, 3), .attachmentMediaId = 12}));
         },
         "POST", "/history/diseases", "",
         R"({"name":"Astm","onset_date":"2019-02-03","attachments":[12]})", R"({"id":2})"},
        {"deleteDisease", [] { return HistoryApi::deleteDisease(2); }, "DELETE",
         "/history/diseases/2", "", ""},
    });
}

TEST_F(HistoryApiTest, AnEmptyAnswerToACreateOrUpdateIsAFailure) {
    struct Write {
        const char* method;
        const char* path;
        // The table keeps functions, not tasks. A QCoro::Task starts running when it is created,
        // so tasks built here would send their requests before the loop had set an answer.
        std::function<QCoro::Task<void>()> call;
    } writes[] = {
        {"POST", "/history/medications",
         [] { return discard(HistoryApi::createMedication({.name = u"x"_s})); }},
        {"PATCH", "/history/medications/1",
         [] { return discard(HistoryApi::updateMedication(1, {})); }},
        {"POST", "/history/medications/1/intakes",
         [] { return discard(HistoryApi::markMedicationTaken(1, 1)); }},
        {"POST", "/history/documents",
         [] { return discard(HistoryApi::createDocument({.title = u"x"_s})); }},
        {"PATCH", "/history/documents/1",
         [] { return discard(HistoryApi::updateDocument(1, {})); }},
        {"PATCH", "/history/documents/1",
         [] { return discard(HistoryApi::setDocumentEvent(1, 2)); }},
        {"POST", "/history/diseases",
         [] { return discard(HistoryApi::createDisease({.name = u"x"_s})); }},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.path);
        // Status 201 with no body is a success for HTTP, yet these calls promise the saved entry.
        // Throwing keeps a caller from going on with an entry that has no id.
        answer(write.method, QString::fromLatin1(write.path), nullptr, 201);
        EXPECT_THROW(syncWait(write.call()), TypeFailure);
    }
    answer("POST", u"/history/medications"_s, R"({"id": 9, "name": "Euthyrox"})", 201);
    EXPECT_EQ(syncWait(HistoryApi::createMedication({.name = u"Euthyrox"_s})).id, 9);
    // Reading one document is more lenient: an empty answer gives a default entry with id 0 and no
    // exception, so a caller has to check the id.
    answer("GET", u"/history/documents/3"_s, nullptr);
    EXPECT_EQ(syncWait(HistoryApi::getDocument(3)).id, 0);
}

TEST_F(HistoryApiTest, ListsSkipNonObjectsButTodaysIntakesRefuseThem) {
    // Of three elements the bare 2 is skipped and two medications remain. The same kind of stray
    // element in today's intakes fails the whole read, so one bad element there costs the caller
    // the full list.
    answer("GET", u"/history/medications"_s, R"([{"id": 1}, 2, {"id": 3}])");
    EXPECT_EQ(syncWait(HistoryApi::listMedications()).size(), 2u);
    answer("GET", u"/history/medications/intakes/today"_s, R"([{"id": 1}, 2])");
    EXPECT_THROW(syncWait(HistoryApi::getTodayIntakes()), TypeFailure);
    // No body at all counts as an empty list, but an object is refused even when it wraps a list
    // under "items".
    answer("GET", u"/history/diseases"_s, nullptr);
    EXPECT_TRUE(syncWait(HistoryApi::listDiseases()).empty());
    answer("GET", u"/history/diseases"_s, R"({"items": []})");
    EXPECT_THROW(syncWait(HistoryApi::listDiseases()), TypeFailure);
}

TEST_F(HistoryApiTest, TodaysIntakesOfANamedPersonNameItInTheHeaderOnly) {
    answer("GET", u"/history/medications/intakes/today"_s, "[]");
    // The person goes into the X-Profile-Id header and stays out of the query, whereas
    // listMedications puts profile_id into the query. Moving it to the query would break the exact
    // match below.
    syncWait(HistoryApi::getTodayIntakes(102));
    expectSent(last(), "GET", "/history/medications/intakes/today", "tz_offset_min=180", "");
    EXPECT_EQ(last().header("X-Profile-Id"), QByteArray("102"));

    answer("GET", u"/history/medications/intakes/today"_s, "[]");
    // A second call without a person must carry no header, which shows that the 102 of the first
    // call is not remembered.
    syncWait(HistoryApi::getTodayIntakes());
    EXPECT_EQ(last().header("X-Profile-Id"), std::nullopt);
}

TEST_F(HistoryApiTest, AFailedStatusReachesTheCallerUnchanged) {
    // A refusal must surface as HttpFailure and not as an empty list, which a caller could not
    // tell from a person without diseases.
    answer("GET", u"/history/diseases"_s, R"({"detail": "nu"})", 403);
    EXPECT_THROW(syncWait(HistoryApi::listDiseases()), HttpFailure);
}

namespace {

// Supplies two documents that differ where the tests need it: 7 is of type lab and has a file, 8
// is of type report and has none.
QCoro::Task<PlatformList<MedicalDocumentEntry>> twoPlatformDocuments() {
    co_return std::vector{
        MedicalDocumentEntry::fromJson(boost::json::parse(R"({"id": 7, "title": "Scan",
            "document_type": "lab", "files": [{"document_id": "p7", "url": "https://p/7"}]})")
                                           .as_object()),
        MedicalDocumentEntry::fromJson(
            boost::json::parse(R"({"id": 8, "title": "Rețetă", "document_type": "report"})")
                .as_object())};
}

} // namespace

TEST_F(HistoryApiTest, PlatformDocumentsTakeTheServersCards) {
    PlatformLists::instance().documents = twoPlatformDocuments;
    // Cards are matched to platform documents by id. The "8" given as text still finds document 8,
    // and the stray "x" is skipped. Its empty title leaves the platform's own title standing,
    // while card 7 replaces the title and adds an issuer.
    answer("GET", u"/history/documents"_s,
           R"([{"id": 7, "title": "Analize iunie", "issuer": "Synevo"}, "x",
                        {"id": "8", "title": ""}])");
    const auto documents = syncWait(HistoryApi::listDocuments());
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0].title, "Analize iunie");
    EXPECT_EQ(documents[0].issuer, "Synevo");
    // The card for 7 names no files, so the file of the platform entry has to survive the merge.
    EXPECT_EQ(documents[0].files.size(), 1u);
    EXPECT_EQ(documents[1].title, "Rețetă");
    // With a platform list in place the server is asked for up to 500 cards; without one, the same
    // call sends an empty query.
    expectSent(last(), "GET", "/history/documents", "limit=500", "");

    answer("GET", u"/history/documents"_s, "[]");
    // No cards arrive here, so the type filter has to work on the platform's own documents: 7 is
    // lab and drops out, 8 is report and stays.
    const auto reports = syncWait(HistoryApi::listDocuments(u"report"_s));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].id, 8);
}

TEST_F(HistoryApiTest, AFailedCardReadLeavesThePlatformListAsItIs) {
    PlatformLists::instance().documents = twoPlatformDocuments;
    // The cards only add to a list that is already complete. A status of 500, which would reach
    // the caller if the server were the sole source, is swallowed here and the platform titles
    // stay.
    answer("GET", u"/history/documents"_s, R"({"detail": "eroare"})", 500);
    const auto documents = syncWait(HistoryApi::listDocuments());
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0].title, "Scan");
    // This answer has status 200 but a file that is no object, so reading the card throws
    // TypeFailure. That failure must be absorbed in the same way as a failed status.
    answer("GET", u"/history/documents"_s, R"([{"id": 7, "files": [1]}])");
    EXPECT_EQ(syncWait(HistoryApi::listDocuments())[0].title, "Scan");
}

TEST_F(HistoryApiTest, AnEmptyPlatformListSendsTheReadToTheAppServer) {
    // An empty platform list does not count as an answer: the call goes on to the app server and
    // returns its one medication. The lambda captures nothing, which matters for a coroutine,
    // since captures live in the lambda object and not in the coroutine's frame.
    PlatformLists::instance().medications =
        [](std::optional<qint64>) -> QCoro::Task<PlatformList<MedicationEntry>> {
        co_return std::vector<MedicationEntry>{};
    };
    answer("GET", u"/history/medications"_s, R"([{"id": 1, "name": "Euthyrox"}])");
    EXPECT_EQ(syncWait(HistoryApi::listMedications()).size(), 1u);
    EXPECT_EQ(server.requests().size(), 1u);

    PlatformLists::instance().diseases = []() -> QCoro::Task<PlatformList<DiseaseEntry>> {
        co_return std::vector{
            DiseaseEntry::fromJson(boost::json::parse(R"({"id": 4})").as_object())};
    };
    // A platform list with one disease is enough by itself. The request count stays at 1, left
    // from the medication read above, so nothing was sent for the diseases.
    EXPECT_EQ(syncWait(HistoryApi::listDiseases())[0].id, 4);
    EXPECT_EQ(server.requests().size(), 1u);
}
