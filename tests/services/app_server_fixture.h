// The clients' tests run against a scripted app server on loopback, reached
// through the application's own shared client.
#pragma once

#include "core/deployment_settings.h"
#include "support/fake_http_server.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zivazivu::testing {

struct RequestCase {
    const char* name;
    std::function<QCoro::Task<void>()> call;
    const char* method;
    const char* path;  // as sent, percent-encoded
    const char* query; // as sent, percent-encoded
    const char* body;  // the bytes on the wire
    const char* answer = "{}";
};

class AppServerTest : public ::testing::Test {
protected:
    AppServerTest();
    ~AppServerTest() override;

    // The next answer to method and (decoded) path; a null json answers with
    // no body at all.
    void answer(const QByteArray& method, const QString& path, const char* json, int status = 200);
    const RecordedRequest& last() const { return server.requests().back(); }

    void expectSent(const RecordedRequest& sent, const char* method, const char* path,
                    const char* query, const char* body) const;
    // Runs each case alone and checks the one request it sent.
    void expectRequests(const std::vector<RequestCase>& cases);

    FakeHttpServer server;

private:
    DeploymentSettings m_saved;
};

// Drops an operation's result: the request table only looks at the request.
template <class T> QCoro::Task<void> discard(QCoro::Task<T> task) {
    co_await std::move(task);
}

} // namespace zivazivu::testing
