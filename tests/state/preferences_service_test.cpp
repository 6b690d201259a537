/*
 * Pins down three things about PreferencesService: the key each setting is stored under, the value
 * read when nothing usable is stored, and which store failures reach the caller. The service holds
 * only a reference to a store, so each test picks an in-memory store or a failing one and drives
 * the service through it. syncWait takes a call to its end before the next statement starts, so
 * reads see the writes above them. Language, country and theme have one key for the whole store,
 * while the onboarding flags end their key in the user id.
 */
#include "state/preferences_service.h"

#include "failing_preferences_store.h"
#include "support/memory_preferences_store.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

using zivazivu::PreferencesService;
using zivazivu::testing::FailingPreferencesStore;
using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::syncWait;

namespace {

// Filled by position, both in readAll and in the table of cases. The three flags at the end are
// all bool, so swapping two of them in one place still compiles and compares the wrong answers.
struct Reading {
    QString language;
    QString country;
    bool languageSelected;
    QString themeMode;
    bool onboardingDone;
    bool locationDone;
    bool phoneSkipped;
};

// A braced list is evaluated from left to right, so the reads run one after another in the order
// of the fields. The user reaches just the three onboarding reads.
Reading readAll(PreferencesService& preferences, const QString& user) {
    return {syncWait(preferences.getLanguage()),
            syncWait(preferences.getCountry()),
            syncWait(preferences.hasSelectedLanguage()),
            syncWait(preferences.getThemeMode()),
            syncWait(preferences.isOnboardingDone(user)),
            syncWait(preferences.isLocationStepDone(user)),
            syncWait(preferences.isPhoneStepSkipped(user))};
}

// A stored value counts only when it has the expected kind. QVariant could turn 5 into "5" or the
// text "true" into true, but the row with wrong kinds expects "ro" and false, so the service must
// check the type before it converts.
TEST(PreferencesService, ReadsEachKeyOrItsDefault) {
    struct Case {
        const char* name;
        QVariantMap stored;
        Reading expected;
    };
    const QString ro = QStringLiteral("ro"), RO = QStringLiteral("RO"),
                  light = QStringLiteral("light");
    // The row with another user's flags also stores "onboarding_done_" with no id behind it.
    // Reading for u1 must find neither that key nor those of u2, so all three flags stay false.
    const Case cases[] = {
        {"a fresh machine", {}, {ro, RO, false, light, false, false, false}},
        {"every key set",
         {{"preferred_language", "de"},
          {"preferred_country", "AT"},
          {"language_selected", true},
          {"preferred_theme_mode", "dark"},
          {"onboarding_done_u1", true},
          {"onboarding_location_done_u1", true},
          {"onboarding_phone_skipped_u1", true}},
         {QStringLiteral("de"), QStringLiteral("AT"), true, QStringLiteral("dark"), true, true,
          true}},
        {"another user's flags",
         {{"onboarding_done_u2", true},
          {"onboarding_location_done_u2", true},
          {"onboarding_phone_skipped_u2", true},
          {"onboarding_done_", true}},
         {ro, RO, false, light, false, false, false}},
        {"values of the wrong kind",
         {{"preferred_language", 5},
          {"preferred_country", true},
          {"language_selected", "true"},
          {"preferred_theme_mode", QStringList{"dark"}},
          {"onboarding_done_u1", 1},
          {"onboarding_location_done_u1", "yes"},
          {"onboarding_phone_skipped_u1", 1.0}},
         {ro, RO, false, light, false, false, false}},
        {"empty texts and false flags",
         {{"preferred_language", ""},
          {"preferred_country", ""},
          {"language_selected", false},
          {"preferred_theme_mode", ""},
          {"onboarding_done_u1", false}},
         {QString(""), QString(""), false, QString(""), false, false, false}},
    };
    for (const Case& c : cases) {
        // The checks below do not stop the loop and share their lines between rows, so the trace
        // is what names the row that failed.
        SCOPED_TRACE(c.name);
        // A new store for each row keeps the keys of one row from answering the reads of the next.
        MemoryPreferencesStore store(c.stored);
        PreferencesService preferences(store);
        const Reading r = readAll(preferences, QStringLiteral("u1"));
        EXPECT_EQ(r.language, c.expected.language);
        EXPECT_EQ(r.country, c.expected.country);
        EXPECT_EQ(r.languageSelected, c.expected.languageSelected);
        EXPECT_EQ(r.themeMode, c.expected.themeMode);
        EXPECT_EQ(r.onboardingDone, c.expected.onboardingDone);
        EXPECT_EQ(r.locationDone, c.expected.locationDone);
        EXPECT_EQ(r.phoneSkipped, c.expected.phoneSkipped);
    }
}

// The whole map is compared, not single keys, so a renamed key, a missing one or an extra one
// fails the test.
TEST(PreferencesService, WritesUnderTheKeysOthersRead) {
    MemoryPreferencesStore store;
    PreferencesService preferences(store);

    // One call writes three keys: language, country and language_selected, which turns true
    // although the caller never passes it.
    syncWait(preferences.setPreferences(QStringLiteral("de"), QStringLiteral("AT")));
    // The capital letter shows that the theme is stored just as given, with no change of case on
    // the way in.
    syncWait(preferences.setThemeMode(QStringLiteral("Dark")));
    syncWait(preferences.setOnboardingDone(QStringLiteral("u1"), true));
    syncWait(preferences.setLocationStepDone(QStringLiteral("u1")));
    // Skipped for u2 while the other flags go to u1, so that the read for u1 further down can show
    // that one user's skip does not count for another.
    syncWait(preferences.setPhoneStepSkipped(QStringLiteral("u2")));

    EXPECT_EQ(store.values(), (QVariantMap{{"preferred_language", "de"},
                                           {"preferred_country", "AT"},
                                           {"language_selected", true},
                                           {"preferred_theme_mode", "Dark"},
                                           {"onboarding_done_u1", true},
                                           {"onboarding_location_done_u1", true},
                                           {"onboarding_phone_skipped_u2", true}}));
    EXPECT_TRUE(syncWait(preferences.hasSelectedLanguage()));
    EXPECT_FALSE(syncWait(preferences.isPhoneStepSkipped(QStringLiteral("u1"))));

    syncWait(preferences.setOnboardingDone(QStringLiteral("u1"), false));
    EXPECT_FALSE(syncWait(preferences.isOnboardingDone(QStringLiteral("u1"))));
    // Setting the flag to false keeps the key with false in it. Had the key been removed, value()
    // would give an invalid QVariant, which does not equal QVariant(false).
    EXPECT_EQ(store.values().value(QStringLiteral("onboarding_done_u1")), QVariant(false));
}

// With the store failing, the theme still reads as "light", the same default as on a fresh
// machine. The other calls let the store's exception through, so their callers have to handle it.
TEST(PreferencesService, OnlyTheThemeReadTurnsAStoreFailureIntoItsDefault) {
    FailingPreferencesStore store;
    PreferencesService preferences(store);
    const QString user = QStringLiteral("u1");

    EXPECT_EQ(syncWait(preferences.getThemeMode()), QStringLiteral("light"));
    EXPECT_THROW(syncWait(preferences.getLanguage()), std::runtime_error);
    EXPECT_THROW(syncWait(preferences.getCountry()), std::runtime_error);
    EXPECT_THROW(syncWait(preferences.hasSelectedLanguage()), std::runtime_error);
    EXPECT_THROW(syncWait(preferences.setPreferences(QStringLiteral("fr"), QStringLiteral("FR"))),
                 std::runtime_error);
    // The tolerance covers the theme's read alone: a theme that could not be saved is reported
    // like any other failed write.
    EXPECT_THROW(syncWait(preferences.setThemeMode(QStringLiteral("dark"))), std::runtime_error);
    EXPECT_THROW(syncWait(preferences.isOnboardingDone(user)), std::runtime_error);
    EXPECT_THROW(syncWait(preferences.setOnboardingDone(user, true)), std::runtime_error);
    EXPECT_THROW(syncWait(preferences.isLocationStepDone(user)), std::runtime_error);
    EXPECT_THROW(syncWait(preferences.setLocationStepDone(user)), std::runtime_error);
    EXPECT_THROW(syncWait(preferences.isPhoneStepSkipped(user)), std::runtime_error);
    EXPECT_THROW(syncWait(preferences.setPhoneStepSkipped(user)), std::runtime_error);
}

} // namespace
