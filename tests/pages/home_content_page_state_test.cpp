// The home page's nine loads: what each keeps, what a failure leaves, and
// that only the answer of a load's latest call is applied.
#include "pages/home_content_page_state.h"

#include "core/network/dio_client.h"
#include "core/network/http_failure.h"
#include "features/home_layout/ai/ai_links_card_state.h"
#include "features/home_layout/ai/ai_question_card_state.h"
#include "features/home_layout/sunweave_card_state.h"
#include "features/home_stats/home_stats_rules.h"
#include "features/medications/medications_home_model.h"
#include "l10n/current_locale.h"
#include "services/app_server_fixture.h"
#include "services/settings_api.h"
#include "state/event_editor_requests.h"
#include "state/wellbeing_requests.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string_view>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The literal goes through the same fromJson as a layout from the server. Parsing or as_object
// throws on malformed text or a top level that is no object. The call is evaluated as an argument
// of after(), so such an exception leaves the service call itself instead of travelling in its
// task.
HomeLayout serverLayout(const char* json) {
    return HomeLayout::fromJson(boost::json::parse(json).as_object());
}

// Sleeps on the installed clock, so under a ManualClock the answer comes when the test advances
// the time far enough. Even a 0ms answer needs advance(0ms). The value is taken by copy and lives
// in the coroutine's frame until it is returned.
template <class T> QCoro::Task<T> after(std::chrono::milliseconds delay, T value) {
    co_await Clock::instance().sleep(delay);
    co_return value;
}

// The co_return after the throw cannot be reached, but it makes this a coroutine. The exception is
// then kept in the task and thrown where the task is awaited. Without it the function would throw
// straight out of the service call. There is no sleep here, so the failure does not wait for the
// clock.
template <class T> QCoro::Task<T> failing() {
    throw HttpFailure(HttpFailure::Kind::ConnectionError, u"down"_s);
    co_return T();
}

// Every load answers at once with an empty list unless a test says more.
HomeContentPageState::Services quiet() {
    HomeContentPageState::Services s;
    // The layout is the exception to the empty answers: it fails, so a test that gives no layout
    // stays on the classic one. A test about server cards has to replace this service.
    s.layout = [] { return failing<HomeLayout>(); };
    s.medications = [] { return after(0ms, MedicationsToday{}); };
    s.conditions = [] { return after(0ms, std::vector<ConditionEntry>{}); };
    s.symptoms = [] { return after(0ms, std::vector<SymptomEntry>{}); };
    s.moods = [] { return after(0ms, std::vector<MoodEntry>{}); };
    s.documents = [] { return after(0ms, std::vector<MedicalDocumentEntry>{}); };
    // Unlike the other services this one takes an argument, the documents whose attachments are to
    // be counted, so it can run once the documents have answered.
    s.breakdown = [](std::vector<MedicalDocumentEntry>) { return after(0ms, AttachmentCounts{}); };
    // An empty optional is an answer, not a failure: the load ends and there is no profile.
    s.profile = [] { return after(0ms, std::optional<Profile>{}); };
    s.weighIns = [] { return after(0ms, std::vector<BmiEntry>{}); };
    s.weightUnit = [] { return after(0ms, WeightUnit::kg); };
    s.vitals = [] { return after(0ms, std::vector<VitalsEntry>{}); };
    s.conversations = [] { return after(0ms, std::vector<chat::Conversation>{}); };
    return s;
}

class HomeContentPageStateTest : public ::testing::Test {
protected:
    // The locale is fixed so that texts do not depend on the machine. The clock is installed
    // before the test body makes a state, so that each sleep of a load lands on it.
    HomeContentPageStateTest() {
        CurrentLocale::set(QLocale(u"en"_s));
        clock.install();
    }

    // Outlives the states, which are locals of the test bodies and gone before the fixture is
    // destroyed.
    ManualClock clock;
};

// The two calls overlap and answer in reverse. The first is due at 200ms and would bring a server
// layout, the second at 50ms and brings the classic one. What must survive is the answer of the
// call made last, not the answer that came last.
TEST_F(HomeContentPageStateTest, AnOlderReloadArrivingLastNeverReplacesANewerOne) {
    HomeContentPageState state;
    state.setWidth(800);
    HomeContentPageState::Services s = quiet();
    int call = 0;
    s.layout = [&call] {
        ++call;
        // The first reload answers last.
        return call == 1 ? after(200ms, serverLayout(R"({"widgets": [{"id": "capture"}]})"))
                         : after(50ms, serverLayout(R"({"source": "classic", "widgets": []})"));
    };
    state.setServices(s);
    state.reload();
    state.reload();
    clock.advance(50ms);
    QTRY_VERIFY(state.layout().source == u"classic");
    EXPECT_FALSE(state.serverDriven());
    // The clock now stands at 250ms, past the 200ms of the first call, so its outdated answer has
    // come in by this point.
    clock.advance(200ms);
    // A layout is applied in a later turn of the event loop. Without this turn the checks below
    // would pass even if the old answer were still queued to be applied.
    QCoreApplication::processEvents();
    EXPECT_FALSE(state.serverDriven());
    EXPECT_EQ(state.layout().source, u"classic"_s);
}

TEST_F(HomeContentPageStateTest, AFailedReloadKeepsTheServerLayout) {
    HomeContentPageState state;
    state.setWidth(800);
    HomeContentPageState::Services s = quiet();
    bool fail = false;
    // The flag is captured by reference, so flipping it changes the next answer while the state
    // keeps the same services.
    s.layout = [&fail] {
        return fail ? failing<HomeLayout>()
                    : after(0ms, serverLayout(R"({"widgets": [{"id": "capture"}]})"));
    };
    state.setServices(s);
    state.start();
    clock.advance(0ms);
    QTRY_VERIFY(state.serverDriven());
    fail = true;
    // Made after the first layout is in place, so that it counts what the failed reload causes and
    // not the first arrangement.
    QSignalSpy rearranged(&state, &HomeContentPageState::arrangementChanged);
    state.reload();
    clock.advance(0ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(state.serverDriven());
    // A failure leaves the arrangement alone as well: a signal here would have the page place the
    // same cards again for nothing.
    EXPECT_EQ(rearranged.count(), 0);
}

TEST_F(HomeContentPageStateTest, TheAssistantsCardsComeFromTheLoadsAndOutliveAReload) {
    HomeContentPageState state;
    // Before any service is set the card already has its rows, as an empty list.
    EXPECT_TRUE(state.assistantCard().value(u"rows"_s).toList().isEmpty());
    HomeContentPageState::Services s = quiet();
    // The positions matter: aiCard() takes the index of a widget in this list. 0 is capture, which
    // has no such card, 1 is ai_links with readable data, and 2 is ai_learned with a percent that
    // is no number.
    s.layout = [] {
        return after(0ms, serverLayout(R"({"widgets": [{"id": "capture"},
            {"id": "ai_links", "data": {"links": [{"id": 4, "entity": {"type": "symptom",
                "title": "Tuse"}}]}},
            {"id": "ai_learned", "data": {"percent": "many"}}]})"));
    };
    // Four conversations, from today back to three days ago, are one more than the assistant's
    // card shows. The full card cuts them to 3 rows and the compact one to 2, so both limits are
    // met by the same list.
    s.conversations = [] {
        const QDateTime at = Clock::instance().now();
        std::vector<chat::Conversation> talks;
        for (int i = 0; i < 4; ++i)
            talks.push_back(
                {QString::number(i), u"Somn"_s, at.addDays(-i), std::nullopt, std::nullopt});
        return after(0ms, talks);
    };
    state.setServices(s);
    state.start();
    clock.advance(0ms);
    // Both conditions are needed. The lists can all be in while the layout still waits to be
    // applied, and the assistant's rows need the conversations as well as the links card needs the
    // layout.
    QTRY_VERIFY(state.serverDriven() && !state.loading());
    EXPECT_EQ(state.assistantCard().value(u"rows"_s).toList().size(), 3);
    EXPECT_EQ(state.compactAssistantCard().value(u"rows"_s).toList().size(), 2);
    QObject* links = state.aiCard(1);
    EXPECT_NE(qobject_cast<AiLinksCardState*>(links), nullptr);
    EXPECT_EQ(state.aiCard(2), nullptr) << "learned data that does not read";
    EXPECT_EQ(state.aiCard(0), nullptr);
    // One past the last widget: an index out of range gives null, just as a widget without a card
    // does.
    EXPECT_EQ(state.aiCard(3), nullptr);
    QSignalSpy rearranged(&state, &HomeContentPageState::arrangementChanged);
    state.reload();
    clock.advance(0ms);
    // Waiting for the new arrangement proves that the reload was applied. Compared earlier, the
    // pointer would be the same merely because nothing had happened yet.
    QTRY_COMPARE(rearranged.count(), 1);
    // The same address, not just equal content: a reload with unchanged data keeps the card's
    // object, so whoever holds the pointer from before can go on using it.
    EXPECT_EQ(state.aiCard(1), links);
}

// Making the server's cards is the page's longest step: the answers already
// in go first, so that a paged list asks for its next page meanwhile.
TEST_F(HomeContentPageStateTest, TheInsightAndTheQuestionOfTheDayFollowEveryReload) {
    HomeContentPageState state;
    state.setWidth(800);
    HomeContentPageState::Services s = quiet();
    int call = 0;
    // The counter picks the day. Calls 1 and 2 give the insight bp-1 and question 7, call 3 gives
    // sleep-2 and question 8, so each reload either changes both cards or neither.
    s.layout = [&call] {
        // The first two loads bring the same day; the third a new insight and
        // the next day's question.
        const bool nextDay = ++call > 2;
        return after(0ms, serverLayout(nextDay ? R"({"widgets": [
            {"id": "insight", "data": {"title": "Somn scurt", "key": "sleep-2",
                "a": {"key": "sleep", "value": 5}}},
            {"id": "today", "data": {"question": {"id": 8, "kind": "still_have"}}}]})"
                                               : R"({"widgets": [
            {"id": "insight", "data": {"title": "Tensiune", "key": "bp-1",
                "a": {"key": "systolic", "value": 130}}},
            {"id": "today", "data": {"question": {"id": 7, "kind": "still_have"}}}]})"));
    };
    state.setServices(s);
    state.start();
    clock.advance(0ms);
    // The insight is made when the layout is applied, some turns after the clock has moved, so the
    // cast is tried again until it finds a card.
    QTRY_VERIFY(qobject_cast<SunweaveCardState*>(state.sunweave()) != nullptr);
    auto* insight = qobject_cast<SunweaveCardState*>(state.sunweave());
    QObject* question = state.weekQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(insight->title(), u"Tensiune"_s);

    // The same day again: the kept cards keep their states.
    QSignalSpy followed(&state, &HomeContentPageState::insightsChanged);
    state.reload();
    clock.advance(0ms);
    QTRY_VERIFY(!state.loading());
    // loading() can turn false before the layout is applied. The extra turn lets the second layout
    // take effect, so the checks for "unchanged" are made after it.
    QCoreApplication::processEvents();
    EXPECT_EQ(state.sunweave(), insight);
    EXPECT_EQ(state.weekQuestion(), question);
    EXPECT_EQ(followed.count(), 0);

    state.reload();
    clock.advance(0ms);
    // One signal stands for both changes, the new insight and the new question. The first reload
    // added none, so the count goes from 0 to 1.
    QTRY_COMPARE(followed.count(), 1);
    auto* next = qobject_cast<SunweaveCardState*>(state.sunweave());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->title(), u"Somn scurt"_s);
    // Question 8 must have an object of its own; the state of question 7 may hold what the user
    // did with it. The next line rules out that it differs merely by being null.
    EXPECT_NE(state.weekQuestion(), question);
    EXPECT_NE(state.weekQuestion(), nullptr);
}

// Three reads overlap. The page's first answers at 50ms, the panel's retry is asked then and due
// at 250ms, and the refresh asked right after it is due at 100ms. The retry must count as one of
// the page's reads, or its late answer would replace the newer one.
TEST_F(HomeContentPageStateTest, ThePanelsRetryIsAPageReadThatANewerLoadOutruns) {
    HomeContentPageState state;
    HomeContentPageState::Services s = quiet();
    int call = 0;
    s.medications = [&call] {
        MedicationEntry metformin;
        metformin.id = 2;
        // The increment happens here, and the delay below reads the counter afterwards, so name
        // and delay belong to the same call. Only the second read is named Retry, which makes an
        // outdated answer visible in the cell.
        metformin.name = ++call == 2 ? u"Retry"_s : u"Metformin"_s;
        // The panel's retry (the second read) answers after the page's reload.
        return after(call == 2 ? 200ms : 50ms, MedicationsToday{{metformin}});
    };
    state.setServices(s);
    state.start();
    clock.advance(50ms);
    QTRY_VERIFY(state.medications()->loaded());
    state.medications()->load();
    // The panel says at once that it is reading, before the clock moves and while it still holds
    // its first list.
    EXPECT_TRUE(state.medications()->reading());
    state.refresh();
    clock.advance(50ms);
    // At 100ms the third read has answered. The panel stops reading then, though the second read
    // is still under way until 250ms.
    QTRY_VERIFY(!state.medications()->reading());
    clock.advance(200ms);
    QCoreApplication::processEvents();
    // Three calls show that the panel's load() went through the page's service and not through a
    // read of its own. With fewer, the check of the name would prove nothing.
    ASSERT_EQ(call, 3);
    const QVariantList cells = state.medications()->cells();
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells.front().toMap().value(u"name"_s), u"Metformin"_s);
}

// The conditions panel shows the page's own list: one read for the page
// and the panel, and a read again that the panel asks for.
TEST_F(HomeContentPageStateTest, TheConditionsPanelShowsThePagesListAndItsFailure) {
    HomeContentPageState state;
    HomeContentPageState::Services s = quiet();
    int calls = 0;
    // The first read fails, the second brings one active and one inactive condition, so that one
    // test covers the failure, the retry and the choice of the ongoing ones.
    s.conditions = [&calls] {
        if (++calls == 1)
            return failing<std::vector<ConditionEntry>>();
        ConditionEntry asthma, flu;
        asthma.id = 5;
        asthma.name = u"Astm"_s;
        flu.id = 6;
        flu.name = u"Gripă"_s;
        flu.isActive = false;
        return after(0ms, std::vector<ConditionEntry>{asthma, flu});
    };
    state.setServices(s);
    // Loading is already true before start(), so a panel drawn early shows that it waits and not
    // that there are no conditions.
    EXPECT_TRUE(state.conditionsLoading());
    state.start();
    clock.advance(0ms);
    QTRY_VERIFY(!state.conditionsLoading());
    // The list is empty after a failure too. This flag is what tells "could not be read" from
    // "none".
    EXPECT_TRUE(state.conditionsFailed());
    EXPECT_TRUE(state.ongoingConditions().isEmpty());

    QSignalSpy changed(&state, &HomeContentPageState::conditionsChanged);
    state.loadConditions();
    clock.advance(0ms);
    QTRY_COMPARE(changed.count(), 1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(state.conditionsFailed());
    const QVariantList ongoing = state.ongoingConditions();
    // Two conditions were read and one is left: flu has isActive false, while asthma keeps the
    // entry's default and counts as ongoing.
    ASSERT_EQ(ongoing.size(), 1);
    EXPECT_EQ(ongoing.front().toMap().value(u"id"_s).toLongLong(), 5);
}

// Holds the order inside a single advance of the clock: the layout's answer is put off to a later
// turn of the event loop, while the lists are taken in at once.
TEST_F(HomeContentPageStateTest, TheLayoutIsAppliedAfterTheAnswersAlreadyIn) {
    HomeContentPageState state;
    state.setWidth(800);
    HomeContentPageState::Services s = quiet();
    s.layout = [] { return after(0ms, serverLayout(R"({"widgets": [{"id": "capture"}]})")); };
    state.setServices(s);
    QSignalSpy ended(&state, &HomeContentPageState::layoutLoadEnded);
    state.start();
    // The layout answers first, and every list with it.
    clock.advance(0ms);
    // No event loop turn may come between the advance and these three checks. They look at the
    // moment when the lists are in and the layout has answered but is not yet applied.
    EXPECT_FALSE(state.loading());
    EXPECT_FALSE(state.serverDriven());
    EXPECT_EQ(ended.count(), 0);
    // Here the event loop runs, the layout is applied, and layoutLoadEnded follows from that and
    // not from the bare arrival of the answer.
    QTRY_VERIFY(state.serverDriven());
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(HomeContentPageStateTest, ListsAreAbsentUntilTheirLoadEnds) {
    HomeContentPageState state;
    HomeContentPageState::Services s = quiet();
    s.symptoms = [] { return after(100ms, std::vector<SymptomEntry>{}); };
    state.setServices(s);
    QSignalSpy settled(&state, &HomeContentPageState::settled);
    state.start();
    clock.advance(0ms);
    // Everything but the symptoms has arrived: the feed still waits.
    QTRY_VERIFY(!state.conversationsLoading());
    EXPECT_TRUE(state.activityLoading());
    EXPECT_EQ(settled.count(), 0);
    clock.advance(100ms);
    // settled waits for the slowest load and is sent once for the whole start, not once for each
    // list.
    QTRY_COMPARE(settled.count(), 1);
    EXPECT_FALSE(state.activityLoading());
    EXPECT_TRUE(state.activity().isEmpty());
}

// A feed missing one of its sources, or a list of conversations that did
// not load, is no "nothing yet": each says it failed, and a retry asks
// again for the failed lists alone, on their placeholders meanwhile.
TEST_F(HomeContentPageStateTest, AFailedFeedOrConversationListSaysSoUntilARetryBringsItBack) {
    // The feed takes in symptoms and conversations, so either failure fails it. The conversation
    // list depends on its own load alone, hence false in the first case and true in the second.
    const struct {
        const char* failing;
        bool activityFailed, conversationsFailed;
    } cases[] = {{"symptoms", true, false}, {"conversations", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        const bool symptoms = std::string_view(c.failing) == "symptoms";
        int symptomCalls = 0, conversationCalls = 0, vitalsCalls = 0;
        HomeContentPageState::Services s = quiet();
        s.symptoms = [&symptomCalls, symptoms] {
            // The increment stands to the left of && so that each call is counted in both cases.
            // With the operands the other way round, the calls in the conversations case would go
            // uncounted.
            return ++symptomCalls == 1 && symptoms ? failing<std::vector<SymptomEntry>>()
                                                   : after(0ms, std::vector<SymptomEntry>{});
        };
        s.conversations = [&conversationCalls, symptoms] {
            if (++conversationCalls == 1 && !symptoms)
                return failing<std::vector<chat::Conversation>>();
            return after(
                0ms, std::vector<chat::Conversation>{
                         {u"7"_s, u"Somn"_s, Clock::instance().now(), std::nullopt, std::nullopt}});
        };
        s.vitals = [&vitalsCalls] {
            ++vitalsCalls;
            return after(0ms, std::vector<VitalsEntry>{});
        };
        // Declared after the counters its services refer to, so it is destroyed before them. Each
        // case gets a state of its own and nothing carries over.
        HomeContentPageState state;
        state.setServices(s);
        state.start();
        clock.advance(0ms);
        QTRY_VERIFY(!state.loading());
        EXPECT_EQ(state.activityFailed(), c.activityFailed);
        // In the symptoms case the conversation has arrived and could fill a row. The feed stays
        // empty all the same, since a partial feed would pass for a complete one.
        EXPECT_TRUE(state.activity().isEmpty()) << "no feed short of a source";
        EXPECT_EQ(state.conversationsFailed(), c.conversationsFailed);

        QSignalSpy activity(&state, &HomeContentPageState::activityChanged);
        state.retryFailed();
        // At least one signal and not exactly one: what matters is that the views hear of the step
        // back to loading before any answer comes.
        EXPECT_GE(activity.count(), 1);
        EXPECT_TRUE(state.activityLoading()) << "the feed waits on its placeholders";
        EXPECT_FALSE(state.activityFailed());
        // Just the list that failed goes back to loading. In the symptoms case the conversations
        // keep their rows during the retry.
        EXPECT_EQ(state.conversationsLoading(), !symptoms);
        clock.advance(0ms);
        QTRY_VERIFY(!state.loading());
        EXPECT_FALSE(state.activityFailed());
        EXPECT_FALSE(state.conversationsFailed());
        EXPECT_EQ(state.activity().size(), 1) << "the conversation, in the feed";
        EXPECT_EQ(state.conversationRows().size(), 1);
        // The list that failed was asked twice, at the start and by the retry, and the other one
        // once.
        EXPECT_EQ(symptomCalls, symptoms ? 2 : 1);
        EXPECT_EQ(conversationCalls, symptoms ? 1 : 2);
        EXPECT_EQ(vitalsCalls, 1) << "a list that loaded is not asked again";
    }
}

// A media lookup per attachment would hold up the other cards' answers:
// the documents' attachments are counted once every list has arrived.
TEST_F(HomeContentPageStateTest, AttachmentsAreCountedRightAfterTheDocumentsAnswer) {
    HomeContentPageState state;
    HomeContentPageState::Services s = quiet();
    // One document with two attachments, so the count has something to look up and the ids handed
    // over can be compared.
    s.documents = [] {
        MedicalDocumentEntry scan;
        scan.id = 3;
        scan.attachments = {41, 42};
        return after(0ms, std::vector<MedicalDocumentEntry>{scan});
    };
    // Due at 100ms, and the clock is never moved that far, so the page as a whole is still loading
    // when the count is checked.
    s.profile = [] { return after(100ms, std::optional<Profile>{}); };
    std::vector<std::vector<qint64>> counted;
    s.breakdown = [&counted](std::vector<MedicalDocumentEntry> documents) {
        // Records what the count was given. at(0) throws on an empty list, so a count begun
        // without the documents would not go unnoticed.
        counted.push_back(documents.at(0).attachments);
        return after(0ms, AttachmentCounts{1, 1});
    };
    state.setServices(s);
    state.start();
    clock.advance(0ms);
    // The profile has not answered yet: the count does not wait for it.
    QTRY_COMPARE(state.pdfCount(), 1);
    // Shows that the profile really is outstanding; otherwise the count could have waited for it
    // and the test would still pass.
    EXPECT_TRUE(state.loading());
    EXPECT_EQ(state.photoCount(), 1);
    // Comparing the whole record checks two things: the ids arrived in their order, and the count
    // was asked for once.
    EXPECT_EQ(counted, (std::vector<std::vector<qint64>>{{41, 42}}));
}

// Cards made before the page has a width would be made for the narrow
// form, then made again for the page's own.
TEST_F(HomeContentPageStateTest, NoCardIsPlacedBeforeThePageHasAWidth) {
    HomeContentPageState state;
    EXPECT_TRUE(state.mainSlots().isEmpty());
    EXPECT_TRUE(state.sideSlots().isEmpty());
    QSignalSpy rearranged(&state, &HomeContentPageState::arrangementChanged);
    // No services are set and no load was started, so the width alone places the cards, from the
    // layout the state begins with, and announces them once.
    state.setWidth(600);
    EXPECT_EQ(rearranged.count(), 1);
    EXPECT_EQ(state.mainSlots().size(), homeSlotViews(state.arrangement().main).size());
    // Needed beside the comparison of sizes, which would also hold with no slot on either side.
    EXPECT_FALSE(state.mainSlots().isEmpty());
}

TEST_F(HomeContentPageStateTest, ResultsAfterThePageIsGoneAreDropped) {
    // On the heap so that the test can destroy it while loads are under way. The layout and the
    // profile are both due at 100ms, after the delete.
    auto* state = new HomeContentPageState;
    HomeContentPageState::Services s = quiet();
    s.layout = [] { return after(100ms, serverLayout(R"({"widgets": [{"id": "capture"}]})")); };
    s.profile = [] { return after(100ms, std::optional<Profile>{}); };
    state->setServices(s);
    state->start();
    delete state;
    clock.advance(100ms);
    QCoreApplication::processEvents();
    // There is no value left to check. The test passes by getting here; a write into the freed
    // state could show as a crash or in a memory checker's report.
    SUCCEED() << "nothing was written into the disposed state";
}

// An invalid QVariant means "not among the loaded conditions", and it is the same answer whether
// the list has not arrived yet (1021 before 100ms) or arrived without the id (7 afterwards).
TEST_F(HomeContentPageStateTest, ConditionByIdOnlyAmongTheLoadedOnes) {
    HomeContentPageState state;
    HomeContentPageState::Services s = quiet();
    s.conditions = [] {
        ConditionEntry c;
        c.id = 1021;
        return after(100ms, std::vector<ConditionEntry>{c});
    };
    state.setServices(s);
    state.start();
    EXPECT_FALSE(state.condition(1021).isValid()); // still loading
    clock.advance(100ms);
    QTRY_VERIFY(state.conditions().has_value());
    EXPECT_TRUE(state.condition(1021).isValid());
    EXPECT_FALSE(state.condition(7).isValid());
}

// An ongoing pregnancy opens in the companion; an ended one, any other
// kind and an id not loaded open as before.
TEST_F(HomeContentPageStateTest, OnlyAnOngoingPregnancyOpensTheCompanion) {
    HomeContentPageState state;
    HomeContentPageState::Services s = quiet();
    s.conditions = [] {
        const auto entry = [](qint64 id, const char* kind, bool active) {
            ConditionEntry c;
            c.id = id;
            c.kind = QString::fromLatin1(kind);
            c.isActive = active;
            return c;
        };
        // Each entry differs from the first in one thing: 2 is no longer active and 3 is of
        // another kind. Id 4, asked for below, is in no entry.
        return after(0ms, std::vector<ConditionEntry>{entry(1, "pregnancy", true),
                                                      entry(2, "pregnancy", false),
                                                      entry(3, "illness", true)});
    };
    state.setServices(s);
    state.start();
    EXPECT_FALSE(state.opensPregnancy(1)) << "not loaded yet";
    clock.advance(0ms);
    QTRY_VERIFY(state.conditions().has_value());
    EXPECT_TRUE(state.opensPregnancy(1));
    EXPECT_FALSE(state.opensPregnancy(2));
    EXPECT_FALSE(state.opensPregnancy(3));
    EXPECT_FALSE(state.opensPregnancy(4));
}

// What the page's own check-in or event editor saves reloads the layout;
// a save of a sheet another place asked for does not.
TEST_F(HomeContentPageStateTest, ASaveFromTheSheetsThePageOpenedReloadsTheLayout) {
    HomeContentPageState state;
    HomeContentPageState::Services s = quiet();
    int layouts = 0;
    // Counts the reloads. Failing each time keeps the arrangement out of the test, since the
    // number of calls is all that is looked at.
    s.layout = [&layouts] {
        ++layouts;
        return failing<HomeLayout>();
    };
    state.setServices(s);
    // Reads the counter right after the save, without an event loop turn, so the reload has to
    // call the layout service within the signal of the save. A reload put off to a later turn
    // would be counted as 0.
    const auto reloadsAfter = [&](const std::function<void()>& save) {
        const int before = layouts;
        save();
        return layouts - before;
    };
    // Both request objects are shared by the whole process, so a save reported by any sheet
    // reaches the page. The page has to remember whether it was the one that asked for the sheet
    // last.
    WellbeingRequests& moods = WellbeingRequests::instance();
    EventEditorRequests& events = EventEditorRequests::instance();
    MoodEntry mood;
    mood.id = 5;

    EXPECT_EQ(reloadsAfter([&] { moods.reportSaved(mood); }), 0) << "the page asked for none";
    QSignalSpy opened(&moods, &WellbeingRequests::openRequested);
    state.checkIn(QRectF(10, 20, 50, 60));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.front().front().toRectF(), QRectF(10, 20, 50, 60));
    EXPECT_EQ(reloadsAfter([&] { moods.reportSaved(mood); }), 1);
    // The page's claim on the sheet is not used up by the first save, since one opening can save
    // several notes.
    EXPECT_EQ(reloadsAfter([&] { moods.reportSaved(mood); }), 1) << "each note it saves";
    // Opening the sheet from elsewhere ends the page's claim: the same report that gave 1 above
    // now gives 0.
    moods.open();
    EXPECT_EQ(reloadsAfter([&] { moods.reportSaved(mood); }), 0) << "the quick add's";

    QSignalSpy asked(&events, &EventEditorRequests::newRequested);
    // The id goes in as the double 1021.0 and is expected as the integer 1021 in the list of
    // linked conditions. The call without an argument gives an empty list, not a list holding an
    // invalid id.
    state.newEvent(QVariant(1021.0));
    state.newEvent();
    ASSERT_EQ(asked.count(), 2);
    EXPECT_EQ(asked[0].front().toList(), QVariantList{qint64(1021)}) << "linked to the condition";
    EXPECT_TRUE(asked[1].front().toList().isEmpty());
    EXPECT_EQ(reloadsAfter([&] { events.reportSaved({}); }), 1);
    // A request from elsewhere takes the editor away from the page, as with the check-in above, so
    // the next save is not the page's.
    events.requestNew();
    EXPECT_EQ(reloadsAfter([&] { events.reportSaved({}); }), 0) << "the quick add's";
}

// T follows from the service's own type, so the answer is that type's default value: an empty
// list, no profile and the like. The delay is captured by copy because the lambda outlives this
// call.
template <class T>
void answerAfter(std::function<QCoro::Task<T>()>& service, std::chrono::milliseconds delay) {
    service = [delay] { return after(delay, T()); };
}

// Each load alone answers, the others wait: the views it is part of say
// so, the others do not, so that no card is rebuilt for an answer it does
// not show; a view read before the answer is read anew after it.
TEST_F(HomeContentPageStateTest, EachAnswerChangesOnlyTheViewsMadeOfIt) {
    using Services = HomeContentPageState::Services;
    // An hour is far beyond the 10ms that the test advances, so the loads set to it stay open and
    // any signal seen comes from the one load that a case lets answer.
    const auto waiting = [] {
        Services s;
        answerAfter(s.layout, 1h);
        answerAfter(s.medications, 1h);
        answerAfter(s.conditions, 1h);
        answerAfter(s.symptoms, 1h);
        answerAfter(s.documents, 1h);
        // Held back as well, so that the documents case measures the documents' answer and not a
        // count that follows it.
        s.breakdown = [](std::vector<MedicalDocumentEntry>) {
            return after(1h, AttachmentCounts{});
        };
        answerAfter(s.profile, 1h);
        answerAfter(s.weighIns, 1h);
        // Has no case of its own. It answers within the same 10ms in each case, and the counts
        // below leave no room for a signal of its own: the layout case, for one, expects no
        // statsChanged.
        answerAfter(s.weightUnit, 0ms);
        answerAfter(s.vitals, 1h);
        answerAfter(s.conversations, 1h);
        return s;
    };
    // The four flags say which view signals an answer sends. The conversations feed three views,
    // the profile two, while medications and conditions feed none of these and are announced by
    // changed alone.
    const struct {
        const char* load;
        std::function<void(Services&)> answers;
        bool stats, activity, conversations, profile;
    } cases[] = {
        {"layout",
         [](Services& s) {
             s.layout = [] {
                 return after(10ms, serverLayout(R"({"widgets": [{"id": "capture"}]})"));
             };
         },
         false, false, false, false},
        {"medications", [](Services& s) { answerAfter(s.medications, 10ms); }, false, false, false,
         false},
        {"conditions", [](Services& s) { answerAfter(s.conditions, 10ms); }, false, false, false,
         false},
        {"symptoms", [](Services& s) { answerAfter(s.symptoms, 10ms); }, true, true, false, false},
        {"documents", [](Services& s) { answerAfter(s.documents, 10ms); }, true, true, false,
         false},
        {"profile", [](Services& s) { answerAfter(s.profile, 10ms); }, true, false, false, true},
        {"weigh-ins", [](Services& s) { answerAfter(s.weighIns, 10ms); }, true, true, false, false},
        {"vitals", [](Services& s) { answerAfter(s.vitals, 10ms); }, true, true, false, false},
        {"conversations", [](Services& s) { answerAfter(s.conversations, 10ms); }, true, true, true,
         false},
    };
    // Counts the cards still on their placeholder. The cards are plain maps, so the flag is read
    // by its key.
    const auto loadingCards = [](const QVariantList& cards) {
        return std::count_if(cards.begin(), cards.end(), [](const QVariant& card) {
            return card.toMap().value(u"loading"_s).toBool();
        });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        HomeContentPageState state;
        Services s = waiting();
        c.answers(s);
        state.setServices(s);
        QSignalSpy changed(&state, &HomeContentPageState::changed);
        QSignalSpy stats(&state, &HomeContentPageState::statsChanged);
        QSignalSpy activity(&state, &HomeContentPageState::activityChanged);
        QSignalSpy conversations(&state, &HomeContentPageState::conversationsChanged);
        QSignalSpy profile(&state, &HomeContentPageState::profileChanged);
        QSignalSpy arrangement(&state, &HomeContentPageState::arrangementChanged);
        state.start();
        // Reading the cards before the answer is part of the test: a state that keeps a view it
        // has already built must build it again, or the numbers further down would not move.
        const auto before = loadingCards(state.statCards());
        const auto compactBefore = loadingCards(state.compactStatCards());
        clock.advance(10ms);
        // The wait is for changed, and the other counts are read straight after it, so the signals
        // of the single views must have gone out by then.
        QTRY_COMPARE(changed.count(), 1);
        EXPECT_EQ(stats.count(), c.stats ? 1 : 0);
        EXPECT_EQ(activity.count(), c.activity ? 1 : 0);
        EXPECT_EQ(conversations.count(), c.conversations ? 1 : 0);
        EXPECT_EQ(profile.count(), c.profile ? 1 : 0);
        // The layout rearranges the cards and changes none of their views.
        EXPECT_EQ(arrangement.count(), std::string_view(c.load) == "layout" ? 1 : 0);
        // A list load that the band shows takes one card out of loading.
        const bool bandList = c.stats;
        // If n cards were loading before, a symptoms answer leaves n - 1 and a medications answer
        // leaves n. The full and the compact band must agree on that.
        EXPECT_EQ(loadingCards(state.statCards()), before - (bandList ? 1 : 0));
        EXPECT_EQ(loadingCards(state.compactStatCards()), compactBefore - (bandList ? 1 : 0));
        EXPECT_EQ(state.conversationsLoading(), std::string_view(c.load) != "conversations");
    }
}

// The document's own date goes before the day it was added. "dated" was added on 20 March but is
// dated 1 February, so it falls behind "created" of 1 March; sorted by the day added it would come
// first. With neither date, a document goes last.
TEST(HomeDocuments, NewestFirstWithUndatedLast) {
    std::vector<MedicalDocumentEntry> documents(3);
    documents[0].title = u"undated"_s;
    documents[1].title = u"created"_s;
    documents[1].createdAt = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
    documents[2].title = u"dated"_s;
    documents[2].documentDate = QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC);
    documents[2].createdAt = QDateTime(QDate(2026, 3, 20), QTime(8, 0), Qt::UTC);
    sortDocumentsNewestFirst(documents);
    EXPECT_EQ(documents[0].title, u"created"_s);
    EXPECT_EQ(documents[1].title, u"dated"_s);
    EXPECT_EQ(documents[2].title, u"undated"_s);
}

// The route depends on the id alone, so no state is needed to ask for it. The id is printed on a
// failure because all cases share one check.
TEST(HomeStarters, EachIdOpensItsRoute) {
    const struct {
        const char* id;
        const char* route;
    } cases[] = {{"start_symptom", "/symptoms"},     {"start_medication", "/medications"},
                 {"start_device", "/devices"},       {"start_document", "/documents"},
                 {"start_condition", "/conditions"}, {"start_vitals", "/vitals"},
                 {"start_garden", "/home"}};
    for (const auto& c : cases)
        EXPECT_EQ(HomeContentPageState::starterRoute(QString::fromLatin1(c.id)),
                  QString::fromLatin1(c.route))
            << c.id;
}

// Against the scripted app server, through the real clients.
class HomeContentPageServerTest : public AppServerTest {
protected:
    HomeContentPageServerTest() {
        CurrentLocale::set(QLocale(u"en"_s));
        // The settings are copied, changed in one field and set again as a whole, so the other
        // fields keep what they had before.
        DeploymentSettings settings = DeploymentSettings::instance();
        settings.aiServer = server.baseUrl();
        DeploymentSettings::setInstance(settings);
    }

    // Called first in a test, which then scripts the replies it needs; a later reply for a path
    // takes the place of the 500. /moods, /settings/me and today's intakes are not in the list and
    // have to be set apart.
    void failEverything() {
        for (const char* path :
             {"/home/layout", "/history/medications", "/history/diseases", "/symptoms/",
              "/history/documents", "/profile", "/bmi", "/vitals/", "/rag/chat/conversations/"})
            server.setReply("GET", QString::fromLatin1(path),
                            jsonReply(500, R"({"detail": "down"})"));
    }
};

TEST_F(HomeContentPageServerTest, AllLoadsFailLeaveTheClassicLayoutAndEmptyPanels) {
    failEverything();
    HomeContentPageState state;
    state.setWidth(999);
    QSignalSpy settled(&state, &HomeContentPageState::settled);
    state.start();
    // start() returns while the requests are still on their way, so the signal cannot have been
    // sent before this wait begins to listen for it.
    ASSERT_TRUE(settled.wait(10000));
    EXPECT_FALSE(state.serverDriven());
    // 999 is still too narrow for two columns. The next test has them at 1300.
    EXPECT_FALSE(state.twoColumns());
    EXPECT_EQ(state.layout().source, u"classic"_s);
    EXPECT_FALSE(state.activityLoading());
    EXPECT_TRUE(state.activity().isEmpty());
    EXPECT_FALSE(state.conversationsLoading());
    EXPECT_TRUE(state.conversationRows().isEmpty());
    // Loaded means that the load has ended, well or not. The name stays empty, so the page can
    // drop its placeholder without having a profile.
    EXPECT_TRUE(state.profileLoaded());
    EXPECT_TRUE(state.firstName().isEmpty());
    EXPECT_EQ(state.documents()->size(), 0u);
    // In one column the main arrangement holds the classic layout's 8 slots, so a failed start
    // still gives a full page.
    EXPECT_EQ(homeSlotViews(state.arrangement().main).size(), 8);
}

TEST_F(HomeContentPageServerTest, LayoutFailingFirstThenAnsweringOnReload) {
    failEverything();
    HomeContentPageState state;
    state.setWidth(1300);
    QSignalSpy settled(&state, &HomeContentPageState::settled);
    state.start();
    ASSERT_TRUE(settled.wait(10000));
    EXPECT_FALSE(state.serverDriven());
    // Two columns come from the width alone: the layout has just failed and the classic one is in
    // use.
    EXPECT_TRUE(state.twoColumns());

    // Only the layout gets a good reply. The other paths still answer 500, which shows that the
    // server's layout does not depend on the lists.
    server.setReply("GET", u"/home/layout"_s,
                    jsonReply(200, R"({"source": "rules", "widgets": [{"id": "capture"},
                        {"id": "today", "data": {"measure_due": "bp"}}]})"));
    QSignalSpy rearranged(&state, &HomeContentPageState::arrangementChanged);
    state.reload();
    ASSERT_TRUE(rearranged.wait(10000));
    EXPECT_TRUE(state.serverDriven());
    EXPECT_TRUE(state.wide());
    // back() is the request of the reload, as the failed first one is recorded too.
    const RecordedRequest layout = server.requestsTo("GET", u"/home/layout"_s).back();
    EXPECT_TRUE(layout.rawQuery.contains("layout=2"));
}

// The weight card is the weigh-in's figure: its entry, in the unit of the
// same setting, rounded after the conversion; a unit saved or read again
// changes it.
TEST_F(HomeContentPageServerTest, TheWeightCardAndActivityShowTheWeighInsUnitAndFollowItsChange) {
    failEverything();
    // The feed fails if one of its sources does. These lists must therefore answer, if only with
    // nothing, or the weigh-in would not show up in the activity.
    for (const char* path :
         {"/symptoms/", "/history/documents", "/vitals/", "/rag/chat/conversations/"})
        server.setReply("GET", QString::fromLatin1(path), jsonReply(200, "[]"));
    server.setReply("GET", u"/bmi"_s, jsonReply(200, R"([
        {"id":1,"weight_kg":80.5,"created_at":"2026-03-01T08:00:00Z"},
        {"id":2,"weight_kg":82.14,"created_at":"2026-03-02T08:00:00Z"}])"));
    // The weight is the third card of the band, so a change in the order of the cards has to be
    // followed here.
    const auto weightCard = [](const HomeContentPageState& state) {
        return state.statCards().at(2).toMap();
    };
    // value(0) gives an invalid QVariant on an empty list, and so an empty title, which lets this
    // be called before the feed has loaded.
    const auto newestActivity = [](const HomeContentPageState& state) {
        return state.activity().value(0).toMap().value(u"title"_s).toString();
    };
    // The newer weigh-in, 82.14 kg, is 181.09 lb and shows as 181.1. Rounding to 82.1 kg before
    // the conversion would give 181.0. The unit is read without regard to case or outer spaces,
    // and without one it is kg.
    const struct {
        const char* settings;
        const char* value;
        const char* unit;
        const char* activity;
    } cases[] = {
        {R"({"weight_unit":"lb"})", "181.1", "lb", "Weight updated: 181.1 lb"},
        {R"({"weight_unit":" LB "})", "181.1", "lb", "Weight updated: 181.1 lb"},
        {R"({"weight_unit":"kg"})", "82.1", "kg", "Weight updated: 82.1 kg"},
        {R"({})", "82.1", "kg", "Weight updated: 82.1 kg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        server.setReply("GET", u"/settings/me"_s, jsonReply(200, c.settings));
        HomeContentPageState state;
        state.start();
        QTRY_VERIFY_WITH_TIMEOUT(!weightCard(state).value(u"loading"_s).toBool(), 10000);
        EXPECT_EQ(weightCard(state).value(u"value"_s).toString(), QString::fromLatin1(c.value));
        EXPECT_EQ(weightCard(state).value(u"unit"_s).toString(), QString::fromLatin1(c.unit));
        // Waited for apart from the card: the weight needs the weigh-ins and the unit, the feed
        // the other lists as well.
        QTRY_VERIFY_WITH_TIMEOUT(!state.activityLoading(), 10000);
        EXPECT_EQ(newestActivity(state), QString::fromLatin1(c.activity));
    }

    server.setReply("GET", u"/settings/me"_s, jsonReply(200, R"({"weight_unit":"lb"})"));
    HomeContentPageState state;
    state.start();
    QTRY_COMPARE_WITH_TIMEOUT(weightCard(state).value(u"unit"_s).toString(), u"lb"_s, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!state.activityLoading(), 10000);
    const QVariantList pounds = weightCard(state).value(u"trend"_s).toList();
    ASSERT_EQ(pounds.size(), 2);
    // The trend keeps the converted value unrounded, oldest first, so the last of the two points
    // is 82.14 kg in pounds and not the 181.1 that the card shows.
    EXPECT_NEAR(pounds[1].toDouble(), 82.14 * 2.2046226218, 1e-9);

    QSignalSpy stats(&state, &HomeContentPageState::statsChanged);
    // The PUT answers kg while the GET goes on answering lb. The change to kilograms below can
    // therefore come from the save alone, and not from a read of the settings.
    server.setReply("PUT", u"/settings/me"_s, jsonReply(200, R"({"weight_unit":"kg"})"));
    UserSettings kilograms;
    kilograms.weightUnit = u"kg"_s;
    syncWait(SettingsApi::save(kilograms));
    // Checked right after the save, with no further wait: the new unit is taken from the save
    // itself, and the card and the feed both change with it.
    EXPECT_EQ(stats.count(), 1);
    EXPECT_EQ(weightCard(state).value(u"value"_s).toString(), u"82.1"_s);
    EXPECT_EQ(weightCard(state).value(u"unit"_s).toString(), u"kg"_s);
    EXPECT_EQ(newestActivity(state), u"Weight updated: 82.1 kg"_s);

    // The refresh asks for the unit again and gets the lb that the GET still gives, so the card
    // goes back to pounds. A unit kept from the save would leave it at kg.
    state.refresh();
    QTRY_COMPARE_WITH_TIMEOUT(weightCard(state).value(u"unit"_s).toString(), u"lb"_s, 10000);
    EXPECT_EQ(weightCard(state).value(u"value"_s).toString(), u"181.1"_s);
}

TEST_F(HomeContentPageServerTest, TheMedicationsPanelCountsTodaysIntakesOfItsOwnRead) {
    failEverything();
    // As the platform reader gives them: no intakes inside the list.
    server.setReply("GET", u"/history/medications"_s,
                    jsonReply(200, R"([{"id":2,"name":"Metformin","frequency":"2x/zi"},
                                      {"id":4,"name":"Zinc","dose_value":1}])"));
    server.setReply("GET", u"/history/medications/intakes/today"_s,
                    jsonReply(200, R"([{"id":7,"medication_id":2,"dose_number":1},
                                      {"id":8,"medication_id":4,"dose_number":1}])"));
    HomeContentPageState state;
    state.start();
    QTRY_VERIFY_WITH_TIMEOUT(state.medications()->loaded(), 10000);
    // Metformin at 2x a day and Zinc, which has no frequency and counts once, make 3 doses. The
    // two intakes come from a read of their own and are matched by medication_id.
    EXPECT_EQ(state.medications()->doseLine(), u"2 of 3 doses taken today."_s);

    // Unread intakes keep the boxes and never read as "0 of 3"; a retry that
    // reads them brings the count.
    server.setReply("GET", u"/history/medications/intakes/today"_s, jsonReply(500, "{}"));
    HomeContentPageState offline;
    offline.start();
    MedicationsHomeModel* panel = offline.medications();
    QTRY_VERIFY_WITH_TIMEOUT(panel->loaded(), 10000);
    // The list itself was read, so both medications are shown. The failure is confined to the
    // intakes, and the dose line says so in place of a count.
    EXPECT_EQ(panel->cells().size(), 2);
    EXPECT_TRUE(panel->intakesFailed());
    EXPECT_EQ(panel->doseLine(), u"Couldn't load today's doses."_s);

    server.setReply("GET", u"/history/medications/intakes/today"_s,
                    jsonReply(200, R"([{"id":7,"medication_id":2,"dose_number":1}])"));
    panel->load();
    EXPECT_TRUE(panel->reading());
    // The cells stay during the retry, so the panel does not fall back to a placeholder over a
    // list it already has.
    EXPECT_EQ(panel->cells().size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->reading(), 10000);
    EXPECT_FALSE(panel->intakesFailed());
    // The new reply holds a single intake, for Metformin, against the same 3 doses.
    EXPECT_EQ(panel->doseLine(), u"1 of 3 doses taken today."_s);
}

// A mood logged earlier today shows in the check-in the home opens, before
// the check-in's own read answers.
TEST_F(HomeContentPageServerTest, TheCheckInOpensOnTheNotesOfTodayTheHomeRead) {
    failEverything();
    // The older note stands first in the reply, so the order checked at the end has to come from
    // sorting and not from the server.
    server.setReply("GET", u"/moods"_s, jsonReply(200, R"([
        {"id":31,"mood":"calm","score":4,"created_at":"2026-12-17T07:10:00Z"},
        {"id":32,"mood":"obosit","score":2,"created_at":"2026-12-17T09:40:00Z"}])"));
    HomeContentPageState state;
    state.start();
    // The notes read by the home go into the shared request object and not into the state. The
    // test waits for them there, so that the check-in below is opened with the notes known.
    QTRY_VERIFY_WITH_TIMEOUT(WellbeingRequests::instance().known().size() == 2, 10000);

    QSignalSpy opened(&WellbeingRequests::instance(), &WellbeingRequests::openRequested);
    state.checkIn(QRectF(40, 300, 200, 96));
    ASSERT_EQ(opened.size(), 1);
    // No event loop turn lies between checkIn() and this line, so the notes must be there when the
    // sheet opens and cannot come from a read that the sheet starts.
    const std::vector<MoodEntry>& today = WellbeingRequests::instance().today();
    ASSERT_EQ(today.size(), 2u);
    EXPECT_EQ(today.front().id, 32) << "newest first";
}

// A 404 means that no profile exists yet. It ends the load with an empty profile, and the name
// stays empty without anything left waiting.
TEST_F(HomeContentPageServerTest, ProfileNotFoundCountsAsLoadedWithoutName) {
    failEverything();
    server.setReply("GET", u"/profile"_s, jsonReply(404, R"({"detail": "none"})"));
    HomeContentPageState state;
    QSignalSpy changed(&state, &HomeContentPageState::changed);
    state.start();
    QTRY_VERIFY_WITH_TIMEOUT(state.profileLoaded(), 10000);
    EXPECT_FALSE(state.profile().has_value());
    EXPECT_TRUE(state.firstName().isEmpty());

    server.setReply(
        "GET", u"/profile"_s,
        jsonReply(200, R"({"nume": "Pop", "prenume": "Ana", "data_nasterii": "1988-04-02"})"));
    // A second state, because the first has already taken the 404 as its answer. The first name is
    // read from "prenume", not from "nume".
    HomeContentPageState named;
    named.start();
    QTRY_COMPARE_WITH_TIMEOUT(named.firstName(), u"Ana"_s, 10000);
}

} // namespace

// Over HTTP/2 the app server's one connection carries every lookup of the
// attachment count at once; over HTTP/1.1 four would be under way.
TEST(HomeAttachmentCount, LooksUpEveryAttachmentAtOnceOverAConnectionThatCarriesThem) {
    FakeHttpServer server;
    // The settings are shared by the whole process, so they are kept here and put back at the end
    // for the tests that follow.
    const DeploymentSettings saved = DeploymentSettings::instance();
    DeploymentSettings settings = saved;
    settings.appServer = server.baseUrl();
    settings.appServerH2c = true;
    DeploymentSettings::setInstance(settings);
    // Drops the shared client made under the earlier settings, so that the next use makes one for
    // this server and its H2C setting.
    DioClient::reset();
    server.setReply("GET", u"/history/documents"_s, jsonReply(200, "[]"));
    // Twelve ids, 50 to 61, well above the four lookups that would run side by side over HTTP/1.1.
    // Their replies never end, so a limit on open lookups would hold back the rest for good.
    std::vector<qint64> ids(12);
    std::iota(ids.begin(), ids.end(), 50);
    for (const qint64 id : ids)
        server.setReply("GET", u"/media/"_s + QString::number(id),
                        FakeReply{.ending = http::Reply::Ending::NeverAnswer});
    {
        // The block ends the state's life while the lookups are still open, before the settings
        // are put back and the client is dropped.
        HomeContentPageState state;
        HomeContentPageState::Services s = quiet();
        // Without a service of its own the state falls back to the real lookup of attachments,
        // which is what this test is about.
        s.breakdown = nullptr;
        // The documents come over the shared client, which so learns how
        // its server speaks.
        s.documents = [ids]() -> QCoro::Task<std::vector<MedicalDocumentEntry>> {
            // Awaited first, so the connection has been used before the lookups start. The ids
            // read after it live in the lambda and not in the coroutine's frame, so the service
            // must outlive the call.
            co_await DioClient::instance().get(u"/history/documents"_s);
            MedicalDocumentEntry scan;
            scan.id = 3;
            scan.attachments = ids;
            co_return std::vector<MedicalDocumentEntry>{scan};
        };
        state.setServices(s);
        state.start();
        // 1 request for the documents and 12 lookups make 13. As no lookup is answered, the
        // thirteenth request can arrive only if none of them waits for another.
        EXPECT_TRUE(server.waitForRequests(1 + ids.size(), 10s));
        EXPECT_TRUE(DioClient::instance().multiplexes());
    }
    // The settings go back first and the client is reset after them, so that a client made from
    // here on reads the restored settings.
    DeploymentSettings::setInstance(saved);
    DioClient::reset();
}
