/*
 * Tests the AI chat client against the fixture's server: a typical test sets an answer, makes the
 * call, and checks the typed result, the exception or the request the server recorded. Streamed
 * calls go through streamOf(), which runs an event loop and collects events and error; failureOf()
 * then unpacks the error by type. The other calls are awaited with syncWait(). Tests that loop
 * over cases share one fixture, so they reset the server before each case.
 */
#include "ai/ai_server_fixture.h"
#include "ai/net/sse_event.h"
#include "ai/services/ai_chat_api.h"
#include "l10n/t.h"
#include "models/read_failure.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <ctime>

namespace zivazivu::testing {
namespace {

struct Streamed {
    std::vector<ChatStreamEvent> events;
    std::exception_ptr error;
};

Streamed streamOf(const QString& message, const ChatStreamOptions& options = {}) {
    Streamed streamed;
    const std::unique_ptr<ChatStream> stream = AiChatApi::stream(message, options);
    QEventLoop loop;
    QObject::connect(stream.get(), &ChatStream::eventReceived,
                     [&](const ChatStreamEvent& event) { streamed.events.push_back(event); });
    QObject::connect(stream.get(), &ChatStream::failed,
                     [&](std::exception_ptr error) { streamed.error = error; });
    // Queued, because quitting a loop that is not yet running has no effect: should the stream
    // finish inside start(), the posted call still arrives once exec() runs.
    QObject::connect(stream.get(), &ChatStream::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    // A stream that does not finish ends the wait after five seconds and leaves the checks to run
    // on whatever arrived, instead of hanging the test.
    QTimer::singleShot(std::chrono::seconds(5), &loop, &QEventLoop::quit);
    stream->start();
    loop.exec();
    return streamed;
}

// Gives the error as a copy of type E, or nothing both when there was no error and when it is of
// another type, so an empty result does not prove success.
template <class E> std::optional<E> failureOf(std::exception_ptr error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const E& e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

class AiChatApiTest : public AiServerTest {};

TEST_F(AiChatApiTest, TheStreamBodyAndHeadersSayOnlyWhatIsGiven) {
    struct Case {
        const char* name;
        ChatStreamOptions options;
        std::optional<qint64> active;
        const char* body;
        std::optional<QByteArray> profileHeader;
    };
    // The profile header follows the active profile, 101, unless the options name one, as 103 does
    // in the third case; with neither it is absent. Optional body keys are left out when they have
    // no value, an empty media list included.
    const Case cases[] = {
        {"new question", {}, 101, R"({"message":"Salut"})", "101"},
        {"empty media", {std::nullopt, {}, std::nullopt}, 101, R"({"message":"Salut"})", "101"},
        {"continued with media",
         {QStringLiteral("c-9"), {4, 5}, 103},
         101,
         R"({"message":"Salut","conversation_id":"c-9","media_ids":[4,5]})",
         "103"},
        {"nobody active", {}, std::nullopt, R"({"message":"Salut"})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        actAs(c.active);
        answerStream({block("done")});
        const Streamed streamed = streamOf(QStringLiteral("Salut"), c.options);
        EXPECT_FALSE(streamed.error);
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(last().body, c.body);
        EXPECT_EQ(last().header("X-Profile-Id"), c.profileHeader);
        EXPECT_FALSE(last().header("X-Client-Id"));
        EXPECT_EQ(last().header("Authorization"), "Bearer token-ana");
    }
}

TEST_F(AiChatApiTest, EventsAreTypedByName) {
    answerStream(
        {block("meta", R"({"user_message_id":77,"quota":{"used":43,"limit":50},"profile_id":101})"),
         block("delta", R"({"text":"Bună"})"), block("surprise", R"({"text":"x"})"),
         "data: {\"text\":\"y\"}\n\n",
         block("citation", R"({"n":1,"reference":"Prospect Euthyrox","page":2})"),
         block("proposal", R"({"id":5,"kind":"measurement"})"),
         block("error", R"({"message":"ignored"})"), block("done", R"({"conversation_id":"c1"})")});
    const Streamed streamed = streamOf(QStringLiteral("TSH?"));
    ASSERT_FALSE(streamed.error);
    // One event for each of the eight blocks: the unknown name and the block without a name both
    // arrive as a ChatDelta with empty text, although their data carries a text.
    ASSERT_EQ(streamed.events.size(), 8u);
    const auto& meta = std::get<ChatMeta>(streamed.events[0]);
    // The block has no conversation_id, which reads as an empty string, while the numeric
    // user_message_id 77 comes back as text.
    EXPECT_EQ(meta.conversationId, u"");
    EXPECT_EQ(meta.userMessageId, u"77");
    EXPECT_EQ(meta.quota.remaining(), 7);
    EXPECT_EQ(meta.profileId, 101);
    EXPECT_EQ(std::get<ChatDelta>(streamed.events[1]).text, u"Bună");
    EXPECT_EQ(std::get<ChatDelta>(streamed.events[2]).text, u"");
    EXPECT_EQ(std::get<ChatDelta>(streamed.events[3]).text, u"");
    EXPECT_EQ(std::get<ChatCitationEvent>(streamed.events[4]).citation.page, 2);
    EXPECT_EQ(std::get<ChatProposalEvent>(streamed.events[5]).proposal.id, 5);
    // The message sent by the server is dropped in favour of the localised one.
    EXPECT_EQ(std::get<ChatStreamError>(streamed.events[6]).message, T()->acaEroare());
    EXPECT_EQ(std::get<ChatDone>(streamed.events[7]).conversationId, u"c1");
}

TEST_F(AiChatApiTest, AnEventThatDoesNotParseFailsTheStream) {
    // Three kinds of malformed data: a proposal without an id, a citation number given as a
    // string, and a quota that is a list.
    for (const QByteArray& bad :
         {block("proposal", R"({"kind":"measurement"})"), block("citation", R"({"n":"1"})"),
          block("meta", R"({"quota":[1]})")}) {
        SCOPED_TRACE(bad.toStdString());
        server.reset();
        answerStream({block("delta", R"({"text":"a"})"), bad, block("done")});
        const Streamed streamed = streamOf(QStringLiteral("?"));
        EXPECT_TRUE(failureOf<TypeFailure>(streamed.error));
        // The delta sent before the bad block has been delivered; the done after it has not.
        EXPECT_EQ(streamed.events.size(), 1u);
    }
}

TEST_F(AiChatApiTest, A429BecomesTheQuotaMessage) {
    struct Case {
        const char* body;
        QString message;
    };
    // Of these three only the token budget code has a message of its own; the monthly code and an
    // empty body share the other one.
    for (const Case& c :
         {Case{R"({"detail":{"code":"token_budget_exceeded"}})", T()->acsBugetZilnicDepasit()},
          Case{R"({"detail":{"code":"monthly_messages"}})", T()->acsAiFolositToateMesajeleDin()},
          Case{"", T()->acsAiFolositToateMesajeleDin()}}) {
        SCOPED_TRACE(c.body);
        server.reset();
        answer("POST", QStringLiteral("/ai/chat/stream"), c.body, 429);
        const Streamed streamed = streamOf(QStringLiteral("?"));
        const std::optional<ChatQuotaException> refusal =
            failureOf<ChatQuotaException>(streamed.error);
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(streamed.events.empty());
        EXPECT_EQ(refusal->message(), c.message);
    }
}

TEST_F(AiChatApiTest, A403KeepsTheServersCode) {
    answer("POST", QStringLiteral("/ai/chat/stream"), R"({"detail":{"code":"profile_not_owned"}})",
           403);
    // Unlike a 429, a 403 surfaces as the general HTTP exception, with the JSON detail still
    // readable.
    const std::optional<SseHttpException> refusal =
        failureOf<SseHttpException>(streamOf(QStringLiteral("?")).error);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->detail()->at("code").as_string(), "profile_not_owned");
}

TEST_F(AiChatApiTest, QuotaArithmetic) {
    // Overuse is clamped: 60 of 50 leaves 0, not -10. Two left counts as low and eight does not;
    // without a limit there is no remainder and nothing is low.
    EXPECT_EQ((ChatQuota{48, 50}.remaining()), 2);
    EXPECT_TRUE((ChatQuota{48, 50}.isLow()));
    EXPECT_EQ((ChatQuota{60, 50}.remaining()), 0);
    EXPECT_FALSE((ChatQuota{42, 50}.isLow()));
    EXPECT_FALSE((ChatQuota{60, std::nullopt}.remaining()));
    EXPECT_FALSE((ChatQuota{60, std::nullopt}.isLow()));
}

// Sets TZ while the object lives; tzset() makes the C library reread it, so local time follows the
// chosen zone. The variable belongs to the whole process, so the object has to exist before the
// call under test.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
        : m_saved(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZone() {
        qputenv("TZ", m_saved);
        tzset();
    }

private:
    QByteArray m_saved;
};

TEST_F(AiChatApiTest, DecisionsOnProposalsSendTheirBodies) {
    struct Case {
        const char* zone;
        ProposalAnswers answers;
        std::optional<QString> text;
        const char* body;
    };
    // Offsets are minutes east of UTC: two hours ahead is 120, five hours behind is -300. Blank
    // text and empty answers are left out of the body, and other text is trimmed.
    const Case cases[] = {
        {"Europe/Bucharest", {}, QStringLiteral("   "), R"({"tz_offset_min":120})"},
        {"America/New_York", {}, std::nullopt, R"({"tz_offset_min":-300})"},
        {"Europe/Bucharest",
         {{QStringLiteral("when"), QStringLiteral("azi")}},
         QStringLiteral(" după cafea "),
         R"({"answers":{"when":"azi"},"text":"după cafea","tz_offset_min":120})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const TimeZone zone(c.zone);
        server.reset();
        answer("POST", QStringLiteral("/ai/proposals/5/accept"),
               R"({"id":5,"kind":"measurement","status":"accepted"})");
        const ChatProposal accepted = syncWait(AiChatApi::acceptProposal(5, c.answers, c.text));
        EXPECT_EQ(accepted.status, u"accepted");
        EXPECT_EQ(last().body, c.body);
        // Accepting a proposal sends a client id, which the stream request must not carry.
        EXPECT_TRUE(last().header("X-Client-Id"));
    }
    answer("POST", QStringLiteral("/ai/proposals/5/dismiss"), R"({"id":5,"status":"dismissed"})");
    EXPECT_EQ(syncWait(AiChatApi::dismissProposal(5)).status, u"dismissed");
    EXPECT_EQ(last().body, "");
}

TEST_F(AiChatApiTest, MemoryQuotaAndTranscription) {
    answer("GET", QStringLiteral("/ai/memory"),
           R"([{"id":1,"kind":"allergy","text":"Penicilină","details":{"reaction":"urticarie"}},
               {"id":2,"text":"Bea cafea"}])");
    const std::vector<MemoryFact> facts = syncWait(AiChatApi::listMemory());
    ASSERT_EQ(facts.size(), 2u);
    EXPECT_EQ(facts[0].kind, u"allergy");
    EXPECT_TRUE(facts[0].details);
    // The second fact has no kind in the JSON, so it falls back to "other".
    EXPECT_EQ(facts[1].kind, u"other");

    // A malformed entry fails the whole list instead of being skipped.
    answer("GET", QStringLiteral("/ai/memory"), R"([{"id":1},3])");
    EXPECT_THROW(syncWait(AiChatApi::listMemory()), TypeFailure);
    answer("GET", QStringLiteral("/ai/memory"), R"([{"text":"fără id"}])");
    EXPECT_THROW(syncWait(AiChatApi::listMemory()), TypeFailure);

    answer("DELETE", QStringLiteral("/ai/memory/2"), nullptr, 204);
    EXPECT_NO_THROW(syncWait(AiChatApi::forgetMemory(2)));

    answer("GET", QStringLiteral("/ai/chat/quota"), R"({"used":42,"limit":50})");
    EXPECT_EQ(syncWait(AiChatApi::getQuota()), (ChatQuota{42, 50}));

    answer("POST", QStringLiteral("/ai/transcribe"), R"({"language":"ro"})");
    EXPECT_EQ(syncWait(AiChatApi::transcribe("RIFF")), u"");
    // The part is matched byte for byte, line ends included; indexOf gives -1 when the body does
    // not hold it.
    EXPECT_NE(last().body.indexOf(
                  "Content-Disposition: form-data; name=\"audio\"; filename=\"dictare.wav\"\r\n"
                  "Content-Type: audio/wav\r\n\r\nRIFF\r\n"),
              -1);
}

} // namespace
} // namespace zivazivu::testing
