// The personal information and settings pages in a real window at the
// widths where their arrangement changes, light and dark, with a
// screenshot of each to look at; and a settings tile right to left.
#include "core/theme/bundled_fonts.h"
#include "pages/personal_info_page_state.h"
#include "qml_plugins.h"
#include "theme/m_tokens.h"

#include "shell/fake_file_prompt.h"
#include "support/arabic_fallback.h"
#include "support/fake_deployment.h"
#include "support/manual_animation_driver.h"
#include "support/qml_warning_catcher.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::findSceneItem;
using zivazivu::testing::jsonReply;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::mirroredScene;
using zivazivu::testing::QmlWarningCatcher;
using zivazivu::testing::SceneSearch;
using zivazivu::testing::SceneWindow;
using zivazivu::testing::shootWindow;

namespace {

// Gives each test its own signed-in deployment with canned answers and a real window. A test may
// replace an answer first, then calls open, and then settleUntil before it looks at the items.
class AccountPagesWindow : public ::testing::Test {
protected:
    // Runs before the first fixture is constructed, so the render loop is chosen before any of
    // these windows exists.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // The answers and the import path must be in place before a page is loaded, because loading
    // resolves the QML imports and starts the requests. A test replaces an answer by setting it
    // again before open.
    AccountPagesWindow() {
        loadBundledFonts();
        deployment.signInRest("u3", "demo3@zivazivu.test");
        deployment.server.setReply(
            "GET", "/profile",
            jsonReply(200, R"({"nume":"Marin","prenume":"Ioana","gen":"Feminin"})"));
        deployment.server.setReply("GET", "/settings/me", jsonReply(200, "{}"));
        deployment.server.setReply(
            "GET", "/preferences/countries",
            jsonReply(200, R"([{"code":"RO","native_name":"România","name":"Romania"}])"));
        deployment.server.setReply("GET", "/auth/me",
                                   jsonReply(200, R"({"name":"Ioana Marin",)"
                                                  R"("email":"demo3@zivazivu.test"})"));
        deployment.server.setReply("GET", "/history/diseases", jsonReply(200, "[]"));
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        // Makes the page follow the window, so the width given to open is the width the page
        // arranges itself for.
        view.setResizeMode(QQuickView::SizeRootObjectToView);
    }

    // Among what is shown: both arrangements exist, one at a time visible.
    QQuickItem* find(const QString& name) {
        // Gives null for an item that exists but is hidden, which is why tests wait for a result
        // other than null.
        return findSceneItem(view.contentItem(), name, SceneSearch::shownOnly);
    }

    // May be called repeatedly on the same window. Each call replaces the root object, so items
    // found on the previous page must be looked up again.
    void open(const char* file, int width, bool dark) {
        view.resize(width, 900);
        view.setSource(QUrl(QStringLiteral("qrc:/Zivazivu/Pages/") + QString::fromLatin1(file)));
        ASSERT_EQ(view.status(), QQuickView::Ready);
        // The theme belongs to the engine, which stays the same from one open to the next. It is
        // therefore set on each call, to false as well, or a dark page would leave the next one
        // dark.
        auto* theme = view.engine()->singletonInstance<MTokens*>(
            qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
        ASSERT_TRUE(theme);
        theme->setDark(dark);
        // The shell's background shows through the pages.
        view.setColor(theme->property("background").value<QColor>());
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // The driver is made at the first open and then kept, so a second page in the same test
        // runs on the same manual clock.
        if (!animations)
            animations.emplace();
    }

    // Waits for the loopback answers that bring `done` about, then runs the
    // entrance fades to their end.
    [[nodiscard]] bool settleUntil(const std::function<bool()>& done) {
        // Handles events while it waits and gives up after five seconds. The result is returned so
        // that the test can assert it at its own line.
        const bool reached = QTest::qWaitFor(done, 5000);
        // Needs the driver that open creates, so open must have come first. The second passes on
        // the manual clock, not in real time.
        animations->advanceBy(1s);
        return reached;
    }

    void shoot(const QString& name) { shootWindow(view, name); }

    // Members are destroyed in reverse order: the animation driver and the warning catcher go
    // before the view whose engine the catcher refers to, and the deployment goes last, after the
    // pages that use it.
    FakeDeployment deployment;
    QQuickView view;
    QmlWarningCatcher catcher{*view.engine()};
    // Taken over once the window is up, so the fades run on the test's time.
    std::optional<ManualAnimationDriver> animations;
};

} // namespace

TEST_F(AccountPagesWindow, PersonalInformationTakesTwoColumnsFrom940) {
    for (const bool dark : {false, true}) {
        // The two widths stand on either side of the limit, one pixel apart, so a shift of the
        // limit in either direction fails.
        for (const int width : {939, 940}) {
            open("PersonalInfoPage.qml", width, dark);
            ASSERT_TRUE(settleUntil([&] { return find(u"anchor-identity"_qs) != nullptr; }))
                << width;
            QQuickItem* header = find(u"anchor-photo"_qs);
            QQuickItem* identity = find(u"anchor-identity"_qs);
            ASSERT_TRUE(header && identity);
            // The two items may have different parents, so their corners are compared in scene
            // coordinates.
            const QPointF photoAt = header->mapToScene(QPointF(0, 0));
            const QPointF identityAt = identity->mapToScene(QPointF(0, 0));
            // Both checks are needed: further right alone would also hold for a card placed
            // diagonally below the photo. Starting above the photo's lower edge makes it stand
            // beside it.
            if (width == 940) {
                EXPECT_GT(identityAt.x(), photoAt.x()) << "identity right of the photo";
                EXPECT_LT(identityAt.y(), photoAt.y() + header->height());
            } else {
                EXPECT_GT(identityAt.y(), photoAt.y() + header->height()) << "one column";
                // In one column the card does not stretch over the whole page of 939 but stops at
                // 720.
                EXPECT_LE(identity->width(), 720);
            }
            shoot(QStringLiteral("personal_info_%1_%2").arg(width).arg(dark ? "dark" : "light"));
        }
    }
    // The deletion's question is made when asked for and keeps to a
    // readable width.
    QObject* holder = view.rootObject()->findChild<QObject*>(u"deleteDialog"_qs);
    ASSERT_TRUE(holder);
    EXPECT_FALSE(holder->property("item").value<QObject*>()) << "made before it is asked for";
    // The function is called with QVariant for its argument and its result, as QML functions
    // without type annotations need. The result itself is not used.
    QVariant none;
    ASSERT_TRUE(QMetaObject::invokeMethod(holder, "open", Q_RETURN_ARG(QVariant, none),
                                          Q_ARG(QVariant, QVariantMap())));
    QObject* question = holder->property("item").value<QObject*>();
    ASSERT_TRUE(question);
    ASSERT_TRUE(settleUntil([&] { return question->property("opened").toBool(); }));
    EXPECT_LE(question->property("width").toDouble(), 520);
    shoot(u"personal_info_delete_question"_qs);
    // Checked last, so that it covers all the pages opened and the dialog.
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// The birth date beside the age shows whole (smaller where it must), the
// longest month's name at the narrowest two-column width too.
TEST_F(AccountPagesWindow, TheBirthDateShowsWholeBesideTheAge) {
    deployment.server.setReply("GET", "/profile",
                               jsonReply(200, R"({"nume":"Marin","prenume":"Ioana",)"
                                              R"("gen":"Feminin","data_nasterii":"1988-09-21"})"));
    // 940 is the narrowest width with two columns, and 939 shows the same date in the single
    // column.
    for (const int width : {940, 1000, 939}) {
        open("PersonalInfoPage.qml", width, false);
        // The wait is for the year from the answer, not just for the field, which could be on
        // screen before the profile has arrived.
        ASSERT_TRUE(settleUntil([&] {
            QQuickItem* birth = find(u"anchor-birth"_qs);
            return birth && birth->property("value").toString().contains(u"1988"_qs);
        })) << width;
        QQuickItem* birth = find(u"anchor-birth"_qs);
        // Goes through all the texts shown in the field, so a label that is cut off fails as well
        // as the date itself.
        for (QQuickItem* text : zivazivu::testing::shownSceneItemsOf(birth, "QQuickText"))
            EXPECT_FALSE(text->property("truncated").toBool())
                << width << ": " << text->property("text").toString().toStdString();
        shoot(QStringLiteral("personal_info_birth_%1").arg(width));
    }
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// The ruler stands at 170 without a height: its glide there is the page's,
// so the height stays unknown and there is nothing to save.
TEST_F(AccountPagesWindow, TheRulersOwnPlaceIsNoHeight) {
    open("PersonalInfoPage.qml", 1100, false);
    ASSERT_TRUE(settleUntil([&] { return find(u"anchor-height"_qs) != nullptr; }));
    auto* page = view.rootObject()->findChild<zivazivu::PersonalInfoPageState*>();
    ASSERT_TRUE(page);
    // While the page is loading the height is unknown anyway, and the checks below would prove
    // nothing.
    ASSERT_TRUE(settleUntil([&] { return !page->loading(); }));
    // Gives the ruler's glide time to finish. If the glide wrote its position back to the page, a
    // height would be known by now and saving would be offered.
    animations->advanceBy(2s);
    EXPECT_FALSE(page->hasHeight()) << page->heightText().toStdString();
    EXPECT_FALSE(page->saveShown());
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// A height known when the page loads brings the tape under the needle to it,
// where the value's own tick is drawn.
TEST_F(AccountPagesWindow, AKnownHeightStandsUnderTheNeedle) {
    // Replaces the empty settings of the fixture, and has to come before open because the page
    // asks for them when it loads.
    deployment.server.setReply("GET", "/settings/me", jsonReply(200, R"({"height_cm":182})"));
    open("PersonalInfoPage.qml", 1100, false);
    auto* page = view.rootObject()->findChild<zivazivu::PersonalInfoPageState*>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(settleUntil([&] { return !page->loading() && page->hasHeight(); }));
    animations->advanceBy(2s);
    // The ruler is found by the start of its class name, because the QML engine adds a generated
    // suffix to the names of QML types. Hidden rulers are passed over.
    QQuickItem* ruler = nullptr;
    for (QQuickItem* item : view.rootObject()->findChildren<QQuickItem*>()) {
        if (item->isVisible() &&
            QString::fromLatin1(item->metaObject()->className()).startsWith(u"WeightRuler"))
            ruler = item;
    }
    ASSERT_TRUE(ruler);
    const double from = ruler->property("from").toDouble();
    // The tape moves 8 for each step, so this is its movement per centimetre. With a step of 1, a
    // height 10 above the start would stand at an offset of 80; with a step of 0.5, at 160.
    const double perStep = 8 / ruler->property("stepSize").toDouble();
    EXPECT_NEAR(ruler->property("offset").toDouble(), (182 - from) * perStep, 0.5);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// In either direction the height's label stands on the start side of its
// card and its figure on the end side, apart.
TEST(HeightCardWindow, ItsLabelAndFigureStandApartOnTheirSides) {
    // This test does without the fixture and its suite setup, so it chooses the render loop itself
    // before its first window.
    ManualAnimationDriver::useBasicRenderLoop();
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        SceneWindow scene;
        ASSERT_NO_FATAL_FAILURE(scene.open(mirroredScene({"Zivazivu.Pages"}, R"(
            HeightCard { x: 20; y: 20; width: 560; page: PersonalInfoPageState {} })"),
                                           {600, 300}, {{u"rtl"_qs, rtl}}));
        scene.settle();
        QQuickItem* label = findSceneItem(scene.view().contentItem(), u"heightLabel"_qs);
        QQuickItem* figure = findSceneItem(scene.view().contentItem(), u"heightFigure"_qs);
        ASSERT_TRUE(label && figure);
        // A figure without text would have no ink to compare with the label's.
        ASSERT_FALSE(figure->property("text").toString().isEmpty());
        // The boxes of the drawn text are compared, since an item can be much wider than its words
        // and would then overlap although the words stand apart.
        const QRectF labelBox = zivazivu::testing::inkedSceneBox(label);
        const QRectF figureBox = zivazivu::testing::inkedSceneBox(figure);
        EXPECT_FALSE(labelBox.intersects(figureBox))
            << labelBox.x() << "+" << labelBox.width() << " " << figureBox.x() << "+"
            << figureBox.width();
        // Left to right, the label's centre lies left of the figure's and the comparison gives
        // false; right to left it gives true. Both times it equals rtl.
        EXPECT_EQ(labelBox.center().x() > figureBox.center().x(), rtl);
        // The card is 560 wide, so a distance of more than 200 rules out two texts that merely sit
        // next to each other.
        EXPECT_GT(std::abs(labelBox.center().x() - figureBox.center().x()), 200)
            << "each at its own edge of the card";
        EXPECT_EQ(scene.warnings(), "");
    }
}

// The photo and the camera badge on it both open the photo picker: a hold
// handler over them took their clicks.
TEST_F(AccountPagesWindow, ThePhotoAndItsCameraBadgeOpenThePhotoPicker) {
    // Takes the place of the file dialog and records the requests made to it, so it has to outlive
    // both clicks.
    zivazivu::testing::FakeFilePrompt files;
    open("PersonalInfoPage.qml", 1200, false);
    ASSERT_TRUE(settleUntil([&] { return find(u"anchor-photo"_qs) != nullptr; }));
    QQuickItem* photo = find(u"anchor-photo"_qs);
    ASSERT_TRUE(photo);
    // The middle of the photo, and the badge at its lower end corner.
    const QPointF spots[] = {{photo->width() / 2, photo->height() / 2},
                             {photo->width() - 20, photo->height() - 20}};
    for (const QPointF& spot : spots) {
        // Counted anew for each spot, so the badge needs a request of its own and cannot pass on
        // the one the photo made.
        const qsizetype before = files.requests.size();
        // The spot is given in the photo's coordinates, while the click needs the window's.
        QTest::mouseClick(&view, Qt::LeftButton, {}, photo->mapToScene(spot).toPoint());
        EXPECT_TRUE(QTest::qWaitFor([&] { return files.requests.size() == before + 1; }))
            << spot.x() << "," << spot.y();
    }
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(AccountPagesWindow, SettingsTakesFourTileColumnsFrom800) {
    for (const int width : {799, 800}) {
        open("SettingsPage.qml", width, false);
        ASSERT_TRUE(settleUntil([&] { return find(u"tiles"_qs) != nullptr; }));
        // The count goes from two straight to four; 799 and 800 are the last width of the one and
        // the first of the other.
        EXPECT_EQ(find(u"tiles"_qs)->property("columns").toInt(), width == 800 ? 4 : 2);
        shoot(QStringLiteral("settings_%1_light").arg(width));
    }
    // The theme's choice is made when first asked for, showing the mode in use.
    QObject* holder = view.rootObject()->findChild<QObject*>(u"themeDialog"_qs);
    ASSERT_TRUE(holder);
    EXPECT_FALSE(holder->property("item").value<QObject*>());
    // The call runs at once on this thread, so the dialog can be read from its holder on the next
    // line.
    QMetaObject::invokeMethod(view.rootObject(), "showThemeDialog");
    QObject* dialog = holder->property("item").value<QObject*>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(settleUntil([&] { return dialog->property("opened").toBool(); }));
    EXPECT_EQ(dialog->property("current").toString(), u"light") << "the window was opened light";
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// The theme's choice in the dark set: its options are drawn on the dark
// surface, not white on the style's light grey.
TEST_F(AccountPagesWindow, TheThemeChoiceIsDrawnInTheDarkSet) {
    open("SettingsPage.qml", 1000, true);
    ASSERT_TRUE(settleUntil([&] { return find(u"tiles"_qs) != nullptr; }));
    // The application's root gives the window its palette.
    QQmlComponent windowPalette(view.engine());
    // Compiles the palette from text. The address just gives the component a base and a name for
    // error messages; nothing is read from it.
    windowPalette.setData("import Zivazivu.Widgets\nWindowPalette {}",
                          QUrl(u"qrc:/palette.qml"_qs));
    // create hands the object over to the caller. The pointer is declared after the component, so
    // the palette is destroyed first.
    std::unique_ptr<QObject> palette(windowPalette.create());
    ASSERT_TRUE(palette) << windowPalette.errorString().toStdString();
    // Puts the palette into the window's scene. A parent item does not own its child, so the
    // unique pointer remains the owner.
    qobject_cast<QQuickItem*>(palette.get())->setParentItem(view.rootObject());
    QMetaObject::invokeMethod(view.rootObject(), "showThemeDialog");
    QObject* holder = view.rootObject()->findChild<QObject*>(u"themeDialog"_qs);
    ASSERT_TRUE(holder);
    QObject* dialog = holder->property("item").value<QObject*>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(settleUntil([&] { return dialog->property("opened").toBool(); }));
    const auto* colours = dialog->property("palette").value<QObject*>();
    ASSERT_TRUE(colours);
    const QColor ground = colours->property("window").value<QColor>();
    const QColor ink = colours->property("windowText").value<QColor>();
    // Lightness runs from 0 to 255. The ground must be dark by itself, and the ink must be more
    // than 120 lighter: on a ground of 30 it needs over 150.
    EXPECT_LT(ground.lightness(), 80) << ground.name().toStdString();
    EXPECT_GT(ink.lightness() - ground.lightness(), 120);
    shoot(u"settings_theme_dialog_dark"_qs);
    // Back in the light set, the style's own colours return.
    auto* theme =
        view.engine()->singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    ASSERT_TRUE(theme);
    theme->setDark(false);
    // Read from the same palette object while the dialog is still open, so the colours have to
    // follow the theme without the dialog being made again.
    EXPECT_GT(colours->property("window").value<QColor>().lightness(), 200);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// A settings tile keeps its icon at its start corner, above its words, in
// either direction.
TEST(SettingsTileWindow, ItsIconStandsAtTheStartCorner) {
    ManualAnimationDriver::useBasicRenderLoop();
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        SceneWindow scene;
        // Ends the test if the scene cannot be opened, instead of going on to look for items in
        // it.
        ASSERT_NO_FATAL_FAILURE(scene.open(mirroredScene({"Zivazivu.Pages"}, R"(
            SettingsTile { objectName: "tile"; x: 20; y: 20; width: 220; height: 140
                           icon: "@"; title: "Profil"; subtitle: "Ana Popescu" })"),
                                           {300, 200}, {{u"rtl"_qs, rtl}}));
        scene.settle();
        QQuickItem* tile = findSceneItem(scene.view().contentItem(), u"tile"_qs);
        ASSERT_TRUE(tile);
        // Searches the tile's item tree with a stack until the glyph turns up. The icon is "@"
        // because neither the title nor the subtitle contains it.
        QQuickItem* glyph = nullptr;
        std::vector<QQuickItem*> pending{tile};
        while (!pending.empty() && !glyph) {
            QQuickItem* item = pending.back();
            pending.pop_back();
            if (item->inherits("QQuickText") && item->property("text") == u"@"_qs)
                glyph = item;
            for (QQuickItem* child : item->childItems())
                pending.push_back(child);
        }
        ASSERT_TRUE(glyph);
        // The glyph's parent is measured, not the glyph, whose own size depends on the font.
        const QQuickItem* box = glyph->parentItem();
        const QRectF shown = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        // The tile's area without a margin of 14 on each side: 220 by 140 leaves 192 by 112, and
        // the icon's box must touch its start corner.
        const QRectF inner = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()))
                                 .adjusted(14, 14, -14, -14);
        // Only the horizontal side changes with the direction; the top is compared the same way in
        // both.
        if (rtl)
            EXPECT_NEAR(shown.right(), inner.right(), 1);
        else
            EXPECT_NEAR(shown.left(), inner.left(), 1);
        EXPECT_NEAR(shown.top(), inner.top(), 1);
        EXPECT_EQ(scene.warnings(), "");
    }
}

// The settings page's row of tiles, each as wide as at 1100 px: their titles
// stand at one height whatever the script and length of the summaries under
// them, and each summary reads whole, the devices' on two lines.
TEST(SettingsTileWindow, TheTitlesStandAtOneHeightAndTheSummariesReadWhole) {
    // Repeated here because the tests of this suite can also be run singly.
    ManualAnimationDriver::useBasicRenderLoop();
    struct Case {
        const char* name;
        bool rtl;
        const char* tiles;
    };
    // The Arabic and German rows pair short summaries with a long one, so a title that moved with
    // the height of its summary would show.
    const Case cases[] = {
        {"ar", true, R"(
            SettingsTile { width: 190; height: 119; title: "الملف الشخصي"; subtitle: "Ana Popescu" }
            SettingsTile { width: 190; height: 119; title: "الحالات المرضية"; subtitle: "5 جارية" }
            SettingsTile { width: 190; height: 119; title: "الأجهزة"; subtitle: "الساعة، Apple Health، Health Connect" })"},
        {"de", false, R"(
            SettingsTile { width: 190; height: 119; title: "Profil"; subtitle: "Ana Popescu" }
            SettingsTile { width: 190; height: 119; title: "Erkrankungen"; subtitle: "5 laufend" }
            SettingsTile { width: 190; height: 119; title: "Geräte"; subtitle: "Uhr, Apple Health, Health Connect" })"},
    };
    // Made before the first scene and kept until the last one, so both cases are laid out under
    // the same fonts.
    const zivazivu::testing::ArabicFallback arabic;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneWindow scene;
        // Starting from a QByteArray makes the plus signs join texts; two bare literals cannot be
        // added. The row takes 3 × 190 + 2 × 10 = 590, which fits the window of 660 with its
        // margin of 20.
        const QByteArray content = QByteArray(R"(
            Row {
                objectName: "tiles"
                x: 20; y: 20; spacing: 10
                )") + c.tiles + R"(
            })";
        ASSERT_NO_FATAL_FAILURE(scene.open(mirroredScene({"Zivazivu.Pages"}, content.constData()),
                                           {660, 200}, {{u"rtl"_qs, c.rtl}}));
        QQuickItem* row = findSceneItem(scene.view().contentItem(), u"tiles"_qs);
        ASSERT_TRUE(row);
        scene.settle();
        std::vector<qreal> titleTops;
        // The tiles are the row's direct children, and their texts are looked up by the very words
        // given to them.
        for (QQuickItem* tile : row->childItems()) {
            const QString title = tile->property("title").toString();
            const QString summary = tile->property("subtitle").toString();
            QQuickItem* titleText = zivazivu::testing::shownSceneText(tile, title);
            QQuickItem* summaryText = zivazivu::testing::shownSceneText(tile, summary);
            ASSERT_TRUE(titleText && summaryText) << title.toStdString();
            EXPECT_FALSE(titleText->property("truncated").toBool()) << title.toStdString();
            EXPECT_FALSE(summaryText->property("truncated").toBool()) << summary.toStdString();
            // Kept in scene coordinates, so that tops from different tiles can be compared.
            titleTops.push_back(titleText->mapToScene(QPointF(0, 0)).y());
        }
        // The first tile is the reference, and half a pixel is allowed for rounding in the layout.
        for (const qreal top : titleTops)
            EXPECT_NEAR(top, titleTops.front(), 0.5);
        EXPECT_EQ(scene.warnings(), "");
    }
}
