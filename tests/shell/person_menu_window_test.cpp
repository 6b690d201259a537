// The person menu in a real window: it opens under the switcher from the
// switcher's start edge, inside the window, and its heading and its way to
// the people page stand on the start side, left to right and right to left
// alike.
#include "l10n/t.h"
#include "state/active_profile_state.h"

#include "support/demo_family.h"
#include "support/memory_preferences_store.h"
#include "support/scene_items.h"
#include "support/sync_wait.h"

#include "support/scene_window.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::mirroredScene;
using zivazivu::testing::SceneWindow;

namespace {

const QByteArray kMenuScene = mirroredScene({"Zivazivu.Features.Shell"}, R"(
    PersonMenu {
        objectName: "personMenu"
        x: 40
        y: 40
        people: [{id: 101, name: "Ana Popescu", firstName: "Ana", relation: "", photo: "",
                  colors: [], active: true, bloodType: "", shareable: false}]
    })");

// The shown text item reading `text` at or below `item`.
QQuickItem* textItem(QQuickItem* item, const QString& text) {
    if (item->isVisible() && item->inherits("QQuickText") && item->property("text") == text)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = textItem(child, text))
            return found;
    }
    return nullptr;
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

class PersonMenuWindow : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
};

TEST_P(PersonMenuWindow, ItsHeadingAndItsWayToThePeoplePageStandOnTheStartSide) {
    const bool rtl = GetParam();
    SceneWindow scene;
    ASSERT_NO_FATAL_FAILURE(scene.open(kMenuScene, {500, 400}, {{QStringLiteral("rtl"), rtl}}));
    QObject* menu = scene.root()->findChild<QObject*>(QStringLiteral("personMenu"));
    ASSERT_TRUE(menu);
    QMetaObject::invokeMethod(menu, "open");
    scene.settle();
    QQuickItem* heading = textItem(scene.view().contentItem(), T()->fpSwitchProfile().toUpper());
    QQuickItem* manage = textItem(scene.view().contentItem(), T()->fpManageProfiles());
    ASSERT_TRUE(heading);
    ASSERT_TRUE(manage);
    // The row of the way's icon and words, within the menu's full-width row.
    QQuickItem* words = manage->parentItem();
    const QRectF menuRow = sceneRect(words->parentItem());
    const QRectF wordsShown = sceneRect(words);
    // Where the heading's words are drawn, inside its paddings.
    const QRectF headingShown =
        sceneRect(heading).adjusted(heading->property("leftPadding").toReal(), 0,
                                    -heading->property("rightPadding").toReal(), 0);
    if (rtl) {
        EXPECT_NEAR(wordsShown.right(), menuRow.right() - 8, 1);
        EXPECT_NEAR(headingShown.right(), menuRow.right() - 8, 1);
    } else {
        EXPECT_NEAR(wordsShown.left(), menuRow.left() + 8, 1);
        EXPECT_NEAR(headingShown.left(), menuRow.left() + 8, 1);
    }
    EXPECT_EQ(scene.warnings(), "");
}

// The sidebar's switcher near the window's end edge, as right to left puts
// it: the menu keeps to the window, under the switcher.
const QByteArray kSwitcherScene = mirroredScene({"Zivazivu.Features.Shell"}, R"(
    SidebarPersonSwitcher {
        objectName: "switcher"
        x: rtl ? 1010 : 10
        y: 20
        width: 260
        accountName: "Ana Popescu"
    })");

TEST_P(PersonMenuWindow, OpensUnderTheSwitcherFromItsStartEdgeInsideTheWindow) {
    const bool rtl = GetParam();
    zivazivu::testing::MemoryPreferencesStore::installFresh();
    zivazivu::testing::showDemoFamily();
    SceneWindow scene;
    ASSERT_NO_FATAL_FAILURE(
        scene.open(kSwitcherScene, {1280, 600}, {{QStringLiteral("rtl"), rtl}}));
    scene.settle();
    QQuickItem* switcher =
        zivazivu::testing::findSceneItem(scene.view().contentItem(), QStringLiteral("switcher"));
    ASSERT_TRUE(switcher);
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {},
                      switcher->mapToScene(QPointF(40, switcher->height() / 2)).toPoint());
    scene.settle();
    QQuickItem* entry = zivazivu::testing::findSceneItem(scene.view().contentItem(),
                                                         QStringLiteral("personEntry:101"));
    ASSERT_TRUE(entry && entry->isVisible());
    // The menu's card: the popup item that holds the entries.
    QQuickItem* card = entry;
    while (card->parentItem() && card->parentItem() != scene.view().contentItem() &&
           !card->parentItem()->inherits("QQuickOverlay"))
        card = card->parentItem();
    const QRectF menu = sceneRect(card);
    const QRectF under = sceneRect(switcher);
    EXPECT_GE(menu.left(), 0);
    EXPECT_LE(menu.right(), 1280);
    if (rtl)
        EXPECT_NEAR(menu.right(), under.right(), 1);
    else
        EXPECT_NEAR(menu.left(), under.left(), 1);
    EXPECT_GT(menu.top(), under.bottom());
    EXPECT_EQ(scene.warnings(), "");
    zivazivu::testing::syncWait(ActiveProfileState::instance().clear());
}

INSTANTIATE_TEST_SUITE_P(Directions, PersonMenuWindow, ::testing::Bool(), [](const auto& info) {
    return info.param ? "RightToLeft" : "LeftToRight";
});

} // namespace
