/*
 * Runs accept and dismiss decisions on a chat proposal against a fake server and checks what is
 * sent, what the store then shows and what error is reported. The fixture first streams an answer
 * that puts proposal 9 into the store. Each test then sets a reply for that proposal, starts a
 * decision and waits until it is no longer busy or the store has changed.
 */
#include "ai/ai_server_fixture.h"
#include "ai/chat/chat_session_store.h"
#include "ai/chat/proposal_decision.h"
#include "l10n/t.h"

#include <boost/json/parse.hpp>

#include <memory>

namespace zivazivu::testing {
namespace {

QVariantMap typed(const char* id, const char* text) {
    return {{QStringLiteral("id"), QString::fromUtf8(id)},
            {QStringLiteral("text"), QString::fromUtf8(text)}};
}

class ProposalDecisionTest : public AiServerTest {
protected:
    ProposalDecisionTest() {
        // The done block ends the stream, and syncWait holds the constructor until the send is
        // complete, so proposal 9 is in place before a test body runs.
        answerStream(
            {block("meta", R"({"conversation_id":"c1"})"), block("delta", R"({"text":"Da."})"),
             block(
                 "proposal",
                 R"({"id":9,"kind":"symptom","payload":{"condition_name":"Astm","condition_id":4}})"),
             block("done")});
        syncWait(store.sendStreaming(QStringLiteral("Tușesc"), {}, {}));
    }

    QByteArray lastBody() const { return server.requests().back().body; }
    const ChatProposal& shown() const { return store.messages().back().proposals.front(); }

    // Declared before decision, which takes its address, so it is built first and destroyed last.
    ChatSessionStore store;
    ProposalDecision decision{nullptr, &store};
};

TEST_F(ProposalDecisionTest, AnAcceptReplacesTheProposalWithTheServersAnswer) {
    answer("POST", QStringLiteral("/ai/proposals/9/accept"),
           R"({"id":9,"kind":"symptom","status":"accepted"})");
    decision.accept(9, {typed("link", "no")});
    EXPECT_TRUE(decision.busy());
    decision.accept(9, {});
    waitUntil([this] { return !decision.busy(); });
    ASSERT_EQ(server.requestsTo("POST", QStringLiteral("/ai/proposals/9/accept")).size(), 1u)
        << "a second tap while the first decision runs sends nothing";
    const auto body = boost::json::parse(lastBody().toStdString()).as_object();
    EXPECT_EQ(body.at("answers"), (boost::json::object{{"link", "no"}}));
    EXPECT_EQ(shown().status, u"accepted");
    EXPECT_TRUE(decision.error().isEmpty());
}

TEST_F(ProposalDecisionTest, AnswersGoInTheFieldsOrderWithoutTheBlankOnes) {
    answer("POST", QStringLiteral("/ai/proposals/9/accept"), R"({"id":9,"status":"accepted"})");
    decision.accept(9,
                    {typed("since", " ieri "), typed("where", "   "), typed("dose", " 2 pufuri ")});
    waitUntil([this] { return !decision.busy(); });
    // Compares raw bytes, since equality of parsed JSON objects ignores key order. The values go
    // out trimmed, " ieri " as "ieri", and where, being only spaces, is left out.
    EXPECT_TRUE(lastBody().startsWith(R"({"answers":{"since":"ieri","dose":"2 pufuri"},)"))
        << lastBody().toStdString();
}

TEST_F(ProposalDecisionTest, ADecisionTheServerRecordedShowsAlsoWhenItsCardHasGone) {
    FakeReply late = jsonReply(200, R"({"id":9,"kind":"symptom","status":"accepted"})");
    // Leaves time to destroy the card after its request has arrived and before the answer does.
    late.delayBeforeHeaders = std::chrono::milliseconds(200);
    server.enqueueReply("POST", QStringLiteral("/ai/proposals/9/accept"), late);
    const std::size_t sent = server.requests().size();
    auto card = std::make_unique<ProposalDecision>(nullptr, &store);
    card->accept(9, {});
    ASSERT_TRUE(server.waitForRequests(sent + 1));
    card.reset();
    waitUntil([this] { return shown().status == u"accepted"; });
}

TEST_F(ProposalDecisionTest, AFailedOrMalformedDecisionKeepsTheProposalOpen) {
    struct Case {
        const char* name;
        int status;
        const char* reply;
    };
    const Case cases[] = {
        {"refused", 500, R"({"detail":"down"})"},
        {"no id", 200, R"({"status":"accepted"})"},
        {"not an object", 200, R"([1,2])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A 200 reply counts as a failure too when it is an array or lacks the id. The proposal
        // stays open after each case, which lets the next one decide it again.
        answer("POST", QStringLiteral("/ai/proposals/9/accept"), c.reply, c.status);
        decision.accept(9, {});
        waitUntil([this] { return !decision.busy(); });
        EXPECT_EQ(decision.error(), T()->cdSaveError());
        EXPECT_TRUE(shown().isOpen());
    }
}

TEST_F(ProposalDecisionTest, AFailedSkipSaysNothing) {
    answer("POST", QStringLiteral("/ai/proposals/9/dismiss"), R"({"detail":"down"})", 500);
    decision.dismiss(9, true);
    EXPECT_EQ(decision.pending(), u"skip");
    waitUntil([this] { return !decision.busy(); });
    // The same 500 that gives an accept an error text leaves none after a skip.
    EXPECT_TRUE(decision.error().isEmpty());
    EXPECT_TRUE(shown().isOpen());
}

} // namespace
} // namespace zivazivu::testing
