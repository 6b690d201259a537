// Two thin doors to the sign-in service for the pages.
#pragma once

#include "core/auth/firebase_auth_service.h"

namespace zivazivu::Session {

inline QCoro::Task<std::optional<QString>> readToken() {
    return FirebaseAuthService::instance().getAccessToken();
}

inline QCoro::Task<void> clear(std::source_location caller = std::source_location::current()) {
    return FirebaseAuthService::instance().signOut(caller);
}

} // namespace zivazivu::Session
