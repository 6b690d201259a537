#include "standin/care_routes.h"

#include "standin/json_io.h"
#include "standin/person_scope.h"

namespace zivazivu::standin {

namespace {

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

QString nameOf(PersonRecords& records, qint64 id) {
    const boost::json::object* entry = person(records.store(), id);
    return entry ? textOf(*entry, "display_name") : QString::number(id);
}

boost::json::array& linksOf(PersonRecords& records, const http::Request& request) {
    return records.entries("family_links", records.accountOf(request));
}

void familyLinks(http::Exchange& exchange, PersonRecords& records) {
    respondJson(
        exchange, 200,
        {{"links", linksOf(records, exchange.request())}, {"suggested", boost::json::object()}});
}

void setParents(http::Exchange& exchange, const PathParams& params, PersonRecords& records) {
    const http::Request& request = exchange.request();
    bool ok = false;
    const qint64 child = params.value(QStringLiteral("id")).toLongLong(&ok);
    const boost::json::value* parents = requestObject(request).if_contains("parents");
    if (!ok || !parents || !parents->is_array())
        throw HttpError(422, {{"error", "invalid_parents"}});
    boost::json::array& links = linksOf(records, request);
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
    links = std::move(kept);
    familyLinks(exchange, records);
}

// The linked parents of the person, with the conditions of their record.
void familyHistory(http::Exchange& exchange, PersonRecords& records) {
    const http::Request& request = exchange.request();
    const qint64 person = records.personOf(request);
    boost::json::array relatives;
    for (const boost::json::value& link : linksOf(records, request)) {
        const boost::json::object& l = link.as_object();
        if (l.at("child_profile_id").to_number<qint64>() != person)
            continue;
        const qint64 parent = l.at("parent_profile_id").to_number<qint64>();
        relatives.push_back(
            {{"profile_id", parent},
             {"name", toJson(nameOf(records, parent))},
             {"relation", l.at("role")},
             {"conditions", records.entries("family_conditions", QString::number(parent))}});
    }
    const bool hasLinks = !relatives.empty();
    respondJson(exchange, 200, {{"has_links", hasLinks}, {"relatives", std::move(relatives)}});
}

} // namespace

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
