// The condition detail and form are made once and opened for one condition
// after another: what the server answers to an earlier opening never lands
// in a later one, while the record's own refresh still follows it.
#include "features/conditions/condition_detail_state.h"
#include "features/conditions/condition_form_state.h"
#include "features/conditions/link_picker_state.h"

#include "l10n/t.h"
#include "services/app_server_fixture.h"

#include <QSignalSpy>
#include <QTest>

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <chrono>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs the detail, form and link picker states without a window against the test server, opening
// each for a second condition while answers for the first are still on their way. Entries come
// from JSON through condition() and are handed over as QVariant. The order is set by delays: a
// late answer is held for 200 ms and the second opening's own for 600 ms, so waiting for the
// second opening to load also waits past the late answer. Replies must be queued before the call
// that asks for them.
ConditionEntry condition(const char* json) {
    return ConditionEntry::fromJson(boost::json::parse(json).as_object());
}

// The two conditions name different contacts, 7 and 8, both in kTeam, so the doctor shown tells
// which condition the detail is using.
const char* kAsthma =
    R"({"id":1,"name":"Astm","kind":"illness","status":"active","care_contact_id":7})";
const char* kKnee =
    R"({"id":2,"name":"Genunchi","kind":"treatment","status":"active","care_contact_id":8})";
const char* kTeam = R"([{"id":7,"kind":"doctor","name":"Dr. Ana Pop"},
                        {"id":8,"kind":"doctor","name":"Dr. Radu Ene"}])";

class ConditionOpenings : public AppServerTest {
protected:
    // An answer that leaves the server `after` the request came.
    void answerLate(const QByteArray& method, const QString& path, const char* json,
                    std::chrono::milliseconds after) {
        // The status is fixed at 200; the delete test builds its own 204 reply for that reason.
        FakeReply reply = jsonReply(200, json);
        reply.delayBeforeHeaders = after;
        server.enqueueReply(method, path, reply);
    }
};

TEST_F(ConditionOpenings, TheDetailShowsOnlyWhatItsOwnConditionWasAnswered) {
    // The first condition's answers come while the second one is shown,
    // before the second one's timeline.
    answer("GET", u"/history/diseases/1/timeline"_s, "[]");
    // Two replies for the same path, queued in the order of the two openings: the first opening's
    // is late and the second's comes at once.
    answerLate("GET", u"/care-team"_s, kTeam, 200ms);
    server.enqueueReply("GET", u"/care-team"_s, jsonReply(200, kTeam));
    answerLate("PATCH", u"/history/diseases/1"_s,
               R"({"id":1,"name":"Astm","kind":"illness","status":"resolved","is_active":false,
                   "end_date":"2026-12-15","care_contact_id":7})",
               200ms);
    answerLate("GET", u"/history/diseases/2/timeline"_s,
               R"([{"type":"symptom","id":5,"title":"Durere","date":"2026-12-10"}])", 600ms);

    ConditionDetailState detail;
    QSignalSpy changed(&detail, &ConditionDetailState::changed);
    detail.open(QVariant::fromValue(condition(kAsthma)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail.loaded(); }, 5000));
    detail.toggleClosed();
    // The change must still be under way here, or reopening below would not test a late answer.
    ASSERT_TRUE(detail.busy());

    detail.open(QVariant::fromValue(condition(kKnee)));
    // Checked before any event is processed, so open() itself has to clear the flag.
    EXPECT_FALSE(detail.busy()) << "the second condition can be marked ended at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail.loaded(); }, 5000));

    EXPECT_EQ(detail.view().value(u"name"_s), u"Genunchi"_s);
    // The late PATCH answer says is_active false; had it landed in this opening, the entry would
    // no longer be active.
    EXPECT_TRUE(detail.entry().value<ConditionEntry>().isActive);
    EXPECT_FALSE(detail.busy());
    EXPECT_EQ(detail.doctor().toMap().value(u"name"_s), u"Dr. Radu Ene"_s);
    // Fatal because last() must not be called on an empty list.
    ASSERT_FALSE(detail.rows().isEmpty());
    EXPECT_EQ(detail.rows().last().toMap().value(u"title"_s), u"Durere"_s);
    // Although its content is dropped, the first condition's answer still has to announce the
    // change, and once only.
    EXPECT_EQ(changed.size(), 1) << "the first condition's list still reloads";
}

TEST_F(ConditionOpenings, ALateDeleteDoesNotCloseTheNextCondition) {
    answer("GET", u"/history/diseases/1/timeline"_s, "[]");
    answer("GET", u"/care-team"_s, kTeam);
    FakeReply gone(jsonReply(204, ""));
    gone.delayBeforeHeaders = 200ms;
    server.enqueueReply("DELETE", u"/history/diseases/1"_s, gone);
    answerLate("GET", u"/history/diseases/2/timeline"_s, "[]", 600ms);

    ConditionDetailState detail;
    QSignalSpy changed(&detail, &ConditionDetailState::changed);
    QSignalSpy deleted(&detail, &ConditionDetailState::deleted);
    detail.open(QVariant::fromValue(condition(kAsthma)));
    // Called without waiting for the first timeline, and followed at once by the next opening, so
    // the DELETE answer can only find the second condition open.
    detail.remove();
    detail.open(QVariant::fromValue(condition(kKnee)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail.loaded(); }, 5000));
    // Seeing the change proves that the DELETE was answered, which gives the missing `deleted`
    // signal below its meaning.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.size() == 1; }, 5000));
    EXPECT_EQ(deleted.size(), 0);
    EXPECT_EQ(detail.view().value(u"name"_s), u"Genunchi"_s);
}

TEST_F(ConditionOpenings, ALateSaveDoesNotCloseTheNextForm) {
    answerLate("PATCH", u"/history/diseases/1"_s, kAsthma, 200ms);
    answerLate("GET", u"/care-team"_s, kTeam, 600ms);

    ConditionFormState form;
    QSignalSpy saved(&form, &ConditionFormState::saved);
    form.begin(QVariant::fromValue(condition(R"({"id":1,"name":"Astm","kind":"illness"})")));
    form.setName(u"Astm bronșic"_s);
    form.save();
    ASSERT_TRUE(form.saving());

    form.begin(QVariant::fromValue(condition(kKnee)));
    EXPECT_FALSE(form.saving());
    // The care team answer is held for 600 ms, so the PATCH answer, held for 200 ms, is due well
    // before this wait ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.doctorKnown(); }, 5000));
    // Shows that the save was really sent; otherwise the absence of `saved` would prove nothing.
    EXPECT_EQ(server.requestsTo("PATCH", u"/history/diseases/1"_s).size(), 1u);
    EXPECT_EQ(saved.size(), 0);
    EXPECT_EQ(form.name(), u"Genunchi"_s);
    EXPECT_FALSE(form.saving());
    EXPECT_EQ(form.error(), QString());
}

// An end before the start is told under the dates and keeps the save back;
// an end on the start day or none at all saves.
TEST_F(ConditionOpenings, AConditionThatEndsBeforeItStartsIsNotSent) {
    const struct {
        const char* name;
        QDate start;
        std::optional<QDate> end;
        bool refused;
    } cases[] = {
        {"a year too early", QDate(2027, 3, 1), QDate(2026, 3, 1), true},
        {"a day too early", QDate(2025, 3, 2), QDate(2025, 3, 1), true},
        {"the same day", QDate(2025, 3, 1), QDate(2025, 3, 1), false},
        {"no end", QDate(2025, 3, 1), std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConditionFormState form;
        form.begin(QVariant::fromValue(condition(R"({"id":1,"name":"Astm","kind":"illness"})")));
        form.setDate(u"start"_s, c.start.year(), c.start.month(), c.start.day());
        // With no end the setter is not called at all, so the form keeps the empty end it began
        // with.
        if (c.end)
            form.setDate(u"end"_s, c.end->year(), c.end->month(), c.end->day());
        EXPECT_EQ(form.dateError(), c.refused ? T()->seEndsBeforeStart() : QString());
        EXPECT_EQ(form.canSave(), !c.refused);
        // The accepted cases end here, as no reply is queued for a save.
        if (!c.refused)
            continue;
        // save() is called although canSave() is false: the refusal must lie in save() too, not
        // only in a disabled button.
        form.save();
        EXPECT_FALSE(form.saving());
        EXPECT_TRUE(server.requestsTo("PATCH", u"/history/diseases/1"_s).empty());
    }
}

TEST_F(ConditionOpenings, LinkingOneCandidateLeavesTheOthersRowsAndALateLinkIsDropped) {
    const char* candidates = R"([{"type":"symptom","id":5,"title":"Tuse"},
                                 {"type":"symptom","id":6,"title":"Febră"},
                                 {"type":"symptom","id":7,"title":"Oboseală"}])";
    answer("GET", u"/history/diseases/1/candidates"_s, candidates);
    answer("POST", u"/history/diseases/1/links"_s, "[]");
    LinkPickerState picker;
    picker.open(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker.loading(); }, 5000));
    ASSERT_EQ(picker.items()->rowCount(), 3);

    // The spies are made after the first load, so they count only what linking does to the rows.
    QSignalSpy removed(picker.items(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(picker.items(), &QAbstractItemModel::modelReset);
    // The argument is a row and not an id: row 1 holds the symptom with id 6.
    picker.link(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker.linkingId() < 0; }, 5000));
    EXPECT_TRUE(picker.linked());
    ASSERT_EQ(removed.size(), 1);
    // The second argument of rowsRemoved is the first row removed, here 1. A model reset would
    // also drop the row, but would rebuild the others with it, hence the check that none came.
    EXPECT_EQ(removed[0][1].toInt(), 1) << "only the linked row goes";
    EXPECT_EQ(reset.size(), 0);

    // The same symptom is a candidate of the next condition; the first
    // condition's link, answered late, leaves it there.
    answerLate("POST", u"/history/diseases/1/links"_s, "[]", 200ms);
    answerLate("GET", u"/history/diseases/2/candidates"_s, candidates, 600ms);
    // After the first link, row 0 is still symptom 5, which is also among the next condition's
    // candidates. If the late answer were applied to the new list, its three rows would become
    // two.
    picker.link(0);
    picker.open(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker.loading(); }, 5000));
    EXPECT_EQ(picker.items()->rowCount(), 3);
    // It was true after the first link, so open() has to clear it and the late answer must not set
    // it again.
    EXPECT_FALSE(picker.linked());
    EXPECT_LT(picker.linkingId(), 0);
}

} // namespace
