// The texts of the connections screen, the share links and the emergency
// card as read from what the servers send.
#include "features/connections/activity_log_state.h"
#include "features/connections/connections_screen_state.h"
#include "features/connections/emergency_card_screen_state.h"
#include "features/connections/emergency_card_view.h"
#include "features/connections/share_links_card_state.h"

#include "l10n/current_locale.h"
#include "support/manual_clock.h"
#include "support/scoped_time_zone.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// Parsing throws on malformed text and as_object() on a top level that is not an object, so a slip
// in a literal fails the test instead of reading as an empty card.
boost::json::object card(const char* json) {
    return boost::json::parse(json).as_object();
}

class ConnectionsRulesTest : public ::testing::Test {
protected:
    // The expected texts are English, and the locale is static state shared by the whole test
    // process. The destructor sets Romanian again, so a test that runs later does not inherit
    // English.
    ConnectionsRulesTest() { CurrentLocale::set(u"en"_s, QString()); }
    ~ConnectionsRulesTest() override { CurrentLocale::set(u"ro"_s, u"RO"_s); }
};

TEST_F(ConnectionsRulesTest, ASwitchIsOffOnlyWhenItIsFalse) {
    // Null and the string "no" are not the boolean false, so both leave their switch on, as does a
    // key that is missing altogether, here show_blood_type.
    const boost::json::object c = card(
        R"({"switches":{"show_allergies":false,"show_medications":null,"show_conditions":"no"}})");
    const EmergencyCardView view(c);
    EXPECT_FALSE(view.switchOn("show_allergies"));
    EXPECT_TRUE(view.switchOn("show_medications"));
    EXPECT_TRUE(view.switchOn("show_conditions"));
    EXPECT_TRUE(view.switchOn("show_blood_type"));
    // With an array where the switches object belongs there is nothing to look a key up in, and
    // the answer falls back to on instead of throwing.
    const boost::json::object odd = card(R"({"switches":[false],"preview":"x"})");
    EXPECT_TRUE(EmergencyCardView(odd).switchOn("show_allergies"));
}

TEST_F(ConnectionsRulesTest, KeysOfTheWrongKindReadAsAbsent) {
    // Each literal breaks a different level: a number as url and a string as identity, an empty
    // url and an array as preview, and a quoted age inside a sound identity. An empty url counts
    // as no link.
    for (const char* json :
         {R"({"url":7,"preview":{"identity":"Ana"}})", R"({"url":"","preview":[]})",
          R"({"preview":{"identity":{"name":"Ana","age":"38"}}})"}) {
        SCOPED_TRACE(json);
        const boost::json::object c = card(json);
        const EmergencyCardView view(c);
        EXPECT_FALSE(view.link());
        EXPECT_FALSE(view.age());
        EXPECT_FALSE(view.contactLine());
    }
    const boost::json::object c = card(R"({"url":"https://card.test/e/1","preview":
        {"identity":{"name":"Ana","age":38.9}}})");
    // The fraction is cut off and not rounded: 38.9 reads as 38, where rounding would give 39.
    EXPECT_EQ(EmergencyCardView(c).link(), u"https://card.test/e/1"_s);
    EXPECT_EQ(EmergencyCardView(c).age(), 38);
}

TEST_F(ConnectionsRulesTest, AnAgeIsAWholeNumberInRangeOrAbsent) {
    struct Case {
        const char* age;
        std::optional<qint64> read;
    };
    // The largest qint64 is 2^63 - 1. That value must come back exactly, so it cannot pass through
    // a double, which would round it up to 2^63. One more, or a number of far greater size in
    // either direction, has no qint64 value and reads as absent.
    const std::vector<Case> cases = {
        {"389999999999999999999999999999999999999999999999999999999999999999999999999999",
         std::nullopt},
        {"-1e300", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        // The age is spliced in without quotes so that it reaches the view as a JSON number.
        // Quoted, it would be absent for being a string and the range would go untested.
        const boost::json::object json =
            card(("{\"preview\":{\"identity\":{\"age\":" + std::string(c.age) + "}}}").c_str());
        EXPECT_EQ(EmergencyCardView(json).age(), c.read);
    }
}

TEST_F(ConnectionsRulesTest, AllergiesKeepOnlyObjectsWithAText) {
    // One of the four entries survives. The empty text, the bare string and the object without a
    // text key are dropped without leaving a blank entry in the list.
    const boost::json::object c = card(R"({"preview":{"allergies":[
        {"text":"Penicilină"},{"text":""},"Polen",{"note":"x"}]}})");
    EXPECT_EQ(EmergencyCardView(c).allergies(), QStringList{u"Penicilină"_s});
}

TEST_F(ConnectionsRulesTest, AMedicationLineAddsTheDoseOnlyWhenTheNameLacksIt) {
    const boost::json::object c = card(R"({"preview":{"medications":[
        {"name":"Metformin","dose":"500 mg"},{"name":"Metformin 500 mg","dose":"500 MG"},
        {"name":"Levotiroxină"},{"dose":"5 mg"},"Aspirin"]}})");
    // The dose is looked for in the name without regard to case, so "500 MG" is not added to
    // "Metformin 500 mg". An object without a name still gives a line, " 5 mg" with its leading
    // space, while the bare string gives none. The extra parentheses keep the commas of the braced
    // list from splitting the macro's arguments.
    EXPECT_EQ(
        EmergencyCardView(c).medications(),
        (QStringList{u"Metformin 500 mg"_s, u"Metformin 500 mg"_s, u"Levotiroxină"_s, u" 5 mg"_s}));
}

TEST_F(ConnectionsRulesTest, TheContactLineLeavesOutEmptyParts) {
    // Parts are joined with " · " after empty and null ones are left out, and a numeric phone is
    // written as text, 5 becoming "5". A contact whose parts are all empty gives an empty line,
    // which differs from the absent line of a card without a contact.
    for (const auto& [json, line] :
         {std::pair{R"({"name":"Mihai","relation":"","phone":"+40712345678"})",
                    "Mihai · +40712345678"},
          std::pair{R"({"name":"","relation":null})", ""},
          std::pair{R"({"name":"Mihai","relation":"soț","phone":5})", "Mihai · soț · 5"}}) {
        SCOPED_TRACE(json);
        // A braced pair that starts with a string becomes a key and its value, so the nested
        // braces build an object within an object around the parsed contact.
        const boost::json::object c{{"preview", {{"emergency_contact", boost::json::parse(json)}}}};
        EXPECT_EQ(EmergencyCardView(c).contactLine(), QString::fromUtf8(line));
    }
}

TEST_F(ConnectionsRulesTest, SavingAContactSendsTheTrimmedTextsAndTurnsItsSwitchOn) {
    // The comparison is on the serialized text, so the order of the keys counts as well as their
    // values. The change carries show_emergency_contact along with the texts, which makes one
    // request enough for both.
    EXPECT_EQ(boost::json::serialize(contactChange(u" Mihai "_s, u"soț "_s, u" +40712345678"_s)),
              R"({"contact_name":"Mihai","contact_relation":"soț","contact_phone":"+40712345678",)"
              R"("show_emergency_contact":true})");
}

TEST_F(ConnectionsRulesTest, ACardWithoutSwitchesShowsEveryFieldAndTheBloodType) {
    EmergencyCardScreenState state;
    state.setCardForTesting(card(R"({"preview":{"identity":{"name":"Ioana","age":8},
        "blood_type":"AB-"}})"));
    const QVariantMap view = state.card();
    EXPECT_EQ(view.value(u"fields"_s).toList().size(), 4);
    EXPECT_TRUE(view.value(u"bloodShown"_s).toBool());
    // The server's "AB-" has a plain hyphen, and the label replaces it with the minus sign U+2212.
    EXPECT_EQ(view.value(u"bloodLabel"_s).toString(), u"AB\u2212"_s);
    EXPECT_EQ(view.value(u"age"_s).toString(), u"8 years old"_s);
    EXPECT_EQ(view.value(u"link"_s).toString(), QString());
    // The contact is the last field. Without one its row stays in the list with a dash as value,
    // and its action is still there to add a contact.
    const QVariantMap contact = view.value(u"fields"_s).toList().last().toMap();
    EXPECT_EQ(contact.value(u"value"_s).toString(), u"—"_s);
    EXPECT_FALSE(contact.value(u"present"_s).toBool());
    EXPECT_EQ(contact.value(u"action"_s).toString(), u"contact"_s);
    for (const QVariant& row : view.value(u"switches"_s).toList())
        EXPECT_TRUE(row.toMap().value(u"on"_s).toBool());
}

TEST_F(ConnectionsRulesTest, BloodTypeSwitchedOffHidesItOnTheCardButNotOnTheLargePage) {
    EmergencyCardScreenState state;
    state.setCardForTesting(card(R"({"switches":{"show_blood_type":false,"show_allergies":false},
        "preview":{"identity":{"name":"Ana"},"blood_type":"A+"}})"));
    const QVariantMap view = state.card();
    EXPECT_FALSE(view.value(u"bloodShown"_s).toBool());
    EXPECT_EQ(view.value(u"bigTitle"_s).toString(), u"Ana · A+"_s);
    // Two switches are off but the list goes from four fields to three: the blood type has its own
    // bloodShown flag and is not one of the fields.
    EXPECT_EQ(view.value(u"fields"_s).toList().size(), 3);
}

TEST_F(ConnectionsRulesTest, QrSidesAreClamped) {
    // The figures fit a side of width minus 48, held between 160 and 240 on the card and between
    // 200 and 420 on the large page. A width of 400 gives 352, which the card cuts to 240 and the
    // large page keeps.
    for (const auto& [width, card, big] :
         {std::tuple{100.0, 160.0, 200.0}, std::tuple{250.0, 202.0, 202.0},
          std::tuple{400.0, 240.0, 352.0}, std::tuple{900.0, 240.0, 420.0}}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(EmergencyCardScreenState::cardQrSide(width), card);
        EXPECT_EQ(EmergencyCardScreenState::bigQrSide(width), big);
    }
}

TEST_F(ConnectionsRulesTest, ShareLinkExpiriesAreReadAsUtcAndShownInLocalTime) {
    const zivazivu::testing::ScopedTimeZone zone("Europe/Bucharest");
    const auto link = [](const char* json) {
        return ShareLink::fromJson(boost::json::parse(json).as_object());
    };
    // The time has no zone mark. Read as UTC, 22:30 on March 1 is 00:30 on March 2 in Bucharest,
    // two hours ahead in winter, so the date moves on by a day. Below, 10:00 stays on March 1, and
    // missing views count as 0.
    EXPECT_EQ(shareLinkSubtitle(link(R"({"id":1,"expires_at":"2025-03-01T22:30","views":1})")),
              u"until Mar 2, 2025 · 1 opening"_s);
    EXPECT_EQ(shareLinkSubtitle(link(R"({"id":1,"expires_at":"2025-03-01T10:00"})")),
              u"until Mar 1, 2025 · 0 openings"_s);
}

TEST_F(ConnectionsRulesTest, GrantTimesThatCannotBeReadAreNever) {
    EXPECT_EQ(grantTimeText(std::nullopt), u"never"_s);
    EXPECT_EQ(grantTimeText(u"yesterday-ish"_s), u"never"_s);
    // The exact text depends on the current time and zone, which this test does not fix, so it
    // checks no more than that a readable time is not "never".
    EXPECT_NE(grantTimeText(u"2026-06-02T09:00:00Z"_s), u"never"_s);
}

// A grant of last June and its expiry this June tell their years apart.
TEST_F(ConnectionsRulesTest, GrantTimesOfAnotherYearShowTheirYear) {
    const zivazivu::testing::ScopedTimeZone zone("Europe/Bucharest");
    // The fixed clock decides which year goes without its number and which day is "today". It must
    // be installed before the first text is made.
    zivazivu::testing::ManualClock clock(QDateTime(QDate(2026, 3, 10), QTime(10, 0), Qt::UTC));
    clock.install();
    struct Case {
        const char* language;
        const char* iso;
        const char* shown;
    };
    // 06:00 UTC is 09:00 in Bucharest in June and 08:00 in January and March. The year shows for
    // 2025 and 2027 but not for 2026, the year of the clock.
    for (const Case& c : {
             Case{"ro", "2025-06-15T06:00:00Z", "15 iun. 2025, 09:00"},
             Case{"ro", "2026-06-15T06:00:00Z", "15 iun., 09:00"},
             Case{"de", "2027-01-02T06:00:00Z", "2. Jan. 2027, 08:00"},
             Case{"en", "2026-03-10T06:00:00Z", "today 08:00"},
         }) {
        SCOPED_TRACE(c.iso);
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        EXPECT_EQ(grantTimeText(QString::fromLatin1(c.iso)), QString::fromUtf8(c.shown));
    }
}

TEST_F(ConnectionsRulesTest, AnAccessEntryNamesTheActorTheActionAndTheResource) {
    const auto entry = [](const char* json) {
        return sdk::AccessEntry::fromJson(boost::json::parse(json).as_object());
    };
    // The time "x" cannot be read, and neither text needs it. A missing resource or actor is left
    // out together with its separator.
    const sdk::AccessEntry update = entry(R"({"ts":"x","action":"update","actor":"Dr. Ionescu"})");
    EXPECT_EQ(accessEntryText(update), u"Dr. Ionescu · update"_s);
    EXPECT_FALSE(accessEntryReads(update));
    const sdk::AccessEntry search =
        entry(R"({"ts":"x","action":"search","resource_type":"Condition"})");
    EXPECT_EQ(accessEntryText(search), u"search · Condition"_s);
    EXPECT_TRUE(accessEntryReads(search));
}

} // namespace
