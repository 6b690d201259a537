// Where the symptom screens' pictures come from. "image://storedphoto/<address in base64url>"
// fetches a stored photo with a plain GET (none of the app server's
// headers), only from an address the URL launcher allows, at most
// kMaxPhotoBytes, decoded at the size shown. "image://pendingphoto/<key>"
// shows a picked photo that is still in memory.
#pragma once

#include "widgets/stored_photo_source.h"

#include <QByteArray>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QString>

class QQmlEngine;

namespace zivazivu {

class StoredPhotoImages final : public QQuickAsyncImageProvider {
public:
    static constexpr qint64 kMaxPhotoBytes = 25 * 1024 * 1024;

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
    // The source URL QML gives an Image for a key.
    static QString source(const QString& key);
};

// Both providers, under the names above.
void installSymptomPhotoImages(QQmlEngine& engine);

// Decodes `bytes` scaled down to cover `requestedSize`, or to its one side
// given (the other 0), or at its original size for none; within Qt's
// allocation limit; a null image when it cannot.
QImage decodePhoto(const QByteArray& bytes, const QSize& requestedSize);

} // namespace zivazivu
