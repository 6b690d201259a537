/*
 * Holds the open conversation and runs one streamed answer at a time. sendStreaming() adds a
 * question and an empty answer, then sleeps until the Turn completes, while onEvent() fills the
 * answer in; the stream's end, a pause of the app or a change of conversation wakes it. Whatever
 * leaves the conversation raises m_epoch, by which reloads waiting on the network notice that
 * their result is out of date. Changes to the visible state are announced through changed().
 */
#include "ai/chat/chat_session_store.h"

#include "ai/chat/chat_api.h"
#include "ai/services/ai_chat_api.h"
#include "core/auth/firebase_auth_service.h"
#include "core/clock.h"
#include "core/error_text.h"
#include "l10n/t.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <coroutine>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcChat, "zivazivu.chat")

template <class E> bool holds(std::exception_ptr error) {
    // An exception_ptr can be examined only by throwing it again. Classes derived from E match
    // too. The pointer must not be null, so callers test it first.
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

ChatStreamInterrupted::ChatStreamInterrupted(QString reason)
    : std::runtime_error("ChatStreamInterrupted(" + reason.toStdString() + ")")
    , m_reason(std::move(reason)) {}

// One question's answer while it streams. Completion resumes the waiting
// send from the event loop, never from inside the stream's own signal.
struct ChatSessionStore::Turn {
    // The rows are found again by these ids, since m_messages may be changed or reallocated
    // between events.
    quint64 questionId = 0;
    quint64 answerId = 0;
    QString buffer;
    std::vector<ChatCitation> citations;
    std::vector<ChatProposal> proposals;
    // An error the server reported within the stream, kept apart from `failure`, which says that
    // the stream itself broke or was cut off.
    std::optional<QString> errorMessage;
    bool doneSeen = false;
    // The store has already let go of this turn, so the send that wakes up must leave the store's
    // state alone.
    bool abandoned = false;
    std::exception_ptr failure;
    std::unique_ptr<ChatStream> stream;

    bool completed = false;
    std::coroutine_handle<> waiter;

    void complete() {
        // Several sources can end a turn, such as the stream and a pause; only the first call has
        // an effect. The waiter is taken out before the timer is set, so the coroutine is resumed
        // once.
        if (std::exchange(completed, true))
            return;
        if (stream)
            stream->cancel();
        if (waiter)
            QTimer::singleShot(0, [handle = std::exchange(waiter, {})] { handle.resume(); });
    }

    struct Awaiter {
        Turn& turn;
        // If the turn completed before it was awaited, complete() found no waiter and nothing
        // would resume the send later, so it must not suspend.
        bool await_ready() const { return turn.completed; }
        void await_suspend(std::coroutine_handle<> handle) { turn.waiter = handle; }
        void await_resume() const {}
    };
    Awaiter ended() { return {*this}; }
};

ChatSessionStore& ChatSessionStore::instance() {
    // Nothing here deletes the store, so its destructor does not run during static destruction,
    // when Qt's application object may be gone.
    static ChatSessionStore* store = new ChatSessionStore();
    return *store;
}

ChatSessionStore::ChatSessionStore(QObject* parent)
    : QObject(parent) {
    connect(&FirebaseAuthService::instance(), &FirebaseAuthService::signedOut, this,
            &ChatSessionStore::forgetAccount);
}

ChatSessionStore::~ChatSessionStore() {
    // A send still waiting resumes from the event loop after this object is gone; its abandoned
    // path uses only the Turn that it holds itself.
    abandonTurn(QStringLiteral("conversation_changed"));
}

QCoro::Task<void> ChatSessionStore::loadInitial() {
    m_loadError = nullptr;
    // Both are remembered before the wait. If the person opens another conversation or sends a
    // question meanwhile, the late page, or the late error, is dropped without a trace in the
    // state.
    const quint64 epoch = m_epoch;
    const std::optional<QString> asked = m_conversationId;
    try {
        ChatHistoryPage page = co_await ChatApi::getHistory(asked);
        if (!stillCurrent(epoch, asked))
            co_return;
        if (!page.messages.empty() && !m_conversationId)
            m_conversationId = page.messages.front().conversationId;
        m_messages = std::move(page.messages);
    } catch (...) {
        if (!stillCurrent(epoch, asked))
            co_return;
        qCWarning(lcChat).noquote()
            << "⚠️ Failed to load chat history:" << errorText(std::current_exception());
        m_loadError = std::current_exception();
        m_messages.clear();
    }
    Q_EMIT changed();
}

void ChatSessionStore::setConversationId(std::optional<QString> conversationId) {
    // Setting the same id again must not end a running answer or empty the list.
    if (conversationId == m_conversationId)
        return;
    leaveConversation();
    m_conversationId = std::move(conversationId);
    Q_EMIT changed();
}

void ChatSessionStore::clearForNewConversation() {
    leaveConversation();
    m_conversationId.reset();
    Q_EMIT changed();
}

void ChatSessionStore::forgetAccount() {
    leaveConversation();
    m_conversationId.reset();
    m_loadError = nullptr;
    m_quota.reset();
    m_profileId.reset();
    m_reloadOnResume = false;
    Q_EMIT changed();
}

void ChatSessionStore::switchProfile(std::optional<qint64> profileId) {
    // m_profileId also follows the profile the server reports in a stream's meta event, so
    // switching to that one keeps the conversation.
    if (profileId == m_profileId)
        return;
    clearForNewConversation();
    m_profileId = profileId;
}

void ChatSessionStore::leaveConversation() {
    abandonTurn(QStringLiteral("conversation_changed"));
    // A load begun at epoch 4 finds 5 when it returns and gives up its result, even if the same
    // conversation has been opened again.
    ++m_epoch;
    m_messages.clear();
    m_drafts.clear();
}

QString ChatSessionStore::draft(qint64 proposalId, const QString& field) const {
    return m_drafts.value(proposalId).value(field);
}

void ChatSessionStore::setDraft(qint64 proposalId, const QString& field, const QString& text) {
    // Clearing a field removes its entry, and the proposal's entry with the last field, so blank
    // drafts do not pile up. Clearing an unknown one creates nothing.
    if (text.isEmpty()) {
        const auto found = m_drafts.find(proposalId);
        if (found == m_drafts.end())
            return;
        found->remove(field);
        if (found->isEmpty())
            m_drafts.erase(found);
        return;
    }
    m_drafts[proposalId].insert(field, text);
}

void ChatSessionStore::abandonTurn(const QString& reason) {
    if (!m_turn)
        return;
    // m_turn is emptied first, so a new question can be sent before the old send has woken up. The
    // failure must be set before complete(), as the woken send rethrows it.
    const std::shared_ptr<Turn> turn = std::exchange(m_turn, nullptr);
    turn->abandoned = true;
    turn->failure = std::make_exception_ptr(ChatStreamInterrupted(reason));
    turn->complete();
}

bool ChatSessionStore::stillCurrent(quint64 epoch,
                                    const std::optional<QString>& conversationId) const {
    // Without an id only the epoch and the streaming check decide. Refusing while an answer
    // streams keeps a reload from replacing the rows that the answer is being written into.
    return epoch == m_epoch && !isStreaming() &&
           (!conversationId || conversationId == m_conversationId);
}

void ChatSessionStore::observeLifecycle() {
    // Called on every send, but connects once; a second connection would handle each state change
    // twice.
    if (std::exchange(m_observing, true))
        return;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &ChatSessionStore::didChangeAppLifecycleState);
}

ChatMessage* ChatSessionStore::find(quint64 localId) {
    // The pointer leads into m_messages and holds only until that vector changes. Null means that
    // the row is gone, which callers must expect.
    for (ChatMessage& message : m_messages) {
        if (message.localId == localId)
            return &message;
    }
    return nullptr;
}

void ChatSessionStore::removeMessage(quint64 localId) {
    std::erase_if(m_messages, [localId](const ChatMessage& m) { return m.localId == localId; });
}

QCoro::Task<ChatMessage> ChatSessionStore::sendStreaming(QString text,
                                                         std::vector<UploadedMedia> media,
                                                         std::vector<qint64> mediaIds) {
    // As this is a coroutine, the exception comes out where the task is awaited.
    if (m_turn)
        throw std::logic_error(T()->cssUnRaspunsEDejaIn().toStdString());
    observeLifecycle();

    const QDateTime now = Clock::instance().now().toLocalTime();
    // Shared between m_turn and this coroutine, so the turn lives on here after abandonTurn() has
    // dropped the store's reference.
    auto turn = std::make_shared<Turn>();
    turn->questionId = m_nextLocalId++;
    turn->answerId = m_nextLocalId++;
    ChatMessage question;
    question.role = QStringLiteral("user");
    question.text = text;
    question.createdAt = now;
    question.conversationId = m_conversationId;
    question.media = std::move(media);
    question.localId = turn->questionId;
    // The empty answer keeps the default role "assistant" and stands in the list as a placeholder
    // until text arrives.
    ChatMessage answer;
    answer.createdAt = now;
    answer.conversationId = m_conversationId;
    answer.localId = turn->answerId;
    m_messages.push_back(std::move(question));
    m_messages.push_back(std::move(answer));
    // Set before changed(), so that listeners already find the turn in progress.
    m_turn = turn;
    Q_EMIT changed();

    turn->stream = AiChatApi::stream(text, {m_conversationId, std::move(mediaIds), std::nullopt});
    // The turn owns the stream, and the stream's connections own these lambdas; capturing the
    // shared pointer would form a cycle that is never freed. The reference held by the coroutine
    // keeps the raw pointer valid during the wait.
    Turn* raw = turn.get();
    connect(turn->stream.get(), &ChatStream::eventReceived, this,
            [this, raw](const ChatStreamEvent& event) { onEvent(*raw, event); });
    connect(turn->stream.get(), &ChatStream::failed, this, [raw](std::exception_ptr error) {
        raw->failure = std::move(error);
        raw->complete();
    });
    connect(turn->stream.get(), &ChatStream::finished, this, [raw] { raw->complete(); });
    // Started only once all three signals are connected, so no event is missed.
    turn->stream->start();

    co_await turn->ended();
    turn->stream->cancel();
    // release() takes the stream from the turn, so it is deleted once, by the event loop, and not
    // along with the turn.
    turn->stream.release()->deleteLater();
    const std::exception_ptr failure = std::exchange(turn->failure, nullptr);
    // Must come before any use of the store: m_turn may already belong to a newer question and
    // m_messages to another conversation.
    if (turn->abandoned)
        std::rethrow_exception(failure);
    m_turn.reset();

    const QString& received = turn->buffer;
    // A quota refusal takes back both question and answer, even if text had arrived. Any other
    // failure without text removes only the empty answer and leaves the question standing. A
    // failure after some text does not throw but goes on below, keeping what was received.
    if (failure && (holds<ChatQuotaException>(failure) || received.isEmpty())) {
        if (holds<ChatQuotaException>(failure)) {
            const auto at =
                std::find_if(m_messages.begin(), m_messages.end(),
                             [&](const ChatMessage& m) { return m.localId == turn->answerId; });
            if (at != m_messages.begin() && at != m_messages.end() && std::prev(at)->isUser())
                m_messages.erase(std::prev(at));
        }
        removeMessage(turn->answerId);
        Q_EMIT changed();
        std::rethrow_exception(failure);
    }
    // An error the server reported counts as a failed send only if no text came; otherwise the
    // text is kept.
    if (!failure && turn->errorMessage && received.isEmpty()) {
        removeMessage(turn->answerId);
        Q_EMIT changed();
        throw std::runtime_error(turn->errorMessage->toStdString());
    }

    // A stream that closes normally but never sent its done event counts as interrupted too.
    const bool interrupted = failure || !turn->doneSeen;
    ChatMessage finished;
    if (ChatMessage* placeholder = find(turn->answerId)) {
        *placeholder = placeholder->copyWith({.conversationId = m_conversationId,
                                              .text = received,
                                              .citations = turn->citations,
                                              .proposals = turn->proposals,
                                              .interrupted = interrupted});
        finished = *placeholder;
    }
    Q_EMIT changed();
    if (interrupted) {
        // `finished` was copied before this reload, so the caller gets the answer with its
        // localId, although the reload may replace the rows with history messages, whose localId
        // is 0.
        qCWarning(lcChat).noquote().nospace()
            << "⚠️ stream întrerupt după " << received.size() << " caractere ("
            << (failure ? errorText(failure) : QStringLiteral("fără done")) << ")";
        co_await reloadAfterInterruption(received);
    }
    co_return finished;
}

void ChatSessionStore::onEvent(Turn& turn, const ChatStreamEvent& event) {
    if (const auto* meta = std::get_if<ChatMeta>(&event)) {
        // A new conversation has no id until the server gives it one; an id already set is never
        // overwritten by a stream.
        if (!m_conversationId)
            m_conversationId = meta->conversationId;
        if (meta->profileId)
            m_profileId = meta->profileId;
        m_quota = meta->quota;
        if (ChatMessage* question = find(turn.questionId))
            *question = question->copyWith(
                {.id = meta->userMessageId, .conversationId = meta->conversationId});
        Q_EMIT changed();
    } else if (const auto* delta = std::get_if<ChatDelta>(&event)) {
        if (delta->text.isEmpty())
            return;
        // The row always gets the whole buffer, not the piece: "Bu" followed by "nă" sets "Bu",
        // then "Bună".
        turn.buffer += delta->text;
        if (ChatMessage* answer = find(turn.answerId))
            *answer = answer->copyWith({.conversationId = m_conversationId, .text = turn.buffer});
        Q_EMIT changed();
    } else if (const auto* citation = std::get_if<ChatCitationEvent>(&event)) {
        // Citations and proposals are only collected here; they reach the answer's row when the
        // turn ends, so no change is announced.
        turn.citations.push_back(citation->citation);
    } else if (const auto* proposal = std::get_if<ChatProposalEvent>(&event)) {
        turn.proposals.push_back(proposal->proposal);
    } else if (const auto* done = std::get_if<ChatDone>(&event)) {
        if (!m_conversationId)
            m_conversationId = done->conversationId;
        // Only notes that the answer is complete; the send is woken by the stream's finished
        // signal.
        turn.doneSeen = true;
    } else if (const auto* error = std::get_if<ChatStreamError>(&event)) {
        turn.errorMessage = error->message;
    }
}

// Returns true only if the messages were replaced. Without a conversation, after a failed request
// or when the result is out of date, the rows stay as they were and m_loadError is not touched.
QCoro::Task<bool> ChatSessionStore::reloadAfterInterruption(std::optional<QString> partialText) {
    if (!m_conversationId)
        co_return false;
    const quint64 epoch = m_epoch;
    const std::optional<QString> asked = m_conversationId;
    ChatHistoryPage page;
    try {
        page = co_await ChatApi::getHistory(asked);
    } catch (...) {
        qCWarning(lcChat).noquote() << "⚠️ reîncărcarea conversației a eșuat:"
                                    << errorText(std::current_exception());
        co_return false;
    }
    if (!stillCurrent(epoch, asked))
        co_return false;
    m_messages = std::move(page.messages);
    // If the server stored the same cut-off text, the mark is put back, since history does not
    // carry it. If it stored more, say "Bea apă des" for a partial "Bea apă", the fuller answer
    // stands unmarked. Spaces at either end are ignored.
    if (partialText && !m_messages.empty() && !m_messages.back().isUser() &&
        m_messages.back().text.trimmed() == partialText->trimmed())
        m_messages.back() = m_messages.back().copyWith({.interrupted = true});
    Q_EMIT changed();
    co_return true;
}

void ChatSessionStore::dropUnansweredUserMessage() {
    // Acts only on a question that is the last row; while an answer streams nothing is removed.
    if (isStreaming() || m_messages.empty() || !m_messages.back().isUser())
        return;
    m_messages.pop_back();
    Q_EMIT changed();
}

void ChatSessionStore::updateProposal(const ChatProposal& proposal) {
    for (ChatMessage& message : m_messages) {
        // Only the first message holding this proposal id is updated; an unknown id changes
        // nothing and sends no signal.
        const bool holds = std::any_of(message.proposals.begin(), message.proposals.end(),
                                       [&](const ChatProposal& p) { return p.id == proposal.id; });
        if (!holds)
            continue;
        std::vector<ChatProposal> proposals = message.proposals;
        for (ChatProposal& p : proposals) {
            if (p.id == proposal.id)
                p = proposal;
        }
        message = message.copyWith({.proposals = std::move(proposals)});
        Q_EMIT changed();
        return;
    }
}

QCoro::Task<void> ChatSessionStore::loadQuota() {
    try {
        // A failure is logged and leaves the last known quota in place; it does not reach the
        // caller.
        m_quota = co_await AiChatApi::getQuota();
        Q_EMIT changed();
    } catch (...) {
        qCWarning(lcChat).noquote() << "⚠️ quota:" << errorText(std::current_exception());
    }
}

void ChatSessionStore::didChangeAppLifecycleState(Qt::ApplicationState state) {
    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) {
        // A turn that has completed but whose send has not yet woken keeps its own outcome.
        if (!m_turn || m_turn->completed)
            return;
        m_reloadOnResume = true;
        // The send then wakes as after any broken stream: it keeps partial text as interrupted, or
        // throws if there was none. The flag asks for one more reload once the app is active
        // again.
        m_turn->failure =
            std::make_exception_ptr(ChatStreamInterrupted(QStringLiteral("app_paused")));
        m_turn->complete();
    } else if (state == Qt::ApplicationActive && std::exchange(m_reloadOnResume, false)) {
        // The store is passed as an argument because parameters are copied into the coroutine's
        // frame, while captures would die with the temporary lambda at the first suspension.
        [](ChatSessionStore* store) -> QCoro::Task<void> {
            co_await store->reloadAfterInterruption();
        }(this);
    }
}

} // namespace zivazivu

#include "moc_chat_session_store.cpp"
