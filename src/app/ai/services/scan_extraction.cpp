/*
 * Converts the server's JSON for a photo scan into plain structs, and confirmed products and lab
 * items back into JSON. ScanExtraction::fromJson is the top of the reading path: it hands each
 * array to list<T>(), which calls the fromJson of the element type, and documents do the same for
 * their lab items and diagnoses. The helpers in the unnamed namespace decide what counts as
 * missing, so a member of an unexpected type mostly ends as an empty optional, an empty list or a
 * default.
 */
#include "ai/services/scan_extraction.h"

#include "models/json_fields.h"

#include <algorithm>

namespace zivazivu {
namespace {

// A missing member or one that is not an array gives an empty list. Elements are not filtered by
// type: each goes through json::textForm and keeps its place.
QStringList texts(const json::Object& object, std::string_view key) {
    QStringList list;
    const json::Value* value = json::member(object, key);
    if (value && value->is_array())
        for (const json::Value& element : value->get_array())
            list.append(json::textForm(element));
    return list;
}

// The trimmed text of a member; none when it is absent or blank.
std::optional<QString> trimmedText(const json::Object& object, std::string_view key) {
    std::optional<QString> value = json::text(object, key);
    if (!value)
        return std::nullopt;
    *value = value->trimmed();
    return value->isEmpty() ? std::nullopt : value;
}

// The fallback is used when the first text is blank as well as when it is absent, and it is
// trimmed by the same rule.
std::optional<QString> trimmedText(const json::Object& first, std::string_view key,
                                   const json::Object& second, std::string_view fallback) {
    std::optional<QString> value = trimmedText(first, key);
    return value ? value : trimmedText(second, fallback);
}

// Unlike the trimmedText pair, this reads the fallback only when json::text gives nothing for the
// key; a blank text that it does give still wins.
std::optional<QString> either(const json::Object& object, std::string_view key,
                              std::string_view fallback) {
    std::optional<QString> value = json::text(object, key);
    return value ? value : json::text(object, fallback);
}

// A number as an integer; anything else counts as missing.
std::optional<qint64> number(const json::Object& object, std::string_view key) {
    const json::Value* value = json::member(object, key);
    if (!value || !value->is_number())
        return std::nullopt;
    return json::truncatedInteger(*value, key);
}

// Integers are accepted and widened, so 5 becomes 5.0, but a number written as text, such as "5",
// counts as missing.
std::optional<double> realNumber(const json::Object& object, std::string_view key) {
    const json::Value* value = json::member(object, key);
    if (!value || !value->is_number())
        return std::nullopt;
    return value->to_number<double>();
}

// Elements that are not objects are skipped, so positions in the result can differ from those in
// the array: an object, a 3 and another object give two entries. An exception from T::fromJson
// abandons the whole list.
template <class T> std::vector<T> list(const json::Object& object, std::string_view key) {
    std::vector<T> result;
    const json::Value* value = json::member(object, key);
    if (!value || !value->is_array())
        return result;
    for (const json::Object* element : json::objects(value->get_array(), json::NonObjects::Skip))
        result.push_back(T::fromJson(*element));
    return result;
}

} // namespace

AnmdmrMatch AnmdmrMatch::fromJson(const json::Object& json) {
    AnmdmrMatch match;
    match.matched = json::flag(json, "matched");
    match.corrected = json::flag(json, "corrected");
    match.alternatives = texts(json, "alternatives");
    return match;
}

ScanProduct ScanProduct::fromJson(const json::Object& json) {
    ScanProduct product;
    product.kind = json::text(json, "kind", QStringLiteral("other"));
    product.name = json::text(json, "name", QString());
    // Without a "read_name" the product's name is taken as the read one, so the two are then
    // equal.
    product.readName = either(json, "read_name", "name").value_or(QString());
    product.strength = json::text(json, "strength");
    product.form = json::text(json, "form");
    product.dci = either(json, "dci", "active_substance");
    product.anmdmrCode = json::text(json, "anmdmr_code");
    product.mediaId = number(json, "media_id");
    // Left unset when the server sent no check, which keeps "not checked" apart from a check that
    // has matched set to false.
    if (const json::Value* match = json::member(json, "anmdmr"); match && match->is_object())
        product.anmdmr = AnmdmrMatch::fromJson(match->get_object());
    product.colors = texts(json, "colors");
    product.purpose = json::text(json, "purpose");
    return product;
}

ScanLabItem ScanLabItem::fromJson(const json::Object& json) {
    ScanLabItem item;
    item.marker = json::text(json, "marker", QString());
    // A missing or non-numeric value becomes 0, whereas missing reference limits stay unset, so
    // that no limit is not confused with a limit of 0.
    item.value = realNumber(json, "value").value_or(0);
    item.unit = json::text(json, "unit");
    item.refLow = realNumber(json, "ref_low");
    item.refHigh = realNumber(json, "ref_high");
    item.flag = json::text(json, "flag");
    return item;
}

json::Object ScanLabItem::toJson() const {
    return {{"marker", json::toJson(marker)},
            {"value", value},
            {"unit", json::orNull(unit)},
            {"ref_low", json::orNull(refLow)},
            {"ref_high", json::orNull(refHigh)}};
}

ScanDiagnosis ScanDiagnosis::fromJson(const json::Object& json) {
    ScanDiagnosis diagnosis;
    diagnosis.name = json::text(json, "name", QString());
    diagnosis.icd10Code = json::text(json, "icd10_code");
    diagnosis.kind = json::text(json, "kind", QStringLiteral("illness"));
    diagnosis.onsetDate = json::text(json, "onset_date");
    return diagnosis;
}

ScanDocument ScanDocument::fromJson(const json::Object& json) {
    const json::Value* labValue = json::member(json, "lab_report");
    // An empty object stands in for a missing lab report, so the reads below need no special case:
    // the name and date fall through to the document's own members, and the item list comes out
    // empty.
    const json::Object lab =
        labValue && labValue->is_object() ? labValue->get_object() : json::Object();
    ScanDocument document;
    document.mediaId = number(json, "media_id");
    document.documentType = json::text(json, "document_type", QStringLiteral("other"));
    // With a "lab_name" of two spaces and an "issuer" of " City Lab ", the result is "City Lab".
    document.labName = trimmedText(lab, "lab_name", json, "issuer");
    document.documentDate = trimmedText(lab, "report_date", json, "document_date");
    document.title = trimmedText(json, "title");
    document.summary = trimmedText(json, "summary");
    document.items = list<ScanLabItem>(lab, "items");
    document.diagnoses = list<ScanDiagnosis>(json, "diagnoses");
    // A diagnosis without a name is dropped here. Only the test trims; a name that is kept retains
    // its surrounding spaces.
    std::erase_if(document.diagnoses,
                  [](const ScanDiagnosis& d) { return d.name.trimmed().isEmpty(); });
    return document;
}

ScanExtraction ScanExtraction::fromJson(const json::Object& json) {
    ScanExtraction extraction;
    extraction.id = json::integer(json, "id");
    extraction.profileId = number(json, "profile_id");
    extraction.products = list<ScanProduct>(json, "products");
    extraction.documents = list<ScanDocument>(json, "documents");
    // Without a summary object both counts keep their default of 0.
    if (const json::Value* summary = json::member(json, "summary");
        summary && summary->is_object()) {
        extraction.photos = int(number(summary->get_object(), "photos").value_or(0));
        extraction.failedPhotos = int(number(summary->get_object(), "failed_photos").value_or(0));
    }
    return extraction;
}

std::optional<qint64> ScanQuota::remaining() const {
    if (!limit)
        return std::nullopt;
    // With a limit of 10, 3 used leaves 7 and 12 used leaves 0. The upper bound is raised to at
    // least 0 because std::clamp requires its bounds in order, which a negative limit would break.
    return std::clamp<qint64>(*limit - used, 0, std::max<qint64>(*limit, 0));
}

ScanQuota ScanQuota::fromJson(const json::Object& json) {
    ScanQuota quota;
    quota.used = number(json, "used").value_or(0);
    // A null or non-numeric limit also ends as none, and so reads as no limit in remaining() and
    // exhausted().
    quota.limit = number(json, "limit");
    quota.maxPhotos = int(number(json, "max_photos").value_or(5));
    return quota;
}

json::Object ProductConfirm::toJson() const {
    // Built separately because the colours are a list, not an optional: with no colours the key
    // holds an empty array, not null.
    boost::json::array colorList;
    for (const QString& color : colors)
        colorList.push_back(json::toJson(color));
    json::Object json{{"name", json::toJson(name)},
                      {"kind", json::toJson(kind)},
                      {"strength", json::orNull(strength)},
                      {"form", json::orNull(form)},
                      {"dci", json::orNull(dci)},
                      {"anmdmr_code", json::orNull(anmdmrCode)},
                      {"media_id", json::orNull(mediaId)},
                      {"dose_value", json::orNull(doseValue)},
                      {"dose_unit", json::orNull(doseUnit)},
                      {"frequency", json::orNull(frequency)},
                      {"start_date", json::orNull(startDate)},
                      {"end_date", json::orNull(endDate)},
                      {"colors", std::move(colorList)},
                      {"purpose", json::orNull(purpose)}};
    if (takenOnce)
        json["taken_once"] = *takenOnce;
    return json;
}

} // namespace zivazivu
