/*
 * Walks a JSON body depth first and throws at the first text longer than its key allows.
 * refuseOverlongTexts and check call each other, one for the members of an object, the other for a
 * single value.
 */
#include "standin/kept_lengths.h"

#include "standin/json_io.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace zivazivu::standin {

namespace {

std::optional<std::size_t> limitOf(std::string_view key) {
    constexpr std::array<std::string_view, 3> names{"name", "title", "substance"};
    constexpr std::array<std::string_view, 5> notes{"note", "notes", "description", "details",
                                                    "accreditation_note"};
    // Any key ending in "_name" counts as a name, so "file_name" gets 200 like "title". A key in
    // neither list has no limit.
    if (std::find(names.begin(), names.end(), key) != names.end() || key.ends_with("_name"))
        return kNameLength;
    if (std::find(notes.begin(), notes.end(), key) != notes.end())
        return kNoteLength;
    return std::nullopt;
}

// Characters as a person counts them, not the UTF-8 bytes on the wire.
std::size_t lengthOf(const boost::json::string& text) {
    return static_cast<std::size_t>(QString::fromUtf8(text.data(), text.size()).size());
}

void check(std::string_view key, const boost::json::value& value) {
    if (const auto* text = value.if_string()) {
        const std::optional<std::size_t> limit = limitOf(key);
        // The limit itself is allowed: a title of 200 passes, one of 201 is refused.
        if (limit && lengthOf(*text) > *limit)
            throw HttpError(422, {{"detail", "too_long"},
                                  {"field", key},
                                  {"max_length", static_cast<std::uint64_t>(*limit)}});
    } else if (const auto* list = value.if_array()) {
        // Items inherit the array's key, so each text in a "notes" array is held to the note limit
        // by itself.
        for (const boost::json::value& item : *list)
            check(key, item);
    } else if (const auto* object = value.if_object()) {
        refuseOverlongTexts(*object);
    }
}

} // namespace

void refuseOverlongTexts(const boost::json::object& body) {
    for (const auto& [key, value] : body)
        check(key, value);
}

} // namespace zivazivu::standin
