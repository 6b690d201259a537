// Photos and files stored on the app server: every upload of the
// application goes through here, and callers pass the returned id on.
#pragma once

#include "models/uploaded_media.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace zivazivu {

class MediaApi {
public:
    MediaApi() = delete;

    // The purposes callers send: "scan", "meal" and "document".
    static QCoro::Task<UploadedMedia> uploadBytes(QByteArray bytes, QString fileName,
                                                  QString mimeType,
                                                  std::optional<QString> purpose = {});
    static QCoro::Task<UploadedMedia> getMedia(qint64 id);
};

// The MIME type as sent: "application/octet-stream" for one that is not a
// type/subtype pair.
QByteArray uploadContentType(const QString& mimeType);

} // namespace zivazivu
