// The care team screen: the account's whole address book grouped by kind,
// narrowed to one person or not, with deleting. An answer to an older load
// never replaces a newer one.
#pragma once

#include "models/care_contact.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class CareTeamScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "error", "loading", "empty", "nobody" or "groups".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // {kind, label, contacts: [card views]} per kind with contacts.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
    Q_PROPERTY(QVariantList people READ people NOTIFY changed)
    Q_PROPERTY(bool showFilter READ showFilter NOTIFY changed)
    // A person id, or null for the whole family.
    Q_PROPERTY(QVariant selectedId READ selectedId NOTIFY changed)
    // The active person's id, or nothing: the form's preselection.
    Q_PROPERTY(QVariantList preselected READ preselected NOTIFY changed)
public:
    explicit CareTeamScreenState(QObject* parent = nullptr);

    // Takes a pending quick add of "/care-team", then loads; addRequested
    // follows that first load when one was pending.
    Q_INVOKABLE void start();
    Q_INVOKABLE void load();
    Q_INVOKABLE void choosePerson(const QVariant& id);
    Q_INVOKABLE void remove(qint64 id);

    QString content() const;
    bool loading() const { return m_pending > 0; }
    QVariantList groups() const;
    QVariantList people() const;
    bool showFilter() const;
    QVariant selectedId() const;
    QVariantList preselected() const;

Q_SIGNALS:
    void changed();
    void addRequested();

private:
    QCoro::Task<void> fetch(quint64 request, bool openAdd);
    QCoro::Task<void> drop(qint64 id);
    std::vector<CareContact> filtered() const;

    std::optional<std::vector<CareContact>> m_contacts;
    bool m_loadError = false;
    std::optional<qint64> m_selected;
    quint64 m_issued = 0;
    quint64 m_applied = 0;
    int m_pending = 0;
};

} // namespace zivazivu
