/*
 * Maps medication, immunization, allergy and condition resources to the application's entries. A
 * list function runs its one-resource mapper through mapAll; the mapper returns none to leave a
 * resource out, and an exception ends the whole list. A resource with the application's own
 * identifier keeps its local id. Without one, a medication is dropped, while the other kinds get a
 * negative id and are marked external. Medications and conditions are built as a JSON map and read
 * by the model's fromJson; immunizations and allergies are filled in directly.
 */
#include "core/deployment_settings.h"
#include "core/platform/platform_conventions.h"
#include "core/platform/platform_reads.h"
#include "models/iso_date_time.h"

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;
using platform::Object;
using platform::Value;

namespace {

// Only the first note is read; further ones are not joined to it.
std::optional<QString> noteText(const Object& resource) {
    const Object* note = fhir::first(resource, "note");
    return note ? fhir::text(*note, "text") : std::nullopt;
}

// The code of the first coding of a status concept ("clinicalStatus",
// "verificationStatus").
std::optional<QString> statusCode(const Object& resource, std::string_view key) {
    const Object* status = fhir::object(resource, key);
    const Object* coding = status ? fhir::first(*status, "coding") : nullptr;
    return coding ? fhir::text(*coding, "code") : std::nullopt;
}

// A missing clinical status counts as active, so the entry stays in the list as a current one.
QString clinicalCode(const Object& resource) {
    return statusCode(resource, "clinicalStatus").value_or(u"active"_s);
}

// An allergy or condition that its source found not to be one, or withdrew.
bool refuted(const Object& resource) {
    // A missing verification status is none and equals neither text, so such a resource is kept.
    // Other codes, such as "unconfirmed", are kept as well.
    const std::optional<QString> verification = statusCode(resource, "verificationStatus");
    return verification == u"refuted"_s || verification == u"entered-in-error"_s;
}

// SNOMED CT's no known allergy, drug allergy, food allergy and environmental
// allergy: a statement that there is none, never an allergy of the list.
bool isNoKnownAllergy(const QString& code) {
    return code == u"716186003"_s || code == u"409137002"_s || code == u"429625007"_s ||
           code == u"428607008"_s;
}

// A date or date-time of any precision; none when it does not parse.
std::optional<QDateTime> parsedTime(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const std::optional<IsoDateTime> parsed = parseIsoDateTime(fhir::dateStart(*text));
    return parsed ? std::optional<QDateTime>(parsed->designatedOrLocal()) : std::nullopt;
}

std::optional<QDateTime> parsedDate(const std::optional<QString>& text) {
    const std::optional<QString> date = fhir::calendarDate(text);
    const std::optional<IsoDateTime> parsed = date ? parseIsoDateTime(*date) : std::nullopt;
    // The time of day is dropped for local midnight, so two entries of the same day compare as
    // equal when sorted.
    return parsed ? std::optional<QDateTime>(QDateTime(parsed->date, QTime(0, 0))) : std::nullopt;
}

// The extension's "source", else "manual" as for an entry typed in.
QString sourceOf(const platform::Extension& values) {
    const Value* source = platform::extValue(values, "source");
    return source ? json::textForm(*source) : u"manual"_s;
}

std::optional<QDateTime> lastUpdated(const Object& resource) {
    return parsedTime(fhir::textAt(&resource, "meta", "lastUpdated"));
}

// Stands in for a missing creation time in sorting only and is not written to an entry. Undated
// entries therefore come after those created since the start of 2000.
const QDateTime& noTime() {
    static const QDateTime start(QDate(2000, 1, 1), QTime(0, 0));
    return start;
}

// The code of the first coding in the WHO ATC system.
std::optional<QString> atcCode(const Object* codeable) {
    // Unlike knownCode, a coding without a system is not accepted here: the system has to equal
    // the configured one.
    if (!codeable)
        return std::nullopt;
    const QString& system = DeploymentSettings::instance().atcSystem;
    for (const Value& coding : fhir::array(*codeable, "coding")) {
        if (!coding.is_object())
            throw TypeFailure("a coding is not an object");
        // The first coding of the system decides. If it has no code the answer is none, and later
        // codings are not tried.
        if (fhir::text(coding.get_object(), "system") == system)
            return fhir::text(coding.get_object(), "code");
    }
    return std::nullopt;
}

// The record's status of a clinical status: a condition in remission stays
// one, an inactive one is over, a recurrence or relapse is active.
QString conditionStatus(const QString& clinical) {
    // For example "inactive" gives "resolved" and "relapse" gives "active". A code not named here
    // also ends as "active", so an unknown status does not hide a condition as over.
    if (clinical == u"remission"_s)
        return clinical;
    if (clinical == u"resolved"_s || clinical == u"inactive"_s)
        return u"resolved"_s;
    return u"active"_s;
}

template <class T, class Mapping>
std::vector<T> mapAll(const FhirResources& resources, Mapping mapping) {
    // Keeps the order of the resources that are not left out. The pointers must not be null, and
    // must stay valid during the call; the entries do not refer to them afterwards.
    std::vector<T> entries;
    for (const Object* resource : resources) {
        if (std::optional<T> entry = mapping(*resource))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

template <class T> void newestCreatedFirst(std::vector<T>& entries) {
    // Stable, so entries with the same time, the undated ones among them, keep the order of the
    // search answer.
    std::stable_sort(entries.begin(), entries.end(), [](const T& a, const T& b) {
        return a.createdAt.value_or(noTime()) > b.createdAt.value_or(noTime());
    });
}

} // namespace

std::optional<MedicationEntry> PlatformReads::medicationFromStatement(const Object& resource) {
    // A statement withdrawn as a mistake, like the entries of the other lists.
    if (fhir::text(resource, "status") == u"entered-in-error"_s)
        return std::nullopt;
    const QString system = platform::identifierSystem("medication");
    std::optional<qint64> local;
    bool mirrored = false;
    // The loop runs to the end, so the last identifier of the system decides: "12" followed by
    // "abc" leaves no local id. Going through them all also means that a malformed identifier
    // after a match still throws.
    for (const Value& item : fhir::array(resource, "identifier")) {
        if (!item.is_object())
            throw TypeFailure("an identifier is not an object");
        const Object& identifier = item.get_object();
        if (fhir::text(identifier, "system") != system)
            continue;
        mirrored = true;
        bool ok = false;
        // A missing value is read as empty text, which is no number, and so gives no local id.
        const qint64 id = fhir::text(identifier, "value").value_or(QString()).toLongLong(&ok, 10);
        local = ok ? std::optional<qint64>(id) : std::nullopt;
    }
    // A statement without a usable local id is dropped, not given an external id as in the other
    // lists.
    if (!mirrored || !local)
        return std::nullopt;
    // An item with both values is read by its valueString, as that comes first.
    const platform::Extension values = platform::nestedValues(
        resource, platform::extensionUrl("medication"), {"valueString", "valueDecimal"});
    // An absent extension becomes an explicit JSON null, so the map handed to fromJson has the key
    // in either case.
    const auto extension = [&values](const char* key) -> Value {
        const Value* value = platform::extValue(values, key);
        return value ? *value : Value(nullptr);
    };
    const Object* codeable = fhir::object(resource, "medicationCodeableConcept");
    const Object* period = fhir::object(resource, "effectivePeriod");
    const Object* coding = codeable ? fhir::first(*codeable, "coding") : nullptr;

    // The coding's display is preferred and the concept's text is the fallback, the reverse of
    // conceptText. With neither, the name is empty and the statement is still kept.
    std::optional<QString> name = coding ? fhir::text(*coding, "display") : std::nullopt;
    if (!name && codeable)
        name = fhir::text(*codeable, "text");
    QString medicationName = name.value_or(QString());
    const Value* strengthValue = platform::extValue(values, "strength");
    const std::optional<QString> strength =
        strengthValue ? std::optional<QString>(json::textForm(*strengthValue)) : std::nullopt;
    // Takes the strength off the end of the name, since it has a field of its own. "Paracetamol
    // 500 mg" with strength "500 mg" loses 6 + 1 characters, the 1 being the space, and leaves
    // "Paracetamol". Without that space before it nothing is cut.
    if (strength && medicationName.endsWith(u' ' + *strength))
        medicationName.chop(strength->size() + 1);
    std::optional<QString> anmdmr;
    // Another system's code must not end up in this field, so the system of the first coding is
    // checked. Later codings are not looked at.
    if (coding && fhir::text(*coding, "system") == u"urn:zivazivu:anmdmr"_s)
        anmdmr = fhir::text(*coding, "code");

    Object map;
    map["id"] = *local;
    map["name"] = json::toJson(medicationName);
    map["dose_value"] = extension("dose_value");
    map["dose_unit"] = extension("dose_unit");
    map["frequency"] = extension("frequency");
    map["start_date"] = period ? json::orNull(fhir::text(*period, "start")) : Value(nullptr);
    map["end_date"] = period ? json::orNull(fhir::text(*period, "end")) : Value(nullptr);
    map["note"] = json::orNull(noteText(resource));
    map["created_at"] = json::orNull(fhir::textAt(&resource, "meta", "lastUpdated"));
    map["kind"] = extension("kind");
    map["source"] = extension("source");
    // The status in the extension wins; the statement's own status is translated only when the
    // extension has none.
    const Value* status = platform::extValue(values, "status");
    map["status"] =
        status ? *status : json::toJson(platform::statusFromFhir(fhir::text(resource, "status")));
    map["strength"] = json::orNull(strength);
    map["form"] = extension("form");
    map["dci"] = extension("dci");
    map["anmdmr_code"] = json::orNull(anmdmr);
    map["color_primary"] = extension("color_primary");
    map["color_secondary"] = extension("color_secondary");
    map["purpose"] = extension("purpose");
    // The intakes and attachments are not read from the statement, so both lists are empty for an
    // entry from the platform.
    map["today_intakes"] = boost::json::array();
    map["attachments"] = boost::json::array();
    return MedicationEntry::fromJson(map);
}

std::vector<MedicationEntry>
PlatformReads::medicationsFromStatements(const FhirResources& resources) {
    std::vector<MedicationEntry> entries =
        mapAll<MedicationEntry>(resources, medicationFromStatement);
    newestCreatedFirst(entries);
    return entries;
}

std::optional<ImmunizationEntry> PlatformReads::immunizationFromResource(const Object& resource) {
    // Withdrawn, or a dose that was not given.
    const std::optional<QString> status = fhir::text(resource, "status");
    if (status == u"entered-in-error"_s || status == u"not-done"_s)
        return std::nullopt;
    const std::optional<qint64> local =
        platform::localId(resource, platform::identifierSystem("immunization"));
    // The date is required: the list is sorted by it, so a dose whose date is missing or does not
    // parse is left out.
    const std::optional<QDateTime> date = parsedDate(fhir::string(resource, "occurrenceDateTime"));
    if (!date)
        return std::nullopt;
    const Object* protocol = fhir::first(resource, "protocolApplied");
    const Object* performer = fhir::first(resource, "performer");
    const Object* vaccine = fhir::object(resource, "vaccineCode");
    const Object* coding = vaccine ? fhir::first(*vaccine, "coding") : nullptr;
    // The next dose date may be a valueDate, hence that name in place of the valueDecimal used for
    // medications.
    const platform::Extension values = platform::nestedValues(
        resource, platform::extensionUrl("immunization"), {"valueString", "valueDate"});

    ImmunizationEntry entry;
    // An external id is negative, so it cannot equal a local id of zero or more.
    entry.id = local ? *local
                     : platform::externalId(u"Immunization"_s,
                                            fhir::text(resource, "id").value_or(QString()));
    entry.name = platform::conceptText(vaccine);
    entry.date = *date;
    // Code and system come from the same first coding and so belong together, while the name
    // prefers the concept's text.
    entry.vaccineCode = coding ? fhir::text(*coding, "code") : std::nullopt;
    entry.codeSystem = coding ? fhir::text(*coding, "system") : std::nullopt;
    // Only the first protocol is used. Without one, or without the member, the number is none and
    // not zero, so "unknown" stays distinct from a count.
    const auto dose = [protocol](std::string_view key) -> std::optional<qint64> {
        const Value* value = protocol ? json::member(*protocol, key) : nullptr;
        return value ? std::optional<qint64>(json::truncatedInteger(*value, key)) : std::nullopt;
    };
    entry.doseNumber = dose("doseNumberPositiveInt");
    entry.seriesDoses = dose("seriesDosesPositiveInt");
    entry.administeredBy = fhir::textAt(performer, "actor", "display");
    entry.lotNumber = fhir::text(resource, "lotNumber");
    const Value* next = platform::extValue(values, "next_dose_date");
    // Read with parsedTime, so a time of day is kept if there is one, unlike the date of the dose
    // itself.
    entry.nextDoseDate = next ? parsedTime(json::textForm(*next)) : std::nullopt;
    entry.note = noteText(resource);
    entry.source = sourceOf(values);
    entry.createdAt = lastUpdated(resource);
    entry.external = !local;
    return entry;
}

std::vector<ImmunizationEntry>
PlatformReads::immunizationsFromResources(const FhirResources& resources) {
    std::vector<ImmunizationEntry> entries =
        mapAll<ImmunizationEntry>(resources, immunizationFromResource);
    // The dates are at midnight, so doses of one day compare as equal; the stable sort keeps them
    // in the order received.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.date > b.date; });
    return entries;
}

std::optional<AllergyEntry> PlatformReads::allergyFromResource(const Object& resource) {
    const std::optional<qint64> local =
        platform::localId(resource, platform::identifierSystem("allergy"));
    const QString clinical = clinicalCode(resource);
    const Object* code = fhir::object(resource, "code");
    // The withdrawal mark is looked for in both the clinical and the verification status. The last
    // test drops statements that there is no allergy: a code of 716186003 gives a value from
    // knownCode, and that counts as true.
    if (clinical == u"entered-in-error"_s || refuted(resource) ||
        platform::knownCode(code, platform::kSnomed, isNoKnownAllergy))
        return std::nullopt;
    const Object* reaction = fhir::first(resource, "reaction");
    const Object* manifestation = reaction ? fhir::first(*reaction, "manifestation") : nullptr;
    const boost::json::array& categories = fhir::array(resource, "category");
    const QString substance = platform::conceptText(code);
    // Without a text, display or code there is nothing to name the allergy by, so it is left out.
    if (substance.isEmpty())
        return std::nullopt;

    AllergyEntry entry;
    entry.id = local ? *local
                     : platform::externalId(u"AllergyIntolerance"_s,
                                            fhir::text(resource, "id").value_or(QString()));
    entry.substance = substance;
    // Only the first category is kept. Without one the entry is "other", and a missing type counts
    // as "allergy".
    entry.category = categories.empty() ? u"other"_s : json::textForm(categories.front());
    entry.kind = fhir::text(resource, "type").value_or(u"allergy"_s);
    // Manifestation and severity are both taken from the first reaction, so the severity belongs
    // to the reaction shown.
    entry.reaction =
        manifestation ? std::optional<QString>(platform::conceptText(manifestation)) : std::nullopt;
    entry.severity = reaction ? fhir::text(*reaction, "severity") : std::nullopt;
    // There are two outcomes only: "remission" becomes "active" here, while conditionStatus keeps
    // it.
    entry.status =
        clinical == u"resolved"_s || clinical == u"inactive"_s ? u"resolved"_s : u"active"_s;
    entry.onsetDate = parsedDate(fhir::text(resource, "onsetDateTime"));
    entry.note = noteText(resource);
    entry.atcCode = atcCode(code);
    entry.source = sourceOf(platform::ext(resource, platform::extensionUrl("allergy")));
    const std::optional<QString> recorded = fhir::text(resource, "recordedDate");
    // The update time is used only when there is no recorded date at all. A recorded date that
    // does not parse leaves the creation time empty.
    entry.createdAt = recorded ? parsedTime(recorded) : lastUpdated(resource);
    entry.external = !local;
    return entry;
}

std::vector<AllergyEntry> PlatformReads::allergiesFromResources(const FhirResources& resources) {
    // No sorting here: the entries keep the order of the search answer.
    return mapAll<AllergyEntry>(resources, allergyFromResource);
}

std::optional<DiseaseEntry> PlatformReads::diseaseFromCondition(const Object& resource) {
    const std::optional<qint64> local =
        platform::localId(resource, platform::identifierSystem("condition"));
    // One coding of this system in any category is enough to leave the condition out, whether or
    // not it has a local id. This runs before the refuted test, so a malformed category reached
    // first throws even for a refuted condition.
    for (const Value& category : fhir::array(resource, "category")) {
        if (!category.is_object())
            throw TypeFailure("a category is not an object");
        for (const Value& coding : fhir::array(category.get_object(), "coding")) {
            if (!coding.is_object())
                throw TypeFailure("a coding is not an object");
            if (fhir::text(coding.get_object(), "system") == u"urn:zivazivu:condition-category"_s)
                return std::nullopt;
        }
    }
    if (refuted(resource))
        return std::nullopt;
    const QString clinical = clinicalCode(resource);
    const std::optional<QString> onset = fhir::calendarDate(fhir::text(resource, "onsetDateTime"));
    std::optional<QString> created = fhir::text(resource, "recordedDate");
    // The update time stands in for a missing recorded date; whichever is used passes through
    // dateStart before it goes into the map.
    if (!created)
        created = fhir::textAt(&resource, "meta", "lastUpdated");
    if (created)
        created = fhir::dateStart(*created);

    Object map;
    // A condition from elsewhere is finished in this branch. It needs a name, and it gets neither
    // a severity nor the chronic status, which the code below sets for the application's own
    // conditions.
    if (!local) {
        const QString name = platform::conceptText(fhir::object(resource, "code"));
        if (name.isEmpty() || clinical == u"entered-in-error"_s)
            return std::nullopt;
        map["id"] =
            platform::externalId(u"Condition"_s, fhir::text(resource, "id").value_or(QString()));
        map["name"] = json::toJson(name);
        map["onset_date"] = json::orNull(onset);
        map["status"] = json::toJson(conditionStatus(clinical));
        map["note"] = json::orNull(noteText(resource));
        map["attachments"] = boost::json::array();
        map["created_at"] = json::orNull(created);
        map["external"] = true;
        return DiseaseEntry::fromJson(map);
    }
    const platform::Extension course =
        platform::ext(resource, platform::extensionUrl("condition-course"));
    // "value" is the key under which ext puts the extension's outer valueString.
    const Value* courseValue = platform::extValue(course, "value");
    const Object* severity = fhir::object(resource, "severity");
    const Object* severityCoding = severity ? fhir::first(*severity, "coding") : nullptr;
    const std::optional<QString> snomed =
        severityCoding ? fhir::text(*severityCoding, "code") : std::nullopt;
    // Stays null when the severity is missing or its first coding has none of the three codes. For
    // example 6736007 gives "moderate".
    Value severityName = nullptr;
    if (snomed == u"255604002"_s)
        severityName = "mild";
    else if (snomed == u"6736007"_s)
        severityName = "moderate";
    else if (snomed == u"24484000"_s)
        severityName = "severe";
    QString status = conditionStatus(clinical);
    // The course refines an active condition only. "recurrence" with a chronic course becomes
    // "active" and then "chronic", while "resolved" with the same course stays "resolved".
    if (status == u"active"_s && courseValue && json::textForm(*courseValue) == u"chronic"_s)
        status = u"chronic"_s;
    map["id"] = *local;
    // Only the concept's text is used here, without the fallback to display or code. A condition
    // of the application's own is kept even when that leaves the name empty.
    map["name"] = json::toJson(fhir::textAt(&resource, "code", "text").value_or(QString()));
    map["onset_date"] = json::orNull(onset);
    map["severity"] = severityName;
    map["status"] = json::toJson(status);
    map["note"] = json::orNull(noteText(resource));
    map["attachments"] = boost::json::array();
    map["created_at"] = json::orNull(created);
    return DiseaseEntry::fromJson(map);
}

std::vector<DiseaseEntry> PlatformReads::diseasesFromConditions(const FhirResources& resources) {
    std::vector<DiseaseEntry> entries = mapAll<DiseaseEntry>(resources, diseaseFromCondition);
    // Needed because the condition search asks the server for no order.
    newestCreatedFirst(entries);
    return entries;
}

} // namespace zivazivu
