/*
 * Checks the logic behind the desktop shell's sidebar, quick actions and quick add without opening
 * a window. The sidebar cases pass one list of entries through the search filter, then through
 * SidebarState, where the route and the search text together decide which row is selected. The
 * quick-add cases check the tiles and the panel's geometry, then follow a requested sheet until it
 * closes. That last case talks to process-wide singletons under a hand-driven clock, so its
 * outcome rests on the order of the request, close and save calls.
 */
#include "features/shell/quick_actions.h"
#include "features/shell/quick_add_state.h"
#include "features/shell/shell_routes.h"
#include "features/shell/sidebar_menu.h"
#include "features/shell/sidebar_state.h"

#include "l10n/app_localizations.h"
#include "l10n/current_locale_guard.h"
#include "l10n/t.h"
#include "state/app_notice.h"
#include "state/condition_form_requests.h"
#include "state/event_editor_requests.h"
#include "state/mobile_refresh.h"
#include "support/manual_clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

class SidebarMenu : public zivazivu::testing::CurrentLocaleTest {};

// Keeps the order of the entries, so a comparison checks where each entry stands as well as
// whether it was found.
QStringList labels(const QList<SidebarMenuItem>& items) {
    QStringList list;
    for (const SidebarMenuItem& item : items)
        list.append(item.label);
    return list;
}

TEST_F(SidebarMenu, SearchingListsTheMatchingEntriesWithoutGroupTitles) {
    CurrentLocale::set(QStringLiteral("en"), {});
    const auto items = sidebar_menu::defaultItems(QStringLiteral("/home"));
    // Counts the settings entry too; with no search text listed() gives 18, since settings has a
    // row of its own.
    EXPECT_EQ(items.size(), 19);
    // Outer spaces and letter case must not matter, and a match may start inside a word: "ME" is
    // found in "Home" and "Documents".
    const auto found = sidebar_menu::listed(items, QStringLiteral(" ME "));
    EXPECT_EQ(labels(found), (QStringList{"Home", "Medical calendar", "Medications", "Documents",
                                          "Medical History"}));
    for (const SidebarMenuItem& item : found)
        EXPECT_TRUE(item.group.isEmpty());
    // A search without a match gives an empty list, not the full one.
    EXPECT_TRUE(sidebar_menu::listed(items, QStringLiteral("zzz")).isEmpty());
}

TEST_F(SidebarMenu, SearchingIgnoresDiacritics) {
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
    const auto items = sidebar_menu::defaultItems(QStringLiteral("/home"));
    // Typed with a plain "t", the word still finds the entry spelled with "ț"; the capital "Ț"
    // below must be folded the same way.
    EXPECT_EQ(labels(sidebar_menu::listed(items, QStringLiteral("afectiuni"))),
              QStringList{"Afecțiuni"});
    EXPECT_EQ(labels(sidebar_menu::listed(items, QStringLiteral("AFECȚIUNI"))),
              QStringList{"Afecțiuni"});
}

TEST_F(SidebarMenu, EachEntryNamesItsPageAsTheTopBarDoes) {
    for (const char* language : {"ro", "en"}) {
        CurrentLocale::set(QString::fromLatin1(language), {});
        // The list is built again for each language because the labels are texts of the language
        // set at that moment.
        for (const SidebarMenuItem& item : sidebar_menu::defaultItems(QStringLiteral("/home"))) {
            // The assistant's page has no top bar.
            if (item.route == u"/chat")
                continue;
            // The last part of the breadcrumb is the page itself; the parts before it are the way
            // to it.
            EXPECT_EQ(shell_routes::screenMeta(item.route).breadcrumb.constLast(), item.label)
                << language << " " << item.route.toStdString() << " " << item.label.toStdString();
        }
    }
}

TEST_F(SidebarMenu, TheStateTellsWhereTheSelectedEntryIsListed) {
    SidebarState state;
    state.setProperty("currentRoute", QStringLiteral("/impact"));
    // The last of the 18 listed rows, counted from 0.
    EXPECT_EQ(state.selectedIndex(), 17);
    EXPECT_EQ(state.listed().at(17).toMap().value("route"), "/impact");
    state.setProperty("search", QStringLiteral("impact"));
    // The index counts within the filtered list, so the same entry moves from 17 to 0 while the
    // search is on, and to -1 when the search hides it.
    EXPECT_EQ(state.selectedIndex(), 0);
    state.setProperty("search", QStringLiteral("zzz"));
    EXPECT_EQ(state.selectedIndex(), -1);
    state.setProperty("currentRoute", QStringLiteral("/settings"));
    state.setProperty("search", QString());
    // With the search empty again the index is still -1, because the settings page has no row in
    // the list.
    EXPECT_EQ(state.selectedIndex(), -1);
}

// The rows are rebuilt whenever the list changes: a page switch must not.
TEST_F(SidebarMenu, ANewRouteMovesTheSelectionAndKeepsTheList) {
    SidebarState state;
    state.setProperty("currentRoute", QStringLiteral("/home"));
    // The spies start after the first route is set, so that its signals are not counted.
    QSignalSpy list(&state, &SidebarState::listChanged);
    QSignalSpy selection(&state, &SidebarState::selectionChanged);
    state.setProperty("currentRoute", QStringLiteral("/sleep"));
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(selection.size(), 1);
    EXPECT_EQ(state.listed().at(state.selectedIndex()).toMap().value("route"), "/sleep");
    state.setProperty("currentRoute", QStringLiteral("/profile"));
    // The profile page has no row in the list; the settings row stands for it.
    EXPECT_TRUE(state.settingsSelected());
    EXPECT_EQ(state.selectedIndex(), -1);
    state.setProperty("search", QStringLiteral("som"));
    EXPECT_EQ(list.size(), 1);
    // The switches to /sleep and /profile give two; the search gives the third, although the index
    // is -1 before and after it.
    EXPECT_EQ(selection.size(), 3);
}

TEST_F(SidebarMenu, GroupsAreTitledExceptTheFirstAndSettingsStandsApart) {
    const auto shown = sidebar_menu::listed(sidebar_menu::defaultItems({}), {});
    EXPECT_EQ(shown.size(), 18);
    QStringList titled;
    for (const SidebarMenuItem& item : shown) {
        // A title sits on the entry that opens its group, so the routes gathered here show where
        // each titled group begins.
        if (!item.group.isEmpty())
            titled.append(item.route);
    }
    EXPECT_EQ(titled, (QStringList{"/symptoms", "/conditions", "/impact"}));
}

TEST_F(SidebarMenu, TheSettingsRowIsSelectedOnThePagesReachedFromSettings) {
    for (const char* route : {"/devices", "/profile", "/home-settings"}) {
        const auto items = sidebar_menu::defaultItems(QString::fromLatin1(route));
        EXPECT_TRUE(sidebar_menu::settingsItem(QString::fromLatin1(route)).selected) << route;
        for (const SidebarMenuItem& item : sidebar_menu::listed(items, {}))
            EXPECT_FALSE(item.selected) << route;
    }
    // The counterpart to the loop: a page with a row of its own does mark that row.
    EXPECT_TRUE(sidebar_menu::defaultItems(QStringLiteral("/home")).first().selected);
}

TEST(QuickActions, TheDesktopGridLeavesOutTheScanAndOnlyMedicationsAsksForTheAddSheet) {
    const auto actions = desktopQuickActions();
    ASSERT_EQ(actions.size(), 8);
    EXPECT_EQ(quickActions().size(), 9);
    for (const QuickAction& action : actions) {
        EXPECT_NE(action.kind, QuickAction::Kind::Scan);
        // Comparing the two conditions checks both ways: the flag is set for medications and clear
        // for the other kinds.
        EXPECT_EQ(action.opensAddSheet, action.kind == QuickAction::Kind::Medication);
    }
    // With true the deep blue is swapped for a lighter one, while the brighter 0x2563EB below
    // stays as it is; with false the deep blue is kept.
    EXPECT_EQ(quickActionAccent(QColor(0x1E3A8A), true), QColor(0x6E8EF5));
    EXPECT_EQ(quickActionAccent(QColor(0x1E3A8A), false), QColor(0x1E3A8A));
    EXPECT_EQ(quickActionAccent(QColor(0x2563EB), true), QColor(0x2563EB));
}

TEST(QuickAddPanel, FitsANarrowWindowAndKeepsItsMinimumHeightInALowOne) {
    // The button 6 px from the right edge of a 420 px window.
    const PopoverPanel narrow = popoverPanel(QRectF(380, 20, 34, 34), 420, 900);
    // 420 less 16 on both sides. Lined up with the button the panel would end at 414, so it is
    // moved left to end at 404.
    EXPECT_EQ(narrow.width, 388);
    EXPECT_EQ(420 - (narrow.x + narrow.width), 16);
    // The button ends at 20 + 34 = 54, and the panel starts 10 px below it.
    EXPECT_EQ(narrow.y, 64);
    const PopoverPanel low = popoverPanel(QRectF(600, 20, 34, 34), 1200, 200);
    // Under the button's lower edge at 54 a 200 px window has 146 px left; the height stays at 160
    // all the same.
    EXPECT_EQ(low.maxHeight, 160);
    EXPECT_EQ(low.width, 404);
    // With room enough, the panel's right edge meets the button's: 600 + 34 = 634.
    EXPECT_EQ(1200 - (low.x + low.width), 1200 - 634);
}

// A condition or an event asked for here ends as the quick add's table says:
// the event with its notice, either with the screens refreshed once its
// sheet closed; what the same sheets save for others is not announced.
TEST(QuickAddSheets, AnEventSavedHereIsAnnouncedAndEachSheetRefreshesTheScreensOnClosing) {
    ManualClock clock;
    clock.install();
    QuickAddState quickAdd;
    const QList<QuickAction> actions = desktopQuickActions();
    // requestSheet() takes a position in the desktop list, so the tile is looked up by kind and
    // the test does not depend on the order.
    const auto indexOf = [&](QuickAction::Kind kind) {
        for (int i = 0; i < actions.size(); ++i)
            if (actions[i].kind == kind)
                return i;
        return -1;
    };
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    QSignalSpy refreshes(&MobileRefresh::instance(), &MobileRefresh::refreshed);
    EventEditorRequests& events = EventEditorRequests::instance();
    const auto refreshed = [&] {
        // Refreshes are held back for kDebounce, so one that is due shows up only once the clock
        // has passed it. Clearing the spy makes each call count from the previous one.
        clock.advance(MobileRefresh::kDebounce);
        const qsizetype count = refreshes.count();
        refreshes.clear();
        return count;
    };

    // The home's own request: its save is the home's to show.
    events.requestNew();
    events.reportSaved({});
    events.reportClosed();
    EXPECT_EQ(notices.count(), 0);
    EXPECT_EQ(refreshed(), 0);

    // The editor closes, then reports what it saved.
    ASSERT_TRUE(quickAdd.requestSheet(indexOf(QuickAction::Kind::Event)));
    EXPECT_EQ(refreshed(), 0) << "not before the editor has closed";
    // Here the close comes before the save, so quick add has to remember its request beyond the
    // close to announce the event.
    events.reportClosed();
    events.reportSaved({});
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.front().front().toString(), T()->qasEvenimentSalvatInCalendar());
    EXPECT_EQ(refreshed(), 1);

    ASSERT_TRUE(quickAdd.requestSheet(indexOf(QuickAction::Kind::Condition)));
    ConditionFormRequests::instance().reportClosed();
    EXPECT_EQ(refreshed(), 1);
    // A second close without a new request must find nothing left to refresh for.
    ConditionFormRequests::instance().reportClosed();
    EXPECT_EQ(refreshed(), 0) << "one refresh a request";
    // Still the event's notice: the condition sheet adds none.
    EXPECT_EQ(notices.count(), 1);
}

} // namespace
