/*
 * Runs the connections client against a local HTTP server and checks both the requests and the
 * records built from the answers. Loading first asks for the patients and then for the grants of
 * each, one request per patient; revoking and reading the access log address a single grant. The
 * fixture points the deployment settings at the fake server and stores an identity token, without
 * which no request may go out. Failures are expected to reach the caller as exceptions.
 */
#include "services/connections_api.h"

#include "core/auth/mac_os_rest_auth.h"
#include "core/deployment_settings.h"
#include "services/app_server_fixture.h"
#include "support/fake_deployment.h"
#include "zivazivu_sdk/src/zivazivu_exception.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::jsonReply;
using zivazivu::testing::syncWait;

namespace {

const char* kTwoPatients =
    R"({"data":[{"id":"pat-101","given":"Ana","family":"Popescu"},{"id":"pat-102","given":"Ioana"}]})";
// own() picks the grants made by "creator" and others() the rest, including g-bare, which doesn't
// say who granted it. The two own grants stand first and last, so the split has to look through
// the whole list and not stop at the first foreign one.
const char* kGrants = R"({"data":[
 {"id":"g-own","status":"active","granted_by":"creator","application":{"name":"Tamsel"}},
 {"id":"g-clinic","status":"active","granted_by":"patient","scopes_text":["Reading"]},
 {"id":"g-bare","status":"pending"},
 {"id":"g-own-2","status":"active","granted_by":"creator"}]})";

// The platform server is the fake one; the identity token is the REST one.
class ConnectionsApiTest : public ::testing::Test {
protected:
    // Copies the current settings before changing them, then replaces only the platform server, so
    // everything else keeps its value. The server is declared before m_saved and is therefore
    // already constructed when its address is read here.
    ConnectionsApiTest()
        : m_saved(DeploymentSettings::instance()) {
        DeploymentSettings settings = m_saved;
        settings.platformServer = server.baseUrl();
        DeploymentSettings::setInstance(settings);
        MacOsRestAuth::store(3600, FakeDeployment::idToken(u"u1"_s, u"ana@zivazivu.test"_s));
    }
    // The token and the settings outlive the fixture, so both are undone here. The body runs
    // before the members are destroyed, which means the settings stop pointing at the server while
    // it still exists.
    ~ConnectionsApiTest() override {
        MacOsRestAuth::clear();
        DeploymentSettings::setInstance(m_saved);
    }

    FakeHttpServer server;

private:
    DeploymentSettings m_saved;
};

TEST_F(ConnectionsApiTest, LoadAsksForThePatientsThenEachOnesGrantsInOrder) {
    server.setReply("GET", "/me/patients", jsonReply(200, kTwoPatients));
    server.setReply("GET", "/me/patients/pat-101/grants", jsonReply(200, kGrants));
    server.setReply("GET", "/me/patients/pat-102/grants", jsonReply(200, R"({"data":[]})"));
    const std::vector<ConnectionRecord> records = syncWait(ConnectionsApi::load(u"en"_s));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].patient.displayName(), u"Ana Popescu"_s);
    ASSERT_EQ(records[0].own().size(), 2u);
    EXPECT_EQ(records[0].own()[0].id, u"g-own"_s);
    ASSERT_EQ(records[0].others().size(), 2u);
    EXPECT_EQ(records[0].others()[0].id, u"g-clinic"_s);
    EXPECT_EQ(records[0].others()[1].id, u"g-bare"_s);
    EXPECT_TRUE(records[1].grants.empty());

    const auto& sent = server.requests();
    ASSERT_EQ(sent.size(), 3u);
    // Paths and queries are compared in raw form, so the order of the parameters counts: lang
    // comes before environment. The patients request carries no language.
    const std::vector<std::pair<const char*, const char*>> expected{
        {"/me/patients", "environment=production"},
        {"/me/patients/pat-101/grants", "lang=en&environment=production"},
        {"/me/patients/pat-102/grants", "lang=en&environment=production"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].method, "GET");
        EXPECT_EQ(sent[i].rawPath, expected[i].first);
        EXPECT_EQ(sent[i].rawQuery, expected[i].second);
        EXPECT_EQ(sent[i].header("Accept"), "application/json");
        EXPECT_EQ(sent[i].header("Authorization")->left(7), "Bearer ");
    }
}

TEST_F(ConnectionsApiTest, NoPatientsIsOneRequestAndAnEmptyList) {
    server.setReply("GET", "/me/patients", jsonReply(200, R"({"data":[]})"));
    EXPECT_TRUE(syncWait(ConnectionsApi::load(u"ro"_s)).empty());
    EXPECT_EQ(server.requests().size(), 1u);
}

// The first patient's grants arrive intact, yet the caller gets an exception and no partial list.
// Three requests in all also means that the failed one is not repeated.
TEST_F(ConnectionsApiTest, AFailingSecondGrantsRequestFailsTheWholeLoad) {
    server.setReply("GET", "/me/patients", jsonReply(200, kTwoPatients));
    server.setReply("GET", "/me/patients/pat-101/grants", jsonReply(200, kGrants));
    server.setReply("GET", "/me/patients/pat-102/grants", jsonReply(500, R"({"error":{}})"));
    EXPECT_THROW(syncWait(ConnectionsApi::load(u"ro"_s)), sdk::ZivazivuException);
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(ConnectionsApiTest, AnswersOfTheWrongShapeFailTheCall) {
    // In turn: no enclosing object, no "data" key, a grant without an id, a grant with a number
    // for an id, and an entry that is no object. The last one fails the call here, whereas the
    // conditions list skips such entries.
    for (const char* body : {R"([])", R"({"items":[]})", R"({"data":[{"status":"active"}]})",
                             R"({"data":[{"id":7,"status":"active"}]})", R"({"data":[3]})"}) {
        SCOPED_TRACE(body);
        server.reset();
        server.setReply("GET", "/me/patients", jsonReply(200, R"({"data":[{"id":"pat-101"}]})"));
        server.setReply("GET", "/me/patients/pat-101/grants", jsonReply(200, body));
        EXPECT_ANY_THROW(syncWait(ConnectionsApi::load(u"ro"_s)));
    }
}

TEST_F(ConnectionsApiTest, WithoutAnIdentityTokenNothingIsSent) {
    MacOsRestAuth::clear();
    // One call for each operation, since each has to check for the token by itself. They are
    // wrapped in lambdas so that an operation starts only inside the try block.
    const std::vector<std::function<QCoro::Task<void>()>> calls{
        [] { return zivazivu::testing::discard(ConnectionsApi::load(u"ro"_s)); },
        [] { return ConnectionsApi::revoke(u"p"_s, u"g"_s); },
        [] { return zivazivu::testing::discard(ConnectionsApi::accessLog(u"p"_s, u"g"_s)); }};
    for (const auto& call : calls) {
        try {
            syncWait(call());
            // Reached only if nothing was thrown; without it a call that succeeds would pass
            // unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const NotSignedIn& failure) {
            EXPECT_STREQ(failure.what(), "not signed in");
        }
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ConnectionsApiTest, IdsTravelAsOneEncodedSegment) {
    // Holds a space, a slash, a letter outside ASCII and a percent sign. They must become %20,
    // %2F, %C4%83 (the two UTF-8 bytes of ă) and %25; a bare slash would split the id into two
    // segments.
    const QString patient = u"pat 1/ă%"_s;
    const QString grant = u"g/2 x"_s;
    // The replies are registered under the plain ids, while the checks below read rawPath, the
    // path as it was sent.
    server.setReply("POST", "/me/patients/" + patient + "/grants/" + grant + "/revoke",
                    jsonReply(200, R"({"id":"g/2 x","status":"revoked"})"));
    server.setReply("GET", "/me/patients/" + patient + "/grants/" + grant + "/access-log",
                    jsonReply(200, R"({"data":[{"ts":"2026-12-03T10:15:00Z","action":"read"}]})"));
    syncWait(ConnectionsApi::revoke(patient, grant));
    EXPECT_EQ(syncWait(ConnectionsApi::accessLog(patient, grant)).size(), 1u);
    ASSERT_EQ(server.requests().size(), 2u);
    const auto& revoke = server.requests()[0];
    EXPECT_EQ(revoke.rawPath, "/me/patients/pat%201%2F%C4%83%25/grants/g%2F2%20x/revoke");
    EXPECT_EQ(revoke.rawQuery, "environment=production");
    EXPECT_EQ(revoke.body, R"({"reason":"patient"})");
    EXPECT_EQ(revoke.header("Content-Type"), "application/json");
    const auto& log = server.requests()[1];
    EXPECT_EQ(log.rawPath, "/me/patients/pat%201%2F%C4%83%25/grants/g%2F2%20x/access-log");
    EXPECT_EQ(log.rawQuery, "limit=100&environment=production");
}

TEST_F(ConnectionsApiTest, ASecondRevokeAnswered409ReachesTheCallerWithItsStatus) {
    server.setReply(
        "POST", "/me/patients/p/grants/g/revoke",
        jsonReply(409, R"({"resourceType":"OperationOutcome","issue":[{"code":"conflict",
                        "diagnostics":"already revoked"}]})"));
    // Caught by hand because the test needs the status from the exception, which EXPECT_THROW
    // would not hand over.
    try {
        syncWait(ConnectionsApi::revoke(u"p"_s, u"g"_s));
        ADD_FAILURE() << "no failure";
    } catch (const sdk::ZivazivuException& failure) {
        EXPECT_EQ(failure.status(), 409);
    }
    // A conflict is final: the revoke is not sent again.
    EXPECT_EQ(server.requests().size(), 1u);
}

} // namespace
