/*
 * Checks the requests HomeApi sends for the home layout, the preferences and the questionnaire,
 * and how the answers are read into HomeLayout and HomePreferences. Tests on the fixture set an
 * answer, run the call with syncWait and inspect the last request or the result. The model tests
 * skip the server and call fromJson directly, where a bad value raises TypeFailure; through
 * HomeApi the tests expect HttpFailure. Zone, clock and interface language are shared by the
 * process, so the tests that change them do so within their own scope or put the old value back.
 */
#include "services/app_server_fixture.h"

#include "core/network/http_failure.h"
#include "l10n/current_locale.h"
#include "models/read_failure.h"
#include "services/home_api.h"
#include "services/json_test_util.h"
#include "support/manual_clock.h"
#include "support/scoped_time_zone.h"

#include <QTimeZone>

namespace zivazivu::testing {
namespace {

using HomeApiTest = AppServerTest;

boost::json::object parsed(const char* json) {
    return jsonObject(json);
}

struct BadAnswer {
    const char* name;
    const char* json;
};

// Each case should break one thing only, because the check sees just that TypeFailure was thrown
// and not which field caused it. The name in the trace tells the cases apart.
template <class Model> void expectEachFails(std::initializer_list<BadAnswer> cases) {
    for (const BadAnswer& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Model::fromJson(parsed(c.json)), TypeFailure);
    }
}

TEST_F(HomeApiTest, TheLayoutAsksForTheLocalDayAndOffsetAtHalfPastMidnight) {
    struct Case {
        const char* zone;
        QDateTime utc; // 00:30 local on 1 January 2027
        const char* query;
    };
    // Half past midnight separates the local day from the UTC day. In Bucharest 22:30 plus 2 hours
    // is 00:30 on 1 January, although UTC is still on 31 December; a day taken from UTC would be
    // wrong there and in Kathmandu. New York covers a negative offset, and Kathmandu one that is
    // no full hour: 5 times 60 plus 45 is 345.
    const Case cases[] = {
        {"Europe/Bucharest", QDateTime(QDate(2026, 12, 31), QTime(22, 30), Qt::UTC),
         "today=2027-01-01&layout=2&tz_offset_min=120&lang=ro"},
        {"America/New_York", QDateTime(QDate(2027, 1, 1), QTime(5, 30), Qt::UTC),
         "today=2027-01-01&layout=2&tz_offset_min=-300&lang=ro"},
        {"Asia/Kathmandu", QDateTime(QDate(2026, 12, 31), QTime(18, 45), Qt::UTC),
         "today=2027-01-01&layout=2&tz_offset_min=345&lang=ro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Zone and clock must both be in force before layout() runs, since the query is built from
        // them. The expected lang=ro relies on the current locale, which this test does not set.
        const ScopedTimeZone zone(c.zone);
        ManualClock clock(c.utc);
        clock.install();
        server.reset();
        answer("GET", QStringLiteral("/home/layout"), "{}");
        syncWait(HomeApi::layout());
        expectSent(last(), "GET", "/home/layout", c.query, "");
    }
}

// The server answers its own texts (the insight's title, its question) in
// the language the layout asks for: the interface's.
TEST_F(HomeApiTest, TheLayoutAsksInTheInterfacesLanguage) {
    // Only the language is sent: "pt" with the country "BR" still gives "pt".
    struct Case {
        const char* language;
        const char* country;
        const char* lang;
    };
    const Case cases[] = {{"de", "DE", "de"}, {"ja", "", "ja"}, {"pt", "BR", "pt"}};
    const QLocale before = CurrentLocale::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        CurrentLocale::set(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        server.reset();
        answer("GET", QStringLiteral("/home/layout"), "{}");
        syncWait(HomeApi::layout());
        const http::QueryItem lang{QStringLiteral("lang"), QString::fromLatin1(c.lang)};
        // Looks at the last query item alone, so the test depends on lang being written after the
        // day, the layout and the offset.
        EXPECT_EQ(last().query.back(), lang);
    }
    // The locale outlives the test, and the queries that expect lang=ro would fail if Portuguese
    // stayed set.
    CurrentLocale::set(before);
}

TEST(HomeLayoutQuery, WritesTheYearWithFourDigitsAndTruncatesTheOffset) {
    // The offset is 5 h 30 min 40 s west, or -19840 seconds. Divided by 60 that is about -330.67,
    // and cutting toward zero gives -330 where rounding down would give -331. The year 987 needs a
    // leading zero to keep the ISO form.
    const QDateTime early(QDate(987, 3, 7), QTime(12, 0), QTimeZone(-(5 * 3600 + 30 * 60 + 40)));
    const boost::json::object query = homeLayoutQuery(early, QStringLiteral("en"));
    EXPECT_EQ(query.at("today"), "0987-03-07");
    EXPECT_EQ(query.at("tz_offset_min"), -330);
    EXPECT_EQ(query.at("lang"), "en");
}

TEST_F(HomeApiTest, PreferencesSendOnlyWhatIsGiven) {
    using Changes = std::vector<HomeWidgetChange>;
    expectRequests({
        {"read", [] { return discard(HomeApi::preferences()); }, "GET", "/home/preferences",
         "layout=2", ""},
        {"widgets only",
         [] {
             // The bare {} makes the optional goals absent, so the key is left out. The list of
             // changes becomes an object keyed by widget id.
             return discard(HomeApi::savePreferences(
                 {}, Changes{{QStringLiteral("fitness"), QStringLiteral("hide")}}));
         },
         "PUT", "/home/preferences", "layout=2", R"({"widgets":{"fitness":"hide"}})"},
        {"automatic is null",
         [] {
             // A change without a choice is still sent, as null. Leaving the widget out would say
             // nothing about it, whereas null sets it back to automatic.
             return discard(
                 HomeApi::savePreferences({}, Changes{{QStringLiteral("today"), std::nullopt}}));
         },
         "PUT", "/home/preferences", "layout=2", R"({"widgets":{"today":null}})"},
        {"goals only",
         [] {
             return discard(HomeApi::savePreferences(
                 QStringList{QStringLiteral("general"), QStringLiteral("fitness")}));
         },
         "PUT", "/home/preferences", "layout=2", R"({"goals":["general","fitness"]})"},
        {"both",
         [] {
             // QStringList{} is a list that is present but empty, so "goals":[] is sent. This
             // differs from the {} used above, and swapping one for the other changes the request.
             return discard(HomeApi::savePreferences(
                 QStringList{}, Changes{{QStringLiteral("week"), QStringLiteral("show")}}));
         },
         "PUT", "/home/preferences", "layout=2", R"({"goals":[],"widgets":{"week":"show"}})"},
        {"neither", [] { return discard(HomeApi::savePreferences()); }, "PUT", "/home/preferences",
         "layout=2", "{}"},
        {"questionnaire",
         [] { return discard(HomeApi::submitQuestionnaire(parsed(R"({"goals":["general"]})"))); },
         "POST", "/home/onboarding", "", R"({"goals":["general"]})"},
        {"pending", [] { return discard(HomeApi::questionnairePending()); }, "GET",
         "/home/onboarding", "", "", R"({"pending":true})"},
    });
}

TEST(HomeLayoutModel, DefaultsForAnEmptyAnswer) {
    // Every key may be missing. The source then reads "rules", the same value an explicit null
    // gives in the next test.
    const HomeLayout layout = HomeLayout::fromJson({});
    EXPECT_TRUE(layout.entries.empty());
    EXPECT_TRUE(layout.focus.isEmpty());
    EXPECT_TRUE(layout.goals.isEmpty());
    EXPECT_EQ(layout.source, u"rules");
    EXPECT_FALSE(layout.questionnairePending);
}

TEST(HomeLayoutModel, ReadsEntriesInOrderAndFindsTheFirstById) {
    const HomeLayout layout = HomeLayout::fromJson(parsed(
        R"({"widgets":[{"id":"week"},{"id":"today","data":{"n":1}},{"id":"today","data":{"n":2}},
                      {"id":"capture","data":null}],
            "focus":["condition"],"source":null,"goals":["fitness"],"questionnaire_pending":true})"));
    // Entries with a repeated id are all kept, in the order they came.
    ASSERT_EQ(layout.entries.size(), 4u);
    EXPECT_EQ(layout.entries[0].id, u"week");
    EXPECT_FALSE(layout.entries[0].data);
    EXPECT_FALSE(layout.entries[3].data);
    // byId gives nullptr for an unknown id, so the result is checked before it is used. Of the two
    // "today" entries the first wins, which the n of 1 proves. Data that is null and data that is
    // missing both count as absent.
    ASSERT_NE(layout.byId(QStringLiteral("today")), nullptr);
    EXPECT_EQ(layout.byId(QStringLiteral("today"))->data->at("n"), 1);
    EXPECT_EQ(layout.byId(QStringLiteral("insight")), nullptr);
    EXPECT_EQ(layout.focus, QStringList{u"condition"_qs});
    EXPECT_EQ(layout.goals, QStringList{u"fitness"_qs});
    EXPECT_EQ(layout.source, u"rules");
    EXPECT_TRUE(layout.questionnairePending);
    EXPECT_EQ(HomeLayout::fromJson(parsed(R"({"source":"classic"})")).source, u"classic");
}

TEST(HomeLayoutModel, AValueOfTheWrongKindFailsTheWholeRead) {
    // One wrong value rejects the whole layout; no partial list of cards is returned. A missing id
    // is as bad as one of the wrong kind, whereas source and questionnaire_pending may be null or
    // absent.
    expectEachFails<HomeLayout>({
        {"widgets not a list", R"({"widgets":{"id":"x"}})"},
        {"an entry that is a text", R"({"widgets":["capture"]})"},
        {"an entry without id", R"({"widgets":[{"data":{}}]})"},
        {"an id that is a number", R"({"widgets":[{"id":3}]})"},
        {"data that is a list", R"({"widgets":[{"id":"week","data":[]}]})"},
        {"source a number", R"({"source":1})"},
        {"pending a text", R"({"questionnaire_pending":"true"})"},
        {"focus not a list", R"({"focus":"condition"})"},
    });
}

TEST(HomeLayoutModel, AFocusOrGoalThatIsNoTextIsLeftOutAndTheCardsStay) {
    // Here the tolerance is per element: 1 and null drop out of focus, {} drops out of goals, and
    // the card remains. It covers the elements only, as a focus that is no list still fails the
    // read.
    const HomeLayout layout = HomeLayout::fromJson(parsed(
        R"({"widgets":[{"id":"capture"}],"focus":[1,"condition",null],"goals":["fitness",{}]})"));
    ASSERT_EQ(layout.entries.size(), 1u);
    EXPECT_EQ(layout.focus, QStringList{u"condition"_qs});
    EXPECT_EQ(layout.goals, QStringList{u"fitness"_qs});
}

TEST(HomePreferencesModel, ReadsChoicesWithTheirDefaults) {
    const HomePreferences preferences = HomePreferences::fromJson(parsed(
        R"({"goals":["general"],"questionnaire_done":true,
            "widgets":[{"id":"mood","label":"Cum te simți","fixed":true},
                       {"id":"week","label":"Săptămâna","hint":null,"fixed":null,"choice":"hide"}]})"));
    EXPECT_EQ(preferences.goals, QStringList{u"general"_qs});
    ASSERT_EQ(preferences.choices.size(), 2u);
    // The hint is empty both when it is missing, as here, and when it is null, as in the second
    // choice. A missing choice is nullopt, the automatic state that savePreferences writes as
    // null. For fixed, null reads as false.
    EXPECT_EQ(preferences.choices[0],
              (HomeWidgetChoice{u"mood"_qs, u"Cum te simți"_qs, QString(), true, std::nullopt}));
    EXPECT_EQ(preferences.choices[1],
              (HomeWidgetChoice{u"week"_qs, u"Săptămâna"_qs, QString(), false, u"hide"_qs}));
}

TEST(HomePreferencesModel, AValueOfTheWrongKindFailsTheWholeRead) {
    // Every choice needs a text label. Unlike a stray element in goals, a null among the widgets
    // fails the read.
    expectEachFails<HomePreferences>({
        {"a choice without label", R"({"widgets":[{"id":"week"}]})"},
        {"a label that is a number", R"({"widgets":[{"id":"week","label":4}]})"},
        {"fixed a text", R"({"widgets":[{"id":"week","label":"W","fixed":"yes"}]})"},
        {"a choice that is a number", R"({"widgets":[{"id":"week","label":"W","choice":1}]})"},
        {"an element that is no object", R"({"widgets":[null]})"},
        {"questionnaire_done a number", R"({"questionnaire_done":1})"},
        {"goals an object", R"({"goals":{}})"},
    });
}

TEST_F(HomeApiTest, AnAnswerOfTheWrongShapeFailsTheCall) {
    const struct {
        const char* name;
        const char* body;
        int status;
    } cases[] = {
        {"a list", "[]", 200},
        {"no body", nullptr, 200},
        {"a text entry", R"({"widgets":["x"]})", 200},
        {"a refusal", R"({"detail":"x"})", 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer("GET", QStringLiteral("/home/layout"), c.body, c.status);
        // Three of the four answers have status 200, yet they must raise the same type as the
        // refusal, so a caller can handle all of them with one catch. A missing body fails too,
        // where the history lists read it as empty.
        EXPECT_THROW(syncWait(HomeApi::layout()), HttpFailure);
        answer("GET", QStringLiteral("/home/preferences"), c.body, c.status);
        EXPECT_THROW(syncWait(HomeApi::preferences()), HttpFailure);
    }
}

TEST_F(HomeApiTest, PendingIsABooleanOrNullOnly) {
    const struct {
        const char* body;
        bool pending;
    } readable[] = {{R"({"pending":true})", true},
                    {R"({"pending":false})", false},
                    {R"({"pending":null})", false},
                    {"{}", false}};
    // A missing key and null both mean that nothing is pending.
    for (const auto& c : readable) {
        SCOPED_TRACE(c.body);
        answer("GET", QStringLiteral("/home/onboarding"), c.body);
        EXPECT_EQ(syncWait(HomeApi::questionnairePending()), c.pending);
    }
    // Text and numbers are not converted to a boolean; they fail the call instead of being guessed
    // as true.
    for (const char* body : {R"({"pending":"true"})", R"({"pending":1})"}) {
        SCOPED_TRACE(body);
        answer("GET", QStringLiteral("/home/onboarding"), body);
        EXPECT_THROW(syncWait(HomeApi::questionnairePending()), HttpFailure);
    }
}

} // namespace
} // namespace zivazivu::testing
