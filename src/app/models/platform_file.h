// One file of a document as the platform server holds it.
#pragma once

#include "models/json_fields.h"

#include <QString>

#include <optional>

namespace zivazivu {

struct PlatformFile {
    QString documentId;
    QString url;
    std::optional<QString> contentType;
    std::optional<QString> title;
    std::optional<qint64> size;

    static PlatformFile fromJson(const json::Object& object);
};

} // namespace zivazivu
