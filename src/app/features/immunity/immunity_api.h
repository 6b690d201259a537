// The client of the app server's immune state: GET "/immunity" for the
// active person and POST "/immunity/checkin" for today's answers. Each call
// is bounded to 20 s and aborted at the bound, so that a check-in the
// caller gave up on cannot land after a newer one.
#pragma once

#include "features/immunity/immunity_data.h"

#include <QCoroTask>

#include <chrono>
#include <optional>

namespace zivazivu {

class ImmunityApi {
public:
    static constexpr std::chrono::milliseconds kLimit{20'000};

    // Fails with the HTTP failure, TimeLimitFailure at the bound, or the
    // read failure of an answer that is not an object or does not read.
    static QCoro::Task<ImmunityData> get();
    // The body {"stress", "rested", "day"} with null for an answer not given
    // and today's local date; the answer is not read.
    static QCoro::Task<void> checkin(std::optional<qint64> stress, std::optional<bool> rested);
};

} // namespace zivazivu
