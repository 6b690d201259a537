// The date sheet's header in a real window, in either direction of the text:
// its title stands on the start side and its done button on the end side,
// each whole and clear of the other, as the birth date's sheet opens in
// Arabic.
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/scoped_locale.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// The title and the button's label are bound to L10n, so their words and widths depend on the
// language in force when the scene is built.
const QByteArray kPickerScene = mirroredScene({"Zivazivu.Widgets", "Zivazivu.L10n"}, R"(
    KitDatePicker {
        objectName: "picker"
        title: L10n.t.obBirthDate
        doneLabel: L10n.t.obDoneLabel
        first: "1916-01-01"
        last: "2026-12-28"
        initial: "1988-03-21"
    })");

// The direction is a field of its own because the scene takes it through its "rtl" property; a new
// case must set it to match its language.
struct HeaderCase {
    const char* language;
    bool rightToLeft;
    int width;
};

// GoogleTest finds this overload by argument lookup and uses it to describe the parameter of a
// failing case.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.language << " at " << c.width << " px";
}

// Members are destroyed in reverse order, so the scene goes down before the language object that
// it was opened under.
class KitDatePickerWindow : public ::testing::TestWithParam<HeaderCase> {
protected:
    // Runs once, before the first fixture of the suite and therefore before any SceneWindow is
    // made.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    ScopedLocale language;
    SceneWindow scene;
};

TEST_P(KitDatePickerWindow, TheTitleAndTheDoneButtonStandApartOnTheirSides) {
    const HeaderCase c = GetParam();
    // Must come before scene.open, so that the sheet is laid out with this language's words from
    // the start.
    language.set(c.language);
    ASSERT_NO_FATAL_FAILURE(scene.open(kPickerScene, {c.width, 760}, {{u"rtl"_s, c.rightToLeft}}));
    QObject* picker = scene.root()->findChild<QObject*>(u"picker"_s);
    ASSERT_TRUE(picker);
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "open"));
    scene.settle();
    // The picker is looked up as a plain QObject, so geometry is taken from its content item,
    // which is also the root for the searches below.
    QQuickItem* face = picker->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(face);
    const QRectF sheet = face->mapRectToScene(QRectF(0, 0, face->width(), face->height()));
    // The words are read from the picker rather than written here, which lets one test body serve
    // each language.
    const QString titleWords = picker->property("title").toString();
    const QString doneWords = picker->property("doneLabel").toString();
    QQuickItem* title = shownSceneText(face, titleWords);
    QQuickItem* done = findSceneItem(face, u"wheelDone"_s, SceneSearch::shownOnly);
    ASSERT_TRUE(title) << titleWords.toStdString();
    ASSERT_TRUE(done);
    // Searched inside the button, not the whole sheet, so the same words elsewhere could not be
    // mistaken for its label.
    QQuickItem* doneText = shownSceneText(done, doneWords);
    ASSERT_TRUE(doneText) << doneWords.toStdString();

    const QRectF titleBox = inkedSceneBox(title);
    const QRectF buttonBox = done->mapRectToScene(QRectF(0, 0, done->width(), done->height()));
    EXPECT_FALSE(title->property("truncated").toBool());
    EXPECT_FALSE(doneText->property("truncated").toBool());
    EXPECT_TRUE(sheet.contains(titleBox)) << titleBox.x() << " " << titleBox.width();
    EXPECT_TRUE(sheet.contains(buttonBox)) << buttonBox.x() << " " << buttonBox.width();
    // QRectF counts only a shared area as an intersection, so boxes that merely touch at an edge
    // still pass.
    EXPECT_FALSE(titleBox.intersects(buttonBox))
        << "title " << titleBox.x() << "+" << titleBox.width() << ", button " << buttonBox.x()
        << "+" << buttonBox.width();
    // The title opens the line where the language starts reading.
    EXPECT_EQ(titleBox.center().x() > buttonBox.center().x(), c.rightToLeft);
    // Comparing with the flag checks both directions in one line: right to left the title's middle
    // must lie right of the sheet's middle, left to right it must not. Being right of the button
    // alone would not prove that.
    EXPECT_EQ(titleBox.center().x() > sheet.center().x(), c.rightToLeft);
    EXPECT_EQ(scene.warnings(), "");
}

// Both directions are tried at a wide and at a narrow window, 1280 and 360 px, since the header
// has least room at 360.
INSTANTIATE_TEST_SUITE_P(
    Languages, KitDatePickerWindow,
    ::testing::Values(HeaderCase{"ar", true, 1280}, HeaderCase{"ar", true, 360},
                      HeaderCase{"de", false, 1280}, HeaderCase{"ro", false, 360}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) {
        // Gives names such as ar1280 and ar360. Each pair of language and width must be unique,
        // and a tag may hold only letters, digits and underscores, or GoogleTest rejects the name.
        return std::string(info.param.language) + std::to_string(info.param.width);
    });

} // namespace
