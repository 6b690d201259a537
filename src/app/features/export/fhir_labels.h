// The words the import preview and the summary's PDF show for FHIR codes:
// kinds of resource, statuses, the summary's sections and the measures it
// knows, in the current language. A code without a word of its own is shown as it is.
#pragma once

#include <QString>

#include <optional>

namespace zivazivu {

// The kind and reason words of the import preview; a missing reason is
// "sărit".
QString importKindLabel(const QString& kind);
QString importReasonLabel(const std::optional<QString>& reason);

// "Observation" → "Observation" in the current language; the record's kind
// words where a kind matches.
QString fhirResourceLabel(const QString& resourceType);
// A status code of the resource type: a clinical or verification status of
// a condition or allergy, or the status of a medication statement or an
// immunization.
QString fhirStatusLabel(const QString& resourceType, const QString& code);
// The title of a summary section by its LOINC code, else `title`.
QString ipsSectionTitle(const QString& loincCode, const QString& title);
// A vital sign or body measure the record knows by its LOINC code is named in
// the current language ("Blood pressure panel" → "Tensiune arterială"); any
// other observation keeps its own name.
QString ipsObservationName(const QString& loincCode, const QString& name);

} // namespace zivazivu
