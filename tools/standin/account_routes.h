// The signed-in account's own endpoints: "/auth/me", "/profile", the
// preferences, the settings and the account deletion, keyed by the
// caller's e-mail. A deletion only marks the account, as the real server
// keeps it for 90 days; signing in again clears the mark.
#pragma once

#include "standin/json_store.h"
#include "standin/media_library.h"
#include "standin/router.h"

namespace zivazivu::standin {

class AccountRoutes {
public:
    AccountRoutes(JsonStore& store, const MediaLibrary& media);
    void addRoutes(Router& router);

private:
    // The caller's record, made empty for an account the seed does not know.
    boost::json::object& user(const http::Request& request);
    void nameFromProfile(const http::Request& request, const boost::json::object& profile);

    JsonStore& m_store;
    const MediaLibrary& m_media;
};

} // namespace zivazivu::standin
