// A preferences store that cannot be read or written, for the failure paths.
#pragma once

#include "core/preferences_store.h"

#include <stdexcept>

namespace zivazivu::testing {

class FailingPreferencesStore final : public PreferencesStore {
public:
    QVariant value(const QString&) const override { throw failure(); }
    void setValue(const QString&, const QVariant&) override { throw failure(); }
    void remove(const QString&) override { throw failure(); }
    bool contains(const QString&) const override { throw failure(); }
    QStringList keys() const override { throw failure(); }

private:
    static std::runtime_error failure() { return std::runtime_error("disk full"); }
};

} // namespace zivazivu::testing
