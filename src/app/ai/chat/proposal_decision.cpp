/*
 * Carries a person's decision on a proposal to the server and back into the conversation. accept()
 * and dismiss() do nothing while busy; otherwise they note what is pending, emit changed() and
 * start decide(). That coroutine waits for the server, hands the updated proposal to the store,
 * then clears the pending mark and emits changed() again, if this object still exists.
 */
#include "ai/chat/proposal_decision.h"

#include "ai/chat/chat_session_store.h"
#include "ai/services/ai_chat_api.h"
#include "l10n/t.h"
#include "services/failure_message.h"
#include "state/app_notice.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {
namespace {

Q_LOGGING_CATEGORY(lcDecision, "zivazivu.chat.proposal")

} // namespace

ProposalDecision::ProposalDecision(QObject* parent, ChatSessionStore* store)
    : QObject(parent)
    , m_store(store) {}

ChatSessionStore& ProposalDecision::store() const {
    return m_store ? *m_store : ChatSessionStore::instance();
}

void ProposalDecision::accept(qint64 proposalId, const QVariantList& answers,
                              const QString& confirmation, const QString& pending) {
    if (busy())
        return;
    ProposalAnswers given;
    // Answers are trimmed and blank ones left out, so a field holding only spaces sends nothing.
    for (const QVariant& answer : answers) {
        const QVariantMap fields = answer.toMap();
        const QString text = fields.value(QStringLiteral("text")).toString().trimmed();
        if (!text.isEmpty())
            given.append({fields.value(QStringLiteral("id")).toString(), text});
    }
    // The pending mark is set before decide() is called, because that coroutine runs at once up to
    // its first wait and clears the mark when it ends.
    m_pending = pending.isEmpty() ? QStringLiteral("accept") : pending;
    m_error.clear();
    Q_EMIT changed();
    decide(proposalId, true, std::move(given), confirmation, false);
}

void ProposalDecision::dismiss(qint64 proposalId, bool quietly) {
    if (busy())
        return;
    m_pending = quietly ? QStringLiteral("skip") : QStringLiteral("dismiss");
    // A quiet dismissal leaves an earlier error text standing, and its own failure is logged but
    // not shown.
    if (!quietly)
        m_error.clear();
    Q_EMIT changed();
    decide(proposalId, false, {}, {}, quietly);
}

QCoro::Task<void> ProposalDecision::decide(qint64 proposalId, bool accepting,
                                           ProposalAnswers answers, QString confirmation,
                                           bool quietly) {
    QPointer<ProposalDecision> self(this);
    // The server has recorded the decision once it answers: the
    // conversation shows it whether or not this card is still there.
    QPointer<ChatSessionStore> conversation(&store());
    try {
        ChatProposal updated;
        if (accepting) {
            // Named before the co_await: g++ 12 frees a defaulted temporary there twice.
            std::optional<QString> noText;
            updated = co_await AiChatApi::acceptProposal(proposalId, std::move(answers),
                                                         std::move(noText));
        } else {
            updated = co_await AiChatApi::dismissProposal(proposalId);
        }
        if (conversation)
            conversation->updateProposal(updated);
        if (!self)
            co_return;
        // The notice is shown only while the card exists, although the store has been updated
        // either way.
        if (accepting && !confirmation.isEmpty())
            AppNotice::instance().show(confirmation);
    } catch (const std::exception& failure) {
        qCWarning(lcDecision) << "decision on proposal" << proposalId
                              << "failed:" << failure.what();
        // The exception has to be fetched inside the handler, as std::current_exception() is null
        // once it is left.
        if (self && !quietly)
            m_error = saveFailure(std::current_exception(), T()->cdSaveError()).text;
    }
    if (!self)
        co_return;
    // Success and failure both come through here, so a failed decision does not stay pending.
    m_pending.clear();
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_proposal_decision.cpp"
