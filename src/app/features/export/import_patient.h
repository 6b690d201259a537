// Whom a bundle is about, set against the person whose record it would
// join: a stranger's diagnoses must not slip into a record unnoticed.
#pragma once

#include "models/patient_profile.h"

#include <boost/json.hpp>

#include <QStringList>

namespace zivazivu {

// Whom the bundle's Patients are, each name once and in the file's order.
// A Patient is someone other than the person when a birth date both give
// differs, or when neither name holds the other's words (letter case and
// diacritics aside); a nameless one goes by its birth date. A bundle
// without a readable Patient names nobody.
struct BundlePeople {
    QStringList names;
    QStringList strangers;
};

BundlePeople peopleOf(const boost::json::object& bundle, const PatientProfile& person);

} // namespace zivazivu
