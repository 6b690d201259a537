// One observation of the server's analysis of the person's record, and the
// insights as the record summary receives them.
#pragma once

#include <boost/json.hpp>

#include <QString>

#include <vector>

namespace zivazivu {

struct HealthInsight {
    QString title;

    // Throws TypeFailure for an id that is no number or a member of the
    // wrong kind.
    static HealthInsight fromJson(const boost::json::object& json);
};

enum class InsightsAccess { granted, unavailable };

struct InsightsResult {
    InsightsAccess access = InsightsAccess::unavailable;
    std::vector<HealthInsight> insights;
};

} // namespace zivazivu
