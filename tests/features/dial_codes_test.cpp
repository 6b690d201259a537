/*
 * Follows a phone number through onboarding: a country yields its dial code from a fixed table,
 * the typed text is reduced to national digits, and the two are joined into one international
 * number that is saved with the country. The plain functions are checked first, then
 * PhoneStepState, which combines them with the user's choices. Its two dependencies, loading the
 * countries and saving, are replaced by coroutines that finish without suspending, so the tests
 * can read the state straight after a call. The flag drawn from a country code is checked
 * alongside.
 */
#include "features/onboarding/dial_codes.h"
#include "features/onboarding/phone_step_state.h"
#include "features/profile/flag_emoji.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::syncWait;

// Codes are stored without the plus sign. Lookup ignores the case of the country code, and an
// unknown country gives no value rather than the default, so falling back to Romania is left to
// the caller.
TEST(DialCodes, HoldTheTableInItsOrderWithRomaniaAsDefault) {
    EXPECT_EQ(dialCodeTable().size(), 118);
    EXPECT_EQ(dialCodeTable().first().first, u"AF"_qs);
    EXPECT_EQ(dialCodeTable().last().first, u"ZW"_qs);
    EXPECT_EQ(dialCodeFor(u"ro"_qs), u"40"_qs);
    EXPECT_EQ(dialCodeFor(u"JM"_qs), u"1"_qs);
    EXPECT_EQ(dialCodeFor(u"XX"_qs), std::nullopt);
    EXPECT_STREQ(kDefaultDialCode, "40");
}

// `dial` is the bare code without a plus; `typed` is what the user might enter, separators
// included.
struct ComposeCase {
    const char* dial;
    const char* typed;
    const char* expected; // nullptr: no number
};

class ComposeE164 : public ::testing::TestWithParam<ComposeCase> {};

// The cases sit on both sides of the limits. With code 1, seven national digits pass and six do
// not; with code 49, thirteen pass, making the 15 digits E.164 allows at most, and fourteen do
// not. A refused number is no value, not a shortened one.
TEST_P(ComposeE164, BoundsTheDigitsAndDropsLeadingZeros) {
    const ComposeCase& c = GetParam();
    const std::optional<QString> number =
        composeE164(QString::fromLatin1(c.dial), QString::fromUtf8(c.typed));
    if (c.expected)
        EXPECT_EQ(number, QString::fromLatin1(c.expected));
    else
        EXPECT_EQ(number, std::nullopt);
}

// A typed prefix must not be doubled: "+40 0712 345 678" loses its 40 and then the zero, leaving
// 712345678. "00712 345 678" also starts with 00, but 40 does not follow, so just its zeros go.
INSTANTIATE_TEST_SUITE_P(Cases, ComposeE164,
                         ::testing::Values(ComposeCase{"40", "0712 345 678", "+40712345678"},
                                           ComposeCase{"40", "712", nullptr},
                                           ComposeCase{"1", "5551234", "+15551234"},
                                           ComposeCase{"1", "555123", nullptr},
                                           ComposeCase{"49", "12345678901234", nullptr},
                                           ComposeCase{"49", "1234567890123", "+491234567890123"},
                                           ComposeCase{"40", "00712 345 678", "+40712345678"},
                                           ComposeCase{"40", "(0712) 345-678", "+40712345678"},
                                           // The international prefix with the country's own code.
                                           ComposeCase{"40", "+40 712 345 678", "+40712345678"},
                                           ComposeCase{"40", "0040 712 345 678", "+40712345678"},
                                           ComposeCase{"40", "+40 0712 345 678", "+40712345678"},
                                           ComposeCase{"1", "+1 555 1234", "+15551234"}));

// Separators go first and leading zeros after them: "00 07-12.3" gives 0007123, then 7123.
// Arabic-Indic digits are dropped although Unicode classes them as digits, since a dialled number
// is written in ASCII.
TEST(NationalDigits, KeepsAsciiDigitsWithoutLeadingZeros) {
    EXPECT_EQ(nationalDigits(u"00 07-12.3"_qs), u"7123"_qs);
    EXPECT_EQ(nationalDigits(u"٠١٢"_qs), QString());
}

// A regional indicator is U+1F1E6 plus the letter's place from A: R is 17 further, U+1F1F7, and O
// is 14 further, U+1F1F4. Anything but exactly two letters gives an empty string.
TEST(FlagEmoji, IsTwoRegionalIndicatorsForTwoLetters) {
    const QString romania = QString::fromUcs4(U"\U0001F1F7\U0001F1F4");
    EXPECT_EQ(flagEmoji(u"ro"_qs), romania);
    EXPECT_EQ(flagEmoji(u"RO"_qs), romania);
    for (const char* code : {"ROU", "R", "R1", ""})
        EXPECT_EQ(flagEmoji(QString::fromLatin1(code)), QString()) << code;
    EXPECT_EQ(flagEmoji(std::nullopt), QString());
}

namespace {

// With `saved` given, the update is written through that pointer, so the optional must outlive the
// step. Left null, the update is discarded and saving still succeeds.
PhoneStepState::Dependencies phoneWith(QList<Country> countries,
                                       std::optional<PreferencesUpdate>* saved = nullptr) {
    return {
        [countries]() -> QCoro::Task<QList<Country>> { co_return countries; },
        [saved](PreferencesUpdate update) -> QCoro::Task<void> {
            if (saved)
                *saved = update;
            co_return;
        },
    };
}

} // namespace

TEST(PhoneStep, StartsFromTheServersCountryWhenTheTableHasIt) {
    for (const auto& [initial, expected] :
         {std::pair{"ro", "RO"}, {"de", "DE"}, {"XX", "RO"}, {"", "RO"}}) {
        PhoneStepState step(phoneWith({}));
        step.setInitialCountry(QString::fromLatin1(initial));
        EXPECT_EQ(step.country(), QString::fromLatin1(expected)) << initial;
    }
    // The view may read the country before the flow hands the server's one.
    PhoneStepState step(phoneWith({}));
    // Reading the dial text first must not fix the default in place: the server's country still
    // replaces it. A country the user chose does stay, so the later FR changes nothing.
    EXPECT_EQ(step.dialText(), u"+40"_qs);
    step.setInitialCountry(u"DE"_qs);
    EXPECT_EQ(step.dialText(), u"+49"_qs);
    step.chooseCountry(u"AT"_qs);
    step.setInitialCountry(u"FR"_qs);
    EXPECT_EQ(step.country(), u"AT"_qs);
}

// Of the three countries offered just MD remains. When nothing usable remains, as with the second
// list, the whole table of 118 is shown instead, so the sheet is not left empty.
TEST(PhoneStep, OffersTheServersCountriesWithDialCodesElseTheTable) {
    PhoneStepState step(phoneWith({{u"ro"_qs, u"România"_qs, u"Romania"_qs},
                                   {u"MD"_qs, u"Moldova"_qs, u"Moldova"_qs},
                                   {u"XK"_qs, u"Kosovo"_qs, u"Kosovo"_qs}}));
    // QML calls this on an item it builds; a step made in C++ has to be told by hand, or the
    // countries are not loaded.
    step.componentComplete();
    ASSERT_EQ(step.countrySheet()->shown().size(), 1);
    EXPECT_EQ(step.countrySheet()->shown().first().trailing, u"+373"_qs);

    PhoneStepState fallback(phoneWith({{u"ro"_qs, u"România"_qs, u"Romania"_qs}}));
    fallback.componentComplete();
    EXPECT_EQ(fallback.countrySheet()->shown().size(), 118);
    // The dial code is searchable.
    fallback.countrySheet()->setQuery(u"+40"_qs);
    ASSERT_EQ(fallback.countrySheet()->shown().size(), 1);
    EXPECT_EQ(fallback.countrySheet()->shown().first().key, u"RO"_qs);
}

TEST(PhoneStep, SavesTheInternationalNumberWithTheCountry) {
    std::optional<PreferencesUpdate> saved;
    PhoneStepState step(phoneWith({}, &saved));
    step.setNumber(u"712"_qs);
    EXPECT_FALSE(step.canContinue());
    // Saving checks the number itself rather than relying on a disabled button: +40712 is too
    // short, so it returns false, sets the error and does not reach the save dependency.
    EXPECT_FALSE(syncWait(step.saveNumber()));
    EXPECT_FALSE(step.error().isEmpty());
    EXPECT_FALSE(saved);

    step.chooseCountry(u"DE"_qs);
    step.setNumber(u"0151 2345 6789"_qs);
    // The error from the failed try is gone once the input changes, before any new save.
    EXPECT_TRUE(step.error().isEmpty());
    EXPECT_TRUE(step.canContinue());
    EXPECT_TRUE(syncWait(step.saveNumber()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->phone, u"+4915123456789"_qs);
    EXPECT_EQ(saved->phoneCountry, u"DE"_qs);
    // A successful save leaves the step in its saving state.
    EXPECT_TRUE(step.saving());
}
