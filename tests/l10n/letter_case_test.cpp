/*
 * Checks upperCased and capitalized against tables of UTF-8 text, then without a language tag,
 * where the current locale decides. The table tests pass their tag explicitly and so need no
 * fixture; the last test changes the shared locale and relies on the fixture to put it back.
 */
#include "current_locale_guard.h"

#include "l10n/letter_case.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::CurrentLocaleTest;

namespace {

struct CaseCase {
    const char* tag;
    const char* given;
    const char* expected;
};

TEST(UpperCased, FollowsTheLanguagesCapitals) {
    // Casing is not letter for letter: "Straße" grows from six letters to seven, Greek capitals
    // lose their accents, and Japanese characters pass through unchanged.
    const CaseCase cases[] = {
        {"tr", "ilaç listesi", "İLAÇ LİSTESİ"},
        {"en_US", "ilac list", "ILAC LIST"},
        {"el", "άσκηση και ύπνος", "ΑΣΚΗΣΗ ΚΑΙ ΥΠΝΟΣ"},
        {"de", "Straße", "STRASSE"},
        {"ro_RO", "rață și țânțar", "RAȚĂ ȘI ȚÂNȚAR"},
        {"ro_RO", "", ""},
        {"ja", "睡眠 sleep", "睡眠 SLEEP"},
    };
    for (const CaseCase& c : cases)
        EXPECT_EQ(upperCased(QString::fromUtf8(c.given), QString::fromLatin1(c.tag)),
                  QString::fromUtf8(c.expected))
            << c.tag << " " << c.given;
}

TEST(Capitalized, TitleCasesTheFirstGraphemeOnly) {
    // Text after the first grapheme stays as given, so "ștefan MARE" keeps its capitals. Title
    // case also differs from upper case: "ßig" becomes "Ssig", not "SSig".
    const CaseCase cases[] = {
        {"tr", "ilaç", "İlaç"},
        {"en", "ilac", "Ilac"},
        // A Greek capital at the start of a sentence keeps its accent.
        {"el", "άσκηση", "Άσκηση"},
        {"ro_RO", "azi", "Azi"},
        {"ro_RO", "ștefan MARE", "Ștefan MARE"},
        // A letter with a combining mark stays one grapheme.
        {"ro_RO", "s\u0326tefan", "S\u0326tefan"},
        {"fr", "e\u0301te\u0301", "E\u0301te\u0301"},
        // A letter outside the basic plane is a surrogate pair, cased whole.
        {"en", "\U00010428\U0001042F", "\U00010400\U0001042F"},
        {"en", "\U0001F600 bine", "\U0001F600 bine"},
        {"de", "ßig", "Ssig"},
        {"en", "", ""},
    };
    for (const CaseCase& c : cases)
        EXPECT_EQ(capitalized(QString::fromUtf8(c.given), QString::fromLatin1(c.tag)),
                  QString::fromUtf8(c.expected))
            << c.tag << " " << c.given;
}

using InterfaceLetterCase = CurrentLocaleTest;

TEST_F(InterfaceLetterCase, FollowsTheInterfacesLanguage) {
    CurrentLocale::set(QStringLiteral("tr"), QStringLiteral("TR"));
    EXPECT_EQ(upperCased(QStringLiteral("bilgi")), QStringLiteral("BİLGİ"));
    EXPECT_EQ(capitalized(QStringLiteral("iyi")), QStringLiteral("İyi"));
    // Switching within one test shows that the language is read at each call: "iyi" gives "İyi"
    // first, then "Iyi".
    CurrentLocale::set(QStringLiteral("en"), QStringLiteral("US"));
    EXPECT_EQ(upperCased(QStringLiteral("bilgi")), QStringLiteral("BILGI"));
    EXPECT_EQ(capitalized(QStringLiteral("iyi")), QStringLiteral("Iyi"));
}

} // namespace
