#include "widgets/soft_shadow.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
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

// One box pass of `radius` along `count` values; what lies outside counts
// as transparent.
void boxPass(const float* in, float* out, int count, int radius) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    float sum = 0;
    for (int i = 0; i < std::min(radius, count); ++i)
        sum += in[i];
    for (int i = 0; i < count; ++i) {
        if (i + radius < count)
            sum += in[i + radius];
        if (i - radius - 1 >= 0)
            sum -= in[i - radius - 1];
        out[i] = sum * scale;
    }
}

// The same pass down every column at once, a line at a time: a column's
// values lie a line apart, and walking one column after another missed the
// cache at every step. Each column sums in the same order as boxPass.
void boxPassDown(const float* in, float* out, int width, int height, int radius,
                 std::vector<float>& sums) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    sums.assign(size_t(width), 0.0f);
    const auto line = [width](const float* values, int y) { return values + size_t(y) * width; };
    for (int i = 0; i < std::min(radius, height); ++i)
        for (int x = 0; x < width; ++x)
            sums[x] += line(in, i)[x];
    for (int y = 0; y < height; ++y) {
        if (y + radius < height)
            for (int x = 0; x < width; ++x)
                sums[x] += line(in, y + radius)[x];
        if (y - radius - 1 >= 0)
            for (int x = 0; x < width; ++x)
                sums[x] -= line(in, y - radius - 1)[x];
        float* to = out + size_t(y) * width;
        for (int x = 0; x < width; ++x)
            to[x] = sums[x] * scale;
    }
}

// The blur along x, then along y, through three box passes each.
void blurAlpha(std::vector<float>& alpha, int width, int height, double sigma) {
    std::vector<float> scratch(alpha.size());
    std::vector<float> sums;
    for (const int boxWidth : boxWidths(sigma)) {
        const int radius = boxWidth / 2;
        if (radius == 0)
            continue;
        for (int y = 0; y < height; ++y)
            boxPass(&alpha[size_t(y) * width], &scratch[size_t(y) * width], width, radius);
        boxPassDown(scratch.data(), alpha.data(), width, height, radius, sums);
    }
}

} // namespace

void paintBlurredShape(QPainter& painter, const QPainterPath& shape, const QColor& color,
                       double sigma) {
    const QTransform toDevice = painter.combinedTransform();
    const int margin = static_cast<int>(std::ceil(3 * sigma)) + 1;
    const QRect bounds = toDevice.map(shape).boundingRect().toAlignedRect().adjusted(
        -margin, -margin, margin, margin);
    if (bounds.isEmpty())
        return;
    QImage mask(bounds.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.translate(-bounds.topLeft());
        maskPainter.setTransform(toDevice, true);
        maskPainter.fillPath(shape, Qt::black);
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
    painter.save();
    painter.resetTransform();
    painter.drawImage(bounds.topLeft(), shadow);
    painter.restore();
}

QImage blurredImage(const QImage& image, double sigma) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = out.width();
    const int h = out.height();
    if (w == 0 || h == 0)
        return out;
    std::array<std::vector<float>, 4> channels;
    for (std::vector<float>& channel : channels)
        channel.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(out.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t at = size_t(y) * w + x;
            channels[0][at] = float(qRed(line[x]));
            channels[1][at] = float(qGreen(line[x]));
            channels[2][at] = float(qBlue(line[x]));
            channels[3][at] = float(qAlpha(line[x]));
        }
    }
    for (std::vector<float>& channel : channels)
        blurAlpha(channel, w, h, sigma);
    const auto byte = [](float value) { return std::clamp(int(std::lround(value)), 0, 255); };
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t at = size_t(y) * w + x;
            const int alpha = byte(channels[3][at]);
            line[x] = qRgba(std::min(byte(channels[0][at]), alpha),
                            std::min(byte(channels[1][at]), alpha),
                            std::min(byte(channels[2][at]), alpha), alpha);
        }
    }
    return out;
}

} // namespace zivazivu
