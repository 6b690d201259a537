// A copy of the account holder's personal profile, so that the
// personal-information page has it when the server cannot be reached. It is
// kept in the account's own cache folder, in a file readable by the user
// alone: another user's copy reads as none, and a sign-out removes them.
#pragma once

#include "models/profile.h"

#include <QString>

#include <optional>

namespace zivazivu::ProfileCache {

// Where earlier versions kept the copy, in the plain preferences: removed
// at the first write or sign-out.
inline constexpr const char* kKey = "personal_profile_cache_v1";
inline constexpr const char* kOwnerKey = "personal_profile_cache_v1_uid";

// The account cache folder's name.
inline constexpr const char* kFolder = "personal_profile";

// Written for the signed-in user; without one nothing is written. Throws
// std::runtime_error when the copy cannot be written.
void save(const Profile& profile);
std::optional<Profile> read();
// Every account's copy: only the one signed in has a current copy.
void remove();

} // namespace zivazivu::ProfileCache
