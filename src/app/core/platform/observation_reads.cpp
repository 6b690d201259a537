/*
 * Turns FHIR observations into vital-signs entries and lab results. For vitals, observations are
 * first gathered into a Reading by local id or, lacking one, by time; store fills in its fields
 * through the shared LOINC table, and each reading that measured something becomes an entry. A lab
 * result comes from a single observation, with the app's own extension preferred over the coding
 * for its code. Both lists skip withdrawn observations and come out newest first. They differ on
 * malformed input: an exception ends the whole vitals list, but costs the lab list only the one
 * result.
 */
#include "core/platform/loinc_measures.h"
#include "core/platform/platform_conventions.h"
#include "core/platform/platform_reads.h"

#include <QDebug>

#include <algorithm>
#include <vector>

namespace zivazivu {

using namespace Qt::StringLiterals;
using platform::Object;
using platform::Value;

namespace {

// The vital signs of the shared table; body measures go to weigh-ins.
const loinc::Measure* vitalSign(const QString& code) {
    // The pointer leads into the constant table, not into the temporary string, so it stays valid
    // after this call.
    const loinc::Measure* measure = loinc::measureOf(code.toStdString());
    return measure && measure->keeper == loinc::Keeper::Vitals ? measure : nullptr;
}

bool isPanel(const QString& code) {
    return loinc::isPressurePanel(code.toStdString());
}

bool isVitalCode(const QString& code) {
    return isPanel(code) || vitalSign(code);
}

// The codes looked for in a panel's components. Both must stay vital signs in the shared table,
// because store dereferences what vitalSign finds for them.
bool isPressureCode(const QString& code) {
    return code == u"8480-6"_s || code == u"8462-4"_s;
}

// The holder is an observation or one component of a panel; both carry their codings under "code".
std::optional<QString> loincCode(const Object& holder, bool (*known)(const QString&)) {
    return platform::knownCode(fhir::object(holder, "code"), platform::kLoinc, known);
}

// The value in the unit the model stores; none when absent or in a unit
// the vital is not read in.
Value storedValue(const Object& holder, const loinc::Measure& vital) {
    const Object* quantity = fhir::object(holder, "valueQuantity");
    const std::optional<double> value = quantity ? fhir::number(*quantity, "value") : std::nullopt;
    if (!value)
        return nullptr;
    const std::optional<QString> system = fhir::text(*quantity, "system");
    // The coded unit comes before the printed one, as the table compares exact UCUM codes.
    std::optional<QString> unit = fhir::text(*quantity, "code");
    if (!unit)
        unit = fhir::text(*quantity, "unit");
    // A unit from another code system is refused even if its text looks like a UCUM code; a unit
    // with no system named is tried as UCUM.
    if (unit && system && *system != u"http://unitsofmeasure.org"_s)
        return nullptr;
    // Kept in a variable of its own because keptValue receives only a view of it.
    const std::string ucum = unit ? unit->toStdString() : std::string();
    // 98.6 in "[degF]" is kept as (98.6 - 32) × 5/9 = 37, and a glucose of 5.5 "mmol/L" as 5.5 ×
    // 18.016 = 99.088.
    const std::optional<double> kept = loinc::keptValue(
        vital, *value, unit ? std::optional<std::string_view>(ucum) : std::nullopt);
    return kept ? Value(*kept) : Value(nullptr);
}

// Results their source withdrew; preliminary, amended and corrected ones stay.
bool withdrawn(const Object& observation) {
    // A missing status equals neither text, so such an observation stays.
    const std::optional<QString> status = fhir::text(observation, "status");
    return status == u"entered-in-error"_s || status == u"cancelled"_s;
}

// One row in the making: the time text of the first observation in the group, the local id if
// there is one, and the values by field name of the shared table.
struct Reading {
    QString when;
    std::optional<qint64> id;
    Object values;
};

// Adds what one observation measured to its group. One with an unknown code adds nothing, and a
// later observation of the same field replaces the earlier value.
void store(Reading& reading, const Object& resource) {
    const std::optional<QString> code = loincCode(resource, isVitalCode);
    if (!code)
        return;
    if (!isPanel(*code)) {
        // isVitalCode lets through only panels and vital signs, so a code that is not a panel has
        // an entry in the table.
        const loinc::Measure& vital = *vitalSign(*code);
        reading.values[std::string(vital.field)] = storedValue(resource, vital);
        return;
    }
    // A panel is read through its components alone: one with 120 under "8480-6" and 80 under
    // "8462-4" fills bp_sys and bp_dia.
    for (const Value& item : fhir::array(resource, "component")) {
        if (!item.is_object())
            throw TypeFailure("a component is not an object");
        const Object& component = item.get_object();
        if (const std::optional<QString> part = loincCode(component, isPressureCode)) {
            const loinc::Measure& vital = *vitalSign(*part);
            reading.values[std::string(vital.field)] = storedValue(component, vital);
        }
    }
}

// The measuring time as the model reads it. A date without a time of day is
// that calendar day wherever the user is: the start of the local day.
QString measuredAt(const QString& effective) {
    const QString when = fhir::dateStart(effective);
    // Ten characters mean a bare date. At UTC+2, "2024-05-01" becomes "2024-04-30T22:00:00Z"; a
    // longer text already has its time and passes unchanged, as does an impossible date.
    const QDate day = when.size() == 10 ? QDate::fromString(when, Qt::ISODate) : QDate();
    return day.isValid() ? day.startOfDay().toUTC().toString(Qt::ISODate) : when;
}

// A result's number, or the text of one given without a number (a written
// or coded value); null when it has neither.
Value resultValue(const Object& observation) {
    // A quantity settles the matter even without a number: the result is then null and the other
    // value elements are not tried.
    if (const Object* quantity = fhir::object(observation, "valueQuantity")) {
        const Value* number = json::member(*quantity, "value");
        return number ? *number : Value(nullptr);
    }
    if (const Value* number = json::member(observation, "valueInteger"))
        return *number;
    QString text = fhir::text(observation, "valueString").value_or(QString());
    // A blank text counts as missing, so the coded value gets its turn.
    if (text.trimmed().isEmpty())
        text = platform::conceptText(fhir::object(observation, "valueCodeableConcept"));
    return text.trimmed().isEmpty() ? Value(nullptr) : Value(json::toJson(text));
}

// Nothing read, or only zeros, would show as an empty row.
bool measuresSomething(const VitalsEntry& entry) {
    return entry.systolic != 0 || entry.diastolic != 0 || entry.pulse != 0 || entry.spo2 != 0 ||
           entry.temperature != 0 || entry.glucose != 0;
}

} // namespace

// The first identifier with the vital system and a text value decides. Only the part before a
// colon counts, so observations numbered "12:a" and "12:b" both belong to reading 12.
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
        // The prefixes keep ids and times from ever forming the same key. Without an id,
        // observations share a row only if their time texts are identical.
        const QString key = id ? u"id:"_s + QString::number(*id) : u"time:"_s + *when;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&key](const auto& entry) { return entry.first == key; });
        // The group is opened before the code is looked at; if nothing is stored in it,
        // measuresSomething drops it below.
        if (group == groups.end())
            group = groups.insert(groups.end(), {key, Reading{*when, id, {}}});
        store(group->second, *resource);
    }
    std::vector<VitalsEntry> entries;
    entries.reserve(groups.size());
    for (const auto& [key, reading] : groups) {
        Object map{{"id", reading.id ? Value(*reading.id) : Value(nullptr)}};
        // Each field is set, with null for one not measured. The names must match the fields of
        // the vital signs in the shared table, or a stored value is lost here.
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

// Gives none for an observation without a time or a value, or a withdrawn one; a malformed element
// throws, which labsFromObservations catches.
std::optional<LabResult> PlatformReads::labFromObservation(const Object& resource) {
    const std::optional<qint64> local =
        platform::localId(resource, platform::identifierSystem("lab"));
    const Object* code = fhir::object(resource, "code");
    const Object* coding = code ? fhir::first(*code, "coding") : nullptr;
    const platform::Extension values = platform::ext(resource, platform::extensionUrl("lab"));
    const Object* quantity = fhir::object(resource, "valueQuantity");
    const Object* range = fhir::first(resource, "referenceRange");
    const std::optional<QString> when = fhir::string(resource, "effectiveDateTime");
    const Value value = resultValue(resource);
    if (!when || value.is_null() || withdrawn(resource))
        return std::nullopt;

    const auto textOr = [](std::optional<QString> text) {
        return json::toJson(text.value_or(QString()));
    };
    Object map;
    // A result without a local id gets a negative one derived from its resource id, so it comes
    // out the same at each read.
    map["id"] = local ? *local
                      : platform::externalId(u"Observation"_s,
                                             fhir::text(resource, "id").value_or(QString()));
    map["external"] = !local;
    // The name is the concept's own text, else the display of its first coding, else empty.
    std::optional<QString> marker = code ? fhir::text(*code, "text") : std::nullopt;
    if (!marker && coding)
        marker = fhir::text(*coding, "display");
    map["marker"] = textOr(marker);
    // The code stored in the app's lab extension wins over the first coding's code.
    const Value* extCode = platform::extValue(values, "code");
    std::optional<QString> labCode =
        extCode ? std::optional<QString>(json::textForm(*extCode)) : std::nullopt;
    if (!labCode && coding)
        labCode = fhir::text(*coding, "code");
    map["code"] = textOr(labCode);
    map["value"] = value;
    map["unit"] = json::orNull(quantity ? fhir::text(*quantity, "unit") : std::nullopt);
    // Either side of the reference range may be missing and is then null on its own.
    const auto bound = [range](std::string_view side) -> Value {
        const Object* limit = range ? fhir::object(*range, side) : nullptr;
        const Value* v = limit ? json::member(*limit, "value") : nullptr;
        return v ? *v : Value(nullptr);
    };
    map["ref_low"] = bound("low");
    map["ref_high"] = bound("high");
    // The time was checked above, so there is a date to dereference. Unlike a vital sign, a lab
    // result keeps only the calendar day.
    map["measured_at"] = json::toJson(*fhir::calendarDate(when));
    map["document_id"] = nullptr;
    map["source_ref"] = json::orNull(platform::derivedDocument(resource));
    const Object* note = fhir::first(resource, "note");
    map["note"] = json::orNull(note ? fhir::text(*note, "text") : std::nullopt);
    // Without a last update the start of the measuring date stands in as the creation time.
    const std::optional<QString> updated = fhir::textAt(&resource, "meta", "lastUpdated");
    map["created_at"] = json::toJson(updated.value_or(fhir::dateStart(*when)));
    return LabResult::fromJson(map);
}

std::vector<LabResult> PlatformReads::labsFromObservations(const FhirResources& resources) {
    std::vector<LabResult> labs;
    // A result the reader cannot take is passed over: it must not hide the
    // others.
    for (const Object* resource : resources) {
        // The try sits inside the loop so that the reading goes on with the next observation.
        try {
            if (std::optional<LabResult> lab = labFromObservation(*resource))
                labs.push_back(std::move(*lab));
        } catch (const std::exception& e) {
            qDebug().noquote() << u"PlatformReads.labs: "_s + QString::fromUtf8(e.what());
        }
    }
    std::stable_sort(labs.begin(), labs.end(),
                     [](const auto& a, const auto& b) { return a.measuredAt > b.measuredAt; });
    return labs;
}

} // namespace zivazivu
