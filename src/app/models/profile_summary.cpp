#include "models/profile_summary.h"

namespace zivazivu {

ProfileSummary ProfileSummary::fromJson(const json::Object& o) {
    // Not kept, but a wrongly typed count still makes the answer unreadable.
    json::optionalInteger(o, "medications_active");
    json::optionalInteger(o, "symptoms_7d");
    return ProfileSummary{.profileId = json::integer(o, "profile_id"),
                          .healthStatus = json::optionalString(o, "health_status")};
}

} // namespace zivazivu
