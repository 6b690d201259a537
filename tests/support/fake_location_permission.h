// A location permission that answers as told and counts the requests.
#pragma once

#include "core/location_permission.h"

#include <memory>

namespace zivazivu::testing {

class FakeLocationPermission final : public LocationPermission {
public:
    // Installs a fresh one as the process's layer.
    static FakeLocationPermission& installFresh(Status current, Status onRequest);

    QCoro::Task<Status> check() override { co_return current; }
    QCoro::Task<Status> request() override {
        ++requests;
        current = onRequest;
        co_return current;
    }

    Status current = Status::Denied;
    Status onRequest = Status::Denied;
    int requests = 0;
};

inline FakeLocationPermission& FakeLocationPermission::installFresh(Status current,
                                                                    Status onRequest) {
    auto fake = std::make_unique<FakeLocationPermission>();
    fake->current = current;
    fake->onRequest = onRequest;
    FakeLocationPermission& installed = *fake;
    install(std::move(fake));
    return installed;
}

} // namespace zivazivu::testing
