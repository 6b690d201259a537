/*
 * Reads a mood note from a JSON object, taking its tags as a list or as one text, and refuses a
 * note without a creation time.
 */
#include "models/mood_entry.h"

#include "models/json_typed_fields.h"
#include "models/server_time.h"

namespace zivazivu {

namespace {

// A list of texts, or the older comma-separated text.
QStringList tagsOf(const json::Value* value) {
    QStringList tags;
    if (!value)
        return tags;
    if (value->is_array()) {
        for (const json::Value& tag : value->get_array())
            tags.append(json::textForm(tag));
    } else if (value->is_string()) {
        // Pieces are trimmed and blank ones dropped, which the list form above does not do:
        // "dim:fizic, ,int:3" gives "dim:fizic" and "int:3".
        for (const QString& piece : json::fromUtf8(value->get_string()).split(u',')) {
            const QString tag = piece.trimmed();
            if (!tag.isEmpty())
                tags.append(tag);
        }
    }
    return tags;
}

} // namespace

MoodEntry MoodEntry::fromMap(const boost::json::object& map) {
    MoodEntry entry;
    entry.id = json::integer(map, "id");
    entry.mood = json::text(map, "mood", QStringLiteral("Unknown"));
    entry.score = json::optionalInteger(map, "score");
    entry.note = json::text(map, "note");
    entry.tags = tagsOf(json::member(map, "tags"));
    const std::optional<QString> createdAt = json::text(map, "created_at");
    // Unlike the mood, which has "Unknown" to fall back on, the time has no default, so its
    // absence fails the whole entry.
    if (!createdAt)
        throw TypeFailure("created_at: expected a time");
    entry.createdAt = parseServerTime(*createdAt);
    return entry;
}

} // namespace zivazivu
