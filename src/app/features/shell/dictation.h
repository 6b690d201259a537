// The composer's voice dictation: records, and turns the recording into
// text. The assistant's dictation plugs in through setFactory; without it
// (or without a microphone) starting fails with a message.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace zivazivu {

class Dictation : public QObject {
    Q_OBJECT
public:
    enum class Phase { Idle, Recording, Transcribing, Error };

    using Factory = std::function<std::unique_ptr<Dictation>()>;
    static std::unique_ptr<Dictation> create();
    // Null puts the built-in one back.
    static void setFactory(Factory factory);

    virtual Phase phase() const = 0;
    // 0 to 1, the loudness of the last stretch of audio.
    virtual double level() const = 0;
    virtual QString errorMessage() const = 0;

    // From idle or error; a failure leaves phase error with a message.
    virtual QCoro::Task<void> start() = 0;
    // The transcript, empty when there was too little audio or on failure.
    virtual QCoro::Task<QString> stop() = 0;
    // Stops and drops the recording.
    virtual void cancel() = 0;

Q_SIGNALS:
    void changed();
    // A recording stopped at its time limit was transcribed.
    void stoppedByItself(const QString& transcript);
};

} // namespace zivazivu
