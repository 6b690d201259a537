// The signed-in account's own endpoints: "/auth/me", "/profile", the
// preferences, the settings and the account deletion, keyed by the
// caller's e-mail.
#pragma once

#include "standin/json_store.h"
#include "standin/router.h"

namespace zivazivu::standin {

class AccountRoutes {
public:
    explicit AccountRoutes(JsonStore& store);
    void addRoutes(Router& router);

private:
    // The caller's record, made empty for an account the seed does not know.
    boost::json::object& user(const http::Request& request);
    void nameFromProfile(const http::Request& request, const boost::json::object& profile);

    JsonStore& m_store;
};

} // namespace zivazivu::standin
