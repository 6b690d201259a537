#include "state/shared_loads.h"

namespace zivazivu {

// Not a coroutine: key and load are used only before it returns, and the
// coroutines it starts take what they keep by value.
QCoro::Task<std::optional<QByteArray>> SharedLoads::of(const QString& key, const Load& load) {
    std::shared_ptr<Entry> entry;
    if (const auto found = m_entries.find(key); found != m_entries.end()) {
        entry = found->second;
    } else {
        entry = std::make_shared<Entry>();
        // Held before the load begins: a load that ends at once may forget it.
        m_entries.emplace(key, entry);
        settle(entry, load());
    }
    return bytesOf(std::move(entry));
}

void SharedLoads::forget(const QString& key) {
    m_entries.erase(key);
}

void SharedLoads::clear() {
    m_entries.clear();
}

QCoro::Task<void> SharedLoads::settle(std::shared_ptr<Entry> entry,
                                      QCoro::Task<std::optional<QByteArray>> load) {
    try {
        // Named first: g++ 12 destroys the temporaries of a co_await
        // expression that throws.
        std::optional<QByteArray> bytes = co_await load;
        entry->bytes = std::move(bytes);
    } catch (...) {
        entry->bytes.reset();
    }
    entry->done.complete();
}

QCoro::Task<std::optional<QByteArray>> SharedLoads::bytesOf(std::shared_ptr<Entry> entry) {
    co_await entry->done.wait();
    // A copy: the task's promise moves from what it is handed.
    std::optional<QByteArray> bytes = entry->bytes;
    co_return bytes;
}

} // namespace zivazivu
