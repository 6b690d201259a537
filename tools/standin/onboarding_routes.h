// The first-run questionnaire of the home page: whether it is still to be
// answered, and the answers, keyed by the caller's e-mail.
#pragma once

#include "standin/json_store.h"
#include "standin/router.h"

namespace zivazivu::standin {

class OnboardingRoutes {
public:
    explicit OnboardingRoutes(JsonStore& store);
    // GET and POST /home/onboarding.
    void addRoutes(Router& router);

private:
    boost::json::object& entry(const http::Request& request);

    JsonStore& m_store;
};

} // namespace zivazivu::standin
