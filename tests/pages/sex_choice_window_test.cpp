// The sex choice of the registration and of the onboarding's about step in
// a real window: each screen's caption and chips, each label whole at the
// chips' own size; and the registration's birth date field right to left.
#include "l10n/t.h"

#include "support/fake_deployment.h"
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QJSValue>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Calls back for the item itself before its children, depth first and hidden ones included. A
// caller that keeps its match in one variable therefore ends with the last match in that order.
void visit(QQuickItem* item, const std::function<void(QQuickItem*)>& each) {
    each(item);
    for (QQuickItem* child : item->childItems())
        visit(child, each);
}

// isVisible() also answers false below a hidden ancestor, so the text of a closed part of the
// screen is left out. The class is matched by name because Qt keeps QQuickText out of its public
// headers.
QStringList shownTexts(QQuickItem* item) {
    QStringList texts;
    visit(item, [&](QQuickItem* each) {
        if (each->inherits("QQuickText") && each->isVisible())
            texts << each->property("text").toString();
    });
    return texts;
}

// One row of the parameterised test. `chips` serves three ends: it finds the chip group, ends the
// reference picture's name and names the test instance, so it must be unique and hold only
// letters, digits or underscores.
struct Screen {
    const char* module;
    const char* content;
    const char* chips;
    // Pointers to the getters, not the words themselves: the rows are built when the tests are
    // registered, while the translation is read from T() inside the running test.
    QString (AppLocalizations::*caption)() const;
    QString (AppLocalizations::*unspecified)() const;
};

class SexChoiceWindow : public ::testing::TestWithParam<Screen> {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // Declared before the scene, so it is built first and destroyed last, and the scene's items
    // live wholly within the fake deployment.
    FakeDeployment deployment;
    SceneWindow scene;
};

TEST_P(SexChoiceWindow, ShowsItsWordsWholeAtTheChipsSize) {
    scene.open(mirroredScene({GetParam().module}, GetParam().content), QSize(900, 1000));
    scene.settle();
    QQuickItem* chips = findSceneItem(scene.view(), QString::fromLatin1(GetParam().chips));
    ASSERT_TRUE(chips);
    const QStringList texts = shownTexts(scene.root());
    const auto t = T();
    // The outer parentheses are needed because a call binds tighter than `.*`; GetParam().caption
    // is read first and then applied to *t.
    EXPECT_TRUE(texts.contains(((*t).*GetParam().caption)())) << texts.join(u'|').toStdString();

    // The left names are fixed and locate the chips, whatever the language; the right ones are the
    // translated labels expected on them. Only the third label differs between the two screens.
    const std::pair<const char*, QString> expected[] = {
        {"Feminin", t->obSexFemale()},
        {"Masculin", t->obSexMale()},
        {"Nespecificat", ((*t).*GetParam().unspecified)()},
    };
    for (const auto& [stored, label] : expected) {
        // Looked up below the chip group and not in the whole view, so an item of the same name
        // elsewhere on the screen cannot stand in for the chip.
        QQuickItem* chip = findSceneItem(chips, QString::fromLatin1(stored));
        ASSERT_TRUE(chip) << stored;
        QQuickItem* shown = nullptr;
        visit(chip, [&](QQuickItem* each) {
            if (each->inherits("QQuickText") && each->property("text").toString() == label)
                shown = each;
        });
        ASSERT_TRUE(shown) << stored << " shows " << label.toStdString();
        EXPECT_FALSE(shown->property("truncated").toBool()) << stored;
        // `font` holds the size asked for, `fontInfo` the size Qt really drew. A Text that shrinks
        // to fit would ask for, say, 14 and draw 11, which the truncation check alone would let
        // through.
        const int drawnSize =
            shown->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
        EXPECT_EQ(drawnSize, shown->property("font").value<QFont>().pixelSize())
            << stored << " is not shrunk to fit";
    }
    scene.shootAndCompare(QStringLiteral("sex_choice_") + QString::fromLatin1(GetParam().chips),
                          QStringLiteral("tests/pages/reference"));
    EXPECT_EQ(scene.warnings(), "");
}

// Right to left, the registration's birth date field keeps its calendar icon
// and its words on the start side, as the text fields above it do.
TEST(RegistrationWindow, TheBirthDateFieldStandsOnTheStartSideRightToLeft) {
    // This is a plain TEST without the fixture above, so it chooses the render loop itself, before
    // its window is made.
    ManualAnimationDriver::useBasicRenderLoop();
    FakeDeployment deployment;
    SceneWindow scene;
    scene.open(mirroredScene({"Zivazivu.Features.Auth"}, "RegisterScreen { anchors.fill: parent }"),
               QSize(900, 1000), {{QStringLiteral("rtl"), true}});
    scene.settle();
    QQuickItem* words = nullptr;
    visit(scene.root(), [&](QQuickItem* each) {
        if (each->inherits("QQuickText") &&
            each->property("text").toString() == T()->rsSelecteazaDataNasterii())
            words = each;
    });
    ASSERT_TRUE(words);
    // Relies on the nesting words, row, field: the row holds the words, and its parent is the
    // field whose edge is measured. Another item put between them in the QML shifts both
    // rectangles.
    QQuickItem* row = words->parentItem();
    const QRectF field = row->parentItem()->mapRectToScene(
        QRectF(0, 0, row->parentItem()->width(), row->parentItem()->height()));
    const QRectF shown = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    // The row must end 14 pixels inside the field's right edge: with the field ending at 880, from
    // 865 to 867 passes.
    EXPECT_NEAR(shown.right(), field.right() - 14, 1);
    EXPECT_EQ(scene.warnings(), "");
}

// Right to left, the registration's back button and title stand at the
// window's right edge, where the page starts.
TEST(RegistrationWindow, TheBackButtonAndTitleStandOnTheStartSideRightToLeft) {
    ManualAnimationDriver::useBasicRenderLoop();
    FakeDeployment deployment;
    SceneWindow scene;
    scene.open(mirroredScene({"Zivazivu.Features.Auth"}, "RegisterScreen { anchors.fill: parent }"),
               QSize(900, 1000), {{QStringLiteral("rtl"), true}});
    scene.settle();
    QQuickItem* title = nullptr;
    QQuickItem* back = nullptr;
    visit(scene.root(), [&](QQuickItem* each) {
        if (each->inherits("QQuickText") && each->property("text").toString() == T()->register_())
            title = each;
        // The engine may append a generated suffix to the class name of a type written in QML, so
        // only the beginning is compared.
        if (QString::fromLatin1(each->metaObject()->className()).startsWith(u"CircleBackButton"))
            back = each;
    });
    ASSERT_TRUE(title);
    ASSERT_TRUE(back);
    const QRectF button = back->mapRectToScene(QRectF(0, 0, back->width(), back->height()));
    const QRectF words = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
    // In the 900 pixel window the button's right edge belongs at 884, give or take one. The title
    // must then end left of the button and still begin beyond the middle, at 450.
    EXPECT_NEAR(button.right(), 900 - 16, 1);
    EXPECT_LT(words.right(), button.left());
    EXPECT_GT(words.left(), 450);
    EXPECT_EQ(scene.warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(
    EntryScreens, SexChoiceWindow,
    ::testing::Values(Screen{"Zivazivu.Features.Auth", "RegisterScreen { anchors.fill: parent }",
                             "registerGender", &AppLocalizations::rsGen,
                             &AppLocalizations::rsPreferSaNuSpecific},
                      Screen{"Zivazivu.Features.Onboarding", "AboutStep { anchors.fill: parent }",
                             "sexChips", &AppLocalizations::obSex,
                             &AppLocalizations::obSexUnspecified}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.chips); });

} // namespace
