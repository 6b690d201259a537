// The conversation the chat shows: its messages, the answer streaming in,
// the usage quota and the person it belongs to. One store for the process;
// the server's history is the only lasting copy.
#pragma once

#include "ai/chat/chat_message.h"
#include "ai/services/chat_stream_event.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zivazivu {

// The answer was given up: the application was paused ("app_paused"), or
// the conversation it belonged to was left ("conversation_changed").
class ChatStreamInterrupted : public std::runtime_error {
public:
    explicit ChatStreamInterrupted(QString reason);
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

class ChatSessionStore : public QObject {
    Q_OBJECT
public:
    static ChatSessionStore& instance();
    // Tests make their own; the application uses instance().
    explicit ChatSessionStore(QObject* parent = nullptr);
    ~ChatSessionStore() override;

    const std::optional<QString>& conversationId() const { return m_conversationId; }
    const std::vector<ChatMessage>& messages() const { return m_messages; }
    std::exception_ptr loadError() const { return m_loadError; }
    const std::optional<ChatQuota>& quota() const { return m_quota; }
    std::optional<qint64> profileId() const { return m_profileId; }
    bool isStreaming() const { return m_turn != nullptr; }

    // Never fails: a failure empties the list and is kept in loadError().
    QCoro::Task<void> loadInitial();
    // Switching, starting afresh and a change of person give up an answer
    // still streaming.
    void setConversationId(std::optional<QString> conversationId);
    void clearForNewConversation();
    void switchProfile(std::optional<qint64> profileId);
    // Everything of the account signed out: its conversation, messages,
    // drafts, quota and person.
    void forgetAccount();
    // Shows the question and its answer as it streams; completes with the
    // finished answer. Fails with the quota refusal, the stream's failure
    // when no text came, the server's error text, or ChatStreamInterrupted.
    QCoro::Task<ChatMessage> sendStreaming(QString text, std::vector<UploadedMedia> media,
                                           std::vector<qint64> mediaIds);
    // True when the server's history replaced the messages.
    QCoro::Task<bool> reloadAfterInterruption(std::optional<QString> partialText = {});
    void dropUnansweredUserMessage();
    void updateProposal(const ChatProposal& proposal);
    // What was typed into a proposal's card, by field, kept while its
    // conversation stays open: the chat's list drops a card scrolled far
    // out of view and makes it again when it comes back.
    QString draft(qint64 proposalId, const QString& field) const;
    void setDraft(qint64 proposalId, const QString& field, const QString& text);
    // Never fails; a failure is only logged.
    QCoro::Task<void> loadQuota();

    // Suspended or hidden cuts the streaming answer short, and the next
    // activation reloads the conversation. A window losing focus is no pause.
    void didChangeAppLifecycleState(Qt::ApplicationState state);

Q_SIGNALS:
    void changed();

private:
    struct Turn;

    void observeLifecycle();
    void onEvent(Turn& turn, const ChatStreamEvent& event);
    // Gives up the streaming answer without touching the messages.
    void abandonTurn(const QString& reason);
    void leaveConversation();
    ChatMessage* find(quint64 localId);
    void removeMessage(quint64 localId);
    // Whether a history fetched for `conversationId` at `epoch` may still land.
    bool stillCurrent(quint64 epoch, const std::optional<QString>& conversationId) const;

    std::optional<QString> m_conversationId;
    std::vector<ChatMessage> m_messages;
    std::exception_ptr m_loadError;
    std::optional<ChatQuota> m_quota;
    std::optional<qint64> m_profileId;
    std::shared_ptr<Turn> m_turn;
    QHash<qint64, QHash<QString, QString>> m_drafts;
    quint64 m_nextLocalId = 1;
    // Moves whenever the open conversation changes, so late answers are dropped.
    quint64 m_epoch = 0;
    bool m_observing = false;
    bool m_reloadOnResume = false;
};

} // namespace zivazivu
