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

// An account whose marker was never written: each read that finds nothing
// doubles the pause up to a few minutes instead of asking every second; a
// document that appears is still picked up, and from then on the pace is
// the interval again.
TEST(DocumentListener, AMissingDocumentIsAskedForLessOftenUntilItAppears) {
    ManualClock clock;
    clock.install();
    FakeHttpServer server;
    server.setReply("GET", QStringLiteral("/doc"), {404, {}, R"({"error":{"code":404}})"});
    DocumentListener listener(server.url(QStringLiteral("/doc")), 1000ms, {});
    QSignalSpy snapshots(&listener, &DocumentListener::snapshot);

    listener.start();
    const std::chrono::milliseconds pauses[] = {2s, 4s, 8s, 16s, 32s, 64s, 128s, 3min, 3min};
    std::size_t reads = 0;
    for (const std::chrono::milliseconds pause : pauses) {
        ASSERT_TRUE(server.waitForRequests(++reads));
        ASSERT_TRUE(clock.waitForCallIn(pause)) << "after read " << reads;
        clock.advance(pause);
    }
    ASSERT_TRUE(server.waitForRequests(++reads));
    EXPECT_EQ(server.requestsTo("GET", QStringLiteral("/doc")).size(), 10u)
        << "ten reads in ten minutes, not six hundred";
    ASSERT_EQ(snapshots.size(), 1) << "one snapshot of the missing document";
    EXPECT_FALSE(snapshots.at(0).at(0).value<std::optional<boost::json::object>>());
    ASSERT_TRUE(clock.waitForCallIn(3min));

    server.setReply("GET", QStringLiteral("/doc"),
                    jsonReply(200, R"({"fields":{"rev":{"integerValue":"3"}}})"));
    clock.advance(3min);
    ASSERT_TRUE(server.waitForRequests(++reads));
    ASSERT_TRUE(clock.waitForCallIn(1000ms)) << "the document's pace is the interval";
    ASSERT_EQ(snapshots.size(), 2);
    const auto found = snapshots.at(1).at(0).value<std::optional<boost::json::object>>();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->at("rev").as_int64(), 3);

    // Gone again: the pauses grow anew from the interval.
    server.setReply("GET", QStringLiteral("/doc"), {404, {}, "{}"});
    clock.advance(1000ms);
    ASSERT_TRUE(server.waitForRequests(++reads));
    EXPECT_TRUE(clock.waitForCallIn(2s));
}

// A failed read is no sign that the document is missing: the next read
// comes at the interval.
TEST(DocumentListener, AFailedReadKeepsTheIntervalsPace) {
    ManualClock clock;
    clock.install();
    FakeHttpServer server;
    server.enqueueReply("GET", QStringLiteral("/doc"), {404, {}, "{}"});
    server.enqueueReply("GET", QStringLiteral("/doc"), {404, {}, "{}"});
    server.setReply("GET", QStringLiteral("/doc"), {503, {}, "busy"});
    DocumentListener listener(server.url(QStringLiteral("/doc")), 1000ms, {});
    QSignalSpy failures(&listener, &DocumentListener::failed);

    listener.start();
    ASSERT_TRUE(clock.waitForCallIn(2s));
    clock.advance(2s);
    ASSERT_TRUE(clock.waitForCallIn(4s));
    clock.advance(4s);
    ASSERT_TRUE(server.waitForRequests(3));
    EXPECT_TRUE(clock.waitForCallIn(1000ms));
    EXPECT_EQ(failures.size(), 1);
}

} // namespace
