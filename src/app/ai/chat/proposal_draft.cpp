/*
 * Passes what is typed in a card's fields to the chat session store, under the proposal's id and
 * the field's name. Reads and writes use the id current at the call, so it must be set first.
 */
#include "ai/chat/proposal_draft.h"

#include "ai/chat/chat_session_store.h"

namespace zivazivu {

ProposalDraft::ProposalDraft(QObject* parent, ChatSessionStore* store)
    : QObject(parent)
    , m_store(store) {}

ChatSessionStore& ProposalDraft::store() const {
    return m_store ? *m_store : ChatSessionStore::instance();
}

void ProposalDraft::setProposalId(double proposalId) {
    const auto id = qint64(proposalId);
    if (id == m_proposalId)
        return;
    m_proposalId = id;
    Q_EMIT proposalIdChanged();
}

QString ProposalDraft::text(const QString& field) const {
    return store().draft(m_proposalId, field);
}

void ProposalDraft::setText(const QString& field, const QString& text) {
    store().setDraft(m_proposalId, field, text);
}

} // namespace zivazivu

#include "moc_proposal_draft.cpp"
