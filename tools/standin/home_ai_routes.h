// The assistant's home cards on the app server, built from the person's
// record: the question of the day (the latest symptom, or whether a
// medication for its condition helps), the links the server proposes
// between entries and the condition their title names, and the facts learned
// from earlier answers. Answers and decisions are kept under
// "assistant"."home"; an accepted link links the entry in the record.
// "/analysis/insights" lists observations computed from the same record,
// then those the seed wrote for the person, and refuses (403) a person the
// seed lists under "insights_refused".
#pragma once

#include "standin/person_records.h"
#include "standin/router.h"

#include <boost/json.hpp>

namespace zivazivu::standin {

// The layout entries "ai_question", "ai_links" and "ai_learned", each
// {id, data}, for the request's person.
boost::json::array homeAiWidgets(PersonRecords& records, const http::Request& request);
// The request's person's question of the day, the one "ai_question" asks and
// its answer route takes; empty without a symptom to ask about.
boost::json::object homeQuestion(PersonRecords& records, const http::Request& request);

void addHomeAiRoutes(Router& router, PersonRecords& records);

} // namespace zivazivu::standin
