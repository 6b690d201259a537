// A question handed to the assistant from another screen, with the files
// to send along; the chat page picks it up when it is shown.
#pragma once

#include "integrations/picked_payload.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

namespace zivazivu {

// One file waiting to be sent with a chat message.
struct PendingAttachment {
    PickedPayload payload;
    bool isImage() const { return payload.isImage(); }
    friend bool operator==(const PendingAttachment&, const PendingAttachment&) = default;
};

class AssistantPrompt : public QObject {
    Q_OBJECT
public:
    static AssistantPrompt& instance();

    // Trimmed; nothing happens for an empty text without attachments.
    void ask(const QString& text, QList<PendingAttachment> attachments = {}, QString key = {});

    const QString& text() const { return m_text; }
    const QString& key() const { return m_key; }
    const QList<PendingAttachment>& attachments() const { return m_attachments; }
    void clear();

Q_SIGNALS:
    void asked();

private:
    AssistantPrompt() = default;

    QString m_text;
    QString m_key;
    QList<PendingAttachment> m_attachments;
};

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::PendingAttachment)
