// The reminders of the health record. The phone application plans them;
// here the service keeps its values and every operation completes at once.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>
#include <vector>

namespace zivazivu {

// Declares the values a reminder is described by and the process-wide service that holds them.
// Settings and planned reminders are handed out by const reference, so a caller reads the
// service's own members and cannot change them through it. The operations are coroutines, which
// lets callers await them in a chain with other asynchronous steps.
enum class ReminderPermission { granted, denied, notDetermined, unsupported };
enum class ReminderKind { medication, measurement, journal, sleep, checkIn };

// Each kind of reminder has its own switch, separate from its time, so turning one off does not
// lose the time set for it.
struct ReminderSettings {
    bool medicationEnabled = true;
    int medicationMinute = 480;
    int eveningMinute = 1200;
    bool appointmentsEnabled = true;
    int appointmentLeadMinutes = 60;
    bool journalEnabled = true;
    int journalMinute = 1200;
    bool sleepEnabled = false;
    int sleepMinute = 1260;
    bool measurementEnabled = true;
    int measurementMinute = 480;
    bool weeklySummaryEnabled = false;
};

struct PlannedReminder {
    ReminderKind kind = ReminderKind::medication;
    QString title;
    QDateTime at;
};

class ReminderService : public QObject {
    Q_OBJECT
public:
    static ReminderService& instance();

    const ReminderSettings& settings() const { return m_settings; }
    const std::vector<PlannedReminder>& planned() const { return m_planned; }
    std::optional<ReminderKind> lastKind() const { return m_lastKind; }

    QCoro::Task<ReminderPermission> permission() const;
    QCoro::Task<bool> exactAllowed() const;
    QCoro::Task<void> cancelAll();
    QCoro::Task<void> resumed();

private:
    ReminderService();

    ReminderSettings m_settings;
    std::vector<PlannedReminder> m_planned;
    // Empty until there is a kind to report, which keeps "none" apart from medication, the first
    // enumerator.
    std::optional<ReminderKind> m_lastKind;
};

} // namespace zivazivu
