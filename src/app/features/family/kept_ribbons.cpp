#include "features/family/kept_ribbons.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace zivazivu::KeptRibbons {
namespace {

constexpr quint32 kMagic = 0x5a52'4942; // "ZRIB"
// Larger than any window's ribbon; a picture of it fits a read.
constexpr qint32 kMaxSide = 16384;
// The splash's and the chooser's two ribbons, for two sizes of the window.
constexpr qsizetype kKept = 8;

QString fileOf(const QByteArray& look) {
    QByteArray key = look;
    key += QByteArray::number(kPaintingVersion);
    return folder() + u'/' +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) +
           QStringLiteral(".argb");
}

} // namespace

QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/zivazivu/ribbons");
}

std::optional<QImage> read(const QByteArray& look) {
    QFile file(fileOf(look));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    quint32 magic = 0;
    qint32 width = 0;
    qint32 height = 0;
    in >> magic >> width >> height;
    if (in.status() != QDataStream::Ok || magic != kMagic || width <= 0 || height <= 0 ||
        width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    // Four bytes a pixel, lines unpadded: the rest of the file is the pixels.
    const qint64 bytes = qint64(width) * height * 4;
    if (file.size() - file.pos() != bytes)
        return std::nullopt;
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull() || picture.sizeInBytes() != bytes ||
        in.readRawData(reinterpret_cast<char*>(picture.bits()), int(bytes)) != bytes)
        return std::nullopt;
    return picture;
}

void keep(const QByteArray& look, const QImage& picture) {
    const QString path = fileOf(look);
    if (picture.isNull() || QFile::exists(path) || !QDir().mkpath(folder()))
        return;
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Written whole or not at all: a start that reads it meanwhile misses.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out << kMagic << qint32(pixels.width()) << qint32(pixels.height());
    out.writeRawData(reinterpret_cast<const char*>(pixels.constBits()),
                     int(qint64(pixels.bytesPerLine()) * pixels.height()));
    if (out.status() != QDataStream::Ok || !file.commit())
        return;
    // The window's last sizes: older pictures go, never the one just kept
    // (pictures kept in one moment may sort in any order).
    const QFileInfoList kept =
        QDir(folder()).entryInfoList({QStringLiteral("*.argb")}, QDir::Files, QDir::Time);
    qsizetype others = 0;
    for (const QFileInfo& info : kept)
        if (info.filePath() != path && ++others >= kKept)
            QFile::remove(info.filePath());
}

} // namespace zivazivu::KeptRibbons
