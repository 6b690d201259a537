// A summary written after the IPS guide's example with every section,
// imported into the demo record and exported again: each resource comes back
// with the codings, dates (at the precision given), doses, lots, performers
// and reference ranges it held.
#include "services/export_api.h"
#include "services/json_test_util.h"
#include "services/shares_api.h"

#include "services/standin_round_trip_fixture.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using boost::json::array;
using boost::json::object;
using boost::json::value;
using zivazivu::testing::jsonObject;
using zivazivu::testing::syncWait;

namespace {

using IpsRoundTrip = zivazivu::testing::StandinRoundTrip;

// Fifteen of these resources are compared after the round trip: three Conditions, three
// MedicationStatements, two allergies, four Immunizations and three Observations. The others are
// there to be referenced or to be present at import. They differ in form on purpose of coverage:
// dates as year, month or day, doses as number or text, performers by reference or by name. The
// delimiter json is needed because displays such as "Hypothyroidism (disorder)" end in a bracket
// and a quote, which would close a plain raw string.
const char* const kAllSections = R"json({"resourceType":"Bundle","type":"document","entry":[
  {"fullUrl":"urn:uuid:comp","resource":{"resourceType":"Composition","id":"comp","status":"final",
    "type":{"coding":[{"system":"http://loinc.org","code":"60591-5"}]},"title":"Patient Summary",
    "subject":{"reference":"urn:uuid:pat"},"custodian":{"reference":"urn:uuid:org"}}},
  {"fullUrl":"urn:uuid:pat","resource":{"resourceType":"Patient","id":"pat",
    "name":[{"family":"Popescu","given":["Ana"]}],"birthDate":"1988-04-12"}},
  {"fullUrl":"urn:uuid:org","resource":{"resourceType":"Organization","id":"org",
    "name":"Spitalul Județean Cluj"}},
  {"fullUrl":"urn:uuid:prac","resource":{"resourceType":"Practitioner","id":"prac",
    "name":[{"family":"Marin","given":["Vasile"]}]}},
  {"fullUrl":"urn:uuid:med1","resource":{"resourceType":"Medication","id":"med1",
    "code":{"coding":[{"system":"http://snomed.info/sct","code":"108774000","display":"Product containing anastrozole"},
      {"system":"http://www.whocc.no/atc","code":"L02BG03","display":"anastrozole"}]}}},
  {"fullUrl":"urn:uuid:c1","resource":{"resourceType":"Condition","id":"c1",
    "clinicalStatus":{"coding":[{"system":"http://terminology.hl7.org/CodeSystem/condition-clinical","code":"active"}]},
    "verificationStatus":{"coding":[{"system":"http://terminology.hl7.org/CodeSystem/condition-ver-status","code":"confirmed"}]},
    "severity":{"coding":[{"system":"http://snomed.info/sct","code":"6736007","display":"Moderate"}]},
    "code":{"coding":[{"system":"http://snomed.info/sct","code":"254837009","display":"Malignant neoplasm of breast"},
      {"system":"http://hl7.org/fhir/sid/icd-10","code":"C50.9"}],"text":"Neoplasm of breast"},
    "subject":{"reference":"urn:uuid:pat"},"onsetDateTime":"2015-01"}},
  {"fullUrl":"urn:uuid:c2","resource":{"resourceType":"Condition","id":"c2",
    "clinicalStatus":{"coding":[{"system":"http://terminology.hl7.org/CodeSystem/condition-clinical","code":"active"}]},
    "code":{"coding":[{"system":"http://snomed.info/sct","code":"40930008","display":"Hypothyroidism (disorder)"}]},
    "subject":{"reference":"urn:uuid:pat"},"onsetDateTime":"2021-05-23"}},
  {"fullUrl":"urn:uuid:c3","resource":{"resourceType":"Condition","id":"c3",
    "clinicalStatus":{"coding":[{"system":"http://terminology.hl7.org/CodeSystem/condition-clinical","code":"resolved"}]},
    "code":{"text":"Lombalgie după efort"},
    "subject":{"reference":"urn:uuid:pat"},"onsetDateTime":"2012","abatementDateTime":"2013-03"}},
  {"fullUrl":"urn:uuid:ms1","resource":{"resourceType":"MedicationStatement","id":"ms1","status":"active",
    "medicationReference":{"reference":"urn:uuid:med1"},"subject":{"reference":"urn:uuid:pat"},
    "effectivePeriod":{"start":"2015-03"},"dosage":[{"text":"1 comprimat zilnic"}]}},
  {"fullUrl":"urn:uuid:ms2","resource":{"resourceType":"MedicationStatement","id":"ms2","status":"active",
    "medicationCodeableConcept":{"coding":[{"system":"http://www.nlm.nih.gov/research/umls/rxnorm","code":"966222","display":"Levothyroxine Sodium 0.075 MG Oral Tablet"},
      {"system":"http://www.whocc.no/atc","code":"H03AA01"}]},
    "subject":{"reference":"urn:uuid:pat"},"effectivePeriod":{"start":"2021-06-01"}}},
  {"fullUrl":"urn:uuid:ms3","resource":{"resourceType":"MedicationStatement","id":"ms3","status":"active",
    "medicationCodeableConcept":{"text":"Ceai de mentă"},"subject":{"reference":"urn:uuid:pat"},
    "effectivePeriod":{"start":"2020"}}},
  {"fullUrl":"urn:uuid:a1","resource":{"resourceType":"AllergyIntolerance","id":"a1","type":"allergy",
    "clinicalStatus":{"coding":[{"system":"http://terminology.hl7.org/CodeSystem/allergyintolerance-clinical","code":"active"}]},
    "category":["medication"],"criticality":"high",
    "code":{"coding":[{"system":"http://snomed.info/sct","code":"373270004","display":"Substance with penicillin structure and antibacterial mechanism of action (substance)"}]},
    "patient":{"reference":"urn:uuid:pat"},"onsetDateTime":"2010"}},
  {"fullUrl":"urn:uuid:a2","resource":{"resourceType":"AllergyIntolerance","id":"a2","type":"allergy",
    "clinicalStatus":{"coding":[{"system":"http://terminology.hl7.org/CodeSystem/allergyintolerance-clinical","code":"active"}]},
    "category":["environment"],"code":{"text":"Polen de ambrozie"},
    "patient":{"reference":"urn:uuid:pat"},"onsetDateTime":"2018-08"}},
  {"fullUrl":"urn:uuid:i1","resource":{"resourceType":"Immunization","id":"i1","status":"completed",
    "vaccineCode":{"coding":[{"system":"http://hl7.org/fhir/sid/cvx","code":"208","display":"COVID-19, mRNA, LNP-S, PF, 30 mcg/0.3 mL dose"},
      {"system":"http://www.whocc.no/atc","code":"J07BX03"}]},
    "patient":{"reference":"urn:uuid:pat"},"occurrenceDateTime":"2021-03-04","lotNumber":"EW0182",
    "performer":[{"actor":{"reference":"urn:uuid:org"}}],
    "protocolApplied":[{"doseNumberPositiveInt":1,"seriesDosesPositiveInt":2}]}},
  {"fullUrl":"urn:uuid:i2","resource":{"resourceType":"Immunization","id":"i2","status":"completed",
    "vaccineCode":{"coding":[{"system":"http://hl7.org/fhir/sid/cvx","code":"208","display":"COVID-19, mRNA, LNP-S, PF, 30 mcg/0.3 mL dose"},
      {"system":"http://www.whocc.no/atc","code":"J07BX03"}]},
    "patient":{"reference":"urn:uuid:pat"},"occurrenceDateTime":"2021-03-25","lotNumber":"FL3208",
    "performer":[{"actor":{"reference":"urn:uuid:prac"}}],
    "protocolApplied":[{"doseNumberPositiveInt":2,"seriesDosesPositiveInt":2}]}},
  {"fullUrl":"urn:uuid:i3","resource":{"resourceType":"Immunization","id":"i3","status":"completed",
    "vaccineCode":{"coding":[{"system":"http://hl7.org/fhir/sid/cvx","code":"208","display":"COVID-19, mRNA, LNP-S, PF, 30 mcg/0.3 mL dose"}]},
    "patient":{"reference":"urn:uuid:pat"},"occurrenceDateTime":"2022-01-10","lotNumber":"H06",
    "performer":[{"actor":{"display":"Centrul de vaccinare Cluj"}}],
    "protocolApplied":[{"doseNumberString":"3"}]}},
  {"fullUrl":"urn:uuid:i4","resource":{"resourceType":"Immunization","id":"i4","status":"completed",
    "vaccineCode":{"text":"Tetanos"},"patient":{"reference":"urn:uuid:pat"},
    "occurrenceDateTime":"1998","protocolApplied":[{"doseNumberString":"rapel"}]}},
  {"fullUrl":"urn:uuid:o1","resource":{"resourceType":"Observation","id":"o1","status":"final",
    "category":[{"coding":[{"system":"http://terminology.hl7.org/CodeSystem/observation-category","code":"laboratory"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"4548-4","display":"Hemoglobin A1c/Hemoglobin.total in Blood"}]},
    "subject":{"reference":"urn:uuid:pat"},"effectiveDateTime":"2024-03-05T09:00:00Z",
    "valueQuantity":{"value":7.5,"unit":"%"},
    "referenceRange":[{"low":{"value":4,"unit":"%"},"high":{"value":5.6,"unit":"%"}}]}},
  {"fullUrl":"urn:uuid:o2","resource":{"resourceType":"Observation","id":"o2","status":"final",
    "category":[{"coding":[{"system":"http://terminology.hl7.org/CodeSystem/observation-category","code":"laboratory"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"5804-0","display":"Protein [Mass/volume] in Urine by Test strip"}]},
    "subject":{"reference":"urn:uuid:pat"},"effectiveDateTime":"2024-03-05T09:00:00Z",
    "valueString":"negativ","referenceRange":[{"text":"negativ"}]}},
  {"fullUrl":"urn:uuid:o3","resource":{"resourceType":"Observation","id":"o3","status":"final",
    "category":[{"coding":[{"system":"http://terminology.hl7.org/CodeSystem/observation-category","code":"laboratory"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"2951-2","display":"Sodium [Moles/volume] in Serum or Plasma"}]},
    "subject":{"reference":"urn:uuid:pat"},"effectiveDateTime":"2024-03-05T09:00:00Z",
    "valueQuantity":{"value":139,"unit":"mmol/L"}}},
  {"fullUrl":"urn:uuid:pr1","resource":{"resourceType":"Procedure","id":"pr1","status":"completed",
    "code":{"text":"Mastectomie parțială"},"subject":{"reference":"urn:uuid:pat"},"performedDateTime":"2015-02"}}
]})json";

// The helpers from here on return pointers into the parsed bundle and copy nothing, so the bundle
// has to outlive them. A missing key and a value of another type both give nullptr.
const object* objectAt(const object& map, std::string_view key) {
    const value* found = map.if_contains(key);
    return found && found->is_object() ? &found->as_object() : nullptr;
}

// Takes a pointer so that lookups can be chained without a check between them: a null map, a
// missing key and a value that is not a string all give an empty string. Callers use the empty
// result to move on to the next place a text may be.
std::string textAt(const object* map, std::string_view key) {
    const value* found = map ? map->if_contains(key) : nullptr;
    return found && found->is_string() ? std::string(found->as_string()) : std::string();
}

// The first element of a list, if it is an object. Null map, missing key, empty list and a first
// element of another type all give nullptr, so the result can go straight into textAt or another
// firstOf.
const object* firstOf(const object* map, std::string_view key) {
    const value* found = map ? map->if_contains(key) : nullptr;
    return found && found->is_array() && !found->as_array().empty() &&
                   found->as_array().front().is_object()
               ? &found->as_array().front().as_object()
               : nullptr;
}

// Follows a reference by comparing it with the whole fullUrl, for example "urn:uuid:med1". A
// relative address such as "Medication/med1" would not match such an entry. The first match wins,
// and nullptr means that none was found.
const object* entryAt(const object& bundle, const std::string& url) {
    for (const value& entry : bundle.at("entry").as_array())
        if (textAt(&entry.as_object(), "fullUrl") == url)
            return objectAt(entry.as_object(), "resource");
    return nullptr;
}

// The concept a resource is about, a statement's Medication followed.
const object* conceptOf(const object& resource, const object& bundle) {
    // A resource here has one of these three elements or a medicationReference. Conditions,
    // allergies and Observations use code, Immunizations vaccineCode.
    for (const char* key : {"code", "vaccineCode", "medicationCodeableConcept"})
        if (const object* named = objectAt(resource, key))
            return named;
    // The statement ms1 points to urn:uuid:med1, whose code holds 108774000 and L02BG03. Following
    // the reference on both sides lets a statement match whether the file puts the drug inline or
    // in a Medication of its own.
    const object* medication =
        entryAt(bundle, textAt(objectAt(resource, "medicationReference"), "reference"));
    return medication ? objectAt(*medication, "code") : nullptr;
}

// Who gave a dose: the name the actor shows, or the name of whom it
// references.
std::string performerOf(const object& resource, const object& bundle) {
    // The result of firstOf is dereferenced unchecked, so the resource must have a performer;
    // factsOf asks for one before it calls.
    const object* actor = objectAt(*firstOf(&resource, "performer"), "actor");
    // The third COVID dose has just a display, "Centrul de vaccinare Cluj", and is answered here
    // without a lookup.
    if (std::string shown = textAt(actor, "display"); !shown.empty())
        return shown;
    const object* party = entryAt(bundle, textAt(actor, "reference"));
    // An Organization's name is a string and ends the search. A Practitioner's name is a list, for
    // which textAt gives an empty string, so it goes on to the lines below.
    if (std::string name = textAt(party, "name"); !name.empty())
        return name;
    // The given names are put together with a space after each, then the family name: "Vasile " +
    // "Marin". This path needs a party that was found and a name with a given list.
    const object* human = firstOf(party, "name");
    std::string given;
    for (const value& part : human->at("given").as_array())
        given += std::string(part.as_string()) + ' ';
    return given + textAt(human, "family");
}

// What a resource holds that the record has a place for: kept through an
// import and an export, whatever else the two files write.
object factsOf(const object& resource, const object& bundle) {
    // The facts are added in a fixed order, the same for the imported and the exported resource.
    // The test compares them as serialized text, which follows the order of insertion. A fact
    // missing on one side shows up as a difference.
    const object* named = conceptOf(resource, bundle);
    // A concept with words alone gets an empty list, so "Tetanos" has to come back without a
    // coding made up for it.
    object facts{
        {"coding", named && named->contains("coding") ? named->at("coding") : value(array())}};
    // Copied as the JSON holds them and not parsed as dates: "2015-01" has to return as "2015-01",
    // and a return as "2015-01-01" fails.
    for (const char* key : {"onsetDateTime", "abatementDateTime", "occurrenceDateTime",
                            "effectiveDateTime", "lotNumber", "valueString"})
        if (const value* kept = resource.if_contains(key))
            facts[key] = *kept;
    // The start alone is compared, under a name of its own. An end written by one of the files is
    // not looked at.
    if (const std::string start = textAt(objectAt(resource, "effectivePeriod"), "start");
        !start.empty())
        facts["effectiveStart"] = start;
    // Read as a double because JSON may hold the same number as 139 or as 139.0; the two are
    // different kinds in Boost.JSON and would serialize differently.
    if (const object* quantity = objectAt(resource, "valueQuantity"))
        facts["value"] = quantity->at("value").to_number<double>();
    // Reduced to the code, so a display worded differently in the export does not count as a
    // change.
    if (const object* severity = objectAt(resource, "severity"))
        facts["severity"] = textAt(firstOf(severity, "coding"), "code");
    // Compared by name and not by reference, as the export may give the organization or the person
    // another address.
    if (firstOf(&resource, "performer"))
        facts["performer"] = performerOf(resource, bundle);
    // FHIR lets a dose be a positive integer or a string. Both are brought to text under one name,
    // so dose 3, given as the string "3", matches an export that writes the integer 3. Words such
    // as "rapel" stay as they are.
    if (const object* protocol = firstOf(&resource, "protocolApplied")) {
        for (const char* element : {"doseNumber", "seriesDoses"}) {
            const std::string name(element);
            if (const value* number = protocol->if_contains(name + "PositiveInt"))
                facts[element] = std::to_string(number->as_int64());
            else if (const value* written = protocol->if_contains(name + "String"))
                facts[element] = *written;
        }
    }
    // Only the first range is read. The limits are compared as doubles, for the same reason as the
    // value, and without their units; a range in words, such as "negativ", is kept as text.
    if (const object* range = firstOf(&resource, "referenceRange")) {
        for (const char* side : {"low", "high"})
            if (const object* bound = objectAt(*range, side))
                facts[side] = bound->at("value").to_number<double>();
        if (const value* words = range->if_contains("text"))
            facts["rangeText"] = *words;
    }
    return facts;
}

// A resource by its type, its concept (its first code, else its name) and
// the day it was given.
std::string keyOf(const object& resource, const object& bundle) {
    // The two files give a resource different ids, so it is recognised by content. The first dose
    // gives "Immunization | 208 | 2021-03-04" and the second "Immunization | 208 | 2021-03-25";
    // without the day the three COVID doses would share a key. Other types have no
    // occurrenceDateTime and end in an empty part.
    const object* named = conceptOf(resource, bundle);
    // The first coding decides, so a coding list that came back in another order would change the
    // key and the resource would not be found.
    std::string name = textAt(firstOf(named, "coding"), "code");
    // Without a code the text stands in, as in "Condition | Lombalgie după efort | ".
    if (name.empty())
        name = textAt(named, "text");
    return textAt(&resource, "resourceType") + " | " + name + " | " +
           textAt(&resource, "occurrenceDateTime");
}

std::map<std::string, object> factsByKey(const object& bundle) {
    // The types compared. Procedure, Patient, Organization, Practitioner, Medication and
    // Composition are passed over, though some are still reached through references.
    static const std::set<std::string> kept{"Condition", "MedicationStatement",
                                            "AllergyIntolerance", "Immunization", "Observation"};
    std::map<std::string, object> facts;
    for (const value& entry : bundle.at("entry").as_array()) {
        const object& resource = entry.at("resource").as_object();
        // Of two resources with the same key the later one stays, so the size of the map tells
        // whether keys collided.
        if (kept.contains(textAt(&resource, "resourceType")))
            facts[keyOf(resource, bundle)] = factsOf(resource, bundle);
    }
    return facts;
}

TEST_F(IpsRoundTrip, WhatAnImportedSummaryHeldComesBackInTheExport) {
    const object bundle = jsonObject(kAllSections);
    const ImportPreview preview = syncWait(ImportApi::preview(bundle));
    // Chooses what the preview offers and leaves out what it marks as skipped; a skipped resource
    // of a compared type would then be missed in the export.
    std::vector<qint64> keys;
    for (const ImportItem& item : preview.items)
        if (item.kind != u"skipped"_s)
            keys.push_back(item.key);
    const ImportResult result = syncWait(ImportApi::apply(bundle, keys));
    // Fatal, because an item that was not added would make the comparison below fail for a reason
    // that has nothing to do with the export.
    ASSERT_EQ(result.added, static_cast<qint64>(keys.size()));

    // The export is of the whole record, the demo's own entries included.
    const IpsDocument exported = syncWait(ExportApi::ips());
    const std::map<std::string, object> before = factsByKey(bundle);
    const std::map<std::string, object> after = factsByKey(exported.bundle);
    // Guards the comparison itself: fewer than fifteen would mean that two resources shared a key
    // or that one was passed over, and the loop would check less than it seems to.
    ASSERT_EQ(before.size(), 15u);
    // Walks the imported side alone, so what the demo record adds to the export does not count
    // against it.
    for (const auto& [key, facts] : before) {
        SCOPED_TRACE(key);
        const auto found = after.find(key);
        // Ends the test at the first resource that is missing; the trace names its key.
        ASSERT_NE(found, after.end());
        // A time of day comes back in UTC, as it was given.
        EXPECT_EQ(boost::json::serialize(found->second), boost::json::serialize(facts));
    }
}

} // namespace
