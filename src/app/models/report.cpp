/*
 * Turns a stored report and its nested parts into JSON and back. A record may hold structured
 * data, the data a person and sections, a section its items and an item its metrics; each level
 * calls the reader or writer of the next. Optional fields without a value are left out on writing,
 * not written as null, so they come back as unset.
 */
#include "models/report.h"

#include "core/clock.h"
#include "l10n/t.h"
#include "models/json_typed_fields.h"
#include "models/model_list.h"

namespace zivazivu {

namespace {

// Keeps the order of the models. The template fits a type whose toJson gives something a JSON
// array can hold.
template <class Model> boost::json::array toArray(const std::vector<Model>& models) {
    boost::json::array array;
    for (const Model& model : models)
        array.push_back(model.toJson());
    return array;
}

// Adds the key only for a set value; an empty but set text is still written, so unset and empty
// stay distinct.
void putIf(boost::json::object& map, std::string_view key, const std::optional<QString>& value) {
    if (value)
        map[key] = json::toJson(*value);
}

} // namespace

ReportMetric ReportMetric::fromJson(const boost::json::object& map) {
    return {json::text(map, "label", {}), json::text(map, "value", {})};
}

boost::json::object ReportMetric::toJson() const {
    return {{"label", json::toJson(label)}, {"value", json::toJson(value)}};
}

ReportItem ReportItem::fromJson(const boost::json::object& map) {
    ReportItem item;
    item.title = json::text(map, "title", {});
    item.date = json::text(map, "date");
    item.subtitle = json::text(map, "subtitle");
    item.note = json::text(map, "note");
    item.severity = json::optionalInteger(map, "severity");
    item.tag = json::text(map, "tag");
    item.active = json::optionalBool(map, "active");
    // List entries that are not objects are passed over, so one stray value does not cost the item
    // its other metrics.
    item.metrics = json::listOf<ReportMetric>(map, "metrics", json::NonObjects::Skip);
    return item;
}

boost::json::object ReportItem::toJson() const {
    boost::json::object map{{"title", json::toJson(title)}};
    putIf(map, "date", date);
    putIf(map, "subtitle", subtitle);
    putIf(map, "note", note);
    if (severity)
        map["severity"] = *severity;
    putIf(map, "tag", tag);
    if (active)
        map["active"] = *active;
    // An item without metrics writes no "metrics" key, whereas a section writes "items" even when
    // it is an empty array.
    if (!metrics.empty())
        map["metrics"] = toArray(metrics);
    return map;
}

ReportSection ReportSection::fromJson(const boost::json::object& map) {
    ReportSection section;
    section.key = json::text(map, "key", {});
    section.title = json::text(map, "title", {});
    section.items = json::listOf<ReportItem>(map, "items", json::NonObjects::Skip);
    section.emptyText = json::text(map, "empty_text");
    return section;
}

boost::json::object ReportSection::toJson() const {
    boost::json::object map{
        {"key", json::toJson(key)}, {"title", json::toJson(title)}, {"items", toArray(items)}};
    putIf(map, "empty_text", emptyText);
    return map;
}

ReportPerson ReportPerson::fromJson(const boost::json::object& map) {
    ReportPerson person;
    person.name = json::text(map, "name", {});
    person.age = json::optionalInteger(map, "age");
    person.bloodType = json::text(map, "blood_type");
    const boost::json::value* primary = map.if_contains("is_primary");
    // Only an explicit JSON false clears the flag. A missing key, null or a value of another type,
    // such as 0, leaves the person primary, in line with the field's default.
    person.isPrimary = !(primary && primary->is_bool() && !primary->get_bool());
    person.colors = json::integers(map, "colors");
    return person;
}

boost::json::object ReportPerson::toJson() const {
    boost::json::object map{{"name", json::toJson(name)}};
    if (age)
        map["age"] = *age;
    putIf(map, "blood_type", bloodType);
    map["is_primary"] = isPrimary;
    if (!colors.empty()) {
        boost::json::array array;
        for (qint64 color : colors)
            array.push_back(color);
        map["colors"] = std::move(array);
    }
    return map;
}

QString ReportPerson::initials() const {
    // simplified turns each run of white space into one space and trims the ends, so a name of
    // blanks alone gives no words and ends in "?".
    const QStringList words = name.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("?");
    // A whole code point, so a letter outside the basic plane stays whole.
    const auto first = [](const QString& word) {
        // A high surrogate opens a pair of two UTF-16 units, so two are taken then; the size check
        // covers a word made of one lone surrogate. front() needs a non-empty word, which
        // SkipEmptyParts provides.
        return word.left(word.front().isHighSurrogate() && word.size() > 1 ? 2 : 1);
    };
    QString initials = first(words.front());
    // "Ana Maria Pop" gives "AP". A single word gives one letter, since its first and last word
    // are the same.
    if (words.size() > 1)
        initials += first(words.back());
    return initials.toUpper();
}

ReportData ReportData::fromJson(const boost::json::object& map) {
    ReportData data;
    // A person that is missing or not an object leaves the field unset, and the sections are still
    // read.
    if (const boost::json::value* person = map.if_contains("person"); person && person->is_object())
        data.person = ReportPerson::fromJson(person->get_object());
    data.sections = json::listOf<ReportSection>(map, "sections", json::NonObjects::Skip);
    return data;
}

boost::json::object ReportData::toJson() const {
    boost::json::object map;
    if (person)
        map["person"] = person->toJson();
    // Written even when there are no sections, unlike the person.
    map["sections"] = toArray(sections);
    return map;
}

ReportRecord ReportRecord::fromJson(const boost::json::object& map) {
    ReportRecord record;
    record.id = json::text(map, "id", {});
    const std::optional<QString> generatedAt = json::text(map, "generated_at");
    // A missing or unparsable time falls back to the current local time, so the record has a
    // generation time in either case. Such a record gets a new time on each reading until it is
    // written back.
    record.generatedAt = (generatedAt ? json::parseIsoPlain(*generatedAt) : std::nullopt)
                             .value_or(Clock::instance().now().toLocalTime());
    record.periodLabel = json::text(map, "period_label", {});
    if (const boost::json::array* labels = json::optionalArray(map, "included_labels")) {
        // Labels go through their text form, so an entry that is not a string is kept as text and
        // not dropped.
        for (const boost::json::value& label : *labels)
            record.includedLabels.append(json::textForm(label));
    }
    record.content = json::text(map, "content", {});
    record.format = json::text(map, "format", QStringLiteral("text"));
    // Without a data object the field stays unset, and the report has only its plain text in
    // content.
    if (const boost::json::value* data = map.if_contains("data"); data && data->is_object())
        record.data = ReportData::fromJson(data->get_object());
    record.profileId = json::optionalInteger(map, "profile_id");
    return record;
}

boost::json::object ReportRecord::toJson() const {
    boost::json::array labels;
    for (const QString& label : includedLabels)
        labels.push_back(json::toJson(label));
    // The fields listed here are written even when empty; the two after them only when set.
    boost::json::object map{
        {"id", json::toJson(id)},
        {"generated_at", json::toJson(json::isoAsHeld(generatedAt))},
        {"period_label", json::toJson(periodLabel)},
        {"included_labels", std::move(labels)},
        {"content", json::toJson(content)},
        {"format", json::toJson(format)},
    };
    if (data)
        map["data"] = data->toJson();
    if (profileId)
        map["profile_id"] = *profileId;
    return map;
}

QString ReportRecord::name() const {
    // The text is looked up on each call and not stored, so a saved report follows a later change
    // of language.
    return T()->rrRaportPerioada(periodLabel);
}

} // namespace zivazivu
