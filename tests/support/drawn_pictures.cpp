/*
 * Draws images in memory and returns them as encoded PNG or JPEG bytes, so tests need no picture
 * files. The photographed page is built in two passes, first shapes with a painter and then grain
 * on the raw pixels, both driven by the seed alone, so equal arguments draw the same picture.
 */
#include "support/drawn_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace zivazivu::testing {

namespace {

QByteArray encoded(const QImage& image, const char* format, int quality = 85) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A step of a linear congruential generator, for grain that repeats.
quint32 nextRandom(quint32& state) {
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The low 8 bits are
    // dropped because they repeat after short periods.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

} // namespace

QByteArray textPicture(const QString& text) {
    QImage image(560, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(30);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(20, 20, 520, 120), Qt::TextWordWrap, text);
    painter.end();
    return encoded(image, "PNG");
}

QByteArray drawnPlate() {
    QImage image(900, 600, QImage::Format_RGB32);
    image.fill(QColor(0x6B, 0x8E, 0x5A));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(450, 300), 260, 240);
    painter.setBrush(QColor(0xC0, 0x6A, 0x2B));
    painter.drawEllipse(QPointF(430, 290), 150, 110);
    painter.end();
    return encoded(image, "JPEG");
}

QByteArray phonePhoto(QSize size, int lines, quint32 seed) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x8A, 0x6A, 0x4E));
    const int w = size.width();
    const int h = size.height();
    {
        // The block ends the painter before the second pass writes to the pixels directly.
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xF2, 0xF0, 0xEA));
        painter.drawRect(QRect(w * 5 / 100, h * 3 / 100, w * 90 / 100, h * 94 / 100));
        painter.setBrush(QColor(0x22, 0x22, 0x28));
        quint32 state = seed;
        // The first line is centred at 8 % and the last at 92 %. With a height of 1000 and 5 lines
        // the step is 840 / 4 = 210, the centres are 80, 290, 500, 710 and 920, and the thickness
        // is 58. A single line has no step and sits at 8 %.
        const double step = lines > 1 ? h * 0.84 / (lines - 1) : 0;
        const int thickness = qMax(2, int(h * 0.84 / qMax(1, lines) * 0.35));
        for (int line = 0; line < lines; ++line) {
            const int y = int(h * 0.08 + line * step) - thickness / 2;
            // Words of random lengths; none ends inside the middle tenth.
            for (int x = w * 10 / 100; x < w * 90 / 100;) {
                // At a width of 1000 a word is 20 to 99 pixels long. The width must be at least
                // 13, or the modulus would be 0.
                int word = int(w * 0.02 + nextRandom(state) % quint32(w * 0.08));
                // Stretches a word that would end in the middle. At a width of 1000, a word of 60
                // starting at 440 becomes 111 long and ends at 551, past the 550 mark.
                if (x < w * 55 / 100 && x + word > w * 45 / 100)
                    word = qMax(word, w * 55 / 100 - x + 1);
                painter.drawRect(x, y, qMin(word, w * 90 / 100 - x), thickness);
                x += word + qMax(4, w / 200);
            }
        }
    }
    quint32 state = seed ^ 0x9E3779B9u;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The remainder runs from 0 to 16, so the grain runs from -8 to 8. All three channels
            // get the same amount, which changes brightness rather than hue.
            const int grain = int(nextRandom(state) % 17) - 8;
            const QRgb c = row[x];
            row[x] = qRgb(qBound(0, qRed(c) + grain, 255), qBound(0, qGreen(c) + grain, 255),
                          qBound(0, qBlue(c) + grain, 255));
        }
    }
    return encoded(image, "JPEG", 90);
}

} // namespace zivazivu::testing
