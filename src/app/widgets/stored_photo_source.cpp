#include "widgets/stored_photo_source.h"

namespace zivazivu {

QString storedPhotoSource(const QString& url) {
    return QStringLiteral("image://%1/%2")
        .arg(QLatin1String(kStoredPhotoProvider),
             QString::fromLatin1(url.toUtf8().toBase64(kStoredPhotoIdEncoding)));
}

QString photoSource(const QString& url) {
    const bool web = url.startsWith(u"https://", Qt::CaseInsensitive) ||
                     url.startsWith(u"http://", Qt::CaseInsensitive);
    return web ? storedPhotoSource(url) : url;
}

} // namespace zivazivu
