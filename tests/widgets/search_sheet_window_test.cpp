// The searchable picker in a real window, in either direction of the text:
// its title and its search hint stand inside the sheet, and the search icon
// on the start side, clear of the hint.
#include "widgets/search_sheet.h"

#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// The id is needed for the binding inside the sheet: a bare sheetModel there would mean the
// sheet's own property and bind it to itself. The scene's property starts as null and is filled by
// the properties handed to open().
const QByteArray kSheetScene = mirroredScene({"Zivazivu.Widgets"}, R"(
    id: sheetScene
    property SearchSheetModel sheetModel: null
    SearchSheet {
        objectName: "sheet"
        sheetModel: sheetScene.sheetModel
        title: "اللغة"
        hint: "ابحث عن لغة"
    })");

class SearchSheetWindow : public ::testing::TestWithParam<bool> {
protected:
    // Runs once, before the first fixture and its SceneWindow are constructed, so the choice of
    // render loop precedes each window of the suite.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    SceneWindow scene;
};

TEST_P(SearchSheetWindow, ItsTextsStandInsideAndItsIconOnTheStartSide) {
    SearchSheetModel model;
    model.setItems({{u"ro"_s, u"ro"_s, u"Română"_s, u"Romanian"_s, {}},
                    {u"ar"_s, u"ar"_s, u"العربية"_s, u"Arabic"_s, {}}});
    // A fatal assertion inside a helper only leaves that helper; this wrapper ends the test as
    // well, so the lines below do not work on a scene that failed to load.
    ASSERT_NO_FATAL_FAILURE(
        scene.open(kSheetScene, {1000, 800},
                   {{u"rtl"_s, GetParam()}, {u"sheetModel"_s, QVariant::fromValue(&model)}}));
    QObject* sheet = scene.root()->findChild<QObject*>(u"sheet"_s);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(QMetaObject::invokeMethod(sheet, "open"));
    // Measuring has to wait until the scene has settled, since a sheet that is still opening may
    // not be at its final place.
    scene.settle();
    QQuickItem* face = sheet->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(face);
    // Boxes are compared in scene coordinates, because the sheet, its texts and the icon have
    // different parents.
    const QRectF box = face->mapRectToScene(QRectF(0, 0, face->width(), face->height()));
    QRectF hint;
    // The order counts: each pass overwrites the hint variable, so the hint's text must come last
    // for the overlap check with the icon to use its box and not the title's.
    for (const QString& shown : {u"اللغة"_s, u"ابحث عن لغة"_s}) {
        SCOPED_TRACE(shown.toStdString());
        QQuickItem* text = nullptr;
        // The hint is the field's placeholder, a text of the style's own.
        for (QQuickItem* item : shownSceneItemsOf(scene.view().contentItem(), "QQuick"))
            if (item->property("text").toString() == shown)
                text = item;
        ASSERT_TRUE(text);
        const QRectF painted = inkedSceneBox(text);
        // A minimum width shows that the text was really drawn, not just that an item with this
        // text exists.
        EXPECT_GT(painted.width(), 20);
        EXPECT_TRUE(box.contains(painted)) << painted.x() << " " << painted.width();
        hint = painted;
    }
    QQuickItem* icon = nullptr;
    for (QQuickItem* item : shownSceneItemsOf(scene.view().contentItem(), "QQuickText"))
        if (item->property("text").toString() == QString(QChar(0xe151)))
            icon = item;
    ASSERT_TRUE(icon);
    const QRectF glyph = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height()));
    const bool rtl = GetParam();
    // One comparison serves both directions: the icon must lie right of the sheet's centre when
    // rtl is true and must not when it is false.
    EXPECT_EQ(glyph.center().x() > box.center().x(), rtl);
    EXPECT_FALSE(glyph.intersects(hint));
    EXPECT_EQ(scene.warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(Directions, SearchSheetWindow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "RightToLeft" : "LeftToRight";
                         });

} // namespace
