// The morning check-in card: loads today's answer once, takes one tap on an
// answer and saves it. The screen form always shows the question or the
// answer; the transient form (on the home page) hides while loading, when
// an answer exists or cannot be read, and goes away after answering.
#pragma once

#include "models/health_record.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zivazivu {

class ScheduledCall;

class SleepCheckinCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool transientForm READ transient WRITE setTransient NOTIFY changed)
    Q_PROPERTY(int phase READ phaseValue NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // The answered view rather than the question.
    Q_PROPERTY(bool answeredView READ answeredView NOTIFY changed)
    Q_PROPERTY(bool error READ error NOTIFY changed)
    // Each a map of value, label, icon, color, selected, dimmed and busy.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    // Today's answer as shown: label, icon, color and the "Last night" line.
    Q_PROPERTY(QVariantMap answer READ answer NOTIFY changed)

public:
    enum class Phase { Loading, Ask, Saving, Answered, Gone };
    Q_ENUM(Phase)

    using Today = std::function<QCoro::Task<std::optional<HealthRecord>>()>;
    using Save = std::function<QCoro::Task<HealthRecord>(int, std::optional<HealthRecord>)>;

    static constexpr std::chrono::milliseconds kGoneAfter{2200};

    explicit SleepCheckinCardState(QObject* parent = nullptr);
    SleepCheckinCardState(Today today, Save save, QObject* parent = nullptr);
    ~SleepCheckinCardState() override;

    bool transient() const { return m_transient; }
    void setTransient(bool transient);
    Phase phase() const { return m_phase; }
    int phaseValue() const { return int(m_phase); }
    bool shown() const;
    bool answeredView() const { return m_phase == Phase::Answered && !m_changing; }
    bool error() const { return m_error; }
    QVariantList tiles() const;
    QVariantMap answer() const;
    const std::optional<HealthRecord>& record() const { return m_record; }

    // Loads today's answer; later calls do nothing.
    Q_INVOKABLE void start();
    // Heard only while the question waits: not before today's answer is
    // known, so that no second record joins one not yet read.
    Q_INVOKABLE void choose(int value);
    // The screen form's "Change".
    Q_INVOKABLE void change();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> load();
    QCoro::Task<void> send(int value);
    std::optional<int> recordValue() const;

    Today m_today;
    Save m_save;
    bool m_transient = false;
    bool m_started = false;
    Phase m_phase = Phase::Loading;
    std::optional<HealthRecord> m_record;
    std::optional<int> m_picked;
    bool m_changing = false;
    bool m_error = false;
    std::unique_ptr<ScheduledCall> m_goneTimer;
};

} // namespace zivazivu
