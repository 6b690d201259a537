/*
 * Runs one dictation at a time through Idle, Recording, Transcribing and back, or to Error, from
 * which start() is allowed again. Sound chunks pile up in m_chunks while recording; finish(),
 * reached from stop() or the timer, joins them and awaits the transcriber. The object can be
 * deleted or cancelled during a wait, so a QPointer notices the deletion and a changed
 * m_generation the cancel.
 */
#include "ai/services/dictation_controller.h"

#include "ai/services/dictation_recorder.h"
#include "ai/services/pcm_audio.h"
#include "core/clock.h"
#include "l10n/t.h"

#include <QPointer>

#include <exception>

namespace zivazivu {

DictationController::DictationController(std::unique_ptr<DictationRecorder> recorder,
                                         Transcriber transcriber, Clock* clock)
    : m_recorder(std::move(recorder))
    , m_transcriber(std::move(transcriber))
    , m_clock(clock ? clock : &Clock::instance()) {}

DictationController::~DictationController() {
    detach();
}

void DictationController::setPhase(Phase phase) {
    m_phase = phase;
    Q_EMIT changed();
}

void DictationController::fail(const QString& message) {
    // Message and level are set first, because setPhase() emits changed() and a listener may read
    // both from there.
    m_error = message;
    m_level = 0;
    setPhase(Phase::Error);
}

void DictationController::detach() {
    m_autoStop.reset();
    disconnect(m_samples);
    disconnect(m_failed);
}

QCoro::Task<void> DictationController::start() {
    // The phase does not change until the recorder runs, so m_starting is what turns away a second
    // start() during the permission request.
    if ((m_phase != Phase::Idle && m_phase != Phase::Error) || m_starting)
        co_return;
    m_starting = true;
    m_error.clear();
    const quint64 generation = m_generation;
    QPointer<DictationController> self(this);
    try {
        const bool allowed = co_await m_recorder->hasPermission();
        if (!self)
            co_return;
        if (generation != m_generation) {
            m_starting = false;
            co_return;
        }
        if (!allowed) {
            m_starting = false;
            fail(T()->dcFaraAccesLaMicrofonPermite());
            co_return;
        }
        m_chunks.clear();
        // Connected before the recorder starts, so that the first chunk is not missed.
        m_samples = connect(m_recorder.get(), &DictationRecorder::samples, this,
                            [this](const QByteArray& chunk) {
                                m_chunks.append(chunk);
                                m_level = pcmLevel(chunk);
                                Q_EMIT changed();
                            });
        m_failed = connect(m_recorder.get(), &DictationRecorder::failed, this, [this] {
            detach();
            m_chunks.clear();
            fail(T()->dcInregistrareaSAOpritNeasteptat());
        });
        co_await m_recorder->start();
        if (!self)
            co_return;
        m_starting = false;
        if (generation != m_generation)
            co_return;
        m_autoStop = m_clock->callAfter(kAutoStop, [this] { stopByItself(); });
        setPhase(Phase::Recording);
    } catch (const std::exception&) {
        if (!self)
            co_return;
        m_starting = false;
        detach();
        fail(T()->dcNuSAPututPorni());
    }
}

QCoro::Task<QString> DictationController::stop() {
    if (m_phase != Phase::Recording)
        co_return QString();
    co_return co_await finish();
}

QCoro::Task<void> DictationController::stopByItself() {
    QPointer<DictationController> self(this);
    // The signal goes out with an empty transcript too, after a recording that was too short, a
    // failed transcription or a cancel.
    const QString transcript = co_await finish();
    if (self)
        Q_EMIT stoppedByItself(transcript);
}

QCoro::Task<QString> DictationController::finish() {
    detach();
    m_recorder->stop();
    m_level = 0;
    setPhase(Phase::Transcribing);
    const quint64 generation = m_generation;
    QPointer<DictationController> self(this);
    QByteArray audio;
    for (const QByteArray& chunk : std::as_const(m_chunks))
        audio.append(chunk);
    m_chunks.clear();
    // Five chunks of 800 bytes make exactly 4000 and are sent; 3998 bytes end in Idle with no
    // request and no error.
    if (audio.size() < kMinimumBytes) {
        setPhase(Phase::Idle);
        co_return QString();
    }
    QString transcript;
    try {
        transcript = co_await m_transcriber(pcm16ToWav(audio));
    } catch (const std::exception&) {
        // After a cancel the failure belongs to an abandoned recording and must not turn Idle, or
        // a newer recording, into Error.
        if (self && generation == m_generation)
            fail(T()->dcTranscriereaNuAReusitIncearca());
        co_return QString();
    }
    if (!self || generation != m_generation)
        co_return QString();
    setPhase(Phase::Idle);
    co_return transcript.trimmed();
}

void DictationController::cancel() {
    // A finish() still waiting for its transcript sees a different number when it resumes and
    // drops the result.
    ++m_generation;
    m_starting = false;
    detach();
    m_recorder->stop();
    m_chunks.clear();
    m_level = 0;
    setPhase(Phase::Idle);
}

} // namespace zivazivu

#include "moc_dictation_controller.cpp"
