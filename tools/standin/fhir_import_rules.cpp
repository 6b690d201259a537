/*
 * Turns the entries of a posted FHIR Bundle into rows that say what each one would add to the
 * record, and renders those rows as a preview. importRows makes a first pass that sorts each
 * resource by its type, filling in label, date, detail and kind, or a reason for skipping it. A
 * second pass ties heights and BMIs to a weight of the same time and then compares the rows still
 * standing with the record. That order matters, since a weight may come later in the bundle than
 * the height that needs it. Rows hold pointers into the posted body, so the body has to outlive
 * them and stay unchanged.
 */
#include "standin/fhir_import_rules.h"

#include "standin/fhir_elements.h"
#include "standin/json_io.h"
#include "standin/router.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zivazivu::standin {

using boost::json::array;
using boost::json::object;
using boost::json::value;

using namespace fhir;

namespace {

// IPS says "nothing known" with codes of its absent-unknown system, or
// with SNOMED's "no known ... allergy" situations.
bool absentUnknown(const object* codeable) {
    // These codes are compared without looking at the coding's system, so a match counts whatever
    // system the coding names.
    static const std::vector<std::string> noKnown{"716186003", "409137002", "429625007",
                                                  "428607008", "428197003"};
    // Only the first coding speaks for the concept. A concept with no coding is not taken as
    // "nothing known", and the caller's check for an empty label decides about it.
    const object* coding = firstCoding(codeable);
    if (!coding)
        return false;
    return textIn(*coding, "system").find("absent-unknown") != std::string::npos ||
           std::find(noKnown.begin(), noKnown.end(), textIn(*coding, "code")) != noKnown.end();
}

// The LOINC code of a concept's codings that `known` takes, wherever it
// stands among them; empty for none.
std::string loincCode(const object* codeable, bool (*known)(std::string_view)) {
    // A missing concept and a concept without a list of codings end the same way, with an empty
    // code.
    const array* codings = codeable ? arrayIn(*codeable, "coding") : nullptr;
    if (!codings)
        return {};
    for (const value& c : *codings) {
        if (!c.is_object())
            continue;
        const std::string system = textIn(c.as_object(), "system");
        const std::string code = textIn(c.as_object(), "code");
        // A coding that names no system is given the benefit of the doubt and judged by its code
        // alone. A coding of some other system is passed over even if its code happens to look the
        // same.
        if ((system.empty() || system == "http://loinc.org") && known(code))
            return code;
    }
    return {};
}

// Passed to loincCode as its test. A pressure panel has to be accepted separately because
// measureOf gives nothing for it; that is how a row can be a vital and still have a null measure.
bool isMeasure(std::string_view code) {
    return loinc::measureOf(code) || loinc::isPressurePanel(code);
}

// The mark stands in one of two places, depending on the resource: a plain status string, or a
// verificationStatus concept whose first coding carries the code.
bool enteredInError(const object& resource) {
    if (textIn(resource, "status") == "entered-in-error")
        return true;
    const object* coding = firstCoding(objectIn(resource, "verificationStatus"));
    return coding && textIn(*coding, "code") == "entered-in-error";
}

// Keys are tried in order and the first that has text wins, so the time something happened goes
// before the time it was recorded or issued. Cutting to ten characters leaves the day:
// "2024-03-05T08:30:00+02:00" gives "2024-03-05", while a bare "2024" stays as it is. The day is
// the one written in the source, with no shift of time zone.
std::string dateOf(const object& resource) {
    for (const char* key : {"effectiveDateTime", "onsetDateTime", "occurrenceDateTime",
                            "recordedDate", "issued", "date"})
        if (std::string found = textIn(resource, key); !found.empty())
            return found.substr(0, 10);
    // Periods are asked only when no single date was found. The first period present settles the
    // answer, even if it has no start and the result is empty.
    for (const char* key : {"effectivePeriod", "onsetPeriod", "period"})
        if (const object* period = objectIn(resource, key))
            return textIn(*period, "start").substr(0, 10);
    return {};
}

// Gives the code of the first category that has a coding; categories after that one are not looked
// at.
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

// Resources that describe the document rather than the person's record.
bool structural(const std::string& type) {
    // Entries of these types get no row at all, so they appear neither as importable nor as
    // skipped. Others still reach into them through referenced(), for instance for a medication's
    // code or a practitioner's name.
    static const std::vector<std::string> kinds{
        "Composition", "Patient", "Practitioner", "PractitionerRole", "Organization",
        "Medication",  "Device",  "Location",     "RelatedPerson"};
    return std::find(kinds.begin(), kinds.end(), type) != kinds.end();
}

// Searches the bundle's entries for the resource a reference means. The reference has to equal the
// entry's fullUrl, or the type and id joined as in "Practitioner/12". The pointer returned belongs
// to the bundle.
const object* referenced(const object& bundle, const object* reference) {
    const std::string wanted = reference ? textIn(*reference, "reference") : std::string();
    // An empty reference is turned away before the search, because it would equal the fullUrl of
    // an entry that has none.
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

// A practitioner's or an organisation's name as a reader shows it.
std::string nameOf(const object& party) {
    // An organisation's name is a plain string, a practitioner's is a list of name objects, so a
    // string is tried first and the list only after it.
    if (std::string name = textIn(party, "name"); !name.empty())
        return name;
    const array* names = arrayIn(party, "name");
    if (!names || names->empty() || !names->front().is_object())
        return {};
    const object& first = names->front().as_object();
    // A ready-made text is preferred to joining the parts.
    if (std::string shown = textIn(first, "text"); !shown.empty())
        return shown;
    // Each given name brings its own trailing space, so "Anna", "Maria" and the family name "Berg"
    // become "Anna Maria Berg".
    std::string joined;
    if (const array* given = arrayIn(first, "given"))
        for (const value& part : *given)
            if (part.is_string())
                joined += std::string(part.as_string()) + ' ';
    return joined + textIn(first, "family");
}

// Whom a reference names: its display, or the name of the resource it
// references.
std::string partyOf(const object* reference, const object& bundle) {
    if (!reference)
        return {};
    // The display is taken before the search, so a reference to something outside the bundle can
    // still yield a name.
    if (std::string shown = textIn(*reference, "display"); !shown.empty())
        return shown;
    const object* party = referenced(bundle, reference);
    return party ? nameOf(*party) : std::string();
}

// The reference under `key` of the first element of the list `list`.
const object* firstReference(const object& resource, std::string_view list, std::string_view key) {
    const array* items = arrayIn(resource, list);
    return items && !items->empty() && items->front().is_object()
               ? objectIn(items->front().as_object(), key)
               : nullptr;
}

// Compares through QString so that case is ignored for letters beyond ASCII too, and surrounding
// spaces do not count: " Penicillin" equals "penicillin". A kept value that is not a string never
// matches.
bool sameText(const value& kept, const std::string& wanted) {
    return kept.is_string() &&
           QString::fromUtf8(kept.as_string().data(),
                             static_cast<qsizetype>(kept.as_string().size()))
                   .trimmed()
                   .compare(QString::fromStdString(wanted).trimmed(), Qt::CaseInsensitive) == 0;
}

// Numbers are compared as doubles with a small tolerance, so a kept 5 equals an imported 5.0. Text
// matches only text, and a null wanted value matches nothing, so an absent result cannot make a
// duplicate.
bool sameValue(const value& kept, const value& wanted) {
    if (kept.is_number() && wanted.is_number())
        return std::abs(kept.to_number<double>() - wanted.to_number<double>()) < 1e-6;
    return wanted.is_string() && sameText(kept, std::string(wanted.as_string()));
}

// The first ten characters of a date or time written year first are its day, which lets a full
// timestamp be compared with a bare date.
std::string dayOf(const object& entry, std::string_view key) {
    return textIn(entry, key).substr(0, 10);
}

// What the entry of the row would hold is in the record already: the same
// name for the lists kept by name (and day, for a vaccine's dose, a
// document and a visit), the same code (or name), day and value for
// results, measures and weigh-ins.
bool known(const ImportRow& row, AssistantRecord& record) {
    // One line per kind that is recognised by name: the record's list to search, the field holding
    // the name, and the field holding the day. A null day means the name alone decides, so a
    // second entry for the same substance is a duplicate whatever its date.
    struct Kept {
        std::string_view kind;
        std::string_view list;
        const char* name;
        const char* day; // none where one entry is all the record keeps
    };
    static const Kept lists[]{{"allergy", "allergies", "substance", nullptr},
                              {"medication", "medications", "name", nullptr},
                              {"condition", "diseases", "name", nullptr},
                              {"immunization", "immunizations", "name", "date"},
                              {"document", "documents", "title", "document_date"},
                              {"visit", "calendar_events", "title", "start_time"}};
    // A visit's day as the server keeps its time; the others' as written.
    const std::string when = firstDay(row.measuredAt.empty() ? row.date : row.measuredAt);
    // A kind found in this table is answered here and never reaches the comparisons of
    // observations below.
    for (const Kept& kept : lists)
        if (kept.kind == row.kind)
            return std::any_of(record.list(kept.list).begin(), record.list(kept.list).end(),
                               [&](const value& item) {
                                   if (!item.is_object())
                                       return false;
                                   const object& entry = item.as_object();
                                   const value* name = entry.if_contains(kept.name);
                                   // The day is compared only when the list has one, so two doses
                                   // of one vaccine on different days are two entries.
                                   return name && sameText(*name, row.label) &&
                                          (!kept.day || dayOf(entry, kept.day) == when);
                               });
    // The resource must be set by now; importRows does so before it calls this.
    const object& r = *row.resource;
    // Observations are matched by day, not by minute: the same value measured twice on one day
    // counts as the same entry.
    const std::string day = row.measuredAt.substr(0, 10);
    const auto holds = [&](std::string_view list, std::string_view at, auto same) {
        return std::any_of(record.list(list).begin(), record.list(list).end(),
                           [&](const value& item) {
                               return item.is_object() && dayOf(item.as_object(), at) == day &&
                                      same(item.as_object());
                           });
    };
    // When the result has a code, the kept entry must have that code and its name is not
    // consulted. The marker's name is compared only for a result without a code.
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
    // A vital without a measure is a blood-pressure panel, so both component values are compared
    // with the two fields of one reading.
    if (!row.measure)
        return holds("vitals", "measured_at", [&](const object& reading) {
            const value sys = component(r, "8480-6");
            const value dia = component(r, "8462-4");
            return reading.contains("bp_sys") && reading.contains("bp_dia") &&
                   sameValue(reading.at("bp_sys"), sys) && sameValue(reading.at("bp_dia"), dia);
        });
    // The table's field name is also the key under which the record keeps the value, so one
    // comparison serves every single-valued measure.
    const std::string field(row.measure->field);
    const value amount = numberIn(r, row.measure);
    const bool weighIn = row.measure->keeper == loinc::Keeper::WeighIn;
    // Weigh-ins stand in a list of their own and carry their time under another key than the other
    // readings, so list and key have to be chosen together.
    return holds(weighIn ? "bmi" : "vitals", weighIn ? "created_at" : "measured_at",
                 [&](const object& entry) {
                     return entry.contains(field) && sameValue(entry.at(field), amount);
                 });
}

// A result as a reader shows it: its number and unit, its words, or each
// component's number ("128 / 82 mmHg").
std::string valueText(const object& observation) {
    // Twelve significant digits hide the rounding noise of doubles, so 5.4 is shown as "5.4".
    // Whole numbers are printed as integers.
    const auto numberText = [](const value& number) {
        return number.is_double() ? QString::number(number.as_double(), 'g', 12).toStdString()
                                  : std::to_string(number.to_number<qint64>());
    };
    // Gives an empty string when there is no numeric quantity, which tells the caller to try the
    // next form. The unit's readable text is preferred, with its code as the fallback.
    const auto quantityText = [&](const object& holder) {
        const object* quantity = objectIn(holder, "valueQuantity");
        const value* number = quantity ? quantity->if_contains("value") : nullptr;
        if (!number || !number->is_number())
            return std::string();
        const std::string unit = textIn(*quantity, "unit").empty() ? textIn(*quantity, "code")
                                                                   : textIn(*quantity, "unit");
        return numberText(*number) + (unit.empty() ? "" : " " + unit);
    };
    // The forms are tried from the most telling to the least: a quantity with its unit, then words
    // or a bare number, then the components.
    if (std::string shown = quantityText(observation); !shown.empty())
        return shown;
    if (value words = resultIn(observation); words.is_string())
        return std::string(words.as_string());
    else if (words.is_number())
        return numberText(words);
    // Each component keeps its own unit, so components of 128 and 82 mmHg give "128 mmHg / 82
    // mmHg". One without a number is left out and adds no separator.
    std::string parts;
    if (const array* components = arrayIn(observation, "component"))
        for (const value& c : *components)
            if (c.is_object())
                if (std::string shown = quantityText(c.as_object()); !shown.empty())
                    parts += (parts.empty() ? "" : " / ") + shown;
    return parts;
}

// Fills in the row first and tests it afterwards, so a skipped observation still shows its label,
// time and value in the preview. Each failed test returns at once, so the row keeps the first
// reason that applies.
void sortObservation(ImportRow& row, const object& resource,
                     const std::function<void(const char*)>& skip) {
    const std::string kind = category(resource);
    const object* code = objectIn(resource, "code");
    row.label = conceptText(code);
    row.named = code;
    // A laboratory's result keeps its reference range, so it is never read
    // as a meter's reading, though some of its codes are a reading's too.
    const std::string measured = kind == "laboratory" ? std::string() : loincCode(code, isMeasure);
    // The time is converted to the server's form because weigh-ins are joined and duplicates found
    // by comparing these strings. The start of the period stands in when the single time gives
    // nothing.
    row.measuredAt = serverTimeOf(textIn(resource, "effectiveDateTime"));
    if (row.measuredAt.empty())
        if (const object* period = objectIn(resource, "effectivePeriod"))
            row.measuredAt = serverTimeOf(textIn(*period, "start"));
    // A provisional kind: "lab" is also given to observations of other categories, which the tests
    // below then turn into skipped rows.
    row.kind = !measured.empty() || kind == "vital-signs" ? "vital" : "lab";
    row.detail = valueText(resource);
    if (enteredInError(resource))
        return skip("entered_in_error");
    // A recognised code is enough to make a vital, even if the category is absent or is some other
    // than "laboratory".
    if (!measured.empty()) {
        row.measure = loinc::measureOf(measured);
        // A single measure needs its number. A pressure panel, for which measure is null, passes
        // when at least one of its two components is there.
        const bool valued = row.measure ? !numberIn(resource, row.measure).is_null()
                                        : !component(resource, "8480-6").is_null() ||
                                              !component(resource, "8462-4").is_null();
        if (!valued)
            return skip("no_value");
        if (row.measuredAt.empty())
            return skip("no_date");
        return;
    }
    // Reached only when no coding held a recognised measure, so the category says vital sign but
    // there is no field to keep it in.
    if (kind == "vital-signs")
        return skip("unknown_vital");
    if (kind != "laboratory")
        return skip("unsupported_category");
    // From here on the observation is a laboratory result, which needs a value, a time and a name,
    // tested in that order.
    if (resultIn(resource).is_null())
        return skip("no_value");
    if (row.measuredAt.empty())
        return skip("no_date");
    if (row.label.empty())
        return skip("no_code");
}

// Picks the rules by resource type. In each branch the descriptive fields are set before the
// tests, and a skip changes only kind and reason, so the preview can still say what was left out.
void sort(ImportRow& row, const object& resource, const object& bundle) {
    const std::string& type = row.resourceType;
    // Holds the row by reference, so it is good only for the length of this call.
    const std::function<void(const char*)> skip = [&row](const char* reason) {
        row.kind = "skipped";
        row.reason = reason;
    };
    row.date = dateOf(resource);
    if (type == "AllergyIntolerance" || type == "Condition") {
        row.kind = type == "Condition" ? "condition" : "allergy";
        const object* code = objectIn(resource, "code");
        row.label = conceptText(code);
        row.named = code;
        row.status = statusCode(resource, "clinicalStatus");
        row.verification = statusCode(resource, "verificationStatus");
        // The tests form one chain, so a row has a single reason. A withdrawn entry is reported as
        // such even if it also lacks a code.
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
        // The medication may be given by reference instead of inline. The code then belongs to the
        // Medication resource elsewhere in the bundle, and the row's named pointer leads there and
        // not into this statement.
        if (!code)
            if (const object* medication =
                    referenced(bundle, objectIn(resource, "medicationReference")))
                code = objectIn(*medication, "code");
        row.label = conceptText(code);
        row.named = code;
        row.status = textIn(resource, "status");
        // Only the first dosage is shown, and only if it has words of its own.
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
        row.named = code;
        row.performer = partyOf(firstReference(resource, "performer", "actor"), bundle);
        if (enteredInError(resource))
            skip("entered_in_error");
        else if (absentUnknown(code))
            skip("absent_unknown");
        else if (row.label.empty() || row.date.empty())
            skip("no_code_or_date");
    } else if (type == "Observation") {
        sortObservation(row, resource, skip);
    } else if (type == "DocumentReference") {
        // A document without a type is not skipped for that; the end of this function gives it the
        // resource type as its label.
        row.kind = "document";
        row.label = conceptText(objectIn(resource, "type"));
        const array* content = arrayIn(resource, "content");
        // Asks only that the list of contents has an element, not what the element holds.
        if (!content || content->empty())
            skip("no_attachment");
    } else if (type == "Encounter") {
        row.kind = "visit";
        const array* types = arrayIn(resource, "type");
        // A visit's type is a list of concepts, and the first stands for the visit in both its
        // label and its named concept.
        row.label = types && !types->empty() && types->front().is_object()
                        ? conceptText(&types->front().as_object())
                        : std::string();
        row.named = types && !types->empty() && types->front().is_object()
                        ? &types->front().as_object()
                        : nullptr;
        // Where it took place, and with whom.
        row.detail = partyOf(objectIn(resource, "serviceProvider"), bundle);
        // The place is used only when the organisation gives no name.
        if (row.detail.empty())
            row.detail = partyOf(firstReference(resource, "location", "location"), bundle);
        row.performer = partyOf(firstReference(resource, "participant", "individual"), bundle);
        // A visit is kept by the time it began, so the start of its period is required; a date
        // found by dateOf under another key does not replace it.
        if (const object* period = objectIn(resource, "period"))
            row.measuredAt = serverTimeOf(textIn(*period, "start"));
        if (row.measuredAt.empty())
            skip("no_date");
    } else {
        row.label = type;
        skip("unsupported_type");
    }
    // Has to come after the branches: filled in earlier, the fallback would hide the empty label
    // that the "no_code" and "no_medication" tests look for.
    if (row.label.empty())
        row.label = type;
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
        // An entry without a resource is dropped without a row, so the preview's count of skipped
        // rows does not include it.
        if (!resource)
            continue;
        ImportRow row;
        row.resourceType = textIn(*resource, "resourceType");
        if (structural(row.resourceType))
            continue;
        // Keys count the rows made, not the bundle's entries, so a Composition and a Patient ahead
        // of an Observation still leave the Observation with key 1. Starting at 1 keeps 0 free to
        // mean "joins nothing".
        row.key = static_cast<qint64>(rows.size()) + 1;
        row.resource = resource;
        sort(row, *resource, *bundle);
        rows.push_back(std::move(row));
    }
    // A height or BMI is kept in a weigh-in, which needs its weight.
    for (ImportRow& row : rows) {
        if (row.kind != "skipped" && joinsWeighIn(row)) {
            // The times must be equal as strings; a weight taken five minutes later does not
            // serve. The kind is tested as well because a weight skipped for lack of a value still
            // has its measure set.
            const auto weight = std::find_if(rows.begin(), rows.end(), [&row](const auto& other) {
                return isWeight(other) && other.kind != "skipped" &&
                       other.measuredAt == row.measuredAt;
            });
            if (weight == rows.end()) {
                row.kind = "skipped";
                row.reason = "no_weight";
            } else {
                // With a weight of key 3 at the same time, a height's row gets joins = 3.
                row.joins = weight->key;
            }
        }
        // Comes after the joining, so a height just skipped for want of a weight is not looked up.
        // The lookup is made against the record alone, not against other rows of the same bundle.
        row.duplicate = row.kind != "skipped" && known(row, record);
    }
    return rows;
}

// Works from finished rows and goes back to the body only for the source and the type of the
// bundle. Empty dates and details become null, while status, verification, joins and reason are
// left out when they do not apply.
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
        if (row.joins)
            item["joins"] = row.joins;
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
    // Gives the loop below something to run over when the body has no entries; being static, it is
    // still there while the loop holds a reference to it.
    static const array none;
    const array* entries = bundle ? arrayIn(*bundle, "entry") : nullptr;
    const object* composition = nullptr;
    for (const value& e : entries ? *entries : none) {
        const object* resource = e.is_object() ? objectIn(e.as_object(), "resource") : nullptr;
        // The first Composition found is the one asked for its custodian.
        if (resource && textIn(*resource, "resourceType") == "Composition") {
            composition = resource;
            break;
        }
    }
    // The bundle can be dereferenced here because a composition is only ever found inside one.
    // Without a custodian in the bundle, or without its name, the source stays null.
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

// A row without a measure, such as a blood-pressure panel, is ruled out first. For a row that has
// one, the field name separates this test from isWeight, so no row passes both and a weight never
// looks for another weight.
bool joinsWeighIn(const ImportRow& row) {
    return row.measure && row.measure->keeper == loinc::Keeper::WeighIn &&
           row.measure->field != "weight_kg";
}

bool isWeight(const ImportRow& row) {
    return row.measure && row.measure->field == "weight_kg";
}

} // namespace zivazivu::standin
