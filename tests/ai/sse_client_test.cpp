/*
 * Drives SseClient against a fake HTTP server and checks the events, failures and requests that
 * result. A test sets the server's reply, posts a question, connects an Outcome to the stream's
 * signals and starts it; the event loop then runs until the stream finishes or a wait runs out.
 * Failures arrive as an exception_ptr, which failureAs turns into a typed value. Tests of time
 * limits install a manual clock before the stream is made, so that minutes pass at once.
 */
#include "ai/net/sse_client.h"

#include "core/network/http_failure.h"
#include "support/fake_http_server.h"
#include "support/manual_clock.h"

#include <boost/json/serialize.hpp>

#include <QEventLoop>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace zivazivu {
namespace {

using testing::FakeHttpServer;
using testing::FakeReply;

// error stays null unless the stream failed; finished is recorded separately, since a stream that
// failed finishes too.
struct Outcome {
    std::vector<SseEvent> events;
    std::exception_ptr error;
    bool finished = false;
};

class SseClientTest : public ::testing::Test {
protected:
    // The callback uses tokenAsks, which is declared later, so it may only be called once the
    // whole fixture is built.
    SseClient client{[this](bool forceRefresh) { return token(forceRefresh); },
                     createStreamingClient()};
    FakeHttpServer server;
    std::vector<bool> tokenAsks;

    // Answers a different token for a forced refresh, so the Authorization header shows which ask
    // a request came from.
    QCoro::Task<std::optional<QString>> token(bool forceRefresh) {
        tokenAsks.push_back(forceRefresh);
        co_return forceRefresh ? QStringLiteral("fresh") : QStringLiteral("stale");
    }

    std::unique_ptr<SseStream> post() {
        return client.post(server.url(QStringLiteral("/ai/chat/stream")), {{"message", "Salut"}},
                           {{"X-Profile-Id", "101"}});
    }

    // Starts the stream and runs the event loop until it finished.
    static void watch(SseStream& stream, Outcome& outcome) {
        // All three are connected before start, so an early signal is not lost. The lambdas hold
        // outcome by reference, so it has to outlive the stream.
        QObject::connect(&stream, &SseStream::eventReceived,
                         [&](const SseEvent& event) { outcome.events.push_back(event); });
        QObject::connect(&stream, &SseStream::failed,
                         [&](std::exception_ptr error) { outcome.error = error; });
        QObject::connect(&stream, &SseStream::finished, [&] { outcome.finished = true; });
        stream.start();
    }

    // Returns also when the wait runs out, so callers have to check finished or the result
    // themselves.
    static void waitForEnd(const Outcome& outcome) {
        waitUntil([&] { return outcome.finished; });
    }

    // Runs the event loop until the condition holds, five seconds at most.
    static void waitUntil(const std::function<bool()>& condition) {
        if (condition())
            return;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (condition())
                loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(std::chrono::seconds(5), &loop, &QEventLoop::quit);
        loop.exec();
    }

    Outcome run() {
        // Declared before the stream, whose signals write to it, so it is not destroyed first.
        Outcome outcome;
        const std::unique_ptr<SseStream> stream = post();
        watch(*stream, outcome);
        waitForEnd(outcome);
        return outcome;
    }

    static FakeReply events(std::vector<QByteArray> chunks, int status = 200) {
        FakeReply reply;
        reply.status = status;
        reply.headers = {{"Content-Type", "text/event-stream"}};
        for (QByteArray& chunk : chunks)
            reply.chunks.push_back({std::chrono::milliseconds(0), std::move(chunk)});
        return reply;
    }
};

// Rethrowing is the way to look into an exception_ptr. Another type gives nullopt, as does no
// error, so a value proves the type of the failure. A subclass of E matches too and is copied as
// E.
template <class E> std::optional<E> failureAs(const Outcome& outcome) {
    if (!outcome.error)
        return std::nullopt;
    try {
        std::rethrow_exception(outcome.error);
    } catch (const E& e) {
        return e;
    } catch (...) {
        return std::nullopt;
    }
}

TEST_F(SseClientTest, SendsTheQuestionWithItsHeadersAndStreamsTheEvents) {
    // The second event is cut inside its JSON text, between Bu and nă, and has to be joined across
    // chunks. The last one has no data line and is still delivered.
    server.setReply("POST", "/ai/chat/stream",
                    events({"event: meta\ndata: {\"conversation_id\":\"c1\"}\n\n",
                            "event: delta\ndata: {\"text\":\"Bu", "nă\"}\n\nevent: done\n\n"}));
    const Outcome outcome = run();
    EXPECT_FALSE(outcome.error);
    ASSERT_EQ(outcome.events.size(), 3u);
    EXPECT_EQ(outcome.events[1].event, u"delta");
    EXPECT_EQ(outcome.events[1].data.at("text").as_string(), "Bună");
    EXPECT_EQ(outcome.events[2].event, u"done");

    const testing::RecordedRequest& sent = server.requests().at(0);
    EXPECT_EQ(sent.body, R"({"message":"Salut"})");
    EXPECT_EQ(sent.header("Authorization"), "Bearer stale");
    EXPECT_EQ(sent.header("Accept"), "text/event-stream");
    EXPECT_EQ(sent.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(sent.header("X-Profile-Id"), "101");
    EXPECT_FALSE(sent.header("X-Client-Id"));
}

TEST_F(SseClientTest, A401IsSentOnceMoreWithARefreshedToken) {
    FakeReply refused;
    refused.status = 401;
    refused.body = R"({"detail":"stale"})";
    server.enqueueReply("POST", "/ai/chat/stream", refused);
    server.enqueueReply("POST", "/ai/chat/stream", events({"event: done\ndata: {}\n\n"}));
    const Outcome outcome = run();
    EXPECT_FALSE(outcome.error);
    ASSERT_EQ(outcome.events.size(), 1u);
    EXPECT_EQ(tokenAsks, (std::vector<bool>{false, true}));
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].header("Authorization"), "Bearer fresh");
}

TEST_F(SseClientTest, ASecond401AndOtherStatusesFailWithTheirBody) {
    FakeReply refused;
    refused.status = 401;
    refused.body = "nope";
    // A standing reply, so the retry gets a 401 too; the two requests counted below show that no
    // third try follows.
    server.setReply("POST", "/ai/chat/stream", refused);
    Outcome outcome = run();
    const std::optional<SseHttpException> failure = failureAs<SseHttpException>(outcome);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->status(), 401);
    EXPECT_EQ(failure->body(), u"nope");
    EXPECT_TRUE(outcome.events.empty());
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(SseClientTest, ARefusalKeepsOnlyTheStartOfALongBody) {
    FakeReply refused;
    refused.status = 500;
    // The first 64 KiB are a and the following 1 MiB b, so one b in the kept body would show that
    // too much was kept, and a shorter run of a too little.
    refused.body = QByteArray(64 * 1024, 'a') + QByteArray(1024 * 1024, 'b');
    server.setReply("POST", "/ai/chat/stream", refused);
    const std::optional<SseHttpException> failure = failureAs<SseHttpException>(run());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->body(), QString(64 * 1024, u'a'));
}

// A redirect would carry the bearer token, the person and the question to
// wherever it points: the stream follows none.
TEST_F(SseClientTest, ARedirectIsARefusalAndIsNotFollowed) {
    FakeHttpServer elsewhere;
    elsewhere.setReply("POST", "/ai/chat/stream", events({"event: done\ndata: {}\n\n"}));
    // 307 and 308 ask a client to repeat the POST with its body, while 302 is commonly followed
    // with a GET; either would show up in the second server's requests.
    for (const int status : {302, 307, 308}) {
        SCOPED_TRACE(status);
        FakeReply moved;
        moved.status = status;
        moved.headers = {
            {"Location", elsewhere.url(QStringLiteral("/ai/chat/stream")).toString().toUtf8()}};
        server.setReply("POST", "/ai/chat/stream", moved);
        const Outcome outcome = run();
        const std::optional<SseHttpException> failure = failureAs<SseHttpException>(outcome);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->status(), status);
        EXPECT_TRUE(outcome.events.empty());
    }
    EXPECT_TRUE(elsewhere.requests().empty());
}

TEST_F(SseClientTest, A429CarriesTheServersDetail) {
    struct Case {
        const char* body;
        bool hasDetail;
    };
    // Only a detail that is an object is handed on. Text that is not JSON, or a detail holding a
    // plain string, still gives a 429 failure but no detail.
    for (const Case& c :
         {Case{R"({"detail":{"code":"token_budget_exceeded"}})", true},
          Case{"Too many requests", false}, Case{R"({"detail":"plain text"})", false}}) {
        SCOPED_TRACE(c.body);
        server.reset();
        FakeReply refused;
        refused.status = 429;
        refused.body = c.body;
        server.setReply("POST", "/ai/chat/stream", refused);
        const Outcome outcome = run();
        const std::optional<SseHttpException> failure = failureAs<SseHttpException>(outcome);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->status(), 429);
        const std::optional<boost::json::object> detail = failure->detail();
        EXPECT_EQ(detail.has_value(), c.hasDetail);
        if (detail) {
            EXPECT_EQ(detail->at("code").as_string(), "token_budget_exceeded");
        }
    }
}

TEST_F(SseClientTest, SilenceEndsTheStreamAfterTheLimit) {
    struct Case {
        const char* name;
        FakeReply reply;
        std::size_t eventsBeforeSilence;
    };
    FakeReply noHeaders;
    noHeaders.ending = FakeReply::Ending::NeverAnswer;
    FakeReply silentBody = events({"event: delta\ndata: {\"text\":\"a\"}\n\n"});
    // Held back far beyond the limit under test, so nothing more arrives after the first event.
    silentBody.chunks.push_back({std::chrono::minutes(5), "event: done\n\n"});
    for (Case& c :
         std::vector<Case>{{"no headers", noHeaders, 0}, {"silent body", silentBody, 1}}) {
        SCOPED_TRACE(c.name);
        testing::ManualClock clock;
        clock.install();
        server.reset();
        server.setReply("POST", "/ai/chat/stream", c.reply);
        Outcome outcome;
        const std::unique_ptr<SseStream> stream = post();
        watch(*stream, outcome);
        ASSERT_TRUE(server.waitForRequests(1));
        // Only the silence watch, restarted by the last chunk received, and
        // the stream's own limit stay once the request is out (the connect
        // watch ends there).
        waitUntil([&] {
            return outcome.events.size() == c.eventsBeforeSilence && clock.pendingCalls() == 2;
        });
        // The wait above may have run out, so both conditions are asserted before the clock moves.
        ASSERT_EQ(clock.pendingCalls(), 2u);
        ASSERT_EQ(outcome.events.size(), c.eventsBeforeSilence);
        // 44 seconds leave the stream running and one more ends it, which fixes the limit at 45.
        clock.advance(std::chrono::seconds(44));
        EXPECT_FALSE(outcome.finished);
        clock.advance(std::chrono::seconds(1));
        EXPECT_TRUE(outcome.finished);
        const std::optional<SseTimeoutException> failure = failureAs<SseTimeoutException>(outcome);
        ASSERT_TRUE(failure);
        EXPECT_STREQ(failure->what(), "SseTimeoutException(45s fără date)");
    }
}

// Events that keep trickling in never let the silence watch fire: the
// stream ends at its own limit all the same.
TEST_F(SseClientTest, ATricklingAnswerEndsAtTheStreamLimit) {
    testing::ManualClock clock;
    clock.install();
    FakeReply trickle = events({});
    // At 10 ms apart the 400 events last about four seconds of real time, which gives the loop
    // below a fresh one before each step of the clock.
    for (int i = 0; i < 400; ++i)
        trickle.chunks.push_back(
            {std::chrono::milliseconds(10), "event: delta\ndata: {\"text\":\"a\"}\n\n"});
    server.setReply("POST", "/ai/chat/stream", trickle);
    Outcome outcome;
    const std::unique_ptr<SseStream> stream = post();
    watch(*stream, outcome);
    constexpr std::chrono::seconds step(30);
    // A step as long as the silence limit would let that watch end the stream first.
    static_assert(step < SseClient::kNoDataLimit);
    // With a limit of five minutes this makes ten passes of 30 seconds. The last advance reaches
    // 300 seconds and ends the stream, after the check that it had not ended earlier.
    for (auto passed = std::chrono::seconds(0); passed < SseClient::kStreamLimit; passed += step) {
        // An event after each step restarts the silence watch.
        const std::size_t seen = outcome.events.size();
        waitUntil([&] { return outcome.events.size() > seen || outcome.finished; });
        ASSERT_FALSE(outcome.finished) << "ended after " << passed.count() << " s";
        ASSERT_GT(outcome.events.size(), seen);
        clock.advance(step);
    }
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(failureAs<SseTimeoutException>(outcome));
    const std::optional<HttpFailure> failure = failureAs<HttpFailure>(outcome);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), HttpFailure::Kind::ReceiveTimeout);
    EXPECT_EQ(failure->message(), u"The answer did not end within 5 minutes.");
}

TEST_F(SseClientTest, MalformedUtf8AndABrokenConnectionFailTheStream) {
    // Byte c3 opens a two-byte UTF-8 sequence, but 28 is no continuation byte.
    server.setReply("POST", "/ai/chat/stream", events({"data: \xc3\x28\n\n"}));
    EXPECT_TRUE(failureAs<SseDecodeError>(run()));

    server.reset();
    FakeReply cut = events({"event: delta\ndata: {\"text\":\"a\"}\n\n"});
    cut.ending = FakeReply::Ending::CloseBeforeAnswer;
    server.setReply("POST", "/ai/chat/stream", cut);
    EXPECT_TRUE(failureAs<HttpFailure>(run()));
}

TEST_F(SseClientTest, CancellingStopsEverySignal) {
    server.setReply("POST", "/ai/chat/stream",
                    events({"event: delta\ndata: {\"text\":\"a\"}\n\nevent: done\n\n"}));
    Outcome outcome;
    const std::unique_ptr<SseStream> stream = post();
    QObject::connect(stream.get(), &SseStream::eventReceived, [&](const SseEvent& event) {
        outcome.events.push_back(event);
        // Cancels from inside the delivery of the first event, while the rest of the chunk still
        // waits.
        stream->cancel();
    });
    QObject::connect(stream.get(), &SseStream::finished, [&] { outcome.finished = true; });
    stream->start();
    QEventLoop loop;
    // Queued, so the loop quits only after the code that delivers the chunk has returned; a second
    // event from it would already be counted by then.
    QObject::connect(stream.get(), &SseStream::eventReceived, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer::singleShot(std::chrono::seconds(5), &loop, &QEventLoop::quit);
    loop.exec();
    // The done of the same chunk is never delivered.
    EXPECT_EQ(outcome.events.size(), 1u);
    EXPECT_FALSE(outcome.finished);
}

} // namespace
} // namespace zivazivu
