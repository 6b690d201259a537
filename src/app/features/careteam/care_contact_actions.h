// The card's quick actions: call, write and open in maps. Each answers
// whether an address was handed to the system.
#pragma once

#include "models/care_contact.h"

#include <QString>
#include <QUrl>

namespace zivazivu {

// "tel:" and the phone's digits and "+" only.
QUrl telUri(const QString& phone);
// "mailto:" and the address percent-encoded as the path, so that "?", "&"
// or "#" in it add no header or body.
QUrl mailtoUri(const QString& email);

// No phone, or one without a digit: false.
bool callContact(const CareContact& contact);
bool emailContact(const CareContact& contact);
// The organization and the address, those not blank, joined by ", ".
bool openContactInMaps(const CareContact& contact);
// The text the maps search is given; empty when there is none.
QString mapsTextOf(const CareContact& contact);

} // namespace zivazivu
