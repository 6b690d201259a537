// Plain downloads that wait until the test finishes them, each with a body
// or none, in the order they were asked for.
#pragma once

#include "state/shared_completion.h"

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace zivazivu::testing {

struct HeldDownloads {
    struct Pending {
        QUrl url;
        SharedCompletion done;
        std::optional<QByteArray> body;
    };
    std::deque<std::shared_ptr<Pending>> started;

    std::function<QCoro::Task<std::optional<QByteArray>>(QUrl)> fetch() {
        return [this](QUrl url) -> QCoro::Task<std::optional<QByteArray>> {
            auto pending = std::make_shared<Pending>();
            pending->url = url;
            started.push_back(pending);
            co_await pending->done.wait();
            co_return pending->body;
        };
    }

    void finish(std::size_t index, std::optional<QByteArray> body) {
        started.at(index)->body = std::move(body);
        started.at(index)->done.complete();
    }
};

} // namespace zivazivu::testing
