/*
 * Holds one waiting question until the chat page takes it, and a list of links from prompt keys to
 * conversations. ask and askOnce fill the four waiting slots and then emit asked; each take call
 * empties its own slot, so a value is handed out once. Links are read from the preferences at
 * first use, changed on a copy and stored again through keep. A sign-out empties both.
 */
#include "mobile/assistant_prompt.h"

#include "core/auth/firebase_auth_service.h"
#include "core/preferences_store.h"
#include "mobile/insight_links.h"

#include <algorithm>
#include <exception>

namespace zivazivu {
namespace {

void drop(AssistantPrompt::Links& links, const QString& key) {
    std::erase_if(links, [&](const auto& link) { return link.first == key; });
}

template <class T> T takeFrom(T& slot) {
    // A moved-from optional would still hold a value; the exchange leaves an empty one.
    return std::exchange(slot, T{});
}

} // namespace

AssistantPrompt& AssistantPrompt::instance() {
    // Never deleted, so code running at exit can still reach it.
    static auto* prompt = new AssistantPrompt();
    return *prompt;
}

AssistantPrompt::AssistantPrompt(PreferencesStore* store)
    : m_store(store) {
    connect(&FirebaseAuthService::instance(), &FirebaseAuthService::signedOut, this,
            &AssistantPrompt::forgetAccount);
}

PreferencesStore& AssistantPrompt::store() const {
    return m_store ? *m_store : PreferencesStore::instance();
}

void AssistantPrompt::ask(const QString& text, QList<PendingAttachment> attachments, QString key) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() && attachments.isEmpty())
        return;
    m_text = trimmed;
    m_key = key.isEmpty() ? std::nullopt : std::optional<QString>(std::move(key));
    m_openConversation.reset();
    m_attachments = std::move(attachments);
    // Comes last, since a slot connected directly may take all four values at once.
    Q_EMIT asked();
}

void AssistantPrompt::askOnce(const QString& key, const QString& text) {
    const Links& known = links();
    const auto linked = std::find_if(known.begin(), known.end(),
                                     [&](const auto& link) { return link.first == key; });
    if (linked == known.end()) {
        ask(text, {}, key);
        return;
    }
    m_text = text.trimmed();
    m_key = key;
    // Copied before the signal: `linked` points into m_links, which a slot calling remember would
    // replace.
    m_openConversation = linked->second;
    m_attachments.clear();
    Q_EMIT asked();
}

void AssistantPrompt::remember(const QString& key, const QString& conversationId) {
    Links copy = links();
    // Removing the key first keeps it unique and moves it to the newest end. Past the limit the
    // oldest go, so a 31st link drops the first.
    drop(copy, key);
    copy.emplace_back(key, conversationId);
    if (copy.size() > kMaxLinks)
        copy.erase(copy.begin(), copy.end() - kMaxLinks);
    keep(std::move(copy));
}

void AssistantPrompt::forget(const QString& key) {
    Links copy = links();
    drop(copy, key);
    keep(std::move(copy));
}

const AssistantPrompt::Links& AssistantPrompt::links() {
    if (!m_links) {
        try {
            m_links = readInsightLinks(store().value(QString::fromLatin1(kLinksKey)).toString());
        } catch (const std::exception&) {
            // The empty list is kept too, so a failed read is not repeated.
            m_links = Links{};
        }
    }
    return *m_links;
}

// A store that cannot be written keeps the links of this run only.
void AssistantPrompt::keep(Links links) {
    m_links = std::move(links);
    try {
        store().setValue(QString::fromLatin1(kLinksKey), insightLinksText(*m_links));
    } catch (const std::exception&) {
    }
}

std::optional<QString> AssistantPrompt::take() {
    return takeFrom(m_text);
}

QList<PendingAttachment> AssistantPrompt::takeAttachments() {
    return takeFrom(m_attachments);
}

std::optional<QString> AssistantPrompt::takeKey() {
    return takeFrom(m_key);
}

std::optional<QString> AssistantPrompt::takeOpenConversation() {
    return takeFrom(m_openConversation);
}

void AssistantPrompt::clear() {
    m_text.reset();
    m_key.reset();
    m_openConversation.reset();
    m_attachments.clear();
}

void AssistantPrompt::forgetAccount() {
    clear();
    // clear leaves the links alone; keeping an empty list replaces the stored ones as well.
    keep({});
}

} // namespace zivazivu

#include "moc_assistant_prompt.cpp"
