/*
 * Serves symptom photos to QML through two image providers. Stored photos are named by address and
 * come from StoredPhotoCache; pending ones are named by a key and come from a store in memory,
 * filled by put(), addressed by source() and emptied by drop(). Both are decoded by decodePhoto,
 * and photoDecodes uses the same path to tell whether bytes make a picture.
 * installSymptomPhotoImages registers the providers and the matching checks under the same names.
 */
#include "features/symptoms/symptom_photo_images.h"

#include "core/photo_formats.h"
#include "features/symptoms/stored_photo_cache.h"
#include "widgets/known_picture.h"
#include "widgets/ui_thread_image_response.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QQmlEngine>
#include <QtConcurrent/QtConcurrentRun>

namespace zivazivu {
namespace {

// Small enough to decode in a few milliseconds, large enough that every
// byte of the photo is read.
constexpr QSize kCheckSize(64, 64);

QCoro::Task<QImage> storedPhoto(QUrl url, QSize size) {
    co_return co_await decodePhotoOffThread(co_await StoredPhotoCache::instance().of(url), size);
}

QCoro::Task<bool> storedPhotoHad(QString id) {
    co_return (co_await StoredPhotoCache::instance().of(storedPhotoAddress(id))).has_value();
}

// Locked because QML may call an image provider from its loader thread while the interface adds or
// drops photos.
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
    // Applies the orientation stored in the file, so that a photo taken sideways comes out
    // upright.
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && !full.isEmpty() && requestedSize.isValid() && !requestedSize.isNull()) {
        // A view that sets one side of its source size asks for 0 on the other.
        const QSize bounds(requestedSize.width() > 0 ? requestedSize.width() : full.width(),
                           requestedSize.height() > 0 ? requestedSize.height() : full.height());
        // With a side left at 0 the photo fits within the other: 4000x3000 asked for as 400x0
        // becomes 400x300. With both sides given it covers them: 200x200 gives 266x200.
        const Qt::AspectRatioMode mode =
            requestedSize.isEmpty() ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
        const QSize fitted = full.scaled(bounds, mode);
        // Scales down only; a photo smaller than the request keeps its own size.
        if (fitted.width() < full.width())
            reader.setScaledSize(fitted);
    }
    return reader.read();
}

QCoro::Task<QImage> decodePhotoOffThread(std::optional<QByteArray> bytes, QSize requestedSize) {
    if (!bytes)
        co_return QImage();
    // The worker gets its own copies of the arguments, so nothing depends on the caller's bytes
    // staying alive.
    co_return co_await QtConcurrent::run(decodePhoto, *bytes, requestedSize);
}

QCoro::Task<bool> photoDecodes(QByteArray bytes) {
    co_return !(co_await decodePhotoOffThread(std::move(bytes), kCheckSize)).isNull();
}

QQuickImageResponse* StoredPhotoImages::requestImageResponse(const QString& id,
                                                             const QSize& requestedSize) {
    // The lambda copies the address and the size, as the references passed in may not outlive this
    // call.
    return new UiThreadImageResponse(
        [url = storedPhotoAddress(id), requestedSize] { return storedPhoto(url, requestedSize); },
        QStringLiteral("photo could not be had"));
}

PendingPhotoImages::PendingPhotoImages()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage PendingPhotoImages::requestImage(const QString& id, QSize* size,
                                        const QSize& requestedSize) {
    QByteArray bytes;
    {
        QMutexLocker locked(&pending().lock);
        // Only the copy, which shares its data, is made under the lock; decoding afterwards does
        // not hold up put() or drop(), and a drop() meanwhile cannot take the bytes away. An
        // unknown key gives empty bytes and so a null image.
        bytes = pending().bytes.value(id);
    }
    QImage image = decodePhoto(bytes, requestedSize);
    if (size)
        *size = image.size();
    return image;
}

QString PendingPhotoImages::put(const QByteArray& bytes) {
    QMutexLocker locked(&pending().lock);
    // Keys count up from "1" and are not reused after a drop, so a picture QML has cached under an
    // old address cannot appear for a new photo.
    const QString key = QString::number(++pending().next);
    pending().bytes.insert(key, bytes);
    return key;
}

void PendingPhotoImages::drop(const QString& key) {
    QMutexLocker locked(&pending().lock);
    pending().bytes.remove(key);
}

QCoro::Task<bool> PendingPhotoImages::decodes(QString key) {
    QByteArray bytes;
    {
        // Released before the co_await, as a lock held while the coroutine is suspended would
        // block the other users of the store.
        QMutexLocker locked(&pending().lock);
        bytes = pending().bytes.value(key);
    }
    co_return co_await photoDecodes(std::move(bytes));
}

QString PendingPhotoImages::source(const QString& key) {
    return QStringLiteral("image://%1/%2").arg(QLatin1String(kPendingPhotoProvider), key);
}

void installSymptomPhotoImages(QQmlEngine& engine) {
    // The engine takes ownership of both providers.
    engine.addImageProvider(QLatin1String(kStoredPhotoProvider), new StoredPhotoImages);
    engine.addImageProvider(QLatin1String(kPendingPhotoProvider), new PendingPhotoImages);
    KnownPicture::know(QLatin1String(kStoredPhotoProvider), storedPhotoHad);
    KnownPicture::know(QLatin1String(kPendingPhotoProvider), PendingPhotoImages::decodes);
}

} // namespace zivazivu
