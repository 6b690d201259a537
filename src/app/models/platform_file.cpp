/*
 * Reads a stored file's details from JSON; the document id and address are plain strings, the
 * other three fields may be absent.
 */
#include "models/platform_file.h"

namespace zivazivu {

PlatformFile PlatformFile::fromJson(const json::Object& o) {
    return PlatformFile{
        .documentId = json::string(o, "document_id"),
        .url = json::string(o, "url"),
        .contentType = json::optionalString(o, "content_type"),
        .title = json::optionalString(o, "title"),
        .size = json::optionalInteger(o, "size"),
    };
}

} // namespace zivazivu
