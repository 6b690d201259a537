// The weigh-in page in a real window against the stand-in's demo family:
// the adult in kilograms and pounds and the child with her growth bands,
// light and dark, against kept pictures; the ruler from the keyboard.
#include "features/weighin/weigh_in_page_state.h"

#include "l10n/current_locale.h"
#include "services/settings_api.h"
#include "state/active_profile_state.h"
#include "support/standin_window.h"
#include "theme/m_tokens.h"

#include "support/manual_animation_driver.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/sync_wait.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::findSceneItem;

namespace {

const QByteArray kWeighInScreen = R"(
import QtQuick
import Zivazivu.Features.WeighIn

WeighInPage {}
)";

// The page mirrored as the application mirrors it for Arabic.
const QByteArray kMirroredWeighIn =
    zivazivu::testing::mirroredScene({"Zivazivu.Features.WeighIn"}, R"(
    WeighInPage { anchors.fill: parent })");

// A fixed evening, so that the weigh-ins and the child's age, and with them
// the pictures, stay the same from day to day.
const QDateTime kWeighInNow(QDate(2026, 12, 10), QTime(17, 30), Qt::UTC);

// Keeps the clock at kWeighInNow and the language English, and clears the active profile after
// each test, since that state is shared by the whole process.
class WeighInWindow : public zivazivu::testing::FixedDayWindow {
protected:
    WeighInWindow()
        : FixedDayWindow(kWeighInNow, "en") {}
    ~WeighInWindow() override {
        ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
    }

    // Sets the one known person, who is also the active one. Age is passed in and not worked out
    // from the birth date: for the child the two agree, as someone born on 12 April 2018 is 8 on
    // 10 December 2026.
    static void show(qint64 id, const char* relation, bool primary, std::optional<qint64> age) {
        PatientProfile person;
        person.id = id;
        person.displayName = u"Ioana Popescu"_s;
        person.relation = QString::fromUtf8(relation);
        person.isPrimary = primary;
        person.age = age;
        person.gender = u"Feminin"_s;
        person.birthDate = QDateTime(QDate(2018, 4, 12), QTime(0, 0));
        ActiveProfileState::instance().setProfilesForTesting({person}, person);
        actAs(id);
    }

    void open() { ASSERT_NO_FATAL_FAILURE(scene.open(kWeighInScreen, {1400, 1000})); }

    // Looks the state up at each call instead of keeping a pointer, because every open() loads a
    // scene with a page of its own.
    WeighInPageState* page() { return scene.root()->findChild<WeighInPageState*>(); }

    // Checks for the page before asking whether it is loading, so a scene without a page counts as
    // not loaded and does not follow a null pointer.
    [[nodiscard]] bool loaded() {
        return scene.settleUntil([&] { return page() && !page()->loading(); });
    }
};

// Each row is one picture: who is signed in, whose page it is, the theme, and what must be on it.
// The adults have no growth bands and the child has three; the unit follows the account, not the
// person's age.
TEST_F(WeighInWindow, TheAdultInKilogramsAndPoundsAndTheChildWithHerBands) {
    const struct {
        const char* account;
        qint64 person;
        const char* relation;
        bool primary;
        std::optional<qint64> age;
        bool dark;
        const char* unit;
        int bands;
        const char* screenshot;
    } cases[] = {
        {"demo@zivazivu.test", 101, "self", true, 38, false, "kg", 0, "weighin_adult_kg"},
        {"demo@zivazivu.test", 101, "self", true, 38, true, "kg", 0, "weighin_adult_kg_dark"},
        {"demo2@zivazivu.test", 201, "self", true, 41, false, "lb", 0, "weighin_adult_lb"},
        {"demo2@zivazivu.test", 201, "self", true, 41, true, "lb", 0, "weighin_adult_lb_dark"},
        {"demo@zivazivu.test", 102, "child", false, 8, false, "kg", 3, "weighin_child"},
        {"demo@zivazivu.test", 102, "child", false, 8, true, "kg", 3, "weighin_child_dark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenshot);
        // Account and person are in place before the page opens, so that its load is made for them
        // and not for those of the previous row.
        signInAs(c.account);
        show(c.person, c.relation, c.primary, c.age);
        open();
        // The tokens are reached through the scene, so the theme is set anew after every open().
        scene.tokens()->setDark(c.dark);
        ASSERT_TRUE(loaded());
        EXPECT_EQ(page()->unitText(), QString::fromLatin1(c.unit));
        EXPECT_EQ(page()->bands()->rowCount(), c.bands);
        EXPECT_GE(page()->entryCount(), 2);
        // Lets the animations play out before the picture is taken, as a half-finished one would
        // differ from the reference.
        scene.animations.advanceBy(2s);
        scene.shootAndCompare(QString::fromLatin1(c.screenshot),
                              u"tests/features/weighin/reference"_s);
    }
    EXPECT_EQ(scene.warnings(), "");
}

// In Arabic the trend card's title and change, and its lowest and highest
// weigh-ins, stand at their own ends of the card, the title at the right,
// none over another.
TEST_F(WeighInWindow, TheTrendsLinesKeepApartRightToLeft) {
    // Replaces the fixture's English before the scene is loaded. The locale and the rtl property
    // are set separately, and the test needs both.
    CurrentLocale::set(QLocale(u"ar"_s));
    signInAs("demo@zivazivu.test");
    show(101, "self", true, 38);
    ASSERT_NO_FATAL_FAILURE(scene.open(kMirroredWeighIn, {1400, 1000}, {{u"rtl"_s, true}}));
    ASSERT_TRUE(loaded());
    scene.animations.advanceBy(2s);
    // A name that is not found gives an empty box, which the assertions below turn into a failure
    // instead of a null access.
    const auto box = [&](const char* name) {
        QQuickItem* text = findSceneItem(scene.view(), QString::fromLatin1(name));
        return text ? zivazivu::testing::inkedSceneBox(text) : QRectF();
    };
    // Each pair names the text at the start of a line and the one at its end. Mirrored, the start
    // has the larger x.
    for (const auto& [start, end] :
         {std::pair{"trendTitle", "trendChange"}, std::pair{"trendMin", "trendMax"}}) {
        SCOPED_TRACE(start);
        const QRectF first = box(start);
        const QRectF last = box(end);
        ASSERT_FALSE(first.isEmpty());
        ASSERT_FALSE(last.isEmpty());
        EXPECT_FALSE(first.intersects(last));
        EXPECT_GT(first.center().x(), last.center().x()) << "the start is on the right";
    }
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(WeighInWindow, TheRulerStepsWithTheArrowKeys) {
    show(101, "self", true, 38);
    open();
    ASSERT_TRUE(loaded());
    // The expected values are counted from here, so the test does not depend on the weight the
    // page opens with.
    const double start = page()->value();
    QQuickItem* ruler = nullptr;
    for (QQuickItem* item : scene.root()->findChildren<QQuickItem*>()) {
        // The class name of a type defined in QML carries a generated suffix after its own name,
        // so only the beginning is compared.
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"WeightRuler"))
            ruler = item;
    }
    ASSERT_TRUE(ruler);
    // Key events go to the item with active focus, so without this the arrows would not reach the
    // ruler.
    ruler->forceActiveFocus();
    QTest::keyClick(&scene.view(), Qt::Key_Right);
    QTest::keyClick(&scene.view(), Qt::Key_Right);
    // Two steps of 0.1 up, then one back. The tolerance is there because sums of 0.1 are not exact
    // in a double.
    EXPECT_NEAR(page()->value(), start + 0.2, 1e-9);
    QTest::keyClick(&scene.view(), Qt::Key_Left);
    EXPECT_NEAR(page()->value(), start + 0.1, 1e-9);
    EXPECT_EQ(scene.warnings(), "");
}

// Drags the tape with the mouse, lets go between two grid marks and waits until the tape's offset
// and the page's value agree again.
TEST_F(WeighInWindow, ADraggedTapeComesToRestOnAGridValueUnderTheNeedle) {
    show(101, "self", true, 38);
    open();
    ASSERT_TRUE(loaded());
    const double start = page()->value();
    QQuickItem* ruler = nullptr;
    for (QQuickItem* item : scene.root()->findChildren<QQuickItem*>()) {
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"WeightRuler"))
            ruler = item;
    }
    ASSERT_TRUE(ruler);
    const QPoint from = ruler->mapToScene(QPointF(ruler->width() / 2, 60)).toPoint();
    QTest::mousePress(&scene.view(), Qt::LeftButton, {}, from);
    // Twelve moves of 5 px, 40 ms apart, make up a drag of 60 px. One single jump would give the
    // tape no path to follow.
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(&scene.view(), from - QPoint(step * 5, 0), 40);
        // The scene's animations move only as the test advances them, so they are kept in step
        // with the pauses between the moves.
        scene.animations.advanceBy(40ms);
    }
    // Let go at 63 px, which is 7.875 steps of 8 px and so not a whole number of them.
    QTest::mouseRelease(&scene.view(), Qt::LeftButton, {}, from - QPoint(63, 0), 400);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The condition itself moves the animations on at every poll; waiting alone would
            // leave the tape where it was let go.
            scene.animations.advanceBy(100ms);
            // One step of 0.1 is 8 px of tape, so a value 1.5 above the ruler's lowest stands at
            // an offset of 1.5 / 0.1 * 8 = 120. The tape has come to rest when its offset is
            // within half a pixel of that.
            return std::abs(ruler->property("offset").toDouble() -
                            (page()->value() - ruler->property("from").toDouble()) / 0.1 * 8) < 0.5;
        },
        5000));
    EXPECT_GT(page()->value(), start) << "dragged to the left: a heavier weight";
    // Ten times a grid value is a whole number, as 63.4 gives 634; 63.45 would give 634.5 and
    // fail.
    EXPECT_NEAR(page()->value() * 10, std::round(page()->value() * 10), 1e-6) << "on the grid";
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(WeighInWindow, TheHeightDialogTakesTheKeyboardAndKeepsOnlyRealHeights) {
    show(101, "self", true, 38);
    open();
    ASSERT_TRUE(loaded());
    QQuickItem* row = findSceneItem(scene.view().contentItem(), u"heightRow"_s);
    ASSERT_TRUE(row);
    QQuickItem* change = nullptr;
    for (QQuickItem* item : row->findChildren<QQuickItem*>()) {
        // Takes the pressable item inside the row by the start of its class name, since QML adds a
        // generated suffix to it.
        if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"PressScale"))
            change = item;
    }
    ASSERT_TRUE(change);
    // One whole visit to the dialog: click to open it, replace the text, and end with the given
    // key. It can be called again because the second wait gives the dialog time to close.
    const auto type = [&](const QString& text, Qt::Key end) {
        // The point is 8 px below the item's top edge, halfway across, and mapped to the scene
        // because the click goes to the window.
        const QPointF centre = change->mapToScene(QPointF(change->width() / 2, 8));
        QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, centre.toPoint());
        scene.animations.advanceBy(1s);
        // Selects the height already in the field, so that the typed text replaces it instead of
        // being added to it.
        QTest::keyClick(&scene.view(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar ch : text)
            QTest::keyClick(&scene.view(), ch.toLatin1());
        QTest::keyClick(&scene.view(), end);
        scene.animations.advanceBy(1s);
    };
    // Text that is not a number is turned down even when confirmed, and the height stays as it
    // was.
    type(u"abc"_s, Qt::Key_Return);
    EXPECT_EQ(page()->height(), 168);
    type(u"190"_s, Qt::Key_Escape);
    EXPECT_EQ(page()->height(), 168) << "Escape keeps the height";
    // A comma is taken as the decimal mark although the language is English.
    type(u"175,5"_s, Qt::Key_Return);
    EXPECT_EQ(page()->height(), 175.5);
    // The page shows the new height at once, while its settings follow when the save is done; the
    // server is asked only after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page()->settings().heightCm == 175.5; }, 5000));
    EXPECT_EQ(zivazivu::testing::syncWait(SettingsApi::me()).heightCm, 175.5);
    // The text is rounded to whole centimetres, while 175.5 is what is kept.
    EXPECT_EQ(page()->heightText(), "176 cm");
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace

// The index's marker stands on the band its figure falls in, and the trend's
// labels stand apart, right to left as left to right.
TEST_F(WeighInWindow, TheIndexMarkerAndTheTrendsLabelsStandRightInEitherDirection) {
    // Opens the same page in both directions, so that the checks below must hold without knowing
    // which one is shown.
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        show(101, "self", true, 38);
        ASSERT_NO_FATAL_FAILURE(
            scene.open(zivazivu::testing::mirroredScene({"Zivazivu.Features.WeighIn"},
                                                        "WeighInPage { anchors.fill: parent }"),
                       {1400, 1000}, {{u"rtl"_s, rtl}}));
        ASSERT_TRUE(loaded());
        scene.animations.advanceBy(2s);
        QQuickItem* track = findSceneItem(scene.view().contentItem(), u"bmiTrack"_s);
        ASSERT_TRUE(track);
        QQuickItem* marker = nullptr;
        std::vector<QQuickItem*> bands;
        // Two levels are searched: a rectangle directly in the track is the marker, and rectangles
        // one level further down are the bands.
        for (QQuickItem* item : track->childItems()) {
            if (item->inherits("QQuickRectangle"))
                marker = item;
            for (QQuickItem* band : item->childItems()) {
                if (band->inherits("QQuickRectangle"))
                    bands.push_back(band);
            }
        }
        ASSERT_TRUE(marker);
        ASSERT_EQ(bands.size(), 4u);
        // Mapped to the scene, as are the bands below, so that both are compared in the same
        // coordinates whichever way the page runs.
        const QPointF centre = marker->mapToScene(QPointF(7, marker->height() / 2));
        const auto under = std::find_if(bands.begin(), bands.end(), [&](QQuickItem* band) {
            // Only the left and right edges are used, so the height of 10 has no effect on the
            // result.
            const QRectF shown = band->mapRectToScene(QRectF(0, 0, band->width(), 10));
            return centre.x() >= shown.left() && centre.x() <= shown.right();
        });
        ASSERT_NE(under, bands.end());
        const QColor band = (*under)->property("color").value<QColor>();
        // Compares red, green and blue and leaves transparency out, so a band drawn paler through
        // its alpha still matches.
        EXPECT_EQ(band.rgb() & 0xFFFFFF, page()->bmiColor().rgb() & 0xFFFFFF)
            << band.name().toStdString() << " under " << page()->bmiText().toStdString();
        // These labels are found by the text the page state gives them, so a text that is wrong on
        // the screen also fails, as a label not found.
        for (const QString& end :
             {page()->trendChangeText(), page()->trendMaxText(), page()->trendCountText()}) {
            SCOPED_TRACE(end.toStdString());
            QQuickItem* label = nullptr;
            for (QQuickItem* text :
                 zivazivu::testing::shownSceneItemsOf(scene.view().contentItem(), "QQuickText")) {
                if (text->property("text").toString() == end)
                    label = text;
            }
            ASSERT_TRUE(label);
            // Label and neighbours are each measured as a strip 14 px high from their top, so a
            // taller neighbour counts only with its first 14 px.
            const QRectF at = label->mapRectToScene(QRectF(0, 0, label->width(), 14));
            for (QQuickItem* other : label->parentItem()->childItems()) {
                const QRectF shown = other->mapRectToScene(QRectF(0, 0, other->width(), 14));
                // The label is among its parent's children and would overlap itself, so it is let
                // through.
                EXPECT_TRUE(other == label || !shown.intersects(at))
                    << other->property("text").toString().toStdString();
            }
        }
    }
    EXPECT_EQ(scene.warnings(), "");
}

// Right to left, a body row keeps its icon at the start, its pill at the end
// and its texts between them, and the tape still stands at its value under
// the needle, its numbers growing to the right, as a growth band's range
// does under its bar.
TEST(WeighInRowsWindow, TheBodyRowTheTapeAndAGrowthBandStandRightInEitherDirection) {
    // Qt Quick chooses its render loop when a window first needs one, so this comes before the
    // first SceneWindow.
    zivazivu::testing::ManualAnimationDriver::useBasicRenderLoop();
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        zivazivu::testing::SceneWindow scene;
        ASSERT_NO_FATAL_FAILURE(
            scene.open(zivazivu::testing::mirroredScene(
                           {"Zivazivu.Features.WeighIn", "Zivazivu.Features.Wellbeing"}, R"(
            BodyRow { objectName: "row"; x: 20; y: 20; width: 360
                      icon: "@"; label: "Height"; value: "182 cm"; action: "Change"
                      wb: WbPalette {} }
            WeightRuler { objectName: "ruler"; x: 20; y: 80; width: 360
                          from: 100; to: 230; stepSize: 1; value: 182 }
            GrowthBand { x: 20; y: 220; width: 360; wb: WbPalette {}
                         headline: "Girls aged 8: 20.3–38.2 kg"; statusText: "Within range"
                         inside: true; p3: 0.1; p15: 0.25; p50: 0.45; p85: 0.65; p97: 0.8
                         place: 0.4; lowText: "20.3"; midText: "27.1"; highText: "38.2" })"),
                       {400, 380}, {{u"rtl"_s, rtl}}));
        scene.settle(2s);
        QQuickItem* row = findSceneItem(scene.view().contentItem(), u"row"_s);
        QQuickItem* ruler = findSceneItem(scene.view().contentItem(), u"ruler"_s);
        ASSERT_TRUE(row && ruler);
        // The ruler's step is 1 here and again takes 8 px, so 182 on a tape that begins at 100
        // stands at 82 * 8 = 656 px, in both directions.
        EXPECT_NEAR(ruler->property("offset").toDouble(), (182 - 100) * 8, 0.5);
        const auto shownRect = [](const QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const QRectF bounds = shownRect(row);
        QRectF icon, value, pill;
        for (QQuickItem* text : zivazivu::testing::shownSceneItemsOf(row, "QQuickText")) {
            const QString shown = text->property("text").toString();
            // For the icon the box of the surrounding item is taken, not that of the glyph,
            // because that item is what stands at the row's edge.
            if (shown == u"@"_s)
                icon = shownRect(text->parentItem());
            else if (shown == u"182 cm"_s)
                value = shownRect(text);
            else if (shown == u"Change"_s)
                pill = shownRect(text);
        }
        // A text that was not found leaves its box empty, so this also checks that all three are
        // shown.
        ASSERT_FALSE(icon.isEmpty() || value.isEmpty() || pill.isEmpty());
        EXPECT_TRUE(bounds.contains(value)) << "the value within its row";
        // The value has to keep a readable width and must not be squeezed to nothing between the
        // label and the pill.
        EXPECT_GE(value.width(), 40);
        // The gap is measured from the edge where reading starts: the right one when mirrored, the
        // left one otherwise.
        const double start = rtl ? bounds.right() - icon.right() : icon.left() - bounds.left();
        EXPECT_LT(start, 1) << "the icon at the row's start";
        EXPECT_FALSE(value.intersects(icon) || value.intersects(pill));
        EXPECT_EQ(value.center().x() > icon.center().x(), !rtl);
        QRectF range[3];
        const char* const ends[] = {"growthLow", "growthMid", "growthHigh"};
        for (int i = 0; i < 3; ++i) {
            QQuickItem* end =
                findSceneItem(scene.view().contentItem(), QString::fromLatin1(ends[i]));
            ASSERT_TRUE(end) << ends[i];
            range[i] = zivazivu::testing::inkedSceneBox(end);
        }
        // The order is low, mid, high from left to right in both directions, so rtl does not
        // appear in these checks.
        EXPECT_LT(range[0].right(), range[1].left())
            << "low " << range[0].x() << ", mid " << range[1].x();
        EXPECT_LT(range[1].right(), range[2].left())
            << "mid " << range[1].x() << ", high " << range[2].x();
        EXPECT_EQ(scene.warnings(), "");
    }
}
