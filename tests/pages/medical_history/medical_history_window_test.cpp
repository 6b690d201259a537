// The record page in a real window against the stand-in's demo family on a
// fixed day, so that its pictures can be kept: the whole record wide and
// narrow, light, dark and in Arabic; a section reached from the index by the
// keyboard; a lab report opened from its card and the hand entry of lab
// results; a reload by F5 and by a pull past the top.
#include "features/documents/pdf_first_page_images.h"
#include "features/medical_history/lab_report_views.h"
#include "features/medical_history/record_sections/list_section_models.h"
#include "features/medical_history/summary_hero_state.h"
#include "features/notifications/new_data_notice.h"
#include "pages/medical_history/medical_history_page_state.h"
#include "pages/medical_history/record_section_id.h"

#include "core/network/dio_client.h"
#include "l10n/app_localizations.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

namespace {

// In a page stack, as the shell shows it: the lab report is pushed on it.
const QByteArray kPage =
    zivazivu::testing::mirroredScene({"QtQuick.Controls", "Zivazivu.Pages.MedicalHistory"}, R"(
    StackView {
        objectName: "stack"
        anchors.fill: parent
        initialItem: MedicalHistoryPage { objectName: "page" }
    })");

// A fixed instant in UTC, so that the ages and dates in the pictures do not depend on when or
// where the tests run.
const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0), Qt::UTC);

// Opens the page over the demo family, finds its parts by object name and takes the pictures. A
// test calls open() first, as state(), page() and item() look into the scene that it loads.
class MedicalHistoryWindow : public zivazivu::testing::FixedDayWindow {
protected:
    MedicalHistoryWindow()
        : FixedDayWindow(kNow) {}
    ~MedicalHistoryWindow() override {
        syncWait(DioClient::instance().delete_(u"/_standin/faults"_s));
    }

    // A new fault for the same path takes the place of the one before: the reload test first lets
    // /moods fail and then only delays it.
    static void setFault(boost::json::object fault) {
        syncWait(DioClient::instance().put(u"/_standin/faults"_s, boost::json::value(fault)));
    }

    // The language is set before the scene is loaded, so the page is built in it from the start.
    // Then come three waits: for the record, for the notice above it, and two seconds more for the
    // sections made after the first frame and for movements to end. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE, since a failed ASSERT in here ends only this function.
    void open(QSize size, const char* language = "ro", bool rtl = false) {
        CurrentLocale::set(QLocale(QString::fromLatin1(language)));
        ASSERT_NO_FATAL_FAILURE(scene.open(kPage, size, {{u"rtl"_s, rtl}}));
        installDocumentImages(*scene.view().engine());
        ASSERT_TRUE(scene.settleUntil([&] { return state() && !state()->loading(); }));
        ASSERT_TRUE(scene.settleUntil([&] { return noticeShown(); }));
        scene.settle(2s);
    }

    // The new-data notice has its unread notices, so that it stands as
    // tall in every picture.
    bool noticeShown() {
        // The notice and its state may not be made yet. Both cases give false, and settleUntil
        // asks again.
        QQuickItem* notice = item(u"newDataNotice"_s);
        auto* state = notice ? notice->findChild<NewDataNoticeState*>() : nullptr;
        return state && !state->shown().empty();
    }

    // No picture is taken while a photo or a PDF's first page still loads.
    bool imagesSettled() {
        // Hidden images are passed over, and so is one that failed to load, as neither will change
        // the picture any more. The class is asked for by name because its header is not part of
        // Qt's public interface.
        for (QQuickItem* each : scene.view().contentItem()->findChildren<QQuickItem*>())
            if (each->inherits("QQuickImageBase") && each->isVisible() &&
                each->property("status").toInt() == 2)
                return false;
        return true;
    }

    // Null until the page has been made, which is why the waits check it before they use it.
    MedicalHistoryPageState* state() { return scene.root()->findChild<MedicalHistoryPageState*>(); }
    QQuickItem* page() { return scene.root()->findChild<QQuickItem*>(u"page"_s); }
    QQuickItem* item(const QString& name) {
        return zivazivu::testing::findSceneItem(scene.view(), name);
    }

    void shoot(const QString& name) {
        // The pointer rests on the banner, where nothing shows a hover.
        QTest::mouseMove(&scene.view(), {scene.view().width() - 4, 4});
        // The pause comes before the check of the images, since moving the pointer or switching
        // the theme just before may still be changing what is drawn.
        scene.settle(1s);
        ASSERT_TRUE(scene.settleUntil([&] { return imagesSettled(); }));
        scene.shootAndCompare(name, u"tests/pages/medical_history/reference"_s);
    }
};

// One window goes through all four pictures, so the page also has to take the change of width and
// of theme while it runs, and not only when it is opened.
TEST_F(MedicalHistoryWindow, TheWholeRecordWideAndNarrowLightAndDark) {
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}));
    ASSERT_NE(item(u"index-documents"_s), nullptr);
    EXPECT_TRUE(item(u"index-documents"_s)->isVisible()) << "the side index from 900 px";
    for (int i = 0; i < kRecordSectionCount; ++i)
        EXPECT_NE(item(u"section-"_s + recordSectionName(RecordSectionId(i))), nullptr) << i;
    EXPECT_GT(state()->sections()[int(RecordSectionId::labs)].toMap().value(u"count"_s).toInt(), 0);
    auto* notice = item(u"newDataNotice"_s)->findChild<NewDataNoticeState*>();
    // A set, because several notices can lead to the same section and only the sections matter
    // here.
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

    // One pixel below the limit of 900, so the layout has to change exactly there.
    scene.view().resize(899, 1000);
    scene.settle(1s);
    EXPECT_FALSE(item(u"index-documents"_s)->isVisible()) << "the chip row below 900 px";
    QQuickItem* chips = item(u"chips"_s);
    ASSERT_NE(chips, nullptr);
    // Setting the index stands in for choosing a chip. The page has to follow the row here, and
    // right afterwards the row has to follow the page.
    chips->setProperty("currentIndex", int(RecordSectionId::visits));
    EXPECT_EQ(state()->active(), int(RecordSectionId::visits)) << "a chip jumps to its section";
    state()->jumpTo(int(RecordSectionId::labs));
    EXPECT_EQ(chips->property("currentIndex").toInt(), int(RecordSectionId::labs))
        << "the row follows the page after a chip was chosen";
    scene.settle(1s);
    // Back to the top, so that the narrow pictures begin with the summary as the wide ones do. The
    // pauses on both sides let each jump's scroll run out.
    state()->jumpTo(int(RecordSectionId::summary));
    scene.settle(1s);
    shoot(u"medical_history_narrow"_s);
    scene.setDark(true);
    shoot(u"medical_history_narrow_dark"_s);
    EXPECT_EQ(scene.warnings(), "");
}

// The sections on the page's first screen are made with the record; the
// others after its first frame, in their places: Tab walks the page in its
// order into them.
TEST_F(MedicalHistoryWindow, TheSectionsBelowTheFirstScreenComeAfterItsFirstFrameInTheirPlaces) {
    // The scene is opened by hand, because open() returns only after the record is in and
    // everything has settled, and the first frame would be long gone.
    CurrentLocale::set(QLocale(u"ro"_s));
    ASSERT_NO_FATAL_FAILURE(scene.open(kPage, {1440, 1000}));
    installDocumentImages(*scene.view().engine());
    // Waits for the page's state and no longer, so that the connections below are made before the
    // record's change is announced.
    ASSERT_TRUE(scene.settleUntil([&] { return state() != nullptr; }));
    // A section's frame is there from the start and holds its place; its slot has no item until
    // the content is made. Asking the slot therefore tells a made section from an empty place.
    const auto made = [&](RecordSectionId section) {
        QQuickItem* frame = item(u"section-"_s + recordSectionName(section));
        QQuickItem* slot = frame ? frame->findChild<QQuickItem*>(u"sectionSlot"_s) : nullptr;
        return slot && slot->property("item").value<QQuickItem*>() != nullptr;
    };
    // What the first frame swapped with the record shows.
    bool arrived = false;
    // Empty means that no frame has been recorded yet, so the list is filled once and later frames
    // leave it alone.
    std::vector<bool> onTheFirstFrame;
    QObject::connect(state(), &MedicalHistoryPageState::changed, [&] { arrived = true; });
    // Frames drawn before the record came show only the skeleton, and are passed over until the
    // change has been announced.
    QObject::connect(&scene.view(), &QQuickWindow::frameSwapped, [&] {
        if (arrived && onTheFirstFrame.empty())
            for (int i = 0; i < kRecordSectionCount; ++i)
                onTheFirstFrame.push_back(made(RecordSectionId(i)));
    });
    ASSERT_TRUE(scene.settleUntil([&] { return !onTheFirstFrame.empty(); }));
    // At a height of 1000 px only the summary and the conditions reach into the first screen. The
    // whole list is compared, so a section made too early fails as well as one made too late.
    std::vector<bool> firstScreen(kRecordSectionCount, false);
    firstScreen[int(RecordSectionId::summary)] = true;
    firstScreen[int(RecordSectionId::conditions)] = true;
    EXPECT_EQ(onTheFirstFrame, firstScreen);
    ASSERT_TRUE(scene.settleUntil([&] {
        for (int i = 0; i < kRecordSectionCount; ++i)
            if (!made(RecordSectionId(i)))
                return false;
        return true;
    }));
    scene.settle(1s);

    // The section holding an item, by its place on the page; -1 for none.
    const auto sectionOf = [&](QQuickItem* focused) {
        for (QQuickItem* at = focused; at; at = at->parentItem())
            for (int i = 0; i < kRecordSectionCount; ++i)
                if (at->objectName() == u"section-"_s + recordSectionName(RecordSectionId(i)))
                    return i;
        return -1;
    };
    // Key presses move the focus only in an active window, so this has to be waited for before the
    // first Tab.
    scene.view().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.view()));
    item(u"index-timeline"_s)->childItems().front()->forceActiveFocus(Qt::TabFocusReason);
    std::vector<int> walked;
    // The limit of 100 presses ends the walk if the focus goes round without ever reaching the
    // allergies.
    for (int press = 0; press < 100; ++press) {
        QTest::keyClick(&scene.view(), Qt::Key_Tab);
        const int section = sectionOf(scene.view().activeFocusItem());
        // A section is noted when the focus enters it, not for every item inside: 0, 0, 1, 1
        // becomes 0, 1. Going back to an earlier section would be noted again and break the order
        // checked below.
        if (section >= 0 && (walked.empty() || walked.back() != section))
            walked.push_back(section);
        if (section == int(RecordSectionId::allergies))
            break;
    }
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(walked.back(), int(RecordSectionId::allergies)) << "Tab reaches a section made late";
    EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end())) << "in the page's order";
    EXPECT_EQ(scene.warnings(), "");
}

// Every frame draws the whole page, also what the view clips away: the
// sections farther than a screen from the view are drawn transparent until it
// comes near them, and keep their keyboard focus.
TEST_F(MedicalHistoryWindow, TheSectionsFarFromTheViewAreDrawnOnlyOnceItComesNear) {
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}));
    // Read from the section's frame, where 0 means that nothing in it is drawn and 1 that it is
    // drawn in full.
    const auto opacity = [&](RecordSectionId section) {
        return item(u"section-"_s + recordSectionName(section))->opacity();
    };
    EXPECT_EQ(opacity(RecordSectionId::summary), 1);
    EXPECT_EQ(opacity(RecordSectionId::timeline), 0);
    // Takes the first item in the documents that Tab could reach. Opacity does not touch
    // isVisible(), so items in a transparent section still count as visible and can hold the
    // focus.
    QQuickItem* focusable = nullptr;
    for (QQuickItem* each : item(u"section-documents"_s)->findChildren<QQuickItem*>())
        if (each->activeFocusOnTab() && each->isVisible()) {
            focusable = each;
            break;
        }
    ASSERT_NE(focusable, nullptr);
    focusable->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(focusable->hasActiveFocus()) << "a section drawn transparent takes the focus";

    // The same two sections the other way round: the timeline has to appear once the view is
    // there, and the summary, now far away, has to go.
    state()->jumpTo(int(RecordSectionId::timeline));
    ASSERT_TRUE(scene.settleUntil([&] { return opacity(RecordSectionId::timeline) == 1; }));
    EXPECT_EQ(opacity(RecordSectionId::summary), 0);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(MedicalHistoryWindow, TheIndexJumpsToASectionFromTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}));
    QQuickItem* documents = item(u"index-documents"_s);
    ASSERT_NE(documents, nullptr);
    // The entry's first child is the part that takes the keyboard, and Space presses it like a
    // click.
    documents->childItems().front()->forceActiveFocus();
    QTest::keyClick(&scene.view(), Qt::Key_Space);
    EXPECT_EQ(state()->active(), int(RecordSectionId::documents)) << "highlighted at once";
    // A second is longer than the jump's scroll and the pause after it, so by now the spy follows
    // again and must agree on the documents.
    scene.settle(1s);
    EXPECT_EQ(state()->active(), int(RecordSectionId::documents))
        << "the sections passed on the way are not";
    auto* model = item(u"section-documents"_s)->findChild<DocumentsSectionModel*>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->count().toInt(), 8) << "the header counts every document";
    const std::vector<SectionRow>& cards = model->rows()->rows();
    // Asserted, because front() on an empty list is undefined. The count of 8 and the 6 rows
    // differ on purpose: the section shows only a part of what its header counts.
    ASSERT_EQ(cards.size(), 6u) << "the six newest are shown";
    EXPECT_EQ(cards.front().title, u"Rețetă sumatriptan"_s)
        << "a document without a date goes by its creation";
    EXPECT_EQ(cards.front().subtitle, u"Document medical"_s);
    shoot(u"medical_history_jumped"_s);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(MedicalHistoryWindow, TheRecordInArabicRightToLeft) {
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}, "ar", true));
    QQuickItem* index = item(u"index-summary"_s);
    ASSERT_NE(index, nullptr);
    // Measured at the entry's left edge: in a window 1440 px wide, more than 1000 puts the index
    // in the right third.
    EXPECT_GT(index->mapToScene({}).x(), 1000) << "the side index stands at the right";
    shoot(u"medical_history_wide_ar"_s);

    scene.view().resize(899, 1000);
    scene.settle(1s);
    shoot(u"medical_history_narrow_ar"_s);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(MedicalHistoryWindow, TheSummaryShowsTheServersTextAndThreeOfItsObservations) {
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}));
    auto* hero = item(u"section-summary"_s)->findChild<SummaryHeroState*>();
    ASSERT_NE(hero, nullptr);
    // The observations may come later than the record that open() waits for, so they get a wait of
    // their own.
    ASSERT_TRUE(scene.settleUntil([&] { return !hero->observations().isEmpty(); }));
    EXPECT_EQ(hero->observations().size(), 3) << "the first three of Ana's five";
    EXPECT_TRUE(hero->text().startsWith(u"Ana, 38 de ani"_s));
}

TEST_F(MedicalHistoryWindow, F5ReloadsOnlyThePageShown) {
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}));
    // A window's shortcuts answer only while it has the focus.
    scene.view().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.view()));
    // Both spies are made after the first load has ended, so the reload alone accounts for the
    // counts: refreshing on and off makes 2, and one new record makes 1.
    QSignalSpy refreshing(state(), &MedicalHistoryPageState::refreshingChanged);
    QSignalSpy changed(state(), &MedicalHistoryPageState::changed);
    QTest::keyClick(&scene.view(), Qt::Key_F5);
    // Checked right after the key press: the shortcut starts the load at once.
    EXPECT_TRUE(state()->refreshing());
    ASSERT_TRUE(scene.settleUntil([&] { return !state()->refreshing(); }));
    EXPECT_EQ(refreshing.count(), 2);
    EXPECT_EQ(changed.count(), 1) << "the new record replaces the old one";

    // The shell keeps a page alive off screen; its shortcut sleeps there.
    page()->setVisible(false);
    // The window still has the focus and gets the key, so only the hidden page can be why nothing
    // starts. The count staying at 2 shows that no quick reload slipped by.
    QTest::keyClick(&scene.view(), Qt::Key_F5);
    EXPECT_FALSE(state()->refreshing());
    EXPECT_EQ(refreshing.count(), 2);
    EXPECT_EQ(scene.warnings(), "");
}

// A reload shows its progress in place of the notice of the lists that failed
// before; the notice comes back only when they fail again.
TEST_F(MedicalHistoryWindow, AReloadShowsItsProgressInPlaceOfThePreviousFailure) {
    // Set before the page opens, so that its first load misses the moods. The other lists still
    // come, and the record is shown with the notice.
    setFault({{"method", "GET"}, {"path", "/moods"}, {"status", 500}});
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}));
    ASSERT_TRUE(item(u"recordFailedNotice"_s)->isVisible());

    // The answer waits, so that the reload's progress can be seen.
    setFault({{"method", "GET"}, {"path", "/moods"}, {"delay_ms", 5000}});
    // Calls the notice's own retry, so the path from the notice to the reload is tested too.
    QMetaObject::invokeMethod(item(u"recordFailedNotice"_s), "retry");
    // Long enough for the page to redraw and far short of the five seconds that the answer is held
    // back.
    scene.settle(200ms);
    EXPECT_FALSE(item(u"recordFailedNotice"_s)->isVisible());
    ASSERT_TRUE(state()->refreshing());
    EXPECT_TRUE(item(u"refreshing"_s)->isVisible());

    // The wait has to be longer than the delay of 5 s, hence 20 s here.
    ASSERT_TRUE(scene.settleUntil([&] { return !state()->refreshing(); }, 20s));
    scene.settle();
    EXPECT_EQ(state()->failedText(), u""_s);
    EXPECT_FALSE(item(u"recordFailedNotice"_s)->isVisible());
    EXPECT_EQ(scene.warnings(), "");
}

// The long pull goes 20 steps of 20 px, 400 px in all, and the short one 4 steps of 10 px, only
// 40. The reload has to begin somewhere between the two.
TEST_F(MedicalHistoryWindow, APullPastTheTopReloads) {
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}));
    QSignalSpy refreshing(state(), &MedicalHistoryPageState::refreshingChanged);
    QPoint at(800, 300);
    QTest::mousePress(&scene.view(), Qt::LeftButton, {}, at);
    for (int step = 0; step < 20; ++step) {
        at.ry() += 20;
        // The 16 ms between the steps make it a drag at about the pace of frames instead of one
        // leap.
        QTest::mouseMove(&scene.view(), at, 16);
    }
    QTest::mouseRelease(&scene.view(), Qt::LeftButton, {}, at, 16);
    // At least one and not exactly one, because a fast reload may already have ended and counted a
    // second time.
    ASSERT_GE(refreshing.count(), 1) << "the pull asked for a reload";
    ASSERT_TRUE(scene.settleUntil([&] { return !state()->refreshing(); }));

    // A short pull only bounces back.
    const qsizetype before = refreshing.count();
    at = QPoint(800, 300);
    QTest::mousePress(&scene.view(), Qt::LeftButton, {}, at);
    for (int step = 0; step < 4; ++step) {
        at.ry() += 10;
        QTest::mouseMove(&scene.view(), at, 16);
    }
    QTest::mouseRelease(&scene.view(), Qt::LeftButton, {}, at, 16);
    scene.settle(1s);
    EXPECT_EQ(refreshing.count(), before);
    EXPECT_EQ(scene.warnings(), "");
}

// A lab card's badge counts its pages in words: "3 pages", not "3".
TEST_F(MedicalHistoryWindow, ALabCardsBadgeCountsItsPagesInWords) {
    // Opening in English also sets the language of T(), so the words expected below are the
    // English ones.
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}, "en"));
    const std::vector<QQuickItem*> badges =
        zivazivu::testing::shownSceneItemsOf(scene.root(), "PagesBadge");
    ASSERT_FALSE(badges.empty()) << "the demo's reports have pages";
    // The bare number is checked as well, so a badge that showed both the words and a lone number
    // would fail. The trace names the page count of the badge that did.
    for (QQuickItem* badge : badges) {
        const int pages = badge->property("pages").toInt();
        SCOPED_TRACE(pages);
        ASSERT_GT(pages, 0);
        EXPECT_TRUE(zivazivu::testing::showsSceneText(badge, T()->lrPages(pages)));
        EXPECT_FALSE(zivazivu::testing::showsSceneText(badge, QString::number(pages)));
    }
}

TEST_F(MedicalHistoryWindow, ALabCardOpensItsReportAndTheEntryOpensOverThePage) {
    ASSERT_NO_FATAL_FAILURE(open({1440, 1000}));
    ASSERT_NE(item(u"section-labs"_s), nullptr);
    auto* labs = item(u"section-labs"_s)->findChild<LabsSectionView*>();
    ASSERT_NE(labs, nullptr);
    // There has to be a first card, because its report is the one opened next.
    ASSERT_GT(labs->cards()->rowCount(), 0);
    // The page's own method is called with the first card's report, so the test does not depend on
    // where the card lies on the screen.
    QMetaObject::invokeMethod(page(), "openReport", Q_ARG(QVariant, labs->reportAt(0)),
                              Q_ARG(int, int(LabGroup::blood)));
    ASSERT_TRUE(scene.settleUntil([&] { return scene.root()->findChild<LabReportView*>(); }));
    auto* report = scene.root()->findChild<LabReportView*>();
    EXPECT_FALSE(report->groups().isEmpty()) << "the report shows its values by group";
    // Depth 1 is the record page alone, and each page pushed on it adds one. The report must
    // therefore make it 2, and leaving the report takes it back to 1.
    QObject* stack = scene.root()->findChild<QObject*>(u"stack"_s);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->property("depth").toInt(), 2) << "the report is a page of its own";
    // A click beside the report's cards leaves the report where it is.
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, QPoint(8, scene.view().height() - 8));
    scene.settle(1s);
    EXPECT_EQ(stack->property("depth").toInt(), 2);
    shoot(u"medical_history_lab_report"_s);
    // Escape has to take the report off the stack and leave the record page below it in place.
    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    ASSERT_TRUE(scene.settleUntil([&] { return stack->property("depth").toInt() == 1; }));
    // Lets the change of pages finish, so that the entry opens over a page at rest and the picture
    // holds nothing of the report.
    scene.settle(1s);

    QMetaObject::invokeMethod(page(), "addLabs");
    scene.settle(1s);
    shoot(u"medical_history_lab_entry"_s);
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
