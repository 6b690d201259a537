// The older clients' limit on how long a caller waits for a task: the
// process-wide one, failing with their TimeLimitFailure.
#pragma once

#include "core/with_timeout.h"
#include "services/service_failure.h"

namespace zivazivu::rest {

template <class T>
QCoro::Task<T> withTimeLimit(QCoro::Task<T> task, std::chrono::milliseconds limit) {
    return withTimeout<TimeLimitFailure>(std::move(task), limit);
}

} // namespace zivazivu::rest
