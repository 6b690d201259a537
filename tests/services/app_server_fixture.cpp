/*
 * Redirects the application's shared client to a fake server for the length of a test, then puts
 * the earlier deployment settings back. The settings and the client are process-wide, so both are
 * replaced on the way in and again on the way out. The helpers queue answers and compare recorded
 * requests with a table of expected ones.
 */
#include "services/app_server_fixture.h"

#include "core/network/dio_client.h"

namespace zivazivu::testing {

AppServerTest::AppServerTest()
    : m_saved(DeploymentSettings::instance()) {
    DeploymentSettings settings = m_saved;
    settings.appServer = server.baseUrl();
    DeploymentSettings::setInstance(settings);
    // The reset follows the settings change, so that a client set up afterwards finds the fake
    // server's address.
    DioClient::reset();
}

AppServerTest::~AppServerTest() {
    DeploymentSettings::setInstance(m_saved);
    DioClient::reset();
}

void AppServerTest::answer(const QByteArray& method, const QString& path, const char* json,
                           int status) {
    FakeReply reply;
    reply.status = status;
    // Without json the reply keeps its default body and carries only the status.
    if (json)
        reply = jsonReply(status, json);
    server.enqueueReply(method, path, std::move(reply));
}

void AppServerTest::expectSent(const RecordedRequest& sent, const char* method, const char* path,
                               const char* query, const char* body) const {
    EXPECT_EQ(sent.method, method);
    EXPECT_EQ(sent.rawPath, path);
    EXPECT_EQ(sent.rawQuery, query);
    EXPECT_EQ(sent.body, body);
}

void AppServerTest::expectRequests(const std::vector<RequestCase>& cases) {
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case recorded, so the count of one below concerns this case
        // alone.
        server.reset();
        // Answers are registered by decoded path, while the table holds the path as sent.
        answer(c.method, QUrl::fromPercentEncoding(c.path), c.answer);
        EXPECT_NO_THROW(syncWait(c.call()));
        // last() takes the back of the list, which needs at least one request. A wrong count ends
        // the remaining cases too.
        ASSERT_EQ(server.requests().size(), 1u);
        expectSent(last(), c.method, c.path, c.query, c.body);
    }
}

} // namespace zivazivu::testing
