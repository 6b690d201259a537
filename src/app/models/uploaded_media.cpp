/*
 * Reads the server's record of an uploaded file, accepting whole numbers written as JSON integers
 * or as text and two spellings of some keys. Only a missing or unreadable id is refused here
 * outright; a bad size becomes 0 and a bad width or height stays unset.
 */
#include "models/uploaded_media.h"

#include "models/json_fields.h"
#include "models/json_typed_fields.h"
#include "models/read_failure.h"

namespace zivazivu {
namespace {

// A JSON integer, or a text holding a decimal integer; a real (even 12.0)
// and anything else count as missing.
std::optional<qint64> integerOrText(const json::Object& json, std::string_view key) {
    const json::Value* value = json::member(json, key);
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    // A larger unsigned value would turn negative in the cast, so it falls through and counts as
    // missing.
    if (value->is_uint64() && value->get_uint64() <= quint64(std::numeric_limits<qint64>::max()))
        return qint64(value->get_uint64());
    if (!value->is_string())
        return std::nullopt;
    bool ok = false;
    const qint64 parsed = json::fromUtf8(value->get_string()).toLongLong(&ok, 10);
    return ok ? std::optional(parsed) : std::nullopt;
}

std::string_view firstPresent(const json::Object& json, std::string_view key,
                              std::string_view fallback) {
    // Presence alone picks the key: an "id" of "abc" is chosen and then fails, even beside a good
    // "media_id".
    return json::member(json, key) ? key : fallback;
}

} // namespace

UploadedMedia UploadedMedia::fromJson(const json::Object& json) {
    UploadedMedia media;
    const std::optional<qint64> id = integerOrText(json, firstPresent(json, "id", "media_id"));
    if (!id)
        throw FormatFailure("media fără id");
    media.id = *id;
    media.url = json::text(json, "url", QString());
    media.mime = json::text(json, firstPresent(json, "mime", "content_type"), QString());
    media.size = integerOrText(json, "size").value_or(0);
    media.createdAt = json::plainTimeOrNow(json, "created_at");
    media.width = integerOrText(json, "width");
    media.height = integerOrText(json, "height");
    return media;
}

UploadedMedia UploadedMedia::withSize(std::optional<qint64> newWidth,
                                      std::optional<qint64> newHeight) const {
    UploadedMedia copy = *this;
    // Both are replaced, so passing none clears a known dimension.
    copy.width = newWidth;
    copy.height = newHeight;
    return copy;
}

} // namespace zivazivu
