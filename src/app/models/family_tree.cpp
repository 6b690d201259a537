#include "models/family_tree.h"

#include "models/json_read.h"

#include <algorithm>

namespace zivazivu {

namespace {

std::vector<qint64> ids(const boost::json::value& list, std::string_view key) {
    if (!list.is_array())
        throw json::TypeFailure(QStringLiteral("\"%1\" is not a list")
                                    .arg(QString::fromUtf8(key.data(), key.size()))
                                    .toStdString());
    std::vector<qint64> result;
    for (const boost::json::value& id : list.get_array())
        result.push_back(json::truncated(id, key));
    return result;
}

} // namespace

FamilyCondition FamilyCondition::fromJson(const boost::json::object& map) {
    return {
        .name = json::textForm(map, "name", {}),
        .icd10Code = json::optString(map, "icd10_code"),
        .onsetYear = json::optTruncated(map, "onset_year"),
    };
}

FamilyRelative FamilyRelative::fromJson(const boost::json::object& map) {
    (void)json::requiredTruncated(map, "profile_id");
    return {
        .name = json::textForm(map, "name", {}),
        .relation = json::textForm(map, "relation", {}),
        .conditions = json::listOf<FamilyCondition>(map, "conditions", json::Elements::Strict),
    };
}

FamilyHistory FamilyHistory::fromJson(const boost::json::object& map) {
    return {
        .hasLinks = json::flag(map, "has_links"),
        .relatives = json::listOf<FamilyRelative>(map, "relatives", json::Elements::Strict),
    };
}

bool FamilyHistory::hasConditions() const {
    return std::any_of(relatives.begin(), relatives.end(),
                       [](const FamilyRelative& r) { return !r.conditions.empty(); });
}

FamilyLink FamilyLink::fromJson(const boost::json::object& map) {
    return {
        .childProfileId = json::requiredTruncated(map, "child_profile_id"),
        .parentProfileId = json::requiredTruncated(map, "parent_profile_id"),
        .role = json::textForm(map, "role", QStringLiteral("parent")),
    };
}

FamilyLinks FamilyLinks::fromJson(const boost::json::object& map) {
    FamilyLinks links;
    links.links = json::listOf<FamilyLink>(map, "links", json::Elements::Strict);
    if (const boost::json::object* suggested = json::optObject(map, "suggested")) {
        for (const auto& [key, parents] : *suggested) {
            bool ok = false;
            const qint64 child = QString::fromUtf8(key.data(), key.size()).toLongLong(&ok);
            if (!ok)
                throw json::FormatFailure("a suggested child id is not a number");
            links.suggested.emplace_back(child, ids(parents, "suggested"));
        }
    }
    return links;
}

std::vector<FamilyLink> FamilyLinks::parentsOf(qint64 childProfileId) const {
    std::vector<FamilyLink> parents;
    std::copy_if(links.begin(), links.end(), std::back_inserter(parents),
                 [childProfileId](const FamilyLink& l) { return l.childProfileId == childProfileId; });
    return parents;
}

} // namespace zivazivu
