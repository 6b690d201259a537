// A conversation with the stand-in AI server through the chat's own store,
// as the running application holds one: two turns about Ana Popescu's
// record, a measurement accepted into it, and every fault the stand-in's
// control route can set.
#include "ai/chat/ai_chat_screen_state.h"
#include "ai/chat/chat_session_store.h"
#include "ai/net/sse_event.h"
#include "ai/services/ai_chat_api.h"
#include "core/clock.h"
#include "core/network/dio_client.h"
#include "core/network/http_failure.h"
#include "features/shell/quick_capture_state.h"
#include "l10n/t.h"
#include "services/media_api.h"
#include "services/standin_round_trip_fixture.h"
#include "state/active_profile_state.h"
#include "state/locale_provider.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/sync_wait.h"

#include <QBuffer>
#include <QEventLoop>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

class AssistantPeer : public StandinRoundTrip {
protected:
    // Waits for the control route's reply, so the fault is in place before the next question
    // leaves.
    static void setFault(const char* fault) {
        syncWait(DioClient::aiInstance().post(QStringLiteral("/_standin/ai/fault"),
                                              boost::json::value{{"fault", fault}}));
    }

    // Sends the question without attachments. A QCoro task starts running when it is made, so the
    // question is already under way before the task is awaited; the silence check below depends on
    // that.
    QCoro::Task<ChatMessage> ask(const char* question) {
        return store.sendStreaming(QString::fromUtf8(question), {}, {});
    }

    ChatSessionStore store;
};

// A one-page PDF holding the text, as a lab's report would.
QByteArray pdfSaying(const QString& text) {
    // The painter and then the writer are destroyed at the end of the inner block, which is what
    // finishes the PDF; bytes read earlier would lack its end. At the writer's default 1200 dots
    // per inch, the point 400, 800 lies a third of an inch from the left and two thirds from the
    // top.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Noto Sans"), 14));
        painter.drawText(QPointF(400, 800), text);
    }
    return buffer.data();
}

// Gives back a copy of the exception when it is an E. Both a normal answer and a failure of
// another type give nullopt, so a test that demands a value rejects either.
template <class E> std::optional<E> failureOf(QCoro::Task<ChatMessage> task) {
    try {
        syncWait(std::move(task), std::chrono::seconds(20));
    } catch (const E& e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

TEST_F(AssistantPeer, TwoTurnsAboutTheRecordKeepTheirConversation) {
    store.switchProfile(101);
    const ChatMessage first = syncWait(ask("Ce medicamente iau?"), std::chrono::seconds(20));
    EXPECT_FALSE(first.interrupted);
    EXPECT_TRUE(first.text.contains(u"Levotiroxină"));
    EXPECT_TRUE(first.text.contains(u"Sumatriptan"));
    ASSERT_FALSE(first.citations.empty());
    // The address is complete with its host, not a bare path, so it can be opened as it stands.
    EXPECT_TRUE(first.citations[0].url->startsWith(u"http://127.0.0.1:"));
    ASSERT_TRUE(store.conversationId());
    const QString conversation = *store.conversationId();
    EXPECT_EQ(store.quota()->limit, 50);

    // The question names no medicine. A dose can only be answered from the turn before, which
    // shows that the conversation went along with it.
    const ChatMessage followUp = syncWait(ask("Și doza?"), std::chrono::seconds(20));
    EXPECT_TRUE(followUp.text.contains(u"75 mcg"));
    EXPECT_EQ(store.conversationId(), conversation);

    // A second store that knows nothing but the id must get the conversation from the server: two
    // questions and two answers make 4 messages, with the follow-up's answer at index 3.
    ChatSessionStore reopened;
    reopened.setConversationId(conversation);
    syncWait(reopened.loadInitial());
    ASSERT_EQ(reopened.messages().size(), 4u);
    EXPECT_EQ(reopened.messages()[3].text, followUp.text);

    const ChatMessage english = syncWait(ask("What are my allergies?"), std::chrono::seconds(20));
    EXPECT_TRUE(english.text.contains(u"allergies"));
    EXPECT_TRUE(english.text.contains(u"Penicilin"));
}

TEST_F(AssistantPeer, AnAcceptedMeasurementLandsInTheRecord) {
    const ChatMessage answer =
        syncWait(ask("Tensiunea mea e 131/86 azi dimineață"), std::chrono::seconds(20));
    ASSERT_EQ(answer.proposals.size(), 1u);
    const ChatProposal& proposal = answer.proposals[0];
    EXPECT_EQ(proposal.kind, u"measurement");
    // The acceptance goes to the server directly, not through the store, so the store is handed
    // the result next; its own copy of the proposal would otherwise still be open.
    const ChatProposal accepted = syncWait(AiChatApi::acceptProposal(proposal.id));
    EXPECT_EQ(accepted.status, u"accepted");
    store.updateProposal(accepted);
    EXPECT_FALSE(store.messages().back().proposals[0].isOpen());

    const HttpResponse vitals = syncWait(DioClient::instance().get(QStringLiteral("/vitals/")));
    // Searched in the raw bytes, so the two values must stand side by side in this order and
    // without spaces: 131 and 86, as written in the question.
    EXPECT_NE(vitals.rawBody.indexOf(R"("bp_sys":131,"bp_dia":86)"), -1);
}

TEST_F(AssistantPeer, EachFaultEndsTheQuestionAsTheStoreSays) {
    // Cut before "done": the answer is kept whole on the server and shown from there.
    setFault("cut");
    // Two versions of one answer: the call returns the part that was streamed, marked interrupted,
    // while the store ends up with the whole text. The part must be the beginning of the whole and
    // shorter than it; it is trimmed so that a space at the cut doesn't count.
    const ChatMessage cut = syncWait(ask("Ce analize am?"), std::chrono::seconds(20));
    EXPECT_TRUE(cut.interrupted);
    ASSERT_EQ(store.messages().size(), 2u);
    EXPECT_FALSE(store.messages()[1].interrupted);
    EXPECT_TRUE(store.messages()[1].text.startsWith(cut.text.trimmed()));
    EXPECT_GT(store.messages()[1].text.size(), cut.text.size());

    // A 401 once: the resend with a refreshed token is answered.
    setFault("unauthorized");
    EXPECT_FALSE(syncWait(ask("Ce vaccinuri am?"), std::chrono::seconds(20)).interrupted);

    // An "error" event before any text.
    setFault("error");
    // Caught here and not through failureOf() because the message matters too: it must be the
    // interface's own wording.
    try {
        syncWait(ask("Ce documente am?"), std::chrono::seconds(20));
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), T()->acaEroare());
    }
    EXPECT_TRUE(store.messages().back().isUser());
    // This failure leaves the question standing without an answer. It is removed so that the
    // checks below start from a history of complete turns.
    store.dropUnansweredUserMessage();

    // Both quota refusals take the question away.
    for (const char* fault : {"quota", "budget"}) {
        SCOPED_TRACE(fault);
        // Taken anew for each fault. An unchanged size means that the refused question was removed
        // by the store itself, unlike after the error event above.
        const std::size_t before = store.messages().size();
        setFault(fault);
        EXPECT_TRUE(failureOf<ChatQuotaException>(ask("Ce programări am?")));
        EXPECT_EQ(store.messages().size(), before);
    }

    // Silence: the watch gives up after 45 s of the client's clock.
    ManualClock clock(QDateTime::currentDateTimeUtc());
    clock.install();
    setFault("silence");
    auto silent = ask("Ce simptome am?");
    // Lets real events run until the store reports a change, and only then moves the clock. The 20
    // second timer is a plain Qt timer that ends the loop if no change comes.
    QEventLoop loop;
    QObject::connect(&store, &ChatSessionStore::changed, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::chrono::seconds(20), &loop, &QEventLoop::quit);
    loop.exec();
    clock.advance(std::chrono::seconds(45));
    const std::optional<SseTimeoutException> timeout =
        failureOf<SseTimeoutException>(std::move(silent));
    EXPECT_TRUE(timeout);
    // A timeout keeps the question in the conversation, where a quota refusal takes it away.
    EXPECT_TRUE(store.messages().back().isUser());

    syncWait(DioClient::aiInstance().post(QStringLiteral("/_standin/ai/quota/reset")));
    EXPECT_EQ(syncWait(AiChatApi::getQuota()).used, 0);
}

TEST_F(AssistantPeer, AnAttachedReportIsReadAndOfferedAsADocument) {
    // The quotes in the file name are deliberate test matter: the name must come back unchanged as
    // the proposal's title after passing through the upload.
    const UploadedMedia report = syncWait(MediaApi::uploadBytes(
        pdfSaying(QStringLiteral("TSH 3.1 mUI/L")), QStringLiteral("buletin \"dec\".pdf"),
        QStringLiteral("application/pdf"), QStringLiteral("document")));
    EXPECT_TRUE(report.url.startsWith(u"http://127.0.0.1:"));
    EXPECT_EQ(syncWait(MediaApi::getMedia(report.id)).id, report.id);

    // The report is given twice: as the media that the sent message holds, checked at the end, and
    // as the id for the server. The other account below passes the id alone.
    const ChatMessage answer =
        syncWait(store.sendStreaming(QStringLiteral("Ce scrie aici?"), {report}, {report.id}),
                 std::chrono::seconds(20));
    EXPECT_TRUE(answer.text.contains(u"TSH 3.1")) << answer.text.toStdString();
    ASSERT_EQ(answer.proposals.size(), 1u);
    EXPECT_EQ(answer.proposals[0].kind, u"document");
    EXPECT_EQ(answer.proposals[0].title, u"buletin \"dec\".pdf");
    ASSERT_EQ(store.messages().front().media.size(), 1u);

    // Another account neither reads the record nor has the assistant read the file.
    signInAs("demo2@zivazivu.test");
    actAs(201);
    EXPECT_THROW(syncWait(MediaApi::getMedia(report.id)), HttpFailure);
    // A new store, so the other account doesn't continue the first one's conversation and has
    // nothing but the file's id to go by.
    ChatSessionStore other;
    const ChatMessage refused =
        syncWait(other.sendStreaming(QStringLiteral("Ce scrie aici?"), {}, {report.id}),
                 std::chrono::seconds(20));
    EXPECT_TRUE(refused.proposals.empty());
}

TEST_F(AssistantPeer, APersonOutsideTheAccountIsRefused) {
    // 201 is the person used with the second account in the test above; here the account stays the
    // fixture's own, and the server answers 403 with a code naming the reason.
    actAs(201);
    const std::optional<SseHttpException> refusal = failureOf<SseHttpException>(ask("Ce iau?"));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->status(), 403);
    EXPECT_EQ(refusal->detail()->at("code").as_string(), "profile_not_owned");
}

// The assistant's screen is kept while the settings change the language:
// once the server has taken it, the list reads the conversations' titles in
// it, and the conversation open and the question being typed stay.
TEST_F(AssistantPeer, ASavedLanguageRetitlesTheKeptConversationList) {
    ActiveProfileState& people = ActiveProfileState::instance();
    PatientProfile ana;
    ana.id = 101;
    ana.displayName = QStringLiteral("Ana Popescu");
    ana.isPrimary = true;
    people.setProfilesForTesting({ana}, ana);
    // The profile state is shared by the whole process, so it is emptied again on any way out of
    // the test, a failed ASSERT included.
    const auto nobody = qScopeGuard([&] { people.setProfilesForTesting({}, std::nullopt); });
    // Declared before the provider that keeps its preferences in it, and so destroyed after it.
    MemoryPreferencesStore kept;
    LocaleProvider locale{PreferencesService(kept)};
    // Makes a change of language reach the account on the server, which is what gives the
    // conversations their titles in the new language.
    locale.setServerSave(LocaleProvider::accountSave());
    // Declared after `locale`, so it runs while the provider still exists and returns the language
    // to Romanian.
    const auto romanian =
        qScopeGuard([&] { locale.adopt(QStringLiteral("ro"), QStringLiteral("RO")); });

    AiChatScreenState chat(store, people, AssistantPrompt::instance(), Clock::instance());
    // Finds the conversation by its id, as the title is what changes. While the list has not
    // arrived it gives an empty string, which the waits simply poll past.
    const auto september = [&] {
        for (const QVariant& row : chat.conversations()) {
            if (row.toMap().value(QStringLiteral("id")).toString() == u"c-101-2")
                return row.toMap().value(QStringLiteral("title")).toString();
        }
        return QString();
    };
    chat.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return september() == u"Analizele din septembrie"; }))
        << september().toStdString();
    syncWait(chat.openNow(QStringLiteral("c-101-2")));
    const std::size_t shown = store.messages().size();
    ASSERT_GT(shown, 0u);
    // A draft that is typed but not sent, so its survival can be checked after the list is read
    // again.
    chat.composer()->setText(QStringLiteral("Și valorile din martie?"));

    syncWait(locale.setLocale(QStringLiteral("de"), QStringLiteral("DE")));
    // setLocale() has finished by now, but the list is read again on its own time, hence a wait
    // instead of a direct comparison.
    EXPECT_TRUE(QTest::qWaitFor([&] { return september() == u"Laborwerte vom September"; }))
        << september().toStdString();
    EXPECT_EQ(store.conversationId(), u"c-101-2");
    EXPECT_EQ(store.messages().size(), shown);
    EXPECT_EQ(chat.composer()->text(), u"Și valorile din martie?");
}

} // namespace
} // namespace zivazivu::testing
