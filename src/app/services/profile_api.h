// The account holder's personal information on the app server ("/profile").
#pragma once

#include "models/profile.h"

#include <QCoroTask>

#include <optional>

namespace zivazivu {

class ProfileApi {
public:
    ProfileApi() = delete;

    // None when the account has no personal record yet (404).
    static QCoro::Task<std::optional<Profile>> getMe();
    // The server's view after the write.
    static QCoro::Task<Profile> save(Profile profile);
    // Changes only the given keys ("prenume", "nume", "data_nasterii", "gen",
    // "avatar_media_id").
    static QCoro::Task<Profile> patch(boost::json::object changes);
};

} // namespace zivazivu
