// A secure key store kept in memory, for tests; it can be told to fail.
#pragma once

#include "core/secure_store.h"

#include <QHash>

namespace zivazivu::testing {

class MemorySecureStore final : public SecureStore {
public:
    static MemorySecureStore& installFresh();

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;
    void useAccessGroup(const QString& group) override;

    // Entries of the current access group.
    QHash<QString, QString> entries() const { return m_groups.value(m_group); }
    const QString& accessGroup() const { return m_group; }
    QStringList accessGroupsUsed() const { return m_groupsUsed; }

    // Every later operation throws SecureStoreError with this text; empty clears it.
    void failWith(QString description) { m_failure = std::move(description); }

private:
    void throwIfFailing() const;

    QString m_group = QStringLiteral("default");
    QHash<QString, QHash<QString, QString>> m_groups;
    QStringList m_groupsUsed;
    QString m_failure;
};

} // namespace zivazivu::testing
