/*
 * Reads symptom notes from JSON and writes them back, leaving photos and the coded reading to
 * their own types. The creation time becomes local on reading and UTC on writing, so it still
 * names the same instant. Unset simple values are written as null, but the raw text and the
 * reading are left out when unset.
 */
#include "models/symptom_entry.h"

#include "models/iso_date_time.h"
#include "models/local_times.h"
#include "models/server_time.h"

namespace zivazivu {

// Unlike parseServerTime, this takes a plain date as midnight UTC: "2024-05-01" becomes 02:00
// local time at +02:00, not 00:00.
QDateTime parseSymptomTime(QAnyStringView text) {
    return localTimeOf(parseIsoDateTimeOrFail(text).designatedOrUtc());
}

SymptomPhoto SymptomPhoto::fromJson(const json::Object& o) {
    return SymptomPhoto{
        .id = json::integer(o, "id"),
        .url = json::string(o, "url"),
        .width = json::optionalInteger(o, "width"),
        .height = json::optionalInteger(o, "height"),
    };
}

json::Object SymptomPhoto::toJson() const {
    return {{"id", id},
            {"url", json::toJson(url)},
            {"width", json::orNull(width)},
            {"height", json::orNull(height)}};
}

SymptomEntry SymptomEntry::fromJson(const json::Object& o) {
    SymptomEntry e;
    e.id = json::integer(o, "id");
    // Blanks around a name are no part of it: a note written elsewhere may
    // carry them.
    e.name = json::string(o, "name").trimmed();
    e.severity = json::optionalInteger(o, "severity");
    e.note = json::optionalString(o, "note");
    e.source = json::optionalString(o, "source");
    // The UTF-8 view owns no bytes and is used only within this expression.
    e.createdAt = parseSymptomTime(QUtf8StringView(json::stringBytes(o, "created_at")));
    for (const json::Object* photo : json::objects(o, "photos", json::NonObjects::Skip))
        e.photos.push_back(SymptomPhoto::fromJson(*photo));
    e.rawText = json::optionalString(o, "raw_text");
    // A reading that is missing, null or not an object leaves the field unset, and the note is
    // still accepted.
    if (const json::Value* reading = json::member(o, "normalization");
        reading && reading->is_object())
        e.normalization = SymptomNormalization::fromJson(reading->get_object());
    return e;
}

json::Object SymptomEntry::toJson() const {
    // A note without photos still writes "photos", as an empty array.
    boost::json::array photoObjects;
    for (const SymptomPhoto& photo : photos)
        photoObjects.push_back(photo.toJson());
    json::Object out{{"id", id},
                     {"name", json::toJson(name)},
                     {"severity", json::orNull(severity)},
                     {"note", json::orNull(note)},
                     {"source", json::orNull(source)},
                     {"created_at", json::toJson(utcInstant(createdAt))},
                     {"photos", std::move(photoObjects)}};
    if (rawText)
        out["raw_text"] = json::toJson(*rawText);
    if (normalization)
        out["normalization"] = normalization->toJson();
    return out;
}

} // namespace zivazivu
