// The app-server writes and reads of the onboarding steps.
#pragma once

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QString>

#include <optional>

namespace zivazivu {

// PUT "/profile" with only the given keys, within 12 s; 200 and 201 are
// accepted, anything else fails with "Eroare profil [PUT]: ".
QCoro::Task<void> patchProfile(boost::json::object changes);
// patchProfile, then the account summary read again so that it shows the
// change.
QCoro::Task<void> saveProfileFields(boost::json::object changes);
// The account holder's stored sex ("gen"), none without a profile.
QCoro::Task<std::optional<QString>> readProfileGender();
// POST "/home/onboarding"; the home preferences it answers are not used.
QCoro::Task<void> submitQuestionnaire(boost::json::object answers);

} // namespace zivazivu
