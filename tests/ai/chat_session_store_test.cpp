/*
 * Drives the chat store through whole turns against the scripted server: a question is sent, the
 * events of the stream build up the answer, and the store's messages, conversation id and quota
 * are compared with what should remain. An answer that is cut short after a conversation is known
 * leads to a reload of its history, which can replace the local messages. Several cases change the
 * store while a send is still running and then wait for that send, which must end as interrupted
 * and leave nothing behind.
 */
#include "ai/ai_server_fixture.h"
#include "ai/chat/chat_session_store.h"
#include "core/auth/firebase_auth_service.h"
#include "core/network/http_failure.h"
#include "l10n/t.h"

#include <QEventLoop>
#include <QTimer>

namespace zivazivu::testing {
namespace {

const QString kStream = QStringLiteral("/ai/chat/stream");
const QString kHistory = QStringLiteral("/rag/chat/conversations/c1/messages");

class ChatSessionStoreTest : public AiServerTest {
protected:
    // Records the text of the last answer at each change, so that a test can compare the steps a
    // view would show. Changes while the list is empty or ends in a question are left out.
    ChatSessionStoreTest() {
        QObject::connect(&store, &ChatSessionStore::changed, [this] {
            if (!store.messages().empty() && !store.messages().back().isUser())
                shownAnswers.push_back(store.messages().back().text);
        });
    }

    QCoro::Task<ChatMessage> send(const char* text = "Ce medicamente iau?") {
        return store.sendStreaming(QString::fromUtf8(text), {}, {});
    }

    // A stream that sends these blocks and then stays open.
    void answerAndHold(std::vector<QByteArray> blocks) {
        FakeReply reply;
        reply.headers = {{"Content-Type", "text/event-stream"}};
        for (QByteArray& data : blocks)
            reply.chunks.push_back({std::chrono::milliseconds(0), std::move(data)});
        // The last chunk is ten minutes away, so the stream outlasts the test, which has to end it
        // by a pause or by leaving the conversation before it waits for the send.
        reply.chunks.push_back({std::chrono::minutes(10), block("done")});
        server.enqueueReply("POST", kStream, std::move(reply));
    }

    // Counts only the history requests for conversation c1.
    std::size_t historyRequests() const { return server.requestsTo("GET", kHistory).size(); }

    ChatSessionStore store;
    std::vector<QString> shownAnswers;
};

// Runs the task to its end and tells whether it threw E or a type derived from it. A normal return
// and an exception of another type both give false.
template <class E> bool failsWith(QCoro::Task<ChatMessage> task) {
    try {
        syncWait(std::move(task));
    } catch (const E&) {
        return true;
    } catch (...) {
    }
    return false;
}

TEST_F(ChatSessionStoreTest, ACompleteAnswerGrowsDeltaByDelta) {
    answerStream(
        {block(
             "meta",
             R"({"conversation_id":"c1","user_message_id":"m1","quota":{"used":43,"limit":50},"profile_id":101})"),
         block("delta", R"({"text":"Iei "})"), block("citation", R"({"n":1,"reference":"r"})"),
         block("delta", R"({"text":"Euthyrox"})"), block("delta", R"({"text":"."})"),
         block("proposal", R"({"id":9,"kind":"measurement"})"),
         block("done", R"({"conversation_id":"c1"})")});
    const ChatMessage answer = syncWait(send());
    EXPECT_EQ(answer.text, u"Iei Euthyrox.");
    EXPECT_FALSE(answer.interrupted);
    ASSERT_EQ(answer.citations.size(), 1u);
    ASSERT_EQ(answer.proposals.size(), 1u);
    EXPECT_EQ(store.conversationId(), u"c1");
    EXPECT_EQ(store.quota(), (ChatQuota{43, 50}));
    ASSERT_EQ(store.messages().size(), 2u);
    EXPECT_EQ(store.messages()[0].id, u"m1");
    EXPECT_EQ(store.messages()[0].conversationId, u"c1");
    EXPECT_EQ(store.messages()[1], answer);
    EXPECT_FALSE(store.isStreaming());
    // The first two entries are the answer while still empty, then comes one for each delta, then
    // one more with the full text. The citation between the deltas adds none, since "Iei " appears
    // once.
    EXPECT_EQ(shownAnswers, (std::vector<QString>{u""_qs, u""_qs, u"Iei "_qs, u"Iei Euthyrox"_qs,
                                                  u"Iei Euthyrox."_qs, u"Iei Euthyrox."_qs}));
    // A stream that ends with done needs no reload.
    EXPECT_EQ(historyRequests(), 0u);
}

// The conversation, its messages, drafts, quota and person are the
// account's: a sign-out leaves the store as a new one is.
TEST_F(ChatSessionStoreTest, ASignOutForgetsTheAccountsConversation) {
    answerStream({block("meta", R"({"conversation_id":"c1","quota":{"used":43,"limit":50}})"),
                  block("delta", R"({"text":"Iei Euthyrox."})"),
                  block("done", R"({"conversation_id":"c1"})")});
    // Everything the sign-out must clear gets a value first, the person, the turn with its quota
    // and a draft; on an untouched store the checks below would prove nothing.
    store.switchProfile(101);
    syncWait(send());
    store.setDraft(9, QStringLiteral("value"), QStringLiteral("120"));
    ASSERT_EQ(store.conversationId(), u"c1");
    ASSERT_FALSE(store.messages().empty());

    Q_EMIT FirebaseAuthService::instance().signedOut();
    EXPECT_FALSE(store.conversationId());
    EXPECT_TRUE(store.messages().empty());
    EXPECT_FALSE(store.quota());
    EXPECT_FALSE(store.profileId());
    EXPECT_TRUE(store.draft(9, QStringLiteral("value")).isEmpty());
}

TEST_F(ChatSessionStoreTest, ACutAnswerIsMarkedAndReloaded) {
    struct Case {
        const char* name;
        const char* serverAnswer;
        const char* shown;
        bool marked;
    };
    // Outer spaces do not count when the texts are compared: the padded answer is the same one, so
    // it stays marked as interrupted, yet it is shown with its spaces. A longer text means that
    // the server has more than was received, so the mark goes.
    const Case cases[] = {
        {"server kept the same", " Iei Euthyrox ", " Iei Euthyrox ", true},
        {"server kept more", "Iei Euthyrox dimineața.", "Iei Euthyrox dimineața.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start without the requests of the one before, or the count of one history
        // request would not hold.
        server.reset();
        store.clearForNewConversation();
        // No done event ends this stream, which is what makes the answer a cut one.
        answerStream({block("meta", R"({"conversation_id":"c1"})"),
                      block("delta", R"({"text":"Iei "})"),
                      block("delta", R"({"text":"Euthyrox"})")});
        const QByteArray history =
            QByteArray(R"([{"role":"user","text":"q"},{"text":")") + c.serverAnswer + R"("}])";
        answer("GET", kHistory, history.constData());
        const ChatMessage finished = syncWait(send());
        // The returned message is the local one, with the text received so far and the mark. The
        // reloaded version is found only in the store's messages.
        EXPECT_TRUE(finished.interrupted);
        EXPECT_EQ(finished.text, u"Iei Euthyrox");
        EXPECT_EQ(historyRequests(), 1u);
        ASSERT_EQ(store.messages().size(), 2u);
        EXPECT_EQ(store.messages()[1].text, QString::fromUtf8(c.shown));
        EXPECT_EQ(store.messages()[1].interrupted, c.marked);
    }
}

TEST_F(ChatSessionStoreTest, OutcomesWithoutText) {
    store.setConversationId(QStringLiteral("c1"));

    // A stream that closes without any event leaves an empty interrupted answer.
    answerStream({});
    answer("GET", kHistory, R"([])");
    const ChatMessage empty = syncWait(send());
    EXPECT_TRUE(empty.interrupted);
    EXPECT_EQ(empty.text, u"");
    EXPECT_EQ(historyRequests(), 1u);

    // Only an error event: the placeholder goes, the question stays.
    answerStream({block("error", R"({"message":"model down"})")});
    try {
        syncWait(send("a doua"));
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        // The caller gets the localized text, not the server's own "model down".
        EXPECT_EQ(QString::fromUtf8(e.what()), T()->acaEroare());
    }
    ASSERT_FALSE(store.messages().empty());
    EXPECT_EQ(store.messages().back().text, u"a doua");

    // A network failure before any text: the same. Every attempt is closed
    // unanswered, since Qt resends a request whose connection closes before
    // the answer; a cut after the headers is not reliably reported by Qt.
    server.setReply("POST", kStream, FakeReply{.ending = FakeReply::Ending::CloseBeforeAnswer});
    EXPECT_TRUE(failsWith<HttpFailure>(send("a treia")));
    EXPECT_EQ(store.messages().back().text, u"a treia");

    // A refused quota takes the question away too.
    const std::size_t before = store.messages().size();
    answer("POST", kStream, R"({"detail":{"code":"token_budget_exceeded"}})", 429);
    EXPECT_TRUE(failsWith<ChatQuotaException>(send("a patra")));
    EXPECT_EQ(store.messages().size(), before);
    EXPECT_FALSE(store.isStreaming());
}

TEST_F(ChatSessionStoreTest, AnErrorAfterTextKeepsTheTextInterrupted) {
    answerStream({block("meta", R"({"conversation_id":"c1"})"),
                  block("delta", R"({"text":"Parțial"})"), block("error")});
    answer("GET", kHistory, R"([])");
    // Some text arrived before the error event, so the send returns the message instead of
    // throwing as it does for an error alone.
    const ChatMessage finished = syncWait(send());
    EXPECT_EQ(finished.text, u"Parțial");
    EXPECT_TRUE(finished.interrupted);
}

TEST_F(ChatSessionStoreTest, TheConversationIdComesFromMetaOrDone) {
    // With no meta event, the id is taken from done.
    answerStream({block("delta", R"({"text":"a"})"), block("done", R"({"conversation_id":"c7"})")});
    syncWait(send());
    EXPECT_EQ(store.conversationId(), u"c7");

    store.clearForNewConversation();
    // A meta event settles the id even when it carries none: the id becomes an empty text, and the
    // c8 of the done event is not used.
    answerStream({block("meta", R"({"user_message_id":"1"})"), block("delta", R"({"text":"a"})"),
                  block("done", R"({"conversation_id":"c8"})")});
    syncWait(send());
    EXPECT_EQ(store.conversationId(), u"");
}

TEST_F(ChatSessionStoreTest, APauseCutsTheAnswerAndResumeReloads) {
    store.setConversationId(QStringLiteral("c1"));
    answerAndHold({block("meta", R"({"conversation_id":"c1"})")});
    auto sending = send();
    // The request has to reach the server before the pause, so that there is a stream to cut.
    ASSERT_TRUE(server.waitForRequests(1));
    // An inactive app may still be visible, so the stream goes on; only the hidden state cuts it.
    store.didChangeAppLifecycleState(Qt::ApplicationInactive);
    EXPECT_TRUE(store.isStreaming());
    store.didChangeAppLifecycleState(Qt::ApplicationHidden);
    EXPECT_TRUE(failsWith<ChatStreamInterrupted>(std::move(sending)));
    // No text had arrived, so the placeholder goes and the question stays until the reload brings
    // the answer.
    ASSERT_EQ(store.messages().size(), 1u);
    EXPECT_TRUE(store.messages()[0].isUser());

    answer("GET", kHistory, R"([{"role":"user","text":"q"},{"text":"răspuns"}])");
    // Becoming active starts the reload without handing out a task, so its result has to be polled
    // for.
    store.didChangeAppLifecycleState(Qt::ApplicationActive);
    waitUntil([&] { return store.messages().size() == 2; });
    EXPECT_FALSE(store.messages()[1].interrupted);
}

TEST_F(ChatSessionStoreTest, OneAnswerAtATime) {
    // With no blocks the first answer stays an empty placeholder. Together with its question that
    // makes two messages, and the refused second send must add none.
    answerAndHold({});
    auto first = send();
    try {
        syncWait(send("al doilea"));
        ADD_FAILURE() << "no failure";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), T()->cssUnRaspunsEDejaIn());
    }
    EXPECT_EQ(store.messages().size(), 2u);
    // Has no effect while an answer is under way: the question and its placeholder both stay.
    store.dropUnansweredUserMessage();
    EXPECT_EQ(store.messages().size(), 2u);
    // Ends the held stream; without this the first send would wait for the chunk ten minutes away.
    store.clearForNewConversation();
    EXPECT_TRUE(failsWith<ChatStreamInterrupted>(std::move(first)));
}

TEST_F(ChatSessionStoreTest, LeavingTheConversationDropsTheAnswerInFlight) {
    // Three ways of leaving c1 in the middle of an answer: opening another conversation, starting
    // a new one and switching the person. Each must empty the list at once.
    const std::function<void(ChatSessionStore&)> leaves[] = {
        [](ChatSessionStore& s) { s.setConversationId(QStringLiteral("c2")); },
        [](ChatSessionStore& s) { s.clearForNewConversation(); },
        [](ChatSessionStore& s) { s.switchProfile(103); },
    };
    for (const auto& leave : leaves) {
        server.reset();
        store.setConversationId(QStringLiteral("c1"));
        answerAndHold(
            {block("meta", R"({"conversation_id":"c1"})"), block("delta", R"({"text":"Pe "})")});
        auto sending = send();
        // Waits for the delta to be applied, so that what gets dropped is an answer with text,
        // which a mere cut would have kept.
        waitUntil([&] { return !shownAnswers.empty() && shownAnswers.back() == u"Pe "; });
        leave(store);
        EXPECT_FALSE(store.isStreaming());
        EXPECT_TRUE(store.messages().empty());
        EXPECT_TRUE(failsWith<ChatStreamInterrupted>(std::move(sending)));
        // Checked again once the send has ended, since its late cleanup must not put the question
        // or the partial answer back.
        EXPECT_TRUE(store.messages().empty());
        // An answer dropped by leaving is not reloaded, unlike one that was cut.
        EXPECT_EQ(historyRequests(), 0u);
    }
}

TEST_F(ChatSessionStoreTest, AHistoryThatLandsLateChangesNothing) {
    // A reload still under way when the next question streams.
    store.setConversationId(QStringLiteral("c1"));
    FakeReply slowHistory;
    slowHistory.headers = {{"Content-Type", "application/json"}};
    // The delay keeps the history request open while the next question is sent.
    slowHistory.delayBeforeHeaders = std::chrono::milliseconds(100);
    slowHistory.body = R"([{"role":"user","text":"vechi"}])";
    server.enqueueReply("GET", kHistory, slowHistory);
    // Starts as true, so the false expected below can only come from the reload.
    bool reloaded = true;
    // The task starts as soon as the lambda is called, so the reload is under way before the send.
    // The store and the result are passed as arguments and not captured, because the lambda object
    // is gone after this statement while the coroutine still runs.
    auto reload = [](ChatSessionStore& s, bool& result) -> QCoro::Task<void> {
        result = co_await s.reloadAfterInterruption();
    }(store, reloaded);
    answerAndHold({block("delta", R"({"text":"nou"})")});
    auto sending = send();
    syncWait(std::move(reload));
    // The reload reports that it changed nothing: "vechi" is discarded, and the new question and
    // its answer remain.
    EXPECT_FALSE(reloaded);
    ASSERT_EQ(store.messages().size(), 2u);
    EXPECT_EQ(store.messages()[0].text, u"Ce medicamente iau?");
    store.clearForNewConversation();
    EXPECT_TRUE(failsWith<ChatStreamInterrupted>(std::move(sending)));

    // A first load for a conversation no longer open.
    store.setConversationId(QStringLiteral("c1"));
    server.enqueueReply("GET", kHistory, slowHistory);
    auto loading = store.loadInitial();
    // The switch happens while the history of c1 is still delayed, so its message must not appear
    // under c2.
    store.setConversationId(QStringLiteral("c2"));
    syncWait(std::move(loading));
    EXPECT_TRUE(store.messages().empty());
    EXPECT_EQ(store.conversationId(), u"c2");
}

TEST_F(ChatSessionStoreTest, LoadInitialTakesTheConversationOrRecordsTheFailure) {
    store.setConversationId(QStringLiteral("c1"));
    answer("GET", kHistory, R"({"items":[{"conversation_id":"c1","role":"user","text":"q"}]})");
    syncWait(store.loadInitial());
    EXPECT_EQ(store.messages().size(), 1u);
    EXPECT_FALSE(store.loadError());

    // A failed load does not throw: the store records the error and empties the list instead of
    // keeping the message loaded before.
    answer("GET", kHistory, R"({"error":"x"})", 500);
    syncWait(store.loadInitial());
    EXPECT_TRUE(store.messages().empty());
    EXPECT_TRUE(store.loadError());
}

TEST_F(ChatSessionStoreTest, UpdateProposalChangesTheOlderMessageOnly) {
    // Both turns bring a proposal with the id 4, so the answers at positions 1 and 3 hold the same
    // id. The update must stop at the earlier one.
    for (int turn = 0; turn < 2; ++turn) {
        answerStream({block("delta", R"({"text":"x"})"),
                      block("proposal", R"({"id":4,"title":"TA"})"),
                      block("done", R"({"conversation_id":"c1"})")});
        syncWait(send());
    }
    ChatProposal accepted = store.messages()[1].proposals[0];
    accepted.status = QStringLiteral("accepted");
    store.updateProposal(accepted);
    EXPECT_EQ(store.messages()[1].proposals[0].status, u"accepted");
    EXPECT_EQ(store.messages()[3].proposals[0].status, u"proposed");
}

TEST_F(ChatSessionStoreTest, SwitchingToTheSamePersonKeepsTheConversation) {
    store.switchProfile(101);
    store.setConversationId(QStringLiteral("c1"));
    // The person is already 101, so nothing is cleared; the switch to 102 below does drop the
    // conversation.
    store.switchProfile(101);
    EXPECT_EQ(store.conversationId(), u"c1");
    store.switchProfile(102);
    EXPECT_FALSE(store.conversationId());
    EXPECT_EQ(store.profileId(), 102);
}

} // namespace
} // namespace zivazivu::testing
