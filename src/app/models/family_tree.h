// The family tree of the account's people: parent links, and the family
// history of the active person read through them.
#pragma once

#include <boost/json.hpp>

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

struct FamilyCondition {
    QString name;
    std::optional<QString> icd10Code;
    std::optional<qint64> onsetYear;

    static FamilyCondition fromJson(const boost::json::object& map);
};

struct FamilyRelative {
    QString name;
    QString relation;
    std::vector<FamilyCondition> conditions;

    static FamilyRelative fromJson(const boost::json::object& map);
};

struct FamilyHistory {
    bool hasLinks = false;
    std::vector<FamilyRelative> relatives;

    static FamilyHistory fromJson(const boost::json::object& map);
    bool hasConditions() const;
};

struct FamilyLink {
    qint64 childProfileId = 0;
    qint64 parentProfileId = 0;
    QString role = QStringLiteral("parent");

    static FamilyLink fromJson(const boost::json::object& map);
};

struct FamilyLinks {
    std::vector<FamilyLink> links;
    // Child person id to suggested parent ids, in the server's order.
    std::vector<std::pair<qint64, std::vector<qint64>>> suggested;

    static FamilyLinks fromJson(const boost::json::object& map);
    std::vector<FamilyLink> parentsOf(qint64 childProfileId) const;
};

} // namespace zivazivu
