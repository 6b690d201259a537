// The symptom timeline card in a real window against a scripted server:
// taps and keys open a series, and screenshots of its zooms, modes, themes,
// the phone layout and Arabic to look at.
#include "features/calendar/symptom_timeline_state.h"
#include "features/calendar/timeline_canvas.h"

#include "core/theme/bundled_fonts.h"
#include "l10n/current_locale.h"
#include "qml_plugins.h"
#include "services/app_server_fixture.h"
#include "support/manual_animation_driver.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/scene_window.h"
#include "support/scoped_time_zone.h"
#include "support/window_screenshot.h"
#include "theme/m_tokens.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// compact is a property of the scene's root so that open() can set it from C++; the card only
// follows it through its parent.
const QByteArray kCard = zivazivu::testing::mirroredScene({"Zivazivu.Features.Calendar"}, R"(
    property bool compact: false
    SymptomTimeline {
        objectName: "card"
        x: 16; y: 16; width: parent.width - 32
        compact: parent.compact
    })");

// Tuesday 15 December 2026, 12:00 in Bucharest.
const QDateTime kTimelineNow(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);

// The series differ on purpose in length and state. Number 8 runs from September and is still
// open, 9 was closed on 20 November, before the two-week window opens on 6 December, and 10 has a
// last_at on that first day. Note 104 has no severity.
constexpr const char* kSeries =
    R"([{"id":7,"name":"Durere de cap","code":"R51","status":"open","started_at":"2026-12-11T17:05:00",)"
    R"("last_at":"2026-12-13T15:20:00","needs_check":true,"condition_ids":[21],)"
    R"("notes":[{"id":101,"at":"2026-12-11T17:05:00","severity":3},{"id":102,"at":"2026-12-13T15:20:00","severity":7}]},)"
    R"({"id":8,"name":"Oboseală","status":"open","started_at":"2026-09-20T12:00:00",)"
    R"("last_at":"2026-12-12T12:00:00","condition_ids":[20],"notes":[{"id":103,"at":"2026-09-20T12:00:00","severity":4},)"
    R"({"id":104,"at":"2026-10-20T12:00:00"},{"id":105,"at":"2026-11-20T12:00:00","severity":6},{"id":106,"at":"2026-12-12T12:00:00","severity":2}]},)"
    R"({"id":9,"name":"Durere de spate","code":"M54.5","status":"closed","closed_by":"user",)"
    R"("started_at":"2026-11-10T06:00:00","last_at":"2026-11-20T06:00:00","condition_ids":[],)"
    R"("notes":[{"id":107,"at":"2026-11-10T06:00:00","severity":6},{"id":108,"at":"2026-11-20T06:00:00","severity":2}]},)"
    R"({"id":10,"name":"Nas înfundat","status":"open","started_at":"2026-12-04T06:00:00",)"
    R"("last_at":"2026-12-06T06:00:00","condition_ids":[],"notes":[{"id":109,"at":"2026-12-04T06:00:00"}]}])";
// The ids link the replies: condition 21 belongs to series 7, and 20 to series 8 and medication
// 40. Condition 22 is resolved and nothing refers to it.
constexpr const char* kConditions =
    R"([{"id":20,"name":"Hipotiroidism","status":"chronic","onset_date":"2021-05-10","kind":"illness"},)"
    R"({"id":21,"name":"Migrenă","status":"chronic","onset_date":"2012-03-01","kind":"illness"},)"
    R"({"id":22,"name":"Răceală","status":"resolved","is_active":false,"onset_date":"2026-12-04","kind":"illness"}])";
// One event lies after the fixed today and one before it, both inside the two-week window.
constexpr const char* kEvents =
    R"([{"id":31,"user_id":1,"created_at":"2026-11-01T00:00:00","updated_at":"2026-11-01T00:00:00","title":"Control la medicul de familie","category":"appointment","start_time":"2026-12-18T08:00:00"},)"
    R"({"id":32,"user_id":1,"created_at":"2026-11-01T00:00:00","updated_at":"2026-11-01T00:00:00","title":"Analize tiroidă","category":"analysis","start_time":"2026-12-09T06:30:00"}])";
constexpr const char* kMedications =
    R"([{"id":40,"name":"Levotiroxină","strength":"75 mcg","status":"active","start_date":"2021-05-20",)"
    R"("color_primary":"#FFFFFF","condition_ids":[20]},)"
    R"({"id":41,"name":"Paracetamol","strength":"500 mg","color_primary":"#E85D75","condition_ids":[]}])";
// Medication 41 is taken twice on 10 December, so two doses share one day; medication 40 is taken
// once on each of two days in a row.
constexpr const char* kIntakes =
    R"([{"id":50,"medication_id":40,"taken_at":"2026-12-12T04:30:00"},{"id":51,"medication_id":40,"taken_at":"2026-12-13T04:30:00"},)"
    R"({"id":52,"medication_id":41,"taken_at":"2026-12-10T08:00:00"},{"id":53,"medication_id":41,"taken_at":"2026-12-10T16:00:00"}])";

// Shows the real card in a window with its own engine. A test calls open() first, since view,
// timeline and canvas are empty until then.
class TimelineCard : public AppServerTest {
protected:
    // Runs before the first fixture of the suite is built, so the render loop is chosen before any
    // window exists.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // The replies must be in place before open(), because the card loads by itself as soon as it
    // is created and no test calls load().
    TimelineCard() {
        clock.install();
        MemoryPreferencesStore::installFresh();
        loadBundledFonts();
        engine.addImportPath(u"qrc:/"_s);
        server.setReply("GET", u"/symptoms/series"_s, jsonReply(200, kSeries));
        server.setReply("GET", u"/history/diseases"_s, jsonReply(200, kConditions));
        server.setReply("GET", u"/calendar/events"_s, jsonReply(200, kEvents));
        server.setReply("GET", u"/history/medications"_s, jsonReply(200, kMedications));
        server.setReply("GET", u"/history/medications/intakes"_s, jsonReply(200, kIntakes));
    }
    // The theme and language are put back here rather than in the tests, so it also happens when
    // an ASSERT ends one early. The engine that owns the tokens is still alive, as members are
    // destroyed after this body.
    ~TimelineCard() override {
        tokens()->setDark(false);
        CurrentLocale::set(u"ro"_s, u"RO"_s);
    }

    // Asks the engine for its own singleton, the same object the scene's bindings read, so
    // changing it restyles the open card.
    MTokens* tokens() {
        return engine.singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    }

    // Returns once the window is exposed, the first load has ended with data and the opening
    // animations have run. Its ASSERTs leave only this function, which is why tests wrap the call
    // in ASSERT_NO_FATAL_FAILURE.
    void open(int width, bool compact = false, bool rtl = false) {
        view = std::make_unique<QQuickView>(&engine, nullptr);
        // Makes the root as wide as the window, so the width given to open() sets the card's: 1000
        // leaves 968 after the margins.
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(width, 900);
        // Owned by the view, so the component lives as long as the scene made from it.
        auto* component = new QQmlComponent(&engine, view.get());
        component->setData(kCard, QUrl(u"qrc:/symptom_timeline_test.qml"_s));
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        // Set as initial properties, compact and rtl hold before the bindings are first evaluated,
        // so the card never starts in the other layout.
        view->setContent(
            QUrl(), component,
            component->createWithInitialProperties({{u"compact"_s, compact}, {u"rtl"_s, rtl}}));
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        timeline = view->rootObject()->findChild<SymptomTimelineState*>();
        canvas = view->rootObject()->findChild<TimelineCanvas*>();
        ASSERT_TRUE(timeline && canvas);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return timeline->hasData() && !timeline->loading(); }, 5000));
        // Animations move only when the driver is advanced; this second is not spent waiting.
        animations.advanceBy(1s);
    }

    void settle() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !timeline->loading(); }, 5000));
        animations.advanceBy(1s);
    }

    // Settles first, because a change of zoom or mode may have started a load or an animation. The
    // picture is not compared with a reference, only captured and saved.
    void shoot(const QString& name) {
        settle();
        const QImage image = captureWindow(*view);
        ASSERT_FALSE(image.isNull());
        EXPECT_FALSE(saveScreenshot(image, name).isEmpty());
    }

    // In the window: the middle of the row, the day before today (an open
    // series of the row reaches past it).
    QPoint onLine(int row) const {
        // Adds up the header and the rows above, whose heights depend on their kind, then half a
        // symptom row, so the row asked for must be a symptom. The false arguments mean the wide
        // layout: the result does not fit the compact card.
        double y = kTimelineHeaderHeight;
        for (int i = 0; i < row; ++i)
            y += timelineRowHeight(timeline->rows()[std::size_t(i)].kind, false);
        y += timelineRowHeight(TimelineRowKind::symptom, false) / 2;
        const double labels = timelineLabelWidth(canvas->width(), false);
        const double day = (canvas->width() - labels) / timeline->window().days;
        // In the two-week window today, the 15th, has index 9 counted from the 6th. Half a day
        // less gives 8.5 columns after the labels, the middle of the 14th.
        const double x = labels + (timeline->window().indexOf(timeline->today()) - 0.5) * day;
        return canvas->mapToScene(QPointF(x, y)).toPoint();
    }

    // The index of the first row of the kind.
    int firstRow(TimelineRowKind kind) const {
        // Callers check the result before using it as an index, since -1 means there is no such
        // row.
        const auto& rows = timeline->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].kind == kind)
                return int(i);
        return -1;
    }

    ScopedTimeZone zone{"Europe/Bucharest"};
    ManualClock clock{kTimelineNow};
    // Declared before the view, so the view and its items are destroyed first, while their engine
    // still exists.
    QQmlEngine engine;
    QmlWarningCatcher catcher{engine};
    ManualAnimationDriver animations;
    std::unique_ptr<QQuickView> view;
    // Both belong to the scene in view and are looked up again by each open().
    SymptomTimelineState* timeline = nullptr;
    TimelineCanvas* canvas = nullptr;
};

} // namespace

TEST_F(TimelineCard, ArrowsChooseASymptomAndEnterOpensItsSeries) {
    ASSERT_NO_FATAL_FAILURE(open(1000));
    QSignalSpy tapped(canvas, &TimelineCanvas::seriesTapped);
    canvas->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(canvas->hasActiveFocus());
    QTest::keyClick(view.get(), Qt::Key_Down);
    // The first Down must land on the first symptom and pass over rows of other kinds above it.
    const int first = firstRow(TimelineRowKind::symptom);
    ASSERT_GE(first, 0);
    EXPECT_EQ(canvas->chosenRow(), first);
    QTest::keyClick(view.get(), Qt::Key_Return);
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped.front().at(0).toLongLong(), timeline->rows()[std::size_t(first)].latest().id);
    // Escape closes the menu and gives the grid its focus and row back; Up
    // from the first symptom stays on it.
    QTest::keyClick(view.get(), Qt::Key_Escape);
    // The menu's closing animation needs the driver to move it; focus may come back only after
    // that, hence the wait that follows.
    animations.advanceBy(1s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas->hasActiveFocus(); }, 5000));
    QTest::keyClick(view.get(), Qt::Key_Up);
    EXPECT_EQ(canvas->chosenRow(), first);
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TimelineCard, ATapOnALineOpensItsSeriesAndHoverNamesIt) {
    ASSERT_NO_FATAL_FAILURE(open(1000));
    ASSERT_NO_FATAL_FAILURE(settle());
    QSignalSpy tapped(canvas, &TimelineCanvas::seriesTapped);
    const int row = firstRow(TimelineRowKind::symptom);
    ASSERT_GE(row, 0);
    const QPoint at = onLine(row);
    const double labels = timelineLabelWidth(canvas->width(), false);
    // Kept to click the label column later at the same height, so the two clicks differ only in
    // their column.
    const double y = canvas->mapFromScene(at).y();
    QTest::mouseMove(view.get(), at);
    // The tip is waited for rather than read at once, because the hover may be handled after
    // mouseMove() returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas->tip().isEmpty(); }, 5000));
    EXPECT_TRUE(canvas->tip().startsWith(timeline->rows()[std::size_t(row)].name()))
        << canvas->tip().toStdString();
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, at);
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped.front().at(0).toLongLong(), timeline->rows()[std::size_t(row)].latest().id);
    // The label column opens nothing.
    QTest::mouseClick(view.get(), Qt::LeftButton, {},
                      canvas->mapToScene(QPointF(labels / 2, y)).toPoint());
    // Still the one tap from the line itself.
    EXPECT_EQ(tapped.size(), 1);
}

TEST_F(TimelineCard, LooksInEveryZoomModeThemeAndLayout) {
    ASSERT_NO_FATAL_FAILURE(open(1000));
    // Two themes, three modes and three zooms give 18 pictures from one window. The file name
    // carries the number of weeks, not the zoom index, so every combination has its own name.
    for (bool dark : {false, true}) {
        tokens()->setDark(dark);
        for (int mode = 0; mode < 3; ++mode) {
            timeline->setMode(mode);
            for (int zoom : {0, 1, 4}) {
                timeline->setZoom(zoom);
                ASSERT_NO_FATAL_FAILURE(shoot(u"symptom_timeline_%1_w%2_%3"_s.arg(mode)
                                                  .arg(kTimelineWeeks[zoom])
                                                  .arg(dark ? u"dark"_s : u"light"_s)));
            }
        }
    }
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TimelineCard, ThePhoneLayoutStartsAtOneWeek) {
    ASSERT_NO_FATAL_FAILURE(open(420, true));
    // Nothing sets the zoom here: the seven days come from compact alone, where the wide card
    // starts with fourteen.
    EXPECT_EQ(timeline->window().days, 7);
    ASSERT_NO_FATAL_FAILURE(shoot(u"symptom_timeline_compact"_s));
}

TEST_F(TimelineCard, ArabicKeepsTheDaysLeftToRight) {
    // Set before open(), so the card is built in Arabic from the start.
    CurrentLocale::set(u"ar"_s, u"EG"_s);
    ASSERT_NO_FATAL_FAILURE(open(1000, false, true));
    const QString zoom = timeline->zoomLabel();
    // One character of the Arabic block is enough, so the check does not depend on the wording of
    // the label.
    EXPECT_TRUE(std::any_of(zoom.begin(), zoom.end(), [](QChar c) {
        return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF;
    })) << zoom.toStdString();
    // The days run left to right: the day before today is where it is in
    // every language, and a tap there opens the series drawn on it.
    QSignalSpy tapped(canvas, &TimelineCanvas::seriesTapped);
    const int row = firstRow(TimelineRowKind::symptom);
    ASSERT_GE(row, 0);
    // onLine() counts days from the left and knows nothing of rtl. If the grid were mirrored with
    // the rest of the card, this click would fall on another day or on the labels.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, onLine(row));
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped.front().at(0).toLongLong(), timeline->rows()[std::size_t(row)].latest().id);
    ASSERT_NO_FATAL_FAILURE(shoot(u"symptom_timeline_arabic"_s));
}
