// How the platform record marks the application's own entries and carries
// what FHIR has no element for: identifiers under "urn:zivazivu:tamsel:"
// and the kind, and extensions under the makers' "tamsel-" definitions.
#pragma once

#include "core/platform/fhir_fields.h"

#include <QString>

#include <map>
#include <optional>
#include <string>

namespace zivazivu::platform {

using fhir::Object;
using fhir::Value;

// "urn:zivazivu:tamsel:" + kind.
QString identifierSystem(const char* kind);
// The makers' canonical address + "/fhir/StructureDefinition/tamsel-" + kind.
QString extensionUrl(const char* kind);

// The value of the first identifier of the system, read as a decimal
// integer; none when there is none or it is no integer.
std::optional<qint64> localId(const Object& resource, const QString& system);
// The part before the first ":" of an identifier value, as an integer.
std::optional<qint64> leadingInteger(const QString& value);
// A negative id, fixed for the type and id, for an entry from elsewhere.
qint64 externalId(const QString& resourceType, const QString& resourceId);

using Extension = std::map<std::string, Value>;
// The nested values of the extensions with the url: valueString, else
// valueDecimal, else valueInteger; the outer valueString as "value".
Extension ext(const Object& resource, const QString& url);
// The nested values with the url under the given value element names, in
// order of preference (none when the item has none of them).
Extension nestedValues(const Object& resource, const QString& url,
                       std::initializer_list<std::string_view> elements);

// The member of an extension's values; none when absent or null.
const Value* extValue(const Extension& values, const std::string& key);

// The code systems that say what a resource is.
inline constexpr QLatin1String kLoinc{"http://loinc.org"};
inline constexpr QLatin1String kSnomed{"http://snomed.info/sct"};

// The code of the first coding of the system, or of none, that `known`
// accepts, wherever it stands among the concept's codings; none else.
std::optional<QString> knownCode(const Object* codeable, QLatin1String system,
                                 bool (*known)(const QString& code));

// A CodeableConcept's "text", else the first coding's display, else the
// first coding's code; empty text for none.
QString conceptText(const Object* codeable);
// A MedicationStatement "status" as the application's status.
QString statusFromFhir(const std::optional<QString>& status);
// The platform document id of the first "DocumentReference/" of derivedFrom.
std::optional<QString> derivedDocument(const Object& resource);

} // namespace zivazivu::platform
