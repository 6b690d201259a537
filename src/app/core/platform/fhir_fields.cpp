/*
 * Gives typed access to the elements of a FHIR resource held as JSON. The readers look an element
 * up through json::member, take a missing one as none, and report one of the wrong kind through
 * wrongKind. The pointers and references they return point into the parent object, which must
 * outlive them.
 */
#include "core/platform/fhir_fields.h"

#include <QRegularExpression>

namespace zivazivu::fhir {
namespace {

// Never returns, so the callers go on to use the value as the kind they have just checked.
[[noreturn]] void wrongKind(std::string_view key, const char* expected) {
    throw TypeFailure("FHIR element \"" + std::string(key) + "\" is not " + expected);
}

} // namespace

const Object* object(const Object& parent, std::string_view key) {
    const Value* value = json::member(parent, key);
    if (!value)
        return nullptr;
    if (!value->is_object())
        wrongKind(key, "an object");
    return &value->get_object();
}

const boost::json::array& array(const Object& parent, std::string_view key) {
    // One shared empty list, since the function returns a reference and needs something lasting to
    // refer to when the element is missing.
    static const boost::json::array empty;
    const Value* value = json::member(parent, key);
    if (!value)
        return empty;
    if (!value->is_array())
        wrongKind(key, "a list");
    return value->get_array();
}

const Object* first(const Object& parent, std::string_view key) {
    const boost::json::array& items = array(parent, key);
    if (items.empty())
        return nullptr;
    // Only the front item is checked; later items of another kind go unnoticed here.
    if (!items.front().is_object())
        wrongKind(key, "a list of objects");
    return &items.front().get_object();
}

std::optional<QString> string(const Object& parent, std::string_view key) {
    const Value* value = json::member(parent, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        wrongKind(key, "a text");
    return json::fromUtf8(value->get_string());
}

std::optional<QString> text(const Object& parent, std::string_view key) {
    return json::text(parent, key);
}

std::optional<double> number(const Object& parent, std::string_view key) {
    return json::optionalReal(parent, key);
}

std::optional<QString> textAt(const Object* parent, std::string_view a, std::string_view b) {
    if (!parent)
        return std::nullopt;
    const Object* inner = object(*parent, a);
    return inner ? text(*inner, b) : std::nullopt;
}

QString dateStart(const QString& fhirDate) {
    // "2019" becomes "2019-01-01" and "2019-05" becomes "2019-05-01"; "2019-13" fits neither
    // pattern and is returned as it came.
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    static const QRegularExpression month(QStringLiteral("^\\d{4}-(0[1-9]|1[0-2])$"));
    if (year.match(fhirDate).hasMatch())
        return fhirDate + QStringLiteral("-01-01");
    if (month.match(fhirDate).hasMatch())
        return fhirDate + QStringLiteral("-01");
    return fhirDate;
}

std::optional<QString> calendarDate(const std::optional<QString>& fhirDate) {
    if (!fhirDate)
        return std::nullopt;
    const QString complete = dateStart(*fhirDate);
    // The date is cut from the text without any time zone conversion: "2019-05-22T23:30:00Z" gives
    // "2019-05-22" wherever the user is.
    return complete.size() >= 10 ? complete.left(10) : complete;
}

} // namespace zivazivu::fhir
