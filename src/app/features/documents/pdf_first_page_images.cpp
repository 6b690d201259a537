#include "features/documents/pdf_first_page_images.h"

#include "features/documents/pdf_first_page_cache.h"
#include "features/symptoms/symptom_photo_images.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace zivazivu {
namespace {

constexpr auto kProvider = "pdffirstpage";
constexpr auto kIdEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

class FirstPageResponse;

// Between the reader thread's response and the cache on the UI thread; the
// response may be gone by the time the page is ready.
struct Handoff {
    QMutex lock;
    FirstPageResponse* response = nullptr;
};

class FirstPageResponse final : public QQuickImageResponse {
public:
    FirstPageResponse(DocFile file, QSize requestedSize)
        : m_handoff(std::make_shared<Handoff>()) {
        m_handoff->response = this;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [handoff = m_handoff, file = std::move(file), requestedSize] {
                run(handoff, file, requestedSize);
            },
            Qt::QueuedConnection);
    }
    ~FirstPageResponse() override {
        QMutexLocker locked(&m_handoff->lock);
        m_handoff->response = nullptr;
    }

    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }

private:
    static QCoro::Task<void> run(std::shared_ptr<Handoff> handoff, DocFile file, QSize size) {
        const std::optional<QByteArray> png = co_await PdfFirstPageCache::instance().of(file);
        // Off the UI thread: a page takes longer to decode and scale than to
        // fetch from the cache, and fifty of them would hold up its frames.
        QImage image;
        if (png)
            image = co_await QtConcurrent::run(decodePhoto, *png, size);
        QMutexLocker locked(&handoff->lock);
        if (FirstPageResponse* response = handoff->response) {
            response->m_image = std::move(image);
            if (response->m_image.isNull())
                response->m_error = QStringLiteral("no first page");
            QMetaObject::invokeMethod(response, &QQuickImageResponse::finished,
                                      Qt::QueuedConnection);
        }
    }

    std::shared_ptr<Handoff> m_handoff;
    QImage m_image;
    QString m_error;
};

DocFile fileOfId(const QString& id) {
    const QString text = QString::fromUtf8(QByteArray::fromBase64(id.toLatin1(), kIdEncoding));
    const qsizetype bar = text.indexOf(u'|');
    DocFile file;
    file.mimeType = QStringLiteral("application/pdf");
    bool ok = false;
    const qint64 mediaId = text.left(bar).toLongLong(&ok);
    if (ok)
        file.mediaId = mediaId;
    file.url = bar < 0 ? text : text.mid(bar + 1);
    return file;
}

} // namespace

QQuickImageResponse* PdfFirstPageImages::requestImageResponse(const QString& id,
                                                              const QSize& requestedSize) {
    return new FirstPageResponse(fileOfId(id), requestedSize);
}

std::optional<DocFile> pdfFirstPageFile(const QString& source) {
    const QString prefix = QStringLiteral("image://%1/").arg(QLatin1String(kProvider));
    if (!source.startsWith(prefix))
        return std::nullopt;
    return fileOfId(source.mid(prefix.size()));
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
    engine.addImageProvider(QLatin1String(kProvider), new PdfFirstPageImages);
}

} // namespace zivazivu
