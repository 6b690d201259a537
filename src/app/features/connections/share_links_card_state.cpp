/*
 * Holds the active share links for QML and withdraws one on request. load() and revoke() each
 * start a coroutine and return without its result, which is announced later through changed().
 * Both coroutines work on m_links, which has no value until the first read ends; a withdrawal
 * edits it in place instead of reading the list again.
 */
#include "features/connections/share_links_card_state.h"

#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/shares_api.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

QString shareLinkSubtitle(const ShareLink& link) {
    const auto t = T();
    // The expiry is turned to local time first, so the day is the user's own: 23:30 UTC on 2 March
    // shows as 3 March at UTC+2.
    const QString date = LocaleFormat::current().skeleton(link.expiresAt.toLocalTime(), u"yMMMd"_s);
    return t->slcPanaLaDeschideri(date, t->slcNDeschideri(int(link.views)));
}

ShareLinksCardState::ShareLinksCardState(QObject* parent)
    : ShareLinksCardState(&SharesApi::list, &SharesApi::revoke, parent) {}

ShareLinksCardState::ShareLinksCardState(List list, Revoke revoke, QObject* parent)
    : QObject(parent)
    , m_list(std::move(list))
    , m_revoke(std::move(revoke)) {}

void ShareLinksCardState::load() {
    fetch();
}

QCoro::Task<void> ShareLinksCardState::fetch() {
    QPointer<ShareLinksCardState> self(this);
    std::vector<ShareLink> active;
    try {
        auto pending = m_list();
        std::vector<ShareLink> all = co_await std::move(pending);
        for (ShareLink& link : all)
            if (link.active)
                active.push_back(std::move(link));
    } catch (...) {
        // A failed read ends as an empty list, which also replaces one held from an earlier read,
        // and shown() turns false.
        active.clear();
    }
    // The object can be destroyed while the read is awaited, so no member may be touched before
    // this check.
    if (!self)
        co_return;
    m_links = std::move(active);
    Q_EMIT changed();
}

void ShareLinksCardState::revoke(qint64 id) {
    withdraw(id);
}

QCoro::Task<void> ShareLinksCardState::withdraw(qint64 id) {
    QPointer<ShareLinksCardState> self(this);
    try {
        auto pending = m_revoke(id);
        co_await std::move(pending);
    } catch (...) {
        // On failure the list is left alone, so the link stays on display and can be tried again.
        if (self)
            AppNotice::instance().show(T()->slcNuAmPututRetrageLinkul(), AppNotice::Tone::Error);
        co_return;
    }
    if (!self || !m_links)
        co_return;
    // The link is looked up by id after the wait, since a load ending meanwhile may have replaced
    // the list.
    std::erase_if(*m_links, [id](const ShareLink& link) { return link.id == id; });
    Q_EMIT changed();
}

QVariantList ShareLinksCardState::links() const {
    QVariantList views;
    if (!m_links)
        return views;
    const auto t = T();
    for (const ShareLink& link : *m_links) {
        const bool labelled = link.label && !link.label->isEmpty();
        views.append(QVariantMap{
            {u"id"_s, link.id},
            {u"title"_s, labelled ? *link.label : t->esLinkPentruMedic()},
            {u"subtitle"_s, shareLinkSubtitle(link)},
            {u"confirmText"_s,
             t->slcLinkulNuVaMaiFunctiona(labelled ? t->slcPentruP1(*link.label) : QString())}});
    }
    return views;
}

} // namespace zivazivu

#include "moc_share_links_card_state.cpp"
