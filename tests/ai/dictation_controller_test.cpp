/*
 * Drives the dictation controller from start to transcript without a microphone or a network, then
 * checks the WAV writer, the level meter and the file-backed audio source on their own. A Rig
 * wires the controller to a fake recorder, a manual clock and a transcriber that stores the bytes
 * it gets. A test starts the controller, pushes samples through the fake, then stops, cancels or
 * moves the clock on, and looks at the phase, the returned text and the stored WAVs. Samples are
 * pushed after start(), and a held transcription stays open until the clock advances.
 */
#include "ai/services/dictation_controller.h"
#include "ai/services/dictation_recorder.h"
#include "ai/services/pcm_audio.h"
#include "ai/services/wav_file_source.h"
#include "l10n/t.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <stdexcept>

namespace zivazivu::testing {
namespace {

// Samples come only when the test pushes them.
class FakeRecorder final : public DictationRecorder {
public:
    bool permission = true;
    bool startFails = false;
    bool recording = false;
    int starts = 0;

    QCoro::Task<bool> hasPermission() override { co_return permission; }
    QCoro::Task<void> start() override {
        // Counted before the failure, so a start that throws is counted too.
        ++starts;
        if (startFails)
            throw std::runtime_error("no device");
        recording = true;
        co_return;
    }
    void stop() override { recording = false; }

    void push(const QByteArray& chunk) { Q_EMIT samples(chunk); }
    void breakOff() { Q_EMIT failed(); }
};

// Little-endian 16-bit samples of one constant value, so the loudness is known exactly: 0.01 gives
// 327 in every sample. The fraction must stay within -1 to 1 to fit a qint16, and an odd last byte
// stays zero.
QByteArray steady(double fraction, qsizetype bytes) {
    QByteArray out(bytes, '\0');
    const auto value = static_cast<qint16>(fraction * 32767);
    for (qsizetype i = 0; i + 1 < bytes; i += 2)
        qToLittleEndian(value, out.data() + i);
    return out;
}

// The coroutine's frame holds the two references, not a lambda's captures.
QCoro::Task<void> stopInto(Dictation& dictation, QString& result) {
    // Written once stop() has finished, so both referenced objects must outlive the returned task.
    result = co_await dictation.stop();
}

// A controller over a fake recorder, a manual clock and a transcriber that
// notes what it was sent.
struct Rig {
    Rig() {
        auto fake = std::make_unique<FakeRecorder>();
        // The raw pointer is taken before the move; the controller owns the recorder from then on,
        // and the pointer is good for as long as the controller lives.
        recorder = fake.get();
        controller = std::make_unique<DictationController>(
            std::move(fake),
            [this](QByteArray wav) -> QCoro::Task<QString> {
                sent.append(wav);
                // Held transcriptions end when the test moves the clock on.
                if (holdTranscription)
                    co_await clock.sleep(std::chrono::seconds(1));
                if (transcriptionFails)
                    throw std::runtime_error("400");
                co_return transcript;
            },
            &clock);
    }

    // At 16,000 samples a second and two bytes a sample, 16,000 bytes last half a second. A failed
    // ASSERT here leaves this helper but not the test that called it.
    void recordHalfASecond() {
        syncWait(controller->start());
        ASSERT_EQ(controller->phase(), Dictation::Phase::Recording);
        recorder->push(steady(0.01, 16000));
    }

    FakeRecorder* recorder = nullptr;
    ManualClock clock;
    QList<QByteArray> sent;
    QString transcript = QStringLiteral("  ce medicamente iau  ");
    bool holdTranscription = false;
    bool transcriptionFails = false;
    // Declared last so that it is destroyed first: its transcriber uses the clock, the list and
    // the flags above through `this`.
    std::unique_ptr<DictationController> controller;
};

class DictationControllerTest : public ::testing::Test, public Rig {};

TEST_F(DictationControllerTest, HalfASecondGoesOutAsOneWavAndComesBackTrimmed) {
    syncWait(controller->start());
    ASSERT_EQ(controller->phase(), Dictation::Phase::Recording);
    recorder->push(steady(0.01, 10000));
    recorder->push(steady(0.01, 6000));
    EXPECT_EQ(syncWait(controller->stop()), QStringLiteral("ce medicamente iau"));
    EXPECT_EQ(controller->phase(), Dictation::Phase::Idle);
    EXPECT_FALSE(recorder->recording);
    ASSERT_EQ(sent.size(), 1);
    // 10,000 and 6,000 bytes of samples joined, plus the 44-byte header.
    EXPECT_EQ(sent.first().size(), 16044);
    EXPECT_EQ(sent.first(), pcm16ToWav(steady(0.01, 16000)));
}

TEST_F(DictationControllerTest, UnderFourThousandBytesNothingIsSent) {
    syncWait(controller->start());
    // 1,999 whole samples, the longest recording still under 4,000 bytes. It ends in Idle with no
    // message, so too short a recording does not count as an error.
    recorder->push(QByteArray(3998, '\1'));
    EXPECT_EQ(syncWait(controller->stop()), QString());
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(controller->phase(), Dictation::Phase::Idle);
    EXPECT_TRUE(controller->errorMessage().isEmpty());
}

TEST_F(DictationControllerTest, TheLevelFollowsTheLastChunk) {
    syncWait(controller->start());
    // Made after start(), so that the change to Recording is not among the two counted below.
    QSignalSpy changed(controller.get(), &Dictation::changed);
    recorder->push(steady(1.0, 3200));
    EXPECT_NEAR(controller->level(), 1.0, 1e-9);
    recorder->push(QByteArray(3200, '\0'));
    EXPECT_EQ(controller->level(), 0.0);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(DictationControllerTest, StartWhileTranscribingDoesNothing) {
    holdTranscription = true;
    recordHalfASecond();
    QString result;
    // A QCoro task runs at once up to its first real wait, here the transcriber's sleep on the
    // manual clock, so the phase can be checked on the next line. The task must be kept and
    // awaited later for `result` to be filled.
    QCoro::Task<void> stopping = stopInto(*controller, result);
    ASSERT_EQ(controller->phase(), Dictation::Phase::Transcribing);
    syncWait(controller->start());
    EXPECT_EQ(controller->phase(), Dictation::Phase::Transcribing);
    EXPECT_EQ(recorder->starts, 1);
    clock.advance(std::chrono::seconds(1));
    syncWait(std::move(stopping));
    EXPECT_EQ(result, QStringLiteral("ce medicamente iau"));
    EXPECT_EQ(controller->phase(), Dictation::Phase::Idle);
}

TEST_F(DictationControllerTest, EachFailureEndsInErrorWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> act;
        QString message;
    };
    const Case cases[] = {
        {"no permission",
         [](Rig& t) {
             t.recorder->permission = false;
             syncWait(t.controller->start());
         },
         T()->dcFaraAccesLaMicrofonPermite()},
        {"no device",
         [](Rig& t) {
             t.recorder->startFails = true;
             syncWait(t.controller->start());
         },
         T()->dcNuSAPututPorni()},
        {"broken off mid-recording",
         [](Rig& t) {
             t.recordHalfASecond();
             t.recorder->breakOff();
         },
         T()->dcInregistrareaSAOpritNeasteptat()},
        {"transcription refused",
         [](Rig& t) {
             t.transcriptionFails = true;
             t.recordHalfASecond();
             EXPECT_EQ(syncWait(t.controller->stop()), QString());
         },
         T()->dcTranscriereaNuAReusitIncearca()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Rig for each case, so that no flag or error of one case reaches the next.
        Rig t;
        c.act(t);
        EXPECT_EQ(t.controller->phase(), Dictation::Phase::Error);
        EXPECT_EQ(t.controller->errorMessage(), c.message);
        // The half second pushed in the last two cases has a level of about 0.004 by pcmLevel's
        // scale, so an exact zero shows that the error reset it.
        EXPECT_EQ(t.controller->level(), 0.0);
    }
}

TEST_F(DictationControllerTest, AStartAfterAnErrorClearsTheMessageAndRecordsAgain) {
    recorder->permission = false;
    syncWait(controller->start());
    ASSERT_EQ(controller->phase(), Dictation::Phase::Error);
    recorder->permission = true;
    syncWait(controller->start());
    EXPECT_EQ(controller->phase(), Dictation::Phase::Recording);
    EXPECT_TRUE(controller->errorMessage().isEmpty());
}

TEST_F(DictationControllerTest, CancelDropsTheAudioAndTheNextRecordingStartsEmpty) {
    recordHalfASecond();
    controller->cancel();
    EXPECT_EQ(controller->phase(), Dictation::Phase::Idle);
    EXPECT_FALSE(recorder->recording);
    syncWait(controller->start());
    recorder->push(steady(0.01, 5000));
    syncWait(controller->stop());
    ASSERT_EQ(sent.size(), 1);
    // 5,000 new bytes and the header; had the cancelled 16,000 been kept, this would be 21,044.
    EXPECT_EQ(sent.first().size(), 5044);
}

TEST_F(DictationControllerTest, ACancelDuringTranscriptionWinsOverTheLateTranscript) {
    holdTranscription = true;
    recordHalfASecond();
    // A value that stop() cannot return here, so the empty string below proves that the coroutine
    // ran to its end and wrote its result.
    QString result = QStringLiteral("unset");
    QCoro::Task<void> stopping = stopInto(*controller, result);
    controller->cancel();
    clock.advance(std::chrono::seconds(1));
    syncWait(std::move(stopping));
    EXPECT_EQ(result, QString());
    EXPECT_EQ(controller->phase(), Dictation::Phase::Idle);
}

TEST_F(DictationControllerTest, TheAutomaticStopHandsItsTranscriptToTheOwner) {
    recordHalfASecond();
    QSignalSpy byItself(controller.get(), &Dictation::stoppedByItself);
    // One millisecond short of the limit the recording must still run; the next advance lands
    // exactly on it.
    clock.advance(DictationController::kAutoStop - std::chrono::milliseconds(1));
    EXPECT_EQ(controller->phase(), Dictation::Phase::Recording);
    clock.advance(std::chrono::milliseconds(1));
    // The signal may have come during the advance or may still need the event loop. wait() looks
    // for a further signal, so calling it after the one signal had come would run into the
    // five-second timeout.
    ASSERT_TRUE(!byItself.isEmpty() || byItself.wait(5000));
    EXPECT_EQ(byItself.first().first().toString(), QStringLiteral("ce medicamente iau"));
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(controller->phase(), Dictation::Phase::Idle);
    // A stop after the automatic one finds nothing to stop.
    EXPECT_EQ(syncWait(controller->stop()), QString());
    EXPECT_EQ(sent.size(), 1);
}

TEST(PcmAudio, TheWavHeaderCarriesBothSizes) {
    const QByteArray wav = pcm16ToWav(QByteArray(16000, '\x7'));
    ASSERT_EQ(wav.size(), 16044);
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    EXPECT_EQ(wav.left(4), "RIFF");
    // The whole size less the first eight bytes: 16,044 - 8.
    EXPECT_EQ(u32(4), 16036u);
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1u);
    EXPECT_EQ(u16(22), 1u);
    EXPECT_EQ(u32(24), 16000u);
    // 16,000 samples a second, one channel, two bytes each.
    EXPECT_EQ(u32(28), 32000u);
    EXPECT_EQ(u16(32), 2u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(u32(40), 16000u);
    EXPECT_EQ(wav.mid(44), QByteArray(16000, '\x7'));
}

TEST(PcmAudio, Levels) {
    struct Case {
        const char* name;
        QByteArray samples;
        double level;
    };
    const Case cases[] = {
        {"silence", QByteArray(3200, '\0'), 0.0},
        {"full scale", steady(1.0, 3200), 1.0},
        {"a steady 0.16 of full scale", steady(0.16, 3200), 1.0},
        {"a steady 0.1: 0.01 times 40", steady(0.1, 3200), 0.4},
        {"one byte", QByteArray(1, '\x7f'), 0.0},
        {"nothing", QByteArray(), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(pcmLevel(c.samples), c.level, 1e-3);
    }
}

TEST(WavFileSource, PlaysTheSamplesInTenthsOfASecondThenSilence) {
    // One and a half chunks: a tenth of a second is 1,600 samples or 3,200 bytes, so the second
    // chunk is half samples and half padding.
    const QByteArray samples = steady(0.2, 4800);
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(pcm16ToWav(samples));
    // Closing flushes the bytes to disk before the source reads them; the file itself stays until
    // the QTemporaryFile is destroyed.
    file.close();
    ManualClock clock;
    QList<QByteArray> chunks;
    WavFileSource source(
        file.fileName(), [&](const QByteArray& chunk) { chunks.append(chunk); }, clock);
    EXPECT_TRUE(chunks.isEmpty());
    clock.advance(std::chrono::milliseconds(300));
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks[0], samples.left(3200));
    EXPECT_EQ(chunks[1], samples.mid(3200) + QByteArray(1600, '\0'));
    EXPECT_EQ(chunks[2], QByteArray(3200, '\0'));
}

TEST(WavFileSource, RefusesWhatIsNoDictationAudio) {
    QByteArray stereo = pcm16ToWav(QByteArray(100, '\1'));
    // The low byte of the channel count, which pcm16ToWav sets to 1.
    stereo[22] = 2;
    QByteArray cut = pcm16ToWav(QByteArray(100, '\1'));
    // The header still promises 100 bytes of samples while 90 are left.
    cut.chop(10);
    for (const QByteArray& bytes : {stereo, cut, QByteArray("RIFF"), QByteArray()}) {
        EXPECT_THROW(wavSamples(bytes), WavFormatError);
    }
    // The same audio unaltered is accepted, so the refusals above come from the changes made to
    // it.
    EXPECT_EQ(wavSamples(pcm16ToWav(QByteArray(100, '\1'))), QByteArray(100, '\1'));
    ManualClock clock;
    EXPECT_THROW(
        WavFileSource(
            QStringLiteral("/nonexistent/microphone.wav"), [](const QByteArray&) {}, clock),
        WavFormatError);
}

} // namespace
} // namespace zivazivu::testing
