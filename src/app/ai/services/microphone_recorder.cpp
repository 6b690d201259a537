/*
 * Feeds the samples signal from the default audio input or, when there is none, from a WAV file
 * named in the host settings. start() calls stop() first, so at most one of m_source and m_file is
 * set and a second start() replaces the running recording. Failures while starting are thrown to
 * whoever awaits start(); a device that later stops with an error is reported through failed().
 */
#include "ai/services/microphone_recorder.h"

#include "ai/services/pcm_audio.h"
#include "ai/services/wav_file_source.h"
#include "core/clock.h"
#include "core/typed_settings_format.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>
#include <QSettings>

#include <stdexcept>

namespace zivazivu {
namespace {

QVariant hostSetting(const QString& key) {
    const QSettings host(typedSettingsFormat(), QSettings::UserScope, QStringLiteral("Zivazivu"),
                         QStringLiteral("host"));
    return host.value(key);
}

QAudioFormat dictationFormat() {
    QAudioFormat format;
    format.setSampleRate(kPcmSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

MicrophoneRecorder::MicrophoneRecorder() = default;

MicrophoneRecorder::~MicrophoneRecorder() {
    stop();
}

QCoro::Task<bool> MicrophoneRecorder::hasPermission() {
    co_return hostSetting(QStringLiteral("microphonePermission")).toString() != u"denied";
}

QCoro::Task<void> MicrophoneRecorder::start() {
    stop();
    if (!QMediaDevices::defaultAudioInput().isNull()) {
        startDevice();
        co_return;
    }
    const QString path = hostSetting(QStringLiteral("microphoneFile")).toString();
    if (path.isEmpty())
        throw std::runtime_error("no audio input");
    m_file = std::make_unique<WavFileSource>(
        path, [this](const QByteArray& chunk) { Q_EMIT samples(chunk); }, Clock::instance());
}

void MicrophoneRecorder::startDevice() {
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    // An unsupported format throws before m_source exists. The WAV file is not tried then, as it
    // stands in only for a missing device.
    if (!device.isFormatSupported(dictationFormat()))
        throw std::runtime_error("the audio input cannot record 16 kHz mono 16-bit");
    m_source = std::make_unique<QAudioSource>(device, dictationFormat());
    connect(m_source.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && m_source && m_source->error() != QAudio::NoError)
            Q_EMIT failed();
    });
    // The returned device belongs to the audio source, so m_input must be cleared wherever
    // m_source is reset, or it would dangle.
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        m_source.reset();
        m_input = nullptr;
        throw std::runtime_error("the audio input did not start");
    }
    connect(m_input, &QIODevice::readyRead, this, &MicrophoneRecorder::readDevice);
}

void MicrophoneRecorder::readDevice() {
    const QByteArray chunk = m_input->readAll();
    if (!chunk.isEmpty())
        Q_EMIT samples(chunk);
}

void MicrophoneRecorder::stop() {
    m_file.reset();
    if (m_source) {
        // Disconnected before stopping, so that the state change of a deliberate stop does not
        // reach the handler set in startDevice().
        m_source->disconnect(this);
        m_source->stop();
        m_source.reset();
        m_input = nullptr;
    }
}

} // namespace zivazivu

#include "moc_microphone_recorder.cpp"
