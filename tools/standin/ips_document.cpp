/*
 * Turns a person's record into a FHIR document bundle, the patient summary. Each list of the
 * record is walked in turn: an entry becomes a resource, the resource goes into the bundle, and a
 * reference to it goes into that list's section. The Composition holding the sections is built
 * last, since it needs those references, and is then put in front with the patient behind it.
 * Small helpers read fields leniently, so a missing text comes out as an omitted element in most
 * places instead of an error, while an entry without its "id" throws.
 */
#include "standin/ips_document.h"

#include <QUuid>

#include <algorithm>

namespace zivazivu::standin {

using boost::json::array;
using boost::json::object;
using boost::json::value;

namespace {

// These URIs name the code systems and are compared as plain strings by readers, so they must stay
// exactly as written.
const char* kLoinc = "http://loinc.org";
const char* kAtc = "http://www.whocc.no/atc";
const char* kAbsent = "http://hl7.org/fhir/uv/ips/CodeSystem/absent-unknown-uv-ips";

// The same entry keeps its address from one export to the next.
std::string uuidFor(qint64 person, std::string_view kind, qint64 id) {
    // A version 5 UUID is a hash of its input, so equal input gives an equal UUID. Person 7's
    // allergy 3 hashes "7/allergy/3"; the kind keeps it apart from medication 3. Changing this
    // format changes the address of every entry exported so far.
    const QByteArray seed = QByteArray::number(person) + '/' +
                            QByteArray(kind.data(), static_cast<qsizetype>(kind.size())) + '/' +
                            QByteArray::number(id);
    return QUuid::createUuidV5(QUuid(), seed).toString(QUuid::WithoutBraces).toStdString();
}

std::string text(const object& entry, std::string_view key) {
    // Absent, null and non-string values all read as empty, which callers take as "not given".
    const value* found = entry.if_contains(key);
    return found && found->is_string() ? std::string(found->as_string()) : std::string();
}

object codeable(std::string_view shown, const char* system = nullptr, std::string code = {}) {
    object result{{"text", shown}};
    // A coding needs both a system and a code; with either one lacking, the concept carries its
    // text alone.
    if (system && !code.empty())
        result["coding"] = array{object{{"system", system}, {"code", code}, {"display", shown}}};
    return result;
}

// A LOINC code is digits, a dash and a check digit. The record also keys a
// result entered by hand by a name of its own ("hematocrit"), which no
// reader of the summary may take for a LOINC code.
bool isLoincCode(std::string_view code) {
    // The size test leaves exactly one character after the dash. "2160-0" has its dash at 4 and a
    // size of 6, so it passes; "hematocrit" has no dash and fails before either substr is reached.
    const std::size_t dash = code.find('-');
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && dash >= 1 && dash <= 7 && code.size() == dash + 2 &&
           digits(code.substr(0, dash)) && digits(code.substr(dash + 1));
}

// An entry's concept: the codings it was imported with, as they came, else
// the record's own code when it has one.
object coded(const object& entry, std::string_view shown, const char* system = nullptr,
             std::string code = {}) {
    // Kept codings win outright: the system and code passed in are then ignored, not merged. An
    // empty list counts as none.
    const value* kept = entry.if_contains("codings");
    if (!kept || !kept->is_array() || kept->as_array().empty())
        return codeable(shown, system, std::move(code));
    return {{"coding", *kept}, {"text", shown}};
}

// A date with the precision its source gave: a year or a month alone stays
// so ("2015", "2015-01").
std::string partial(const object& entry, std::string_view key) {
    // The precision sits beside the date under the same key plus "_precision". An "onset_date" of
    // "2015-01-01" with "onset_date_precision" set to "year" gives "2015". An empty date stays
    // empty whatever its precision, so callers can test the result alone.
    const std::string day = text(entry, key);
    const std::string precision = text(entry, std::string(key) + "_precision");
    if (precision == "year")
        return day.substr(0, 4);
    if (precision == "month")
        return day.substr(0, 7);
    return day;
}

object clinical(const char* system, std::string_view code) {
    return {{"coding", array{object{{"system", system}, {"code", code}}}}};
}

// A FHIR time: the server keeps naive UTC, and a time of day needs its
// zone; a date alone stays a date.
std::string fhirTime(std::string kept) {
    // A zone is a final 'Z' or a sign six characters from the end. "2024-05-01T08:30:00" is 19
    // long and gains a 'Z'; with "+02:00" behind it, it is 25 long and stays as it is. The length
    // test comes first so that a dash inside the date, as in "2024-05-01T08", is not taken for an
    // offset.
    const bool zoned = kept.size() > 19 && (kept.back() == 'Z' || kept[kept.size() - 6] == '+' ||
                                            kept[kept.size() - 6] == '-');
    return kept.size() > 10 && !zoned ? kept + 'Z' : kept;
}

// One section of the summary while it is being filled: its heading, the LOINC code of that
// heading, and references to the resources already added. The references are moved out when the
// Composition is built, so a section serves once.
struct Section {
    const char* title;
    const char* loinc;
    array references;
};

} // namespace

// The person may be null, which leaves out gender and birth date. Vitals are expected newest
// first, because the first complete blood pressure found is the one exported. The time given
// stamps the document and also seeds the bundle's own identifiers.
object ipsDocument(AssistantRecord& record, const object* person, const array& vitals,
                   const QDateTime& now) {
    const qint64 id = record.personId();
    // The patient resource below must derive its id from these same arguments, or the subject
    // references in the other resources would point at nothing in the bundle.
    const std::string patientUrl = "urn:uuid:" + uuidFor(id, "patient", id);
    const object subject{{"reference", patientUrl}};
    // The conversion to UTC is what makes the literal 'Z' in the format true.
    const std::string stamp =
        now.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toStdString();
    array entries;
    // Stores the resource and hands back a reference to it by URL. Bundle entry and section thus
    // share one address, and the reference stays good however much the array grows. The resource
    // is moved in, so it must be finished before this call.
    const auto add = [&entries](const std::string& url, object resource) {
        entries.push_back(object{{"fullUrl", url}, {"resource", std::move(resource)}});
        return object{{"reference", url}};
    };

    object patient{{"resourceType", "Patient"}, {"id", uuidFor(id, "patient", id)}};
    const QStringList names = record.displayName().split(u' ', Qt::SkipEmptyParts);
    object name{{"text", record.displayName().toStdString()}};
    // The last word is taken as the family name and those before it as given names: "One Two
    // Three" gives family "Three" and given "One", "Two". A blank name has no parts and keeps just
    // its text.
    if (!names.isEmpty()) {
        name["family"] = names.back().toStdString();
        array given;
        for (qsizetype i = 0; i + 1 < names.size(); ++i)
            given.push_back(value(names[i].toStdString()));
        name["given"] = std::move(given);
    }
    patient["name"] = array{std::move(name)};
    if (person) {
        // An empty gender is left out, while a filled one that matches neither spelling is
        // exported as "unknown".
        if (const std::string gender = text(*person, "gender"); !gender.empty())
            patient["gender"] = gender == "F" || gender == "female" ? "female"
                                : gender == "M" || gender == "male" ? "male"
                                                                    : "unknown";
        if (const std::string born = text(*person, "birth_date"); !born.empty())
            patient["birthDate"] = born;
    }

    Section allergies{"Allergies and Intolerances", "48765-2", {}};
    for (const value& item : record.list("allergies")) {
        const object& a = item.as_object();
        const std::string url =
            "urn:uuid:" + uuidFor(id, "allergy", a.at("id").to_number<qint64>());
        // An allergy that is over says how, as its source did: inactive or
        // resolved.
        const bool over = text(a, "status") == "resolved";
        // The source's clinical status is looked at only once the record says "resolved"; an
        // allergy still running is "active" even if that field says otherwise.
        const char* status = !over                                      ? "active"
                             : text(a, "clinical_status") == "inactive" ? "inactive"
                                                                        : "resolved";
        // "urn:uuid:" is nine characters long, so substr(9) leaves the bare UUID as the resource's
        // id. The resources below do the same.
        object resource{
            {"resourceType", "AllergyIntolerance"},
            {"id", url.substr(9)},
            {"clinicalStatus",
             clinical("http://terminology.hl7.org/CodeSystem/allergyintolerance-clinical",
                      status)}};
        if (const std::string verified = text(a, "verification_status"); !verified.empty())
            resource["verificationStatus"] = clinical(
                "http://terminology.hl7.org/CodeSystem/allergyintolerance-verification", verified);
        // Whatever is not marked as an intolerance, an empty kind included, is exported as an
        // allergy.
        resource["type"] = text(a, "kind") == "intolerance" ? "intolerance" : "allergy";
        if (const std::string category = text(a, "category");
            category == "food" || category == "medication" || category == "environment" ||
            category == "biologic")
            resource["category"] = array{value(category)};
        if (const std::string criticality = text(a, "criticality"); !criticality.empty())
            resource["criticality"] = criticality;
        resource["code"] = coded(a, text(a, "substance"), kAtc, text(a, "atc_code"));
        resource["patient"] = subject;
        if (const std::string onset = partial(a, "onset_date"); !onset.empty())
            resource["onsetDateTime"] = onset;
        // A reaction needs what showed: a severity alone has no place.
        if (const std::string reaction = text(a, "reaction"); !reaction.empty()) {
            object shown{{"manifestation", array{object{{"text", reaction}}}}};
            // Only these three words are passed on; another severity is dropped while the
            // manifestation stays.
            if (const std::string severity = text(a, "severity");
                severity == "mild" || severity == "moderate" || severity == "severe")
                shown["severity"] = severity;
            resource["reaction"] = array{std::move(shown)};
        }
        allergies.references.push_back(add(url, std::move(resource)));
    }

    Section medications{"Medication Summary", "10160-0", {}};
    for (const value& item : record.list("medications")) {
        const object& m = item.as_object();
        const std::string url =
            "urn:uuid:" + uuidFor(id, "medication", m.at("id").to_number<qint64>());
        // Each status other than "active", a missing one included, becomes "completed". The name
        // is passed without a code system, so a coding appears just for entries that kept theirs.
        object resource{{"resourceType", "MedicationStatement"},
                        {"id", url.substr(9)},
                        {"status", text(m, "status") == "active" ? "active" : "completed"},
                        {"medicationCodeableConcept", coded(m, text(m, "name"))},
                        {"subject", subject}};
        object period;
        // Pairs each date key of the record with its FHIR name. A start of "2021-03-01" known to
        // the month and no end gives a period holding only "start": "2021-03"; with neither date
        // the period is left out.
        for (const auto& [key, bound] :
             {std::pair{"start_date", "start"}, std::pair{"end_date", "end"}})
            if (const std::string day = partial(m, key); !day.empty())
                period[bound] = day;
        if (!period.empty())
            resource["effectivePeriod"] = std::move(period);
        if (const std::string frequency = text(m, "frequency"); !frequency.empty())
            resource["dosage"] = array{object{{"text", frequency}}};
        medications.references.push_back(add(url, std::move(resource)));
    }

    Section problems{"Problem List", "11450-4", {}};
    for (const value& item : record.list("diseases")) {
        const object& d = item.as_object();
        const std::string url =
            "urn:uuid:" + uuidFor(id, "problem", d.at("id").to_number<qint64>());
        // An imported condition keeps the statuses its source gave.
        std::string status = text(d, "clinical_status");
        // Without an imported status the record's own is mapped, and whatever is neither resolved
        // nor in remission counts as active. The result also decides further down whether an end
        // date may be given.
        if (status.empty())
            status = text(d, "status") == "resolved"    ? "resolved"
                     : text(d, "status") == "remission" ? "remission"
                                                        : "active";
        object resource{
            {"resourceType", "Condition"},
            {"id", url.substr(9)},
            {"clinicalStatus",
             clinical("http://terminology.hl7.org/CodeSystem/condition-clinical", status)},
            {"code", coded(d, text(d, "name"))},
            {"subject", subject}};
        if (const std::string verified = text(d, "verification_status"); !verified.empty())
            resource["verificationStatus"] =
                clinical("http://terminology.hl7.org/CodeSystem/condition-ver-status", verified);
        static const std::pair<const char*, const char*> severities[]{
            {"mild", "255604002"}, {"moderate", "6736007"}, {"severe", "24484000"}};
        // At most one word can match. An unlisted or empty severity matches none and the element
        // is left out.
        for (const auto& [word, snomed] : severities)
            if (text(d, "severity") == word)
                resource["severity"] = codeable(word, "http://snomed.info/sct", snomed);
        if (const std::string onset = partial(d, "onset_date"); !onset.empty())
            resource["onsetDateTime"] = onset;
        // Only a condition that is over has abated.
        if (const std::string end = partial(d, "end_date");
            !end.empty() && (status == "resolved" || status == "inactive" || status == "remission"))
            resource["abatementDateTime"] = end;
        problems.references.push_back(add(url, std::move(resource)));
    }

    Section immunizations{"History of Immunizations", "11369-6", {}};
    for (const value& item : record.list("immunizations")) {
        const object& i = item.as_object();
        const std::string url =
            "urn:uuid:" + uuidFor(id, "immunization", i.at("id").to_number<qint64>());
        // Held in a local because c_str() below points into it. Without a system the vaccine code
        // is taken as ATC.
        const std::string system = text(i, "code_system");
        object resource{
            {"resourceType", "Immunization"},
            {"id", url.substr(9)},
            {"status", "completed"},
            {"vaccineCode", coded(i, text(i, "name"), system.empty() ? kAtc : system.c_str(),
                                  text(i, "vaccine_code"))},
            {"patient", subject},
            {"occurrenceDateTime", partial(i, "date")}};
        if (const std::string lot = text(i, "lot_number"); !lot.empty())
            resource["lotNumber"] = lot;
        if (const std::string by = text(i, "administered_by"); !by.empty())
            resource["performer"] = array{object{{"actor", {{"display", by}}}}};
        // Filled first and attached only if it names a dose: a series of 3 with no dose number
        // ends up here but not in the resource.
        object protocol;
        for (const auto& [key, element] :
             {std::pair{"dose_number", "doseNumber"}, std::pair{"series_doses", "seriesDoses"}}) {
            // A whole number wins over words. A "dose_number" of 2 gives "doseNumberPositiveInt",
            // while "booster" in "dose_number_text" gives "doseNumberString".
            const value* number = i.if_contains(key);
            if (number && number->is_int64())
                protocol[std::string(element) + "PositiveInt"] = *number;
            else if (const std::string words = text(i, std::string(key) + "_text"); !words.empty())
                protocol[std::string(element) + "String"] = words;
        }
        // A protocol names its dose, or it is not given.
        if (protocol.contains("doseNumberPositiveInt") || protocol.contains("doseNumberString"))
            resource["protocolApplied"] = array{std::move(protocol)};
        immunizations.references.push_back(add(url, std::move(resource)));
    }

    Section results{"Results", "30954-2", {}};
    for (const value& item : record.list("labs")) {
        const object& lab = item.as_object();
        const std::string url = "urn:uuid:" + uuidFor(id, "lab", lab.at("id").to_number<qint64>());
        // A code that is not shaped like LOINC is left out, so the result is known by its marker
        // text and any codings it kept.
        object resource{
            {"resourceType", "Observation"},
            {"id", url.substr(9)},
            {"status", "final"},
            {"category",
             array{object{{"coding", array{object{{"system", "http://terminology.hl7.org/"
                                                             "CodeSystem/observation-category"},
                                                  {"code", "laboratory"}}}}}}},
            {"code", isLoincCode(text(lab, "code"))
                         ? coded(lab, text(lab, "marker"), kLoinc, text(lab, "code"))
                         : coded(lab, text(lab, "marker"))},
            {"subject", subject},
            {"effectiveDateTime", fhirTime(text(lab, "measured_at"))}};
        const std::string unit = text(lab, "unit");
        // The value and both limits go through here, so they carry the same unit or none.
        const auto quantity = [&unit](const value& number) {
            object amount{{"value", number}};
            if (!unit.empty())
                amount["unit"] = unit;
            return amount;
        };
        // A result without a number is given as its text.
        if (const value* number = lab.if_contains("value"); number && number->is_number())
            resource["valueQuantity"] = quantity(*number);
        else if (number && number->is_string())
            resource["valueString"] = *number;
        // Each part is optional and a lone one is enough. The limits are tested by type, not by
        // size, so a low limit of 0 is kept. The text can stand beside the numbers.
        object range;
        for (const auto& [key, bound] :
             {std::pair{"ref_low", "low"}, std::pair{"ref_high", "high"}})
            if (const value* limit = lab.if_contains(key); limit && limit->is_number())
                range[bound] = quantity(*limit);
        if (const std::string words = text(lab, "ref_text"); !words.empty())
            range["text"] = words;
        if (!range.empty())
            resource["referenceRange"] = array{std::move(range)};
        results.references.push_back(add(url, std::move(resource)));
    }

    Section vitalSigns{"Vital Signs", "8716-3", {}};
    for (const value& item : vitals) {
        const object& v = item.as_object();
        const value* sys = v.if_contains("bp_sys");
        const value* dia = v.if_contains("bp_dia");
        // A reading lacking either pressure is skipped and the next older one tried, so the
        // section stays empty only when no reading has both.
        if (!sys || !dia || !sys->is_number() || !dia->is_number())
            continue;
        const std::string url = "urn:uuid:" + uuidFor(id, "bp", v.at("id").to_number<qint64>());
        // The unit is given twice: "mmHg" for people and "mm[Hg]" as the UCUM code for programs.
        const auto component = [](const char* code, const char* shown, const value& number) {
            return object{{"code", codeable(shown, kLoinc, code)},
                          {"valueQuantity",
                           {{"value", number},
                            {"unit", "mmHg"},
                            {"system", "http://unitsofmeasure.org"},
                            {"code", "mm[Hg]"}}}};
        };
        // Both pressures are components of a single observation, which keeps them together as one
        // measurement, so there is no value at the top level.
        object resource{
            {"resourceType", "Observation"},
            {"id", url.substr(9)},
            {"status", "final"},
            {"category",
             array{
                 object{{"coding", array{object{{"system", "http://terminology.hl7.org/CodeSystem/"
                                                           "observation-category"},
                                                {"code", "vital-signs"}}}}}}},
            {"code", codeable("Blood pressure panel", kLoinc, "85354-9")},
            {"subject", subject},
            {"effectiveDateTime", fhirTime(text(v, "measured_at"))},
            {"component", array{component("8480-6", "Systolic blood pressure", *sys),
                                component("8462-4", "Diastolic blood pressure", *dia)}}};
        vitalSigns.references.push_back(add(url, std::move(resource)));
        break; // the latest reading
    }

    array sections;
    // The order here is the order of the sections in the document. Pointers are used so that the
    // references can be moved out of the originals.
    for (Section* section :
         {&allergies, &medications, &problems, &immunizations, &results, &vitalSigns}) {
        object shown{{"title", section->title},
                     {"code", codeable(section->title, kLoinc, section->loinc)}};
        // An empty list says that nothing is on record, not that the person has, say, no
        // allergies. A section carries either this reason or its entries, not both.
        if (section->references.empty())
            shown["emptyReason"] = codeable("No information", kAbsent, "no-info");
        else
            shown["entry"] = std::move(section->references);
        sections.push_back(std::move(shown));
    }
    const std::string compositionId = uuidFor(id, "composition", id);
    object composition{{"resourceType", "Composition"},
                       {"id", compositionId},
                       {"status", "final"},
                       {"type", codeable("Patient summary Document", kLoinc, "60591-5")},
                       {"subject", subject},
                       {"date", stamp},
                       {"author", array{subject}},
                       {"title", "Patient Summary"},
                       {"section", std::move(sections)}};
    // A FHIR document bundle must open with its Composition. It can be inserted only now that its
    // sections are complete, and the insertion makes position 1 valid for the patient.
    entries.insert(entries.begin(),
                   object{{"fullUrl", "urn:uuid:" + compositionId}, {"resource", composition}});
    entries.insert(entries.begin() + 1, object{{"fullUrl", patientUrl}, {"resource", patient}});
    // The bundle's id and identifier are seeded with the export time in seconds, so they change
    // from one second to the next, unlike the ids of the entries. The differing kinds keep the two
    // apart.
    return {{"resourceType", "Bundle"},
            {"id", uuidFor(id, "bundle", now.toSecsSinceEpoch())},
            {"identifier",
             {{"system", "urn:oid:2.16.724.4.8.10.200.10"},
              {"value", uuidFor(id, "identifier", now.toSecsSinceEpoch())}}},
            {"type", "document"},
            {"timestamp", stamp},
            {"entry", std::move(entries)}};
}

} // namespace zivazivu::standin
