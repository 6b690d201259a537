#include "standin/onboarding_routes.h"

#include "standin/caller.h"
#include "standin/home_routes.h"
#include "standin/json_io.h"

namespace zivazivu::standin {

OnboardingRoutes::OnboardingRoutes(PersonRecords& records)
    : m_records(records) {}

boost::json::object& OnboardingRoutes::entry(const http::Request& request) {
    const Caller caller = requireCaller(request);
    boost::json::object& entries = objectAt(m_records.store()["home_onboarding"]);
    // An account the seed does not know has its questionnaire still to answer.
    boost::json::value& slot = entries[toJson(caller.email.isEmpty() ? caller.uid : caller.email)];
    if (!slot.is_object())
        slot = boost::json::object{{"pending", true}};
    return slot.as_object();
}

void OnboardingRoutes::addRoutes(Router& router) {
    router.add("GET", QStringLiteral("/home/onboarding"),
               [this](http::Exchange& exchange, const PathParams&) {
                   const boost::json::object& stored = entry(exchange.request());
                   respondJson(exchange, 200, {{"pending", stored.at("pending")}});
               });
    router.add("POST", QStringLiteral("/home/onboarding"),
               [this](http::Exchange& exchange, const PathParams&) {
                   boost::json::object& stored = entry(exchange.request());
                   const boost::json::object answers = requestObject(exchange.request());
                   boost::json::object& preferences =
                       homePreferencesOf(m_records, exchange.request());
                   if (const boost::json::value* goals = answers.if_contains("goals");
                       goals && goals->is_array())
                       preferences["goals"] = *goals;
                   stored["answers"] = answers;
                   stored["pending"] = false;
                   respondJson(exchange, 200, preferences);
               });
}

} // namespace zivazivu::standin
