// Reading FHIR resources as the platform sends them: an absent or null
// element reads as none and an absent list as empty; an element of another
// kind than FHIR gives it throws TypeFailure, so that a malformed resource
// fails its whole list.
#pragma once

#include "models/json_fields.h"

#include <QString>

#include <optional>
#include <string_view>

namespace zivazivu::fhir {

using json::Object;
using json::Value;

const Object* object(const Object& parent, std::string_view key);
const boost::json::array& array(const Object& parent, std::string_view key);
// The first item of a list, which must be an object; none for an empty list.
const Object* first(const Object& parent, std::string_view key);
// A FHIR string element: a JSON string or none.
std::optional<QString> string(const Object& parent, std::string_view key);
// Any element in its text form, or none.
std::optional<QString> text(const Object& parent, std::string_view key);
std::optional<double> number(const Object& parent, std::string_view key);
// The element at a path of objects ("code", "text").
std::optional<QString> textAt(const Object* parent, std::string_view a, std::string_view b);

// A FHIR date of any precision ("2019", "2019-05", "2019-05-22", or a
// date-time) with a missing month or day filled in as the first of the period.
QString dateStart(const QString& fhirDate);
// The calendar date of a FHIR date or date-time: its first ten characters
// once completed; none for none.
std::optional<QString> calendarDate(const std::optional<QString>& fhirDate);

} // namespace zivazivu::fhir
