// One condition with everything linked to it: its header, its doctor, its
// timeline, and the changes made from here (edit, mark ended or reopen,
// delete, unlink). Every change is reported through `changed`.
#pragma once

#include "models/care_contact.h"
#include "models/condition_entry.h"
#include "models/condition_timeline_item.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class ConditionDetailState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The condition view (see conditionView).
    Q_PROPERTY(QVariantMap view READ view NOTIFY entryChanged)
    Q_PROPERTY(QVariant entry READ entry NOTIFY entryChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY timelineChanged)
    // Month headings {heading} and rows (see timelineRowView).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY timelineChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int summaryKey READ summaryKey NOTIFY summaryKeyChanged)
    // The doctor's card view (see careContactView), or null.
    Q_PROPERTY(QVariant doctor READ doctor NOTIFY doctorChanged)
public:
    explicit ConditionDetailState(QObject* parent = nullptr);

    // Shows the condition (a ConditionEntry) and loads its timeline. Each
    // opening is a new generation: answers to requests of an earlier one
    // change nothing shown.
    Q_INVOKABLE void open(const QVariant& entry);

    QVariantMap view() const;
    QVariant entry() const { return QVariant::fromValue(m_entry); }
    bool loaded() const { return m_items.has_value(); }
    QVariantList rows() const;
    bool busy() const { return m_busy; }
    int summaryKey() const { return m_summaryKey; }
    QVariant doctor() const;

    // After the form saved the condition; another condition is ignored.
    Q_INVOKABLE void edited(const QVariant& entry);
    Q_INVOKABLE void toggleClosed();
    // Deletes it; `deleted` follows when the server agreed.
    Q_INVOKABLE void remove();
    Q_INVOKABLE void unlink(const QString& type, qint64 itemId);
    // After the link picker closed; `linked` tells whether it linked anything.
    Q_INVOKABLE void afterLinking(bool linked);

Q_SIGNALS:
    void entryChanged();
    void timelineChanged();
    void busyChanged();
    void summaryKeyChanged();
    void doctorChanged();
    // The condition changed: whoever opened it reloads its own list.
    void changed();
    void deleted();

private:
    QCoro::Task<void> load();
    QCoro::Task<void> loadDoctor();
    QCoro::Task<void> refreshEntry();
    QCoro::Task<void> runToggle();
    QCoro::Task<void> runRemove();
    QCoro::Task<void> runUnlink(QString type, qint64 itemId);
    QCoro::Task<void> reloadAfterLinks();
    void setEntry(ConditionEntry entry);
    void setBusy(bool busy);

    // Whether the answer of a request started in `generation` may still
    // change what is shown.
    static bool shows(const QPointer<ConditionDetailState>& self, int generation) {
        return self && self->m_generation == generation;
    }

    ConditionEntry m_entry;
    std::optional<std::vector<ConditionTimelineItem>> m_items;
    std::optional<CareContact> m_doctor;
    bool m_busy = false;
    int m_summaryKey = 0;
    int m_generation = 0;
};

} // namespace zivazivu
