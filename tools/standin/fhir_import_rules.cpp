#include "standin/fhir_import_rules.h"

#include "standin/json_io.h"
#include "standin/router.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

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

// The LOINC code of a concept's codings that `known` takes, wherever it
// stands among them; empty for none.
std::string loincCode(const object* codeable, bool (*known)(std::string_view)) {
    const array* codings = codeable ? arrayIn(*codeable, "coding") : nullptr;
    if (!codings)
        return {};
    for (const value& c : *codings) {
        if (!c.is_object())
            continue;
        const std::string system = textIn(c.as_object(), "system");
        const std::string code = textIn(c.as_object(), "code");
        if ((system.empty() || system == "http://loinc.org") && known(code))
            return code;
    }
    return {};
}

bool isMeasure(std::string_view code) {
    return loinc::measureOf(code) || loinc::isPressurePanel(code);
}

// A quantity's number as its measure keeps it, or null: absent, or in a
// unit the measure is not read in.
value numberIn(const object& observation, const loinc::Measure* measure = nullptr) {
    const object* quantity = objectIn(observation, "valueQuantity");
    const value* number = quantity ? quantity->if_contains("value") : nullptr;
    if (!number || !number->is_number())
        return nullptr;
    if (!measure)
        return *number;
    std::string unit = textIn(*quantity, "code");
    if (unit.empty())
        unit = textIn(*quantity, "unit");
    const std::optional<double> kept =
        loinc::keptValue(*measure, number->to_number<double>(),
                         unit.empty() ? std::nullopt : std::optional<std::string_view>(unit));
    return kept ? value(*kept) : value(nullptr);
}

// A lab result's number, or the text of one given without a number (a
// written or coded value); null for neither.
value resultIn(const object& observation) {
    if (value number = numberIn(observation); !number.is_null())
        return number;
    if (const value* integer = observation.if_contains("valueInteger");
        integer && integer->is_number())
        return *integer;
    std::string shown = textIn(observation, "valueString");
    if (shown.empty())
        shown = conceptText(objectIn(observation, "valueCodeableConcept"));
    return shown.empty() ? value(nullptr) : value(shown);
}

// A time of the bundle as the server writes times: naive UTC; a date alone
// stays a date.
std::string serverTimeOf(const std::string& written) {
    if (written.size() <= 10)
        return written;
    QDateTime at = QDateTime::fromString(QString::fromStdString(written), Qt::ISODateWithMs);
    if (!at.isValid())
        return written.substr(0, 10);
    return at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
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
            return numberIn(c.as_object(), loinc::measureOf(loinc));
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

std::string statusCode(const object& resource, std::string_view key) {
    const object* coding = firstCoding(objectIn(resource, key));
    return coding ? textIn(*coding, "code") : std::string();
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

bool sameText(const value& kept, const std::string& wanted) {
    return kept.is_string() &&
           QString::fromUtf8(kept.as_string().data(),
                             static_cast<qsizetype>(kept.as_string().size()))
                   .trimmed()
                   .compare(QString::fromStdString(wanted).trimmed(), Qt::CaseInsensitive) == 0;
}

bool sameValue(const value& kept, const value& wanted) {
    if (kept.is_number() && wanted.is_number())
        return std::abs(kept.to_number<double>() - wanted.to_number<double>()) < 1e-6;
    return wanted.is_string() && sameText(kept, std::string(wanted.as_string()));
}

std::string dayOf(const object& entry, std::string_view key) {
    return textIn(entry, key).substr(0, 10);
}

// What the entry of the row would hold is in the record already: the same
// name for the lists kept by name, the same code (or name), day and value
// for results, measures and weigh-ins.
bool known(const ImportRow& row, AssistantRecord& record) {
    static const std::vector<std::pair<std::string_view, std::pair<std::string_view, const char*>>>
        lists{{"allergy", {"allergies", "substance"}},
              {"medication", {"medications", "name"}},
              {"condition", {"diseases", "name"}},
              {"immunization", {"immunizations", "name"}}};
    for (const auto& [k, where] : lists)
        if (k == row.kind)
            return std::any_of(record.list(where.first).begin(), record.list(where.first).end(),
                               [&, field = where.second](const value& item) {
                                   return item.is_object() &&
                                          sameText(item.as_object().contains(field)
                                                       ? item.as_object().at(field)
                                                       : value(),
                                                   row.label);
                               });
    const object& r = *row.resource;
    const std::string day = row.measuredAt.substr(0, 10);
    const auto holds = [&](std::string_view list, std::string_view at, auto same) {
        return std::any_of(record.list(list).begin(), record.list(list).end(),
                           [&](const value& item) {
                               return item.is_object() && dayOf(item.as_object(), at) == day &&
                                      same(item.as_object());
                           });
    };
    if (row.kind == "lab") {
        const object* coding = firstCoding(objectIn(r, "code"));
        const std::string code = coding ? textIn(*coding, "code") : std::string();
        const value result = resultIn(r);
        return holds("labs", "measured_at", [&](const object& lab) {
            const bool sameTest =
                code.empty()
                    ? sameText(lab.contains("marker") ? lab.at("marker") : value(), row.label)
                    : textIn(lab, "code") == code;
            return sameTest && lab.contains("value") && sameValue(lab.at("value"), result);
        });
    }
    if (row.kind != "vital")
        return false;
    if (!row.measure)
        return holds("vitals", "measured_at", [&](const object& reading) {
            const value sys = component(r, "8480-6");
            const value dia = component(r, "8462-4");
            return reading.contains("bp_sys") && reading.contains("bp_dia") &&
                   sameValue(reading.at("bp_sys"), sys) && sameValue(reading.at("bp_dia"), dia);
        });
    const std::string field(row.measure->field);
    const value amount = numberIn(r, row.measure);
    const bool weighIn = row.measure->keeper == loinc::Keeper::WeighIn;
    return holds(weighIn ? "bmi" : "vitals", weighIn ? "created_at" : "measured_at",
                 [&](const object& entry) {
                     return entry.contains(field) && sameValue(entry.at(field), amount);
                 });
}

// A body measure other than the weight joins the weigh-in of the same time.
bool joinsWeighIn(const ImportRow& row) {
    return row.measure && row.measure->keeper == loinc::Keeper::WeighIn &&
           row.measure->field != "weight_kg";
}

bool isWeight(const ImportRow& row) {
    return row.measure && row.measure->field == "weight_kg";
}

void sortObservation(ImportRow& row, const object& resource,
                     const std::function<void(const char*)>& skip) {
    const std::string kind = category(resource);
    const object* code = objectIn(resource, "code");
    row.label = conceptText(code);
    const std::string measured = loincCode(code, isMeasure);
    row.measuredAt = serverTimeOf(textIn(resource, "effectiveDateTime"));
    if (row.measuredAt.empty())
        if (const object* period = objectIn(resource, "effectivePeriod"))
            row.measuredAt = serverTimeOf(textIn(*period, "start"));
    row.kind = !measured.empty() || kind == "vital-signs" ? "vital" : "lab";
    if (enteredInError(resource))
        return skip("entered_in_error");
    if (!measured.empty()) {
        row.measure = loinc::measureOf(measured);
        const bool valued = row.measure ? !numberIn(resource, row.measure).is_null()
                                        : !component(resource, "8480-6").is_null() ||
                                              !component(resource, "8462-4").is_null();
        if (!valued)
            return skip("no_value");
        if (row.measuredAt.empty())
            return skip("no_date");
        return;
    }
    if (kind == "vital-signs")
        return skip("unknown_vital");
    if (kind != "laboratory")
        return skip("unsupported_category");
    if (resultIn(resource).is_null())
        return skip("no_value");
    if (row.measuredAt.empty())
        return skip("no_date");
    if (row.label.empty())
        return skip("no_code");
}

void sort(ImportRow& row, const object& resource, const object& bundle) {
    const std::string& type = row.resourceType;
    const std::function<void(const char*)> skip = [&row](const char* reason) {
        row.kind = "skipped";
        row.reason = reason;
    };
    row.date = dateOf(resource);
    if (type == "AllergyIntolerance" || type == "Condition") {
        row.kind = type == "Condition" ? "condition" : "allergy";
        const object* code = objectIn(resource, "code");
        row.label = conceptText(code);
        row.status = statusCode(resource, "clinicalStatus");
        row.verification = statusCode(resource, "verificationStatus");
        if (enteredInError(resource))
            skip("entered_in_error");
        else if (row.verification == "refuted")
            skip("refuted");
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
        sortObservation(row, resource, skip);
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

value orNull(const std::string& text) {
    return text.empty() ? value(nullptr) : value(text);
}

// A FHIR partial date as a day: "2015" and "2015-01" begin on their first day.
value dayFrom(const std::string& written) {
    if (written.size() == 4)
        return value(written + "-01-01");
    if (written.size() == 7)
        return value(written + "-01");
    return orNull(written.substr(0, 10));
}

std::string abatementOf(const object& resource) {
    if (std::string at = textIn(resource, "abatementDateTime"); !at.empty())
        return at;
    const object* period = objectIn(resource, "abatementPeriod");
    return period ? textIn(*period, "end") : std::string();
}

// The record's status of a condition's clinical status: a recurrence or
// relapse is active again, an inactive one is over.
const char* conditionStatus(const std::string& clinical) {
    if (clinical == "remission")
        return "remission";
    if (clinical == "resolved" || clinical == "inactive")
        return "resolved";
    return "active";
}

object conditionEntry(const ImportRow& row) {
    const object& r = *row.resource;
    std::string onset = textIn(r, "onsetDateTime");
    if (onset.empty())
        if (const object* period = objectIn(r, "onsetPeriod"))
            onset = textIn(*period, "start");
    return {{"name", row.label},
            {"onset_date", dayFrom(onset)},
            {"end_date", dayFrom(abatementOf(r))},
            {"severity", nullptr},
            {"status", conditionStatus(row.status)},
            {"clinical_status", orNull(row.status)},
            {"verification_status", orNull(row.verification)},
            {"note", nullptr},
            {"attachments", array()},
            {"external", true},
            {"kind", "illness"}};
}

object labEntry(const ImportRow& row) {
    const object& r = *row.resource;
    const object* quantity = objectIn(r, "valueQuantity");
    const object* coding = firstCoding(objectIn(r, "code"));
    const value result = resultIn(r);
    object lab{{"marker", row.label},
               {"code", coding ? textIn(*coding, "code") : std::string()},
               {"value", result},
               {"unit", result.is_number() && quantity ? orNull(textIn(*quantity, "unit"))
                                                       : value(nullptr)},
               {"ref_low", nullptr},
               {"ref_high", nullptr},
               {"measured_at", row.measuredAt},
               {"document_id", nullptr},
               {"note", nullptr},
               {"external", true},
               {"source", "import"}};
    if (const array* ranges = arrayIn(r, "referenceRange");
        ranges && !ranges->empty() && ranges->front().is_object())
        for (const auto& [side, key] : {std::pair{"low", "ref_low"}, std::pair{"high", "ref_high"}})
            if (const object* bound = objectIn(ranges->front().as_object(), side))
                if (const value* number = bound->if_contains("value");
                    number && number->is_number())
                    lab[key] = *number;
    return lab;
}

object vitalEntry(const ImportRow& row) {
    const object& r = *row.resource;
    object vital{{"bp_sys", nullptr},
                 {"bp_dia", nullptr},
                 {"pulse", nullptr},
                 {"spo2", nullptr},
                 {"temperature", nullptr},
                 {"glucose", nullptr},
                 {"measured_at", row.measuredAt},
                 {"source", "import"}};
    if (row.measure) {
        vital[row.measure->field] = numberIn(r, row.measure);
    } else {
        vital["bp_sys"] = component(r, "8480-6");
        vital["bp_dia"] = component(r, "8462-4");
    }
    return vital;
}

object addedEntry(const ImportRow& row) {
    const object& r = *row.resource;
    const value date = orNull(row.date);
    if (row.kind == "allergy")
        return {{"substance", row.label},
                {"category", textIn(r, "category").empty() ? "other" : "medication"},
                {"kind", "allergy"},
                {"reaction", nullptr},
                {"severity", nullptr},
                {"status",
                 row.status == "inactive" || row.status == "resolved" ? row.status : "active"},
                {"verification_status", orNull(row.verification)},
                {"onset_date", date},
                {"note", nullptr},
                {"external", true},
                {"external_source", "FHIR"},
                {"source", "import"}};
    if (row.kind == "medication")
        return {{"name", row.label},    {"dose_value", nullptr},
                {"dose_unit", nullptr}, {"frequency", orNull(row.detail)},
                {"start_date", date},   {"end_date", nullptr},
                {"kind", "chronic"},    {"source", "import"},
                {"status", "active"}};
    if (row.kind == "condition")
        return conditionEntry(row);
    if (row.kind == "lab")
        return labEntry(row);
    if (row.kind == "vital")
        return vitalEntry(row);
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
        rows.push_back(std::move(row));
    }
    // A height or BMI is kept in a weigh-in, which needs its weight.
    for (ImportRow& row : rows) {
        if (row.kind != "skipped" && joinsWeighIn(row) &&
            std::none_of(rows.begin(), rows.end(), [&row](const ImportRow& other) {
                return isWeight(other) && other.kind != "skipped" &&
                       other.measuredAt == row.measuredAt;
            })) {
            row.kind = "skipped";
            row.reason = "no_weight";
        }
        row.duplicate = row.kind != "skipped" && known(row, record);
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
        if (!row.status.empty())
            item["status"] = row.status;
        if (!row.verification.empty())
            item["verification"] = row.verification;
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
    const auto chosen = [&select](const ImportRow& row) {
        return std::any_of(select.begin(), select.end(), [&](const value& key) {
            return key.is_number() && key.to_number<qint64>() == row.key;
        });
    };
    object byKind;
    array notAdded;
    qint64 added = 0;
    const auto count = [&](const ImportRow& row) {
        byKind[row.kind] = (byKind.contains(row.kind) ? byKind[row.kind].as_int64() : 0) + 1;
        ++added;
    };
    const auto leaveOut = [&notAdded](const ImportRow& row, const char* reason) {
        notAdded.push_back(object{{"key", row.key}, {"label", row.label}, {"reason", reason}});
    };
    for (const ImportRow& row : rows) {
        if (!chosen(row) || joinsWeighIn(row))
            continue;
        if (row.kind == "skipped") {
            leaveOut(row, row.reason.c_str());
            continue;
        }
        if (isWeight(row)) {
            // One weigh-in of the weight and the chosen measures of its time.
            object weighIn{{"weight_kg", numberIn(*row.resource, row.measure)},
                           {"height_cm", nullptr},
                           {"bmi", nullptr},
                           {"created_at", row.measuredAt},
                           {"source", "import"}};
            for (const ImportRow& other : rows)
                if (chosen(other) && joinsWeighIn(other) && other.kind != "skipped" &&
                    other.measuredAt == row.measuredAt) {
                    weighIn[other.measure->field] = numberIn(*other.resource, other.measure);
                    count(other);
                }
            record.add("bmi", std::move(weighIn));
            count(row);
            continue;
        }
        const auto list = std::find_if(lists.begin(), lists.end(),
                                       [&](const auto& l) { return l.first == row.kind; });
        if (list == lists.end()) {
            leaveOut(row, "unsupported_type");
            continue;
        }
        record.add(list->second, addedEntry(row));
        count(row);
    }
    // A chosen height or BMI whose weight was not chosen has no weigh-in.
    for (const ImportRow& row : rows)
        if (chosen(row) && joinsWeighIn(row) && row.kind != "skipped" &&
            std::none_of(rows.begin(), rows.end(), [&](const ImportRow& other) {
                return isWeight(other) && chosen(other) && other.measuredAt == row.measuredAt;
            }))
            leaveOut(row, "no_weight");
        else if (chosen(row) && joinsWeighIn(row) && row.kind == "skipped")
            leaveOut(row, row.reason.c_str());
    const qint64 left = static_cast<qint64>(notAdded.size());
    return {{"added", added},
            {"by_kind", std::move(byKind)},
            {"skipped", left},
            {"not_added", std::move(notAdded)}};
}

} // namespace zivazivu::standin
