// The event form's doctor and place fields in a real window: what they
// propose while a name is typed moves none of the fields below, and a
// proposal is picked where it is drawn.
#include "features/calendar/event_editor_state.h"
#include "support/memory_preferences_store.h"
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// The form sits beside the block that edits it, so the test can feed suggestions to it and read
// the picked values back from the same object.
const char* kDetailsScene = R"(import QtQuick
import Zivazivu.Features.Calendar
Item {
    EventEditorState { id: form; objectName: "form" }
    EventDetailsBlock { x: 20; y: 20; width: 480; form: form }
})";

// Holds the typed-in fields as well as the ones below them, so a field that shifts itself is
// caught along with one that pushes its neighbours.
const char* kFields[] = {"doctorField", "specialtyField", "placeField", "addressField",
                         "priceField"};

// open() must run first in a test: the other helpers search the scene it loads, and form stays
// null until then.
class EventDetailsWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    EventDetailsWindow() { MemoryPreferencesStore::installFresh(); }

    void open() {
        ASSERT_NO_FATAL_FAILURE(scene.open(kDetailsScene, QSize(520, 900)));
        form = scene.root()->findChild<EventEditorState*>(u"form"_s);
        ASSERT_TRUE(form);
        // "Il" fits both doctors, so the order here matters: the test expects Dr. Ilvana Marvenu
        // as the first proposal. "Clinica I" fits Clinica Inima but not Clinica DermaVita.
        form->setSuggestions({
            {u"Dr. Ilvana Marvenu"_s, false, u"specialist"_s, u"Specialist"_s, u"Cardiologie"_s,
             u"Clinica Inima"_s, u"Str. Lungă 4"_s, qint64(3010), true},
            {u"Dr. Ilie Marin"_s, false, std::nullopt, std::nullopt, u"Dermatologie"_s,
             u"Clinica DermaVita"_s, std::nullopt, std::nullopt, false},
            {u"Clinica Inima"_s, true, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
             u"Str. Lungă 4"_s, std::nullopt, false},
        });
        scene.settle();
    }

    QQuickItem* item(const char* name) {
        return scene.root()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }

    // Where each field stands in the window.
    std::map<std::string, qreal> places() {
        std::map<std::string, qreal> at;
        for (const char* name : kFields)
            at[name] = item(name)->mapToScene({0, 0}).y();
        return at;
    }

    // Sends one key per byte, so the text has to be plain ASCII; a letter such as ă would arrive
    // as two bytes.
    void typeInto(QQuickItem* field, const char* text) {
        field->forceActiveFocus();
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&scene.view(), *c);
        scene.settle();
    }

    SceneWindow scene;
    EventEditorState* form = nullptr;
};

TEST_F(EventDetailsWindow, ProposalsHangOverTheFieldsBelowAndArePickedWhereTheyShow) {
    const struct Case {
        const char* field;
        const char* list;
        const char* typed;
        const char* property;
        QString picked;
    } cases[] = {
        {"doctorField", "doctorSuggestions", "Il", "practitioner", u"Dr. Ilvana Marvenu"_s},
        {"placeField", "placeSuggestions", "Clinica I", "organization", u"Clinica Inima"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_NO_FATAL_FAILURE(open());
        // Taken before the first key. The later comparison wants the same y for each field, so
        // even a small shift fails.
        const std::map<std::string, qreal> before = places();

        typeInto(item(c.field), c.typed);
        QQuickItem* list = item(c.list);
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->isVisible()) << "the typed name has proposals";
        EXPECT_EQ(places(), before) << "no field moved while the name was typed";

        // The first proposal, drawn where the next field stands.
        const QPointF first = list->mapToScene({list->width() / 2, 28});
        QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, first.toPoint());
        scene.settle();
        EXPECT_EQ(form->property(c.property).toString(), c.picked);
        // The address is never typed. It comes from the picked proposal, and both expected
        // proposals carry the same one, so a single check serves both cases.
        EXPECT_EQ(form->property("address").toString(), u"Str. Lungă 4"_s);
        EXPECT_EQ(scene.warnings(), "");
    }
}

} // namespace
