// A record list asked of the platform first and of the app server after.
#pragma once

#include "core/platform/platform_lists.h"
#include "services/rest_request.h"

namespace zivazivu {

// The platform's list when it holds entries, else the app server's at path.
template <class T>
QCoro::Task<std::vector<T>> platformFirst(std::function<QCoro::Task<PlatformList<T>>()> source,
                                          QString path,
                                          json::NonObjects rule = json::NonObjects::Skip,
                                          json::Unreadable unreadable = json::Unreadable::Fail) {
    auto platform = co_await askPlatform(std::move(source));
    if (platform)
        co_return std::move(*platform);
    RestRequest request("GET", std::move(path));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readList<T>(answer.body, rule, unreadable);
}

} // namespace zivazivu
