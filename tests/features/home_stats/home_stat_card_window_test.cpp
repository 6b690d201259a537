// A card of the home's stats band in a real window: its figure keeps to the
// start side, clear of the picture leaning out of the end corner, in either
// direction of the text.
#include "features/home_stats/home_stat_cards.h"

#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kStatCardScene = mirroredScene({"Zivazivu.Features.HomeStats"}, R"(
    property var card: ({})
    HomeStatCard { card: parent.card })");

// The horizontal extent in the window of the first shown item of `type`
// that `wanted` takes.
std::optional<std::pair<qreal, qreal>> spanOf(QQuickItem* root, const char* type,
                                              const std::function<bool(QQuickItem*)>& wanted) {
    for (QQuickItem* shown : shownSceneItemsOf(root, type)) {
        if (wanted(shown)) {
            const QRectF box = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
            return std::pair(box.left(), box.right());
        }
    }
    return std::nullopt;
}

std::function<bool(QQuickItem*)> reading(const QString& text) {
    return [text](QQuickItem* item) { return item->property("text").toString() == text; };
}

class HomeStatCardWindow : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    SceneWindow scene;
};

TEST_P(HomeStatCardWindow, TheFigureKeepsToTheStartClearOfThePicture) {
    const bool rtl = GetParam();
    HomeStatCard card;
    card.art = StatArt::weight;
    card.label = u"الوزن"_s;
    card.value = u"76,7"_s;
    card.unit = u"kg"_s;
    card.caption = u"مؤشر كتلة الجسم 29,6"_s;
    card.trend = {77.9, 77.1, 76.3, 76.7};
    card.route = u"/weight"_s;
    ASSERT_NO_FATAL_FAILURE(scene.open(kStatCardScene, {260, 150},
                                       {{u"rtl"_s, rtl}, {u"card"_s, homeStatCardView(card)}}));
    scene.settle();
    QQuickItem* root = scene.view().contentItem();
    // The card's one picture.
    const auto picture = spanOf(root, "QQuickImage", [](QQuickItem*) { return true; });
    const auto label = spanOf(root, "QQuickText", reading(card.label));
    const auto figure = spanOf(root, "QQuickText", reading(*card.value));
    ASSERT_TRUE(picture && label && figure);
    // The picture leans out of the end corner; the figure starts where the
    // label does, on the other side, and keeps clear of it.
    EXPECT_EQ(picture->first > 130, !rtl);
    if (rtl) {
        EXPECT_NEAR(figure->second, label->second, 1);
        EXPECT_GE(figure->first, picture->second);
    } else {
        EXPECT_NEAR(figure->first, label->first, 1);
        EXPECT_LE(figure->second, picture->first);
    }
    EXPECT_EQ(scene.warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(Directions, HomeStatCardWindow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "RightToLeft" : "LeftToRight";
                         });

} // namespace
