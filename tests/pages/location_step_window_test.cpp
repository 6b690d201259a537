// The onboarding's steps in a real window: the location card stays inside
// the window in every language, with and without the refusal's note, and a
// questionnaire answer's label stands at its start edge.
#include "features/onboarding/location_step_state.h"
#include "l10n/current_locale.h"

#include "support/fake_location_permission.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QFontDatabase>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using Status = LocationPermission::Status;

namespace {

// An item that was not found gives an empty rectangle, so a caller can catch a missing item and an
// unsized one with the same isEmpty check.
QRectF sceneRectOf(QQuickItem* item) {
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

class LocationStepWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Suite setup runs once, before the first test's fixture and with it the first SceneWindow
        // is built.
        ManualAnimationDriver::useBasicRenderLoop();
        // addApplicationFont returns -1 when the file cannot be loaded. The suite then fails here
        // instead of measuring the Arabic card with some other font's line heights.
        ASSERT_GE(QFontDatabase::addApplicationFont(
                      u"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"_qs),
                  0);
        QFont::insertSubstitution(u"Inter"_qs, u"Noto Sans Arabic"_qs);
    }
    // The locale is set through a static call and outlives the scene. TearDown also runs after a
    // failed ASSERT, so the next test starts in Romanian either way.
    void TearDown() override { CurrentLocale::set(u"ro"_qs, {}); }

    SceneWindow scene;
};

// The picture gives up height where the window is low, so that the card
// with its title, text, note and buttons needs no scrolling.
TEST_F(LocationStepWindow, TheCardFitsTheWindow) {
    struct Case {
        const char* language;
        bool refused;
        QSize size;
    };
    // The refusal's note makes the card taller and 1000x700 makes the window lower; the English
    // rows try both together, the Arabic row tries the note in the larger window.
    for (const Case& c : {Case{"en", false, {1280, 820}}, Case{"en", true, {1280, 820}},
                          Case{"ar", true, {1280, 820}}, Case{"en", true, {1000, 700}},
                          Case{"ro", false, {1000, 700}}}) {
        // Names both the failure trace and the screenshot, for example
        // location_en_refused_1000x700, so each row needs its own combination of values.
        const QString tag =
            QStringLiteral("location_%1%2_%3x%4")
                .arg(QString::fromLatin1(c.language), c.refused ? u"_refused"_qs : QString())
                .arg(c.size.width())
                .arg(c.size.height());
        SCOPED_TRACE(tag.toStdString());
        const bool rtl = QByteArray(c.language) == "ar";
        CurrentLocale::set(QString::fromLatin1(c.language), {});
        // Language and permission are set before the scene opens, so the step is created with both
        // already in place.
        FakeLocationPermission::installFresh(Status::Denied, Status::Denied);
        scene.open(mirroredScene({"Zivazivu.Features.Onboarding"},
                                 "LocationStep { anchors.fill: parent }"),
                   c.size, {{u"rtl"_qs, rtl}});
        if (c.refused) {
            auto* step = scene.root()->findChild<LocationStepState*>();
            ASSERT_TRUE(step);
            // The note appears only once the refusal has come back, so the row asks for permission
            // and waits for denied() before it measures.
            step->allow();
            ASSERT_TRUE(scene.settleUntil([&] { return step->denied(); }));
        }
        scene.settle();
        shootWindow(scene.view(), tag);
        const QRectF card = sceneRectOf(findSceneItem(scene.view(), u"onboardingCard"_qs));
        ASSERT_FALSE(card.isEmpty());
        // Both edges are checked because a card that is too tall can leave the window at the top
        // as well as at the bottom.
        EXPECT_GE(card.top(), 0);
        EXPECT_LE(card.bottom(), c.size.height()) << "the card runs off the window";
        EXPECT_EQ(scene.warnings(), "");
    }
}

TEST_F(LocationStepWindow, ATallWindowShowsThePictureAtFullWidth) {
    CurrentLocale::set(u"en"_qs, {});
    FakeLocationPermission::installFresh(Status::Denied, Status::Denied);
    scene.open(
        mirroredScene({"Zivazivu.Features.Onboarding"}, "LocationStep { anchors.fill: parent }"),
        {1280, 1000});
    scene.settle();
    QQuickItem* picture = findSceneItem(scene.view(), u"onboardingPicture"_qs);
    ASSERT_TRUE(picture);
    // At 1000 pixels high there is room enough, so the picture must not have shrunk: its width
    // equals its parent's.
    EXPECT_DOUBLE_EQ(picture->width(), picture->parentItem()->width());
}

} // namespace

// A questionnaire answer's label stands at the row's start edge, a device's
// Latin name in a right-to-left row too.
TEST_F(LocationStepWindow, AnAnswersLatinLabelStandsAtTheStartEdgeRightToLeft) {
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "rtl" : "ltr");
        scene.open(mirroredScene({"Zivazivu.Features.Onboarding"},
                                 "QuestionnaireOptionRow { width: 340; label: \"Apple Watch\" }"),
                   {400, 100}, {{u"rtl"_qs, rtl}});
        scene.settle();
        QQuickItem* label = nullptr;
        for (QQuickItem* text : shownSceneItemsOf(scene.root(), "QQuickText"))
            if (text->property("text").toString() == u"Apple Watch"_qs)
                label = text;
        ASSERT_TRUE(label);
        // The effective alignment is the one after mirroring. Unless told otherwise, a Text aligns
        // Latin words to the left even in a mirrored row, which is what the right-to-left pass
        // would catch.
        const int alignment = label->property("effectiveHorizontalAlignment").toInt();
        EXPECT_EQ(alignment, rtl ? int(Qt::AlignRight) : int(Qt::AlignLeft));
        EXPECT_EQ(scene.warnings(), "");
    }
}
