// The address an Image is given for a photo the servers keep. The
// stored-photo provider (features/symptoms/symptom_photo_images.h) fetches it
// with a plain GET, only from an address the URL launcher allows and within
// its size limit, and decodes it at the size shown.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace zivazivu {

inline constexpr auto kStoredPhotoProvider = "storedphoto";
// Photos picked on this device, still in memory.
inline constexpr auto kPendingPhotoProvider = "pendingphoto";
// The address as one path segment of the image URL, untouched by QUrl.
inline constexpr auto kStoredPhotoIdEncoding =
    QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// "image://storedphoto/<address in base64url>".
QString storedPhotoSource(const QString& url);
// The address in the id of such a source (the part after the provider's name).
QUrl storedPhotoAddress(const QString& id);
// An address the URL launcher allows (https, and loopback http for the
// stand-in) through the provider; a picked photo still in memory or a
// resource of the application as it stands; anything else (file, data,
// plain http elsewhere) as none, which shows the initials.
QString photoSource(const QString& url);

} // namespace zivazivu
