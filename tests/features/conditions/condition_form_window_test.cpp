// The condition form in a real window: while a save is under way Escape and
// a press outside leave it open, so that the answer shows in it; a text the
// server refuses as too long is said at its field, and nothing typed is lost;
// the chosen status chip is drawn chosen, and the keyboard chooses one.
#include "features/conditions/condition_form_state.h"

#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "support/memory_preferences_store.h"
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QQuickItem>
#include <QTest>

#include <boost/json.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Drives ConditionFormSheet from both ends: the tests set values on the ConditionFormState inside
// it, or send real keys and clicks, and read the result from the items on screen. openSheet() has
// to come first, as it loads the scene and fills in the sheet and form pointers the tests use.
// Replies are queued on the server before save() is called, so the answer is ready when the
// request arrives. Tests with several openings call openSheet() once per case and get fresh
// pointers each time.
class ConditionFormWindow : public AppServerTest {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    ConditionFormWindow() { MemoryPreferencesStore::installFresh(); }

    // The sheet, opened for `entry` (a new condition when empty).
    void openSheet(const QVariant& entry = {}) {
        // The asserts in this helper only leave the helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop before they use a null sheet or form.
        ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Features.Conditions\n"
                                           "Item { ConditionFormSheet { objectName: \"sheet\" } }",
                                           QSize(700, 800)));
        sheet = scene.root()->findChild<QObject*>(u"sheet"_s);
        ASSERT_TRUE(sheet);
        QMetaObject::invokeMethod(sheet, "openFor", Q_ARG(QVariant, entry));
        ASSERT_TRUE(scene.settleUntil([&] { return sheet->property("opened").toBool(); }));
        // Found by type alone, anywhere below the sheet, since the state object is not looked up
        // by a name.
        form = sheet->findChild<ConditionFormState*>();
        ASSERT_TRUE(form);
    }

    // The status chips as drawn, in their order.
    std::vector<QQuickItem*> statusChips() {
        std::vector<QQuickItem*> chips;
        // This order gives the indexes the tests use: 0 active, 1 chronic, 2 resolved. A chip that
        // is missing or hidden is left out and shifts those after it, so check for three before
        // relying on an index.
        for (const char* status : {"active", "chronic", "resolved"})
            if (QQuickItem* chip = findSceneItem(scene.view(), u"status-"_s + QLatin1String(status),
                                                 SceneSearch::shownOnly))
                chips.push_back(chip);
        return chips;
    }

    // The fill each chip is drawn with.
    static QColor fillOf(QQuickItem* chip) {
        // Reads the colour of the background item itself, not what the chip says it should be.
        // Without a background the result is an invalid colour.
        auto* background = chip->property("background").value<QQuickItem*>();
        return background ? background->property("color").value<QColor>() : QColor();
    }

    SceneWindow scene;
    // Both pointers are null until openSheet() sets them. They point into the loaded scene, which
    // owns the objects, so do not delete them or keep them across another openSheet().
    QObject* sheet = nullptr;
    ConditionFormState* form = nullptr;
};

TEST_F(ConditionFormWindow, ASavingFormStaysOpenUntilTheAnswer) {
    FakeReply stored =
        jsonReply(201, R"({"id":3,"name":"Astm","kind":"illness","status":"active"})");
    // Holds the answer back long enough for the key and the click below to reach the form while it
    // is still saving.
    stored.delayBeforeHeaders = 300ms;
    server.enqueueReply("POST", u"/history/diseases"_s, stored);
    ASSERT_NO_FATAL_FAILURE(openSheet());
    form->setName(u"Astm"_s);
    form->save();
    // No events are processed since save(), so the flag has to be set by the call itself.
    ASSERT_TRUE(form->saving());

    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, QPoint(5, 5));
    scene.settle();
    EXPECT_TRUE(sheet->property("visible").toBool()) << "neither Escape nor a press outside";

    // The same sheet that ignored Escape now closes by itself once the 201 answer is in.
    ASSERT_TRUE(scene.settleUntil([&] { return !sheet->property("visible").toBool(); }))
        << "the stored condition closes it";
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ConditionFormWindow, ATextTheServerRefusesAsTooLongIsSaidAtItsFieldAndKept) {
    // Each row pairs an answer with the one message that must show and the two that must stay
    // empty. A too_long answer naming a field goes to that field; without a field, the same text
    // goes to the form's general message. The limit is passed as a number and as it is written, so
    // 2000 comes with "2.000".
    const struct {
        const char* name;
        const char* answer;
        const char* shownAt;
        const char* hiddenAt[2];
        QString text;
    } cases[] = {
        {"the name",
         R"({"detail":"too_long","field":"name","max_length":200})",
         "nameError",
         {"noteError", "formError"},
         T()->netTextulEPreaLung(200, u"200"_s)},
        {"the note",
         R"({"detail":"too_long","field":"note","max_length":2000})",
         "noteError",
         {"nameError", "formError"},
         T()->netTextulEPreaLung(2000, u"2.000"_s)},
        {"a member the form does not show",
         R"({"detail":"too_long","max_length":200})",
         "formError",
         {"nameError", "noteError"},
         T()->netTextulEPreaLung(200, u"200"_s)},
        {"another refusal",
         R"({"detail":"invalid"})",
         "formError",
         {"nameError", "noteError"},
         T()->cdSaveError()},
    };
    // Only 40 characters, well below the limit of 200 in the answers: the refusal comes from the
    // queued reply and not from the length of this text.
    const QString name = u"Astm"_s.repeated(10);
    const QString note = u"De la 12 ani."_s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the reply is queued, so that the reset cannot touch this case's own answer.
        server.reset();
        server.enqueueReply("POST", u"/history/diseases"_s, jsonReply(422, c.answer));
        ASSERT_NO_FATAL_FAILURE(openSheet());
        form->setName(name);
        form->setNote(note);
        form->save();
        ASSERT_TRUE(scene.settleUntil([&] { return !form->saving(); }));
        // The saving flag can fall before the window has caught up, so the messages are read only
        // after it settles.
        scene.settle();

        EXPECT_TRUE(sheet->property("visible").toBool()) << "the form stays open";
        EXPECT_EQ(form->name(), name);
        EXPECT_EQ(form->note(), note);
        // Gives an empty string for a message that is absent, hidden or blank. The expected
        // message therefore has to be found, visible and filled, while the other two may be any of
        // the three.
        const auto shown = [&](const char* objectName) {
            auto* message = sheet->findChild<QQuickItem*>(QString::fromLatin1(objectName));
            return message && message->isVisible() ? message->property("text").toString()
                                                   : QString();
        };
        EXPECT_EQ(shown(c.shownAt), c.text);
        for (const char* other : c.hiddenAt)
            EXPECT_EQ(shown(other), QString()) << other;
    }
    EXPECT_EQ(scene.warnings(), "");
}

// Each date's picker is titled by the field it sets: a pregnancy's start is
// the last period.
TEST_F(ConditionFormWindow, EachDatePickerIsTitledByItsField) {
    ASSERT_NO_FATAL_FAILURE(openSheet());
    QObject* picker = sheet->findChild<QObject*>(u"datePicker"_s);
    ASSERT_TRUE(picker);
    const auto t = T();
    // "start" appears under two kinds on purpose: the field is the same, but an illness shows
    // cdStart() and a pregnancy cdLmp().
    const struct {
        const char* kind;
        const char* field;
        QString title;
    } cases[] = {
        {"illness", "start", t->cdStart()},
        {"illness", "end", t->cdEnd()},
        {"pregnancy", "due", t->cdDueDate()},
        {"pregnancy", "start", t->cdLmp()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.field);
        // The kind is set before the picker opens, because the title of "start" depends on it.
        form->chooseKind(QString::fromLatin1(c.kind));
        // The argument is passed as a QString, unlike the QVariant openFor takes, since a call by
        // name has to match the declared parameter type.
        QMetaObject::invokeMethod(sheet, "pickDate", Q_ARG(QString, QString::fromLatin1(c.field)));
        EXPECT_EQ(picker->property("title").toString(), c.title);
        QMetaObject::invokeMethod(picker, "close");
    }
    EXPECT_EQ(scene.warnings(), "");
}

// Whatever the condition's status, its chip alone is drawn in the chosen
// fill, a new condition's ongoing one included; Space and Enter on another
// chip choose it.
TEST_F(ConditionFormWindow, TheChosenStatusChipIsDrawnChosenAndTheKeyboardChoosesOne) {
    // `chosen` is an index into statusChips(). A null json stands for a new condition, which must
    // start on chip 0 like an active one.
    const struct {
        const char* name;
        const char* json;
        int chosen;
    } cases[] = {
        {"a new condition", nullptr, 0},
        {"an ongoing one", R"({"id":4,"name":"Astm","kind":"illness","status":"active"})", 0},
        {"a chronic one", R"({"id":5,"name":"Astm","kind":"illness","status":"chronic"})", 1},
        {"an ended one",
         R"({"id":6,"name":"Gripă","kind":"illness","status":"resolved",)"
         R"("onset_date":"2026-01-05","end_date":"2026-01-12"})",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant entry = c.json ? QVariant::fromValue(ConditionEntry::fromJson(
                                            boost::json::parse(c.json).as_object()))
                                      : QVariant();
        ASSERT_NO_FATAL_FAILURE(openSheet(entry));
        scene.settle();
        const std::vector<QQuickItem*> chips = statusChips();
        ASSERT_EQ(chips.size(), 3u);
        // The chosen colour is taken from a chip's `fill` property and the other from the
        // background of a chip that is not chosen: with chip 2 chosen, (2 + 1) % 3 picks chip 0.
        const QColor chosenFill = chips[0]->property("fill").value<QColor>();
        const QColor unchosen = fillOf(chips[std::size_t((c.chosen + 1) % 3)]);
        // If the two colours were equal, the comparisons below would pass whatever was drawn.
        ASSERT_NE(chosenFill, unchosen);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(chips[std::size_t(i)]->property("selected").toBool(), i == c.chosen) << i;
            EXPECT_EQ(fillOf(chips[std::size_t(i)]), i == c.chosen ? chosenFill : unchosen) << i;
        }

        // The chip keeps the keyboard once chosen, so that Tab goes on from it.
        const int next = (c.chosen + 1) % 3;
        // Both targets differ from the chip chosen at first: from 0 the keys go to 1 and then 2,
        // from 2 to 0 and then 1. Each press thus has to move the choice, and the first chip stays
        // unchosen in both rounds.
        const int after = (c.chosen + 2) % 3;
        for (const auto& [index, key] : {std::pair{next, Qt::Key_Space}, {after, Qt::Key_Return}}) {
            SCOPED_TRACE(key);
            QQuickItem* pressed = statusChips().at(std::size_t(index));
            pressed->forceActiveFocus();
            QTest::keyClick(&scene.view(), key);
            scene.settle();
            const std::vector<QQuickItem*> now = statusChips();
            ASSERT_EQ(now.size(), 3u);
            // Compares the pointers: chips rebuilt after a choice would look the same but lose the
            // keyboard focus checked next.
            ASSERT_EQ(now[std::size_t(index)], pressed) << "the chips stay";
            EXPECT_TRUE(pressed->hasActiveFocus());
            // Checks all three chips, so a press that chose the new one without releasing the old
            // one fails.
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_EQ(now[i]->property("selected").toBool(), int(i) == index) << i;
            EXPECT_EQ(fillOf(now[std::size_t(index)]), chosenFill);
            EXPECT_EQ(fillOf(now[std::size_t(c.chosen)]), unchosen);
        }
        QMetaObject::invokeMethod(sheet, "close");
        scene.settle();
    }
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
