// The managers' editors of the public ledger: a ledger row, a partner
// organisation, the charitable share and the donations account. What is
// saved is public at once; the server refuses anyone who is not a manager.
#pragma once

#include "models/transparency.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <vector>

namespace zivazivu {

class AdminPanelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // [{key, label}] of the entry kinds and the organisation categories.
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
    // [{key, label}] of the organisations.
    Q_PROPERTY(QVariantList organizations READ organizations NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // Written the same in every language.
    Q_PROPERTY(QString ibanLabel MEMBER m_ibanLabel CONSTANT)
public:
    explicit AdminPanelState(QObject* parent = nullptr);

    // Reloads the organisations and cost categories; failures are silent.
    Q_INVOKABLE void refresh();
    // [{key, label}] of the cost categories of a kind.
    Q_INVOKABLE QVariantList costCategories(const QString& kind) const;
    Q_INVOKABLE static bool isCostKind(const QString& kind);

    // Each editor's submit: false, and nothing sent, when its check fails.
    // `organizationId` below 1 means none was picked.
    Q_INVOKABLE bool addEntry(const QString& kind, const QString& category, qint64 organizationId,
                              const QString& amount, const QString& vendor,
                              const QString& description, const QString& proofUrl);
    Q_INVOKABLE bool addOrganization(const QString& name, const QString& category,
                                     const QString& registration, const QString& website,
                                     const QString& description, const QString& accreditation,
                                     const QString& weight);
    Q_INVOKABLE bool setPolicy(const QString& percent, const QString& note);
    Q_INVOKABLE bool setBankTransfer(const QString& beneficiary, const QString& iban,
                                     const QString& bank, const QString& note);

    QVariantList kinds() const;
    QVariantList categories() const;
    QVariantList organizations() const;
    QString notice() const { return m_notice; }
    bool busy() const { return m_busy; }

Q_SIGNALS:
    void changed();
    // After each write: whether it was saved.
    void written(bool ok);
    // A write was saved: the page reloads.
    void published();

private:
    QCoro::Task<void> load();
    bool run(std::function<QCoro::Task<void>()> write);
    QCoro::Task<void> perform(std::function<QCoro::Task<void>()> write);

    std::vector<PartnerOrg> m_orgs;
    std::vector<boost::json::object> m_costCategories;
    QString m_notice;
    bool m_busy = false;
    const QString m_ibanLabel = QStringLiteral("IBAN");
};

} // namespace zivazivu
