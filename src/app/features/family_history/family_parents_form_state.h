// The parents dialog's form: every other person of the account as a row,
// at most two of them chosen, each with a role.
#pragma once

#include "features/family_history/family_history_rules.h"

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class FamilyParentsFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // [{id, name, subtitle, colors, tint, chosen, role, dimmed}]
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // [{key, label}] in the roles' order.
    Q_PROPERTY(QVariantList roles READ roles NOTIFY changed)
public:
    explicit FamilyParentsFormState(QObject* parent = nullptr);

    // The current [{profileId, role}] of the person `personId`.
    Q_INVOKABLE void start(const QVariantList& pairs, qint64 personId);
    Q_INVOKABLE void toggle(qint64 id);
    Q_INVOKABLE void setRole(qint64 id, const QString& role);
    // The choice in its order: [{profileId, role}].
    Q_INVOKABLE QVariantList pairs() const;

    QVariantList rows() const;
    QVariantList roles() const;

Q_SIGNALS:
    void changed();

private:
    ParentsChoice m_choice;
    qint64 m_person = -1;
};

} // namespace zivazivu
