/*
 * Exercises the path from a chosen file to what the caller receives: the type derived from the
 * file's name, then a payload with the bytes, a refusal over the caller's limit, or nothing. The
 * picker tests queue files in the fake prompt first, run the pick to its end with syncWait, and
 * then read the outcome. A notice spy runs beside them, because a cancel and a failed read give
 * the same empty outcome and differ only in the message shown.
 */
#include "integrations/media_picker.h"
#include "integrations/media_types.h"
#include "state/app_notice.h"

#include "fake_file_prompt.h"
#include "l10n/current_locale_guard.h"
#include "support/sync_wait.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeFilePrompt;
using zivazivu::testing::syncWait;

namespace {

struct MimeCase {
    const char* name;
    const char* fallback;
    const char* mime;
};

class MimeTable : public ::testing::TestWithParam<MimeCase> {};

TEST_P(MimeTable, GoesByTheLastExtensionInLowerCase) {
    const MimeCase& c = GetParam();
    EXPECT_EQ(media_types::mimeTypeOf(QString::fromUtf8(c.name), QString::fromUtf8(c.fallback)),
              QString::fromUtf8(c.mime));
}

// Only what follows the last dot counts: "arhiva.pdf.gz" goes by "gz" and not by "pdf", so the
// answer is the fallback. A name without a dot answers its fallback too, as "poza" does with
// "image/jpeg".
INSTANTIATE_TEST_SUITE_P(
    Names, MimeTable,
    ::testing::Values(MimeCase{"Analize.PDF", "application/octet-stream", "application/pdf"},
                      MimeCase{"reteta", "application/octet-stream", "application/octet-stream"},
                      MimeCase{"poza", "image/jpeg", "image/jpeg"},
                      MimeCase{"arhiva.pdf.gz", "application/octet-stream",
                               "application/octet-stream"},
                      MimeCase{"IMG_1.heic", "image/jpeg", "image/heic"},
                      MimeCase{"IMG_2.webp", "image/jpeg", "image/jpeg"},
                      MimeCase{"scrisoare.docx", "x",
                               "application/vnd.openxmlformats-officedocument."
                               "wordprocessingml.document"}));

TEST(PickedPayload, IsAnImageByItsTypeInAnyCase) {
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas inside would split the macro's argument.
    EXPECT_TRUE((PickedPayload{{}, "a", "IMAGE/PNG"}).isImage());
    EXPECT_FALSE((PickedPayload{{}, "a", "application/pdf"}).isImage());
}

class MediaPickerTest : public zivazivu::testing::CurrentLocaleTest {
protected:
    // A folder under a file's name: chosen, it cannot be read.
    void unreadable(const QString& name) {
        // A real folder exists at the path, so the failure comes from reading and not from a
        // missing file. It fails for every user, where a file stripped of its permissions would
        // still open for root.
        QDir(prompt.folder.path()).mkdir(name);
        prompt.answer.append(QUrl::fromLocalFile(prompt.folder.filePath(name)));
    }

    FakeFilePrompt prompt;
    // AppNotice is a single shared instance, so a spy made anew for each test counts that test's
    // messages only.
    QSignalSpy notices{&AppNotice::instance(), &AppNotice::shown};
};

TEST_F(MediaPickerTest, ReadsAPickedDocumentWithItsNameAndType) {
    prompt.choose(QStringLiteral("Analize.PDF"), 10);
    const PickOutcome outcome = syncWait(MediaPicker::pickDocument());
    const auto& file = std::get<PickedPayload>(outcome);
    EXPECT_EQ(file.name, "Analize.PDF");
    EXPECT_EQ(file.mimeType, "application/pdf");
    EXPECT_EQ(file.bytes.size(), 10);
    EXPECT_TRUE(prompt.requests.first().patterns.contains("*.docx"));
}

TEST_F(MediaPickerTest, ACancelAnswersNothingWithoutAMessage) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(syncWait(MediaPicker::pickDocument())));
    EXPECT_EQ(notices.size(), 0);
}

TEST_F(MediaPickerTest, AFileOverTheCallersLimitIsRefusedBeforeItIsRead) {
    // 64 GiB that take no room: reading it whole could never succeed.
    QFile huge(prompt.choose(QStringLiteral("mare.pdf"), 0));
    // The cast comes before the shift because 64 << 30 is 2^36, which overflows a 32-bit int.
    ASSERT_TRUE(huge.resize(qint64(64) << 30));
    const PickOutcome outcome = syncWait(MediaPicker::pickDocument(12 << 20));
    const auto& refused = std::get<PickRefused>(outcome);
    EXPECT_EQ(refused.size, qint64(64) << 30);
    EXPECT_EQ(refused.mimeType, "application/pdf");
    EXPECT_EQ(notices.size(), 0);
}

// The limit is inclusive: 4096 bytes pass a limit of 4096.
TEST_F(MediaPickerTest, AFileOfExactlyTheLimitIsRead) {
    prompt.choose(QStringLiteral("poza.png"), 4096);
    EXPECT_TRUE(
        std::holds_alternative<PickedPayload>(syncWait(MediaPicker::pickFromGallery(4096))));
}

TEST_F(MediaPickerTest, AFileThatCannotBeReadShowsTheMessageAndAnswersNothing) {
    unreadable(QStringLiteral("ascuns.pdf"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(syncWait(MediaPicker::pickDocument())));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().first().toString(), "Nu s-a putut selecta fișierul");
}

// Several images are all or nothing: three of the four files are readable, yet the one folder
// among them empties the whole list, and the user is told once.
TEST_F(MediaPickerTest, AFailureOnAnyOfSeveralImagesGivesNoneAndOneMessage) {
    prompt.choose(QStringLiteral("1.jpg"), 5);
    prompt.choose(QStringLiteral("2.png"), 5);
    unreadable(QStringLiteral("3.jpg"));
    prompt.choose(QStringLiteral("4.jpg"), 5);
    EXPECT_TRUE(syncWait(MediaPicker::pickImagesFromGallery()).isEmpty());
    EXPECT_EQ(notices.size(), 1);
    EXPECT_TRUE(prompt.requests.first().multiple);
}

TEST_F(MediaPickerTest, TheCameraIsUnavailableAndSaysSo) {
    EXPECT_FALSE(syncWait(MediaPicker::pickFromCamera()));
    EXPECT_EQ(notices.size(), 1);
    // The camera does not fall back on the file dialog: no request reaches the prompt.
    EXPECT_TRUE(prompt.requests.isEmpty());
}

} // namespace
