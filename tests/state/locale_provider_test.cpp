/*
 * Checks how LocaleProvider takes up a saved or a new language choice and hands it on: to the
 * texts, the default QLocale, the toolkit's labels, the layout direction, the script fonts, the
 * local store and the server. A provider is built on a store, then either reads it with initialize
 * or gets a choice through setLocale, and spies or callbacks record the order of the effects. The
 * published locale belongs to the process and not to one provider, so it carries over from test to
 * test.
 */
#include "state/locale_provider.h"

#include "core/theme/font_files.h"
#include "core/theme/script_fonts.h"
#include "failing_preferences_store.h"
#include "l10n/current_locale.h"
#include "qml_plugins.h"
#include "state/script_font_loader.h"
#include "support/cached_arabic_font.h"
#include "support/fake_http_server.h"
#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/sync_wait.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zivazivu::CurrentLocale;
using zivazivu::FontFiles;
using zivazivu::LocaleProvider;
using zivazivu::PreferencesService;
using zivazivu::ScriptFontLoader;
using zivazivu::ScriptFonts;
using zivazivu::testing::cacheArabicFont;
using zivazivu::testing::FailingPreferencesStore;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::QmlWarningCatcher;
using zivazivu::testing::syncWait;

namespace {

QCoro::Task<void> refuse(QString, QString) {
    throw std::runtime_error("offline");
    // Not reached, but its presence makes the function a coroutine. The exception is therefore
    // kept in the task and comes out where the task is awaited, as with a real failed request, and
    // not at the call.
    co_return;
}

TEST(LocaleProvider, StartsAsRomanianInRomania) {
    MemoryPreferencesStore store;
    // The braces matter: with parentheses this line would declare a function that takes a
    // parameter named store.
    LocaleProvider provider{PreferencesService(store)};

    EXPECT_EQ(provider.tag(), QStringLiteral("ro_RO"));
    EXPECT_EQ(LocaleProvider::current(), QLocale(QStringLiteral("ro_RO")));
    syncWait(provider.initialize());
    EXPECT_EQ(provider.tag(), QStringLiteral("ro_RO"));
    // Starting with the default must not count as the user's choice.
    EXPECT_FALSE(syncWait(PreferencesService(store).hasSelectedLanguage()));
}

TEST(LocaleProvider, PublishesTheSavedChoiceAtStart) {
    struct Case {
        QVariantMap stored;
        const char* tag;
        const char* language;
        const char* country;
    };
    // A country that was not stored becomes RO, as in ja_RO, while one stored as empty stays
    // empty, so "en" has no country. Codes that stand for no known language, such as xx_YY, are
    // passed on unchanged.
    const Case cases[] = {
        {{{"preferred_language", "de"}, {"preferred_country", "AT"}}, "de_AT", "de", "AT"},
        {{{"preferred_language", "ja"}}, "ja_RO", "ja", "RO"},
        {{{"preferred_language", "en"}, {"preferred_country", ""}}, "en", "en", ""},
        {{{"preferred_language", "xx"}, {"preferred_country", "YY"}}, "xx_YY", "xx", "YY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        MemoryPreferencesStore store(c.stored);
        LocaleProvider provider{PreferencesService(store)};
        // Both spies are connected before initialize and made anew for each row, so the counts
        // below cover this one start only.
        QSignalSpy changed(&provider, &LocaleProvider::localeChanged);
        QSignalSpy published(&CurrentLocale::instance(), &CurrentLocale::changed);

        syncWait(provider.initialize());

        EXPECT_EQ(provider.tag(), QString::fromLatin1(c.tag));
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(published.count(), 1);
        EXPECT_EQ(CurrentLocale::languageCode(), QString::fromLatin1(c.language));
        EXPECT_EQ(CurrentLocale::countryCode(), QString::fromLatin1(c.country));
        EXPECT_EQ(LocaleProvider::current(), QLocale(QString::fromLatin1(c.tag)));
        // A QLocale built without a name is the process default, so code that formats without
        // naming a locale follows the choice too.
        EXPECT_EQ(QLocale(), QLocale(QString::fromLatin1(c.tag)));
    }
}

TEST(LocaleProvider, AChoicePublishesAtOnceAndIsKeptWhenTheServerRefusesIt) {
    MemoryPreferencesStore store;
    LocaleProvider provider{PreferencesService(store)};
    QStringList seenByServer;
    provider.setServerSave([&](QString language, QString country) -> QCoro::Task<void> {
        // The tag is read at the moment of the save. The second entry, "fr_FR", thus proves that
        // the choice was published before the server was asked.
        seenByServer << language + u'/' + country << provider.tag();
        // Hands on the failing task; its exception comes out when the provider awaits it, and
        // setLocale must still finish normally.
        return refuse(language, country);
    });

    syncWait(provider.setLocale(QStringLiteral("fr"), QStringLiteral("FR")));

    EXPECT_EQ(seenByServer, QStringList({QStringLiteral("fr/FR"), QStringLiteral("fr_FR")}));
    EXPECT_EQ(provider.tag(), QStringLiteral("fr_FR"));
    EXPECT_EQ(LocaleProvider::current(), QLocale(QStringLiteral("fr_FR")));
    // The comparison covers the whole store: the refused save removes nothing, and the mark that a
    // language was selected is written along with the two codes.
    EXPECT_EQ(store.values(), (QVariantMap{{"preferred_language", "fr"},
                                           {"preferred_country", "FR"},
                                           {"language_selected", true}}));
}

// The toolkit's own labels follow: Qt's Polish and Hungarian words, and its
// English ones for a language Qt does not translate the catalogue's way.
TEST(LocaleProvider, AChoiceSwitchesTheToolkitsOwnLabels) {
    MemoryPreferencesStore store;
    LocaleProvider provider{PreferencesService(store)};
    // A translated string is plain text that does not change later, so the label is looked up
    // again after each choice.
    const auto saveLabel = [] { return QCoreApplication::translate("QPlatformTheme", "Save"); };

    // In the catalogue's words, which Qt's own files lack for Romanian.
    syncWait(provider.setLocale(QStringLiteral("pl"), QStringLiteral("PL")));
    EXPECT_EQ(saveLabel(), QStringLiteral("Zapisz"));
    syncWait(provider.setLocale(QStringLiteral("hu"), QStringLiteral("HU")));
    EXPECT_EQ(saveLabel(), QStringLiteral("Mentés"));
    syncWait(provider.setLocale(QStringLiteral("pt"), QStringLiteral("BR")));
    EXPECT_EQ(saveLabel(), QStringLiteral("Guardar"));
    syncWait(provider.setLocale(QStringLiteral("ro"), QStringLiteral("RO")));
    EXPECT_EQ(saveLabel(), QStringLiteral("Salvează"));
}

// The interface runs right to left while its texts are Arabic, and turns back
// at once when the language changes again; a language without texts of its
// own reads the fallback's texts, left to right.
TEST(LocaleProvider, TurnsTheInterfaceRightToLeftWhileTheTextsAreArabic) {
    struct Step {
        const char* language;
        const char* country;
        bool rightToLeft;
    };
    // Persian and Hebrew are written right to left but expect false, so the direction cannot be
    // taken from the language alone. The steps go into and out of Arabic several times and also
    // from one Arabic locale to another. The last one leaves the process left to right for the
    // tests that follow.
    const Step steps[] = {
        {"ar", "EG", true},  {"ro", "RO", false}, {"ar", "SA", true},
        {"ar", "", true},    {"en", "US", false}, {"fa", "IR", false},
        {"he", "IL", false}, {"ar", "MA", true},  {"ro", "RO", false},
    };
    MemoryPreferencesStore store;
    LocaleProvider provider{PreferencesService(store)};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.language) + "_" + step.country);
        QSignalSpy changed(&provider, &LocaleProvider::localeChanged);

        syncWait(provider.setLocale(QString::fromLatin1(step.language),
                                    QString::fromLatin1(step.country)));

        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(provider.rightToLeft(), step.rightToLeft);
        EXPECT_EQ(QGuiApplication::layoutDirection(),
                  step.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

// The application's root hands the provider's tag to the script font loader.
// A font the cache holds is the interface font's fallback before any text
// changes to its script: text laid out in another fallback keeps that font's
// glyphs and draws them scrambled.
TEST(LocaleProvider, AScriptFontAtHandIsTheFallbackBeforeTheTextsChange) {
    MemoryPreferencesStore store;
    LocaleProvider provider{PreferencesService(store)};
    QTemporaryDir cache;
    FakeHttpServer site;
    // Fills the cache folder that the loader's own FontFiles reads below, so both need the same
    // address and path. The macro stops the test if the helper fails, since a fatal failure inside
    // it would only leave the helper.
    ASSERT_NO_FATAL_FAILURE(cacheArabicFont(FontFiles(site.baseUrl(), cache.path(), 30s)));
    ScriptFonts fonts(std::make_unique<FontFiles>(site.baseUrl(), cache.path(), 30s));
    ScriptFontLoader loader(fonts);
    // Sender and receiver live in one thread, so the loader runs inside the signal, and its work
    // on a cached font is done before the provider goes on to publish the texts.
    QObject::connect(&provider, &LocaleProvider::localeChanged, &loader,
                     [&] { loader.setLocaleTag(provider.tag()); });
    QStringList fallbackAsTheTextsChanged;
    const QMetaObject::Connection texts =
        QObject::connect(&CurrentLocale::instance(), &CurrentLocale::changed, [&] {
            // Noted at the moment the texts change. A look after setLocale would also accept a
            // fallback that came too late.
            fallbackAsTheTextsChanged = QFont::substitutes(QStringLiteral("Inter"));
        });
    // Runs however the test ends, and before the loader and the provider are destroyed, as it is
    // declared after them.
    const auto restore = qScopeGuard([&] {
        // The sender lives as long as the process, so a connection left in place would later write
        // to a list that is gone. It goes first so that the return to Romanian does not run it.
        QObject::disconnect(texts);
        // Font substitutions are shared by the whole process and would otherwise reach later
        // tests.
        QFont::removeSubstitutions(QStringLiteral("Inter"));
        syncWait(provider.setLocale(QStringLiteral("ro"), QStringLiteral("RO")));
    });

    syncWait(provider.setLocale(QStringLiteral("ar"), QStringLiteral("EG")));

    // QFont keeps the names of substitutes in lower case, hence the spelling.
    EXPECT_EQ(fallbackAsTheTextsChanged, QStringList{QStringLiteral("noto sans arabic")});
    // No request means that the font came from the cache, the case in which it can be ready in
    // time.
    EXPECT_TRUE(site.requests().empty());
}

// The store throws on each call, so this covers the failure opposite to a refusing server: the
// choice still takes effect and is still sent.
TEST(LocaleProvider, AChoiceThatCannotBeSavedLocallyStillReachesTheServer) {
    FailingPreferencesStore store;
    LocaleProvider provider{PreferencesService(store)};
    QStringList seenByServer;
    provider.setServerSave([&](QString language, QString country) -> QCoro::Task<void> {
        seenByServer << language + u'/' + country;
        co_return;
    });

    syncWait(provider.setLocale(QStringLiteral("el"), QStringLiteral("GR")));

    EXPECT_EQ(seenByServer, QStringList{QStringLiteral("el/GR")});
    EXPECT_EQ(provider.tag(), QStringLiteral("el_GR"));
}

TEST(LocaleProvider, AStoreThatCannotBeReadLeavesTheLocaleAsItWas) {
    MemoryPreferencesStore good;
    LocaleProvider provider{PreferencesService(good)};
    // Publishes a locale other than the default, so that a wrongly published ro_RO would show in
    // the last check.
    syncWait(provider.setLocale(QStringLiteral("es"), QStringLiteral("ES")));

    FailingPreferencesStore failing;
    LocaleProvider unreadable{PreferencesService(failing)};
    QSignalSpy changed(&unreadable, &LocaleProvider::localeChanged);
    syncWait(unreadable.initialize());

    // The provider's own tag stays at its default while the published locale stays Spanish:
    // neither building it nor its failed read may publish anything.
    EXPECT_EQ(unreadable.tag(), QStringLiteral("ro_RO"));
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(LocaleProvider::current(), QLocale(QStringLiteral("es_ES")));
}

TEST(LocaleProvider, TheElementReadsTheSavedChoiceWhenItIsCreated) {
    // The engine builds the element itself and cannot be handed a store, so the saved choice has
    // to be installed before the element is created.
    MemoryPreferencesStore::installFresh(
        {{"preferred_language", "pl"}, {"preferred_country", "PL"}});
    QQmlEngine engine;
    // Set up before the component, so that warnings from loading and creating it are caught as
    // well.
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine);
    component.setData("import Zivazivu.State\nLocaleProvider {}\n", QUrl());

    // create() returns null when the text does not compile, and otherwise the caller owns the
    // object. Declared after the engine, it is destroyed before it.
    std::unique_ptr<QObject> object(component.create());

    ASSERT_TRUE(object) << component.errorString().toStdString();
    // Nothing is awaited between the creation and these reads, so the saved choice must be in
    // place as soon as create() returns.
    EXPECT_EQ(object->property("tag").toString(), QStringLiteral("pl_PL"));
    EXPECT_EQ(object->property("languageCode").toString(), QStringLiteral("pl"));
    EXPECT_EQ(object->property("countryCode").toString(), QStringLiteral("PL"));
    EXPECT_EQ(LocaleProvider::current(), QLocale(QStringLiteral("pl_PL")));
    EXPECT_TRUE(catcher.warnings().isEmpty());
}

} // namespace
