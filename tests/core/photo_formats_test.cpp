// Photos are decoded as JPEG, PNG or WebP (HEIF and AVIF where installed),
// never by another installed decoder, whatever the bytes claim.
#include "core/photo_formats.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// The 8 by 6 size is what the format test later looks for to tell a decoded photo from a null one.
// A failed save is reported under the format's name, but the bytes are still returned.
QByteArray encoded(const char* format) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// The limit is set before the read, because the reader chooses its decoder when it first needs
// one. The read goes ahead even after a refusal, so a null image shows that the reader itself can
// no longer decode the bytes.
QImage readLimited(const QByteArray& bytes, bool* allowed = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const bool limited = limitToPhotoFormats(reader);
    if (allowed)
        *allowed = limited;
    return reader.read();
}

TEST(PhotoFormats, OnlyTheCamerasFormatsAreRead) {
    const struct {
        const char* writer;
        const char* format; // empty: refused
    } cases[] = {
        {"PNG", "png"}, {"JPEG", "jpeg"}, {"WEBP", "webp"}, {"BMP", ""}, {"TIFF", ""},
        {"GIF", ""},    {"TGA", ""},      {"PPM", ""},      {"ICO", ""},
    };
    for (const auto& c : cases) {
        // The installed formats are listed in lower case, hence toLower. A format that cannot be
        // written here is skipped, as there would be no sample to test.
        if (!QImageWriter::supportedImageFormats().contains(QByteArray(c.writer).toLower()))
            continue;
        const QByteArray bytes = encoded(c.writer);
        // Qt can decode the sample without the limit. Otherwise a BMP could count as refused
        // merely because its decoder is absent.
        ASSERT_FALSE(QImage::fromData(bytes).isNull()) << c.writer << " is decodable here";
        EXPECT_EQ(photoFormatOf(bytes), QByteArray(c.format)) << c.writer;
        bool allowed = false;
        const QImage image = readLimited(bytes, &allowed);
        EXPECT_EQ(allowed, *c.format != '\0') << c.writer;
        // A refused format must give the size of a null image, a decoded one 8 by 6.
        EXPECT_EQ(image.size(), *c.format ? QSize(8, 6) : QImage().size()) << c.writer;
    }
}

TEST(PhotoFormats, BytesThatClaimAPhotoAreReadAsThatPhotoOnly) {
    // A TIFF behind a PNG signature: the PNG decoder refuses it, no other
    // decoder gets to guess.
    const QByteArray tiff = encoded("TIFF");
    EXPECT_TRUE(readLimited("\x89PNG\r\n\x1A\n" + tiff).isNull());
    EXPECT_TRUE(readLimited("\xFF\xD8\xFF" + tiff).isNull());
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
    EXPECT_TRUE(readLimited(svg).isNull());
    EXPECT_TRUE(readLimited(QByteArray()).isNull());
}

TEST(PhotoFormats, HeifAndAvifOnlyWhereTheirDecoderIsInstalled) {
    const QList<QByteArray> installed = QImageReader::supportedImageFormats();
    // The length 4 is needed because the literal starts with a zero byte, where a plain C string
    // would end. The bytes add up to the size they declare: 4 + 8 + 12 = 24, which is 0x18.
    const QByteArray heic = QByteArray("\0\0\0\x18", 4) + "ftypheic" + QByteArray(12, '\0');
    const QByteArray avif = QByteArray("\0\0\0\x18", 4) + "ftypavif" + QByteArray(12, '\0');
    // Comparing with the installed list lets the test hold on machines with and without the
    // plugin.
    EXPECT_EQ(photoFormatOf(heic).isEmpty(),
              !installed.contains("heif") && !installed.contains("heic"));
    EXPECT_EQ(photoFormatOf(avif).isEmpty(), !installed.contains("avif"));
    // An MP4 has the same "ftyp" layout, so the brand after it has to decide.
    const QByteArray mp4 = QByteArray("\0\0\0\x18", 4) + "ftypisom" + QByteArray(12, '\0');
    EXPECT_TRUE(photoFormatOf(mp4).isEmpty());
}

} // namespace
