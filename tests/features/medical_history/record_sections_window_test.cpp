// The record's sections in a real window over the demo record the loader
// takes from the stand-in on a fixed day: every section light and dark, and
// the body figure's taps choosing and letting go of a region.
#include "features/medical_history/history_loader.h"
#include "features/medical_history/lab_report_views.h"
#include "features/medical_history/record_sections/symptoms_section_model.h"
#include "features/medical_history/record_snapshot_ref.h"

#include "l10n/current_locale.h"
#include "record_builders.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

namespace {

// The root's snapshot property is the one way in: each section binds to it, so setting it once on
// open fills them all. The layout fits the window given in open(): a margin of 24, columns of 560
// and 720 with 32 between them, and 24 again make 1360.
const QByteArray kSections = R"(
import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme

Rectangle {
    id: root

    property var snapshot: null
    color: MTokens.background

    Row {
        x: 24
        y: 24
        spacing: 32

        Column {
            width: 560
            spacing: 26
            ConditionsSection { width: parent.width; snapshot: root.snapshot }
            AllergiesSection { width: parent.width; snapshot: root.snapshot }
            ImmunizationsSection { width: parent.width; snapshot: root.snapshot }
            MedicationsSection { width: parent.width; snapshot: root.snapshot }
            VisitsSection { width: parent.width; snapshot: root.snapshot }
        }

        Column {
            width: 720
            spacing: 26
            MeasurementsSection { width: parent.width; snapshot: root.snapshot }
            SymptomsSection { objectName: "symptoms"; width: parent.width; snapshot: root.snapshot }
            DocumentsSection { width: parent.width; snapshot: root.snapshot }
            TimelineSection { width: parent.width; snapshot: root.snapshot }
        }
    }
}
)";

// The labs section scrolling in a view of its own.
const QByteArray kLabsInView = R"(
import QtQuick
import Zivazivu.Features.MedicalHistory

Flickable {
    id: view

    property var snapshot: null
    contentHeight: labs.height

    LabsSection { id: labs; width: view.width; snapshot: view.snapshot; view: view }
}
)";

// The seed's own day, late morning in Bucharest.
const QDateTime kRecordNow(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC);

// The base window gets a fixed moment and English, because the pictures hold texts and dates and
// the tests compare labels word for word.
class RecordSectionsWindow : public zivazivu::testing::FixedDayWindow {
protected:
    RecordSectionsWindow()
        : FixedDayWindow(kRecordNow, "en") {}

    // Loads the record, waiting up to ten seconds, and passes it as a property of the root. A
    // fatal assertion here returns from this function alone, so each test wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void open() {
        const QVariant snapshot = recordSnapshotValue(syncWait(HistoryLoader::load(), 10s));
        ASSERT_NO_FATAL_FAILURE(scene.open(kSections, {1360, 2600}, {{u"snapshot"_s, snapshot}}));
        scene.settle(2s);
    }

    // Searched by type on each call and null when the tree holds no such model.
    SymptomsSectionModel* symptoms() { return scene.root()->findChild<SymptomsSectionModel*>(); }

    QQuickItem* figure() {
        for (QQuickItem* item : scene.root()->findChildren<QQuickItem*>()) {
            // The class name of an item defined in QML carries a generated suffix after the type's
            // name, so only the start can be compared.
            if (QByteArray(item->metaObject()->className()).startsWith("BodyFigure"))
                return item;
        }
        return nullptr;
    }

    // A point of the figure, in figure units, in window coordinates.
    QPoint onFigure(QPointF figurePoint) {
        QQuickItem* item = figure();
        // The drawing is 147.998 by 318.455 units, scaled to fit the item with its proportions
        // kept and then centred. In an item 300 wide and 318.455 high the scale is min(2.03, 1) =
        // 1 and the offset is (76.001, 0), so figure point (74, 19) lies at about (150, 19). These
        // sizes must match the drawing's own, or the taps land elsewhere.
        const double scale = std::min(item->width() / 147.998, item->height() / 318.455);
        const QPointF offset((item->width() - 147.998 * scale) / 2,
                             (item->height() - 318.455 * scale) / 2);
        // Mouse events take window coordinates in whole pixels, hence the mapping to the scene and
        // the rounding.
        return item->mapToScene(offset + figurePoint * scale).toPoint();
    }
};

TEST_F(RecordSectionsWindow, EverySectionOverTheDemoRecord) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NE(symptoms(), nullptr);
    // A section without symptoms would still make a picture, so the demo record is first shown to
    // have some.
    EXPECT_FALSE(symptoms()->empty());
    scene.shootAndCompare(u"record_sections_light"_s,
                          u"tests/features/medical_history/reference"_s);
    // The same window turns dark without a reload, so both pictures show the same record.
    scene.setDark(true);
    scene.shootAndCompare(u"record_sections_dark"_s, u"tests/features/medical_history/reference"_s);
}

TEST_F(RecordSectionsWindow, TappingTheFigureChoosesAndLetsGoOfARegion) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NE(figure(), nullptr);
    // Half of the drawing's width of 147.998 is about 74, and 19 units down is still near the top,
    // which puts the point in the head.
    const QPoint head = onFigure({74, 19});
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, head);
    ASSERT_TRUE(scene.settleUntil([&] { return symptoms()->selectedRegion() == u"head"_s; }));
    EXPECT_TRUE(symptoms()->regionCaption());
    // The model already holds the new region here; the extra second lets the window come to rest
    // before its picture is taken.
    scene.settle(1s);
    scene.shootAndCompare(u"record_sections_head_chosen"_s,
                          u"tests/features/medical_history/reference"_s);
    // A second tap on the head lets it go.
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, head);
    ASSERT_TRUE(scene.settleUntil([&] { return symptoms()->selectedRegion().isEmpty(); }));
    EXPECT_FALSE(symptoms()->regionCaption());
    // Off the drawing there is no region either.
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, onFigure({74, 19}));
    // The head is chosen again first, since a tap beside the figure proves nothing while no region
    // is selected.
    ASSERT_TRUE(scene.settleUntil([&] { return symptoms()->selectedRegion() == u"head"_s; }));
    // Point (2, 2) is in the top left corner of the drawing's box, inside the item but outside the
    // body's outline.
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, onFigure({2, 2}));
    EXPECT_TRUE(scene.settleUntil([&] { return symptoms()->selectedRegion().isEmpty(); }));
}

TEST_F(RecordSectionsWindow, TheArrowsStepThroughTheRegionsAndEscapeLetsGo) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NE(figure(), nullptr);
    // Key events sent to the window go to the item with active focus, so the figure must hold it
    // before the first arrow.
    figure()->forceActiveFocus(Qt::TabFocusReason);
    // Reads the name anew at each call, so it follows both the selection and the language.
    const auto heard = [&] { return figure()->property("accessibleName").toString(); };
    EXPECT_EQ(heard(), u"Body part"_s);
    QTest::keyClick(&scene.view(), Qt::Key_Right);
    // Unlike the taps, the keys are checked with no waiting: the selection must have changed by
    // the time keyClick returns.
    EXPECT_EQ(symptoms()->selectedRegion(), u"head"_s);
    EXPECT_EQ(heard(), u"Head"_s) << "the region in the interface's words, not its id";
    QTest::keyClick(&scene.view(), Qt::Key_Right);
    EXPECT_EQ(symptoms()->selectedRegion(), u"neck"_s);
    // The language changes while the neck stays chosen, so the name must be translated again
    // without another key press.
    CurrentLocale::set(QLocale(u"ro"_s));
    EXPECT_EQ(heard(), u"Gât"_s);
    CurrentLocale::set(QLocale(u"en"_s));
    // From the neck the first step left reaches the head, and the second goes past the start and
    // wraps round to the legs.
    QTest::keyClick(&scene.view(), Qt::Key_Left);
    QTest::keyClick(&scene.view(), Qt::Key_Left);
    EXPECT_EQ(symptoms()->selectedRegion(), u"legs"_s);
    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    EXPECT_EQ(symptoms()->selectedRegion(), QString());
    EXPECT_EQ(heard(), u"Body part"_s);
}

// A long record's lab cards run to many screens: those farther than a screen
// from the view are drawn transparent until it comes near them.
TEST_F(RecordSectionsWindow, TheLabCardsFarFromTheViewAreDrawnOnlyOnceItComesNear) {
    // The record is built by hand: report 1 is from 14 December with a value of 90, report 40 from
    // 39 days earlier with 129.
    HistorySnapshot record;
    record.loadedAt = kRecordNow;
    // One report a day, each of its own.
    for (int day = 0; day < 40; ++day)
        record.labs.push_back(
            zivazivu::testing::lab(day + 1, u"glucose"_s, 90 + day, kRecordNow.addDays(-day)));
    // This test opens the scrolling view itself and does not call open(), which would load the
    // demo record into the two columns.
    ASSERT_NO_FATAL_FAILURE(
        scene.open(kLabsInView, {800, 600}, {{u"snapshot"_s, recordSnapshotValue(record)}}));
    auto* labs = scene.root()->findChild<LabsSectionView*>();
    ASSERT_NE(labs, nullptr);
    // Forty reports must give forty cards, or the first and last card below would not be the ends
    // of a long list.
    ASSERT_EQ(labs->cards()->rowCount(), 40);
    const auto cards = [&] {
        return zivazivu::testing::shownSceneItemsOf(scene.root(), "LabReportSlot");
    };
    // Which cards are near the view depends on their positions, and these are settled only when
    // every card has a height. The transparent cards are in this list too, so its size reaches 40.
    ASSERT_TRUE(scene.settleUntil([&] {
        const auto shown = cards();
        return shown.size() == 40u && std::all_of(shown.begin(), shown.end(), [](QQuickItem* c) {
                   return c->implicitHeight() > 0;
               });
    }));
    EXPECT_EQ(cards().front()->opacity(), 1);
    EXPECT_EQ(cards().back()->opacity(), 0);

    QQuickItem* view = scene.root();
    // The largest scroll position is the content's height less the view's: content 8000 high in a
    // view of 600 would end at 7400.
    view->setProperty("contentY", view->property("contentHeight").toDouble() - view->height());
    scene.settle();
    // The rule works both ways: a card already drawn turns transparent again once the view has
    // moved far from it.
    EXPECT_EQ(cards().front()->opacity(), 0);
    EXPECT_EQ(cards().back()->opacity(), 1);
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
