// The wide person chooser in a real window: its brand panel stands on the
// start side, where the people's column leaves it room, in either direction
// of the text.
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"

#include "support/memory_preferences_store.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QFont>
#include <QFontDatabase>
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

// Below 900 px the chooser stands in a box of at most 560 by 900 in the
// middle of the window, and its add button draws its "+" as an icon.
TEST_F(ChooserWindow, TheCompactChooserStandsInItsBoxWithAnIconOnAdd) {
    const struct {
        QSize window;
        QRectF box;
    } cases[] = {
        {{800, 1000}, {120, 50, 560, 900}},
        {{480, 700}, {0, 0, 480, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.width());
        ASSERT_NO_FATAL_FAILURE(scene.open(kChooserScene, c.window));
        ASSERT_TRUE(scene.settleUntil([&] { return !boxOf("chooserAdd").isEmpty(); }));
        EXPECT_EQ(boxOf("chooserStage"), c.box);
        QQuickItem* add = findSceneItem(scene.view(), u"chooserAdd"_s, SceneSearch::shownOnly);
        ASSERT_TRUE(add);
        EXPECT_FALSE(add->property("glyph").toString().isEmpty());
        EXPECT_EQ(add->property("text").toString(), T()->fpAddProfile());
        EXPECT_TRUE(c.box.contains(boxOf("chooserContinue")));
        saveScreenshot(captureWindow(scene.view()),
                       u"chooser_compact_"_s + QString::number(c.window.width()));
        EXPECT_EQ(scene.warnings(), "");
    }
}

// Arabic runs taller than Latin in its own font: the card's tagline takes no
// more room towards the tiles under it than a Latin one does.
TEST_F(ChooserWindow, AnArabicTaglineTakesTheRoomOfALatinOne) {
    const int font = QFontDatabase::addApplicationFont(
        u"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"_s);
    ASSERT_GE(font, 0);
    QFont::insertSubstitution(u"Inter"_s, u"Noto Sans Arabic"_s);
    // How far the tagline's box reaches past the top of the tiles.
    const auto reach = [&](const char* language, bool rtl) -> qreal {
        CurrentLocale::set(QString::fromLatin1(language), {});
        scene.open(kChooserScene, {1440, 900}, {{u"rtl"_s, rtl}});
        const QString tagline = T()->fpTagline();
        QQuickItem* line = nullptr;
        // The card's own line, not the brand panel's.
        const bool shown = scene.settleUntil([&] {
            QQuickItem* panel = findSceneItem(scene.view(), u"chooserBrandPanel"_s);
            for (QQuickItem* text : shownSceneItemsOf(scene.view().contentItem(), "QQuickText"))
                if (text->property("text").toString() == tagline && panel &&
                    !panel->isAncestorOf(text))
                    line = text;
            return line != nullptr;
        });
        EXPECT_TRUE(shown) << language;
        if (!shown)
            return 0;
        scene.settle(2s);
        const std::vector<QQuickItem*> tiles =
            shownSceneItemsOf(scene.view().contentItem(), "BadgeTile");
        EXPECT_EQ(tiles.size(), 3u) << language;
        const qreal bottom =
            line->mapRectToScene(QRectF(0, 0, line->width(), line->height())).bottom();
        return tiles.empty() ? 0 : bottom - tiles.front()->mapToScene({0, 0}).y();
    };
    const qreal latin = reach("ro", false);
    EXPECT_LE(reach("ar", true), latin + 0.5);
    EXPECT_EQ(scene.warnings(), "");
    CurrentLocale::set(u"ro"_s, u"RO"_s);
}

INSTANTIATE_TEST_SUITE_P(Directions, ChooserWindow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "RightToLeft" : "LeftToRight";
                         });

} // namespace
