// The condition detail in a real window: an active pregnancy leads to its
// companion from the record, an ended one and any other condition do not.
#include "models/condition_entry.h"
#include "state/pregnancy_requests.h"

#include "services/app_server_fixture.h"
#include "support/memory_preferences_store.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <boost/json/parse.hpp>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Shows ConditionDetailDialog in a window, opens it for entries parsed from JSON by calling its
// openFor function, and waits until it reports itself opened before looking at its buttons. One
// test reuses a single dialog for three conditions and follows a real click through to the signal
// of the shared PregnancyRequests object. The other gives a header button keyboard focus and reads
// its fill from a captured picture.
class ConditionDetailWindow : public AppServerTest {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // Runs for each test, since GoogleTest builds a new fixture every time, and before the test
    // body opens any scene.
    ConditionDetailWindow() { MemoryPreferencesStore::installFresh(); }

    SceneWindow scene;
};

TEST_F(ConditionDetailWindow, OnlyAnActivePregnancyOffersToTrackIt) {
    // The active pregnancy comes first and the dialog is not rebuilt between cases, so the button
    // also has to go away again for the two that follow.
    const struct {
        const char* name;
        const char* json;
        bool tracked;
    } cases[] = {
        {"active pregnancy",
         R"({"id":5,"name":"Sarcină","kind":"pregnancy","status":"active",)"
         R"("onset_date":"2026-07-01","due_date":"2027-04-07"})",
         true},
        {"ended pregnancy",
         R"({"id":6,"name":"Sarcină","kind":"pregnancy","status":"resolved","is_active":false,)"
         R"("onset_date":"2024-01-01","due_date":"2024-10-07","end_date":"2024-10-01"})",
         false},
        {"illness", R"({"id":7,"name":"Astm","kind":"illness","status":"active"})", false},
    };
    // A fatal failure inside open() only returns from open() itself; the wrapper is what stops the
    // test here.
    ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Features.Conditions\n"
                                       "Item { ConditionDetailDialog { objectName: \"detail\" } }",
                                       QSize(800, 900)));
    QObject* detail = scene.root()->findChild<QObject*>(u"detail"_s);
    ASSERT_TRUE(detail);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ConditionEntry entry =
            ConditionEntry::fromJson(boost::json::parse(c.json).as_object());
        // A QML function with untyped parameters takes QVariant, so the entry is wrapped in one
        // for the call by name to match.
        QMetaObject::invokeMethod(detail, "openFor", Q_ARG(QVariant, QVariant::fromValue(entry)));
        ASSERT_TRUE(scene.settleUntil([&] { return detail->property("opened").toBool(); }));
        // The button must exist in all three cases; only its visibility tells whether tracking is
        // offered.
        QQuickItem* track = findSceneItem(scene.view(), u"trackPregnancy"_s);
        ASSERT_TRUE(track);
        ASSERT_EQ(track->isVisible(), c.tracked);
        if (!c.tracked)
            continue;
        shootWindow(scene.view(), u"condition_detail_pregnancy"_s);
        // Listening starts just before the click, so that the count below holds only what the
        // click caused.
        QSignalSpy requested(&PregnancyRequests::instance(), &PregnancyRequests::openRequested);
        QTest::mouseClick(
            &scene.view(), Qt::LeftButton, {},
            track->mapToScene(QPointF(track->width() / 2, track->height() / 2)).toPoint());
        // Has to be fatal, because the next lines read the first recorded signal.
        ASSERT_EQ(requested.size(), 1);
        EXPECT_EQ(requested.at(0).at(0).value<ConditionEntry>().id, entry.id);
        EXPECT_TRUE(requested.at(0).at(1).toBool()) << "over the card, as a card";
    }
    EXPECT_EQ(scene.warnings(), "");
}

// A header button reached from the keyboard (or under the pointer) keeps its
// white glyph readable: its fill stays well darker than the glyph.
TEST_F(ConditionDetailWindow, AFocusedHeaderButtonKeepsItsGlyphVisible) {
    ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Features.Conditions\n"
                                       "Item { ConditionDetailDialog { objectName: \"detail\" } }",
                                       QSize(800, 900)));
    QObject* detail = scene.root()->findChild<QObject*>(u"detail"_s);
    ASSERT_TRUE(detail);
    const ConditionEntry entry = ConditionEntry::fromJson(
        boost::json::parse(R"({"id":7,"name":"Astm","kind":"illness","status":"active"})")
            .as_object());
    QMetaObject::invokeMethod(detail, "openFor", Q_ARG(QVariant, QVariant::fromValue(entry)));
    ASSERT_TRUE(scene.settleUntil([&] { return detail->property("opened").toBool(); }));
    QQuickItem* action = findSceneItem(scene.view(), u"deleteCondition"_s);
    ASSERT_TRUE(action);
    // The reason matters: visualFocus turns true only for focus that came from the keyboard, so
    // without it the wait below would run out.
    action->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(scene.settleUntil([&] { return action->property("visualFocus").toBool(); }));
    const QImage image = captureWindow(scene.view());
    // A null picture gives an invalid colour of lightness 0, which would pass the check below.
    ASSERT_FALSE(image.isNull());
    const qreal ratio = scene.view().devicePixelRatio();
    // The picture is in device pixels and the scene in logical ones: at a ratio of 2, scene point
    // (100, 50) is pixel (200, 100). The sample lies 4 px from the button's left edge, to read the
    // fill and not the glyph in the middle.
    const QPointF corner = action->mapToScene(QPointF(4, action->height() / 2)) * ratio;
    const QColor fill = image.pixelColor(corner.toPoint());
    // White has lightness 1. A fill of #e0e0e0, about 0.88, would fail, and #808080, about 0.5,
    // passes.
    EXPECT_LT(fill.lightnessF(), 0.8) << fill.name().toStdString();
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
