// The service clients against the fake HTTP server over loopback, through
// the application's own app-server client.
#pragma once

#include "support/fake_http_server.h"
#include "support/sync_wait.h"

#include <QCoroTask>

#include <gtest/gtest.h>

#include <functional>

namespace zivazivu::testing {

// A JSON answer.
FakeReply jsonReply(int status, QByteArray body);

// One call of a client and the request it must send.
struct WireCase {
    const char* name;
    std::function<QCoro::Task<void>()> call;
    QByteArray method;
    QString path;
    QByteArray rawQuery = {};
    QByteArray body = {};
    FakeReply reply = jsonReply(200, "{}");
};

inline void PrintTo(const WireCase& wire, std::ostream* out) {
    *out << wire.name;
}

inline std::string wireCaseName(const ::testing::TestParamInfo<WireCase>& info) {
    return info.param.name;
}

class ServiceTest : public ::testing::Test {
protected:
    ServiceTest();
    ~ServiceTest() override;

    template <class T> T run(QCoro::Task<T> task) {
        return syncWait(std::move(task), std::chrono::seconds(10));
    }

    // Answers path with reply, runs call and gives the one request it sent.
    RecordedRequest exchange(const QByteArray& method, const QString& path, FakeReply reply,
                             const std::function<QCoro::Task<void>()>& call);
    // The request of the case matches it byte for byte.
    void expectWire(const WireCase& wire);

    FakeHttpServer server;
};

} // namespace zivazivu::testing
