/*
 * Checks that NetworkThread carries requests through on a thread of its own, whether or not the
 * thread that awaits them turns its event loop. The server is threaded too and is scripted and
 * read through with(), so it can take and answer requests while the test's thread stands still. A
 * send starts at the call and hands back a task; the answer or an HttpFailure comes out once
 * syncWait is run on it, and that holds even after the NetworkThread is gone.
 */
#include "core/network/network_thread.h"

#include "support/manual_clock.h"
#include "support/sync_wait.h"
#include "support/threaded_http_server.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::FakeReply;
using zivazivu::testing::jsonReply;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;
using zivazivu::testing::ThreadedHttpServer;

namespace {

// Far longer than a local exchange needs, so these limits play no part; the failure test shortens
// the third, the wait for the answer, to 200 ms.
constexpr TransferLimits kGenerousLimits{2s, 2s, 2s, 0};

Outgoing formPost(const QUrl& url, QByteArray body) {
    Outgoing outgoing{"POST", QNetworkRequest(url), std::move(body)};
    outgoing.request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    return outgoing;
}

// The awaiting thread is held still, its event loop not turning, while the
// server takes each request whole and answers it; each answer then reaches
// its own request, once.
TEST(NetworkThread, RequestsLeaveAndAreAnsweredWhileTheAwaitingThreadIsBusy) {
    ThreadedHttpServer server;
    const QStringList paths{QStringLiteral("/v1/a"), QStringLiteral("/v1/b"),
                            QStringLiteral("/v1/c")};
    server.with([&](FakeHttpServer& fake) {
        for (const QString& path : paths)
            fake.setReply("POST", path,
                          jsonReply(200, R"({"path":")" + path.toStdString() + R"("})"));
    });
    NetworkThread network;
    std::vector<QCoro::Task<HttpResponse>> asked;
    for (const QString& path : paths)
        asked.push_back(
            network.send(formPost(server.url(path), "grant=" + path.toLatin1()), kGenerousLimits));

    // Checked before any task is awaited: syncWait would turn the event loop and let a request
    // that depends on this thread slip through.
    ASSERT_TRUE(server.waitForAnswers(3)) << "a request waited on the awaiting thread";
    for (qsizetype i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths.at(i).toStdString());
        const HttpResponse answer = syncWait(std::move(asked.at(static_cast<std::size_t>(i))));
        EXPECT_EQ(answer.status, 200);
        // The body names its path, so an answer given to the wrong task would show.
        EXPECT_EQ(answer.rawBody, R"({"path":")" + paths.at(i).toLatin1() + R"("})");
    }
    server.with([&](FakeHttpServer& fake) {
        for (const QString& path : paths) {
            const auto sent = fake.requestsTo("POST", path);
            ASSERT_EQ(sent.size(), 1u) << path.toStdString();
            EXPECT_EQ(sent.at(0).body, "grant=" + path.toLatin1());
        }
    });
}

// The exchange's failures come back as the transfer's own. Its time-outs run
// on the network thread's timers: the process-wide test clock, standing
// still here, does not hold them.
TEST(NetworkThread, AFailureComesBackAsTheTransfersOwn) {
    ManualClock clock;
    clock.install();
    ThreadedHttpServer server;
    FakeReply silent;
    silent.ending = http::Reply::Ending::NeverAnswer;
    server.with([&](FakeHttpServer& fake) { fake.setReply("POST", "/v1/silent", silent); });
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl refusing(QStringLiteral("http://127.0.0.1:%1/v1/token").arg(closed.serverPort()));
    closed.close();

    const struct {
        const char* name;
        QUrl url;
        HttpFailure::Kind kind;
        bool unsent;
    } cases[] = {
        {"refused", refusing, HttpFailure::Kind::ConnectionError, true},
        {"silent", server.url(QStringLiteral("/v1/silent")), HttpFailure::Kind::ReceiveTimeout,
         false},
    };
    NetworkThread network;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Real time passes here: the silent case ends after 200 ms though the test clock is
            // never moved.
            syncWait(network.send(formPost(c.url, "grant=x"), {2s, 2s, 200ms, 0}));
            // Does not end the test, so the second case runs too.
            ADD_FAILURE() << "the exchange succeeded";
        } catch (const HttpFailure& failure) {
            EXPECT_EQ(failure.kind(), c.kind);
            EXPECT_EQ(failure.unsent(), c.unsent);
        }
    }
}

// Ending the thread ends an exchange still waiting for its answer: the
// awaiting side is told, it is not left waiting.
TEST(NetworkThread, EndingTheThreadEndsAnExchangeUnderWay) {
    ThreadedHttpServer server;
    FakeReply silent;
    silent.ending = http::Reply::Ending::NeverAnswer;
    server.with([&](FakeHttpServer& fake) { fake.setReply("POST", "/v1/silent", silent); });
    auto network = std::make_unique<NetworkThread>();
    auto asked = network->send(formPost(server.url(QStringLiteral("/v1/silent")), "grant=x"),
                               kGenerousLimits);
    // The request must be with the server before the thread ends; otherwise the test would end an
    // exchange that had not yet left.
    ASSERT_TRUE(server.waitForAnswers(1));
    // Comes well within the 2 s of the receive limit, so the failure is a cancellation and not a
    // time-out.
    network.reset();
    try {
        syncWait(std::move(asked));
        FAIL() << "the exchange succeeded without its manager";
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.kind(), HttpFailure::Kind::Cancel);
    }
}

} // namespace
