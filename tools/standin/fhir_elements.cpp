/*
 * Reads values out of FHIR JSON so that absent or mistyped elements come back as a null pointer,
 * empty text or a JSON null instead of an exception. The lookups chain: firstCoding and
 * conceptText take the null that objectIn may return, so callers need no check in between.
 * Returned pointers lead into the caller's JSON, which must outlive them unchanged. Numbers pass
 * through the unit conversion of their measure when one is given.
 */
#include "standin/fhir_elements.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu::standin::fhir {

using boost::json::array;
using boost::json::object;
using boost::json::value;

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

// Only the front coding is looked at: if it is not an object the answer is null, even when a later
// one would do.
const object* firstCoding(const object* codeable) {
    const array* codings = codeable ? arrayIn(*codeable, "coding") : nullptr;
    return codings && !codings->empty() && codings->front().is_object()
               ? &codings->front().as_object()
               : nullptr;
}

namespace {

// A SNOMED CT name with its semantic tag ("Hypothyroidism (disorder)"): the
// tag tells terms apart in the terminology, and is no part of the name.
std::string untagged(std::string name) {
    static const char* const tags[]{"(disorder)",
                                    "(finding)",
                                    "(substance)",
                                    "(procedure)",
                                    "(situation)",
                                    "(product)",
                                    "(medicinal product)",
                                    "(clinical drug)",
                                    "(observable entity)",
                                    "(body structure)",
                                    "(regime/therapy)",
                                    "(event)",
                                    "(morphologic abnormality)",
                                    "(qualifier value)",
                                    "(physical object)",
                                    "(organism)"};
    for (const char* tag : tags) {
        const std::string_view suffix(tag);
        // The blank and at least one character must stand before the tag, so a name that is
        // nothing but "(disorder)" stays whole. Other brackets, as in "Influenza (H1N1)", stay
        // too.
        if (name.size() > suffix.size() + 1 && name.ends_with(suffix) &&
            name[name.size() - suffix.size() - 1] == ' ')
            return name.substr(0, name.size() - suffix.size() - 1);
    }
    return name;
}

} // namespace

std::string conceptText(const object* codeable) {
    if (!codeable)
        return {};
    // Text wins over the coding, and a bare code is the last resort; it is returned as it is,
    // since codes carry no tag.
    if (std::string shown = textIn(*codeable, "text"); !shown.empty())
        return untagged(std::move(shown));
    const object* coding = firstCoding(codeable);
    if (!coding)
        return {};
    std::string shown = textIn(*coding, "display");
    return shown.empty() ? textIn(*coding, "code") : untagged(std::move(shown));
}

// A quantity's number as its measure keeps it, or null: absent, or in a
// unit the measure is not read in.
value numberIn(const object& observation, const loinc::Measure* measure) {
    const object* quantity = objectIn(observation, "valueQuantity");
    const value* number = quantity ? quantity->if_contains("value") : nullptr;
    if (!number || !number->is_number())
        return nullptr;
    // Without a measure there is no unit to convert to, so the number is passed on as written and
    // the caller must read the unit itself.
    if (!measure)
        return *number;
    // The coded unit is tried before the one written for people, which varies more in spelling.
    // With neither, the measure is asked with no unit at all.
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
    // The order matters: a number from either element wins over text, so a result that has both
    // stays a number.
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
    // Ten characters are a full date, fewer a month or a year; none has a time to convert.
    if (written.size() <= 10)
        return written;
    // The day can change here: "2024-05-01T23:30:00-02:00" becomes "2024-05-02T01:30:00". A time
    // that can't be read falls back to its written day.
    QDateTime at = QDateTime::fromString(QString::fromStdString(written), Qt::ISODateWithMs);
    if (!at.isValid())
        return written.substr(0, 10);
    return at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}

// The length tells year, month and day apart. A time keeps its written day, without the shift to
// UTC that serverTimeOf makes.
std::string firstDay(const std::string& written) {
    if (written.size() == 4)
        return written + "-01-01";
    if (written.size() == 7)
        return written + "-01";
    return written.substr(0, 10);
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
        // The first component with the code decides: if its number is absent or its unit is not
        // read, the result is null and later ones are not tried.
        if (coding && textIn(*coding, "code") == loinc)
            return numberIn(c.as_object(), loinc::measureOf(loinc));
    }
    return nullptr;
}

std::string statusCode(const object& resource, std::string_view key) {
    const object* coding = firstCoding(objectIn(resource, key));
    return coding ? textIn(*coding, "code") : std::string();
}

} // namespace zivazivu::standin::fhir
