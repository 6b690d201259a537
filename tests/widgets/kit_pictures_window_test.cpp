// The explore tiles and the section banners each show a picture of the kit's
// own: a name with no file behind it would leave an empty space, and two
// tiles sharing one picture could not be told apart by it.
#include "l10n/current_locale.h"
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace zivazivu::testing;

namespace {

const QByteArray kPictures = R"(
import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Widgets

Column {
    ExploreGrid {
        objectName: "grid"
        width: 1100
    }

    Column {
        objectName: "banners"

        Repeater {
            model: 11

            SectionBanner {
                required property int index
                width: 600
                kind: index
                compact: true
            }
        }
    }
}
)";

// The pictures shown under `item`, each loaded, and how many files they come from.
void expectLoadedAndDistinct(QQuickItem* item, size_t count) {
    ASSERT_TRUE(item);
    const std::vector<QQuickItem*> pictures = shownSceneItemsOf(item, "KitPicture");
    ASSERT_EQ(pictures.size(), count);
    QSet<QUrl> sources;
    for (QQuickItem* picture : pictures) {
        const QUrl source = picture->property("source").toUrl();
        EXPECT_EQ(picture->property("status").toInt(), 1) << source.toString().toStdString();
        EXPECT_GT(picture->width(), 0) << source.toString().toStdString();
        sources.insert(source);
    }
    EXPECT_EQ(size_t(sources.size()), count) << "each has a picture of its own";
}

TEST(KitPicturesWindow, EachExploreTileAndSectionBannerShowsAPictureOfItsOwn) {
    ManualAnimationDriver::useBasicRenderLoop();
    SceneWindow scene;
    ASSERT_NO_FATAL_FAILURE(scene.open(kPictures, {1100, 900}));
    scene.settle(1s);
    expectLoadedAndDistinct(findSceneItem(scene.view(), QStringLiteral("grid")), 12);
    expectLoadedAndDistinct(findSceneItem(scene.view(), QStringLiteral("banners")), 11);
    EXPECT_EQ(scene.warnings(), "");
}

// A tile's add button is announced in the interface's words with the tile's
// title, not as the title and a plus sign.
TEST(KitPicturesWindow, EachExploreAddButtonSaysWhatItAddsTo) {
    ManualAnimationDriver::useBasicRenderLoop();
    zivazivu::CurrentLocale::set(QLocale(QStringLiteral("ro")));
    SceneWindow scene;
    ASSERT_NO_FATAL_FAILURE(scene.open(kPictures, {1100, 900}));
    scene.settle(1s);
    QQuickItem* grid = findSceneItem(scene.view(), QStringLiteral("grid"));
    ASSERT_TRUE(grid);
    const std::vector<QQuickItem*> adds = shownSceneItemsOf(grid, "RoundButton");
    ASSERT_EQ(adds.size(), 12u);
    QStringList heard;
    for (QQuickItem* add : adds) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(add);
        ASSERT_TRUE(spoken);
        heard << spoken->text(QAccessible::Name);
    }
    const QString prefix = QStringLiteral("Adaugă la ");
    for (const QString& name : heard) {
        EXPECT_TRUE(name.startsWith(prefix) && name.size() > prefix.size()) << name.toStdString();
        EXPECT_FALSE(name.endsWith(QLatin1Char('+'))) << name.toStdString();
    }
    EXPECT_EQ(QSet<QString>(heard.begin(), heard.end()).size(), 12) << "each names its tile";
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
