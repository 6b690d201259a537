// The record page's notice of new data: the account's unread notifications,
// newest first; opening one marks it read and names the record section that
// shows its data.
#pragma once

#include "models/app_notification.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class NewDataNoticeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // [{id, text, dayText}]; empty hides the notice.
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
public:
    explicit NewDataNoticeState(QObject* parent = nullptr);

    // Once; a failed list leaves the notice empty.
    Q_INVOKABLE void load();
    // The entry goes at once; the section follows the mark-read answer,
    // whatever it is.
    Q_INVOKABLE void open(qint64 id);

    QVariantList items() const;
    const std::vector<AppNotification>& shown() const { return m_items; }

Q_SIGNALS:
    void changed();
    void sectionOpened(const QString& section);

private:
    QCoro::Task<void> fetch();
    QCoro::Task<void> markRead(AppNotification notification);

    std::vector<AppNotification> m_items;
    bool m_started = false;
};

// "today", "yesterday", else the day and month ("MMMd"): the calendar days between
// the day's local date and today's.
QString describeNotificationDay(const QDateTime& day, QDate today);
// The record section that shows a FHIR resource type's data; "timeline" for
// any other or none.
QString sectionForResourceType(const std::optional<QString>& type);

} // namespace zivazivu
