// Where the photos' pictures come from. "image://storedphoto/<address in
// base64url>" shows a stored photo from the stored-photo cache, decoded at
// the size shown. "image://pendingphoto/<key>" shows a picked photo that is
// still in memory.
#pragma once

#include "widgets/stored_photo_source.h"

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QString>

#include <optional>

class QQmlEngine;

namespace zivazivu {

class StoredPhotoImages final : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;
};

class PendingPhotoImages final : public QQuickImageProvider {
public:
    PendingPhotoImages();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The key under which the bytes are shown until dropped.
    static QString put(const QByteArray& bytes);
    static void drop(const QString& key);
    // Whether the bytes under the key decode.
    static QCoro::Task<bool> decodes(QString key);
    // The source URL QML gives an Image for a key.
    static QString source(const QString& key);
};

// Both providers, under the names above.
void installSymptomPhotoImages(QQmlEngine& engine);

// Decodes `bytes` scaled down to cover `requestedSize`, or to its one side
// given (the other 0), or at its original size for none; within Qt's
// allocation limit; a null image when it cannot.
QImage decodePhoto(const QByteArray& bytes, const QSize& requestedSize);
// The same on a worker thread; none gives a null image.
QCoro::Task<QImage> decodePhotoOffThread(std::optional<QByteArray> bytes, QSize requestedSize);
// Whether the bytes decode as a photo, checked on a worker thread.
QCoro::Task<bool> photoDecodes(QByteArray bytes);

} // namespace zivazivu
