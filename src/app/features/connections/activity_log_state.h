// The access log of one grant, asked for when the sheet opens and dropped
// with it.
#pragma once

#include "zivazivu_sdk/src/models.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class ActivityLogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "pending", "failed", "empty" or "rows".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // [{read, text, when}]
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    explicit ActivityLogState(QObject* parent = nullptr);

    Q_INVOKABLE void start(const QString& patientId, const QString& grantId);

    QString status() const;
    QVariantList rows() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> fetch(QString patientId, QString grantId);

    std::optional<std::vector<sdk::AccessEntry>> m_entries;
    bool m_failed = false;
};

// "actor · action · resource type", the absent parts left out.
QString accessEntryText(const sdk::AccessEntry& entry);
// "read" and "search" read; any other action changes something.
bool accessEntryReads(const sdk::AccessEntry& entry);

} // namespace zivazivu
