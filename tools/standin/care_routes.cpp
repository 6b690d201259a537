/*
 * Serves the care team and the family of an account: who is whose parent, and which conditions run
 * among a person's relatives. The links are one array per account, each entry naming a child, a
 * parent and a role, and the family handlers all reach it through linksOf. Setting parents
 * rewrites that array and answers with the same reply as reading it. The family history walks the
 * links upward from the person and picks each relative's conditions out of that relative's own
 * record.
 */
#include "standin/care_routes.h"

#include "standin/json_io.h"
#include "standin/person_scope.h"

#include <algorithm>

namespace zivazivu::standin {

namespace {

// Filters only when the query says "scope=profile"; otherwise every contact passes. Under that
// scope a contact without a "profile_ids" array belongs to nobody, while one with [3, 5] passes
// for person 5.
bool assignedToThePerson(const boost::json::object& contact, const http::Request& request,
                         PersonRecords& records) {
    if (queryValue(request, QStringLiteral("scope")) != u"profile")
        return true;
    const qint64 person = records.personOf(request);
    const boost::json::value* ids = contact.if_contains("profile_ids");
    if (!ids || !ids->is_array())
        return false;
    for (const boost::json::value& id : ids->as_array()) {
        if (id.is_number() && id.to_number<qint64>() == person)
            return true;
    }
    return false;
}

// Falls back to the id as text, so a link to a person who has no entry still gets a readable name,
// such as "12".
QString nameOf(PersonRecords& records, qint64 id) {
    const boost::json::object* entry = person(records.store(), id);
    return entry ? textOf(*entry, "display_name") : QString::number(id);
}

// The reference leads to the stored array itself: assigning to it, as setParents does, changes the
// account's links.
boost::json::array& linksOf(PersonRecords& records, const http::Request& request) {
    return records.entries("family_links", records.accountOf(request));
}

// The account's people that no link names as the person's parents yet get
// the account's "parent" people suggested, as the server does from the
// relations the account holder chose.
boost::json::object suggestions(PersonRecords& records, const http::Request& request) {
    const PersonScope scope = personScope(records.store(), request);
    const boost::json::array& links = linksOf(records, request);
    boost::json::array parents;
    // The first pass has to finish before suggestions are made, since a "parent" may be listed
    // after the child. With people 1 (primary) and 2 (relation "parent") and no links, the result
    // is {"1": [2]}.
    std::vector<qint64> people;
    for (const boost::json::value& id : scope.account->at("profiles").as_array()) {
        people.push_back(id.to_number<qint64>());
        const boost::json::object* entry = person(records.store(), people.back());
        if (entry && textOf(*entry, "relation") == u"parent")
            parents.push_back(people.back());
    }
    boost::json::object suggested;
    for (qint64 child : people) {
        const bool linked = std::any_of(links.begin(), links.end(), [child](const auto& link) {
            return link.as_object().at("child_profile_id").template to_number<qint64>() == child;
        });
        const boost::json::object* entry = person(records.store(), child);
        // Only a primary person without a single parent link gets a suggestion; one link is enough
        // to end it, even if other parents are still unlinked.
        if (!linked && entry && entry->if_contains("is_primary") &&
            entry->at("is_primary") == true && !parents.empty())
            suggested[std::to_string(child)] = parents;
    }
    return suggested;
}

void familyLinks(http::Exchange& exchange, PersonRecords& records) {
    respondJson(exchange, 200,
                {{"links", linksOf(records, exchange.request())},
                 {"suggested", suggestions(records, exchange.request())}});
}

// Replaces all parents of one child and leaves the links of other children as they are. An empty
// "parents" array therefore removes the child's links.
void setParents(http::Exchange& exchange, const PathParams& params, PersonRecords& records) {
    const http::Request& request = exchange.request();
    bool ok = false;
    const qint64 child = params.value(QStringLiteral("id")).toLongLong(&ok);
    // Kept by name: the parents point into it.
    const boost::json::object body = requestObject(request);
    const boost::json::value* parents = body.if_contains("parents");
    if (!ok || !parents || !parents->is_array())
        throw HttpError(422, {{"error", "invalid_parents"}});
    boost::json::array& links = linksOf(records, request);
    // The new list is built apart from the stored one, so a malformed parent further down throws
    // 422 before anything has changed.
    boost::json::array kept;
    for (const boost::json::value& link : links) {
        if (link.as_object().at("child_profile_id").to_number<qint64>() != child)
            kept.push_back(link);
    }
    for (const boost::json::value& parent : parents->as_array()) {
        const boost::json::value* id =
            parent.is_object() ? parent.as_object().if_contains("profile_id") : nullptr;
        if (!id || !id->is_number())
            throw HttpError(422, {{"error", "invalid_parents"}});
        kept.push_back({{"child_profile_id", child},
                        {"parent_profile_id", id->to_number<qint64>()},
                        {"role", toJson(textOf(parent.as_object(), "role"))}});
    }
    // The stored links change here in one step, and familyLinks then reads them again, so the
    // reply already shows the new parents and suggestions.
    links = std::move(kept);
    familyLinks(exchange, records);
}

// A relative's conditions as the family history lists them: by name, code
// and year only, from the relative's own record.
boost::json::array conditionsOf(JsonStore& store, qint64 relative) {
    boost::json::array conditions;
    // Records are keyed by the person's id as text. Looking the key up with if_contains adds no
    // entry for a relative without a record, who simply gets an empty list.
    const boost::json::value* lists =
        store["record"].as_object().if_contains(std::to_string(relative));
    const boost::json::value* diseases =
        lists && lists->is_object() ? lists->as_object().if_contains("diseases") : nullptr;
    if (!diseases || !diseases->is_array())
        return conditions;
    for (const boost::json::value& disease : diseases->as_array()) {
        const boost::json::object& d = disease.as_object();
        const QString onset = textOf(d, "onset_date");
        bool dated = false;
        // The year is the first four characters of the onset date: "2009-04-12" gives 2009, while
        // an empty or unreadable date leaves `dated` false and the year null.
        const int year = onset.left(4).toInt(&dated);
        const boost::json::value* code = d.if_contains("icd10_code");
        conditions.push_back({{"name", toJson(textOf(d, "name"))},
                              {"icd10_code", code ? *code : boost::json::value(nullptr)},
                              {"onset_year", dated ? boost::json::value(year) : nullptr}});
    }
    return conditions;
}

// Appends the parents of `child` and, on the first level, calls itself once for each of them with
// `grand` set. If 1 has parent 2 and 2 has parent 3, then 2 is listed under the role of its link
// and 3 as "grandparent", directly after 2.
void addParentsOf(PersonRecords& records, const http::Request& request, qint64 child, bool grand,
                  boost::json::array& relatives) {
    for (const boost::json::value& link : linksOf(records, request)) {
        const boost::json::object& l = link.as_object();
        if (l.at("child_profile_id").to_number<qint64>() != child)
            continue;
        const qint64 parent = l.at("parent_profile_id").to_number<qint64>();
        relatives.push_back({{"profile_id", parent},
                             {"name", toJson(nameOf(records, parent))},
                             {"relation", grand ? boost::json::value("grandparent") : l.at("role")},
                             {"conditions", conditionsOf(records.store(), parent)}});
        // This check stops the walk at two generations, and it also makes the recursion end when
        // links form a circle.
        if (!grand)
            addParentsOf(records, request, parent, true, relatives);
    }
}

// The linked parents of the person and theirs, with the conditions of
// their records.
void familyHistory(http::Exchange& exchange, PersonRecords& records) {
    const http::Request& request = exchange.request();
    boost::json::array relatives;
    addParentsOf(records, request, records.personOf(request), false, relatives);
    // Settled before the list is moved into the reply, as a moved-from array no longer tells
    // whether there were relatives.
    const bool hasLinks = !relatives.empty();
    respondJson(exchange, 200, {{"has_links", hasLinks}, {"relatives", std::move(relatives)}});
}

} // namespace

// The handlers keep `records` by reference, so it has to outlive the router they are added to.
void addCareRoutes(Router& router, PersonRecords& records) {
    addCollectionRoutes(
        router, records,
        {"care_team", QStringLiteral("/care-team"), true, {}, "PATCH", assignedToThePerson});
    router.add("GET", QStringLiteral("/family/links"),
               [&records](http::Exchange& exchange, const PathParams&) {
                   familyLinks(exchange, records);
               });
    router.add("PUT", QStringLiteral("/family/links/{id}"),
               [&records](http::Exchange& exchange, const PathParams& params) {
                   setParents(exchange, params, records);
               });
    router.add("GET", QStringLiteral("/history/family-history"),
               [&records](http::Exchange& exchange, const PathParams&) {
                   familyHistory(exchange, records);
               });
}

} // namespace zivazivu::standin
