// A copy of the account holder's personal profile in the preferences, so
// that the personal-information page has it when the server cannot be
// reached. It belongs to the user who wrote it: another user's copy reads
// as none, and a sign-out removes it.
#pragma once

#include "models/profile.h"

#include <optional>

namespace zivazivu::ProfileCache {

inline constexpr const char* kKey = "personal_profile_cache_v1";
inline constexpr const char* kOwnerKey = "personal_profile_cache_v1_uid";

// Written for the signed-in user; without one nothing is written.
void save(const Profile& profile);
std::optional<Profile> read();
void remove();

} // namespace zivazivu::ProfileCache
