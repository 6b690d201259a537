// The medical calendar in a real window against the stand-in's demo family
// on a fixed day, so that its pictures can be kept: the phone, tablet and
// desktop layouts, light and dark, and the event editor.
#include "features/calendar/appointment_screen_state.h"
#include "features/calendar/calendar_page_state.h"
#include "features/calendar/event_editor_state.h"
#include "features/calendar/symptom_timeline_state.h"
#include "features/calendar/timeline_loader.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "theme/m_tokens.h"

#include <QColor>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// CalendarPage is the first child of the root, and tests reach it through childItems().front() to
// call its functions, so an item added here must come after it.
const QByteArray kCalendarScreen = R"(
import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.Theme

Rectangle {
    color: MTokens.background
    CalendarPage { anchors.fill: parent }
}
)";

// A Thursday morning in Bucharest (the tests' time zone).
const QDateTime kCalendarNow(QDate(2026, 12, 10), QTime(8, 0), Qt::UTC);

class CalendarWindow : public zivazivu::testing::FixedDayWindow {
protected:
    // English is in force unless a test sets another language before open().
    CalendarWindow()
        : FixedDayWindow(kCalendarNow, "en") {}

    // Ends with the page loaded at the given width. The state is null until the scene has made it,
    // so the wait checks that first; both loading flags must then be down, and two more seconds of
    // scene time pass before the test looks. It can be called again in one test for another width.
    void open(int width) {
        ASSERT_NO_FATAL_FAILURE(scene.open(kCalendarScreen, {width, 1000}));
        ASSERT_TRUE(scene.settleUntil([&] {
            const CalendarPageState* state = page();
            return state && !state->initialLoading() && !state->loading();
        }));
        scene.settle(2s);
    }

    // Looked up afresh at each call, because opening the scene again builds a new page and a kept
    // pointer would refer to the old one.
    CalendarPageState* page() { return scene.root()->findChild<CalendarPageState*>(); }

    // The layouts come from repeaters: the card is found through the items.
    SymptomTimelineState* findTimeline() {
        // findChild() follows QObject parents, while childItems() follows the tree of items on
        // screen, where a repeater puts its items. Each item is asked for direct children only,
        // since the walk itself goes deeper. The result is null if no timeline is found.
        SymptomTimelineState* timeline = nullptr;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!timeline)
                timeline =
                    item->findChild<SymptomTimelineState*>(QString(), Qt::FindDirectChildrenOnly);
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(scene.view().contentItem());
        return timeline;
    }

    void shoot(const QString& name) {
        scene.shootAndCompare(name, u"tests/features/calendar/reference"_s);
    }
};

TEST_F(CalendarWindow, PhoneTabletAndDesktopLightAndDark) {
    for (const int width : {767, 1000, 1400}) {
        SCOPED_TRACE(width);
        ASSERT_NO_FATAL_FAILURE(open(width));
        // A page with an error or without entries would still draw, so the content is checked
        // before the pictures are compared.
        EXPECT_EQ(page()->errorText(), QString());
        EXPECT_FALSE(page()->upcoming().isEmpty()) << "the family's coming appointments";
        shoot(u"calendar_%1"_s.arg(width));
        scene.setDark(true);
        shoot(u"calendar_%1_dark"_s.arg(width));
        // The theme is put back so that the next width starts with its light picture.
        scene.setDark(false);
    }
    EXPECT_EQ(scene.warnings(), "");
}

// German's long titles of the coming events wrap onto a second line beside
// the owner's chip rather than being cut, on the tablet and the desktop.
TEST_F(CalendarWindow, TheUpcomingTitlesReadWholeInGerman) {
    // Set before open(), so that the layout is built with German texts from the start.
    CurrentLocale::set(QLocale(u"de"_s));
    for (const int width : {1000, 1400}) {
        SCOPED_TRACE(width);
        ASSERT_NO_FATAL_FAILURE(open(width));
        int titles = 0;
        for (QQuickItem* text : zivazivu::testing::shownSceneItemsOf(scene.root(), "QQuickText")) {
            // The class name matches plain texts of many kinds; the object name picks out the
            // titles.
            if (text->objectName() != u"eventCardTitle")
                continue;
            ++titles;
            EXPECT_FALSE(text->property("truncated").toBool())
                << text->property("text").toString().toStdString();
        }
        // Without this the test would also pass on a page that shows no titles, having checked
        // nothing.
        EXPECT_GT(titles, 0) << "the coming events are shown";
    }
    EXPECT_EQ(scene.warnings(), "");
}

// A full card's menu names its two actions beside their icons.
TEST_F(CalendarWindow, AFullCardsMenuShowsItsActionsWithTheirIcons) {
    ASSERT_NO_FATAL_FAILURE(open(767));
    using zivazivu::testing::shownSceneItemsOf;
    const std::vector<QQuickItem*> cards = shownSceneItemsOf(scene.root(), "EventCard");
    ASSERT_FALSE(cards.empty());
    const std::vector<QQuickItem*> buttons = shownSceneItemsOf(cards.front(), "GlyphButton");
    // Exactly one button is required, so that the click below cannot land on some other action of
    // the card.
    ASSERT_EQ(buttons.size(), 1u);
    QQuickItem* more = buttons.front();
    // mouseClick() takes window coordinates, so the middle of the button is mapped to the scene
    // first.
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {},
                      more->mapToScene(more->boundingRect().center()).toPoint());
    scene.settle();
    // An open menu hangs in the window's overlay and not under the root item, so the search starts
    // from the content item.
    const std::vector<QQuickItem*> lines =
        shownSceneItemsOf(scene.view().contentItem(), "IconLine");
    QStringList shown;
    for (QQuickItem* line : lines)
        shown << line->property("text").toString();
    EXPECT_TRUE(shown.contains(u"Edit"_s)) << shown.join(u", "_s).toStdString();
    EXPECT_TRUE(shown.contains(u"Delete"_s)) << shown.join(u", "_s).toStdString();
    // It opens under its button, wherever the pointer is.
    ASSERT_FALSE(lines.empty());
    // The distance from the top of the button to the top of the first line. It must be about the
    // button's height or more, with a pixel allowed for rounding, and less than 48 beyond it.
    const qreal below = lines.front()->mapToScene({0, 0}).y() - more->mapToScene({0, 0}).y();
    EXPECT_GT(below, more->height() - 1);
    EXPECT_LT(below, more->height() + 48);
    shoot(u"calendar_event_menu"_s);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(CalendarWindow, TheEventEditorForANewEvent) {
    ASSERT_NO_FATAL_FAILURE(open(1400));
    QQuickItem* calendar = scene.root()->childItems().front();
    // A QML function takes its untyped arguments as QVariant, so the date has to be passed as one
    // for the call to be matched.
    ASSERT_TRUE(QMetaObject::invokeMethod(
        calendar, "add", Q_ARG(QVariant, QDateTime(QDate(2026, 12, 14), QTime(10, 0)))));
    // The condition chips come with the person's conditions.
    ASSERT_TRUE(scene.settleUntil([&] {
        // A type written in QML gets a generated suffix on its class name, so only the beginning
        // can be compared.
        for (QQuickItem* item : scene.root()->findChildren<QQuickItem*>())
            if (QString::fromLatin1(item->metaObject()->className())
                    .startsWith(u"ConditionPickerField"))
                return item->property("offered").toBool();
        return false;
    }));
    scene.settle();
    shoot(u"calendar_editor"_s);
    EXPECT_EQ(scene.warnings(), "");
}

// Escape on a form with typed work asks first, with keeping the work under
// Enter; a form without changes closes at once.
TEST_F(CalendarWindow, EscapeAsksBeforeTheEditorLosesTypedWork) {
    ASSERT_NO_FATAL_FAILURE(open(1400));
    QQuickItem* calendar = scene.root()->childItems().front();
    const auto add = [&] {
        return QMetaObject::invokeMethod(
            calendar, "add", Q_ARG(QVariant, QDateTime(QDate(2026, 12, 14), QTime(10, 0))));
    };
    ASSERT_TRUE(add());
    EventEditorState* form = nullptr;
    QObject* editor = nullptr;
    // The editor and its form are sought again at each turn, since they may appear only some time
    // after add(). Waiting for opened, and not just for the object, keeps the keys below from
    // being sent while the editor is still opening.
    ASSERT_TRUE(scene.settleUntil([&] {
        for (QObject* object : scene.root()->findChildren<QObject*>())
            if (QString::fromLatin1(object->metaObject()->className()).startsWith(u"AddEventModal"))
                editor = object;
        form = scene.root()->findChild<EventEditorState*>();
        return form && editor && editor->property("opened").toBool();
    }));
    QObject* question = scene.root()->findChild<QObject*>(u"discardConfirm"_s);
    ASSERT_NE(question, nullptr);
    const auto shown = [](QObject* popup) { return popup->property("opened").toBool(); };

    EXPECT_FALSE(form->modified());
    // Nothing is clicked first: the letters reach the title only because the form opens with the
    // focus in that field.
    for (const char letter : std::string_view("Control"))
        QTest::keyClick(&scene.view(), letter);
    // The wait is on the form's state, so it ends only when the typed text has passed from the
    // field into the form.
    ASSERT_TRUE(scene.settleUntil([&] { return form->property("title") == u"Control"_s; }));
    EXPECT_TRUE(form->modified());

    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    ASSERT_TRUE(scene.settleUntil([&] { return shown(question); }));
    // The question comes up over the editor, which must stay open until the answer.
    EXPECT_TRUE(shown(editor));
    EXPECT_EQ(question->property("title").toString(), T()->aemDiscardTitle());
    // Enter answers with the focused, safe choice: the form and its text stay.
    QTest::keyClick(&scene.view(), Qt::Key_Return);
    ASSERT_TRUE(scene.settleUntil([&] { return !shown(question); }));
    // Gives an editor that closes late the time to do so before it is checked to be open.
    scene.settle();
    EXPECT_TRUE(shown(editor));
    EXPECT_EQ(form->property("title").toString(), u"Control"_s);
    // The field is checked apart from the form, which could keep the text while the field on
    // screen had lost it.
    QQuickItem* title = zivazivu::testing::findSceneItem(scene.view(), u"titleField"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), u"Control"_s);

    // Discarding is the other, deliberate choice.
    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    ASSERT_TRUE(scene.settleUntil([&] { return shown(question); }));
    // Called directly, because Enter would again choose to keep the work.
    ASSERT_TRUE(QMetaObject::invokeMethod(question, "confirm"));
    ASSERT_TRUE(scene.settleUntil([&] { return !shown(editor); }));

    // A fresh form has nothing to lose: Escape closes it without a question.
    ASSERT_TRUE(add());
    // The pointers found earlier are used again, so this part relies on the same editor and form
    // being reopened. The two checks after it show that the discarded text was cleared from both
    // the form and the field.
    ASSERT_TRUE(scene.settleUntil([&] { return shown(editor); }));
    EXPECT_FALSE(form->modified());
    EXPECT_EQ(title->property("text").toString(), QString());
    scene.settle();
    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    ASSERT_TRUE(scene.settleUntil([&] { return !shown(editor); }));
    EXPECT_FALSE(shown(question));
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(CalendarWindow, AnUpcomingAppointmentOpensItsScreen) {
    ASSERT_NO_FATAL_FAILURE(open(1400));
    QString key;
    // The key is found by the title, so the test does not depend on the ids in the demo data.
    for (const QVariant& entry : page()->upcoming())
        if (entry.toMap().value(u"title"_s) == u"Control cardiologic"_s)
            key = entry.toMap().value(u"key"_s).toString();
    ASSERT_FALSE(key.isEmpty());
    page()->open(key);
    AppointmentScreenState* screen = nullptr;
    ASSERT_TRUE(scene.settleUntil([&] {
        screen = scene.root()->findChild<AppointmentScreenState*>();
        // The screen can exist before its details have arrived; a phone number shows that they
        // have.
        return screen && !screen->phone().isEmpty();
    }));
    EXPECT_EQ(screen->eventTitle(), u"Control cardiologic"_s);
    EXPECT_EQ(screen->personName(), u"Dr. Sorin Matei"_s);
    EXPECT_EQ(scene.warnings(), "");
}

// The month's event count names the month on its own, in the nominative where
// the language declines it, and agrees its noun with the count.
struct MonthCase {
    const char* language;
    const char* month;
    const char* declined; // the month as a date writes it; empty where the same
};

// GoogleTest finds this function through the argument's namespace, so it must stay in the same one
// as MonthCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const MonthCase& c, std::ostream* os) {
    *os << c.language;
}

// Adds the language case to the window fixture, so that open(), page() and shoot() serve here
// unchanged.
class CalendarMonthWindow : public CalendarWindow,
                            public ::testing::WithParamInterface<MonthCase> {};

TEST_P(CalendarMonthWindow, CountsTheMonthsEventsInItsLanguage) {
    const QString language = QString::fromLatin1(GetParam().language);
    CurrentLocale::set(QLocale(language));
    ASSERT_NO_FATAL_FAILURE(open(1400));
    const QString summary = page()->monthSummary();
    // The two forms do not contain each other, as with prosinec and prosince, so this check alone
    // fails on a declined month. The next one also rejects a text that holds both.
    EXPECT_TRUE(summary.contains(QString::fromUtf8(GetParam().month))) << summary.toStdString();
    // An empty form has to be skipped, because contains() finds an empty string in any text.
    if (*GetParam().declined) {
        EXPECT_FALSE(summary.contains(QString::fromUtf8(GetParam().declined)));
    }
    shoot(u"calendar_month_"_s + language);
    EXPECT_EQ(scene.warnings(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, CalendarMonthWindow,
                         ::testing::Values(MonthCase{"ru", "декабрь", "декабря"},
                                           MonthCase{"cs", "prosinec", "prosince"},
                                           MonthCase{"pl", "grudzień", "grudnia"},
                                           MonthCase{"ar", "ديسمبر", ""},
                                           MonthCase{"ja", "12月", ""}),
                         [](const ::testing::TestParamInfo<MonthCase>& info) {
                             // Ends the test's name with the language, such as ru, instead of a
                             // number. GoogleTest requires these names to be unique and made of
                             // letters, digits or underscores.
                             return std::string(info.param.language);
                         });

// Another person's entry names them on the theme's secondary container;
// an own entry takes no space.
TEST_F(CalendarWindow, TheOwnerChipTakesTheSecondaryContainer) {
    ASSERT_NO_FATAL_FAILURE(scene.open(R"(
import QtQuick
import Zivazivu.Features.Calendar
import Zivazivu.Theme

Rectangle {
    color: MTokens.surface
    Row {
        x: 16
        y: 16
        spacing: 12
        OwnerChip { objectName: "full"; owner: "Elena Marin" }
        OwnerChip { objectName: "compact"; owner: "Elena Marin"; compact: true }
        OwnerChip { objectName: "own"; owner: "" }
    }
}
)",
                                       {240, 60}));
    const auto chip = [&](const char* name) {
        return scene.root()->findChild<QQuickItem*>(QString::fromLatin1(name));
    };
    // Checked before use, since the lines below follow these pointers without a test of their own.
    ASSERT_TRUE(chip("full") && chip("compact") && chip("own"));
    EXPECT_EQ(chip("own")->width(), 0);
    // A Row leaves hidden items out together with their spacing, so a chip without an owner makes
    // no gap.
    EXPECT_FALSE(chip("own")->isVisible());
    EXPECT_LT(chip("compact")->height(), chip("full")->height());
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        scene.setDark(dark);
        // Lets a change of colour that takes time finish before the colours are read.
        scene.settle();
        for (const char* name : {"full", "compact"}) {
            QQuickItem* item = chip(name);
            // Compared with the tokens in force and not with fixed values, so the check follows
            // the theme when the palette changes.
            EXPECT_EQ(item->property("color").value<QColor>(),
                      scene.tokens()->secondaryContainer());
            // The texts lie one level down, inside the chip's first child.
            for (QQuickItem* text : item->childItems().front()->childItems())
                EXPECT_EQ(text->property("color").value<QColor>(),
                          scene.tokens()->onSecondaryContainer());
        }
        shoot(dark ? u"owner_chip_dark"_s : u"owner_chip"_s);
    }
    EXPECT_EQ(scene.warnings(), "");
}

// A series action reloads the timeline once, by itself; the page then
// reloads only its own events.
TEST_F(CalendarWindow, ATimelineActionLoadsTheTimelineOnce) {
    ASSERT_NO_FATAL_FAILURE(open(1400));
    SymptomTimelineState* timeline = findTimeline();
    ASSERT_TRUE(timeline);
    // The first load has to be over before the counter goes in, or it could be counted with the
    // action's.
    ASSERT_TRUE(scene.settleUntil([&] { return timeline->hasData() && !timeline->loading(); }));
    int loads = 0;
    // The counter wraps the default loader, so the data are still loaded as usual, and the actions
    // remain the server's. Setting the backend must not load by itself, or the count below would
    // be too high.
    timeline->setBackend(
        [&loads](QDate first, QDate last) {
            ++loads;
            return defaultTimelineLoader(first, last);
        },
        TimelineActions::server());
    std::optional<qint64> series;
    for (const TimelineRow& row : timeline->rows())
        if (row.kind == TimelineRowKind::symptom && !series)
            series = row.latest().id;
    ASSERT_TRUE(series) << "the demo family has a symptom on the timeline";
    QSignalSpy changed(timeline, &SymptomTimelineState::seriesChanged);
    timeline->saveSeverity(*series, 4);
    // The page's load is waited for as well as the timeline's, because a second timeline load
    // caused by the page would otherwise be missed by the count.
    ASSERT_TRUE(scene.settleUntil(
        [&] { return changed.size() == 1 && !timeline->loading() && !page()->loading(); }));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(scene.warnings(), "");
}

// The day's title takes its short form when the card's inner width, its
// padding left out, is below 420.
TEST_F(CalendarWindow, TheDayTitleFollowsTheCardsInnerWidth) {
    // The padding takes 32 in all: a card of 451 leaves 419, which is below the limit, while 452
    // leaves exactly 420 and keeps the long form.
    const struct {
        int width;
        bool shortForm;
    } cases[] = {{440, true}, {451, true}, {452, false}, {600, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ASSERT_NO_FATAL_FAILURE(scene.open(R"(
import QtQuick
import Zivazivu.Features.Calendar

Item {
    required property int cardWidth
    CalendarPageState { id: state }
    DayEventsSection { width: parent.cardWidth; page: state }
})",
                                           {700, 400}, {{u"cardWidth"_s, c.width}}));
        const auto* state = scene.root()->findChild<CalendarPageState*>();
        QQuickItem* title =
            zivazivu::testing::findSceneItem(scene.view().contentItem(), u"dayTitle"_s);
        ASSERT_TRUE(state && title);
        // Both forms are read from the state that feeds the section, so the check does not depend
        // on the date or the language.
        EXPECT_EQ(title->property("text").toString(),
                  c.shortForm ? state->dayTitleShort() : state->dayTitleLong());
    }
    EXPECT_EQ(scene.warnings(), "");
}

// Closing a series offers Undo until it is dismissed, and Undo opens the
// series again on the server.
TEST_F(CalendarWindow, TheUndoOfAClosedSeriesWaitsAndReopensIt) {
    ASSERT_NO_FATAL_FAILURE(open(1400));
    SymptomTimelineState* timeline = findTimeline();
    ASSERT_TRUE(timeline);
    ASSERT_TRUE(scene.settleUntil([&] { return timeline->hasData() && !timeline->loading(); }));
    std::optional<qint64> series;
    // Only a series that is still open can be closed, so the first open symptom row is taken.
    for (const TimelineRow& row : timeline->rows())
        if (row.kind == TimelineRowKind::symptom && !series && timeline->isOpen(row.latest().id))
            series = row.latest().id;
    ASSERT_TRUE(series) << "the demo family has an open series on the timeline";
    // As a tap on its line does: the series menu, and its first item.
    auto* card = qobject_cast<QQuickItem*>(timeline->parent());
    ASSERT_TRUE(card);
    // Numbers in QML are doubles, so the id is passed as one; whole numbers up to 2^53 survive
    // that exactly.
    ASSERT_TRUE(QMetaObject::invokeMethod(card, "openMenu", Q_ARG(double, double(*series)),
                                          Q_ARG(double, 40.0), Q_ARG(double, 40.0)));
    QQuickItem* closeItem = nullptr;
    // The menu takes time to open, so its item is sought until it is shown. It is matched by the
    // translated text in the current language.
    ASSERT_TRUE(scene.settleUntil([&] {
        for (QQuickItem* item :
             zivazivu::testing::shownSceneItemsOf(scene.view().contentItem(), "MenuItem"))
            if (item->property("text").toString() == T()->tlMenuClose())
                closeItem = item;
        return closeItem != nullptr;
    }));
    QTest::mouseClick(
        &scene.view(), Qt::LeftButton, {},
        closeItem->mapToScene(QPointF(closeItem->width() / 2, closeItem->height() / 2)).toPoint());
    QQuickItem* notice = nullptr;
    ASSERT_TRUE(scene.settleUntil([&] {
        notice = zivazivu::testing::findSceneItem(scene.view().contentItem(), u"undoNotice"_s);
        // The notice alone is not enough: the timeline must also have finished loading, so that
        // isOpen() below reads the new state.
        return notice && notice->isVisible() && !timeline->loading();
    }));
    EXPECT_FALSE(timeline->isOpen(*series));
    // Thirty seconds of scene time, long enough for a notice with a short timer to have gone.
    scene.settle(30s);
    ASSERT_TRUE(notice->isVisible()) << "the undo stays until dismissed";
    // Sought within the notice, so that the action of another notice cannot be taken for it.
    QQuickItem* undo = zivazivu::testing::findSceneItem(notice, u"noticeAction"_s);
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo->property("text").toString(), T()->tlUndo());
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {},
                      undo->mapToScene(QPointF(undo->width() / 2, undo->height() / 2)).toPoint());
    // The notice has to go with the click itself, before the server has answered; the reopened
    // series is waited for separately.
    EXPECT_FALSE(notice->isVisible());
    ASSERT_TRUE(
        scene.settleUntil([&] { return !timeline->loading() && timeline->isOpen(*series); }));
    EXPECT_EQ(scene.warnings(), "");
}

// A notice given a time goes when it is up, as the timeline's undo snack bar
// does; one without stays until used or dismissed. Their timers run on the
// window's animation time.
TEST(NoticeWithActionWindow, ATimedNoticeGoesAndAnUntimedOneStays) {
    // Called before the window is made, because Qt settles on its render loop when the first
    // window needs one.
    zivazivu::testing::ManualAnimationDriver::useBasicRenderLoop();
    zivazivu::testing::SceneWindow scene;
    // The children keep the order in which they are declared, so index 0 is the timed notice and
    // index 1 the other; an item added here must come after them.
    ASSERT_NO_FATAL_FAILURE(scene.open(R"(
import QtQuick
import Zivazivu.Features.Calendar

Item {
    NoticeWithAction { objectName: "timed"; durationMs: 150 }
    NoticeWithAction { objectName: "kept"; y: 100 }
    Component.onCompleted: {
        children[0].show("„Amețeală” s-a închis", "Anulează", "");
        children[1].show("Se editează în Medicamente", "Deschide", "/medications");
    }
})",
                                       {600, 200}));
    QQuickItem* timed = zivazivu::testing::findSceneItem(scene.view().contentItem(), u"timed"_s);
    QQuickItem* kept = zivazivu::testing::findSceneItem(scene.view().contentItem(), u"kept"_s);
    ASSERT_TRUE(timed && kept);
    // After 100 ms the timed notice has 50 ms left, and after another 100 it is 50 ms past its
    // 150. The other one has no durationMs and must still be there ten seconds later.
    scene.settle(100ms);
    EXPECT_TRUE(timed->isVisible());
    scene.settle(100ms);
    EXPECT_FALSE(timed->isVisible());
    scene.settle(10s);
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
