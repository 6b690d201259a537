/*
 * Reads the server's summary of a condition in two independent parts: the written text under "ai"
 * and the facts under "structured". Either may be missing, which leaves its fields at their
 * defaults. Several values are read and then dropped, so malformed data in them can still fail the
 * whole summary.
 */
#include "models/condition_summary.h"

#include "models/condition_entry.h"

namespace zivazivu {

namespace {

using json::NonObjects;

ConditionAiSummary aiFrom(const json::Object& o) {
    ConditionAiSummary ai;
    ai.summary = json::text(o, "summary", QString());
    for (const json::Object* h : json::objects(o, "highlights", NonObjects::Skip))
        ai.highlights.push_back({json::text(*h, "label", QString()),
                                 json::text(*h, "value", QString()),
                                 json::conditionDate(*h, "date")});
    // An absent list gives no steps, but a member of another type fails the summary, unlike stray
    // highlights, which are skipped.
    if (const json::Value* steps = json::member(o, "next_steps")) {
        if (!steps->is_array())
            throw TypeFailure("\"next_steps\" is not a list");
        for (const json::Value& step : steps->get_array())
            ai.nextSteps.append(json::textForm(step));
    }
    ai.stale = json::flag(o, "stale");
    ai.disclaimer = json::text(o, "disclaimer");
    json::optionalInteger(o, "documents_used");
    return ai;
}

// Reads the numbers for their type check alone; the caller keeps just a count of the labs.
void checkLab(const json::Object& lab) {
    for (const char* key : {"value", "ref_low", "ref_high"})
        json::optionalReal(lab, key);
}

} // namespace

ConditionSummary ConditionSummary::fromJson(const json::Object& o) {
    ConditionSummary s;
    if (const json::Value* ai = json::member(o, "ai"); ai && ai->is_object())
        s.ai = aiFrom(ai->get_object());
    s.error = json::text(o, "error");

    const json::Object structured = json::objectMember(o, "structured");
    for (const json::Object* d : json::objects(structured, "documents", NonObjects::Skip))
        s.documents.push_back({json::optionalInteger(*d, "id").value_or(0),
                               json::text(*d, "title", QString()), json::text(*d, "type"),
                               json::conditionDate(*d, "date")});
    // Counts the objects in the list: three labs and a stray string give 3. The total below is the
    // server's own figure.
    for (const json::Object* lab :
         json::objects(structured, "labs_out_of_range", NonObjects::Skip)) {
        checkLab(*lab);
        ++s.labsOutOfRange;
    }
    s.labsTotal = json::optionalInteger(structured, "labs_total").value_or(0);
    if (const json::Value* next = json::member(structured, "next_event");
        next && next->is_object()) {
        const json::Object& event = next->get_object();
        json::optionalInteger(event, "id");
        // An event is kept only with a readable date, since SummaryEvent has no way to say that
        // its date is unknown.
        if (const std::optional<QDateTime> date = json::conditionDateTime(event, "date"))
            s.nextEvent = SummaryEvent{json::text(event, "title", QString()), *date};
    }
    // Parsed for its checks and then dropped, so a pregnancy block without a readable due date
    // fails the summary.
    if (const json::Value* p = json::member(structured, "pregnancy"); p && p->is_object())
        PregnancyInfo::fromJson(p->get_object());
    // Null counts are passed over; the others must convert to whole numbers, though none is kept.
    for (const auto& [key, count] : json::objectMember(structured, "counts"))
        if (!count.is_null())
            json::truncatedInteger(count, key);
    return s;
}

} // namespace zivazivu
