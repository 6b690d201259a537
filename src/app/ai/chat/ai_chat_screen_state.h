// The assistant's chat screen: one conversation of the chat's person at a
// time, the composer's files and text on their way, the person's other
// conversations, the failed question and the later symptom check-in. The
// conversation itself lives in the process-wide store, so the screen shows
// the same one when it comes back.
#pragma once

#include "ai/chat/chat_api.h"
#include "ai/chat/chat_message.h"
#include "mobile/assistant_prompt.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace zivazivu {

class ActiveProfileState;
class ChatMessagesModel;
class ChatSessionStore;
class Clock;
class QuickCaptureState;
class ScheduledCall;

class AiChatScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zivazivu::QuickCaptureState* composer READ composer CONSTANT)
    Q_PROPERTY(zivazivu::ChatMessagesModel* messages READ messages CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(bool streaming READ streaming NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(bool failedTurn READ hasFailedTurn NOTIFY changed)
    // {id, title, lastMessage} of the chat person's conversations.
    Q_PROPERTY(QVariantList conversations READ conversations NOTIFY changed)
    Q_PROPERTY(QString conversationId READ conversationIdText NOTIFY changed)
    Q_PROPERTY(QString quotaText READ quotaText NOTIFY changed)
    Q_PROPERTY(bool quotaExhausted READ quotaExhausted NOTIFY changed)
    // The empty state's body, naming whose data the answers use.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)
public:
    static constexpr std::chrono::seconds laterCheckinDelay{120};

    // The process-wide store, people, hand-off and clock.
    explicit AiChatScreenState(QObject* parent = nullptr);
    AiChatScreenState(ChatSessionStore& store, ActiveProfileState& people, AssistantPrompt& prompt,
                      Clock& clock, QObject* parent = nullptr);
    ~AiChatScreenState() override;

    QuickCaptureState* composer() const { return m_composer; }
    ChatMessagesModel* messages() const { return m_messages; }
    bool empty() const;
    bool streaming() const;
    bool sending() const { return m_sending; }
    bool hasFailedTurn() const { return m_failedTurn.has_value(); }
    QVariantList conversations() const;
    QString conversationIdText() const;
    QString quotaText() const;
    bool quotaExhausted() const;
    QString emptyText() const;
    bool canSend() const;
    std::optional<qint64> chatPerson() const { return m_person; }
    // The later check-in that may be shown: the newest open one, or the one
    // shown now.
    std::optional<ChatProposal> pendingLater() const;
    std::optional<ChatProposal> laterCheckin() const;
    bool checkinTimerRunning() const { return m_checkinTimer != nullptr; }

    // After the first frame: the quota, the conversations, a handed-over
    // question.
    Q_INVOKABLE void start();
    Q_INVOKABLE void send();
    // Enter and keypad Enter without Shift send, outside a composition;
    // true when the key was taken.
    Q_INVOKABLE bool keyPressed(int key, int modifiers, bool composing);
    Q_INVOKABLE void retry();
    Q_INVOKABLE void newConversation();
    Q_INVOKABLE void openConversation(const QString& id);
    Q_INVOKABLE void deleteConversation(const QString& id);
    // 1: switch to the person named, 0: stay, -1: no answer.
    Q_INVOKABLE void answerSwitch(int choice);
    Q_INVOKABLE void takePrompt();
    Q_INVOKABLE static double bubbleWidthFor(double windowWidth, bool user);

    QCoro::Task<void> sendNow(std::optional<QString> promptKey = {}, bool retrying = false);
    QCoro::Task<void> openNow(QString id);
    QCoro::Task<void> deleteNow(QString id);
    QCoro::Task<void> loadConversations();

Q_SIGNALS:
    void changed();
    void scrollToEnd();
    // {person: {name, colors}, title, body, yes, no}; answerSwitch replies.
    void switchAsked(const QVariantMap& question);
    void switchAnswered(int choice);

private:
    struct FailedTurn {
        QString text;
        QList<PendingAttachment> attachments;
    };

    void onStore();
    void onProfiles();
    // The rows and every property, after a change of the state.
    void update();
    void refreshMessages();
    void forgetFailedTurn();
    void resetLaterCheckin();
    void scheduleLaterCheckin();
    void showLaterCheckin();
    void clearConversation();
    QCoro::Task<bool> confirmPerson(QString text);
    QCoro::Task<void> recoverFromForeignProfile(QString text);
    QCoro::Task<void> reopenFromCard(QString key, QString conversationId, QString text);
    void startNewWith(const QString& text, const QList<PendingAttachment>& attachments,
                      std::optional<QString> key);
    std::optional<qint64> currentPerson() const;

    ChatSessionStore& m_store;
    ActiveProfileState& m_people;
    AssistantPrompt& m_prompt;
    Clock& m_clock;
    QuickCaptureState* m_composer;
    ChatMessagesModel* m_messages;
    std::vector<chat::Conversation> m_conversations;
    quint64 m_conversationsAsked = 0;
    bool m_sending = false;
    std::optional<qint64> m_person;
    std::optional<FailedTurn> m_failedTurn;
    std::unique_ptr<ScheduledCall> m_checkinTimer;
    std::optional<qint64> m_shownCheckin;
    QSet<qint64> m_declined;
};

// The question sent for files without text.
QString filesQuestion(int fileCount);

} // namespace zivazivu
