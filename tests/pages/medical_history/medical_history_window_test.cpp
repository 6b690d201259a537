// The record page in a real window against the stand-in's demo family on a
// fixed day: the whole record wide and narrow, light and dark; a section
// reached from the index by the keyboard; a lab report opened from its card
// and the hand entry of lab results.
#include "features/documents/pdf_first_page_images.h"
#include "features/medical_history/lab_report_views.h"
#include "features/notifications/new_data_notice.h"
#include "pages/medical_history/medical_history_page_state.h"
#include "pages/medical_history/record_section_id.h"

#include "services/standin_round_trip_fixture.h"
#include "support/manual_animation_driver.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::ManualClock;

namespace {

const QByteArray kPage = R"(
import QtQuick
import Zivazivu.Pages.MedicalHistory
import Zivazivu.Theme

Rectangle {
    color: MTokens.background
    MedicalHistoryPage { objectName: "page"; anchors.fill: parent }
}
)";

const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC);

class MedicalHistoryWindow : public zivazivu::testing::StandinRoundTrip {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    MedicalHistoryWindow()
        : StandinRoundTrip(kNow) {
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        clock.install();
    }

    void open(QSize size) {
        ASSERT_NO_FATAL_FAILURE(scene.open(kPage, size));
        installDocumentImages(*scene.view().engine());
        ASSERT_TRUE(scene.settleUntil([&] { return state() && !state()->loading(); }));
        scene.settle(2s);
    }

    MedicalHistoryPageState* state() { return scene.root()->findChild<MedicalHistoryPageState*>(); }
    QQuickItem* page() { return scene.root()->findChild<QQuickItem*>(u"page"_s); }
    QQuickItem* item(const QString& name) {
        return zivazivu::testing::findSceneItem(scene.view(), name);
    }

    void shoot(const QString& name) {
        scene.settle(1s);
        zivazivu::testing::shootWindow(scene.view(), name);
    }

    ManualClock clock{kNow};
    zivazivu::testing::SceneWindow scene;
};

TEST_F(MedicalHistoryWindow, TheWholeRecordWideAndNarrowLightAndDark) {
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}));
    ASSERT_NE(item(u"index-documents"_s), nullptr);
    EXPECT_TRUE(item(u"index-documents"_s)->isVisible()) << "the side index from 900 px";
    for (int i = 0; i < kRecordSectionCount; ++i)
        EXPECT_NE(item(u"section-"_s + recordSectionName(RecordSectionId(i))), nullptr) << i;
    EXPECT_GT(state()->sections()[int(RecordSectionId::labs)].toMap().value(u"count"_s).toInt(), 0);
    ASSERT_NE(item(u"newDataNotice"_s), nullptr);
    auto* notice = item(u"newDataNotice"_s)->findChild<NewDataNoticeState*>();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(scene.settleUntil([&] { return !notice->shown().empty(); }));
    std::set<QString> sections;
    for (const AppNotification& unread : notice->shown())
        sections.insert(sectionForResourceType(unread.mainResourceType()));
    EXPECT_EQ(sections,
              (std::set<QString>{u"allergies"_s, u"conditions"_s, u"documents"_s,
                                 u"immunizations"_s, u"labs"_s, u"medications"_s, u"visits"_s}))
        << "the demo's notices lead to each section a record type names";
    shoot(u"medical_history_wide"_s);
    scene.setDark(true);
    shoot(u"medical_history_wide_dark"_s);
    scene.setDark(false);

    scene.view().resize(899, 1000);
    scene.settle(1s);
    EXPECT_FALSE(item(u"index-documents"_s)->isVisible()) << "the chip row below 900 px";
    QQuickItem* chips = item(u"chips"_s);
    ASSERT_NE(chips, nullptr);
    chips->setProperty("currentIndex", int(RecordSectionId::visits));
    EXPECT_EQ(state()->active(), int(RecordSectionId::visits)) << "a chip jumps to its section";
    state()->jumpTo(int(RecordSectionId::labs));
    EXPECT_EQ(chips->property("currentIndex").toInt(), int(RecordSectionId::labs))
        << "the row follows the page after a chip was chosen";
    scene.settle(1s);
    state()->jumpTo(int(RecordSectionId::summary));
    scene.settle(1s);
    shoot(u"medical_history_narrow"_s);
    scene.setDark(true);
    shoot(u"medical_history_narrow_dark"_s);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(MedicalHistoryWindow, TheIndexJumpsToASectionFromTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}));
    QQuickItem* documents = item(u"index-documents"_s);
    ASSERT_NE(documents, nullptr);
    documents->childItems().front()->forceActiveFocus();
    QTest::keyClick(&scene.view(), Qt::Key_Space);
    EXPECT_EQ(state()->active(), int(RecordSectionId::documents)) << "highlighted at once";
    scene.settle(1s);
    EXPECT_EQ(state()->active(), int(RecordSectionId::documents))
        << "the sections passed on the way are not";
    shoot(u"medical_history_jumped"_s);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(MedicalHistoryWindow, ALabCardOpensItsReportAndTheEntryOpensOverThePage) {
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}));
    ASSERT_NE(item(u"section-labs"_s), nullptr);
    auto* labs = item(u"section-labs"_s)->findChild<LabsSectionView*>();
    ASSERT_NE(labs, nullptr);
    ASSERT_FALSE(labs->reports().isEmpty());
    QMetaObject::invokeMethod(page(), "openReport", Q_ARG(QVariant, labs->reportAt(0)),
                              Q_ARG(int, int(LabGroup::blood)));
    ASSERT_TRUE(scene.settleUntil([&] { return scene.root()->findChild<LabReportView*>(); }));
    auto* report = scene.root()->findChild<LabReportView*>();
    EXPECT_FALSE(report->groups().isEmpty()) << "the report shows its values by group";
    shoot(u"medical_history_lab_report"_s);
    QMetaObject::invokeMethod(page()->findChild<QObject*>(u"labReport"_s), "close");
    scene.settle(1s);

    QMetaObject::invokeMethod(page(), "addLabs");
    scene.settle(1s);
    shoot(u"medical_history_lab_entry"_s);
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
