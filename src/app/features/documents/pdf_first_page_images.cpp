/*
 * Carries a document through an image address and back. The media id and address are packed as
 * "<id>|<address>" in Base64 behind the provider's name; a request for that address unpacks them
 * into a DocFile, takes the PNG from the shared first-page cache and decodes it to the requested
 * size. Registration ties the image provider and the known-picture check to the same name, so both
 * read the same ids.
 */
#include "features/documents/pdf_first_page_images.h"

#include "features/documents/pdf_first_page_cache.h"
#include "features/symptoms/symptom_photo_images.h"

#include "widgets/known_picture.h"
#include "widgets/ui_thread_image_response.h"

#include <QQmlEngine>

namespace zivazivu {
namespace {

constexpr auto kProvider = "pdffirstpage";
// The URL-safe alphabet without padding keeps '/', '+' and '=' out of the id, which stands in the
// path of an image address.
constexpr auto kIdEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// Off the UI thread: a page takes longer to decode and scale than to fetch
// from the cache, and fifty of them would hold up its frames.
QCoro::Task<QImage> firstPage(DocFile file, QSize size) {
    co_return co_await decodePhotoOffThread(co_await PdfFirstPageCache::instance().of(file), size);
}

// The inverse of pdfFirstPageSource(): "12|u" has its bar at 2 and gives media id 12 and address
// "u", while "|u" leaves the media id unset because an empty text is no number. The type is not
// part of the id, so it is set to PDF here.
DocFile fileOfId(const QString& id) {
    const QString text = QString::fromUtf8(QByteArray::fromBase64(id.toLatin1(), kIdEncoding));
    const qsizetype bar = text.indexOf(u'|');
    DocFile file;
    file.mimeType = QStringLiteral("application/pdf");
    bool ok = false;
    const qint64 mediaId = text.left(bar).toLongLong(&ok);
    if (ok)
        file.mediaId = mediaId;
    // Only the first bar divides, so bars within the address survive.
    file.url = bar < 0 ? text : text.mid(bar + 1);
    return file;
}

QCoro::Task<bool> firstPageDrawn(QString id) {
    co_return (co_await PdfFirstPageCache::instance().of(fileOfId(id))).has_value();
}

} // namespace

QQuickImageResponse* PdfFirstPageImages::requestImageResponse(const QString& id,
                                                              const QSize& requestedSize) {
    return new UiThreadImageResponse(
        [file = fileOfId(id), requestedSize] { return firstPage(file, requestedSize); },
        QStringLiteral("no first page"));
}

QString pdfFirstPageSource(const DocFile& file) {
    const QString text =
        (file.mediaId ? QString::number(*file.mediaId) : QString()) + u'|' + file.url;
    return QStringLiteral("image://%1/%2")
        .arg(QLatin1String(kProvider), QString::fromLatin1(text.toUtf8().toBase64(kIdEncoding)));
}

QString docFileThumbSource(const DocFile& file) {
    return file.isImage() ? storedPhotoSource(file.url)
                          : (file.isPdf() ? pdfFirstPageSource(file) : QString());
}

void installDocumentImages(QQmlEngine& engine) {
    // The engine takes ownership of the provider.
    engine.addImageProvider(QLatin1String(kProvider), new PdfFirstPageImages);
    KnownPicture::know(QLatin1String(kProvider), firstPageDrawn);
}

} // namespace zivazivu
