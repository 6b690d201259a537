#include "support/drawn_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace zivazivu::testing {

namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    return bytes;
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

} // namespace zivazivu::testing
