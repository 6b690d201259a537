// The login page's story in a real window: its pictures drift on their
// 9-second orbit, stand still where motion is reduced, and look as kept.
#include "core/reduce_motion.h"

#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

class StillMotion final : public ReduceMotion {
public:
    bool reduced() const override { return true; }
};

// The platform asks for less motion while it lives.
struct LessMotion {
    LessMotion() { ReduceMotion::install(std::make_unique<StillMotion>()); }
    ~LessMotion() { ReduceMotion::install(nullptr); }
    LessMotion(const LessMotion&) = delete;
    LessMotion& operator=(const LessMotion&) = delete;
};

const QString kReferences = u"tests/pages/reference"_s;

class StoryPanelWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    void open(bool compact, QSize size, bool rtl = false) {
        scene.open(mirroredScene({"Zivazivu.Pages"},
                                 compact ? "StoryPanel { anchors.fill: parent; compact: true }"
                                         : "StoryPanel { anchors.fill: parent }"),
                   size, {{u"rtl"_s, rtl}});
        ASSERT_TRUE(scene.warnings().empty()) << scene.warnings();
    }

    // Where the lock's middle shows: its rocking turns about that point, so
    // only the drift moves it.
    QPointF lockMiddle() {
        QQuickItem* lock = findSceneItem(scene.view(), u"storyLock"_s);
        EXPECT_TRUE(lock);
        return lock ? lock->mapToScene(QPointF(lock->width() / 2, lock->height() / 2)) : QPointF();
    }

    SceneWindow scene;
};

void expectNear(QPointF actual, QPointF expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 0.2);
    EXPECT_NEAR(actual.y(), expected.y(), 0.2);
}

TEST_F(StoryPanelWindow, TheLockDriftsOnItsEllipseAndIsBackAfterNineSeconds) {
    open(false, QSize(640, 620));
    const QPointF start = lockMiddle();
    // A quarter turn: from the ellipse's right end (0.35 × 9 across) to its
    // bottom (9 down).
    scene.settle(2250ms);
    expectNear(lockMiddle() - start, QPointF(-0.35 * 9, 9));
    scene.settle(6750ms);
    expectNear(lockMiddle(), start);
}

// The headline stands on the start side; the pictures keep to the other one
// in either direction of the text.
TEST_F(StoryPanelWindow, ThePicturesTurnOverWithRightToLeftText) {
    LessMotion still;
    for (const bool rtl : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(open(false, {720, 720}, rtl));
        EXPECT_EQ(lockMiddle().x() > 360, !rtl) << (rtl ? "right to left" : "left to right");
    }
}

TEST_F(StoryPanelWindow, LessMotionKeepsThePicturesStill) {
    const LessMotion lessMotion;
    open(false, QSize(640, 620));
    const QPointF start = lockMiddle();
    scene.settle(2250ms);
    expectNear(lockMiddle(), start);
}

TEST_F(StoryPanelWindow, LooksAsKeptWideAndAsTheNarrowHeroInBothThemes) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        const QString theme = dark ? u"_dark"_s : u"_light"_s;
        open(false, QSize(640, 620));
        scene.setDark(dark);
        scene.shootAndCompare(u"story_panel_wide"_s + theme, kReferences);
        open(true, QSize(420, 250));
        scene.setDark(dark);
        scene.shootAndCompare(u"story_panel_hero"_s + theme, kReferences);
    }
}

} // namespace
