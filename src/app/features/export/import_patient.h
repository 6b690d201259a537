// Whom a bundle is about, set against the person whose record it would
// join: a stranger's diagnoses must not slip into a record unnoticed.
#pragma once

#include "models/patient_profile.h"

#include <boost/json.hpp>

namespace zivazivu {

// The bundle's Patient is someone other than `person`: a birth date both
// give that differs, or names of which neither holds the other's words
// (letter case and diacritics aside). A bundle without a readable Patient
// names nobody else.
bool namesAnotherPerson(const boost::json::object& bundle, const PatientProfile& person);
// The name the bundle's Patient is given; empty without one.
QString patientNameOf(const boost::json::object& bundle);

} // namespace zivazivu
