#include "widgets/soft_shadow.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

namespace zivazivu {
namespace {

std::vector<float> gaussianKernel(double sigma) {
    const int radius = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> kernel(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        kernel[i + radius] = static_cast<float>(std::exp(-(i * i) / (2 * sigma * sigma)));
        sum += kernel[i + radius];
    }
    for (float& k : kernel)
        k /= sum;
    return kernel;
}

// One pass of the separable blur over the alpha of `image`, along x or y.
void blurAlpha(std::vector<float>& alpha, int width, int height, const std::vector<float>& kernel,
               bool horizontal) {
    const int radius = static_cast<int>(kernel.size() / 2);
    std::vector<float> out(alpha.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int sx = horizontal ? x + k : x;
                const int sy = horizontal ? y : y + k;
                if (sx >= 0 && sx < width && sy >= 0 && sy < height)
                    sum += alpha[sy * width + sx] * kernel[k + radius];
            }
            out[y * width + x] = sum;
        }
    alpha.swap(out);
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
    const std::vector<float> kernel = gaussianKernel(sigma);
    blurAlpha(alpha, w, h, kernel, true);
    blurAlpha(alpha, w, h, kernel, false);

    QImage shadow(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    const float a = color.alphaF();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int alphaByte = qRound(alpha[y * w + x] * a * 255);
            line[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), alphaByte));
        }
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(bounds.topLeft(), shadow);
    painter.restore();
}

} // namespace zivazivu
