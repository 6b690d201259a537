// The server's summary of one person of the account.
#pragma once

#include "models/json_fields.h"

#include <QString>

#include <optional>

namespace zivazivu {

struct ProfileSummary {
    qint64 profileId = 0;
    std::optional<QString> healthStatus; // "attention" marks the person's badge

    static ProfileSummary fromJson(const json::Object& object);
};

} // namespace zivazivu
