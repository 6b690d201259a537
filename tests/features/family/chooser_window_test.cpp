// The wide person chooser in a real window: its brand panel stands on the
// start side, where the people's column leaves it room, in either direction
// of the text.
#include "state/active_profile_state.h"

#include "support/memory_preferences_store.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/sync_wait.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <chrono>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kChooserScene = mirroredScene({"Zivazivu.Features.Family"}, R"(
    ProfileEntryScreen { anchors.fill: parent })");

class ChooserWindow : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    ChooserWindow() {
        MemoryPreferencesStore::installFresh();
        PatientProfile ana;
        ana.id = 101;
        ana.displayName = u"Ana Popescu"_s;
        ana.isPrimary = true;
        ActiveProfileState::instance().setProfilesForTesting({ana}, std::nullopt);
    }
    ~ChooserWindow() override {
        scene.close();
        syncWait(ActiveProfileState::instance().clear());
    }

    QRectF boxOf(const char* name) {
        QQuickItem* item =
            findSceneItem(scene.view(), QString::fromLatin1(name), SceneSearch::shownOnly);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }

    SceneWindow scene;
};

TEST_P(ChooserWindow, TheBrandPanelStandsOnTheStartSide) {
    const bool rtl = GetParam();
    const qreal width = 1440;
    ASSERT_NO_FATAL_FAILURE(scene.open(kChooserScene, {int(width), 900}, {{u"rtl"_s, rtl}}));
    ASSERT_TRUE(scene.settleUntil([&] { return !boxOf("chooserBrandPanel").isEmpty(); }));
    scene.settle(2s);
    // The people's column keeps the panel's width clear on the start side.
    const QRectF panel = boxOf("chooserBrandPanel");
    if (rtl)
        EXPECT_NEAR(panel.right(), width, 1);
    else
        EXPECT_NEAR(panel.left(), 0, 1);
    EXPECT_EQ(scene.warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(Directions, ChooserWindow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "RightToLeft" : "LeftToRight";
                         });

} // namespace
