// Dictation end to end: an English sentence spoken by espeak-ng, played in
// through the file microphone, recorded by the controller and transcribed by
// the stand-in's pocketsphinx.
#include "ai/services/ai_chat_api.h"
#include "ai/services/dictation_controller.h"
#include "ai/services/microphone_recorder.h"
#include "core/typed_settings_format.h"
#include "services/standin_round_trip_fixture.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

// True only if the program ended within 30 seconds, did not crash and returned 0. A program that
// can't be started fails the first condition, so a missing tool stops the test at its ASSERT.
bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

using DictationPeer = StandinRoundTrip;

TEST_F(DictationPeer, ASpokenSentenceComesBackAsText) {
    if (!QMediaDevices::defaultAudioInput().isNull())
        GTEST_SKIP() << "a real audio input would be recorded instead of the file";
    QTemporaryDir folder;
    const QString spoken = folder.filePath(QStringLiteral("spoken.wav"));
    const QString microphone = folder.filePath(QStringLiteral("microphone.wav"));
    ASSERT_TRUE(run(QStringLiteral("espeak-ng"),
                    {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-w"), spoken,
                     QStringLiteral("what medicines do I take")}));
    // Converts the speech to 16 kHz, one channel, signed 16-bit samples before it stands in for
    // the microphone.
    ASSERT_TRUE(run(QStringLiteral("sox"),
                    {spoken, QStringLiteral("-r"), QStringLiteral("16000"), QStringLiteral("-c"),
                     QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"),
                     QStringLiteral("-e"), QStringLiteral("signed-integer"), microphone}));
    {
        // The block ends the settings object's life, which writes the path out before the recorder
        // is created and could look for it.
        QSettings host(typedSettingsFormat(), QSettings::UserScope, QStringLiteral("Zivazivu"),
                       QStringLiteral("host"));
        host.setValue(QStringLiteral("microphoneFile"), microphone);
    }

    DictationController dictation(std::make_unique<MicrophoneRecorder>(), &AiChatApi::transcribe);
    // The manual clock exists just for the recording. stop() is called under it, but its task is
    // awaited outside, after the clock is gone, because the transcription takes real time.
    QCoro::Task<QString> stopped = [&] {
        // The file plays in real time; a manual clock plays it at once.
        ManualClock clock;
        clock.install();
        syncWait(dictation.start());
        EXPECT_EQ(dictation.phase(), Dictation::Phase::Recording);
        // Plays three seconds of the file at once.
        clock.advance(std::chrono::seconds(3));
        return dictation.stop();
    }();
    const QString transcript = syncWait(std::move(stopped), std::chrono::seconds(60));
    // Asks for some text and not for the exact sentence, since a speech recogniser may mishear a
    // word.
    EXPECT_FALSE(transcript.isEmpty());
    // Back to Idle shows that the controller finished its round; if not, its error message is
    // printed.
    EXPECT_EQ(dictation.phase(), Dictation::Phase::Idle) << dictation.errorMessage().toStdString();
}

} // namespace
} // namespace zivazivu::testing
