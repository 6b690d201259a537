// The text of the QR code an image shows, read with zxing-cpp; empty when it
// shows none. Header-only: only the window tests link zxing-cpp.
#pragma once

#include <ZXing/ReadBarcode.h>

#include <QImage>

#include <string>

namespace zivazivu::testing {

inline std::string decodeQr(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    return ZXing::ReadBarcode(view, hints).text();
}

} // namespace zivazivu::testing
