#include "ai/ai_server_fixture.h"
#include "ai/chat/chat_session_store.h"
#include "ai/chat/proposal_decision.h"
#include "l10n/t.h"

#include <boost/json/parse.hpp>

namespace zivazivu::testing {
namespace {

class ProposalDecisionTest : public AiServerTest {
protected:
    ProposalDecisionTest() {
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

    ChatSessionStore store;
    ProposalDecision decision{nullptr, &store};
};

TEST_F(ProposalDecisionTest, AnAcceptReplacesTheProposalWithTheServersAnswer) {
    answer("POST", QStringLiteral("/ai/proposals/9/accept"),
           R"({"id":9,"kind":"symptom","status":"accepted"})");
    decision.accept(9, {{QStringLiteral("link"), QStringLiteral("no")}});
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

TEST_F(ProposalDecisionTest, BlankAnswersAreLeftOut) {
    answer("POST", QStringLiteral("/ai/proposals/9/accept"), R"({"id":9,"status":"accepted"})");
    decision.accept(9, {{QStringLiteral("since"), QStringLiteral("   ")},
                        {QStringLiteral("dose"), QStringLiteral(" 2 pufuri ")}});
    waitUntil([this] { return !decision.busy(); });
    const auto body = boost::json::parse(lastBody().toStdString()).as_object();
    EXPECT_EQ(body.at("answers"), (boost::json::object{{"dose", "2 pufuri"}}));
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
    EXPECT_TRUE(decision.error().isEmpty());
    EXPECT_TRUE(shown().isOpen());
}

} // namespace
} // namespace zivazivu::testing
