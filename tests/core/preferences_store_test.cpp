#include "core/preferences_store.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

QByteArray fileOf(const SettingsPreferencesStore& store) {
    QFile file(store.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A change is on disk before the store goes away, so a killed process keeps it.
TEST(SettingsPreferencesStore, WritesEveryChangeToDiskAtOnce) {
    SettingsPreferencesStore store;
    store.setValue(QStringLiteral("onboarding_done_u-disk"), true);
    EXPECT_TRUE(fileOf(store).contains("onboarding_done_u-disk"));

    store.remove(QStringLiteral("onboarding_done_u-disk"));
    EXPECT_FALSE(fileOf(store).contains("onboarding_done_u-disk"));
}

} // namespace
