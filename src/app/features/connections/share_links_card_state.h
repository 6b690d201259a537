// The doctor share links still active, with withdrawing one. The list is
// read once, when the card is made; a failure hides the card.
#pragma once

#include "models/share_link.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

class ShareLinksCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // [{id, title, subtitle, confirmText}]
    Q_PROPERTY(QVariantList links READ links NOTIFY changed)
public:
    using List = std::function<QCoro::Task<std::vector<ShareLink>>()>;
    using Revoke = std::function<QCoro::Task<void>(qint64)>;

    // The share-link client of the app server unless given others.
    explicit ShareLinksCardState(QObject* parent = nullptr);
    ShareLinksCardState(List list, Revoke revoke, QObject* parent = nullptr);

    Q_INVOKABLE void load();
    // After the user confirmed.
    Q_INVOKABLE void revoke(qint64 id);

    bool shown() const { return m_links && !m_links->empty(); }
    QVariantList links() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> fetch();
    QCoro::Task<void> withdraw(qint64 id);

    List m_list;
    Revoke m_revoke;
    std::optional<std::vector<ShareLink>> m_links;
};

// "until 2 Mar 2025 · 3 openings" in the current language.
QString shareLinkSubtitle(const ShareLink& link);

} // namespace zivazivu
