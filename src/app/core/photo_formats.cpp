#include "core/photo_formats.h"

#include <QImageReader>

namespace zivazivu {
namespace {

bool installed(const QByteArray& format) {
    static const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    return formats.contains(format);
}

// The first of the names an installed plug-in reads.
QByteArray firstInstalled(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (installed(name))
            return name;
    return {};
}

// The major brand of an ISO media file: HEIF and AVIF both are one.
QByteArray isoBrand(QByteArrayView bytes) {
    if (bytes.size() < 12 || bytes.sliced(4, 4) != "ftyp")
        return {};
    return bytes.sliced(8, 4).toByteArray();
}

} // namespace

QByteArray photoFormatOf(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return firstInstalled({"jpeg", "jpg"});
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return firstInstalled({"png"});
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.sliced(8, 4) == "WEBP")
        return firstInstalled({"webp"});
    const QByteArray brand = isoBrand(bytes);
    if (brand == "avif" || brand == "avis")
        return firstInstalled({"avif"});
    static const QList<QByteArray> kHeifBrands{"heic", "heix", "heim", "heis",
                                               "hevc", "hevx", "mif1", "msf1"};
    if (kHeifBrands.contains(brand))
        return firstInstalled({"heif", "heic"});
    return {};
}

bool limitToPhotoFormats(QImageReader& reader) {
    QIODevice* device = reader.device();
    if (device && !device->isOpen())
        device->open(QIODevice::ReadOnly);
    const QByteArray format = device ? photoFormatOf(device->peek(16)) : QByteArray();
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    // No plug-in answers to this name: the reader reads nothing.
    reader.setFormat(format.isEmpty() ? QByteArrayLiteral("not-a-photo") : format);
    return !format.isEmpty();
}

} // namespace zivazivu
