// The preferences of one run, in a folder of their own, so that each run
// starts as the first: no notice shown yet, no person chosen before.
#pragma once

#include "core/preferences_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace zivazivu::bench {

class FreshPreferences {
public:
    FreshPreferences() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
        PreferencesStore::install(std::make_unique<SettingsPreferencesStore>());
    }

private:
    QTemporaryDir m_folder;
};

} // namespace zivazivu::bench
