// The microphone as dictation sees it: a permission, and a stream of sample
// chunks (mono 16-bit little-endian at 16 kHz) between start and stop.
// Destroying the recorder releases the device.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>

namespace zivazivu {

class DictationRecorder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<bool> hasPermission() = 0;
    // Throws when recording cannot begin.
    virtual QCoro::Task<void> start() = 0;
    // Never fails; stopping a recorder that does not record does nothing.
    virtual void stop() = 0;

Q_SIGNALS:
    void samples(const QByteArray& chunk);
    // The stream broke off while recording.
    void failed();
};

} // namespace zivazivu
