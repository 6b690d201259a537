// The active person's vaccinations, newest first, with the next dose that is
// due: added, edited and deleted, each change made in the list in place.
#pragma once

#include "models/immunization_entry.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class ImmunizationsPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // False until the first load ends, whatever its outcome.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // [{key, id, name, lot, line, next, note, external, deleteBody}]
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    // {name, date} of the first due next dose; empty when none is due.
    Q_PROPERTY(QVariant nextDue READ nextDue NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit ImmunizationsPageState(QObject* parent = nullptr);

    // The first load; a pending quick add opens the sheet once it ends.
    Q_INVOKABLE void start();
    Q_INVOKABLE void load();
    Q_INVOKABLE QVariantMap emptyForm() const;
    Q_INVOKABLE QVariantMap formFor(qint64 id) const;
    Q_INVOKABLE void create(const QVariantMap& sheet);
    Q_INVOKABLE void update(qint64 id, const QVariantMap& sheet);
    Q_INVOKABLE void remove(qint64 id);

    bool loaded() const { return m_items.has_value(); }
    QVariantList items() const;
    QVariant nextDue() const;
    bool busy() const { return m_busy; }

Q_SIGNALS:
    void changed();
    void addRequested();

private:
    QCoro::Task<void> fetch();

    std::optional<std::vector<ImmunizationEntry>> m_items;
    bool m_busy = false;
    bool m_addWaiting = false;
};

} // namespace zivazivu
