#include "core/platform/platform_conventions.h"
#include "core/platform/platform_reads.h"

#include <algorithm>
#include <map>

namespace zivazivu {

using namespace Qt::StringLiterals;
using platform::Object;
using platform::Value;

namespace {

// The LOINC codes of the vital signs and the keys their values go under.
const std::map<QString, const char*>& vitalKeys() {
    static const std::map<QString, const char*> keys{
        {u"8480-6"_s, "bp_sys"},      {u"8462-4"_s, "bp_dia"},  {u"8867-4"_s, "pulse"},
        {u"8310-5"_s, "temperature"}, {u"59408-5"_s, "spo2"},   {u"2708-6"_s, "spo2"},
        {u"2339-0"_s, "glucose"},     {u"2345-7"_s, "glucose"},
    };
    return keys;
}

std::optional<QString> firstCode(const Object& codeable) {
    const Object* coding = fhir::first(codeable, "coding");
    return coding ? fhir::text(*coding, "code") : std::nullopt;
}

Value quantityValue(const Object& holder) {
    const Object* quantity = fhir::object(holder, "valueQuantity");
    const std::optional<double> value = quantity ? fhir::number(*quantity, "value") : std::nullopt;
    return value ? Value(*value) : Value(nullptr);
}

struct Reading {
    QString when;
    std::optional<qint64> id;
    Object values;
};

void store(Reading& reading, const Object& resource) {
    const Object* code = fhir::object(resource, "code");
    const std::optional<QString> loinc = code ? firstCode(*code) : std::nullopt;
    if (loinc == u"85354-9"_s) {
        for (const Value& item : fhir::array(resource, "component")) {
            if (!item.is_object())
                throw TypeFailure("a component is not an object");
            const Object& component = item.get_object();
            const Object* componentCode = fhir::object(component, "code");
            const std::optional<QString> part =
                componentCode ? firstCode(*componentCode) : std::nullopt;
            if (part == u"8480-6"_s)
                reading.values["bp_sys"] = quantityValue(component);
            else if (part == u"8462-4"_s)
                reading.values["bp_dia"] = quantityValue(component);
        }
        return;
    }
    if (!loinc)
        return;
    if (const auto key = vitalKeys().find(*loinc); key != vitalKeys().end())
        reading.values[key->second] = quantityValue(resource);
}

} // namespace

std::optional<qint64> PlatformReads::localVitalId(const Object& resource) {
    const QString system = platform::identifierSystem("vital");
    for (const Value& item : fhir::array(resource, "identifier")) {
        if (!item.is_object())
            throw TypeFailure("an identifier is not an object");
        const Object& identifier = item.get_object();
        const Value* value = json::member(identifier, "value");
        if (fhir::text(identifier, "system") == system && value && value->is_string())
            return platform::leadingInteger(json::fromUtf8(value->get_string()));
    }
    return std::nullopt;
}

std::vector<VitalsEntry> PlatformReads::vitalsFromObservations(const FhirResources& resources) {
    std::vector<std::pair<QString, Reading>> groups;
    for (const Object* resource : resources) {
        const std::optional<QString> when = fhir::string(*resource, "effectiveDateTime");
        if (!when)
            continue;
        const std::optional<qint64> id = localVitalId(*resource);
        const QString key = id ? u"id:"_s + QString::number(*id) : u"time:"_s + *when;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&key](const auto& entry) { return entry.first == key; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {key, Reading{*when, id, {}}});
        store(group->second, *resource);
    }
    std::vector<VitalsEntry> entries;
    entries.reserve(groups.size());
    for (const auto& [key, reading] : groups) {
        Object map{{"id", reading.id ? Value(*reading.id) : Value(nullptr)}};
        for (const char* name : {"bp_sys", "bp_dia", "pulse", "spo2", "temperature", "glucose"}) {
            const Value* value = reading.values.if_contains(name);
            map[name] = value ? *value : Value(nullptr);
        }
        // A reading dated without a time of day counts from the day's start.
        QString when = fhir::dateStart(reading.when);
        if (when.size() == 10)
            when += u"T00:00:00"_s;
        map["measured_at"] = json::toJson(when);
        map["source"] = "manual";
        entries.push_back(VitalsEntry::fromMap(map));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.measuredAt > b.measuredAt; });
    return entries;
}

std::optional<LabResult> PlatformReads::labFromObservation(const Object& resource) {
    const std::optional<qint64> local =
        platform::localId(resource, platform::identifierSystem("lab"));
    const Object* code = fhir::object(resource, "code");
    const Object* coding = code ? fhir::first(*code, "coding") : nullptr;
    const platform::Extension values = platform::ext(resource, platform::extensionUrl("lab"));
    const Object* quantity = fhir::object(resource, "valueQuantity");
    const Object* range = fhir::first(resource, "referenceRange");
    const std::optional<QString> when = fhir::string(resource, "effectiveDateTime");
    const Value* value = quantity ? json::member(*quantity, "value") : nullptr;
    if (!when || !value)
        return std::nullopt;

    const auto textOr = [](std::optional<QString> text) {
        return json::toJson(text.value_or(QString()));
    };
    Object map;
    map["id"] = local ? *local
                      : platform::externalId(u"Observation"_s,
                                             fhir::text(resource, "id").value_or(QString()));
    map["external"] = !local;
    std::optional<QString> marker = code ? fhir::text(*code, "text") : std::nullopt;
    if (!marker && coding)
        marker = fhir::text(*coding, "display");
    map["marker"] = textOr(marker);
    const Value* extCode = platform::extValue(values, "code");
    std::optional<QString> labCode =
        extCode ? std::optional<QString>(json::textForm(*extCode)) : std::nullopt;
    if (!labCode && coding)
        labCode = fhir::text(*coding, "code");
    map["code"] = textOr(labCode);
    map["value"] = *value;
    map["unit"] = json::orNull(fhir::text(*quantity, "unit"));
    const auto bound = [range](std::string_view side) -> Value {
        const Object* limit = range ? fhir::object(*range, side) : nullptr;
        const Value* v = limit ? json::member(*limit, "value") : nullptr;
        return v ? *v : Value(nullptr);
    };
    map["ref_low"] = bound("low");
    map["ref_high"] = bound("high");
    map["measured_at"] = json::toJson(*fhir::calendarDate(when));
    map["document_id"] = nullptr;
    map["source_ref"] = json::orNull(platform::derivedDocument(resource));
    const Object* note = fhir::first(resource, "note");
    map["note"] = json::orNull(note ? fhir::text(*note, "text") : std::nullopt);
    const std::optional<QString> updated = fhir::textAt(&resource, "meta", "lastUpdated");
    map["created_at"] = json::toJson(updated.value_or(fhir::dateStart(*when)));
    return LabResult::fromJson(map);
}

std::vector<LabResult> PlatformReads::labsFromObservations(const FhirResources& resources) {
    std::vector<LabResult> labs;
    for (const Object* resource : resources) {
        if (std::optional<LabResult> lab = labFromObservation(*resource))
            labs.push_back(std::move(*lab));
    }
    std::stable_sort(labs.begin(), labs.end(),
                     [](const auto& a, const auto& b) { return a.measuredAt > b.measuredAt; });
    return labs;
}

} // namespace zivazivu
