/*
 * Checks what the client's documents, fhir and me resources send and how they read the answers.
 * Each call goes over HTTP to a fake server, which picks its reply by method and path and records
 * the request. The tests then compare the raw path, query or body, and the typed result. Several
 * also feed an answer of the wrong shape, which must throw JsonTypeError and not yield a partly
 * filled result.
 */
#include "sdk_fixture.h"

#include "support/sync_wait.h"
#include "zivazivu_sdk/src/json_text.h"

using namespace zivazivu;
using namespace zivazivu::sdk;
using namespace zivazivu::testing;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // The client takes the server's address and the clock's runtime while it is being built, so
    // server and clock must stay declared above it.
    ResourcesTest()
        : client(ZivazivuAuth::bearer("id-token"), server.baseUrl().toString(), clock.runtime()) {}

    FakeHttpServer server;
    RecordingRuntime clock;
    Zivazivu client;
};

// A document with a fractional size and a patient id that holds a space, for the checks on number
// reading and path encoding. The line break and indent before "fhir" are matched literally by a
// test below, so a change of layout here must be made there too.
constexpr const char* kDocument = R"({"id":"d1","patient":"p 1","kind":"lab_report",
    "identifiers":[{"system":"urn:zivazivu:tamsel:document","value":"41:901"}],
    "title":"Hemoleucogramă","size":2048.7,"status":"final","download_url":"https://x/d1",
    "upload":{"url":"https://u","method":"PUT","headers":{"x-a":"b"},"expires_in_seconds":300},
    "fhir":"DocumentReference/d1"})";

TEST_F(ResourcesTest, TheDocumentListAsksForTheFirstHundred) {
    // The reply is registered under the decoded path, with a plain space, while rawPath shows what
    // was sent, with %20.
    server.setReply("GET", "/v1/patients/p 1/documents",
                    jsonReply(200, QByteArray(R"({"data":[)") + kDocument +
                                       R"(],"total":1,"next_cursor":"c2"})"));
    const Page<Document> page = syncWait(client.documents.list("p 1"));
    EXPECT_EQ(server.requests().at(0).rawPath, "/v1/patients/p%201/documents");
    EXPECT_EQ(server.requests().at(0).rawQuery, "limit=100");
    ASSERT_EQ(page.data.size(), 1u);
    const Document& d = page.data[0];
    EXPECT_EQ(d.identifiers.at(0).value("value"), "41:901");
    // The 2048.7 in the answer is cut to a whole number, not rounded up to 2049.
    EXPECT_EQ(d.size, 2048);
    EXPECT_EQ(d.upload->headers.value("x-a"), "b");
    EXPECT_EQ(page.total, 1);
    EXPECT_EQ(page.nextCursor, QStringLiteral("c2"));
}

TEST_F(ResourcesTest, AnEmptyListIsAPageWithoutItemsAndAMissingFhirFailsTheList) {
    // Neither total nor next_cursor is given, so both may be missing from a page.
    server.enqueueReply("GET", "/v1/patients/p/documents", jsonReply(200, R"({"data":[]})"));
    EXPECT_TRUE(syncWait(client.documents.list("p")).data.empty());
    QByteArray withoutFhir(kDocument);
    withoutFhir.replace(R"(,
    "fhir":"DocumentReference/d1")",
                        "");
    // The replacement above does nothing if its text no longer matches kDocument. This stops the
    // test there, before a complete document is sent and the missing throw is blamed on the
    // parser.
    ASSERT_FALSE(withoutFhir.contains("fhir\""));
    server.enqueueReply("GET", "/v1/patients/p/documents",
                        jsonReply(200, R"({"data":[)" + withoutFhir + "]}"));
    EXPECT_THROW(syncWait(client.documents.list("p")), JsonTypeError);
    // Here data is present but is an object where a list belongs, which is refused and not read as
    // empty.
    server.enqueueReply("GET", "/v1/patients/p/documents", jsonReply(200, R"({"data":{}})"));
    EXPECT_THROW(syncWait(client.documents.list("p")), JsonTypeError);
}

TEST_F(ResourcesTest, TheFhirSearchEncodesTheTypeAndKeepsTheParameters) {
    server.setReply("GET", "/fhir/R4/Observation", jsonReply(200, R"({"resourceType":"Bundle"})"));
    // The parameters go out in the order given, without sorting, and nothing is added to them. The
    // me calls below differ: they append environment=production.
    const boost::json::object bundle = syncWait(client.fhir.search(
        "Observation", {{"patient", "p1"}, {"category", "vital-signs"}, {"_sort", "-date"}}));
    EXPECT_EQ(bundle.at("resourceType").as_string(), "Bundle");
    EXPECT_EQ(server.requests().at(0).rawQuery, "patient=p1&category=vital-signs&_sort=-date");
    // The search returns a JSON object, so an array at the top level fails even though it is valid
    // JSON.
    server.setReply("GET", "/fhir/R4/Condition", jsonReply(200, "[]"));
    EXPECT_THROW(syncWait(client.fhir.search("Condition", {})), JsonTypeError);
}

TEST_F(ResourcesTest, MyPatientsAndTheirNames) {
    server.setReply("GET", "/me/patients",
                    jsonReply(200, R"({"data":[{"id":"a","given":"Tessa","family":""},
                                               {"id":"b"},{"id":"c","given":"Ana",
                                                "family":"Popescu","relationship":"self"}]})"));
    const std::vector<MyPatient> patients = syncWait(client.me.patients());
    EXPECT_EQ(server.requests().at(0).rawQuery, "environment=production");
    ASSERT_EQ(patients.size(), 3u);
    // The empty family name leaves no trailing space behind. The second patient has only an id,
    // which is enough to be listed, and its name is empty.
    EXPECT_EQ(patients[0].displayName(), "Tessa");
    EXPECT_EQ(patients[1].displayName(), "");
    EXPECT_EQ(patients[2].displayName(), "Ana Popescu");
}

TEST_F(ResourcesTest, GrantsAskInTheLanguageAndKnowTheirCreator) {
    server.setReply("GET", "/me/patients/p/grants",
                    jsonReply(200, R"({"data":[{"id":"g1","status":"active","granted_by":"creator",
                        "scopes":["patient/*.read"],"application":{"name":"Clinica"},
                        "access_count":3},{"id":"g2","status":"active","granted_by":"patient"},
                        {"id":"g3","status":"revoked"}]})"));
    const std::vector<GrantInfo> grants = syncWait(client.me.grants("p", "ro"));
    EXPECT_EQ(server.requests().at(0).rawQuery, "lang=ro&environment=production");
    ASSERT_EQ(grants.size(), 3u);
    EXPECT_TRUE(grants[0].byCreator());
    EXPECT_FALSE(grants[1].byCreator());
    // This grant has no granted_by at all, and that counts as not made by the creator.
    EXPECT_FALSE(grants[2].byCreator());
    EXPECT_EQ(grants[0].application.name, QStringLiteral("Clinica"));
    EXPECT_EQ(grants[0].scopes, QStringList{"patient/*.read"});
    EXPECT_TRUE(grants[2].scopesText.isEmpty());
}

TEST_F(ResourcesTest, ARevokeSendsThePatientsReasonAndAnswersTheGrant) {
    server.setReply("POST", "/me/patients/p/grants/g 1/revoke",
                    jsonReply(200, R"({"id":"g 1","status":"revoked",
                                       "revoked_at":"2026-12-14T10:00:00Z"})"));
    const GrantInfo grant = syncWait(client.me.revoke("p", "g 1"));
    const RecordedRequest& sent = server.requests().at(0);
    EXPECT_EQ(sent.rawQuery, "environment=production");
    // The caller passes only the patient and the grant; the reason is filled in by revoke itself.
    EXPECT_EQ(sent.body, R"({"reason":"patient"})");
    EXPECT_EQ(grant.revokedAt, QStringLiteral("2026-12-14T10:00:00Z"));
}

TEST_F(ResourcesTest, TheAccessLogAsksForAHundredLines) {
    server.setReply("GET", "/me/patients/p/grants/g/access-log",
                    jsonReply(200, R"({"data":[{"ts":"2026-12-01T08:00:00Z","action":"read",
                                                "resource_type":"Observation"}]})"));
    const std::vector<AccessEntry> log = syncWait(client.me.accessLog("p", "g"));
    EXPECT_EQ(server.requests().at(0).rawQuery, "limit=100&environment=production");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].resourceType, QStringLiteral("Observation"));
    // An entry that holds only an action is refused, and the whole log fails with it; the entry
    // isn't skipped.
    server.setReply("GET", "/me/patients/p/grants/g/access-log",
                    jsonReply(200, R"({"data":[{"action":"read"}]})"));
    EXPECT_THROW(syncWait(client.me.accessLog("p", "g")), JsonTypeError);
}

} // namespace
