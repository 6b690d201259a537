// The record of a photo or file stored on the app server, which whatever
// refers to the file names by its id.
#pragma once

#include <boost/json/object.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct UploadedMedia {
    qint64 id = 0;
    QString url;
    QString mime;
    qint64 size = 0;
    QDateTime createdAt;
    std::optional<qint64> width;
    std::optional<qint64> height;

    // Throws FormatFailure "media fără id" without a usable "id" or "media_id".
    static UploadedMedia fromJson(const boost::json::object& json);
    UploadedMedia withSize(std::optional<qint64> width, std::optional<qint64> height) const;

    friend bool operator==(const UploadedMedia&, const UploadedMedia&) = default;
};

} // namespace zivazivu
