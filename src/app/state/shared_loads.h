// Loads of bytes by key, one for each key: every caller asking for a key
// while its load runs waits for that same load, and a load that ended is
// held until it is forgotten.
#pragma once

#include "state/shared_completion.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace zivazivu {

class SharedLoads {
public:
    using Load = std::function<QCoro::Task<std::optional<QByteArray>>()>;

    // The bytes of the key's load; where none is held, begins one with load,
    // called before this returns and not kept. A lambda that is itself the
    // coroutine would read its captures after they are gone: let it call a
    // coroutine that takes what it needs by value.
    QCoro::Task<std::optional<QByteArray>> of(const QString& key, const Load& load);
    // A load forgotten while it runs still answers those who asked for it;
    // the next ask begins another.
    void forget(const QString& key);
    void clear();

private:
    struct Entry {
        SharedCompletion done;
        std::optional<QByteArray> bytes;
    };
    static QCoro::Task<void> settle(std::shared_ptr<Entry> entry,
                                    QCoro::Task<std::optional<QByteArray>> load);
    static QCoro::Task<std::optional<QByteArray>> bytesOf(std::shared_ptr<Entry> entry);

    std::unordered_map<QString, std::shared_ptr<Entry>> m_entries;
};

} // namespace zivazivu
