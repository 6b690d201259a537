/*
 * Checks how the theme mode travels between the preferences store and the provider. Each test puts
 * a provider over a store, in memory or failing, has it read the saved mode, and then looks at its
 * properties, its signals and what the store holds. A change goes to the store first and reaches
 * the provider only once it is saved. The last test takes the same path through the QML element,
 * which finds its store by itself.
 */
#include "state/theme_provider.h"

#include "failing_preferences_store.h"
#include "qml_plugins.h"
#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/sync_wait.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

using zivazivu::PreferencesService;
using zivazivu::ThemeProvider;
using zivazivu::testing::FailingPreferencesStore;
using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::QmlWarningCatcher;
using zivazivu::testing::syncWait;

namespace {

// The saved value must be exactly the text "dark". "Dark" in another case, "system" and the
// boolean true all read as light.
TEST(ThemeProvider, ReadsOnlyASavedDarkAsDark) {
    struct Case {
        const char* name;
        QVariantMap stored;
        bool dark;
    };
    const Case cases[] = {
        {"nothing saved", {}, false},
        {"light", {{"preferred_theme_mode", "light"}}, false},
        {"dark", {{"preferred_theme_mode", "dark"}}, true},
        {"another case", {{"preferred_theme_mode", "Dark"}}, false},
        {"system", {{"preferred_theme_mode", "system"}}, false},
        {"not text", {{"preferred_theme_mode", true}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPreferencesStore store(c.stored);
        ThemeProvider provider{PreferencesService(store)};
        // The spy is set up before initialize(), so a count of 1 means that the one read announced
        // itself exactly once.
        QSignalSpy initialized(&provider, &ThemeProvider::initializedChanged);
        EXPECT_FALSE(provider.initialized());
        EXPECT_FALSE(provider.dark());

        syncWait(provider.initialize());

        EXPECT_TRUE(provider.initialized());
        EXPECT_EQ(initialized.count(), 1);
        EXPECT_EQ(provider.dark(), c.dark);
        EXPECT_EQ(provider.mode(), c.dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
}

// A failed read must not leave the provider uninitialised, or an interface waiting for it would
// never start.
TEST(ThemeProvider, AnUnreadableStoreStartsLight) {
    FailingPreferencesStore store;
    ThemeProvider provider{PreferencesService(store)};

    syncWait(provider.initialize());

    EXPECT_TRUE(provider.initialized());
    EXPECT_FALSE(provider.dark());
}

TEST(ThemeProvider, AChangeIsSavedThenApplied) {
    MemoryPreferencesStore store;
    ThemeProvider provider{PreferencesService(store)};
    syncWait(provider.initialize());
    QSignalSpy changed(&provider, &ThemeProvider::modeChanged);

    syncWait(provider.setThemeMode(QStringLiteral("dark")));
    EXPECT_TRUE(provider.dark());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(store.values().value(QStringLiteral("preferred_theme_mode")),
              QVariant(QStringLiteral("dark")));

    // An unknown mode is saved word for word but does not count as dark. The provider goes from
    // dark to not dark, which makes the second modeChanged.
    syncWait(provider.setThemeMode(QStringLiteral("sepia")));
    EXPECT_FALSE(provider.dark());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(store.values().value(QStringLiteral("preferred_theme_mode")),
              QVariant(QStringLiteral("sepia")));

    // A second provider over the same store plays the part of a restart: it reads "sepia" back and
    // is light again.
    ThemeProvider restarted{PreferencesService(store)};
    syncWait(restarted.initialize());
    EXPECT_FALSE(restarted.dark());
}

TEST(ThemeProvider, AChangeThatCannotBeSavedFailsAndKeepsTheMode) {
    FailingPreferencesStore store;
    ThemeProvider provider{PreferencesService(store)};
    syncWait(provider.initialize());
    QSignalSpy changed(&provider, &ThemeProvider::modeChanged);
    QSignalSpy failed(&provider, &ThemeProvider::changeFailed);

    try {
        // The awaited call reports its failure by throwing, and only that way: the `failed` spy is
        // already listening and its count further down leaves no room for this call.
        syncWait(provider.setThemeMode(QStringLiteral("dark")));
        ADD_FAILURE() << "the change was taken as saved";
    } catch (const ThemeProvider::ChangeFailed& failure) {
        EXPECT_STREQ(failure.what(), "Failed to change theme: disk full");
    }
    // This call gives the caller no task, so its failure arrives as a signal with the same text as
    // the exception.
    provider.chooseThemeMode(QStringLiteral("dark"));

    EXPECT_FALSE(provider.dark());
    EXPECT_TRUE(changed.isEmpty());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.front().at(0).toString(), QStringLiteral("Failed to change theme: disk full"));
}

TEST(ThemeProvider, TheElementReadsTheSavedModeWhenItIsCreated) {
    // The QML element is given no store, so the shared one has to be installed before the
    // component is created.
    MemoryPreferencesStore& store =
        MemoryPreferencesStore::installFresh({{"preferred_theme_mode", "dark"}});
    QQmlEngine engine;
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine);
    component.setData("import Zivazivu.State\nThemeProvider {}\n", QUrl());

    std::unique_ptr<QObject> object(component.create());

    ASSERT_TRUE(object) << component.errorString().toStdString();
    // Nothing calls initialize() here: creating the element has already read the saved mode by the
    // time create() returns.
    EXPECT_TRUE(object->property("initialized").toBool());
    EXPECT_TRUE(object->property("dark").toBool());
    EXPECT_EQ(object->property("mode").toString(), QStringLiteral("dark"));

    // Called by name through the meta-object, as QML reaches it, so it must stay invokable under
    // this name.
    QMetaObject::invokeMethod(object.get(), "chooseThemeMode",
                              Q_ARG(QString, QStringLiteral("light")));
    EXPECT_FALSE(object->property("dark").toBool());
    EXPECT_EQ(store.values().value(QStringLiteral("preferred_theme_mode")),
              QVariant(QStringLiteral("light")));
    EXPECT_TRUE(catcher.warnings().isEmpty());
}

} // namespace
