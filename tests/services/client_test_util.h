// The request table of the client tests: each case runs one operation and
// names what must go on the wire.
#pragma once

#include "services/recording_transport.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

#include <functional>

namespace zivazivu::testing {

struct RequestCase {
    const char* name;
    std::function<QCoro::Task<void>()> call;
    const char* method;
    const char* path;
    const char* query;
    const char* body;
    const char* answer = "{}"; // what the server answers
};

inline void expectSent(const SentRequest& sent, const char* method, const char* path,
                       const char* query, const char* body) {
    EXPECT_EQ(sent.method, method);
    EXPECT_EQ(sent.path, QString::fromUtf8(path));
    EXPECT_EQ(sent.query, QString::fromUtf8(query));
    EXPECT_EQ(sent.body, QByteArray(body));
}

// Runs each case against a fresh transport and checks the one request it sent.
inline void expectRequests(const std::vector<RequestCase>& cases) {
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTransport transport;
        transport.answer(c.answer);
        EXPECT_NO_THROW(syncWait(c.call()));
        ASSERT_EQ(transport.sent().size(), 1u);
        expectSent(transport.last(), c.method, c.path, c.query, c.body);
    }
}

// Drops an operation's result: the table only looks at the request.
template <class T> QCoro::Task<void> discard(QCoro::Task<T> task) {
    co_await std::move(task);
}

} // namespace zivazivu::testing
