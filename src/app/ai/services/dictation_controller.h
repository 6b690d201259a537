// Dictation for the assistant: records the microphone, shows its level,
// stops by itself after 90 s, and has the recording transcribed. A
// transcript of the automatic stop goes out as stoppedByItself, since no
// owner's stop call is waiting for it.
#pragma once

#include "features/shell/dictation.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>

#include <chrono>
#include <functional>
#include <memory>

namespace zivazivu {

class Clock;
class DictationRecorder;
class ScheduledCall;

class DictationController final : public Dictation {
    Q_OBJECT
public:
    using Transcriber = std::function<QCoro::Task<QString>(QByteArray wav)>;

    static constexpr std::chrono::seconds kAutoStop{90};
    // An eighth of a second; less is not worth sending.
    static constexpr qsizetype kMinimumBytes = 4000;

    // Without a clock, the process-wide one.
    DictationController(std::unique_ptr<DictationRecorder> recorder, Transcriber transcriber,
                        Clock* clock = nullptr);
    ~DictationController() override;

    Phase phase() const override { return m_phase; }
    double level() const override { return m_level; }
    QString errorMessage() const override { return m_error; }

    QCoro::Task<void> start() override;
    QCoro::Task<QString> stop() override;
    void cancel() override;

private:
    QCoro::Task<QString> finish();
    QCoro::Task<void> stopByItself();
    void detach();
    void fail(const QString& message);
    void setPhase(Phase phase);

    std::unique_ptr<DictationRecorder> m_recorder;
    Transcriber m_transcriber;
    Clock* m_clock;
    Phase m_phase = Phase::Idle;
    QString m_error;
    double m_level = 0;
    bool m_starting = false;
    // Moves on at every cancel, so that a stop or start under way leaves the
    // controller alone afterwards.
    quint64 m_generation = 0;
    QList<QByteArray> m_chunks;
    QMetaObject::Connection m_samples;
    QMetaObject::Connection m_failed;
    std::unique_ptr<ScheduledCall> m_autoStop;
};

} // namespace zivazivu
