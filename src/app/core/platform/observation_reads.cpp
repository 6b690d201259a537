#include "core/platform/platform_conventions.h"
#include "core/platform/platform_reads.h"

#include <algorithm>
#include <map>
#include <vector>

namespace zivazivu {

using namespace Qt::StringLiterals;
using platform::Object;
using platform::Value;

namespace {

// A UCUM unit a vital is read in, and how a value in it becomes what the
// model stores: (value + offset) × scale.
struct Unit {
    const char* ucum;
    double offset;
    double scale;
};

struct Vital {
    const char* key;
    std::vector<Unit> units;
};

// The LOINC codes of the vital signs: the model's key and units of each.
const std::map<QString, Vital>& vitalSigns() {
    static const std::vector<Unit> pressure{{"mm[Hg]", 0, 1}};
    static const std::vector<Unit> saturation{{"%", 0, 1}};
    static const std::vector<Unit> glucose{{"mg/dL", 0, 1}, {"mmol/L", 0, 18.016}};
    static const std::map<QString, Vital> byCode{
        {u"8480-6"_s, {"bp_sys", pressure}},
        {u"8462-4"_s, {"bp_dia", pressure}},
        {u"8867-4"_s, {"pulse", {{"/min", 0, 1}}}},
        {u"8310-5"_s, {"temperature", {{"Cel", 0, 1}, {"[degF]", -32, 5.0 / 9}}}},
        {u"59408-5"_s, {"spo2", saturation}},
        {u"2708-6"_s, {"spo2", saturation}},
        {u"2339-0"_s, {"glucose", glucose}},
        {u"2345-7"_s, {"glucose", glucose}},
    };
    return byCode;
}

// The blood-pressure panels, whose components carry the two pressures.
bool isPanel(const QString& code) {
    return code == u"85354-9"_s || code == u"55284-4"_s;
}

bool isVitalCode(const QString& code) {
    return isPanel(code) || vitalSigns().contains(code);
}

bool isPressureCode(const QString& code) {
    return code == u"8480-6"_s || code == u"8462-4"_s;
}

std::optional<QString> loincCode(const Object& holder, bool (*known)(const QString&)) {
    return platform::knownCode(fhir::object(holder, "code"), platform::kLoinc, known);
}

// The value in the unit the model stores; none when absent or in a unit
// the vital is not read in. A value without a unit is taken as it stands.
Value storedValue(const Object& holder, const Vital& vital) {
    const Object* quantity = fhir::object(holder, "valueQuantity");
    const std::optional<double> value = quantity ? fhir::number(*quantity, "value") : std::nullopt;
    if (!value)
        return nullptr;
    const std::optional<QString> system = fhir::text(*quantity, "system");
    std::optional<QString> unit = fhir::text(*quantity, "code");
    if (!unit)
        unit = fhir::text(*quantity, "unit");
    if (!unit)
        return *value;
    if (system && *system != u"http://unitsofmeasure.org"_s)
        return nullptr;
    for (const Unit& known : vital.units) {
        if (*unit == QLatin1String(known.ucum))
            return (*value + known.offset) * known.scale;
    }
    return nullptr;
}

// Results their source withdrew; preliminary, amended and corrected ones stay.
bool withdrawn(const Object& observation) {
    const std::optional<QString> status = fhir::text(observation, "status");
    return status == u"entered-in-error"_s || status == u"cancelled"_s;
}

struct Reading {
    QString when;
    std::optional<qint64> id;
    Object values;
};

void store(Reading& reading, const Object& resource) {
    const std::optional<QString> code = loincCode(resource, isVitalCode);
    if (!code)
        return;
    if (!isPanel(*code)) {
        const Vital& vital = vitalSigns().at(*code);
        reading.values[vital.key] = storedValue(resource, vital);
        return;
    }
    for (const Value& item : fhir::array(resource, "component")) {
        if (!item.is_object())
            throw TypeFailure("a component is not an object");
        const Object& component = item.get_object();
        if (const std::optional<QString> part = loincCode(component, isPressureCode)) {
            const Vital& vital = vitalSigns().at(*part);
            reading.values[vital.key] = storedValue(component, vital);
        }
    }
}

// The measuring time as the model reads it. A date without a time of day is
// that calendar day wherever the user is: the start of the local day.
QString measuredAt(const QString& effective) {
    const QString when = fhir::dateStart(effective);
    const QDate day = when.size() == 10 ? QDate::fromString(when, Qt::ISODate) : QDate();
    return day.isValid() ? day.startOfDay().toUTC().toString(Qt::ISODate) : when;
}

// Nothing read, or only zeros, would show as an empty row.
bool measuresSomething(const VitalsEntry& entry) {
    return entry.systolic != 0 || entry.diastolic != 0 || entry.pulse != 0 || entry.spo2 != 0 ||
           entry.temperature != 0 || entry.glucose != 0;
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
        if (!when || withdrawn(*resource))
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
        map["measured_at"] = json::toJson(measuredAt(reading.when));
        map["source"] = "manual";
        VitalsEntry entry = VitalsEntry::fromMap(map);
        if (measuresSomething(entry))
            entries.push_back(std::move(entry));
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
    if (!when || !value || withdrawn(resource))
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
