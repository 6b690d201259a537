#include "widgets/stored_photo_source.h"

#include "core/url_launcher.h"

namespace zivazivu {

QString storedPhotoSource(const QString& url) {
    return QStringLiteral("image://%1/%2")
        .arg(QLatin1String(kStoredPhotoProvider),
             QString::fromLatin1(url.toUtf8().toBase64(kStoredPhotoIdEncoding)));
}

QUrl storedPhotoAddress(const QString& id) {
    return QUrl(QString::fromUtf8(QByteArray::fromBase64(id.toLatin1(), kStoredPhotoIdEncoding)));
}

QString photoSource(const QString& url) {
    const QString pending = QStringLiteral("image://%1/").arg(QLatin1String(kPendingPhotoProvider));
    if (url.startsWith(pending) || url.startsWith(u"qrc:/"))
        return url;
    // The file, data and plain-web addresses a server may name are never
    // read: neither the user's files nor a picture of unbounded size.
    return UrlLauncher::isAllowed(QUrl(url)) ? storedPhotoSource(url) : QString();
}

} // namespace zivazivu
