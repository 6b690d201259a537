#include "features/symptoms/symptom_photo_images.h"

#include "core/photo_formats.h"
#include "core/url_launcher.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickTextureFactory>

#include <memory>

namespace zivazivu {
namespace {

constexpr int kTimeoutMs = 30000;

class StoredPhotoResponse final : public QQuickImageResponse {
public:
    StoredPhotoResponse(const QUrl& url, const QSize& requestedSize)
        : m_requestedSize(requestedSize) {
        if (!UrlLauncher::isAllowed(url)) {
            fail(QStringLiteral("address not allowed"));
            return;
        }
        m_network = std::make_unique<QNetworkAccessManager>();
        QNetworkRequest request(url);
        request.setTransferTimeout(kTimeoutMs);
        m_reply = m_network->get(request);
        connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
            if (received > StoredPhotoImages::kMaxPhotoBytes)
                m_reply->abort();
        });
        connect(m_reply, &QNetworkReply::finished, this, &StoredPhotoResponse::done);
    }

    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }

private:
    void done() {
        const bool over = m_reply->bytesAvailable() > StoredPhotoImages::kMaxPhotoBytes;
        if (m_reply->error() != QNetworkReply::NoError || over) {
            fail(over ? QStringLiteral("photo too large") : m_reply->errorString());
            return;
        }
        m_image = decodePhoto(m_reply->readAll(), m_requestedSize);
        if (m_image.isNull())
            m_error = QStringLiteral("photo could not be decoded");
        Q_EMIT finished();
    }

    // Reported from the event loop: the view connects after construction.
    void fail(const QString& reason) {
        m_error = reason;
        QMetaObject::invokeMethod(this, &QQuickImageResponse::finished, Qt::QueuedConnection);
    }

    QSize m_requestedSize;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QNetworkReply* m_reply = nullptr;
    QImage m_image;
    QString m_error;
};

struct PendingStore {
    QMutex lock;
    QHash<QString, QByteArray> bytes;
    quint64 next = 0;
};

PendingStore& pending() {
    static PendingStore store;
    return store;
}

} // namespace

QImage decodePhoto(const QByteArray& bytes, const QSize& requestedSize) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (!limitToPhotoFormats(reader))
        return {};
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && !full.isEmpty() && requestedSize.isValid() && !requestedSize.isNull()) {
        // A view that sets one side of its source size asks for 0 on the other.
        const QSize bounds(requestedSize.width() > 0 ? requestedSize.width() : full.width(),
                           requestedSize.height() > 0 ? requestedSize.height() : full.height());
        const Qt::AspectRatioMode mode =
            requestedSize.isEmpty() ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
        const QSize fitted = full.scaled(bounds, mode);
        if (fitted.width() < full.width())
            reader.setScaledSize(fitted);
    }
    return reader.read();
}

QQuickImageResponse* StoredPhotoImages::requestImageResponse(const QString& id,
                                                             const QSize& requestedSize) {
    return new StoredPhotoResponse(storedPhotoAddress(id), requestedSize);
}

PendingPhotoImages::PendingPhotoImages()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage PendingPhotoImages::requestImage(const QString& id, QSize* size,
                                        const QSize& requestedSize) {
    QByteArray bytes;
    {
        QMutexLocker locked(&pending().lock);
        bytes = pending().bytes.value(id);
    }
    QImage image = decodePhoto(bytes, requestedSize);
    if (size)
        *size = image.size();
    return image;
}

QString PendingPhotoImages::put(const QByteArray& bytes) {
    QMutexLocker locked(&pending().lock);
    const QString key = QString::number(++pending().next);
    pending().bytes.insert(key, bytes);
    return key;
}

void PendingPhotoImages::drop(const QString& key) {
    QMutexLocker locked(&pending().lock);
    pending().bytes.remove(key);
}

QString PendingPhotoImages::source(const QString& key) {
    return QStringLiteral("image://%1/%2").arg(QLatin1String(kPendingPhotoProvider), key);
}

void installSymptomPhotoImages(QQmlEngine& engine) {
    engine.addImageProvider(QLatin1String(kStoredPhotoProvider), new StoredPhotoImages);
    engine.addImageProvider(QLatin1String(kPendingPhotoProvider), new PendingPhotoImages);
}

} // namespace zivazivu
