// The start picker of a pregnancy without dates: counting from the last
// period or from the due date, the date within the plausible range, and the
// week, day, trimester and due date it gives.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class PregnancyStartState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fromDue READ fromDue WRITE setFromDue NOTIFY changed)
    // Local midnights, as QML dates.
    Q_PROPERTY(QDateTime pickedDay READ pickedDay NOTIFY changed)
    Q_PROPERTY(QString pickedText READ pickedText NOTIFY changed)
    Q_PROPERTY(QDateTime earliestDay READ earliestDay NOTIFY changed)
    Q_PROPERTY(QDateTime latestDay READ latestDay NOTIFY changed)
    // See the pregnancy of conditionView.
    Q_PROPERTY(QVariant preview READ preview NOTIFY changed)
public:
    // The wheel shows its first date at once: the date is picked from the start.
    explicit PregnancyStartState(QObject* parent = nullptr);

    bool fromDue() const { return m_fromDue; }
    // Switching clears the date to the new mode's first one.
    void setFromDue(bool fromDue);
    QDate picked() const { return m_picked; }
    QString pickedText() const;
    QDate earliest() const;
    QDate latest() const;
    QDateTime pickedDay() const { return m_picked.startOfDay(); }
    QDateTime earliestDay() const { return earliest().startOfDay(); }
    QDateTime latestDay() const { return latest().startOfDay(); }
    QVariant preview() const;

    // Kept within earliest and latest.
    void pick(QDate date);
    Q_INVOKABLE void pick(const QDateTime& day) { pick(day.date()); }

Q_SIGNALS:
    void changed();

private:
    QDate today() const;
    QDate firstDate() const;

    bool m_fromDue = false;
    QDate m_picked;
};

} // namespace zivazivu
