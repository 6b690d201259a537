// The impact page: the user's own figures, the public month and the
// donation options, loaded together. An answer to an older load never
// replaces a newer one; a failed reload keeps the figures on screen.
#pragma once

#include "models/transparency.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class ImpactPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "waiting", "failed" or "shown".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // {paid, heading, big, line}
    Q_PROPERTY(QVariantMap hero READ hero NOTIFY changed)
    // {text, share, charity, operations, orgs: [org rows], orgsText}
    Q_PROPERTY(QVariantMap split READ split NOTIFY changed)
    // [{donation, title, line, amount}]
    Q_PROPERTY(QVariantList payments READ payments NOTIFY changed)
    // {title, line, users, tiles: [{label, value, green}], orgs: [org rows]}
    Q_PROPERTY(QVariantMap publicMonth READ publicMonth NOTIFY changed)
    Q_PROPERTY(int charityShare READ charityShare NOTIFY changed)
    Q_PROPERTY(bool canManage READ canManage NOTIFY changed)
    Q_PROPERTY(bool donationsEnabled READ donationsEnabled NOTIFY changed)
    Q_PROPERTY(QString footnote READ footnote NOTIFY changed)
    // The options the donation sheet starts from (DonationOptions).
    Q_PROPERTY(QVariant donationOptions READ donationOptions NOTIFY changed)
public:
    explicit ImpactPageState(QObject* parent = nullptr);

    Q_INVOKABLE void load();
    // The public ledger on the web site.
    Q_INVOKABLE void openLedger() const;

    QString status() const;
    QString error() const { return m_error; }
    QVariantMap hero() const;
    QVariantMap split() const;
    QVariantList payments() const;
    QVariantMap publicMonth() const;
    int charityShare() const;
    bool canManage() const { return m_mine && m_mine->canManage; }
    bool donationsEnabled() const { return m_options.enabled; }
    QString footnote() const;
    QVariant donationOptions() const { return QVariant::fromValue(m_options); }

    // Used when the server gives none.
    static DonationOptions defaultOptions();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> fetch(quint64 request);

    std::optional<MyImpact> m_mine;
    std::optional<PublicMonth> m_month;
    DonationOptions m_options = defaultOptions();
    QString m_error;
    quint64 m_issued = 0;
    quint64 m_applied = 0;
};

// Day of the month, short month and hour of a time, in local time.
QString impactTimeLabel(const QDateTime& time);

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::DonationOptions)
