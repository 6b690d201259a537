/*
 * Keeps painted shadow pictures in one cache shared by the whole process, keyed by every field of
 * the look. A mutex guards both lookup and insertion, so two threads asking for the same look get
 * the same future instead of painting twice.
 */
#include "widgets/shadow_pictures.h"

#include <QCache>
#include <QMutex>
#include <QtConcurrent/QtConcurrentRun>

namespace zivazivu {

QString ShadowLook::key() const {
    return QStringLiteral("%1x%2 r%3 s%4 o%5,%6 m%7 %8 @%9")
        .arg(size.width())
        .arg(size.height())
        .arg(shape.radius)
        .arg(shape.sigma)
        .arg(shape.offsetX)
        .arg(shape.offsetY)
        .arg(shape.margin)
        .arg(color.name(QColor::HexArgb))
        .arg(devicePixelRatio);
}

// Asked for from the GUI thread, ahead of the frame, and from the window's
// render threads.
QFuture<QImage> shadowPicture(const ShadowLook& look) {
    static QMutex lock;
    static QCache<QString, QFuture<QImage>> pictures(16 << 20);
    const QString key = look.key();
    const QMutexLocker locked(&lock);
    if (const QFuture<QImage>* picture = pictures.object(key))
        return *picture;
    // The look is captured by value because the task can outlive the caller's reference.
    auto* picture = new QFuture<QImage>(QtConcurrent::run([look] {
        return paintShadowPicture(look.size, look.shape, look.color, look.devicePixelRatio);
    }));
    const QSizeF pixels = look.size * look.devicePixelRatio;
    // Copied before the insert: the cache takes ownership and deletes an entry at once if its cost
    // exceeds the limit.
    const QFuture<QImage> copy = *picture;
    // The cost is about the picture's bytes, at four per pixel: 100 by 100 at ratio 2 costs
    // 160001.
    pictures.insert(key, picture, qsizetype(pixels.width() * pixels.height() * 4) + 1);
    return copy;
}

} // namespace zivazivu
