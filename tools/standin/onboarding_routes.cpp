#include "standin/onboarding_routes.h"

#include "standin/caller.h"
#include "standin/json_io.h"

namespace zivazivu::standin {

OnboardingRoutes::OnboardingRoutes(JsonStore& store)
    : m_store(store) {}

boost::json::object& OnboardingRoutes::entry(const http::Request& request) {
    const Caller caller = requireCaller(request);
    boost::json::object& entries = objectAt(m_store["home_onboarding"]);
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
    router.add(
        "POST", QStringLiteral("/home/onboarding"),
        [this](http::Exchange& exchange, const PathParams&) {
            boost::json::object& stored = entry(exchange.request());
            stored["answers"] = requestObject(exchange.request());
            stored["pending"] = false;
            respondJson(exchange, 200, {{"layout", "default"}, {"cards", boost::json::array()}});
        });
}

} // namespace zivazivu::standin
