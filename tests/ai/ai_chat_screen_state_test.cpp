/*
 * Drives the AI chat's screen state against a fake HTTP server, a hand-advanced clock and a
 * scripted list of people. A typical test queues the server's replies, fills the composer and runs
 * a send to its end. It then checks three things that must agree: the requests that went out, the
 * messages in the session store, and what is left in the composer. Replies have to be queued
 * before the send that consumes them. Sends that the test must interrupt or feed midway are
 * started first and awaited at the end.
 */
#include "ai/ai_server_fixture.h"
#include "ai/chat/ai_chat_screen_state.h"
#include "ai/chat/chat_messages_model.h"
#include "ai/chat/chat_session_store.h"
#include "features/shell/person_switcher_state.h"
#include "features/shell/quick_capture_state.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/scripted_people.h"

#include <QSignalSpy>

namespace zivazivu::testing {
namespace {

const QString kStream = QStringLiteral("/ai/chat/stream");
const QString kUpload = QStringLiteral("/media/upload");

// Builds a profile with just the fields these tests compare. The name goes through fromUtf8, so
// Romanian letters survive, and a person is not primary unless the caller says so.
PatientProfile person(qint64 id, const char* name, bool primary = false) {
    PatientProfile profile;
    profile.id = id;
    profile.displayName = QString::fromUtf8(name);
    profile.isPrimary = primary;
    return profile;
}

// Makes an attachment whose bytes derive from its name, so two files with different names also
// differ in content. The bytes are plain text whatever the mime says.
PendingAttachment file(const char* name, const char* mime) {
    return PendingAttachment{PickedPayload{QByteArray("bytes of ") + name, QString::fromUtf8(name),
                                           QString::fromUtf8(mime)}};
}

// Wires a real screen state to its collaborators. Declaration order matters here: people and
// prompt take the address of preferences, so it stands before them, and state comes last so that
// it is destroyed before the store, people, prompt and clock it was built on.
class AiChatScreenStateTest : public AiServerTest {
protected:
    AiChatScreenStateTest()
        : people(scripted.services(), &preferences)
        , prompt(&preferences) {
        // The people are set before the state is built, so each test starts with Ana, id 101, as
        // the chat's person and Elena, id 102, as the other one.
        people.setProfilesForTesting({ana, elena}, ana);
        state = std::make_unique<AiChatScreenState>(store, people, prompt, clock);
    }

    QuickCaptureState& composer() { return *state->composer(); }

    // Replaces the composer's text as it is given, spaces included; trimming happens later, when
    // the question is sent.
    void type(const char* text) { composer().setText(QString::fromUtf8(text)); }

    // An answer that ends with its done event.
    void answerWith(const char* text, const char* proposals = "") {
        // The text is spliced into the JSON without escaping, so a quote or a backslash in it
        // would break the delta. The quota of 3 out of 50 keeps sending enabled for a following
        // question.
        std::vector<QByteArray> blocks{
            block("meta", R"({"conversation_id":"c1","quota":{"used":3,"limit":50}})"),
            block("delta", (QByteArray(R"({"text":")") + text + "\"}").constData())};
        // The proposal, when given, is one JSON object sent after the text and before the done
        // event. The empty default leaves the block out.
        if (*proposals)
            blocks.push_back(block("proposal", proposals));
        blocks.push_back(block("done", R"({"conversation_id":"c1"})"));
        answerStream(std::move(blocks));
    }

    // Holds the chat requests since the last server.reset(), oldest first, so streams()[0] is the
    // first question of the test or of the current loop round.
    std::vector<RecordedRequest> streams() const { return server.requestsTo("POST", kStream); }
    std::size_t uploads() const { return server.requestsTo("POST", kUpload).size(); }

    const PatientProfile ana = person(101, "Ana Popescu", true);
    const PatientProfile elena = person(102, "Elena Popescu");
    MemoryPreferencesStore preferences;
    ScriptedPeople scripted;
    ActiveProfileState people;
    AssistantPrompt prompt;
    ManualClock clock;
    ChatSessionStore store;
    // Held by pointer so that a test can destroy the state early, as if the chat were closed,
    // while the store and the people live on.
    std::unique_ptr<AiChatScreenState> state;
};

// With an empty composer text the message becomes a ready-made question whose wording depends on
// the number of files. Each file is uploaded separately and its id is passed along in media_ids.
TEST_F(AiChatScreenStateTest, FilesWithoutTextAreAskedAbout) {
    struct Case {
        QList<PendingAttachment> files;
        QString question;
    };
    const auto t = T();
    const Case cases[] = {
        {{file("reteta.pdf", "application/pdf")}, t->acsWhatDoYouSee(1)},
        {{file("a.png", "image/png"), file("b.jpg", "image/jpeg")}, t->acsWhatDoYouSee(2)},
    };
    // The fake ids run on across the cases: the first case uploads one file as 31, the second
    // uploads two as 32 and 33.
    qint64 nextId = 31;
    for (const Case& c : cases) {
        server.reset();
        // Without this the second case would continue the conversation that the first one opened
        // as c1.
        store.clearForNewConversation();
        for (qsizetype i = 0; i < c.files.size(); ++i) {
            const QByteArray media = QByteArray(R"({"id":)") + QByteArray::number(nextId + i) +
                                     R"(,"mime":"application/pdf"})";
            // One upload reply per file, all queued before the send. The mime in the reply is the
            // same for the images too, as these checks do not look at it.
            answer("POST", kUpload, media.constData());
        }
        answerWith("Văd o rețetă.");
        composer().setAttachments(c.files);
        syncWait(state->sendNow());
        // An ASSERT, because the next line indexes the first request and must not run on an empty
        // list.
        ASSERT_EQ(streams().size(), 1u);
        const auto body = boost::json::parse(streams()[0].body.toStdString()).as_object();
        EXPECT_EQ(QString::fromStdString(std::string(body.at("message").as_string())), c.question);
        EXPECT_EQ(body.at("media_ids").as_array().size(), static_cast<std::size_t>(c.files.size()));
        EXPECT_EQ(uploads(), static_cast<std::size_t>(c.files.size()));
        EXPECT_TRUE(composer().attachmentList().isEmpty());
        EXPECT_FALSE(state->sending());
        nextId += c.files.size();
    }
}

// Uploads come before the question, so a failed one stops the turn before anything reaches the
// chat or its message list. The retry starts from the kept text and files and does not reuse the
// id of the upload that had succeeded.
TEST_F(AiChatScreenStateTest, AFailedUploadKeepsTextAndFilesAndRetryUploadsAgain) {
    type("  Ce scrie aici?  ");
    composer().setAttachments({file("a.png", "image/png"), file("b.pdf", "application/pdf")});
    // The first file gets id 31 and the second fails with a 500, so the turn breaks with one
    // upload already done.
    answer("POST", kUpload, R"({"id":31,"mime":"image/png"})");
    answer("POST", kUpload, R"({"detail":"storage down"})", 500);
    syncWait(state->sendNow());
    EXPECT_TRUE(state->hasFailedTurn());
    EXPECT_TRUE(streams().empty()) << "the question never went out";
    EXPECT_TRUE(store.messages().empty());
    // The untrimmed text is kept exactly as typed. The trimmed form appears in the request body
    // alone, after the retry.
    EXPECT_EQ(composer().text(), u"  Ce scrie aici?  ");
    EXPECT_EQ(composer().attachmentList().size(), 2);
    EXPECT_FALSE(state->sending());

    answer("POST", kUpload, R"({"id":41,"mime":"image/png"})");
    answer("POST", kUpload, R"({"id":42,"mime":"application/pdf"})");
    answerWith("E o rețetă.");
    // Unlike sendNow, retry gives the test nothing to await, so its end has to be read from the
    // state.
    state->retry();
    // A recorded chat request is part of the condition because an idle state alone could also
    // describe the moment before the retry has got going.
    waitUntil([this] { return !state->sending() && !store.isStreaming() && !streams().empty(); });
    // Two uploads from the failed turn plus two from the retry. The ids sent below are 41 and 42,
    // and the earlier 31 is dropped.
    EXPECT_EQ(uploads(), 4u) << "both files are uploaded anew";
    const auto body = boost::json::parse(streams()[0].body.toStdString()).as_object();
    EXPECT_EQ(body.at("message").as_string(), "Ce scrie aici?");
    EXPECT_EQ(body.at("media_ids").as_array(), (boost::json::array{41, 42}));
    EXPECT_FALSE(state->hasFailedTurn());
    ASSERT_EQ(store.messages().size(), 2u);
    EXPECT_EQ(store.messages()[1].text, u"E o rețetă.");
}

// The refused question leaves the conversation as it was but stays in the
// composer, with the refusal said and the quota read again.
TEST_F(AiChatScreenStateTest, AQuotaRefusalKeepsTheQuestionToSendAndSaysWhy) {
    answer("POST", kStream, R"({"detail":{"code":"quota_exceeded"}})", 429);
    answer("GET", QStringLiteral("/ai/chat/quota"), R"({"used":50,"limit":50})");
    // The spy has to be connected before the send, since a notice emitted earlier would not be
    // recorded.
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    type("Ce medicamente iau?");
    syncWait(state->sendNow());
    EXPECT_TRUE(store.messages().empty());
    EXPECT_EQ(composer().text(), u"Ce medicamente iau?");
    EXPECT_FALSE(state->hasFailedTurn());
    EXPECT_FALSE(state->sending());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->acsAiFolositToateMesajeleDin());
    // The quota is read by a separate request that may land after the send has ended, so the test
    // waits for it. The reply of 50 used out of 50 is what makes it exhausted.
    waitUntil([this] { return state->quotaExhausted(); });
}

// The reaction depends on the code in the body and not on the status alone: this 403 becomes a
// failed turn that can be retried, while a 403 with profile_not_owned in the tests below reloads
// the people instead.
TEST_F(AiChatScreenStateTest, AnotherRefusalOrAnErrorBecomesTheFailedTurn) {
    answer("POST", kStream, R"({"detail":{"code":"forbidden"}})", 403);
    type("Ce medicamente iau?");
    syncWait(state->sendNow());
    EXPECT_TRUE(state->hasFailedTurn());
    // Here the question stays in the message list, whereas a quota refusal takes it out again.
    ASSERT_EQ(store.messages().size(), 1u) << "the unanswered question stays";
    EXPECT_TRUE(store.messages()[0].isUser());
    EXPECT_EQ(people.active()->id, 101) << "no recovery for another code";
}

// The server refuses the question because the chat's person is gone. The send then reloads the
// people, falls back to the account's own profile and hands the question back to the composer
// without repeating it.
TEST_F(AiChatScreenStateTest, APersonNoLongerInTheAccountGivesWayToTheOwnProfile) {
    people.setProfilesForTesting({ana, elena}, elena);
    ASSERT_EQ(state->chatPerson(), 102);
    answer("POST", kStream, R"({"detail":{"code":"profile_not_owned"}})", 403);
    type("Cum e tusea?");
    // The send is started without waiting for its end. It pauses on the list of people, which this
    // test itself answers further down, so a syncWait here would not return.
    auto sending = state->sendNow();
    // The pending list shows that the refusal has arrived and that the reload has been asked for.
    waitUntil([this] { return !scripted.lists.empty(); });
    // Elena is missing from the reloaded list, which leaves Ana, the primary profile, as the one
    // to fall back to.
    scripted.lists.front()->answer({ana});
    waitUntil([this] { return !state->sending(); });
    EXPECT_EQ(state->chatPerson(), 101);
    EXPECT_EQ(people.active()->id, 101);
    EXPECT_EQ(composer().text(), u"Cum e tusea?") << "the question is back in the composer";
    EXPECT_FALSE(state->hasFailedTurn());
    syncWait(std::move(sending));
}

// The send is paused on the people's reload when its screen state is destroyed. It must still run
// to its end, but it may not change the active person on behalf of a chat that is gone.
TEST_F(AiChatScreenStateTest, AChatClosedWhileThePeopleReloadChoosesNobody) {
    people.setProfilesForTesting({ana, elena}, elena);
    answer("POST", kStream, R"({"detail":{"code":"profile_not_owned"}})", 403);
    type("Cum e tusea?");
    auto sending = state->sendNow();
    waitUntil([this] { return !scripted.lists.empty(); });
    // Destroyed while the send is suspended, so whatever runs after the reload can no longer use
    // the state.
    state.reset();
    scripted.lists.front()->answer({ana});
    // The send outlives the state and is still awaited, so its last steps have run before the
    // checks below.
    syncWait(std::move(sending));
    ASSERT_EQ(people.profiles().size(), 1) << "the reload itself lands";
    // The reload delivers the shorter list, yet no activation was asked of the scripted people.
    EXPECT_TRUE(scripted.activated.empty());
}

// keyPressed returns whether the key was taken. A key that is not taken is left to the text field,
// which is how Shift+Enter can make a new line and how an Enter that ends an input method's
// composition sends nothing.
TEST_F(AiChatScreenStateTest, EnterSendsShiftEnterAndCompositionsDoNot) {
    struct Case {
        const char* name;
        int key;
        int modifiers;
        bool composing;
        bool taken;
        bool sends;
    };
    // The keypad's Enter carries KeypadModifier, so a plain comparison with NoModifier would miss
    // it. The third and fourth cases use the same key as the first and differ just in the modifier
    // or the composing flag.
    const Case cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, false, true, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, false, true, true},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, false, false, false},
        {"Enter ending a composition", Qt::Key_Return, Qt::NoModifier, true, false, false},
        {"another key", Qt::Key_A, Qt::NoModifier, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        store.clearForNewConversation();
        answerWith("Da.");
        type("Ce medicamente iau?");
        EXPECT_EQ(state->keyPressed(c.key, c.modifiers, c.composing), c.taken);
        // Sending goes on after keyPressed has returned, so the cases that send wait for the whole
        // turn. The others are counted at once.
        if (c.sends)
            waitUntil(
                [this] { return !state->sending() && !store.isStreaming() && !streams().empty(); });
        EXPECT_EQ(streams().size(), c.sends ? 1u : 0u);
    }
    // Spaces alone count as nothing to send: the key is taken, but no turn starts.
    type("   ");
    server.reset();
    EXPECT_TRUE(state->keyPressed(Qt::Key_Return, Qt::NoModifier, false))
        << "an Enter with nothing to send is still no new line";
    EXPECT_FALSE(state->sending());
}

// A new conversation begins while half of an answer has arrived. The rest of the old stream must
// neither bring messages back, nor set its conversation id, nor leave a failed turn behind.
TEST_F(AiChatScreenStateTest, AnAnswerCutShortByANewConversationStaysOutOfIt) {
    FakeReply reply;
    reply.headers = {{"Content-Type", "text/event-stream"}};
    reply.chunks.push_back(
        {std::chrono::milliseconds(0), block("meta", R"({"conversation_id":"c1"})")});
    reply.chunks.push_back({std::chrono::milliseconds(0), block("delta", R"({"text":"Iei "})")});
    // The pause of 300 ms keeps the stream open after the first piece of text, which gives the
    // test time to start the new conversation in between.
    reply.chunks.push_back(
        {std::chrono::milliseconds(300), block("delta", R"({"text":"Euthyrox"})")});
    reply.chunks.push_back({std::chrono::milliseconds(0), block("done")});
    server.enqueueReply("POST", kStream, std::move(reply));
    type("Ce medicamente iau?");
    auto sending = state->sendNow();
    // Waits for the answer's message to hold text, so the interruption falls after the first delta
    // and the meta event before it.
    waitUntil(
        [this] { return store.messages().size() == 2 && !store.messages()[1].text.isEmpty(); });
    state->newConversation();
    syncWait(std::move(sending));
    EXPECT_TRUE(store.messages().empty());
    // The meta event had announced c1, so an id left here would attach the next question to the
    // old conversation.
    EXPECT_FALSE(store.conversationId());
    EXPECT_FALSE(state->sending());
    EXPECT_FALSE(state->hasFailedTurn());
    EXPECT_EQ(state->messages()->rowCount(), 0);
}

// Nothing in this test calls sendNow: handing files to the prompt makes the state send by itself.
// With no text the question is the same ready-made one as for files picked in the composer.
TEST_F(AiChatScreenStateTest, AHandOffOfFilesWithoutTextIsSent) {
    answer("POST", kUpload, R"({"id":31,"mime":"image/jpeg"})");
    answerWith("E o alunită.");
    prompt.ask(QString(), {file("poza.jpg", "image/jpeg")});
    waitUntil([this] { return !streams().empty() && !state->sending() && !store.isStreaming(); });
    const auto body = boost::json::parse(streams()[0].body.toStdString()).as_object();
    const auto t = T();
    EXPECT_EQ(QString::fromStdString(std::string(body.at("message").as_string())),
              t->acsWhatDoYouSee(1));
    EXPECT_EQ(uploads(), 1u);
}

TEST_F(AiChatScreenStateTest, AQuestionNamingAnotherPersonAsksFirst) {
    // Staying sends on the current person and asks no more about Elena.
    int asked = 0;
    // The value passed to answerSwitch: 0 stays with the current person, 1 switches to the named
    // one, and -1 dismisses the question without sending.
    int reply = 0;
    // Queued, so the answer comes from the event loop after the signal's emission has returned, as
    // a tap in a dialog would. The lambda reads reply when it runs, so changing the variable
    // changes the next answer.
    QObject::connect(
        state.get(), &AiChatScreenState::switchAsked, state.get(),
        [&] {
            ++asked;
            state->answerSwitch(reply);
        },
        Qt::QueuedConnection);
    answerWith("Nu știu.");
    answerWith("Tot nu știu.");
    type("Cum se simte Elena?");
    syncWait(state->sendNow());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(people.active()->id, 101);
    // Elenei is an inflected form of the same name. It is recognised too, as the third question
    // shows, so the silence here comes from the earlier refusal to switch.
    type("Elenei i-e mai bine?");
    syncWait(state->sendNow());
    EXPECT_EQ(asked, 1) << "a declined person is not proposed again";
    EXPECT_EQ(streams().size(), 2u);

    // After a change of person the question comes again; switching sends
    // the question, with its file, in the new person's new conversation.
    people.setProfilesForTesting({ana, elena, person(103, "Ion Popescu")},
                                 person(103, "Ion Popescu"));
    // The change to a third person has cleared the remembered refusal, so naming Elena asks again,
    // and this time the answer is to switch.
    reply = 1;
    answer("POST", kUpload, R"({"id":31,"mime":"image/jpeg"})");
    answerWith("Elena e bine.");
    type("Ce a zis medicul Elenei?");
    composer().setAttachments({file("poza.jpg", "image/jpeg")});
    syncWait(state->sendNow());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(people.active()->id, 102);
    EXPECT_EQ(state->chatPerson(), 102);
    // Two questions went out on Ana's chat, so the one sent after the switch is at index 2.
    ASSERT_EQ(streams().size(), 3u);
    const auto body = boost::json::parse(streams()[2].body.toStdString()).as_object();
    EXPECT_FALSE(body.contains("conversation_id")) << "a new conversation";
    EXPECT_EQ(body.at("media_ids").as_array(), (boost::json::array{31}));

    // A dismissed question sends nothing and keeps what was typed.
    reply = -1;
    // Elena is active by now, which makes Ana the other person in this question.
    type("Și Ana?");
    syncWait(state->sendNow());
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(streams().size(), 3u);
    EXPECT_EQ(composer().text(), u"Și Ana?");
}

// A later check-in from the answer of this question.
constexpr const char* kLater =
    R"({"id":7,"kind":"symptom_update","title":"Tuse","payload":{"timing":"later","name":"Tuse"}})";

// The check-in waits as pendingLater once its answer has ended and moves to laterCheckin when the
// timer fires. The clock is manual, so the limit can be tested to the second: nothing at 119,
// shown at 119 + 1 = 120.
TEST_F(AiChatScreenStateTest, ALaterCheckInComesTwoMinutesAfterItsAnswer) {
    answerWith("Notez.", kLater);
    type("Tușesc de două zile");
    syncWait(state->sendNow());
    ASSERT_TRUE(state->pendingLater());
    EXPECT_EQ(state->pendingLater()->id, 7);
    EXPECT_TRUE(state->checkinTimerRunning());
    clock.advance(std::chrono::seconds(119));
    EXPECT_FALSE(state->laterCheckin());
    clock.advance(std::chrono::seconds(1));
    ASSERT_TRUE(state->laterCheckin());
    EXPECT_EQ(state->laterCheckin()->id, 7);
    EXPECT_FALSE(state->checkinTimerRunning());
}

// The countdown does not resume where it stopped. It is cancelled at 100 seconds by a new question
// and begins again with the full two minutes when that answer ends, although the second answer
// brings no proposal of its own.
TEST_F(AiChatScreenStateTest, ANewQuestionCancelsTheCheckInTimerUntilItsAnswerEnds) {
    answerWith("Notez.", kLater);
    type("Tușesc de două zile");
    syncWait(state->sendNow());
    clock.advance(std::chrono::seconds(100));

    FakeReply reply;
    reply.headers = {{"Content-Type", "text/event-stream"}};
    reply.chunks.push_back({std::chrono::milliseconds(0), block("delta", R"({"text":"Bine."})")});
    // The done event comes 200 ms after the text, so there is a moment in which the stream is open
    // and the stopped timer can be observed.
    reply.chunks.push_back({std::chrono::milliseconds(200), block("done")});
    server.enqueueReply("POST", kStream, std::move(reply));
    type("Și acum?");
    auto sending = state->sendNow();
    waitUntil([this] { return store.isStreaming(); });
    EXPECT_FALSE(state->checkinTimerRunning()) << "cancelled while the answer streams";
    // 100 + 60 = 160 seconds have passed since the first answer, so a timer that had kept running
    // would have fired.
    clock.advance(std::chrono::seconds(60));
    EXPECT_FALSE(state->laterCheckin());
    syncWait(std::move(sending));
    EXPECT_TRUE(state->checkinTimerRunning()) << "started anew for the open check-in";
    clock.advance(std::chrono::seconds(119));
    EXPECT_FALSE(state->laterCheckin());
    clock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(state->laterCheckin());
}

// The timer keeps no verdict from when it was started: on firing, the proposal's current status
// decides, and an accepted one is neither shown nor left pending.
TEST_F(AiChatScreenStateTest, ACheckInNoLongerOpenWhenTheTimerFiresIsNotShown) {
    answerWith("Notez.", kLater);
    type("Tușesc");
    syncWait(state->sendNow());
    // This is a copy, so changing its status affects the store only through updateProposal. The
    // proposal hangs on message 1, the answer, after the question at 0.
    ChatProposal answered = store.messages()[1].proposals.front();
    answered.status = QStringLiteral("accepted");
    store.updateProposal(answered);
    clock.advance(std::chrono::seconds(120));
    EXPECT_FALSE(state->laterCheckin());
    EXPECT_FALSE(state->pendingLater());
}

// The screen is kept while the settings change the language: the empty
// chat's words follow at once.
TEST_F(AiChatScreenStateTest, AChangeOfLanguageRewritesTheEmptyChatsWords) {
    // The locale is shared by the whole test program, so the one found here is put back at the
    // end. The checks in between are EXPECTs, which do not leave the test early and so cannot skip
    // that step.
    const QLocale before = CurrentLocale::get();
    CurrentLocale::set(QStringLiteral("ro"), {});
    const QString romanian = state->emptyText();
    QSignalSpy changed(state.get(), &AiChatScreenState::changed);
    CurrentLocale::set(QStringLiteral("ar"), {});
    // At least one signal is required, and several are accepted, because the views need just to be
    // told to read the words again.
    EXPECT_GE(changed.count(), 1);
    EXPECT_NE(state->emptyText(), romanian);
    CurrentLocale::set(before);
}

TEST_F(AiChatScreenStateTest, TheQuotaLineDisablesSendingAtTheLimit) {
    // The quota arrives in the meta event of an answer that still comes through, so the limit
    // affects the next question and not this one.
    answerStream({block("meta", R"({"conversation_id":"c1","quota":{"used":50,"limit":50}})"),
                  block("delta", R"({"text":"Da."})"), block("done")});
    type("Ce medicamente iau?");
    syncWait(state->sendNow());
    EXPECT_TRUE(state->quotaExhausted());
    EXPECT_FALSE(state->quotaText().isEmpty());
    // Text is typed first so that an empty composer cannot be the reason for canSend being false.
    type("Încă una");
    EXPECT_FALSE(state->canSend());
}

// Opening a conversation is skipped when it is already the current one and has messages. The id
// alone is not enough, or a conversation whose load had failed could not be opened again.
TEST_F(AiChatScreenStateTest, OpeningTheOpenConversationDoesNotReloadIt) {
    const QString history = QStringLiteral("/rag/chat/conversations/c1/messages");
    answer("GET", history, R"([{"role":"user","text":"Ce iau?"},{"text":"Euthyrox."}])");
    syncWait(state->openNow(QStringLiteral("c1")));
    ASSERT_EQ(store.messages().size(), 2u);
    syncWait(state->openNow(QStringLiteral("c1")));
    EXPECT_EQ(server.requestsTo("GET", history).size(), 1u);

    // Emptied (as a failed load leaves it), the same conversation loads again.
    store.setConversationId(QStringLiteral("c2"));
    // Going to c2 and back leaves c1 as the current id with no messages.
    store.setConversationId(QStringLiteral("c1"));
    // One message instead of two, so the size checked below proves that the list came from this
    // second load.
    answer("GET", history, R"([{"role":"user","text":"Ce iau?"}])");
    syncWait(state->openNow(QStringLiteral("c1")));
    EXPECT_EQ(server.requestsTo("GET", history).size(), 2u);
    EXPECT_EQ(store.messages().size(), 1u);
}

// The chat is emptied only if the deleted id is the open one, so c2 goes first and must leave both
// messages of c1 in place.
TEST_F(AiChatScreenStateTest, DeletingTheOpenConversationEmptiesTheChat) {
    answer("GET", QStringLiteral("/rag/chat/conversations/c1/messages"),
           R"([{"role":"user","text":"Ce iau?"},{"text":"Euthyrox."}])");
    syncWait(state->openNow(QStringLiteral("c1")));
    answer("DELETE", QStringLiteral("/rag/chat/conversations/c2"), nullptr, 204);
    syncWait(state->deleteNow(QStringLiteral("c2")));
    EXPECT_EQ(store.messages().size(), 2u) << "another conversation went";
    answer("DELETE", QStringLiteral("/rag/chat/conversations/c1"), nullptr, 204);
    syncWait(state->deleteNow(QStringLiteral("c1")));
    EXPECT_TRUE(store.messages().empty());
    EXPECT_FALSE(store.conversationId());
    EXPECT_TRUE(state->empty());
}

// What belongs to a person goes with the change: the messages and the picked files. The typed text
// names no owner and stays.
TEST_F(AiChatScreenStateTest, AChangeOfPersonEmptiesTheChatAndItsFiles) {
    answerWith("Da.");
    type("Ce iau?");
    syncWait(state->sendNow());
    composer().setAttachments({file("a.png", "image/png")});
    type("Încă ceva");
    // The list is set again with the same active person, so an update of the people alone must not
    // be taken for a change of person.
    people.setProfilesForTesting({ana, elena}, ana);
    EXPECT_EQ(store.messages().size(), 2u) << "the same person changes nothing";

    people.setProfilesForTesting({ana, elena}, elena);
    EXPECT_EQ(state->chatPerson(), 102);
    EXPECT_TRUE(store.messages().empty());
    EXPECT_TRUE(composer().attachmentList().isEmpty());
    EXPECT_EQ(composer().text(), u"Încă ceva") << "the typed text stays";
    // The new person's conversations are fetched in the background. The query is checked because a
    // list for Ana, id 101, may have been asked for earlier at the same path.
    waitUntil([this] {
        for (const RecordedRequest& request :
             server.requestsTo("GET", QStringLiteral("/rag/chat/conversations/"))) {
            if (request.rawQuery.contains("profile_id=102"))
                return true;
        }
        return false;
    });
}

// A sign-out empties the people; a list asked for then would go out
// without a token.
TEST_F(AiChatScreenStateTest, ASignOutAsksForNoConversationList) {
    syncWait(people.clear());
    EXPECT_FALSE(state->chatPerson().has_value());
    EXPECT_TRUE(state->conversations().isEmpty());
    // Coming back from nobody to Ana counts as a change of person, so her list is asked for.
    people.setProfilesForTesting({ana}, ana);
    const QString list = QStringLiteral("/rag/chat/conversations/");
    waitUntil([&] { return !server.requestsTo("GET", list).empty(); });
    const std::vector<RecordedRequest> asked = server.requestsTo("GET", list);
    // The count covers the whole test, so a request made during the sign-out would show up here as
    // a second one.
    ASSERT_EQ(asked.size(), 1u) << "only the list of the person who came back";
    EXPECT_TRUE(asked.front().rawQuery.contains("profile_id=101"));
}

// With no active person the chat's pill names the preferred one (the
// sidebar's block keeps to the active person), and the account's own word
// only when the account has nobody.
TEST(ChatProfilePill, WithoutAnActivePersonItNamesThePreferredOne) {
    // This test uses the shared instance, since the pills are built without being given a people
    // state. Its contents would carry over to later tests, so the last line empties it.
    ActiveProfileState& shared = ActiveProfileState::instance();
    const PatientProfile ana = person(101, "Ana Popescu", true);
    const PatientProfile elena = person(102, "Elena Popescu");
    PersonSwitcherState pill;
    pill.setProperty("orPreferred", true);
    PersonSwitcherState sidebar;
    // A null shown means that the pill has no person. In the second case Elena is listed first but
    // Ana is primary, so taking the first of the list would give the wrong name.
    const struct {
        const char* name;
        QList<PatientProfile> people;
        std::optional<PatientProfile> active;
        const char* shown;
        bool sidebarHasPerson;
    } cases[] = {
        {"active", {ana, elena}, elena, "Elena Popescu", true},
        {"none active", {elena, ana}, std::nullopt, "Ana Popescu", false},
        {"nobody", {}, std::nullopt, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shared.setProfilesForTesting(c.people, c.active);
        EXPECT_EQ(pill.hasPerson(), c.shown != nullptr);
        // A missing person's name is not compared, as fromUtf8 on a null pointer would give an
        // empty string and not the account's own word.
        if (c.shown) {
            EXPECT_EQ(pill.name(), QString::fromUtf8(c.shown));
        }
        EXPECT_EQ(sidebar.hasPerson(), c.sidebarHasPerson);
    }
    shared.setProfilesForTesting({}, std::nullopt);
}

} // namespace
} // namespace zivazivu::testing
