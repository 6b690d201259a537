// Whether pregnancy is a kind of condition that fits a person: it does
// unless the person's gender names a man.
#pragma once

#include "models/patient_profile.h"

#include <QString>

#include <optional>

namespace zivazivu {

class ActiveProfileState;

// True for "masculin", "male", "m", "barbat", "bărbat", "man" and "b",
// trimmed and lower-cased; false for any other text and for none.
bool isMaleGender(const std::optional<QString>& gender);
bool pregnancyRelevant(const std::optional<QString>& gender);
// True without a person.
bool pregnancyRelevantFor(const std::optional<PatientProfile>& person);
// The active person's; a null state means the shared instance.
bool pregnancyRelevantForActive(const ActiveProfileState* state = nullptr);

} // namespace zivazivu
