// Preferences kept in memory, for tests.
#pragma once

#include "core/preferences_store.h"

#include <QVariantMap>

namespace zivazivu::testing {

class MemoryPreferencesStore final : public PreferencesStore {
public:
    explicit MemoryPreferencesStore(QVariantMap initial = {})
        : m_values(std::move(initial)) {}

    // Installs a fresh store as the process-wide one and returns it.
    static MemoryPreferencesStore& installFresh(QVariantMap initial = {});

    QVariant value(const QString& key) const override { return m_values.value(key); }
    void setValue(const QString& key, const QVariant& value) override { m_values[key] = value; }
    void remove(const QString& key) override { m_values.remove(key); }
    bool contains(const QString& key) const override { return m_values.contains(key); }
    QStringList keys() const override { return m_values.keys(); }

    const QVariantMap& values() const { return m_values; }

private:
    QVariantMap m_values;
};

} // namespace zivazivu::testing
