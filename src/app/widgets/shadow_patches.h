// The soft shadow of a rounded box drawn from one small picture: the corners
// are cut from it as they are, the straight edges stretched from its middle
// row and column, which along a long edge do not change. The picture then
// depends on the shadow's shape, not on the box's size, and the window draws
// only the patches (without the part an opaque box hides).
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>

namespace zivazivu {

struct ShadowShape {
    double radius = 0;
    double sigma = 0;
    double offsetX = 0;
    double offsetY = 0;
    // Room for the blur and the offset on every side of the box.
    double margin = 0;
};

struct ShadowPatch {
    // In the shadow item's coordinates.
    QRectF target;
    // In the picture's logical pixels; a stretched side has no width (or no
    // height): one line of the picture drawn over the whole patch.
    QRectF source;
};

struct ShadowPatches {
    // The area the picture shows, in logical pixels: the item's own where
    // it is too small to stretch.
    QSizeF pictureSize;
    QList<ShadowPatch> patches;
};

// The picture of the shadow in an item of `size` (the box grown by the
// margin), at `devicePixelRatio`.
QImage paintShadowPicture(QSizeF size, const ShadowShape& shape, const QColor& color,
                          double devicePixelRatio);

// The patches that draw the shadow of an item of `itemSize`. A hollow shadow
// leaves out the middle that its box, opaque, covers: the box inset by its
// radius.
ShadowPatches shadowPatches(QSizeF itemSize, const ShadowShape& shape, bool hollow);

} // namespace zivazivu
