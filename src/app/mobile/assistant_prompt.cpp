#include "mobile/assistant_prompt.h"

namespace zivazivu {

AssistantPrompt& AssistantPrompt::instance() {
    static auto* prompt = new AssistantPrompt();
    return *prompt;
}

void AssistantPrompt::ask(const QString& text, QList<PendingAttachment> attachments, QString key) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() && attachments.isEmpty())
        return;
    m_text = trimmed;
    m_key = std::move(key);
    m_attachments = std::move(attachments);
    Q_EMIT asked();
}

void AssistantPrompt::clear() {
    m_text.clear();
    m_key.clear();
    m_attachments.clear();
}

} // namespace zivazivu

#include "moc_assistant_prompt.cpp"
