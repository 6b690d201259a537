/*
 * Encodes texts as QR codes and checks both the module grid and the drawn picture. Grid sizes are
 * read straight from encodeQr, while the round trip draws with renderQr and reads the image back
 * with ZXing, so the drawing is judged by an independent reader. The other tests sample single
 * pixels, for the white border and for a text too long to encode, which yields 0 modules and a
 * white picture.
 */
#include "widgets/qr_code.h"

#include <QPainter>

#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

std::string decode(const QImage& image) {
    // ZXing's Lum format expects one byte per pixel. The view only borrows these pixels, so the
    // grey image has to outlive the read, and the line length is passed because QImage may pad its
    // rows.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    return ZXing::ReadBarcode(view, hints).text();
}

TEST(QrCode, PicksTheSmallestVersionThatHoldsTheData) {
    // A QR code has 17 + 4 × version modules a side, so 21 is version 1 and 25 is version 2. The
    // second text has 24 characters with lowercase letters, more than the 17 bytes version 1 can
    // hold at most.
    EXPECT_EQ(encodeQr("ABCDEFGHIJKLMN").modules, 21);
    EXPECT_EQ(encodeQr("zivazivu:person:AB12CD34").modules, 25);
}

TEST(QrCode, RenderedCodeDecodesBackToTheText) {
    // The second text holds a letter outside ASCII, so the round trip also covers UTF-8.
    const QString texts[]{QStringLiteral("zivazivu:person:AB12CD34"),
                          QStringLiteral("https://zivazivu.test/e/ana?x=1&y=Ștefan")};
    for (const QString& text : texts) {
        const QImage image = renderQr(text, 196, QColor(0x0F, 0x17, 0x2A));
        EXPECT_EQ(decode(image), text.toStdString());
    }
}

TEST(QrCode, LeavesAOneModuleQuietZone) {
    const QrMatrix matrix = encodeQr("ABC");
    const QImage image = renderQr(QStringLiteral("ABC"), 230, Qt::black);
    // The 2 adds one white module on each side. "ABC" fits 21 modules, so a module is 230 / 23 =
    // 10 px: pixel 15 is the middle of the first code module and pixel 5 the middle of the border.
    const double m = 230.0 / (matrix.modules + 2);
    // The top-left finder's corner module is dark, the zone around it white.
    EXPECT_EQ(image.pixelColor(qRound(m * 1.5), qRound(m * 1.5)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(qRound(m * 0.5), qRound(m * 1.5)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(qRound(m * 1.5), qRound(m * 0.5)), QColor(Qt::white));
}

TEST(QrCode, DataTooLongForAnyVersionGivesAnEmptyCode) {
    // Even the largest version holds no more than 2953 bytes, so 3000 cannot fit.
    EXPECT_EQ(encodeQr(QByteArray(3000, 'x')).modules, 0);
    const QImage image = renderQr(QString(3000, QLatin1Char('x')), 50, Qt::black);
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::white));
}

} // namespace
