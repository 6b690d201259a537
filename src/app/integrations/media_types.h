// What a picked file's name says: its MIME type by the last extension, and
// the name made up when the platform gives none.
#pragma once

#include <QDateTime>
#include <QString>

namespace zivazivu::media_types {

inline const QString kOctetStream = QStringLiteral("application/octet-stream");
inline const QString kJpeg = QStringLiteral("image/jpeg");

// By the text after the last "." of the name, compared in lower case;
// `fallback` for any other extension or a name without ".".
QString mimeTypeOf(const QString& name, const QString& fallback);

// The type of an image by its extension: PNG, GIF and WebP by name, JPEG
// for anything else (a name without extension included).
QString imageMimeTypeOf(const QString& name);

// "media_" + milliseconds since the epoch + "." + `extension`.
QString madeUpName(const QString& extension, const QDateTime& now);

} // namespace zivazivu::media_types
