/*
 * Presents a person's stored record as FHIR resources and file entries, and deletes such resources
 * again. A request for a type picks the lists that feed it, their entries are mapped to JSON
 * resources, and the matching resources kept for the patient under "elsewhere" are appended. The
 * ids carry the kind, the entry id and, for readings, the part, and deleting takes them apart to
 * find the entry. Mapping and deleting must therefore agree on kinds and part names. Nothing is
 * cached: the resources are built anew from the store each time.
 */
#include "standin/platform_record.h"

#include "standin/json_io.h"

#include <QDateTime>

namespace zivazivu::standin {

namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// The application's default canonical address of its extensions.
constexpr std::string_view kCanonical = "https://zivazivu.test/fhir/StructureDefinition/tamsel-";
constexpr std::string_view kLoinc = "http://loinc.org";
constexpr std::string_view kUcum = "http://unitsofmeasure.org";

// One measured value of a vital-signs entry. The key is used three times: as the member of the
// entry, as the end of the resource's id and as the part eraseId clears, so it may not contain a
// dash, at which ownId splits.
struct VitalQuantity {
    const char* key; // of the entry, and the part of its identifier
    const char* loinc;
    const char* display;
    const char* text;
    const char* unit;
    const char* ucum;
};

// Blood pressure is not in this table because its two values share one resource; vitals and
// eraseId handle it apart. The shown unit and the UCUM code differ where the usual sign is no
// code, as with °C and Cel.
constexpr VitalQuantity kVitalQuantities[] = {
    {"pulse", "8867-4", "Heart rate", "Puls", "/min", "/min"},
    {"spo2", "59408-5", "Oxygen saturation in arterial blood by pulse oximetry", "Saturație oxigen",
     "%", "%"},
    {"temperature", "8310-5", "Body temperature", "Temperatură", "°C", "Cel"},
    {"glucose", "2339-0", "Glucose [Mass/volume] in Blood", "Glicemie", "mg/dL", "mg/dL"},
};

// Looks up a collection kept directly under the store, such as "vitals", and gives null instead of
// creating anything when the person has no list.
const array* personList(JsonStore& store, std::string_view collection, qint64 personId) {
    const value* all = store.find(collection);
    const value* list =
        all && all->is_object() ? all->as_object().if_contains(std::to_string(personId)) : nullptr;
    return list && list->is_array() ? &list->as_array() : nullptr;
}

// Looks up one list inside the person's "record". The person's record and the list aren't created
// when missing; null tells the callers to go without.
array* recordList(JsonStore& store, qint64 personId, std::string_view name) {
    value* record = store["record"].is_object()
                        ? store["record"].as_object().if_contains(std::to_string(personId))
                        : nullptr;
    value* list = record && record->is_object() ? record->as_object().if_contains(name) : nullptr;
    return list && list->is_array() ? &list->as_array() : nullptr;
}

// A member set to null counts as missing. eraseId relies on this: it clears a value by writing
// null, and the mappings then skip it.
const value* present(const object& entry, std::string_view key) {
    const value* member = entry.if_contains(key);
    return member && !member->is_null() ? member : nullptr;
}

std::string text(const object& entry, std::string_view key) {
    const value* member = present(entry, key);
    return member && member->is_string() ? std::string(member->as_string()) : std::string();
}

// A server time (naive UTC) as a FHIR instant; a text with its own zone
// or a date stays as it is.
value instant(const object& entry, std::string_view key) {
    const std::string time = text(entry, key);
    // Ten characters are a bare date such as 2024-05-01, which has no time to convert. The search
    // for a plus sign starts behind the date. An empty time becomes null, which lets own() fall
    // back to another time or leave the element out.
    if (time.size() <= 10 || time.back() == 'Z' || time.find('+', 10) != std::string::npos)
        return time.empty() ? value(nullptr) : value(time);
    // The time is only rewritten, with the fraction dropped and the Z added:
    // 2024-05-01T08:30:15.250000 becomes 2024-05-01T08:30:15Z. A text that can't be parsed is
    // passed on unchanged.
    const QDateTime parsed = QDateTime::fromString(QString::fromStdString(time), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return boost::json::value(boost::json::string(time));
    return toJson(parsed.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z');
}

// The coding is added only when both a system and a code are given, so an entry without a code is
// still shown by its text.
object codeable(const std::string& shown, const char* system = nullptr,
                const std::string& code = {}) {
    object codeable{{"text", shown}};
    if (system && !code.empty())
        codeable["coding"] = array{object{{"system", system}, {"code", code}, {"display", shown}}};
    return codeable;
}

object quantity(const value& amount, const char* unit, const char* ucum) {
    return {{"value", amount}, {"unit", unit}, {"system", kUcum}, {"code", ucum}};
}

// The frame of an own resource: id, identifier, the patient and the time
// of its last change.
object own(const char* type, const char* kind, const std::string& id, const std::string& identifier,
           const QString& patient, const object& entry, const char* patientElement = "subject") {
    // The id and the identifier are built differently for readings: the pulse of entry 3101 has
    // the id "vital-3101-pulse" and the identifier "3101:pulse". The kind must be one that ownId
    // knows, or the resource couldn't be deleted by its id.
    object resource{
        {"resourceType", type},
        {"id", std::string(kind) + '-' + id},
        {"identifier", array{object{{"system", "urn:zivazivu:tamsel:" + std::string(kind)},
                                    {"value", identifier}}}},
        {patientElement, object{{"reference", "Patient/" + patient.toStdString()}}}};
    // An entry that was never changed may have no updated_at, so its creation then counts as the
    // last change; with neither time, meta is left out.
    value updated = instant(entry, "updated_at");
    if (updated.is_null())
        updated = instant(entry, "created_at");
    if (!updated.is_null())
        resource["meta"] = object{{"lastUpdated", updated}};
    if (const std::string note = text(entry, "note"); !note.empty())
        resource["note"] = array{object{{"text", note}}};
    return resource;
}

std::string extensionUrl(const char* kind) {
    std::string url(kCanonical);
    url.append(kind);
    return url;
}

// The makers' extension of the kind with the entry's members under their keys.
object extension(const char* kind, const object& entry,
                 std::initializer_list<std::string_view> keys) {
    // Missing and null members are skipped, which can leave the nested list empty, but the list
    // itself is there in every case: immunizations appends to it.
    array nested;
    for (const std::string_view key : keys) {
        const value* member = present(entry, key);
        if (!member)
            continue;
        const char* element = member->is_number() ? "valueDecimal" : "valueString";
        nested.push_back(object{{"url", key}, {element, *member}});
    }
    return {{"url", extensionUrl(kind)}, {"extension", std::move(nested)}};
}

object category(const char* code) {
    return {{"coding",
             array{object{{"system", "http://terminology.hl7.org/CodeSystem/observation-category"},
                          {"code", code}}}}};
}

std::string idText(const object& entry) {
    const value* id = entry.if_contains("id");
    return id ? boost::json::serialize(*id) : std::string();
}

// One entry can hold several measurements, and each becomes an Observation of its own. An entry
// with a blood pressure and a pulse gives two resources, with ids ending in "-bp" and "-pulse",
// while one without any known value gives none.
void vitals(const array& entries, const QString& patient, array& out) {
    for (const value& item : entries) {
        const object& entry = item.as_object();
        const std::string id = idText(entry);
        const value when = instant(entry, "measured_at");
        const auto observation = [&](const char* part, const object& code) {
            object resource =
                own("Observation", "vital", id + '-' + part, id + ':' + part, patient, entry);
            resource["status"] = "final";
            resource["category"] = array{category("vital-signs")};
            resource["code"] = code;
            resource["effectiveDateTime"] = when;
            return resource;
        };
        const value* systolic = present(entry, "bp_sys");
        const value* diastolic = present(entry, "bp_dia");
        // One of the two pressures is enough for the panel, which then has a single component.
        if (systolic || diastolic) {
            object panel =
                observation("bp", {{"coding", array{object{{"system", kLoinc},
                                                           {"code", "85354-9"},
                                                           {"display", "Blood pressure panel"}}}},
                                   {"text", "Tensiune arterială"}});
            array components;
            for (const auto& [member, code] :
                 {std::pair{systolic, "8480-6"}, std::pair{diastolic, "8462-4"}}) {
                if (member)
                    components.push_back(object{
                        {"code", {{"coding", array{object{{"system", kLoinc}, {"code", code}}}}}},
                        {"valueQuantity", quantity(*member, "mmHg", "mm[Hg]")}});
            }
            panel["component"] = std::move(components);
            out.push_back(std::move(panel));
        }
        for (const VitalQuantity& q : kVitalQuantities) {
            const value* amount = present(entry, q.key);
            if (!amount)
                continue;
            object resource = observation(
                q.key,
                {{"coding",
                  array{object{{"system", kLoinc}, {"code", q.loinc}, {"display", q.display}}}},
                 {"text", q.text}});
            resource["valueQuantity"] = quantity(*amount, q.unit, q.ucum);
            out.push_back(std::move(resource));
        }
    }
}

// labs and platformDocuments both name files through this function, so a derivedFrom reference
// meets the id of a listed document. Document 12 with attachment 7 is "document-12-7", and without
// attachments "document-12".
std::string documentFileId(const std::string& document, const std::string& attachment) {
    return "document-" + document + (attachment.empty() ? "" : '-' + attachment);
}

// The first file of the document, as a lab's derivedFrom names it.
std::string firstFileOf(JsonStore& store, qint64 personId, const value& documentId) {
    if (const array* documents = recordList(store, personId, "documents")) {
        for (const value& item : *documents) {
            const object& document = item.as_object();
            if (document.at("id") != documentId)
                continue;
            const value* attachments = present(document, "attachments");
            const bool any =
                attachments && attachments->is_array() && !attachments->as_array().empty();
            return documentFileId(idText(document),
                                  any ? boost::json::serialize(attachments->as_array().front())
                                      : std::string());
        }
    }
    // An empty name means the document isn't in this person's list, and labs then leaves
    // derivedFrom out.
    return {};
}

void labs(JsonStore& store, qint64 personId, const array& entries, const QString& patient,
          array& out) {
    for (const value& item : entries) {
        const object& entry = item.as_object();
        const std::string id = idText(entry);
        object resource = own("Observation", "lab", id, id, patient, entry);
        resource["status"] = "final";
        resource["category"] = array{category("laboratory")};
        resource["code"] = codeable(text(entry, "marker"), "http://loinc.org", text(entry, "code"));
        resource["effectiveDateTime"] = instant(entry, "measured_at");
        // A result without a number (an imported coded or written one) is
        // given as its text.
        if (const value* amount = present(entry, "value"); amount && amount->is_string())
            resource["valueString"] = *amount;
        else if (amount)
            resource["valueQuantity"] = object{{"value", *amount}, {"unit", text(entry, "unit")}};
        // Either bound may be missing: with only ref_high given, the range has just a high side,
        // and with neither there is no referenceRange.
        object range;
        for (const auto& [key, side] : {std::pair{"ref_low", "low"}, std::pair{"ref_high", "high"}})
            if (const value* bound = present(entry, key))
                range[side] = object{{"value", *bound}, {"unit", text(entry, "unit")}};
        if (!range.empty())
            resource["referenceRange"] = array{std::move(range)};
        if (const value* document = present(entry, "document_id")) {
            if (const std::string file = firstFileOf(store, personId, *document); !file.empty())
                resource["derivedFrom"] = array{object{{"reference", "DocumentReference/" + file}}};
        }
        resource["extension"] = array{extension("lab", entry, {"code"})};
        out.push_back(std::move(resource));
    }
}

// Any status other than these two, also an empty one, counts as active. The entry's own word isn't
// lost, since medications repeats it in the extension.
const char* medicationStatus(const std::string& status) {
    if (status == "stopped")
        return "stopped";
    if (status == "inventory")
        return "intended";
    return "active";
}

void medications(const array& entries, const QString& patient, array& out) {
    for (const value& item : entries) {
        const object& entry = item.as_object();
        const std::string id = idText(entry);
        object resource = own("MedicationStatement", "medication", id, id, patient, entry);
        resource["status"] = medicationStatus(text(entry, "status"));
        // The strength is joined to the name for display, so a name X with the strength "500 mg"
        // reads "X 500 mg". It is also given by itself in the extension, where it can be read
        // without splitting the text.
        const std::string strength = text(entry, "strength");
        const std::string name =
            text(entry, "name") + (strength.empty() ? std::string() : ' ' + strength);
        resource["medicationCodeableConcept"] =
            codeable(name, "urn:zivazivu:anmdmr", text(entry, "anmdmr_code"));
        // The sides are read from start_date and end_date. A medication without an end has only a
        // start, and without dates the period is written as an empty object.
        object period;
        for (const char* side : {"start", "end"})
            if (const value* day = present(entry, std::string(side) + "_date"))
                period[side] = *day;
        resource["effectivePeriod"] = std::move(period);
        resource["extension"] = array{
            extension("medication", entry,
                      {"strength", "dose_value", "dose_unit", "frequency", "kind", "source",
                       "status", "form", "dci", "color_primary", "color_secondary", "purpose"})};
        out.push_back(std::move(resource));
    }
}

void immunizations(const array& entries, const QString& patient, array& out) {
    for (const value& item : entries) {
        const object& entry = item.as_object();
        const std::string id = idText(entry);
        object resource = own("Immunization", "immunization", id, id, patient, entry, "patient");
        resource["status"] = "completed";
        resource["vaccineCode"] =
            codeable(text(entry, "name"), "http://www.whocc.no/atc", text(entry, "vaccine_code"));
        // The date is the one member read with at(), so an entry without it makes the whole
        // mapping throw. The others may be missing.
        resource["occurrenceDateTime"] = entry.at("date");
        object protocol;
        if (const value* dose = present(entry, "dose_number"))
            protocol["doseNumberPositiveInt"] = *dose;
        if (const value* doses = present(entry, "series_doses"))
            protocol["seriesDosesPositiveInt"] = *doses;
        if (!protocol.empty())
            resource["protocolApplied"] = array{std::move(protocol)};
        if (const std::string by = text(entry, "administered_by"); !by.empty())
            resource["performer"] = array{object{{"actor", {{"display", by}}}}};
        if (const std::string lot = text(entry, "lot_number"); !lot.empty())
            resource["lotNumber"] = lot;
        object values = extension("immunization", entry, {"source"});
        // Appended by hand because extension() would give this text as a valueString, while the
        // next dose is given as a valueDate.
        if (const value* next = present(entry, "next_dose_date"))
            values["extension"].as_array().push_back(
                object{{"url", "next_dose_date"}, {"valueDate", *next}});
        resource["extension"] = array{std::move(values)};
        out.push_back(std::move(resource));
    }
}

object clinicalStatus(const char* system, const std::string& status) {
    return {{"coding", array{object{{"system", system}, {"code", status}}}}};
}

void allergies(const array& entries, const QString& patient, array& out) {
    for (const value& item : entries) {
        const object& entry = item.as_object();
        const std::string id = idText(entry);
        object resource = own("AllergyIntolerance", "allergy", id, id, patient, entry, "patient");
        // Only "resolved" and "inactive" are taken over; a missing or unfamiliar status counts as
        // active.
        resource["clinicalStatus"] =
            clinicalStatus("http://terminology.hl7.org/CodeSystem/allergyintolerance-clinical",
                           text(entry, "status") == "resolved"   ? "resolved"
                           : text(entry, "status") == "inactive" ? "inactive"
                                                                 : "active");
        resource["type"] = text(entry, "kind").empty() ? "allergy" : text(entry, "kind");
        if (const std::string kind = text(entry, "category"); !kind.empty())
            resource["category"] = array{kind};
        resource["code"] =
            codeable(text(entry, "substance"), "http://www.whocc.no/atc", text(entry, "atc_code"));
        if (const value* onset = present(entry, "onset_date"))
            resource["onsetDateTime"] = *onset;
        if (value recorded = instant(entry, "created_at"); !recorded.is_null())
            resource["recordedDate"] = recorded;
        object reaction;
        if (const std::string shown = text(entry, "reaction"); !shown.empty())
            reaction["manifestation"] = array{object{{"text", shown}}};
        if (const std::string severity = text(entry, "severity"); !severity.empty())
            reaction["severity"] = severity;
        if (!reaction.empty())
            resource["reaction"] = array{std::move(reaction)};
        resource["extension"] = array{extension("allergy", entry, {"source"})};
        out.push_back(std::move(resource));
    }
}

// Null for any other text, upon which conditions leaves the severity out instead of writing one
// without a code.
const char* severityCode(const std::string& severity) {
    if (severity == "mild")
        return "255604002";
    if (severity == "moderate")
        return "6736007";
    if (severity == "severe")
        return "24484000";
    return nullptr;
}

void conditions(const array& entries, const QString& patient, array& out) {
    for (const value& item : entries) {
        const object& entry = item.as_object();
        const std::string id = idText(entry);
        const std::string status = text(entry, "status");
        object resource = own("Condition", "condition", id, id, patient, entry);
        // An imported condition keeps the statuses its source gave.
        std::string clinical = text(entry, "clinical_status");
        // Without a clinical status from a source, the entry's own status decides. "resolved"
        // stays, and everything else, "chronic" included, is active.
        if (clinical.empty())
            clinical = status == "resolved" ? "resolved" : "active";
        resource["clinicalStatus"] =
            clinicalStatus("http://terminology.hl7.org/CodeSystem/condition-clinical", clinical);
        if (const std::string verified = text(entry, "verification_status"); !verified.empty())
            resource["verificationStatus"] = clinicalStatus(
                "http://terminology.hl7.org/CodeSystem/condition-ver-status", verified);
        resource["code"] = object{{"text", text(entry, "name")}};
        if (const value* onset = present(entry, "onset_date"))
            resource["onsetDateTime"] = *onset;
        if (const value* end = present(entry, "end_date"))
            resource["abatementDateTime"] = *end;
        if (value recorded = instant(entry, "created_at"); !recorded.is_null())
            resource["recordedDate"] = recorded;
        if (const char* code = severityCode(text(entry, "severity")))
            resource["severity"] = object{
                {"coding", array{object{{"system", "http://snomed.info/sct"}, {"code", code}}}}};
        // The fallback above turns "chronic" into "active", so the course is kept in an extension
        // of its own and the difference from a plain active condition survives.
        if (status == "chronic")
            resource["extension"] = array{
                object{{"url", extensionUrl("condition-course")}, {"valueString", "chronic"}}};
        out.push_back(std::move(resource));
    }
}

// Matches the stored document type exactly; a missing or unknown type becomes "other".
const char* platformKind(const std::string& documentType) {
    static const std::pair<const char*, const char*> kinds[] = {
        {"lab_result", "lab_report"},       {"prescription", "prescription"},
        {"scan", "imaging_report"},         {"referral", "referral"},
        {"discharge", "discharge_summary"},
    };
    for (const auto& [type, kind] : kinds)
        if (documentType == type)
            return kind;
    return "other";
}

// Type and kind belong together as own() writes them. Observation stands for two kinds, so the
// type alone wouldn't tell which list an entry is in.
struct OwnKind {
    const char* type;
    const char* kind;
};

// The entry id and the part after it of an own resource's id
// ("vital-3101-bp": 3101, "bp"), for the kinds of the type.
std::optional<std::pair<qint64, std::string>> ownId(const QString& type, const QString& id) {
    // These pairs must match what the mappings pass to own(). A new kind also needs a place in
    // deletePlatformResource, which finds the list by it.
    static const OwnKind kinds[] = {
        {"Observation", "vital"},
        {"Observation", "lab"},
        {"MedicationStatement", "medication"},
        {"Immunization", "immunization"},
        {"AllergyIntolerance", "allergy"},
        {"Condition", "condition"},
    };
    for (const OwnKind& k : kinds) {
        const QString prefix = QLatin1String(k.kind) + u'-';
        if (type != QLatin1String(k.type) || !id.startsWith(prefix))
            continue;
        // What follows the prefix is split at dashes: "3101-bp" gives 3101 and "bp", and "3101"
        // gives 3101 and an empty part. If the first piece is no number, the id isn't one of the
        // record's, and the caller looks among the resources from elsewhere.
        const QStringList parts = id.mid(prefix.size()).split(u'-');
        bool ok = false;
        const qint64 entryId = parts.front().toLongLong(&ok);
        if (ok)
            return std::pair{entryId, parts.size() > 1 ? parts[1].toStdString() : std::string()};
    }
    return std::nullopt;
}

// Deletes a whole entry when part is empty, otherwise just one measurement of it. False means that
// nothing was there to delete. Erasing invalidates the iterator, so the function returns without
// advancing it.
bool eraseId(array& list, qint64 id, const std::string& part) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        object& entry = it->as_object();
        if (entry.at("id").to_number<qint64>() != id)
            continue;
        if (part.empty()) {
            list.erase(it);
            return true;
        }
        // A reading whose part is already gone is not there to delete.
        const bool held = part == "bp" ? present(entry, "bp_sys") || present(entry, "bp_dia")
                                       : present(entry, part) != nullptr;
        if (!held)
            return false;
        // The panel is a single resource, so both pressures go together.
        if (part == "bp") {
            entry["bp_sys"] = nullptr;
            entry["bp_dia"] = nullptr;
        } else {
            entry[part] = nullptr;
        }
        // Once the last measurement is cleared, the entry itself goes. With a blood pressure and a
        // pulse, deleting "bp" leaves the entry with its pulse; deleting "pulse" next removes it,
        // along with any note. The blood pressure is tested apart because it isn't in the table.
        const bool empty =
            std::none_of(std::begin(kVitalQuantities), std::end(kVitalQuantities),
                         [&entry](const VitalQuantity& q) { return present(entry, q.key); });
        if (empty && !present(entry, "bp_sys") && !present(entry, "bp_dia"))
            list.erase(it);
        return true;
    }
    return false;
}

// Resources for a patient that don't come from the person's own entries. They're keyed by the
// patient text, not by the person's id, and are stored already in resource form.
array* elsewhere(JsonStore& store, const QString& patient) {
    value& platform = store["platform"];
    value* records = platform.is_object() ? platform.as_object().if_contains("elsewhere") : nullptr;
    value* list = records && records->is_object()
                      ? records->as_object().if_contains(patient.toStdString())
                      : nullptr;
    return list && list->is_array() ? &list->as_array() : nullptr;
}

} // namespace

array platformResources(JsonStore& store, qint64 personId, const QString& patient,
                        const QString& type) {
    array out;
    const auto fromRecord = [&](std::string_view name, auto mapping) {
        if (const array* entries = recordList(store, personId, name))
            mapping(*entries, patient, out);
    };
    // A type that matches no branch isn't an error: the answer then holds only the matching
    // resources from elsewhere, and may be empty.
    if (type == u"Observation") {
        if (const array* entries = personList(store, "vitals", personId))
            vitals(*entries, patient, out);
        if (const array* entries = recordList(store, personId, "labs"))
            labs(store, personId, *entries, patient, out);
    } else if (type == u"MedicationStatement") {
        fromRecord("medications", medications);
    } else if (type == u"Immunization") {
        fromRecord("immunizations", immunizations);
    } else if (type == u"AllergyIntolerance") {
        fromRecord("allergies", allergies);
    } else if (type == u"Condition") {
        fromRecord("diseases", conditions);
    }
    if (const array* records = elsewhere(store, patient)) {
        // Each of these must have a resourceType, as at() throws without it. They're copied as
        // they are, after the mapped ones.
        for (const value& resource : *records)
            if (resource.as_object().at("resourceType") == toJson(type))
                out.push_back(resource);
    }
    return out;
}

array platformDocuments(JsonStore& store, qint64 personId, const QString& patient) {
    array out;
    const array* documents = recordList(store, personId, "documents");
    if (!documents)
        return out;
    // A document becomes one item for each attachment, all with the same title, kind and date. The
    // id, the identifier and the two references to the file are what differ.
    for (const value& item : *documents) {
        const object& document = item.as_object();
        const std::string id = idText(document);
        std::vector<std::string> attachments;
        if (const value* list = present(document, "attachments"); list && list->is_array())
            for (const value& attachment : list->as_array())
                attachments.push_back(boost::json::serialize(attachment));
        // An empty attachment stands for the document itself, so that a document without
        // attachments passes once through the loop below. Its file is "document-12" with the
        // identifier "12", where attachment 7 would give "document-12-7" and "12:7".
        if (attachments.empty())
            attachments.emplace_back();
        for (const std::string& attachment : attachments) {
            const std::string file = documentFileId(id, attachment);
            // Note and date are written as null when missing, so every item has the same members.
            // The time given as updated_at is the document's created_at.
            out.push_back(object{
                {"id", file},
                {"patient", patient.toStdString()},
                {"kind", platformKind(text(document, "document_type"))},
                {"identifiers",
                 array{object{{"system", "urn:zivazivu:tamsel:document"},
                              {"value", attachment.empty() ? id : id + ':' + attachment}}}},
                {"title", text(document, "title")},
                {"description", present(document, "note") ? document.at("note") : value(nullptr)},
                {"date", present(document, "document_date") ? document.at("document_date")
                                                            : value(nullptr)},
                {"content_type", "application/pdf"},
                {"size", 184320},
                {"sha256", nullptr},
                {"status", "final"},
                {"download_url", "/files/" + file + ".pdf"},
                {"updated_at", instant(document, "created_at")},
                {"fhir", "DocumentReference/" + file}});
        }
    }
    return out;
}

bool deletePlatformResource(JsonStore& store, qint64 personId, const QString& patient,
                            const QString& type, const QString& id) {
    // An id in the form of the person's own resources is settled here, also when no entry is
    // found; the list from elsewhere isn't tried after that.
    if (const auto own = ownId(type, id)) {
        const std::string kind = id.section(u'-', 0, 0).toStdString();
        // The names of the lists differ from the kinds: a "condition" lives in "diseases".
        // Readings are absent because they're kept in "vitals", outside the record.
        static const std::pair<const char*, const char*> lists[] = {
            {"lab", "labs"},
            {"medication", "medications"},
            {"immunization", "immunizations"},
            {"allergy", "allergies"},
            {"condition", "diseases"},
        };
        if (kind == "vital") {
            value& all = store["vitals"];
            value* list =
                all.is_object() ? all.as_object().if_contains(std::to_string(personId)) : nullptr;
            return list && list->is_array() && eraseId(list->as_array(), own->first, own->second);
        }
        for (const auto& [k, name] : lists) {
            if (kind == k) {
                array* list = recordList(store, personId, name);
                // An empty part deletes the whole entry, since these kinds have one resource for
                // each.
                return list && eraseId(*list, own->first, {});
            }
        }
    }
    array* records = elsewhere(store, patient);
    if (!records)
        return false;
    for (auto it = records->begin(); it != records->end(); ++it) {
        const object& resource = it->as_object();
        // Type and id must both match, so an id that exists under another type is left alone.
        if (resource.at("resourceType") == toJson(type) && resource.at("id") == toJson(id)) {
            records->erase(it);
            return true;
        }
    }
    return false;
}

} // namespace zivazivu::standin
