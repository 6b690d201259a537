/*
 * Shows the first waiting link and sends the user's decision on it through the decider, whose
 * reply becomes the new list of waiting links. The getters read m_links afresh, and one changed
 * signal renews them all.
 */
#include "features/home_layout/ai/ai_links_card_state.h"

#include "features/home_layout/ai/ai_card_rules.h"
#include "l10n/t.h"
#include "services/ai_home_api.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

AiLinksCardState::AiLinksCardState(std::vector<AiLinkData> links, Decider onDecide, QObject* parent)
    : QObject(parent)
    , m_links(std::move(links))
    , m_onDecide(std::move(onDecide)) {
    if (!m_onDecide) {
        m_onDecide = [](const AiLinkData& link, bool accept) {
            return AiHomeApi::decide(link.id, accept);
        };
    }
}

QString AiLinksCardState::title() const {
    return done() ? T()->aiTitleLinksDone() : T()->aiTitleLinks();
}

QString AiLinksCardState::counter() const {
    return linksCounter(m_decided, static_cast<int>(m_links.size())).value_or(QString());
}

// A condition without a kind is an illness.
QString AiLinksCardState::toKind() const {
    return done() ? QString() : m_links.front().to.kind.value_or(QStringLiteral("illness"));
}

QString AiLinksCardState::reason() const {
    if (done())
        return {};
    const QString given = m_links.front().reason.value_or(QString());
    // An empty reason counts as none, just like an absent one.
    return given.isEmpty() ? T()->aiRuleReason() : given;
}

void AiLinksCardState::decide(bool accept) {
    // One decision at a time: a second tap would otherwise send the same link again.
    if (m_busy || done())
        return;
    send(m_links.front(), accept);
}

// The link is taken by value because reconfigure may replace m_links while the reply is awaited.
QCoro::Task<void> AiLinksCardState::send(AiLinkData link, bool accept) {
    m_busy = true;
    Q_EMIT changed();
    // The card can be deleted during the wait, so no member is touched afterwards until this has
    // been checked.
    QPointer<AiLinksCardState> self(this);
    try {
        std::vector<AiLinkData> remaining = co_await m_onDecide(link, accept);
        if (!self)
            co_return;
        m_links = std::move(remaining);
        // Only a decision that went through is counted; after a failure the same link stays first
        // and can be decided again.
        ++m_decided;
    } catch (const std::exception&) {
        if (!self)
            co_return;
        AppNotice::instance().show(T()->aiFailed(), AppNotice::Tone::Error);
    }
    m_busy = false;
    Q_EMIT changed();
}

void AiLinksCardState::reconfigure(std::vector<AiLinkData> links) {
    m_links = std::move(links);
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_ai_links_card_state.cpp"
