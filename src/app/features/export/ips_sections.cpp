/*
 * Turns a parsed FHIR bundle into the section tables and the patient line that the PDF prints.
 * ipsSections indexes the bundle's resources, takes the first Composition and resolves each
 * section entry's reference to a resource, which becomes a row built from the ips functions. The
 * small readers at the top share one policy: a missing or null member counts as absent, while
 * something other than an array or object where one is expected throws TypeFailure. The index and
 * the readers hand out plain pointers into the bundle, so it must stay alive and unchanged while
 * they are in use; the finished rows own their strings.
 */
#include "features/export/ips_sections.h"

#include "features/export/fhir_labels.h"
#include "l10n/t.h"
#include "models/json_fields.h"
#include "models/read_failure.h"

#include <QHash>

#include <charconv>

namespace zivazivu {

using boost::json::array;
using boost::json::object;
using boost::json::value;
using namespace Qt::StringLiterals;

namespace {

// An explicit JSON null counts as absent, so callers have a single case to test.
const value* present(const object& map, std::string_view key) {
    const value* found = map.if_contains(key);
    return found && !found->is_null() ? found : nullptr;
}

const array* arrayAt(const object& map, std::string_view key) {
    const value* found = present(map, key);
    if (!found)
        return nullptr;
    if (!found->is_array())
        throw TypeFailure("IPS: \"" + std::string(key) + "\" is not an array");
    return &found->get_array();
}

// A null element gives nullptr, which callers skip, and is not a failure. `what` only names the
// element in the error message.
const object* asObject(const value& element, std::string_view what) {
    if (element.is_null())
        return nullptr;
    if (!element.is_object())
        throw TypeFailure("IPS: " + std::string(what) + " is not an object");
    return &element.get_object();
}

const object* objectAt(const object& map, std::string_view key) {
    const value* found = present(map, key);
    return found ? asObject(*found, key) : nullptr;
}

QString textAt(const object& map, std::string_view key) {
    const value* found = present(map, key);
    return found ? json::textForm(*found) : QString();
}

// FHIR's JSON writes a decimal as it was entered: 72 stays 72, 72.0 keeps
// its fraction.
QString numberText(const value& number) {
    if (!number.is_double())
        return json::textForm(number);
    // to_chars without a precision writes the shortest text that reads back as the same double, so
    // 5.6 stays "5.6"; 32 bytes hold the longest such text.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number.get_double());
    QString text = QString::fromLatin1(buffer, error == std::errc() ? end - buffer : 0);
    // A double 72.0 comes out as "72" and gets its ".0" back here. Text with an exponent, and the
    // "n" of "inf" or "nan", is left alone.
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n'))
        text += QStringLiteral(".0");
    return text;
}

// Cuts a FHIR date-time to its date: "2024-03-05T08:30:00Z" gives "2024-03-05". A partial date
// such as "2024-03" is shorter than ten characters and stays whole.
QString firstTen(const QString& text) {
    return text.left(10);
}

// The first coding member with a value, as text.
QString firstCoding(const object* element, std::string_view key) {
    if (!element)
        return {};
    const array* codings = arrayAt(*element, "coding");
    if (!codings)
        return {};
    // Codings without the asked member are passed over, so the display and the code of one element
    // may come from different codings.
    for (const value& element : *codings) {
        const object* coding = asObject(element, "a coding");
        if (coding && present(*coding, key))
            return textAt(*coding, key);
    }
    return {};
}

// Every resource by "Type/id", and by the entry's "fullUrl", which is how
// IPS documents ("urn:uuid:...") reference their entries.
class ResourceIndex {
public:
    // Entries without a resource are left out. When two entries share a key, the later one
    // replaces the earlier in the hash, whereas first() still returns the earlier.
    explicit ResourceIndex(const object& bundle) {
        const array* entries = arrayAt(bundle, "entry");
        if (!entries)
            return;
        for (const value& element : *entries) {
            const object* entry = asObject(element, "an entry");
            const object* resource = entry ? objectAt(*entry, "resource") : nullptr;
            if (!resource)
                continue;
            m_ordered.push_back(resource);
            // A resource without an id can be found only through its entry's fullUrl.
            if (present(*resource, "id"))
                m_byKey.insert(textAt(*resource, "resourceType") + u'/' + textAt(*resource, "id"),
                               resource);
            if (present(*entry, "fullUrl"))
                m_byKey.insert(textAt(*entry, "fullUrl"), resource);
        }
    }

    // The reference must equal a key character for character; an unknown one gives nullptr, the
    // hash's default for a pointer.
    const object* find(const QString& reference) const { return m_byKey.value(reference); }

    const object* first(std::string_view type) const {
        for (const object* resource : m_ordered)
            if (textAt(*resource, "resourceType") == QLatin1StringView(type))
                return resource;
        return nullptr;
    }

private:
    QHash<QString, const object*> m_byKey;
    // Keeps bundle order, which the hash does not, so that first() is well defined.
    std::vector<const object*> m_ordered;
};

// A result's first reference range, "(4–5.6)", "(≥ 4)" or its text; empty
// without one.
QString rangeOf(const object& observation) {
    const array* ranges = arrayAt(observation, "referenceRange");
    const object* range =
        ranges && !ranges->empty() ? asObject(ranges->front(), "a range") : nullptr;
    if (!range)
        return {};
    // The bound's number without its unit; empty when the side or its value is absent.
    const auto bound = [range](std::string_view side) {
        const object* quantity = objectAt(*range, side);
        const value* number = quantity ? present(*quantity, "value") : nullptr;
        return number ? numberText(*number) : QString();
    };
    const QString low = bound("low");
    const QString high = bound("high");
    // The range's own text is only a fallback: one numeric bound is enough to replace it.
    QString shown = textAt(*range, "text");
    if (!low.isEmpty() && !high.isEmpty())
        shown = low + u'\u2013' + high;
    else if (!low.isEmpty())
        shown = u"\u2265 "_s + low;
    else if (!high.isEmpty())
        shown = u"\u2264 "_s + high;
    return shown.isEmpty() ? QString() : u'(' + shown + u')';
}

// The cells follow the headers set in ipsSections: name, code, date, then a value for an
// Observation or a status for the rest.
std::array<QString, 4> rowOf(const object& resource) {
    const QString type = textAt(resource, "resourceType");
    if (type == u"Observation") {
        const object* element = objectAt(resource, "code");
        // Trimming removes the joining space when the value or the range is empty; with both, the
        // cell reads like "5.2 mmol/L (4–5.6)".
        const QString shown = (ips::value(resource) + u' ' + rangeOf(resource)).trimmed();
        return {ipsObservationName(ips::code(element), ips::text(element)), ips::code(element),
                ips::when(resource), shown};
    }
    if (type == u"MedicationStatement" || type == u"Immunization") {
        const object* element = objectAt(
            resource, type == u"Immunization" ? "vaccineCode" : "medicationCodeableConcept");
        return {ips::text(element), ips::code(element), ips::when(resource),
                fhirStatusLabel(type, textAt(resource, "status"))};
    }
    // Any other type takes its status from the first code in clinicalStatus, a coded element,
    // where the branch above reads a plain string.
    const object* element = objectAt(resource, "code");
    return {ips::text(element), ips::code(element), ips::when(resource),
            fhirStatusLabel(type, ips::code(objectAt(resource, "clinicalStatus")))};
}

} // namespace

namespace ips {

// Prefers the element's own text, then the first display among its codings, then the first code,
// so a cell stays empty only when none of them has content.
QString text(const object* element) {
    if (!element)
        return {};
    if (present(*element, "text"))
        return textAt(*element, "text");
    const QString display = firstCoding(element, "display");
    return display.isEmpty() ? firstCoding(element, "code") : display;
}

QString code(const object* element) {
    return firstCoding(element, "code");
}

QString when(const object& resource) {
    // The order is the priority: dates of the event itself come before recordedDate and issued,
    // which tell when it was written down or released.
    for (const char* key :
         {"effectiveDateTime", "onsetDateTime", "occurrenceDateTime", "recordedDate", "issued"})
        if (present(resource, key))
            return firstTen(textAt(resource, key));
    // Periods count only when none of the single dates is present, and onsetPeriod only when
    // effectivePeriod is missing or null. The end of a period is not shown.
    const object* period = objectAt(resource, "effectivePeriod");
    if (!present(resource, "effectivePeriod"))
        period = objectAt(resource, "onsetPeriod");
    return period ? firstTen(textAt(*period, "start")) : QString();
}

// Tries the quantity, the string, the coded value and then the components. A component has the
// same value members as an Observation, so the function calls itself on each: 120 mmHg and 80 mmHg
// give "120 mmHg / 80 mmHg".
QString value(const object& observation) {
    // A quantity without a value does not end the search; the other forms are still tried.
    if (const object* quantity = objectAt(observation, "valueQuantity");
        quantity && present(*quantity, "value")) {
        QString unit = textAt(*quantity, "unit");
        // The coded unit stands in only when the readable one is absent. With neither, the trim
        // below leaves the bare number.
        if (!present(*quantity, "unit"))
            unit = textAt(*quantity, "code");
        return (numberText(*present(*quantity, "value")) + u' ' + unit).trimmed();
    }
    if (present(observation, "valueString"))
        return textAt(observation, "valueString");
    if (const object* element = objectAt(observation, "valueCodeableConcept"))
        return text(element);
    const array* components = arrayAt(observation, "component");
    if (!components)
        return {};
    QStringList parts;
    // The type is spelled out because inside this namespace plain `value` names the function.
    for (const boost::json::value& element : *components) {
        const object* component = asObject(element, "a component");
        const QString part = component ? value(*component) : QString();
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(" / "));
}

} // namespace ips

std::vector<IpsSectionRows> ipsSections(const object& bundle) {
    const ResourceIndex index(bundle);
    // Without a Composition, or without sections in it, the result is an empty list and not a
    // failure.
    const object* composition = index.first("Composition");
    std::vector<IpsSectionRows> sections;
    const array* list = composition ? arrayAt(*composition, "section") : nullptr;
    if (!list)
        return sections;
    const auto t = T();
    for (const value& element : *list) {
        const object* section = asObject(element, "a section");
        if (!section)
            continue;
        // A section the summary names by its code is titled in the reader's
        // language.
        IpsSectionRows rows{
            ipsSectionTitle(ips::code(objectAt(*section, "code")), textAt(*section, "title")),
            {t->srpDenumire(), t->ipCod(), t->ipData(), t->cdStatus()},
            {}};
        // One Observation among the resolved entries is enough to head the fourth column as a
        // value instead of a status.
        bool observed = false;
        if (const array* entries = arrayAt(*section, "entry")) {
            for (const value& reference : *entries) {
                const object* holder = asObject(reference, "a section entry");
                const object* resource = holder && present(*holder, "reference")
                                             ? index.find(textAt(*holder, "reference"))
                                             : nullptr;
                if (!resource)
                    continue;
                observed = observed || textAt(*resource, "resourceType") == u"Observation";
                rows.rows.push_back(rowOf(*resource));
            }
        }
        if (observed)
            rows.headers[3] = t->ipValoare();
        // A section with no rows is kept, and the PDF prints a note under its title.
        sections.push_back(std::move(rows));
    }
    return sections;
}

QString ipsPatientLine(const object& bundle) {
    // The index is a temporary, but the pointer it returns leads into the bundle and stays valid
    // after it is gone.
    const object* patient = ResourceIndex(bundle).first("Patient");
    if (!patient)
        return {};
    const array* names = arrayAt(*patient, "name");
    const object* name = names && !names->empty() ? asObject(names->front(), "a name") : nullptr;
    QString line;
    if (name && present(*name, "text")) {
        line = textAt(*name, "text");
    } else if (name) {
        QStringList parts;
        if (const array* given = arrayAt(*name, "given"))
            for (const value& part : *given)
                parts.append(json::textForm(part));
        // A missing family name adds an empty part, and the trim drops the space it leaves behind.
        parts.append(textAt(*name, "family"));
        line = parts.join(u' ').trimmed();
    }
    // Nothing is put between name and birth date here, so the translated text has to bring its own
    // separator. The date is passed as the bundle writes it.
    if (present(*patient, "birthDate"))
        line += T()->ipNascut(textAt(*patient, "birthDate"));
    return line;
}

} // namespace zivazivu
