/*
 * Turns the chosen rows of a FHIR import into entries of a person's record and reports what became
 * of them. applyRows walks the rows, joins a weight with the other chosen measures of its time
 * into one weigh-in, and hands the remaining kinds to addedEntry, which picks the builder. The
 * builders read the row's resource through the fhir helpers and write null for much of what the
 * source does not give, so that the keys are present either way. The rows must hold a resource, as
 * the builders use that pointer unchecked. Chosen rows that can't be added are listed with a
 * reason.
 */
#include "standin/fhir_elements.h"
#include "standin/fhir_import_rules.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zivazivu::standin {

using boost::json::array;
using boost::json::object;
using boost::json::value;
using namespace fhir;

namespace {

// Readers of the bundle give empty text for a missing element, while the record's entries carry
// null; this is the step between the two.
value orNull(const std::string& text) {
    return text.empty() ? value(nullptr) : value(text);
}

value dayFrom(const std::string& written) {
    return orNull(firstDay(written));
}

// A date kept as a day, with beside it ("onset_date_precision") how much of
// it the source gave when that was a year or a month alone: the day is what
// the record sorts and filters by, the precision what it shows and exports.
void setDay(object& entry, std::string_view key, const std::string& written) {
    // "2015-03" is stored as "2015-03-01" with the precision "month", and "2015" as "2015-01-01"
    // with "year". A full date gets no precision key, and empty text gives a null day.
    entry[key] = dayFrom(written);
    const char* precision = written.size() == 4 ? "year" : written.size() == 7 ? "month" : nullptr;
    if (precision)
        entry[std::string(key) + "_precision"] = precision;
}

// The concept's codings as they came; an entry named by text alone has none.
value codingsOf(const ImportRow& row) {
    // The result is an array in each case, empty when there is no concept or no coding list, so
    // readers can loop over it without a null check. Parts that are not objects are dropped.
    const array* codings = row.named ? arrayIn(*row.named, "coding") : nullptr;
    if (!codings)
        return array();
    array kept;
    for (const value& coding : *codings)
        if (coding.is_object())
            kept.push_back(coding);
    return kept;
}

// The severity code of a condition as the record words it.
value severityOf(const object& resource) {
    static const std::pair<const char*, const char*> codes[]{
        {"255604002", "mild"}, {"6736007", "moderate"}, {"24484000", "severe"}};
    // Only the code of the first coding is compared. A missing severity, or a code outside the
    // table, gives null instead of a guessed level.
    const object* coding = firstCoding(objectIn(resource, "severity"));
    const std::string code = coding ? textIn(*coding, "code") : std::string();
    for (const auto& [snomed, word] : codes)
        if (code == snomed)
            return value(word);
    return nullptr;
}

// An exact end wins over the end of a period. Empty text means that the source gives no end in
// either form, and setDay turns that into a null end date.
std::string abatementOf(const object& resource) {
    if (std::string at = textIn(resource, "abatementDateTime"); !at.empty())
        return at;
    const object* period = objectIn(resource, "abatementPeriod");
    return period ? textIn(*period, "end") : std::string();
}

// The record's status of a condition's clinical status: a recurrence or
// relapse is active again, an inactive one is over.
const char* conditionStatus(const std::string& clinical) {
    // What is not named here, an empty status included, counts as active. The caller keeps the
    // source's own word in "clinical_status", so "relapse" is stored as active with "relapse"
    // beside it.
    if (clinical == "remission")
        return "remission";
    if (clinical == "resolved" || clinical == "inactive")
        return "resolved";
    return "active";
}

object conditionEntry(const ImportRow& row) {
    const object& r = *row.resource;
    std::string onset = textIn(r, "onsetDateTime");
    // The period's start stands in only when there is no exact onset. If both are missing, onset
    // stays empty and the entry's day becomes null.
    if (onset.empty())
        if (const object* period = objectIn(r, "onsetPeriod"))
            onset = textIn(*period, "start");
    object condition{{"name", row.label},
                     {"codings", codingsOf(row)},
                     {"severity", severityOf(r)},
                     {"status", conditionStatus(row.status)},
                     {"clinical_status", orNull(row.status)},
                     {"verification_status", orNull(row.verification)},
                     {"note", nullptr},
                     {"attachments", array()},
                     {"external", true},
                     {"kind", "illness"}};
    // Set after the entry is built because a day may need two keys: "onset_date", and
    // "onset_date_precision" when only a year or month is known.
    setDay(condition, "onset_date", onset);
    setDay(condition, "end_date", abatementOf(r));
    return condition;
}

object labEntry(const ImportRow& row) {
    const object& r = *row.resource;
    const object* quantity = objectIn(r, "valueQuantity");
    const object* coding = firstCoding(objectIn(r, "code"));
    // Read without a measure, so the number stays in the source's unit, and the unit copied below
    // still belongs to it.
    const value result = resultIn(r);
    // A unit is kept only for a number and only if there is a quantity: 5.4 with "mmol/L" keeps
    // both, while the text "negative" or a plain integer gets a null unit.
    object lab{{"marker", row.label},
               {"code", coding ? textIn(*coding, "code") : std::string()},
               {"codings", codingsOf(row)},
               {"value", result},
               {"unit", result.is_number() && quantity ? orNull(textIn(*quantity, "unit"))
                                                       : value(nullptr)},
               {"ref_low", nullptr},
               {"ref_high", nullptr},
               // A FHIR time with a time of day carries its zone: UTC here.
               {"measured_at", row.measuredAt.size() > 10 ? row.measuredAt + 'Z' : row.measuredAt},
               {"document_id", nullptr},
               {"note", nullptr},
               {"external", true},
               {"source", "import"}};
    // Only the first range is read; any further ones are passed over. A range with only an upper
    // bound sets "ref_high" and leaves "ref_low" at the null it was given above.
    if (const array* ranges = arrayIn(r, "referenceRange");
        ranges && !ranges->empty() && ranges->front().is_object()) {
        const object& range = ranges->front().as_object();
        for (const auto& [side, key] : {std::pair{"low", "ref_low"}, std::pair{"high", "ref_high"}})
            if (const object* bound = objectIn(range, side))
                if (const value* number = bound->if_contains("value");
                    number && number->is_number())
                    lab[key] = *number;
        // A range given in words ("negative") is kept as written.
        if (std::string words = textIn(range, "text"); !words.empty())
            lab["ref_text"] = std::move(words);
    }
    return lab;
}

object vitalEntry(const ImportRow& row) {
    const object& r = *row.resource;
    // All measures start as null, and only those that this row carries are filled in, so one pulse
    // reading becomes an entry with the other measures empty.
    object vital{{"bp_sys", nullptr},
                 {"bp_dia", nullptr},
                 {"pulse", nullptr},
                 {"spo2", nullptr},
                 {"temperature", nullptr},
                 {"glucose", nullptr},
                 {"measured_at", row.measuredAt},
                 {"source", "import"}};
    // A row with a measure holds a single value, and the measure names the field to fill. A row
    // without one is read as a blood pressure, whose two numbers lie in components. Either way a
    // value in a unit that is not read stays null.
    if (row.measure) {
        vital[row.measure->field] = numberIn(r, row.measure);
    } else {
        vital["bp_sys"] = component(r, "8480-6");
        vital["bp_dia"] = component(r, "8462-4");
    }
    return vital;
}

// The record's status of a statement's, as the platform's readers take it.
const char* medicationStatus(const std::string& status) {
    // Words not tested here, and a missing status, count as active, so "on-hold" is kept among the
    // active ones.
    if (status == "stopped" || status == "completed")
        return "stopped";
    if (status == "intended")
        return "inventory";
    return "active";
}

object medicationEntry(const ImportRow& row) {
    const object* period = objectIn(*row.resource, "effectivePeriod");
    object medication{{"name", row.label},
                      {"codings", codingsOf(row)},
                      {"dose_value", nullptr},
                      {"dose_unit", nullptr},
                      {"frequency", orNull(row.detail)},
                      {"kind", "chronic"},
                      {"source", "import"},
                      {"status", medicationStatus(textIn(*row.resource, "status"))}};
    // The start comes from the date already found for the row, the end from the resource's own
    // period. Without a period the end is null, whatever the status says.
    setDay(medication, "start_date", row.date);
    setDay(medication, "end_date", period ? textIn(*period, "end") : std::string());
    return medication;
}

// A dose's number of its protocol: a whole number, or one written as text
// ("2"); a text that is no number ("booster") is kept as written.
void setDose(object& entry, const object* protocol, std::string_view element,
             std::string_view key) {
    // Null goes in first, so the key exists on each way out. Only text that can't be used as a
    // number adds a second key with "_text" at its end.
    entry[key] = nullptr;
    if (!protocol)
        return;
    const std::string name(element);
    // Zero or a negative number is no dose number; such a value falls through to the element
    // written as text.
    if (const value* number = protocol->if_contains(name + "PositiveInt");
        number && number->is_int64() && number->as_int64() > 0) {
        entry[key] = *number;
        return;
    }
    const std::string written = textIn(*protocol, name + "String");
    if (written.empty())
        return;
    // Fewer than ten characters keeps std::stoll within its range. "2" is stored as the number 2;
    // "booster", "0" and a run of ten digits are stored as text.
    bool digits = written.size() < 10;
    for (char c : written)
        digits = digits && c >= '0' && c <= '9';
    if (digits && std::stoll(written) > 0)
        entry[key] = std::stoll(written);
    else
        entry[std::string(key) + "_text"] = written;
}

object immunizationEntry(const ImportRow& row) {
    const object& r = *row.resource;
    const object* coding = firstCoding(row.named);
    const array* protocols = arrayIn(r, "protocolApplied");
    // The dose numbers come from the first protocol alone. Without one, setDose gets a null
    // pointer and leaves both numbers null.
    const object* protocol = protocols && !protocols->empty() && protocols->front().is_object()
                                 ? &protocols->front().as_object()
                                 : nullptr;
    object immunization{{"name", row.label},
                        {"vaccine_code", coding ? orNull(textIn(*coding, "code")) : value()},
                        {"code_system", coding ? orNull(textIn(*coding, "system")) : value()},
                        {"codings", codingsOf(row)},
                        {"administered_by", orNull(row.performer)},
                        {"lot_number", orNull(textIn(r, "lotNumber"))},
                        {"note", nullptr},
                        {"external", true},
                        {"external_source", "FHIR"},
                        {"source", "import"}};
    setDay(immunization, "date", row.date);
    setDose(immunization, protocol, "doseNumber", "dose_number");
    setDose(immunization, protocol, "seriesDoses", "series_doses");
    return immunization;
}

// An allergy's codes as the record keeps them: the first category the
// record knows, the type, the first reaction's manifestation and severity.
object allergyEntry(const ImportRow& row) {
    const object& r = *row.resource;
    static const std::vector<std::string> categories{"food", "medication", "environment",
                                                     "biologic"};
    std::string category = "other";
    // The first known word wins: "pollen", "food", "medication" in that order gives "food". A
    // missing list, or one with no known word, leaves "other".
    if (const array* given = arrayIn(r, "category"))
        for (const value& code : *given)
            if (const std::string word = code.is_string() ? std::string(code.as_string()) : "";
                std::find(categories.begin(), categories.end(), word) != categories.end()) {
                category = word;
                break;
            }
    value reaction = nullptr;
    value severity = nullptr;
    // Later reactions are not read, so manifestation and severity always describe the same
    // reaction.
    if (const array* reactions = arrayIn(r, "reaction");
        reactions && !reactions->empty() && reactions->front().is_object()) {
        const object& first = reactions->front().as_object();
        std::vector<std::string> seen;
        // Manifestations without a readable name are left out before joining, so the text has no
        // empty pieces: "Hives", nothing, "Cough" gives "Hives, Cough". If none is left, the
        // reaction is null.
        if (const array* manifestations = arrayIn(first, "manifestation"))
            for (const value& m : *manifestations)
                if (m.is_object())
                    if (std::string shown = conceptText(&m.as_object()); !shown.empty())
                        seen.push_back(std::move(shown));
        std::string joined;
        for (const std::string& shown : seen)
            joined += (joined.empty() ? "" : ", ") + shown;
        reaction = orNull(joined);
        // A level outside these three leaves severity null, so the record holds only words from
        // this set.
        if (const std::string level = textIn(first, "severity");
            level == "mild" || level == "moderate" || level == "severe")
            severity = value(level);
    }
    // An unknown word is emptied here and so becomes null in the entry, the same as a missing one.
    std::string criticality = textIn(r, "criticality");
    if (criticality != "low" && criticality != "high" && criticality != "unable-to-assess")
        criticality.clear();
    // A type other than "intolerance", or none at all, makes the entry an allergy.
    object allergy{
        {"substance", row.label},
        {"codings", codingsOf(row)},
        {"category", category},
        {"kind", textIn(r, "type") == "intolerance" ? "intolerance" : "allergy"},
        {"reaction", reaction},
        {"severity", severity},
        {"criticality", orNull(criticality)},
        // The record knows an allergy active or over; the source's word
        // for over stays beside it.
        {"status", row.status == "inactive" || row.status == "resolved" ? "resolved" : "active"},
        {"clinical_status", orNull(row.status)},
        {"verification_status", orNull(row.verification)},
        {"note", nullptr},
        {"external", true},
        {"external_source", "FHIR"},
        {"source", "import"}};
    setDay(allergy, "onset_date", textIn(r, "onsetDateTime"));
    return allergy;
}

// A document the bundle names: its type, date, author and description. The
// file stays where the source keeps it: nothing is fetched from outside.
object documentEntry(const ImportRow& row) {
    const object& r = *row.resource;
    std::string issuer;
    // Only the display name of the first author is used; an author given as a bare reference
    // leaves the issuer null.
    if (const array* authors = arrayIn(r, "author");
        authors && !authors->empty() && authors->front().is_object())
        issuer = textIn(authors->front().as_object(), "display");
    object document{{"title", row.label},
                    {"document_type", "other"},
                    {"note", nullptr},
                    {"issuer", orNull(issuer)},
                    {"summary", orNull(textIn(r, "description"))},
                    {"attachments", array()},
                    {"files", array()},
                    {"condition_ids", array()},
                    {"event_id", nullptr},
                    {"external", true},
                    {"source", "import"}};
    setDay(document, "document_date", row.date);
    return document;
}

// A time of the calendar: a day alone begins at its midnight.
value calendarTime(const std::string& at) {
    // "2024-05-01" becomes "2024-05-01T00:00:00". Longer text already has a time and passes
    // unchanged, and empty text becomes null.
    return at.size() == 10 ? value(at + "T00:00:00") : orNull(at);
}

// A visit of the bundle as a past appointment of the calendar, owned as an
// event the calendar's own routes create and stamped with its own time, as an
// imported weigh-in is.
object visitEntry(const ImportRow& row, qint64 personId) {
    // The end is read from the resource and so still needs serverTimeOf, while the start is the
    // row's own time. A period without an end gives empty text, which calendarTime turns into
    // null.
    const object* period = objectIn(*row.resource, "period");
    return {
        {"title", row.label},
        {"category", "appointment"},
        {"organization", orNull(row.detail)},
        {"practitioner", orNull(row.performer)},
        {"start_time", calendarTime(row.measuredAt)},
        {"end_time", period ? calendarTime(serverTimeOf(textIn(*period, "end"))) : value(nullptr)},
        {"notes", nullptr},
        {"is_confirmed", true},
        {"profile_id", personId},
        {"user_id", 1},
        {"created_at", calendarTime(row.measuredAt)},
        {"updated_at", calendarTime(row.measuredAt)},
        {"condition_ids", array()},
        {"source", "import"}};
}

// The last line takes whatever was not matched above, so immunization has no test of its own.
// applyRows lets only the kinds of its table through. A new kind needs both a row in that table
// and a branch here, or it would be built as an immunization.
object addedEntry(const ImportRow& row, qint64 personId) {
    if (row.kind == "allergy")
        return allergyEntry(row);
    if (row.kind == "medication")
        return medicationEntry(row);
    if (row.kind == "condition")
        return conditionEntry(row);
    if (row.kind == "lab")
        return labEntry(row);
    if (row.kind == "vital")
        return vitalEntry(row);
    if (row.kind == "document")
        return documentEntry(row);
    if (row.kind == "visit")
        return visitEntry(row, personId);
    return immunizationEntry(row);
}

} // namespace

object applyRows(const std::vector<ImportRow>& rows, const array& select, AssistantRecord& record) {
    // Kind of a row to the record's list that receives it; the names differ, as "condition" goes
    // to "diseases". Weigh-ins are not here, since they are added to "bmi" apart from this table.
    static const std::vector<std::pair<std::string_view, std::string_view>> lists{
        {"allergy", "allergies"},  {"medication", "medications"},
        {"condition", "diseases"}, {"immunization", "immunizations"},
        {"lab", "labs"},           {"vital", "vitals"},
        {"document", "documents"}, {"visit", "calendar_events"}};
    // The loops go over rows and not over the selection, so a key given twice adds its row once,
    // and a key that fits no row is ignored without a report.
    const auto chosen = [&select](const ImportRow& row) {
        return std::any_of(select.begin(), select.end(), [&](const value& key) {
            return key.is_number() && key.to_number<qint64>() == row.key;
        });
    };
    object byKind;
    array notAdded;
    qint64 added = 0;
    const auto count = [&](const ImportRow& row) {
        // The test for the key is needed because a new key starts as null, and as_int64 throws on
        // null.
        byKind[row.kind] = (byKind.contains(row.kind) ? byKind[row.kind].as_int64() : 0) + 1;
        ++added;
    };
    const auto leaveOut = [&notAdded](const ImportRow& row, const char* reason) {
        notAdded.push_back(object{{"key", row.key}, {"label", row.label}, {"reason", reason}});
    };
    for (const ImportRow& row : rows) {
        // Measures that belong to a weigh-in wait here: they are added together with their weight,
        // or reported by the second loop.
        if (!chosen(row) || joinsWeighIn(row))
            continue;
        // Tested before any entry is built, so a row marked as skipped is reported with its own
        // reason and never reaches a builder.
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
            // All rows are searched again because a height may stand before or after its weight.
            // The times must be equal as text. A weight, height and BMI of one time make one
            // entry, but are counted as three added rows.
            for (const ImportRow& other : rows)
                if (chosen(other) && joinsWeighIn(other) && other.kind != "skipped" &&
                    other.measuredAt == row.measuredAt) {
                    // Overwrites the null that the weigh-in started with; the measure names the
                    // field.
                    weighIn[other.measure->field] = numberIn(*other.resource, other.measure);
                    count(other);
                }
            record.add("bmi", std::move(weighIn));
            count(row);
            continue;
        }
        const auto list = std::find_if(lists.begin(), lists.end(),
                                       [&](const auto& l) { return l.first == row.kind; });
        // A kind without a list is reported and not dropped silently, and it must stop here,
        // before addedEntry would take it for an immunization.
        if (list == lists.end()) {
            leaveOut(row, "unsupported_type");
            continue;
        }
        record.add(list->second, addedEntry(row, record.personId()));
        count(row);
    }
    // A chosen height or BMI whose weight was not chosen has no weigh-in.
    for (const ImportRow& row : rows)
        if (chosen(row) && joinsWeighIn(row) && row.kind != "skipped" &&
            std::none_of(rows.begin(), rows.end(), [&](const ImportRow& other) {
                // The weight must be chosen and have the same time: a height of 08:00 beside a
                // weight of 09:00 is left out as "no_weight". The skipped ones that the first loop
                // passed over get their own reason in the branch below.
                return isWeight(other) && chosen(other) && other.measuredAt == row.measuredAt;
            }))
            leaveOut(row, "no_weight");
        else if (chosen(row) && joinsWeighIn(row) && row.kind == "skipped")
            leaveOut(row, row.reason.c_str());
    // Counted before the list is moved into the answer. Rows that were not chosen appear in
    // neither figure.
    const qint64 left = static_cast<qint64>(notAdded.size());
    return {{"added", added},
            {"by_kind", std::move(byKind)},
            {"skipped", left},
            {"not_added", std::move(notAdded)}};
}

} // namespace zivazivu::standin
