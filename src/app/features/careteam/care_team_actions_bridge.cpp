#include "features/careteam/care_team_actions_bridge.h"

#include "features/careteam/care_contact_actions.h"

namespace zivazivu {

bool CareContactActions::call(const QVariant& contact) const {
    return contact.metaType() == QMetaType::fromType<CareContact>() &&
           callContact(contact.value<CareContact>());
}

bool CareContactActions::write(const QVariant& contact) const {
    return contact.metaType() == QMetaType::fromType<CareContact>() &&
           emailContact(contact.value<CareContact>());
}

bool CareContactActions::showOnMap(const QVariant& contact) const {
    return contact.metaType() == QMetaType::fromType<CareContact>() &&
           openContactInMaps(contact.value<CareContact>());
}

} // namespace zivazivu

#include "moc_care_team_actions_bridge.cpp"
