// One shared attempt per key: callers that ask while an attempt runs get
// that attempt's outcome instead of starting another.
#pragma once

#include "zivazivu_sdk/src/shared_result.h"

#include <QCoroTask>

#include <functional>
#include <map>

namespace zivazivu {

template <class K, class T>
sdk::SharedResult<T> singleFlight(std::map<K, sdk::SharedResult<T>>& inFlight, const K& key,
                                  const std::function<QCoro::Task<T>()>& action) {
    if (const auto pending = inFlight.find(key); pending != inFlight.end())
        return pending->second;
    sdk::SharedResult<T> started(action());
    // Only while the map still holds this attempt: a later one is left alone.
    started.onDone([&inFlight, key, started] {
        if (const auto entry = inFlight.find(key);
            entry != inFlight.end() && entry->second.sameAs(started))
            inFlight.erase(entry);
    });
    if (!started.isDone())
        inFlight.insert_or_assign(key, started);
    return started;
}

} // namespace zivazivu
