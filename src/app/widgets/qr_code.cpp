/*
 * Encodes bytes into a square matrix of dark and light modules with libqrencode, and paints it on
 * white, into an image or a Qt Quick item. QrModules encodes when its text changes and keeps the
 * matrix, so a repaint or a new colour does not encode again. A failed encoding travels on as a
 * matrix of 0 modules, which paints as a plain white square.
 */
#include "widgets/qr_code.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace zivazivu {

QrMatrix encodeQr(const QByteArray& data) {
    // Version 0 lets the encoder pick the smallest; it picks the mask itself.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(data.size()),
                          reinterpret_cast<const unsigned char*>(data.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    QrMatrix matrix;
    if (!code)
        return matrix;
    matrix.modules = code->width;
    matrix.dark.resize(static_cast<size_t>(code->width) * code->width);
    // Only the lowest bit of a byte tells dark from light; the others describe the module's role.
    for (size_t i = 0; i < matrix.dark.size(); ++i)
        matrix.dark[i] = code->data[i] & 1;
    return matrix;
}

void paintQr(QPainter& painter, const QrMatrix& matrix, double size, const QColor& dark) {
    painter.fillRect(QRectF(0, 0, size, size), Qt::white);
    if (matrix.modules == 0)
        return;
    // The two extra modules are the margins: 21 modules at size 230 make m = 10, and the code runs
    // from 10 to 220.
    const double m = size / (matrix.modules + 2);
    for (int row = 0; row < matrix.modules; ++row)
        for (int column = 0; column < matrix.modules; ++column)
            if (matrix.at(row, column))
                painter.fillRect(QRectF((column + 1) * m, (row + 1) * m, m, m), dark);
}

QImage renderQr(const QString& data, int size, const QColor& dark) {
    // The pixels start uninitialised; the white fill in paintQr() covers them all.
    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintQr(painter, encodeQr(data.toUtf8()), size, dark);
    return image;
}

QrModules::QrModules(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

void QrModules::setText(const QString& text) {
    if (text_ == text)
        return;
    text_ = text;
    matrix_ = encodeQr(text_.toUtf8());
    update();
    emit textChanged();
}

void QrModules::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
    emit colorChanged();
}

void QrModules::paint(QPainter* painter) {
    // The shorter side keeps the code square; in an oblong item it sits at the top left.
    paintQr(*painter, matrix_, std::min(width(), height()), color_);
}

} // namespace zivazivu

#include "moc_qr_code.cpp"
