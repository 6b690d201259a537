// One person as the family views draw it: names, labels, colours and the
// summary's health status, in a map a view can bind to.
#pragma once

#include "models/patient_profile.h"

#include <QVariantList>
#include <QVariantMap>

namespace zivazivu {

class ActiveProfileState;

QVariantMap personView(const PatientProfile& person, const ActiveProfileState& state);
QVariantList peopleView(const ActiveProfileState& state);

} // namespace zivazivu
