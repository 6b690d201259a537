// The home's five capture tiles in a real window: each label's line stands
// whole inside the band that clips the tiles, in Arabic too, whose lines
// stand taller than Latin ones and whose letters reach below the baseline.
#include "support/arabic_fallback.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/scoped_locale.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

class CaptureTilesWindow : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
};

TEST_P(CaptureTilesWindow, EachLabelStandsWholeInsideTheTiles) {
    const ArabicFallback arabic;
    ScopedLocale language;
    language.set(GetParam());
    SceneWindow scene;
    ASSERT_NO_FATAL_FAILURE(scene.open(mirroredScene({"Zivazivu.Features.HomeLayout"}, R"(
        HomeCaptureZone {
            x: 20; y: 20; width: 480
            view: ({measureLabel: "-", measureImage: "quick_add/vitale", measureRoute: "/vitals"})
        })"),
                                       {520, 360}, {{u"rtl"_s, GetParam() == "ar"_ba}}));
    scene.settle();
    int labels = 0;
    for (QQuickItem* text : shownSceneItemsOf(scene.view().contentItem(), "QQuickText")) {
        if (text->objectName() != u"captureLabel"_s)
            continue;
        ++labels;
        const QRectF line = text->mapRectToScene(
            QRectF(0, 0, text->width(), text->property("contentHeight").toReal()));
        // The band that clips the tiles while the composer is closed.
        QQuickItem* band = text->parentItem();
        while (band && !band->clip())
            band = band->parentItem();
        ASSERT_TRUE(band);
        const QRectF shown = band->mapRectToScene(QRectF(0, 0, band->width(), band->height()));
        EXPECT_LE(line.bottom(), shown.bottom()) << text->property("text").toString().toStdString()
                                                 << ": " << line.bottom() << " " << shown.bottom();
    }
    EXPECT_EQ(labels, 5);
    EXPECT_EQ(scene.warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptureTilesWindow, ::testing::Values("ar", "ro", "de"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
