// Removes, once per machine, what an older sign-in left behind: its keys in
// the preferences and in the secure key store, and its signed-in user.
#pragma once

#include <QCoroTask>

namespace zivazivu {

class PreferencesStore;
class SecureStore;

inline constexpr const char* kAuthMigrationFlag = "auth_migration_v2_done";

// A failure of a removal or of the sign-out ends the run before the flag is
// set, so that the next start tries again; secure-store failures are ignored.
QCoro::Task<void> runAuthMigration(PreferencesStore& preferences, SecureStore* secure);

} // namespace zivazivu
