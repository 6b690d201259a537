#include "widgets/shadow_patches.h"

#include "widgets/soft_shadow.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zivazivu {
namespace {

// One side's run of patches: where it lies in the item and in the picture,
// and whether it lies within the hidden middle.
struct Span {
    double from;
    double to;
    double sourceFrom;
    double sourceTo;
    bool inner;
};

// The reach of a box blur of `sigma` (three passes) beyond the shape, with
// room for the rounding of the passes' widths.
double blurReach(double sigma) {
    return std::ceil(3 * sigma) + 3;
}

// The spans along one side of `length`. Beyond `corner` from either end the
// picture's lines no longer change; `hole` is where the hidden middle starts.
QList<Span> spansAlong(double length, double pictureLength, double corner, double hole,
                       bool hollow) {
    QList<Span> spans;
    const auto add = [&spans](double from, double to, double sourceFrom, double sourceTo,
                              bool inner) {
        if (to > from)
            spans.push_back({from, to, sourceFrom, sourceTo, inner});
    };
    const bool cut = hollow && hole < length - hole;
    if (pictureLength < length) {
        // The middle line, at `corner`, stretched between the two corners.
        const double middle = corner + 0.5;
        const double rightShift = pictureLength - length;
        if (cut) {
            add(0, hole, 0, hole, false);
            add(hole, corner, hole, corner, true);
        } else {
            add(0, corner, 0, corner, false);
        }
        add(corner, length - corner, middle, middle, cut);
        if (cut) {
            add(length - corner, length - hole, length - corner + rightShift,
                length - hole + rightShift, true);
            add(length - hole, length, length - hole + rightShift, pictureLength, false);
        } else {
            add(length - corner, length, length - corner + rightShift, pictureLength, false);
        }
        return spans;
    }
    // The picture is the item's own size.
    if (cut) {
        add(0, hole, 0, hole, false);
        add(hole, length - hole, hole, length - hole, true);
        add(length - hole, length, length - hole, length, false);
    } else {
        add(0, length, 0, length, false);
    }
    return spans;
}

} // namespace

QImage paintShadowPicture(QSizeF size, const ShadowShape& shape, const QColor& color,
                          double devicePixelRatio) {
    QImage picture((size * devicePixelRatio).toSize().expandedTo(QSize(1, 1)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const double m = shape.margin;
    const QRectF box(m + shape.offsetX, m + shape.offsetY, size.width() - 2 * m,
                     size.height() - 2 * m);
    if (color.alpha() == 0 || box.isEmpty())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(devicePixelRatio, devicePixelRatio);
    QPainterPath path;
    path.addRoundedRect(box, shape.radius, shape.radius);
    paintBlurredShape(painter, path, color, shape.sigma * devicePixelRatio);
    return picture;
}

ShadowPatches shadowPatches(QSizeF itemSize, const ShadowShape& shape, bool hollow) {
    const double reach = blurReach(shape.sigma);
    const double hole = shape.margin + shape.radius;
    const auto side = [&](double length, double offset) {
        const double corner = std::ceil(shape.margin + std::abs(offset) + shape.radius + reach);
        const double stretched = 2 * corner + 1;
        return std::pair(corner, std::min(stretched, length));
    };
    const auto [cornerX, pictureWidth] = side(itemSize.width(), shape.offsetX);
    const auto [cornerY, pictureHeight] = side(itemSize.height(), shape.offsetY);
    ShadowPatches result;
    result.pictureSize = QSizeF(pictureWidth, pictureHeight);
    const QList<Span> columns = spansAlong(itemSize.width(), pictureWidth, cornerX, hole, hollow);
    const QList<Span> rows = spansAlong(itemSize.height(), pictureHeight, cornerY, hole, hollow);
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            if (row.inner && column.inner)
                continue;
            result.patches.push_back(
                {QRectF(QPointF(column.from, row.from), QPointF(column.to, row.to)),
                 QRectF(QPointF(column.sourceFrom, row.sourceFrom),
                        QPointF(column.sourceTo, row.sourceTo))});
        }
    }
    return result;
}

} // namespace zivazivu
