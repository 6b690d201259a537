/*
 * Turns the user's choice in the file prompt into bytes in memory with a name and a MIME type. The
 * single-file pickers differ only in patterns, fallback type and failure text, and share one
 * coroutine that asks, reads and reports. A cancel and a failure both come back as an empty
 * outcome, the failure after a notice, while a file over the limit comes back as a refusal with
 * its size. The gallery's multiple pick has its own loop and no limit.
 */
#include "integrations/media_picker.h"

#include "core/clock.h"
#include "integrations/file_prompt.h"
#include "integrations/media_types.h"
#include "l10n/t.h"
#include "state/app_notice.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <stdexcept>

namespace zivazivu {
namespace {

Q_LOGGING_CATEGORY(lcPicker, "zivazivu.media_picker")

const QStringList kDocumentPatterns{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                    QStringLiteral("*.png"), QStringLiteral("*.pdf"),
                                    QStringLiteral("*.doc"), QStringLiteral("*.docx")};
const QStringList kImagePatterns{QStringLiteral("*.jpg"),  QStringLiteral("*.jpeg"),
                                 QStringLiteral("*.png"),  QStringLiteral("*.gif"),
                                 QStringLiteral("*.heic"), QStringLiteral("*.webp")};

const QStringList kPhotoPatterns{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                 QStringLiteral("*.png"), QStringLiteral("*.gif"),
                                 QStringLiteral("*.webp")};

// With photo set, fallbackMime is not consulted.
struct Kind {
    QString fallbackMime;
    QString madeUpExtension;
    bool photo = false; // typed by imageMimeTypeOf
};

// Reads one chosen file; over `maxBytes` it is refused before any read.
PickOutcome readPicked(const QUrl& url, const Kind& kind, std::optional<qint64> maxBytes) {
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    QString name = info.fileName();
    if (name.isEmpty())
        name = media_types::madeUpName(kind.madeUpExtension, Clock::instance().now());
    // The type comes from the name, not the content, and is settled before the size check because
    // a refusal carries it too.
    const QString mime = kind.photo ? media_types::imageMimeTypeOf(name)
                                    : media_types::mimeTypeOf(name, kind.fallbackMime);
    // A folder, a missing file and a URL that is not local, whose path is empty, all end here.
    if (!info.isFile())
        throw std::runtime_error("not a file");
    // The limit itself is allowed: with maxBytes 1000, a file of 1000 bytes is read and one of
    // 1001 refused. Without a limit, any size is read.
    if (maxBytes && info.size() > *maxBytes)
        return PickRefused{name, mime, info.size()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return PickedPayload{file.readAll(), name, mime};
}

// The exception's text goes only to the log; the user sees the translated message.
void showFailure(const QString& message, const std::exception& error) {
    qCWarning(lcPicker) << "pick failed:" << error.what();
    AppNotice::instance().show(message);
}

// The parameters are taken by value because the coroutine outlives the caller's temporaries while
// the dialog is open.
QCoro::Task<PickOutcome> pickOne(FileRequest request, Kind kind, QString failure,
                                 std::optional<qint64> maxBytes) {
    try {
        const QList<QUrl> files = co_await FilePrompt::instance().ask(std::move(request));
        // Empty on a cancel, and also when the window's prompt is already busy with another
        // request.
        if (files.isEmpty())
            co_return PickOutcome{std::monostate{}};
        co_return readPicked(files.first(), kind, maxBytes);
    } catch (const std::exception& error) {
        showFailure(failure, error);
    }
    co_return PickOutcome{std::monostate{}};
}

} // namespace

namespace MediaPicker {

QCoro::Task<PickOutcome> pickDocument(std::optional<qint64> maxBytes) {
    return pickOne({kDocumentPatterns, false, {}, {}},
                   {media_types::kOctetStream, QStringLiteral("dat")}, T()->mpNuSAPututSelecta(),
                   maxBytes);
}

QCoro::Task<PickOutcome> pickFromGallery(std::optional<qint64> maxBytes) {
    return pickOne({kImagePatterns, false, {}, {}}, {media_types::kJpeg, QStringLiteral("jpg")},
                   T()->mpNuSAPututDeschide(), maxBytes);
}

QCoro::Task<PickOutcome> pickImageFile(std::optional<qint64> maxBytes) {
    return pickOne({kPhotoPatterns, false, {}, {}},
                   {media_types::kJpeg, QStringLiteral("jpg"), /*photo=*/true},
                   T()->spNuSAPututAlege(), maxBytes);
}

QCoro::Task<QList<PickedPayload>> pickImagesFromGallery() {
    try {
        // Named before the co_await: g++ 12 frees a braced temporary there twice.
        FileRequest request{kImagePatterns, true, {}, {}};
        const QList<QUrl> files = co_await FilePrompt::instance().ask(std::move(request));
        QList<PickedPayload> picked;
        for (const QUrl& url : files) {
            // With no limit given, readPicked cannot return a refusal, which is what std::get
            // relies on here.
            PickOutcome one = readPicked(url, {media_types::kJpeg, QStringLiteral("jpg")}, {});
            picked.append(std::get<PickedPayload>(std::move(one)));
        }
        co_return picked;
    } catch (const std::exception& error) {
        showFailure(T()->mpNuSAPututDeschide(), error);
    }
    // One unreadable file drops the whole batch: if the third of three fails, the two already read
    // are discarded.
    co_return QList<PickedPayload>{};
}

QCoro::Task<std::optional<PickedPayload>> pickFromCamera() {
    AppNotice::instance().show(T()->mpFunctieIndisponibilaPeAceastaPlatforma());
    co_return std::optional<PickedPayload>{};
}

} // namespace MediaPicker
} // namespace zivazivu
