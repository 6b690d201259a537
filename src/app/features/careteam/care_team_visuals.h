// How a care-contact kind looks everywhere (colour, icon, label), and a
// contact as its card draws it.
#pragma once

#include "models/care_contact.h"
#include "models/patient_profile.h"

#include <QColor>
#include <QList>
#include <QVariantList>
#include <QVariantMap>

namespace zivazivu {

// A kind outside the first seven of kCareKinds looks like "other".
QString careKindIcon(const QString& kind);
QColor careKindColor(const QString& kind);

// Whether a kind is a place (clinic, hospital, pharmacy) rather than a person.
bool isCarePlace(const QString& kind);

// {contact, id, kind, name, line, icon, color, phone, email, address, hours,
// people: [{id, name, firstName, colors, middleColor}], firstName}: the assigned people
// among `people`, in the account's order, at most six; firstName only when
// exactly one is assigned.
QVariantMap careContactView(const CareContact& contact, const QList<PatientProfile>& people = {});

// The active person's id, or nothing: what a new contact's form preselects.
QVariantList activePersonPreselection();

// {id, name, firstName, colors, middleColor} for each person, in the list's order.
QVariantList carePeopleView(const QList<PatientProfile>& people);

} // namespace zivazivu
