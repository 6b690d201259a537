#include "widgets/soft_shadow.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace zivazivu {
namespace {

// Widths of three box blurs whose sequence approximates a Gaussian of
// `sigma`: a box pass costs the same whatever its width, a kernel pass grows
// with it, and shadows here blur by up to tens of pixels.
std::array<int, 3> boxWidths(double sigma) {
    constexpr int passes = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const double lowerCount =
        (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) /
        (-4.0 * lower - 4);
    const int m = static_cast<int>(std::lround(lowerCount));
    std::array<int, 3> widths{};
    for (int i = 0; i < passes; ++i)
        widths[i] = i < m ? lower : lower + 2;
    return widths;
}

// One box pass of `radius` over `count` values `stride` apart; what lies
// outside counts as transparent.
void boxPass(const float* in, float* out, int count, int stride, int radius) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    float sum = 0;
    for (int i = 0; i < std::min(radius, count); ++i)
        sum += in[i * stride];
    for (int i = 0; i < count; ++i) {
        if (i + radius < count)
            sum += in[(i + radius) * stride];
        if (i - radius - 1 >= 0)
            sum -= in[(i - radius - 1) * stride];
        out[i * stride] = sum * scale;
    }
}

// The blur along x, then along y, through three box passes each.
void blurAlpha(std::vector<float>& alpha, int width, int height, double sigma) {
    std::vector<float> scratch(alpha.size());
    for (const int boxWidth : boxWidths(sigma)) {
        const int radius = boxWidth / 2;
        if (radius == 0)
            continue;
        for (int y = 0; y < height; ++y)
            boxPass(&alpha[size_t(y) * width], &scratch[size_t(y) * width], width, 1, radius);
        for (int x = 0; x < width; ++x)
            boxPass(&scratch[x], &alpha[x], height, width, radius);
    }
}

// The shape's shadow in device pixels, and where its top left lands; a null
// image when there is nothing to draw.
struct Blurred {
    QImage image;
    QPoint topLeft;
};

Blurred blurredImage(const QPainterPath& deviceShape, const QColor& color, double sigma) {
    const int margin = static_cast<int>(std::ceil(3 * sigma)) + 1;
    const QRect bounds =
        deviceShape.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    if (bounds.isEmpty())
        return {};
    QImage mask(bounds.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.translate(-bounds.topLeft());
        maskPainter.fillPath(deviceShape, Qt::black);
    }
    const int w = bounds.width();
    const int h = bounds.height();
    std::vector<float> alpha(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[y * w + x] = mask.constScanLine(y)[x] / 255.0f;
    blurAlpha(alpha, w, h, sigma);

    // Each coverage byte's pixel, worked out once rather than per pixel.
    std::array<QRgb, 256> pixels{};
    for (int i = 0; i < 256; ++i)
        pixels[i] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), i));
    QImage shadow(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    const float a = color.alphaF();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = pixels[std::clamp(qRound(alpha[y * w + x] * a * 255), 0, 255)];
    }
    return {shadow, bounds.topLeft()};
}

void drawAtDevice(QPainter& painter, const Blurred& blurred) {
    if (blurred.image.isNull())
        return;
    painter.save();
    painter.resetTransform();
    painter.drawImage(blurred.topLeft, blurred.image);
    painter.restore();
}

// Where a row or column of `full` takes its pixels in `small`: the first
// `keep` as they are, then `repeat` copies of the one before them, then the
// rest.
int sourceIndex(int index, int keep, int repeat) {
    if (index < keep)
        return index;
    return index < keep + repeat ? keep - 1 : index - repeat;
}

QImage stretched(const StretchableShadow& shadow) {
    const QImage& small = shadow.image;
    const int keepX = shadow.keep.x();
    const int extraX = shadow.extra.width();
    QImage full(small.size() + shadow.extra, small.format());
    const auto* first = reinterpret_cast<const QRgb*>(small.constScanLine(0));
    for (int y = 0; y < full.height(); ++y) {
        const QRgb* in = first + qsizetype(sourceIndex(y, shadow.keep.y(), shadow.extra.height())) *
                                     small.width();
        auto* out = reinterpret_cast<QRgb*>(full.scanLine(y));
        std::copy(in, in + keepX, out);
        std::fill(out + keepX, out + keepX + extraX, in[keepX - 1]);
        std::copy(in + keepX, in + small.width(), out + keepX + extraX);
    }
    return full;
}

// The blur of a rounded box within a pixel of the origin, kept for the
// next box alike; scene graphs may ask from several render threads.
Blurred sharedBlur(const QRectF& box, double radius, const QColor& color, double sigma) {
    using Key = std::tuple<double, double, double, double, double, double, QRgb>;
    static std::mutex mutex;
    static std::map<Key, Blurred> kept;
    const Key key{box.left(), box.top(), box.width(), box.height(), radius, sigma, color.rgba()};
    {
        const std::lock_guard lock(mutex);
        if (const auto found = kept.find(key); found != kept.end())
            return found->second;
    }
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    Blurred blurred = blurredImage(shape, color, sigma);
    const std::lock_guard lock(mutex);
    // A few shadow styles are in use at a time; a full store has gone stale.
    if (kept.size() >= 128)
        kept.clear();
    kept.emplace(key, blurred);
    return blurred;
}

} // namespace

void paintBlurredShape(QPainter& painter, const QPainterPath& shape, const QColor& color,
                       double sigma) {
    drawAtDevice(painter, blurredImage(painter.combinedTransform().map(shape), color, sigma));
}

StretchableShadow roundedRectShadow(const QRectF& deviceBox, double deviceRadius,
                                    const QColor& color, double sigma) {
    // Rows and columns this far or more inside both edges, clear of the
    // corners and of the blur's reach, are all alike: the shadow of a box
    // shorter by whole pixels, with one of them repeated, is the same.
    const double reach = deviceRadius + std::ceil(3 * sigma) + 2;
    const QSize extra(
        std::max(0, static_cast<int>(std::floor(deviceBox.width() - 2 * reach - 2))),
        std::max(0, static_cast<int>(std::floor(deviceBox.height() - 2 * reach - 2))));
    // Moved by whole pixels the shadow only moves, so cards alike in all but
    // their length share one blur.
    const QPoint whole(static_cast<int>(std::floor(deviceBox.left())),
                       static_cast<int>(std::floor(deviceBox.top())));
    const QRectF small(deviceBox.topLeft() - QPointF(whole), deviceBox.size() - QSizeF(extra));
    const Blurred blurred = sharedBlur(small, deviceRadius, color, sigma);
    if (blurred.image.isNull())
        return {};
    const QPoint keep(static_cast<int>(std::ceil(small.left() + reach)) - blurred.topLeft.x(),
                      static_cast<int>(std::ceil(small.top() + reach)) - blurred.topLeft.y());
    // Without a repeat every row and column is kept as it is.
    return {blurred.image, blurred.topLeft + whole,
            QPoint(extra.width() > 0 ? keep.x() + 1 : blurred.image.width(),
                   extra.height() > 0 ? keep.y() + 1 : blurred.image.height()),
            extra};
}

void paintBlurredRoundedRect(QPainter& painter, const QRectF& box, double radius,
                             const QColor& color, double sigma) {
    const QTransform toDevice = painter.combinedTransform();
    const bool plainScale = toDevice.type() <= QTransform::TxScale &&
                            qFuzzyCompare(toDevice.m11(), toDevice.m22()) && toDevice.m11() > 0;
    if (!plainScale) {
        QPainterPath shape;
        shape.addRoundedRect(box, radius, radius);
        paintBlurredShape(painter, shape, color, sigma);
        return;
    }
    const StretchableShadow shadow =
        roundedRectShadow(toDevice.mapRect(box), radius * toDevice.m11(), color, sigma);
    if (!shadow.image.isNull())
        drawAtDevice(painter, {stretched(shadow), shadow.topLeft});
}

} // namespace zivazivu
