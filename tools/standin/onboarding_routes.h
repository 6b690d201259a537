// The first-run questionnaire of the home page: whether it is still to be
// answered, and the answers, keyed by the caller's e-mail. The answers' goals
// become the person's home goals, the conditions, allergies and medications
// they name enter the person's record, and the home preferences are the
// answer.
#pragma once

#include "standin/json_store.h"
#include "standin/person_records.h"
#include "standin/router.h"

namespace zivazivu::standin {

class OnboardingRoutes {
public:
    explicit OnboardingRoutes(PersonRecords& records);
    // GET and POST /home/onboarding.
    void addRoutes(Router& router);

private:
    boost::json::object& entry(const http::Request& request);

    PersonRecords& m_records;
};

} // namespace zivazivu::standin
