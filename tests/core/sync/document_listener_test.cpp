#include "core/sync/document_listener.h"

#include "support/fake_http_server.h"
#include "support/manual_clock.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::jsonReply;
using zivazivu::testing::ManualClock;

namespace {

// Nobody awaits a poll: a failure of any kind must be reported and must not
// end the polling.
TEST(DocumentListener, AFailingTokenIsReportedAndTheNextReadStillHappens) {
    ManualClock clock;
    clock.install();
    FakeHttpServer server;
    server.setReply("GET", QStringLiteral("/doc"),
                    jsonReply(200, R"({"fields":{"rev":{"integerValue":"3"}}})"));
    int calls = 0;
    DocumentListener listener(server.url(QStringLiteral("/doc")), 1000ms,
                              [&calls]() -> QCoro::Task<std::optional<QString>> {
                                  if (++calls == 1)
                                      throw std::runtime_error("keyring locked");
                                  co_return QStringLiteral("t1");
                              });
    QSignalSpy failures(&listener, &DocumentListener::failed);
    QSignalSpy snapshots(&listener, &DocumentListener::snapshot);

    listener.start();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), "keyring locked");

    clock.advance(1000ms);
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(snapshots.wait(5000));
    EXPECT_EQ(server.requests().front().header("Authorization"), "Bearer t1");
}

} // namespace
