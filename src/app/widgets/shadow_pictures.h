// The shadows' pictures, painted on the pool and shared by every shadow of
// the same look, so that a screen of cards waits for each look once and for
// none of them on the render thread when they were asked for early.
#pragma once

#include "widgets/shadow_patches.h"

#include <QColor>
#include <QFuture>
#include <QImage>
#include <QSizeF>
#include <QString>

namespace zivazivu {

struct ShadowLook {
    // The picture's size in logical pixels (ShadowPatches::pictureSize).
    QSizeF size;
    ShadowShape shape;
    QColor color;
    double devicePixelRatio = 1;

    QString key() const;
};

// The picture of `look`, painting it on the pool unless it is painted or
// being painted already. Waiting for one whose turn has not come paints it
// on the waiting thread.
QFuture<QImage> shadowPicture(const ShadowLook& look);

} // namespace zivazivu
