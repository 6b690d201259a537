/*
 * Lets QML start a contact's quick actions and shows an error notice when one does not go through.
 * Each method checks the variant's type before unpacking it; any other type answers false without
 * a notice, since the && stops before saidWhenNot.
 */
#include "features/careteam/care_team_actions_bridge.h"

#include "features/careteam/care_contact_actions.h"
#include "l10n/t.h"
#include "state/app_notice.h"

namespace zivazivu {
namespace {

// What the desktop could not hand to a program is said, not dropped.
bool saidWhenNot(bool opened, const QString& failure) {
    // The notice also covers a contact with no usable phone, email or place, as those actions
    // answer false for that too.
    if (!opened)
        AppNotice::instance().show(failure, AppNotice::Tone::Error);
    return opened;
}

} // namespace

bool CareContactActions::call(const QVariant& contact) const {
    return contact.metaType() == QMetaType::fromType<CareContact>() &&
           saidWhenNot(callContact(contact.value<CareContact>()), T()->ctsNuSePoateSuna());
}

bool CareContactActions::write(const QVariant& contact) const {
    return contact.metaType() == QMetaType::fromType<CareContact>() &&
           saidWhenNot(emailContact(contact.value<CareContact>()), T()->ctsNuSePoateScrie());
}

bool CareContactActions::showOnMap(const QVariant& contact) const {
    return contact.metaType() == QMetaType::fromType<CareContact>() &&
           saidWhenNot(openContactInMaps(contact.value<CareContact>()), T()->asNuSAPututDeschide());
}

} // namespace zivazivu

#include "moc_care_team_actions_bridge.cpp"
