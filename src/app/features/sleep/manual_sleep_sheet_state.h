// The sheet of a night entered by hand: a bedtime and a wake-up, each a
// local date and time. It checks the length and that the wake-up is not
// ahead, saves one manual entry and reports saved; a failed save keeps the
// sheet open with its message and both times.
#pragma once

#include "features/vitals/sheet_save.h"
#include "models/sleep_entry.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

enum class SleepSpanFault { Length, Future };

// Whole minutes from bed to wake, truncated toward zero.
qint64 sleepMinutes(const QDateTime& bed, const QDateTime& wake);
// The length first (1 to 1,440 minutes), then a wake-up after `now`.
std::optional<SleepSpanFault> sleepSpanFault(const QDateTime& bed, const QDateTime& wake,
                                             const QDateTime& now);

class ManualSleepSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // "EEE d MMM, HH:mm" of each time.
    Q_PROPERTY(QString bedLabel READ bedLabel NOTIFY changed)
    Q_PROPERTY(QString wakeLabel READ wakeLabel NOTIFY changed)
    // The minutes between them held within 0 and 1,440, and "asleep".
    Q_PROPERTY(QString lengthLabel READ lengthLabel NOTIFY changed)
    // The days as "yyyy-MM-dd", as the kit's picker reads them.
    Q_PROPERTY(QString bedDay READ bedDay NOTIFY changed)
    Q_PROPERTY(QString wakeDay READ wakeDay NOTIFY changed)
    Q_PROPERTY(int bedHour READ bedHour NOTIFY changed)
    Q_PROPERTY(int bedMinute READ bedMinute NOTIFY changed)
    Q_PROPERTY(int wakeHour READ wakeHour NOTIFY changed)
    Q_PROPERTY(int wakeMinute READ wakeMinute NOTIFY changed)
    // The picker's bounds: 60 days back, not after today.
    Q_PROPERTY(QString firstDay READ firstDay CONSTANT)
    Q_PROPERTY(QString lastDay READ lastDay CONSTANT)

public:
    using Create = std::function<QCoro::Task<SleepEntry>(SleepEntry)>;

    explicit ManualSleepSheetState(QObject* parent = nullptr);
    explicit ManualSleepSheetState(Create create, QObject* parent = nullptr);

    bool saving() const { return m_save.saving; }
    QString error() const { return m_save.error; }
    const QDateTime& bed() const { return m_bed; }
    const QDateTime& wake() const { return m_wake; }
    QString bedLabel() const;
    QString wakeLabel() const;
    QString lengthLabel() const;
    QString bedDay() const { return m_bed.date().toString(Qt::ISODate); }
    QString wakeDay() const { return m_wake.date().toString(Qt::ISODate); }
    int bedHour() const { return m_bed.time().hour(); }
    int bedMinute() const { return m_bed.time().minute(); }
    int wakeHour() const { return m_wake.time().hour(); }
    int wakeMinute() const { return m_wake.time().minute(); }
    QString firstDay() const { return m_today.addDays(-60).toString(Qt::ISODate); }
    QString lastDay() const { return m_today.toString(Qt::ISODate); }

    // A picked day and time for the bedtime or the wake-up; a day outside
    // the picker's bounds or an impossible time changes nothing.
    Q_INVOKABLE void pick(bool bedtime, int year, int month, int day, int hour, int minute);

    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();
    void saved();

private:
    Create m_create;
    QDate m_today;
    QDateTime m_bed;
    QDateTime m_wake;
    SheetSave m_save;
};

} // namespace zivazivu
