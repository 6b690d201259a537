#include "standin/fhir_import_rules.h"

#include "standin/json_io.h"
#include "standin/router.h"

#include <QString>

#include <algorithm>

namespace zivazivu::standin {

using boost::json::array;
using boost::json::object;
using boost::json::value;

namespace {

const object* objectIn(const object& map, std::string_view key) {
    const value* found = map.if_contains(key);
    return found && found->is_object() ? &found->as_object() : nullptr;
}

const array* arrayIn(const object& map, std::string_view key) {
    const value* found = map.if_contains(key);
    return found && found->is_array() ? &found->as_array() : nullptr;
}

std::string textIn(const object& map, std::string_view key) {
    const value* found = map.if_contains(key);
    return found && found->is_string() ? std::string(found->as_string()) : std::string();
}

const object* firstCoding(const object* codeable) {
    const array* codings = codeable ? arrayIn(*codeable, "coding") : nullptr;
    return codings && !codings->empty() && codings->front().is_object()
               ? &codings->front().as_object()
               : nullptr;
}

std::string conceptText(const object* codeable) {
    if (!codeable)
        return {};
    if (std::string shown = textIn(*codeable, "text"); !shown.empty())
        return shown;
    const object* coding = firstCoding(codeable);
    if (!coding)
        return {};
    std::string shown = textIn(*coding, "display");
    return shown.empty() ? textIn(*coding, "code") : shown;
}

// IPS says "nothing known" with codes of its absent-unknown system, or
// with SNOMED's "no known ... allergy" situations.
bool absentUnknown(const object* codeable) {
    static const std::vector<std::string> noKnown{"716186003", "409137002", "429625007",
                                                  "428607008", "428197003"};
    const object* coding = firstCoding(codeable);
    if (!coding)
        return false;
    return textIn(*coding, "system").find("absent-unknown") != std::string::npos ||
           std::find(noKnown.begin(), noKnown.end(), textIn(*coding, "code")) != noKnown.end();
}

// The vitals record's field of a LOINC vital sign; empty for one it lacks.
std::string vitalField(const object* codeable) {
    static const std::vector<std::pair<std::string, std::string>> fields{
        {"85354-9", "bp"},  {"8867-4", "pulse"},       {"59408-5", "spo2"},
        {"2708-6", "spo2"}, {"8310-5", "temperature"}, {"2339-0", "glucose"}};
    const object* coding = firstCoding(codeable);
    const std::string code = coding ? textIn(*coding, "code") : std::string();
    for (const auto& [loinc, field] : fields)
        if (loinc == code)
            return field;
    return {};
}

// A quantity's number, or null.
value numberIn(const object& observation) {
    const object* quantity = objectIn(observation, "valueQuantity");
    const value* number = quantity ? quantity->if_contains("value") : nullptr;
    return number && number->is_number() ? *number : value(nullptr);
}

// A blood pressure component's number by its LOINC code.
value component(const object& observation, std::string_view loinc) {
    const array* components = arrayIn(observation, "component");
    if (!components)
        return nullptr;
    for (const value& c : *components) {
        if (!c.is_object())
            continue;
        const object* coding = firstCoding(objectIn(c.as_object(), "code"));
        if (coding && textIn(*coding, "code") == loinc)
            return numberIn(c.as_object());
    }
    return nullptr;
}

bool enteredInError(const object& resource) {
    if (textIn(resource, "status") == "entered-in-error")
        return true;
    const object* coding = firstCoding(objectIn(resource, "verificationStatus"));
    return coding && textIn(*coding, "code") == "entered-in-error";
}

std::string dateOf(const object& resource) {
    for (const char* key : {"effectiveDateTime", "onsetDateTime", "occurrenceDateTime",
                            "recordedDate", "issued", "date"})
        if (std::string found = textIn(resource, key); !found.empty())
            return found.substr(0, 10);
    for (const char* key : {"effectivePeriod", "onsetPeriod", "period"})
        if (const object* period = objectIn(resource, key))
            return textIn(*period, "start").substr(0, 10);
    return {};
}

std::string category(const object& resource) {
    const array* categories = arrayIn(resource, "category");
    if (!categories)
        return {};
    for (const value& c : *categories)
        if (c.is_object())
            if (const object* coding = firstCoding(&c.as_object()))
                return textIn(*coding, "code");
    return {};
}

bool hasValue(const object& observation) {
    for (const char* key : {"valueQuantity", "valueString", "valueCodeableConcept", "valueBoolean",
                            "valueInteger", "component"})
        if (observation.contains(key))
            return true;
    return false;
}

// Resources that describe the document rather than the person's record.
bool structural(const std::string& type) {
    static const std::vector<std::string> kinds{
        "Composition", "Patient", "Practitioner", "PractitionerRole", "Organization",
        "Medication",  "Device",  "Location",     "RelatedPerson"};
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

const object* referenced(const object& bundle, const object* reference) {
    const std::string wanted = reference ? textIn(*reference, "reference") : std::string();
    const array* entries = wanted.empty() ? nullptr : arrayIn(bundle, "entry");
    if (!entries)
        return nullptr;
    for (const value& e : *entries) {
        const object* entry = e.is_object() ? &e.as_object() : nullptr;
        const object* resource = entry ? objectIn(*entry, "resource") : nullptr;
        if (resource &&
            (textIn(*entry, "fullUrl") == wanted ||
             textIn(*resource, "resourceType") + "/" + textIn(*resource, "id") == wanted))
            return resource;
    }
    return nullptr;
}

bool known(std::string_view kind, const std::string& label, AssistantRecord& record) {
    static const std::vector<std::pair<std::string_view, std::pair<std::string_view, const char*>>>
        lists{{"allergy", {"allergies", "substance"}},
              {"medication", {"medications", "name"}},
              {"condition", {"diseases", "name"}},
              {"immunization", {"immunizations", "name"}}};
    const QString wanted = QString::fromStdString(label).trimmed();
    for (const auto& [k, where] : lists) {
        if (k != kind)
            continue;
        for (const value& item : record.list(where.first))
            if (item.is_object() && textOf(item.as_object(), where.second)
                                            .trimmed()
                                            .compare(wanted, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

void sort(ImportRow& row, const object& resource, const object& bundle) {
    const std::string& type = row.resourceType;
    const auto skip = [&row](const char* reason) {
        row.kind = "skipped";
        row.reason = reason;
    };
    row.date = dateOf(resource);
    if (type == "AllergyIntolerance" || type == "Condition") {
        row.kind = type == "Condition" ? "condition" : "allergy";
        const object* code = objectIn(resource, "code");
        row.label = conceptText(code);
        if (const object* status = firstCoding(objectIn(resource, "clinicalStatus")))
            row.detail = textIn(*status, "code");
        if (enteredInError(resource))
            skip("entered_in_error");
        else if (absentUnknown(code))
            skip("absent_unknown");
        else if (row.label.empty())
            skip("no_code");
    } else if (type == "MedicationStatement" || type == "MedicationRequest") {
        row.kind = "medication";
        const object* code = objectIn(resource, "medicationCodeableConcept");
        if (!code)
            if (const object* medication =
                    referenced(bundle, objectIn(resource, "medicationReference")))
                code = objectIn(*medication, "code");
        row.label = conceptText(code);
        if (const array* dosage = arrayIn(resource, "dosage");
            dosage && !dosage->empty() && dosage->front().is_object())
            row.detail = textIn(dosage->front().as_object(), "text");
        if (enteredInError(resource))
            skip("entered_in_error");
        else if (absentUnknown(code))
            skip("absent_unknown");
        else if (row.label.empty())
            skip("no_medication");
    } else if (type == "Immunization") {
        row.kind = "immunization";
        const object* code = objectIn(resource, "vaccineCode");
        row.label = conceptText(code);
        if (enteredInError(resource))
            skip("entered_in_error");
        else if (absentUnknown(code))
            skip("absent_unknown");
        else if (row.label.empty() || row.date.empty())
            skip("no_code_or_date");
    } else if (type == "Observation") {
        const std::string kind = category(resource);
        row.label = conceptText(objectIn(resource, "code"));
        row.kind = kind == "vital-signs" ? "vital" : "lab";
        if (enteredInError(resource))
            skip("entered_in_error");
        else if (kind != "vital-signs" && kind != "laboratory")
            skip("unsupported_category");
        else if (!hasValue(resource))
            skip("no_value");
        else if (kind == "vital-signs" && vitalField(objectIn(resource, "code")).empty())
            skip("unknown_vital");
        else if (row.label.empty())
            skip("no_code");
    } else if (type == "DocumentReference") {
        row.kind = "document";
        row.label = conceptText(objectIn(resource, "type"));
        const array* content = arrayIn(resource, "content");
        if (!content || content->empty())
            skip("no_attachment");
    } else if (type == "Encounter") {
        row.kind = "visit";
        const array* types = arrayIn(resource, "type");
        row.label = types && !types->empty() && types->front().is_object()
                        ? conceptText(&types->front().as_object())
                        : std::string();
        if (row.date.empty())
            skip("no_date");
    } else {
        row.label = type;
        skip("unsupported_type");
    }
    if (row.label.empty())
        row.label = type;
}

object addedEntry(const ImportRow& row) {
    const object& r = *row.resource;
    const value date = row.date.empty() ? value(nullptr) : value(row.date);
    if (row.kind == "allergy")
        return {{"substance", row.label},
                {"category", textIn(r, "category").empty() ? "other" : "medication"},
                {"kind", "allergy"},
                {"reaction", nullptr},
                {"severity", nullptr},
                {"status", "active"},
                {"onset_date", date},
                {"note", nullptr},
                {"external", true},
                {"external_source", "FHIR"},
                {"source", "import"}};
    if (row.kind == "medication")
        return {{"name", row.label},
                {"dose_value", nullptr},
                {"dose_unit", nullptr},
                {"frequency", row.detail.empty() ? value(nullptr) : value(row.detail)},
                {"start_date", date},
                {"end_date", nullptr},
                {"kind", "chronic"},
                {"source", "import"},
                {"status", "active"}};
    if (row.kind == "condition")
        return {{"name", row.label},   {"onset_date", date},
                {"severity", nullptr}, {"status", row.detail == "resolved" ? "resolved" : "active"},
                {"note", nullptr},     {"attachments", array()},
                {"external", true},    {"kind", "illness"}};
    if (row.kind == "lab") {
        const object* quantity = objectIn(r, "valueQuantity");
        const object* coding = firstCoding(objectIn(r, "code"));
        const std::string at = textIn(r, "effectiveDateTime").substr(0, 19);
        return {{"name", row.label},
                {"code", coding ? textIn(*coding, "code") : std::string()},
                {"value", quantity ? numberIn(r) : value(textIn(r, "valueString"))},
                {"unit", quantity ? value(textIn(*quantity, "unit")) : value(nullptr)},
                {"measured_at", at.empty() ? date : value(at)},
                {"external", true},
                {"source", "import"}};
    }
    if (row.kind == "vital") {
        const std::string field = vitalField(objectIn(r, "code"));
        object vital{{"bp_sys", nullptr},
                     {"bp_dia", nullptr},
                     {"pulse", nullptr},
                     {"spo2", nullptr},
                     {"temperature", nullptr},
                     {"glucose", nullptr},
                     {"measured_at", textIn(r, "effectiveDateTime").substr(0, 19)},
                     {"source", "import"}};
        if (field == "bp") {
            vital["bp_sys"] = component(r, "8480-6");
            vital["bp_dia"] = component(r, "8462-4");
        } else {
            vital[field] = numberIn(r);
        }
        return vital;
    }
    return {{"name", row.label},         {"date", date},      {"vaccine_code", nullptr},
            {"dose_number", 1},          {"note", nullptr},   {"external", true},
            {"external_source", "FHIR"}, {"source", "import"}};
}

} // namespace

std::vector<ImportRow> importRows(const object& body, AssistantRecord& record) {
    const object* bundle = objectIn(body, "bundle");
    const array* entries = bundle ? arrayIn(*bundle, "entry") : nullptr;
    if (!entries)
        throw HttpError(422, {{"error", "not_a_bundle"}});
    std::vector<ImportRow> rows;
    for (const value& entry : *entries) {
        const object* resource =
            entry.is_object() ? objectIn(entry.as_object(), "resource") : nullptr;
        if (!resource)
            continue;
        ImportRow row;
        row.resourceType = textIn(*resource, "resourceType");
        if (structural(row.resourceType))
            continue;
        row.key = static_cast<qint64>(rows.size()) + 1;
        row.resource = resource;
        sort(row, *resource, *bundle);
        row.duplicate = row.kind != "skipped" && known(row.kind, row.label, record);
        rows.push_back(std::move(row));
    }
    return rows;
}

object previewOf(const object& body, const std::vector<ImportRow>& rows) {
    array items;
    qint64 importable = 0;
    for (const ImportRow& row : rows) {
        object item{{"key", row.key},
                    {"kind", row.kind},
                    {"resource_type", row.resourceType},
                    {"label", row.label},
                    {"date", row.date.empty() ? value(nullptr) : value(row.date)},
                    {"detail", row.detail.empty() ? value(nullptr) : value(row.detail)},
                    {"duplicate", row.duplicate}};
        if (row.kind == "skipped")
            item["reason"] = row.reason;
        else
            ++importable;
        items.push_back(std::move(item));
    }
    // Where the file says it comes from: the organisation keeping the
    // document, when it names one.
    value source = nullptr;
    const object* bundle = objectIn(body, "bundle");
    static const array none;
    const array* entries = bundle ? arrayIn(*bundle, "entry") : nullptr;
    const object* composition = nullptr;
    for (const value& e : entries ? *entries : none) {
        const object* resource = e.is_object() ? objectIn(e.as_object(), "resource") : nullptr;
        if (resource && textIn(*resource, "resourceType") == "Composition") {
            composition = resource;
            break;
        }
    }
    if (const object* keeper =
            composition ? referenced(*bundle, objectIn(*composition, "custodian")) : nullptr;
        keeper && !textIn(*keeper, "name").empty())
        source = textIn(*keeper, "name");
    return {{"source", source},
            {"bundle_type", bundle ? textIn(*bundle, "type") : std::string()},
            {"items", std::move(items)},
            {"importable", importable},
            {"skipped", static_cast<qint64>(rows.size()) - importable}};
}

object applyRows(const std::vector<ImportRow>& rows, const array& select, AssistantRecord& record) {
    static const std::vector<std::pair<std::string_view, std::string_view>> lists{
        {"allergy", "allergies"},  {"medication", "medications"},
        {"condition", "diseases"}, {"immunization", "immunizations"},
        {"lab", "labs"},           {"vital", "vitals"}};
    object byKind;
    qint64 added = 0;
    for (const ImportRow& row : rows) {
        const bool chosen = std::any_of(select.begin(), select.end(), [&](const value& key) {
            return key.is_number() && key.to_number<qint64>() == row.key;
        });
        const auto list = std::find_if(lists.begin(), lists.end(),
                                       [&](const auto& l) { return l.first == row.kind; });
        if (!chosen || row.kind == "skipped" || list == lists.end())
            continue;
        record.add(list->second, addedEntry(row));
        byKind[row.kind] = (byKind.contains(row.kind) ? byKind[row.kind].as_int64() : 0) + 1;
        ++added;
    }
    return {{"added", added}, {"by_kind", std::move(byKind)}, {"skipped", nullptr}};
}

} // namespace zivazivu::standin
