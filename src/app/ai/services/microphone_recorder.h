// The real recorder: the default audio input through QAudioSource at 16 kHz,
// mono, 16-bit. Qt offers no automatic gain or noise suppression switch, so
// the samples are recorded plainly. Without an input device the host setting
// "microphoneFile" names a WAV file that is played in as if spoken; with
// neither, starting fails. The host setting "microphonePermission" set to
// "denied" refuses the microphone; anything else grants it, as Linux asks
// no permission.
#pragma once

#include "ai/services/dictation_recorder.h"

#include <memory>

class QAudioSource;
class QIODevice;

namespace zivazivu {

class WavFileSource;

class MicrophoneRecorder final : public DictationRecorder {
    Q_OBJECT
public:
    MicrophoneRecorder();
    ~MicrophoneRecorder() override;

    QCoro::Task<bool> hasPermission() override;
    QCoro::Task<void> start() override;
    void stop() override;

private:
    void startDevice();
    void readDevice();

    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_input = nullptr;
    std::unique_ptr<WavFileSource> m_file;
};

} // namespace zivazivu
