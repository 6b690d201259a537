// The sheet of a day's hand-counted steps: checks the number, saves one
// manual entry and reports saved; a failed save keeps the sheet open with
// its message, the typed number and the chosen day.
#pragma once

#include "features/vitals/sheet_save.h"
#include "models/activity_entry.h"

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace zivazivu {

class ManualStepsSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // The days as "yyyy-MM-dd", as the kit's picker reads them.
    Q_PROPERTY(QString day READ dayText NOTIFY changed)
    // The chosen day's weekday, day and month ("MMMMEEEEd").
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY changed)
    // The picker's bounds: 60 days back, not after today.
    Q_PROPERTY(QString firstDay READ firstDayText CONSTANT)
    Q_PROPERTY(QString lastDay READ lastDayText CONSTANT)

public:
    using Create = std::function<QCoro::Task<ActivityEntry>(ActivityEntry)>;

    explicit ManualStepsSheetState(QObject* parent = nullptr);
    explicit ManualStepsSheetState(Create create, QObject* parent = nullptr);

    bool saving() const { return m_save.saving; }
    QString error() const { return m_save.error; }
    QDate day() const { return m_day; }
    QString dayText() const { return m_day.toString(Qt::ISODate); }
    QString dayLabel() const;
    QDate firstDay() const { return m_today.addDays(-60); }
    QDate lastDay() const { return m_today; }
    QString firstDayText() const { return firstDay().toString(Qt::ISODate); }
    QString lastDayText() const { return lastDay().toString(Qt::ISODate); }

    // A picked day, held within the bounds.
    Q_INVOKABLE void pick(int year, int month, int day);

    Q_INVOKABLE void save(const QString& steps);

Q_SIGNALS:
    void changed();
    void saved();

private:
    Create m_create;
    QDate m_today;
    QDate m_day;
    SheetSave m_save;
};

} // namespace zivazivu
