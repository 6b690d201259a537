// The home layout of the day and the home preferences, kept per person:
// "home_layouts" holds each person's cards (those under "on_request" only
// come when the person asks for them with "show"), "home_preferences" the
// goals and each configurable card's choice. The three basics are fixed.
#pragma once

#include "standin/person_records.h"
#include "standin/router.h"

#include <boost/json.hpp>

namespace zivazivu::standin {

// The request person's preferences, created with the basics alone.
boost::json::object& homePreferencesOf(PersonRecords& records, const http::Request& request);
// Those preferences as the server answers them, their cards' labels and
// hints in the account's language.
boost::json::object homePreferencesView(PersonRecords& records, const http::Request& request);

// GET "/home/layout", GET and PUT "/home/preferences".
void addHomeRoutes(Router& router, PersonRecords& records);

} // namespace zivazivu::standin
