/*
 * Reads the family tree's parent links and the family history of the active person, and answers
 * simple questions about both. History nests three levels, from the history to its relatives to
 * their conditions, and a list entry that isn't an object fails the whole reading at any level.
 * Nothing is cached, so the queries scan the lists at each call.
 */
#include "models/family_tree.h"

#include "models/json_typed_fields.h"
#include "models/model_list.h"

#include <algorithm>

namespace zivazivu {

namespace {

// The key serves the failure messages; it is the name of the outer member, not the child whose
// list is being read.
std::vector<qint64> ids(const boost::json::value& list, std::string_view key) {
    if (!list.is_array())
        throw TypeFailure(QStringLiteral("\"%1\" is not a list")
                              .arg(QString::fromUtf8(key.data(), key.size()))
                              .toStdString());
    std::vector<qint64> result;
    for (const boost::json::value& id : list.get_array())
        result.push_back(json::truncatedInteger(id, key));
    return result;
}

} // namespace

FamilyCondition FamilyCondition::fromJson(const boost::json::object& map) {
    return {
        .name = json::text(map, "name", {}),
        .icd10Code = json::optionalString(map, "icd10_code"),
        .onsetYear = json::optionalInteger(map, "onset_year"),
    };
}

// The relative's "profile_id" is required although it isn't kept: without a valid one the reading
// fails.
FamilyRelative FamilyRelative::fromJson(const boost::json::object& map) {
    (void)json::integer(map, "profile_id");
    return {
        .name = json::text(map, "name", {}),
        .relation = json::text(map, "relation", {}),
        .conditions = json::listOf<FamilyCondition>(map, "conditions", json::NonObjects::Fail),
    };
}

FamilyHistory FamilyHistory::fromJson(const boost::json::object& map) {
    return {
        .hasLinks = json::flag(map, "has_links"),
        .relatives = json::listOf<FamilyRelative>(map, "relatives", json::NonObjects::Fail),
    };
}

bool FamilyHistory::hasConditions() const {
    // A relative may be listed with no conditions, so a non-empty list of relatives doesn't settle
    // the answer.
    return std::any_of(relatives.begin(), relatives.end(),
                       [](const FamilyRelative& r) { return !r.conditions.empty(); });
}

FamilyLink FamilyLink::fromJson(const boost::json::object& map) {
    return {
        .childProfileId = json::integer(map, "child_profile_id"),
        .parentProfileId = json::integer(map, "parent_profile_id"),
        .role = json::text(map, "role", QStringLiteral("parent")),
    };
}

FamilyLinks FamilyLinks::fromJson(const boost::json::object& map) {
    FamilyLinks links;
    links.links = json::listOf<FamilyLink>(map, "links", json::NonObjects::Fail);
    // Suggestions are optional; without them the list stays empty and the links still stand.
    if (const json::Object* suggested = json::optionalObject(map, "suggested")) {
        for (const auto& [key, parents] : *suggested) {
            bool ok = false;
            // JSON object keys are text, so the child id has to be parsed: "12": [3, 4] becomes
            // the pair of 12 and {3, 4}. A key such as "abc" fails all the links, not just its own
            // entry.
            const qint64 child = QString::fromUtf8(key.data(), key.size()).toLongLong(&ok);
            if (!ok)
                throw FormatFailure("a suggested child id is not a number");
            links.suggested.emplace_back(child, ids(parents, "suggested"));
        }
    }
    return links;
}

std::vector<FamilyLink> FamilyLinks::parentsOf(qint64 childProfileId) const {
    std::vector<FamilyLink> parents;
    // Hands back copies in the order of the links, or an empty list for a child without parents.
    std::copy_if(
        links.begin(), links.end(), std::back_inserter(parents),
        [childProfileId](const FamilyLink& l) { return l.childProfileId == childProfileId; });
    return parents;
}

} // namespace zivazivu
