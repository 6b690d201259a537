/*
 * Checks how a locale leads to a catalogue of translated messages and to a formatting tag. Three
 * lookups differ in what they do for a language without a catalogue: localizationsFor falls back
 * to Romanian, lookupAppLocalizations throws, and newAppLocalizations returns null. Deprecated
 * codes such as "mo" are replaced before the choice is made. The CurrentCatalogue tests work
 * through the shared CurrentLocale, which T(), appLocaleTag and appLocale read at each call, so a
 * set must come before the reads it should affect.
 */
#include "current_locale_guard.h"

#include "l10n/app_localizations_delegate.h"
#include "l10n/locale_codes.h"
#include "l10n/t.h"
#include "l10n/translated_languages.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace zivazivu;
using zivazivu::testing::CurrentLocaleTest;

namespace {

// One message serves as the mark of a catalogue: its wording shows which language answered, beyond
// the class and the code. The Romanian text is shared by the rows that expect the fallback.
const char* const sessionExpiredRo = "Sesiunea a expirat. Te rugăm să te loghezi din nou.";
const char* const sessionExpiredDe = "Die Sitzung ist abgelaufen. Bitte melde dich erneut an.";

struct LookupCase {
    const char* locale;
    // A reference, because std::type_info can't be copied; the objects that typeid yields live
    // until the program ends.
    const std::type_info& type;
    const char* catalogueLocale;
    const char* sessionExpired;
};

// GoogleTest finds this by argument-dependent lookup and prints the locale in failures instead of
// the struct's raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.locale;
}

class LocalizationsFor : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LocalizationsFor, PicksTheLanguagesCatalogueOrRomanian) {
    const LookupCase& c = GetParam();
    const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(c.locale)));
    // An assertion rather than an expectation, since the next lines dereference the pointer.
    ASSERT_TRUE(isAppLocalizations(catalogue.get()));
    // With a polymorphic object, typeid gives the class actually created, not the base class of
    // the pointer.
    EXPECT_EQ(typeid(*catalogue), c.type);
    EXPECT_EQ(catalogue->catalogueLocale().toStdString(), c.catalogueLocale);
    EXPECT_EQ(catalogue->agSesiuneaAExpiratTeRugam().toStdString(), c.sessionExpired);
}

// Region and script don't matter to the choice: "de_AT" reads "de" and "zh_Hans_CN" reads "zh".
// Romanian is reached in two ways: "mo" is an old code for it, while "nl", "he" and "iw" have no
// catalogue and fall back.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocalizationsFor,
    ::testing::Values(LookupCase{"ro_RO", typeid(AppLocalizationsRo), "ro", sessionExpiredRo},
                      LookupCase{"mo", typeid(AppLocalizationsRo), "ro", sessionExpiredRo},
                      LookupCase{"de_AT", typeid(AppLocalizationsDe), "de", sessionExpiredDe},
                      LookupCase{"en_US", typeid(AppLocalizationsEn), "en",
                                 "Your session has expired. Please sign in again."},
                      LookupCase{"fr_CA", typeid(AppLocalizationsFr), "fr",
                                 "La session a expiré. Veuillez vous reconnecter."},
                      LookupCase{"nl_NL", typeid(AppLocalizationsRo), "ro", sessionExpiredRo},
                      LookupCase{"he", typeid(AppLocalizationsRo), "ro", sessionExpiredRo},
                      LookupCase{"iw", typeid(AppLocalizationsRo), "ro", sessionExpiredRo},
                      // Brazil reads the one Portuguese catalogue.
                      LookupCase{"pt_BR", typeid(AppLocalizationsPt), "pt",
                                 "A sessão expirou. Inicie sessão novamente."},
                      LookupCase{"hi_IN", typeid(AppLocalizationsHi), "hi",
                                 "सत्र समाप्त हो गया। कृपया फिर से साइन इन करें।"},
                      LookupCase{"zh_Hans_CN", typeid(AppLocalizationsZh), "zh",
                                 "会话已过期。请重新登录。"},
                      LookupCase{"ko_KR", typeid(AppLocalizationsKo), "ko",
                                 "세션이 만료되었어요. 다시 로그인해 주세요."}),
    [](const ::testing::TestParamInfo<LookupCase>& info) {
        // GoogleTest accepts letters, digits and underscores in a test name and needs each to be
        // unique, so a new row must not repeat a locale or write it with a hyphen.
        return std::string(info.param.locale);
    });

TEST(LookupAppLocalizations, NamesAnUnsupportedLocale) {
    try {
        lookupAppLocalizations(QLocale(u"nl"_qs));
        // Reached when nothing was thrown; without it the test would pass although the lookup had
        // accepted the locale.
        FAIL() << "an unsupported locale was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith(u"AppLocalizations.delegate failed to load unsupported "
                                    u"locale \"nl\". "))
            << error.what();
    }
}

TEST(AppLocalizationsDelegate, SupportsTheTwentyLanguagesOnly) {
    const AppLocalizationsDelegate delegate;
    EXPECT_TRUE(delegate.isSupported(QLocale(u"pt_BR"_qs)));
    EXPECT_TRUE(delegate.isSupported(QLocale(u"mo"_qs)));
    EXPECT_FALSE(delegate.isSupported(QLocale(u"nl"_qs)));
    // The region is dropped here too: cs_CZ loads the "cs" catalogue. For an unsupported locale
    // load throws rather than falling back, so isSupported tells beforehand which of the two will
    // happen.
    EXPECT_EQ(delegate.load(QLocale(u"cs_CZ"_qs))->catalogueLocale(), u"cs");
    EXPECT_THROW(delegate.load(QLocale(u"nl"_qs)), std::invalid_argument);
}

TEST(SupportedLanguages, AreTheTwentyInTheApplicationsOrder) {
    // The comparison covers order as well as content. The codes run alphabetically, so a new
    // language has to be added to this string at its place.
    EXPECT_EQ(supportedLanguageCodes().join(u','),
              u"ar,cs,de,el,en,es,fr,hi,hu,it,ja,ko,pl,pt,ro,ru,sk,tr,uk,zh");
}

TEST(CatalogueTypeTest, AcceptsOnlyLanguageCatalogues) {
    EXPECT_TRUE(isAppLocalizations(newAppLocalizations(u"ar"_qs).get()));
    EXPECT_FALSE(isAppLocalizations(nullptr));
    // An unknown code gives a null pointer here, neither an exception nor the Romanian fallback,
    // so callers must check before they dereference.
    EXPECT_EQ(newAppLocalizations(u"nl"_qs), nullptr);
}

struct CodeCase {
    const char* given;
    const char* normalized;
};

TEST(NormalizedCodes, ReplaceDeprecatedSubtags) {
    // Codes that aren't deprecated pass through as they came. The match doesn't fold case either:
    // "RO" stays "RO" and is not turned into "ro".
    const CodeCase languages[] = {{"mo", "ro"}, {"iw", "he"},   {"in", "id"}, {"ji", "yi"},
                                  {"jw", "jv"}, {"drw", "prs"}, {"ro", "ro"}, {"RO", "RO"}};
    for (const CodeCase& c : languages)
        EXPECT_EQ(normalizedLanguageCode(QString::fromLatin1(c.given)).toStdString(), c.normalized)
            << c.given;
    const CodeCase countries[] = {{"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"}, {"TP", "TL"},
                                  {"YD", "YE"}, {"ZR", "CD"}, {"RO", "RO"}};
    for (const CodeCase& c : countries)
        EXPECT_EQ(normalizedCountryCode(QString::fromLatin1(c.given)).toStdString(), c.normalized)
            << c.given;
}

using CurrentCatalogue = CurrentLocaleTest;

TEST_F(CurrentCatalogue, FollowsTheCurrentLocale) {
    // Read before this test sets a locale, so it relies on starting in Romanian.
    EXPECT_EQ(T()->catalogueLocale(), u"ro");
    EXPECT_EQ(T()->agSesiuneaAExpiratTeRugam().toStdString(), sessionExpiredRo);
    // T() is called again after the change, and the new call gives the German catalogue.
    CurrentLocale::set(QLocale(u"de_DE"_qs));
    EXPECT_EQ(T()->agSesiuneaAExpiratTeRugam().toStdString(), sessionExpiredDe);
    EXPECT_EQ(T()->fasSchimbulDeTokenAEsuat(), u"Der Token-Austausch ist fehlgeschlagen.");
}

TEST_F(CurrentCatalogue, IsRomanianForALanguageWithoutCatalogue) {
    CurrentLocale::set(u"nl"_qs, u"NL"_qs);
    EXPECT_EQ(typeid(*T()), typeid(AppLocalizationsRo));
    EXPECT_EQ(T()->fasGoogleNuAReturnatUn(), u"Google nu a returnat un token de identitate.");
    CurrentLocale::set(u"mo"_qs, QString());
    EXPECT_EQ(typeid(*T()), typeid(AppLocalizationsRo));
}

struct TagCase {
    const char* language;
    const char* country;
    const char* tag;
    const char* appLocale;
};

TEST_F(CurrentCatalogue, GivesTheFormattingTag) {
    EXPECT_EQ(appLocaleTag(), u"ro_RO");
    EXPECT_EQ(appLocale(), u"ro");
    // The tag joins language and country after both are normalized, so "mo" with "MD" gives
    // "ro_MD" and "DD" becomes "DE"; an empty country adds no underscore. The "nl" row keeps its
    // own tag although its messages would come from the Romanian catalogue.
    const TagCase cases[] = {{"de", "", "de", "de"},
                             {"de", "DD", "de_DE", "de"},
                             {"mo", "MD", "ro_MD", "ro"},
                             {"en", "US", "en_US", "en"},
                             {"nl", "NL", "nl_NL", "nl"}};
    for (const TagCase& c : cases) {
        CurrentLocale::set(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        EXPECT_EQ(appLocaleTag().toStdString(), c.tag);
        EXPECT_EQ(appLocale().toStdString(), c.appLocale);
    }
}

TEST_F(CurrentCatalogue, TakesLanguageAndCountryFromAQLocale) {
    CurrentLocale::set(QLocale(u"pt_BR"_qs));
    EXPECT_EQ(appLocaleTag(), u"pt_BR");
    EXPECT_EQ(CurrentLocale::get(), QLocale(u"pt_BR"_qs));
}

TEST_F(CurrentCatalogue, SignalsOnlyARealChange) {
    int changes = 0;
    const auto connection =
        QObject::connect(&CurrentLocale::instance(), &CurrentLocale::changed, [&] { ++changes; });
    // Equal to the locale already in force, so no signal. The first "de" raises the count to 1,
    // and the second one repeats it and adds nothing.
    CurrentLocale::set(u"ro"_qs, u"RO"_qs);
    CurrentLocale::set(u"de"_qs, QString());
    CurrentLocale::set(u"de"_qs, QString());
    EXPECT_EQ(changes, 1);
    // The lambda holds a reference to the local counter while the sender is a shared instance that
    // outlives this test, so a connection left open would write to a dead variable on a later
    // change.
    QObject::disconnect(connection);
}

struct Language {
    QString code;
    QString nativeName;
};

TEST(OnlyTranslated, KeepsExactSupportedCodesInOrder) {
    // Codes are matched exactly, without normalizing: "RO" and "ro-RO" are dropped although "ro"
    // is supported. Duplicates stay, so both "ro" entries come through in their places.
    const QList<Language> given{{u"nl"_qs, u"Nederlands"_qs}, {u"ro"_qs, u"Română"_qs},
                                {u"en"_qs, u"English"_qs},    {u"RO"_qs, u"Română"_qs},
                                {u"ro-RO"_qs, u"Română"_qs},  {u"ro"_qs, u"Română"_qs}};
    QStringList kept;
    for (const Language& language : onlyTranslated(given))
        kept.append(language.code);
    EXPECT_EQ(kept, QStringList({u"ro"_qs, u"en"_qs, u"ro"_qs}));
}

} // namespace
