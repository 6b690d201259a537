// The assistant's clients against one scripted server that stands in for
// both the AI server and the app server, signed in with a token.
#pragma once

#include "core/deployment_settings.h"
#include "support/fake_http_server.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

#include <functional>

namespace zivazivu::testing {

class AiServerTest : public ::testing::Test {
protected:
    AiServerTest();
    ~AiServerTest() override;

    // The next JSON answer to method and (decoded) path.
    void answer(const QByteArray& method, const QString& path, const char* json, int status = 200);
    // The next answer to the chat stream: these event blocks, then the end.
    void answerStream(std::vector<QByteArray> blocks);
    const RecordedRequest& last() const { return server.requests().back(); }
    static void actAs(std::optional<qint64> personId);

    FakeHttpServer server;

private:
    DeploymentSettings m_saved;
};

// Runs the event loop until `done` holds, for at most five seconds; fails
// the test when it never does.
void waitUntil(const std::function<bool()>& done);

// One event block as the server writes it.
QByteArray block(const char* event, const char* data = "{}");

} // namespace zivazivu::testing
