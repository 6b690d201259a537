#include "support/memory_secure_store.h"

namespace zivazivu::testing {

MemorySecureStore& MemorySecureStore::installFresh() {
    auto store = std::make_unique<MemorySecureStore>();
    auto& ref = *store;
    install(std::move(store));
    return ref;
}

void MemorySecureStore::throwIfFailing() const {
    if (!m_failure.isEmpty())
        throw SecureStoreError(m_failure.toStdString());
}

QCoro::Task<std::optional<QString>> MemorySecureStore::read(QString key) {
    throwIfFailing();
    const auto group = m_groups.value(m_group);
    if (!group.contains(key))
        co_return std::nullopt;
    co_return group.value(key);
}

QCoro::Task<void> MemorySecureStore::write(QString key, QString value) {
    throwIfFailing();
    m_groups[m_group].insert(key, value);
    co_return;
}

QCoro::Task<void> MemorySecureStore::remove(QString key) {
    throwIfFailing();
    m_groups[m_group].remove(key);
    co_return;
}

void MemorySecureStore::useAccessGroup(const QString& group) {
    throwIfFailing();
    m_group = group;
    m_groupsUsed.append(group);
}

} // namespace zivazivu::testing
