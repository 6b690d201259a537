// The allergies editor: the facts remembered from chats, the sheet's values
// on the wire, and the page against a scripted app and AI server.
#include "features/allergies/allergies_page_state.h"
#include "features/allergies/allergy_facts.h"
#include "features/allergies/allergy_form.h"

#include "core/network/session_refusal.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "mobile/pending_add.h"
#include "services/app_server_fixture.h"
#include "state/app_notice.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::FakeReply;
using zivazivu::testing::jsonReply;

namespace {

// Follows an allergy from a remembered sentence to a saved entry: substance and date are read from
// the fact, the form carries them as sheet values and writes the request body, and the page state
// works the server's answer into its lists. One scripted server plays both the app server and the
// AI server, so replies must be set before the call that needs them. The page finishes its work
// later, from the event loop, so each signal spy is attached before the action it waits for.
MemoryFact factWith(const char* details) {
    boost::json::object json{{"id", 5}, {"kind", "allergy"}, {"text", "x"}};
    // A null pointer leaves the key out altogether, which is a different case from details that
    // hold a null.
    if (details)
        json["details"] = boost::json::parse(details);
    return MemoryFact::fromJson(json);
}

TEST(AllergyFacts, TheSubstanceIsReadFromTheSentence) {
    const struct {
        QString text;
        QString substance;
    } cases[] = {
        {u"Sunt alergic la penicilină."_s, u"Penicilină"_s},
        {u"I am allergic to peanuts!!"_s, u"Peanuts"_s},
        {u"Intoleranță la lactoză"_s, u"Lactoză"_s},
        {u"Reacție la polen"_s, u"Reacție la polen"_s},
        {u"!!"_s, u"!!"_s},
        {u"  ALERGIE LA ibuprofen "_s, u"Ibuprofen"_s},
        {u"Are alergii la praf și polen..."_s, u"Praf și polen"_s},
        {u"ALLERGIC TO cats."_s, u"Cats"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(substanceFromFact(c.text), c.substance) << c.text.toStdString();
}

TEST(AllergyFacts, SinceIsAYearOrADateByItsTextForm) {
    const struct {
        const char* details;
        std::optional<QDate> since;
    } cases[] = {
        {R"({"since":"2019"})", QDate(2019, 1, 1)},
        {R"({"since":"2019-05-20T08:00:00Z"})", QDate(2019, 5, 20)},
        {R"({"since":2019})", QDate(2019, 1, 1)},
        {R"({"since":"2019-05"})", std::nullopt},
        {R"({"since":null})", std::nullopt},
        {R"({"since":"last spring"})", std::nullopt},
        {R"({"since":true})", std::nullopt},
        {R"({"other":"2019"})", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sinceFromFact(factWith(c.details)), c.since) << (c.details ? c.details : "none");
}

TEST(AllergyFacts, OnlyAllergyFactsNoAllergyCameFromAreLeft) {
    std::vector<MemoryFact> facts;
    for (auto [id, kind] : {std::pair{1, "allergy"}, {2, "medication"}, {3, "allergy"}})
        facts.push_back(MemoryFact::fromJson({{"id", id}, {"kind", kind}, {"text", "t"}}));
    AllergyEntry confirmed;
    confirmed.memoryFactId = 3;
    // Fact 2 falls out by its kind and fact 3 by the entry that names it. The first entry has no
    // fact id, and must not be taken as the source of any fact.
    const auto left = unconfirmedFacts(facts, {AllergyEntry{}, confirmed});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, 1);
}

TEST(AllergyForm, TheUpdateSendsEveryKeyInOrderWithNullsForWhatIsCleared) {
    const auto form = AllergyForm::fromSheet({{u"substance"_s, u" Polen "_s},
                                              {u"category"_s, u"environment"_s},
                                              {u"kind"_s, u"allergy"_s},
                                              {u"reaction"_s, u"   "_s},
                                              {u"severity"_s, u""_s},
                                              {u"status"_s, u"resolved"_s},
                                              {u"since"_s, u""_s},
                                              {u"note"_s, u""_s}});
    ASSERT_TRUE(form);
    // Compared as text, so the order of the keys is held too. Blank and empty fields both go out
    // as null, because a key left out would not tell the server to clear the old value. The
    // sheet's since travels as onset_date.
    EXPECT_EQ(boost::json::serialize(form->updateBody()),
              R"({"substance":"Polen","category":"environment","kind":"allergy","reaction":null,)"
              R"("severity":null,"status":"resolved","onset_date":null,"note":null})");

    const auto full = AllergyForm::fromSheet({{u"substance"_s, u"Penicilină"_s},
                                              {u"category"_s, u"medication"_s},
                                              {u"kind"_s, u"intolerance"_s},
                                              {u"reaction"_s, u" urticarie "_s},
                                              {u"severity"_s, u"severe"_s},
                                              {u"status"_s, u"active"_s},
                                              {u"since"_s, u"2019-03-07"_s},
                                              {u"note"_s, u"la spital"_s}});
    ASSERT_TRUE(full);
    EXPECT_EQ(boost::json::serialize(full->updateBody()),
              R"({"substance":"Penicilină","category":"medication","kind":"intolerance",)"
              R"("reaction":"urticarie","severity":"severe","status":"active",)"
              R"("onset_date":"2019-03-07","note":"la spital"})");
}

TEST(AllergyForm, ABlankSubstanceIsNoForm) {
    // The substance is the one field shown to be required; spaces alone don't count, and the
    // result is an empty optional that callers must check.
    EXPECT_FALSE(AllergyForm::fromSheet({{u"substance"_s, u"   "_s}}));
}

TEST(AllergyForm, AFactStartsTheSheetWithItsSubstanceAndSince) {
    const MemoryFact fact = MemoryFact::fromJson({{"id", 7},
                                                  {"kind", "allergy"},
                                                  {"text", "Sunt alergic la penicilină."},
                                                  {"details", {{"since", "2019"}}}});
    // The sheet gets the cleaned substance and a full date, since it works with dates and not bare
    // years. What the fact doesn't tell takes a default: other, allergy and active. Severity stays
    // empty, so nothing is claimed that nobody said.
    const QVariantMap sheet = AllergyForm::fromFact(fact).toSheet();
    EXPECT_EQ(sheet.value(u"substance"_s), u"Penicilină"_s);
    EXPECT_EQ(sheet.value(u"since"_s), u"2019-01-01"_s);
    EXPECT_EQ(sheet.value(u"category"_s), u"other"_s);
    EXPECT_EQ(sheet.value(u"kind"_s), u"allergy"_s);
    EXPECT_EQ(sheet.value(u"status"_s), u"active"_s);
    EXPECT_EQ(sheet.value(u"severity"_s), QString());
}

TEST(AllergyForm, TheCardLeavesOutOtherAndNamesAnIntolerance) {
    AllergyEntry entry;
    entry.id = 4;
    entry.substance = u"Lactoză"_s;
    entry.kind = u"intolerance"_s;
    entry.reaction = u"balonare"_s;
    const QVariantMap card = allergyCard(entry, LocaleFormat(u"en"_s));
    // The prefix keeps entry 4 apart from a remembered fact with the id 4, whose key starts with
    // fact-.
    EXPECT_EQ(card.value(u"key"_s), u"allergy-4"_s);
    EXPECT_EQ(card.value(u"line"_s), T()->recIntoleranceTag() + u" · balonare"_s);
    // Without a severity both the label and its colour are empty, so the card has no badge to
    // paint.
    EXPECT_EQ(card.value(u"severityLabel"_s), QString());
    EXPECT_EQ(card.value(u"severityColor"_s), QString());
}

class AllergiesPageTest : public zivazivu::testing::AppServerTest {
protected:
    AllergiesPageTest() {
        // Copies the current settings and changes only the AI server, so what the base fixture has
        // set up stays. The base is built first, which makes the server's address available here,
        // before a test creates its page.
        DeploymentSettings settings = DeploymentSettings::instance();
        settings.aiServer = server.baseUrl();
        DeploymentSettings::setInstance(settings);
        PendingAdd::instance().reset();
    }
    // The pending add outlives each test, so it is cleared on both sides: a leftover would open
    // the sheet in a later test.
    ~AllergiesPageTest() override { PendingAdd::instance().reset(); }

    void loadInto(AllergiesPageState& page) {
        QSignalSpy changed(&page, &AllergiesPageState::changed);
        // Also serves the tests whose load fails, because loaded() means that the first load has
        // ended, not that it succeeded.
        page.start();
        ASSERT_TRUE(changed.wait(5000));
        ASSERT_TRUE(page.loaded());
    }

    // No allergy yet, and one remembered fact (21) that none came from.
    void loadWithOneFact(AllergiesPageState& page) {
        server.setReply("GET", "/history/allergies", jsonReply(200, "[]"));
        server.setReply(
            "GET", "/ai/memory",
            jsonReply(200, R"([{"id":21,"kind":"allergy","text":"I am allergic to peanuts!!"}])"));
        loadInto(page);
    }
};

TEST_F(AllergiesPageTest, AConfirmedFactIsSentFromTheChatAndNeverComesBack) {
    server.setReply("GET", "/history/allergies",
                    jsonReply(200, R"([{"id":1,"substance":"Polen"}])"));
    server.setReply("GET", "/ai/memory",
                    jsonReply(200,
                              R"([{"id":21,"kind":"allergy","text":"Sunt alergic la penicilină.",)"
                              R"("details":{"since":"2019"}},)"
                              R"({"id":22,"kind":"medication","text":"Iau metformin."}])"));
    AllergiesPageState page;
    loadInto(page);
    // Two facts were sent, but the medication is filtered out before the page offers them.
    ASSERT_EQ(page.pending().size(), 1);
    EXPECT_EQ(page.pending().at(0).toMap().value(u"key"_s), u"fact-21"_s);

    server.setReply("POST", "/history/allergies",
                    jsonReply(201, R"({"id":9,"substance":"Penicilină","memory_fact_id":21})"));
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    // The second argument links the new entry to its fact; it is what puts the chat source and
    // memory_fact_id 21 into the body. Busy is set before the call returns, so a second tap is
    // already held off while the request is under way.
    page.create(page.formForFact(21), 21);
    EXPECT_TRUE(page.busy());
    ASSERT_TRUE(notices.wait(5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->recAllergyConfirmed());
    const auto sent = server.requestsTo("POST", "/history/allergies");
    ASSERT_EQ(sent.size(), 1u);
    // A new entry leaves empty fields out, unlike an update, which sends them as null: there is no
    // old value to clear.
    EXPECT_EQ(sent[0].body,
              R"({"substance":"Penicilină","category":"other","kind":"allergy","status":"active",)"
              R"("onset_date":"2019-01-01","source":"chat","memory_fact_id":21})");
    EXPECT_FALSE(page.busy());
    // The saved entry names fact 21, so the fact leaves the pending list at once, without another
    // load. The new entry is put first, ahead of entry 1.
    EXPECT_TRUE(page.pending().isEmpty());
    ASSERT_EQ(page.items().size(), 2);
    EXPECT_EQ(page.items().at(0).toMap().value(u"id"_s), 9);

    // Only the allergies get a new reply. The memory list still holds fact 21, so the link in
    // entry 9 is the one thing that keeps it from being offered again after the reload.
    server.setReply("GET", "/history/allergies",
                    jsonReply(200, R"([{"id":9,"substance":"Penicilină","memory_fact_id":21},)"
                                   R"({"id":1,"substance":"Polen"}])"));
    QSignalSpy changed(&page, &AllergiesPageState::changed);
    page.load();
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_TRUE(page.pending().isEmpty());
    EXPECT_EQ(page.items().size(), 2);
}

TEST_F(AllergiesPageTest, AFailedMemoryListStillShowsTheAllergies) {
    server.setReply("GET", "/history/allergies",
                    jsonReply(200, R"([{"id":1,"substance":"Polen"}])"));
    // The status is 200 but the body is an object where the page expects a list, so it is the
    // reading that fails. Facts are an extra, and their failure must not cost the user the
    // allergies.
    server.setReply("GET", "/ai/memory", jsonReply(200, R"({"facts":[]})"));
    AllergiesPageState page;
    loadInto(page);
    EXPECT_EQ(page.items().size(), 1);
    EXPECT_TRUE(page.pending().isEmpty());
}

TEST_F(AllergiesPageTest, AFailedFirstLoadLeavesAnEmptyListAndSaysSo) {
    server.setReply("GET", "/history/allergies", jsonReply(500, "{}"));
    // Attached before the page loads, because the notice is sent during the load and is counted
    // afterwards without a further wait.
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    AllergiesPageState page;
    loadInto(page);
    EXPECT_TRUE(page.items().isEmpty());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->recLoadError());
}

TEST_F(AllergiesPageTest, AFailedSaveOfTheServerReadsCouldNotLoad) {
    server.setReply("GET", "/history/allergies", jsonReply(200, "[]"));
    server.setReply("POST", "/history/allergies", jsonReply(500, "{}"));
    AllergiesPageState page;
    loadInto(page);
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    // With -1 no fact is linked, and the entry goes out with the source manual. The refusal must
    // add nothing to the list and must release busy, or the user could not try again.
    page.create({{u"substance"_s, u" Polen "_s}}, -1);
    ASSERT_TRUE(notices.wait(5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->recLoadError());
    EXPECT_TRUE(page.items().isEmpty());
    EXPECT_FALSE(page.busy());
    const auto sent = server.requestsTo("POST", "/history/allergies");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].body.startsWith(R"({"substance":"Polen")")) << sent[0].body.toStdString();
    EXPECT_TRUE(sent[0].body.contains(R"("source":"manual")"));
}

TEST_F(AllergiesPageTest, AnEditReplacesTheEntryInPlace) {
    server.setReply("GET", "/history/allergies",
                    jsonReply(200, R"([{"id":1,"substance":"Polen","reaction":"strănut"},)"
                                   R"({"id":2,"substance":"Praf"}])"));
    AllergiesPageState page;
    loadInto(page);
    QVariantMap sheet = page.formFor(1);
    EXPECT_EQ(sheet.value(u"reaction"_s), u"strănut"_s);
    // Emptying a field in the sheet has to reach the server as an explicit null; otherwise the old
    // reaction would survive the edit.
    sheet[u"reaction"_s] = QString();
    // The answer's substance differs from the one sent, which shows that the page displays the
    // server's entry and not its own sheet.
    server.setReply("PATCH", "/history/allergies/1",
                    jsonReply(200, R"({"id":1,"substance":"Polen de iarbă"})"));
    QSignalSpy changed(&page, &AllergiesPageState::changed);
    page.update(1, sheet);
    ASSERT_TRUE(changed.wait(5000));
    const auto sent = server.requestsTo("PATCH", "/history/allergies/1");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].body.contains(R"("reaction":null)")) << sent[0].body.toStdString();
    // The size and both positions are checked, as an edit must neither add a second copy nor move
    // the entry to the front like a new one.
    ASSERT_EQ(page.items().size(), 2);
    EXPECT_EQ(page.items().at(0).toMap().value(u"substance"_s), u"Polen de iarbă"_s);
    EXPECT_EQ(page.items().at(1).toMap().value(u"substance"_s), u"Praf"_s);
}

TEST_F(AllergiesPageTest, ADismissedFactIsForgottenByTheAssistant) {
    AllergiesPageState page;
    loadWithOneFact(page);
    ASSERT_EQ(page.pending().size(), 1);
    FakeReply gone;
    // A 204 answer has no body, so the page must take the status alone as success and not try to
    // read JSON.
    gone.status = 204;
    server.setReply("DELETE", "/ai/memory/21", gone);
    QSignalSpy changed(&page, &AllergiesPageState::changed);
    page.forget(21);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(server.requestsTo("DELETE", "/ai/memory/21").size(), 1u);
    EXPECT_TRUE(page.pending().isEmpty());
}

TEST_F(AllergiesPageTest, AForgetTheAssistantRefusesKeepsTheFactAndTheSession) {
    AllergiesPageState page;
    loadWithOneFact(page);
    // A 401 from the AI server concerns the assistant only. It must not be reported as a refused
    // session, since that signal speaks for the whole app.
    server.setReply("DELETE", "/ai/memory/21", jsonReply(401, "{}"));
    QSignalSpy refusals(&SessionRefusal::instance(), &SessionRefusal::refused);
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    page.forget(21);
    // Waiting for the notice first lets the request end, so the empty refusal list below is a
    // result and not just too early a look. The fact stays, because the assistant still remembers
    // it.
    ASSERT_TRUE(notices.wait(5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->recDeleteError());
    EXPECT_TRUE(refusals.isEmpty());
    EXPECT_EQ(page.pending().size(), 1);
}

TEST_F(AllergiesPageTest, APendingQuickAddOpensTheSheetOnceTheFirstLoadEndsWhateverItsOutcome) {
    // Each round sets the request anew and builds a new page, so the failed load is tested from
    // the same start as the good one.
    for (const int status : {200, 500}) {
        SCOPED_TRACE(status);
        server.setReply("GET", "/history/allergies", jsonReply(status, "[]"));
        PendingAdd::instance().set(u"allergies"_s);
        AllergiesPageState page;
        QSignalSpy asked(&page, &AllergiesPageState::addRequested);
        page.start();
        // The request must wait for the load to end; opening the sheet from start() would put it
        // over a page without its list.
        EXPECT_TRUE(asked.isEmpty());
        ASSERT_TRUE(asked.wait(5000));
        EXPECT_TRUE(page.loaded());
        // A fresh spy counts from here, so a signal during the second load would mean the request
        // had not been used up by the first.
        QSignalSpy again(&page, &AllergiesPageState::addRequested);
        QSignalSpy changed(&page, &AllergiesPageState::changed);
        page.load();
        ASSERT_TRUE(changed.wait(5000));
        EXPECT_TRUE(again.isEmpty());
    }
}

} // namespace
