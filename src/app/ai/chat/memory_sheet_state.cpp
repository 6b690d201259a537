/*
 * Fetches the remembered facts and removes one once the server has forgotten it. load() and
 * forget() only start the coroutines fetch() and drop(), which go on after the caller returns and
 * emit changed() when there is something new to show. The sheet can be destroyed while either
 * waits, so both hold a QPointer to it and test that before touching a member.
 */
#include "ai/chat/memory_sheet_state.h"

#include "models/json_fields.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace zivazivu {
namespace {

Q_LOGGING_CATEGORY(lcMemory, "zivazivu.chat.memory")

} // namespace

QString memoryDetailsText(const MemoryFact& fact) {
    if (!fact.details)
        return {};
    QStringList values;
    for (const auto& entry : *fact.details)
        values.append(json::textForm(entry.value()));
    return values.join(QStringLiteral(" · "));
}

MemorySheetState::MemorySheetState(QObject* parent)
    : QObject(parent) {}

void MemorySheetState::load() {
    fetch();
}

QCoro::Task<void> MemorySheetState::fetch() {
    QPointer<MemorySheetState> self(this);
    try {
        std::vector<MemoryFact> facts = co_await AiChatApi::listMemory();
        if (!self)
            co_return;
        m_facts = std::move(facts);
    } catch (const std::exception& failure) {
        qCWarning(lcMemory) << "memory list failed:" << failure.what();
        if (!self)
            co_return;
        m_failed = true;
    }
    Q_EMIT changed();
}

void MemorySheetState::forget(qint64 id) {
    drop(id);
}

QCoro::Task<void> MemorySheetState::drop(qint64 id) {
    QPointer<MemorySheetState> self(this);
    try {
        co_await AiChatApi::forgetMemory(id);
    } catch (const std::exception& failure) {
        qCWarning(lcMemory) << "forgetting a fact failed:" << failure.what();
        // The list was not touched yet, so there is nothing to undo or signal.
        co_return;
    }
    // With no list loaded there is nothing to erase.
    if (!self || !m_facts)
        co_return;
    std::erase_if(*m_facts, [id](const MemoryFact& fact) { return fact.id == id; });
    Q_EMIT changed();
}

QString MemorySheetState::content() const {
    // Tested first because a failed first load leaves m_facts unset, which would otherwise read as
    // "loading".
    if (m_failed)
        return QStringLiteral("error");
    if (!m_facts)
        return QStringLiteral("loading");
    return m_facts->empty() ? QStringLiteral("empty") : QStringLiteral("shown");
}

QVariantList MemorySheetState::facts() const {
    QVariantList views;
    // Before the facts arrive this walks an empty list, so the property is empty, not invalid.
    for (const MemoryFact& fact : m_facts.value_or(std::vector<MemoryFact>{})) {
        views.append(QVariantMap{{QStringLiteral("id"), fact.id},
                                 {QStringLiteral("text"), fact.text},
                                 {QStringLiteral("details"), memoryDetailsText(fact)}});
    }
    return views;
}

} // namespace zivazivu

#include "moc_memory_sheet_state.cpp"
