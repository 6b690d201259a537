/*
 * Drives the quick capture composer through its three inputs: typed text, attached files and
 * dictation. Files come from a fake prompt and speech from a fake recorder supplied through
 * Dictation's factory, while a manual clock decides when errors expire. The actions are
 * coroutines, so the tests wait for each with syncWait before reading the composer's state. What
 * was gathered leaves through the sent signal, as text and a list of attachments.
 */
#include "features/shell/dictation.h"
#include "features/shell/quick_capture_state.h"
#include "features/symptoms/symptom_photo_images.h"

#include "fake_file_prompt.h"
#include "l10n/current_locale_guard.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeFilePrompt;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

// Records until told, stops by itself at its limit like the real one.
class FakeDictation final : public Dictation {
public:
    // The composer creates and owns its recorder, so this is how a test reaches it. The destructor
    // clears it, which also shows when the composer has let the recorder go.
    static inline FakeDictation* last = nullptr;
    // Outlives the recorder so that it can be read after the composer is gone. It keeps its value
    // between tests, so a test that reads it sets it to false first.
    static inline bool cancelled = false;

    FakeDictation() { last = this; }
    ~FakeDictation() override { last = nullptr; }

    Phase phase() const override { return m_phase; }
    double level() const override { return 0.5; }
    QString errorMessage() const override { return m_error; }

    QCoro::Task<void> start() override {
        m_phase = Phase::Recording;
        Q_EMIT changed();
        co_return;
    }
    QCoro::Task<QString> stop() override {
        m_phase = Phase::Idle;
        Q_EMIT changed();
        co_return QString(transcript);
    }
    void cancel() override {
        cancelled = true;
        m_phase = Phase::Idle;
    }

    // The phase is idle and announced before the transcript is handed over, so whoever receives
    // the text already sees a recorder that has stopped.
    void runOutOfTime() {
        m_phase = Phase::Idle;
        Q_EMIT changed();
        Q_EMIT stoppedByItself(transcript);
    }

    QString transcript = QStringLiteral("tensiunea 138/88");

private:
    Phase m_phase = Phase::Idle;
    QString m_error;
};

class QuickCapture : public zivazivu::testing::CurrentLocaleTest {
protected:
    QuickCapture() {
        clock.install();
        // The composer is a member and already built when this body runs. The fake still gets used
        // because the composer asks the factory for a recorder only later.
        Dictation::setFactory([] { return std::make_unique<FakeDictation>(); });
    }
    // The factory is global: left in place, it would hand the fake to the test further down that
    // expects no microphone.
    ~QuickCapture() override { Dictation::setFactory(nullptr); }

    void attach() { syncWait(capture.doAttach()); }

    ManualClock clock;
    FakeFilePrompt prompt;
    QuickCaptureState capture;
};

TEST_F(QuickCapture, SpacesAloneAreNoInputButAttachmentsAloneAre) {
    capture.setText(QStringLiteral("   "));
    EXPECT_FALSE(capture.hasInput());
    prompt.choose(QStringLiteral("analize.pdf"), 20);
    attach();
    EXPECT_TRUE(capture.canSend());
    QSignalSpy sent(&capture, &QuickCaptureState::sent);
    capture.send();
    ASSERT_EQ(sent.size(), 1);
    // The three typed spaces are sent as an empty text, not as they stand.
    EXPECT_EQ(sent.first().at(0).toString(), "");
    EXPECT_EQ(sent.first().at(1).value<QList<PendingAttachment>>().size(), 1);
}

TEST_F(QuickCapture, AcceptsTwelveMebibytesExactlyAndRefusesOneByteMore) {
    // kMaxBytes itself is still accepted; the refusal starts at one byte more and leaves the
    // earlier attachment in place.
    prompt.choose(QStringLiteral("exact.jpg"), QuickCaptureState::kMaxBytes);
    attach();
    EXPECT_EQ(capture.attachmentList().size(), 1);
    // Chosen files add up in the fake, so without this the next dialog would answer the first file
    // again as well.
    prompt.answer.clear();
    prompt.choose(QStringLiteral("mare.jpg"), QuickCaptureState::kMaxBytes + 1);
    attach();
    EXPECT_EQ(capture.attachmentList().size(), 1);
    EXPECT_EQ(capture.errorText(), "Fișierul e prea mare (max 12 MB).");
}

TEST_F(QuickCapture, RefusesAWordDocumentAndASixthFileBeforeThePickerOpens) {
    prompt.choose(QStringLiteral("scrisoare.docx"), 10);
    attach();
    EXPECT_TRUE(capture.attachmentList().isEmpty());
    EXPECT_EQ(capture.errorText(), "Poți atașa poze sau PDF-uri.");
    prompt.answer.clear();
    prompt.choose(QStringLiteral("poza.png"), 10);
    // The same file is attached five times and counts five times: duplicates are not merged.
    for (int i = 0; i < 5; ++i)
        attach();
    // The count of dialogs before the sixth try. If it has not grown afterwards, the limit was
    // checked before the user was asked to choose.
    const auto asked = prompt.requests.size();
    attach();
    EXPECT_EQ(prompt.requests.size(), asked);
    EXPECT_EQ(capture.attachmentList().size(), 5);
    EXPECT_EQ(capture.errorText(), "Cel mult 5 fișiere pe mesaj.");
}

TEST_F(QuickCapture, PhotosShowFromMemoryUntilTheyAreTakenAway) {
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    capture.setAttachments(
        {PendingAttachment{{png, QStringLiteral("a.png"), QStringLiteral("image/png")}},
         PendingAttachment{{QByteArray("%PDF-1.4"), QStringLiteral("b.pdf"),
                            QStringLiteral("application/pdf")}}});
    const QVariantList views = capture.attachmentViews();
    ASSERT_EQ(views.size(), 2);
    // The address names the photo; it does not carry it.
    const QString source = views[0].toMap()[QStringLiteral("source")].toString();
    EXPECT_TRUE(source.startsWith(QStringLiteral("image://pendingphoto/"))) << source.toStdString();
    // The prefix alone takes 21 characters, which leaves at most 18 for the key, far too few for
    // image data.
    EXPECT_LT(source.size(), 40);
    EXPECT_FALSE(views[1].toMap().contains(QStringLiteral("source")));
    // Reading the views again gives the same addresses, so an unchanged photo keeps its source.
    EXPECT_EQ(capture.attachmentViews(), views);

    PendingPhotoImages images;
    // Split at the slashes, the address gives "image:", an empty part, "pendingphoto" and then the
    // key. An image provider is asked with the key alone.
    const QString key = source.section(u'/', 3);
    // The photo covers the requested square and keeps its proportions: 480 is scaled to 96, a
    // factor of 0.2, and 640 becomes 128.
    EXPECT_EQ(images.requestImage(key, nullptr, QSize(96, 96)).size(), QSize(128, 96));
    capture.remove(0);
    // Taking the attachment away also drops its image, so an address still held somewhere finds
    // nothing.
    EXPECT_TRUE(images.requestImage(key, nullptr, {}).isNull());
    capture.setAttachments({});
    EXPECT_TRUE(capture.attachmentViews().isEmpty());
}

TEST_F(QuickCapture, AnErrorStaysFourSecondsFromItsLatestShowing) {
    capture.showError(QStringLiteral("unu"));
    clock.advance(3s);
    // The second showing starts the four seconds anew, so the error lasts until 7 s on the clock.
    // Had the first countdown gone on, "doi" would vanish at 4 s.
    capture.showError(QStringLiteral("doi"));
    clock.advance(3999ms);
    EXPECT_EQ(capture.errorText(), "doi");
    clock.advance(1ms);
    EXPECT_TRUE(capture.errorText().isEmpty());
}

TEST_F(QuickCapture, DictationAppendsWithOneSpaceOrReplacesBlankText) {
    // The three trailing spaces shrink to the single one before the dictated words.
    capture.setText(QStringLiteral("Durere de cap   "));
    syncWait(capture.doToggleDictation());
    EXPECT_TRUE(capture.recording());
    // There is text to send, but sending waits until the recording has ended.
    EXPECT_FALSE(capture.canSend());
    syncWait(capture.doToggleDictation());
    EXPECT_EQ(capture.text(), "Durere de cap tensiunea 138/88");
    capture.setText(QStringLiteral("  "));
    syncWait(capture.doToggleDictation());
    EXPECT_TRUE(capture.recording());
    syncWait(capture.doToggleDictation());
    EXPECT_EQ(capture.text(), "tensiunea 138/88");
}

TEST_F(QuickCapture, ARecordingStoppedAtItsLimitStillReachesTheField) {
    capture.setText(QStringLiteral("Azi"));
    QSignalSpy replaced(&capture, &QuickCaptureState::textReplaced);
    syncWait(capture.doToggleDictation());
    FakeDictation::last->runOutOfTime();
    EXPECT_EQ(capture.text(), "Azi tensiunea 138/88");
    // The field is told once that its text was replaced from outside, although the recorder emits
    // two signals when it stops by itself.
    EXPECT_EQ(replaced.size(), 1);
    EXPECT_FALSE(capture.recording());
}

TEST_F(QuickCapture, AComposerTakenAwayWhileRecordingThrowsTheRecordingAway) {
    FakeDictation::cancelled = false;
    auto composer = std::make_unique<QuickCaptureState>();
    syncWait(composer->doToggleDictation());
    // Nobody stops the recording here: destroying the composer has to cancel it and then destroy
    // the recorder it owns.
    composer.reset();
    EXPECT_TRUE(FakeDictation::cancelled);
    EXPECT_EQ(FakeDictation::last, nullptr);
}

// Uses no fixture, so no factory is set and the composer gets what stands in when there is no
// recorder. The failed start must surface as an error text and leave the composer not recording.
TEST(UnavailableDictation, StartingSaysTheMicrophoneCouldNotStart) {
    QuickCaptureState capture;
    syncWait(capture.doToggleDictation());
    EXPECT_FALSE(capture.recording());
    EXPECT_FALSE(capture.errorText().isEmpty());
}

} // namespace
