// A question handed to the assistant from another screen, with the files
// to send along; the chat page picks it up when it is shown. A keyed
// question asked again reopens the conversation it started, through links
// kept in the preferences.
#pragma once

#include "integrations/picked_payload.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

class PreferencesStore;

// One file waiting to be sent with a chat message.
struct PendingAttachment {
    PickedPayload payload;
    bool isImage() const { return payload.isImage(); }
    friend bool operator==(const PendingAttachment&, const PendingAttachment&) = default;
};

class AssistantPrompt : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kLinksKey = "assistant_prompt.links";
    static constexpr std::size_t kMaxLinks = 30;
    // Prompt key to conversation id, the oldest first.
    using Links = std::vector<std::pair<QString, QString>>;

    static AssistantPrompt& instance();
    // Without a store, the process-wide preferences.
    explicit AssistantPrompt(PreferencesStore* store = nullptr);

    // Trimmed; nothing happens for an empty text without attachments.
    void ask(const QString& text, QList<PendingAttachment> attachments = {}, QString key = {});
    // A key already linked prepares its conversation to be reopened.
    void askOnce(const QString& key, const QString& text);
    void remember(const QString& key, const QString& conversationId);
    void forget(const QString& key);

    std::optional<QString> take();
    QList<PendingAttachment> takeAttachments();
    std::optional<QString> takeKey();
    std::optional<QString> takeOpenConversation();

    const std::optional<QString>& text() const { return m_text; }
    const std::optional<QString>& key() const { return m_key; }
    const std::optional<QString>& openConversation() const { return m_openConversation; }
    const QList<PendingAttachment>& attachments() const { return m_attachments; }
    const Links& links();
    void clear();
    // The question waiting and the links belong to the account signed in:
    // a sign-out forgets them.
    void forgetAccount();

Q_SIGNALS:
    void asked();

private:
    PreferencesStore& store() const;
    void keep(Links links);

    PreferencesStore* m_store = nullptr;
    std::optional<QString> m_text;
    std::optional<QString> m_key;
    std::optional<QString> m_openConversation;
    QList<PendingAttachment> m_attachments;
    std::optional<Links> m_links;
};

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::PendingAttachment)
