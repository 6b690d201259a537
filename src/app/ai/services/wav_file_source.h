// A WAV file of mono 16-bit samples at 16 kHz handed out in real time, a
// tenth of a second at a time, and silence once it has run out: the
// microphone of a machine that has none.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace zivazivu {

class Clock;
class ScheduledCall;

class WavFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The samples of a RIFF file holding PCM, 16 kHz, mono, 16-bit; throws
// WavFormatError for anything else.
QByteArray wavSamples(const QByteArray& file);

class WavFileSource {
public:
    using Sink = std::function<void(const QByteArray& chunk)>;
    static constexpr int kChunkMs = 100;

    // Throws WavFormatError when the file cannot be read or is no such WAV.
    WavFileSource(const QString& path, Sink sink, Clock& clock);
    ~WavFileSource();

private:
    void next();

    QByteArray m_samples;
    qsizetype m_offset = 0;
    Sink m_sink;
    Clock& m_clock;
    std::unique_ptr<ScheduledCall> m_call;
};

} // namespace zivazivu
