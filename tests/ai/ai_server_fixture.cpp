/*
 * Points the process-wide deployment settings, HTTP client and sign-in at one scripted local
 * server for the length of a test, then puts the settings back. Tests queue replies before the
 * call that needs them and look at the recorded requests afterwards. For results that arrive
 * without a task to wait on, an event loop is run until a condition holds.
 */
#include "ai/ai_server_fixture.h"

#include "core/auth/mac_os_rest_auth.h"
#include "core/network/active_profile_source.h"
#include "core/network/dio_client.h"

#include <QEventLoop>
#include <QTimer>

namespace zivazivu::testing {

AiServerTest::AiServerTest()
    : m_saved(DeploymentSettings::instance()) {
    DeploymentSettings settings = m_saved;
    settings.appServer = server.baseUrl();
    settings.aiServer = server.baseUrl();
    DeploymentSettings::setInstance(settings);
    // Comes after setInstance, here and in the destructor, so that no client set up for the
    // previous addresses is carried over.
    DioClient::reset();
    MacOsRestAuth::store(3600, QStringLiteral("token-ana"));
    actAs(101);
}

AiServerTest::~AiServerTest() {
    ActiveProfileSource::set({});
    MacOsRestAuth::clear();
    DeploymentSettings::setInstance(m_saved);
    DioClient::reset();
}

void AiServerTest::answer(const QByteArray& method, const QString& path, const char* json,
                          int status) {
    FakeReply reply;
    reply.status = status;
    // A null json gives a reply with neither body nor Content-Type, as a 204 needs.
    if (json) {
        reply.headers = {{"Content-Type", "application/json"}};
        reply.body = json;
    }
    server.enqueueReply(method, path, std::move(reply));
}

void AiServerTest::answerStream(std::vector<QByteArray> blocks) {
    FakeReply reply;
    reply.headers = {{"Content-Type", "text/event-stream"}};
    for (QByteArray& data : blocks)
        reply.chunks.push_back({std::chrono::milliseconds(0), std::move(data)});
    server.enqueueReply("POST", QStringLiteral("/ai/chat/stream"), std::move(reply));
}

void AiServerTest::actAs(std::optional<qint64> personId) {
    if (personId)
        ActiveProfileSource::set([id = *personId] { return std::optional(id); });
    else
        ActiveProfileSource::set({});
}

void waitUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(std::chrono::seconds(5), &loop, &QEventLoop::quit);
    // A condition that already holds returns without running the loop.
    if (!done())
        loop.exec();
    // The assertion leaves only this function: after a timeout the test is marked as failed, but
    // the caller runs on.
    ASSERT_TRUE(done());
}

QByteArray block(const char* event, const char* data) {
    return QByteArray("event: ") + event + "\ndata: " + data + "\n\n";
}

} // namespace zivazivu::testing
