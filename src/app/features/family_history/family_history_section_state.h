// The family history of the person concerned, built by the server from the
// account's people linked as parents (and theirs): what it shows, the
// suggestion of parents, and the parents saved after the dialog.
#pragma once

#include "models/family_tree.h"
#include "services/family_care_api.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class FamilyHistorySectionState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "failed", "loading", "conditions", "relatives", "suggestion" or "empty".
    Q_PROPERTY(QString shown READ shown NOTIFY changed)
    // [{title, subtitle, tag, muted}]
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // The number of conditions; 0 hides the count.
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool linked READ linked NOTIFY changed)
    // The suggestion card's question.
    Q_PROPERTY(QString question READ question NOTIFY changed)
    // The dialog's title for the person concerned.
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY changed)
public:
    explicit FamilyHistorySectionState(QObject* parent = nullptr);

    Q_INVOKABLE void load();
    // The current parents as the dialog starts from them: [{profileId, role}].
    Q_INVOKABLE QVariantList currentParents() const;
    // The id of the person concerned, -1 without one.
    Q_INVOKABLE qint64 personId() const;
    // Saves the dialog's [{profileId, role}], then loads again.
    Q_INVOKABLE void saveParents(const QVariantList& pairs);
    // Saves the suggested people as parents.
    Q_INVOKABLE void acceptSuggestion();

    QString shown() const;
    QVariantList rows() const;
    int count() const;
    bool linked() const { return m_history && m_history->hasLinks; }
    QString question() const;
    QString dialogTitle() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> fetch();
    QCoro::Task<void> save(qint64 childId, std::vector<ParentAssignment> pairs);

    std::optional<FamilyHistory> m_history;
    std::optional<FamilyLinks> m_links;
    bool m_failed = false;
};

} // namespace zivazivu
