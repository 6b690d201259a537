// The home page in a real window against the stand-in's demo family on a
// fixed day: its outline before its cards, Ana's server-driven home and
// Elena's classic one in each of their forms, light and dark, the nine
// loads failed through the frames' fault switch, the sheets the cards open
// over the page and the reload after what they save, and the morning's
// sleep check-in.
#include "pages/home_content_page_state.h"

#include "core/network/dio_client.h"
#include "core/network/http_client.h"
#include "features/calendar/event_editor_state.h"
#include "features/conditions/condition_form_state.h"
#include "features/home_layout/sunweave_card.h"
#include "features/pregnancy/pregnancy_screen_state.h"
#include "features/sleep/sleep_checkin_card_state.h"
#include "features/wellbeing/wellbeing_picker_state.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "mobile/desktop_navigation.h"
#include "state/active_profile_state.h"
#include "state/person_sheet_requests.h"
#include "state/profile_colors.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"
#include "theme/glyphs.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

namespace {

const QByteArray kScreen = zivazivu::testing::mirroredScene({"Zivazivu.Pages"}, R"(
    HomeContentPage { anchors.fill: parent })");

// The page made when the test asks, in a window already showing.
const QByteArray kMadeLater = zivazivu::testing::mirroredScene({"Zivazivu.Pages"}, R"(
    property bool made: false
    Loader {
        anchors.fill: parent
        active: parent.made
        sourceComponent: HomeContentPage {}
    })");

// The page in the shell's navigation, which keeps the last route asked for.
const QByteArray kInShell =
    zivazivu::testing::mirroredScene({"Zivazivu.Mobile", "Zivazivu.Pages"}, R"(
    property string asked: ""
    DesktopNavigation {
        anchors.fill: parent
        onNavigationRequested: route => parent.asked = route
        HomeContentPage { anchors.fill: parent }
    })");

// The page in the shell's navigation with the hosts the application puts
// above the shell: the event editor, the pregnancy companion and the
// wellbeing check-in the cards ask for.
const QByteArray kWithHosts = zivazivu::testing::mirroredScene(
    {"Zivazivu.Features.Calendar", "Zivazivu.Features.Pregnancy", "Zivazivu.Features.Wellbeing",
     "Zivazivu.Mobile", "Zivazivu.Pages"},
    R"(
    property string asked: ""
    DesktopNavigation {
        id: shell
        anchors.fill: parent
        onNavigationRequested: route => parent.asked = route
        HomeContentPage { anchors.fill: parent }
    }
    EventEditorHost {}
    PregnancyHost {}
    WellbeingHost {
        anchors.fill: parent
        backdrop: shell
    })");

// A Thursday afternoon in Bucharest (the tests' time zone): no morning
// sleep check-in over the hero.
const QDateTime kNow(QDate(2026, 12, 10), QTime(12, 0), Qt::UTC);
// 08:00 in Bucharest on the same day: the check-in asks.
const QDateTime kMorning(QDate(2026, 12, 10), QTime(6, 0), Qt::UTC);

constexpr qint64 kAna = 101;   // the account holder: the server-driven home
constexpr qint64 kIoana = 102; // her daughter, new to the record: starter cards
constexpr qint64 kElena = 103; // her mother: the classic home

struct Load {
    bool aiServer;
    const char* path;
};

// The nine loads of the page, by the frame that answers them.
const Load kLoads[] = {
    {false, "/home/layout"},
    {false, "/history/medications"},
    {false, "/history/diseases"},
    {false, "/symptoms/"},
    {false, "/history/documents"},
    {false, "/profile"},
    {false, "/bmi"},
    {false, "/vitals/"},
    {true, "/rag/chat/conversations/"},
};

class HomePageWindow : public zivazivu::testing::FixedDayWindow {
protected:
    explicit HomePageWindow(const QDateTime& now = kNow)
        : FixedDayWindow(now, "en") {
        // The people's state puts its own person source in place when first
        // used; made here, so that actAs has the last word.
        ActiveProfileState::instance();
        actAs(kAna);
    }
    ~HomePageWindow() override {
        clearFaults();
        syncWait(ActiveProfileState::instance().clear());
    }

    static void clearFaults() {
        for (HttpClient* client : {&DioClient::instance(), &DioClient::aiInstance()})
            syncWait(client->delete_(QStringLiteral("/_standin/faults")));
    }

    // Ana's family as the people's state holds it, with `person` shown.
    static void show(qint64 person) {
        const PatientProfile ana = PatientProfile::fromJson(
            {{"id", kAna}, {"display_name", "Ana Popescu"}, {"is_primary", true}});
        const PatientProfile elena = PatientProfile::fromJson({{"id", kElena},
                                                               {"display_name", "Elena Marin"},
                                                               {"relation", "parent"},
                                                               {"birth_date", "1956-09-03"}});
        ActiveProfileState::instance().setProfilesForTesting({ana, elena},
                                                             person == kElena ? elena : ana);
        actAs(person);
    }

    static void setFault(const Load& load, boost::json::object fault) {
        fault["method"] = "GET";
        fault["path"] = load.path;
        HttpClient& client = load.aiServer ? DioClient::aiInstance() : DioClient::instance();
        syncWait(client.put(QStringLiteral("/_standin/faults"), boost::json::value(fault)));
    }

    void open(int width, int height = 2600) {
        ASSERT_NO_FATAL_FAILURE(scene.open(kScreen, {width, height}));
        ASSERT_TRUE(page());
    }

    HomeContentPageState* page() { return scene.root()->findChild<HomeContentPageState*>(); }

    // The stand-in's layout replaced the built-in one, whose first entry
    // is the mood.
    bool serverLayout() {
        const HomeLayout& layout = page()->layout();
        return !layout.entries.empty() && layout.entries.front().id != u"mood";
    }

    // The visible items under the root whose QML type's name starts with
    // `type`; the walk follows the visual tree, where repeaters place
    // their items.
    int visibleOf(const char* type) { return int(shownOf(type).size()); }

    std::vector<QQuickItem*> shownOf(const char* type) {
        return zivazivu::testing::shownSceneItemsOf(scene.root(), type);
    }

    static QQuickItem* named(QQuickItem* item, const QString& name) {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = named(child, name))
                return found;
        return nullptr;
    }

    // The notice that Elena is shared with Mihai's account comes once over
    // the home page; "Got it" puts it away.
    void dismissSharedNotice() {
        const auto button = [&] { return named(scene.view().contentItem(), u"notice-ok"_s); };
        ASSERT_TRUE(scene.settleUntil([&] { return button() && button()->isVisible(); }))
            << "the notice of the shared person";
        QMetaObject::invokeMethod(button(), "clicked");
        ASSERT_TRUE(scene.settleUntil([&] { return !button() || !button()->isVisible(); }));
    }

    void shoot(const QString& name) {
        scene.shootAndCompare(name, u"tests/pages/home/reference"_s);
    }

    QQuickItem* item(const char* name) {
        return zivazivu::testing::findSceneItem(scene.view(), QString::fromLatin1(name));
    }

    void click(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(
            &scene.view(), Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    // A press on the middle of `card` shrinks its content and asks for
    // nothing until the press ends.
    void pressAndRelease(QQuickItem* card) {
        const QPoint middle =
            card->mapToScene(QPointF(card->width() / 2, card->height() / 2)).toPoint();
        const QString before = asked();
        QTest::mousePress(&scene.view(), Qt::LeftButton, {}, middle);
        const auto shrunk = [&] {
            const QList<QQuickItem*> parts = card->childItems();
            return std::any_of(parts.begin(), parts.end(),
                               [](QQuickItem* part) { return part->scale() < 0.975; });
        };
        EXPECT_TRUE(scene.settleUntil(shrunk)) << "the content shrinks while pressed";
        EXPECT_EQ(asked(), before);
        QTest::mouseRelease(&scene.view(), Qt::LeftButton, {}, middle);
        EXPECT_TRUE(scene.settleUntil([&] { return !shrunk(); }));
    }

    // The open popup whose QML type's name starts with `type`.
    QObject* opened(const char* type) {
        for (QObject* each : scene.view().contentItem()->findChildren<QObject*>())
            if (QByteArray(each->metaObject()->className()).startsWith(type) &&
                each->property("opened").toBool())
                return each;
        return nullptr;
    }

    QString asked() { return scene.root()->property("asked").toString(); }

    // The icon glyphs shown at or below `item`.
    static void collectGlyphs(QQuickItem* item, std::vector<QString>& glyphs) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText") &&
            item->property("font").value<QFont>().family() == u"lucide"_s)
            glyphs.push_back(item->property("text").toString());
        for (QQuickItem* child : item->childItems())
            collectGlyphs(child, glyphs);
    }

    // The requests of the method and path the app server got.
    std::size_t sent(const char* method, const char* path) {
        const auto& requests = standin().app().recordedRequests();
        return std::size_t(std::count_if(requests.begin(), requests.end(), [&](const auto& r) {
            return r.method == method && r.path == QLatin1String(path);
        }));
    }

    // Ana's focus card made about her pregnancy, which has no measure.
    void focusOnThePregnancy() {
        for (boost::json::value& widget :
             standin().store()["home_layouts"].at("101").at("widgets").as_array()) {
            boost::json::object& entry = widget.as_object();
            if (entry.at("id") != "condition")
                continue;
            boost::json::object& data = entry.at("data").as_object();
            data = {{"id", 1022},
                    {"name", "Sarcină"},
                    {"kind", "pregnancy"},
                    {"pregnancy", {{"week", 24}, {"trimester", 2}}},
                    {"others", data.at("others")}};
        }
    }
};

// The engine's own warnings; the clients' log lines of the demo's missing
// files are no fault of the page.
std::string qmlWarnings(const std::string& warnings) {
    std::string kept;
    std::istringstream lines(warnings);
    for (std::string line; std::getline(lines, line);)
        if (line.find("qrc:/") != std::string::npos)
            kept += line + '\n';
    return kept;
}

// The page's GET paths on one frame since the stand-in started.
std::set<QString> gets(const standin::Frame& frame) {
    std::set<QString> paths;
    for (const auto& request : frame.recordedRequests())
        if (request.method == "GET" && !request.path.startsWith(u"/media"))
            paths.insert(request.path);
    return paths;
}

TEST_F(HomePageWindow, EachLoadReachesTheFrameWhoseSwitchFailsIt) {
    ASSERT_NO_FATAL_FAILURE(open(1200, 900));
    ASSERT_TRUE(scene.settleUntil([&] { return !page()->loading(); }));
    const std::set<QString> app = gets(standin().app());
    const std::set<QString> ai = gets(standin().ai());
    for (const Load& load : kLoads)
        EXPECT_TRUE((load.aiServer ? ai : app).count(QString::fromLatin1(load.path))) << load.path;
}

TEST_F(HomePageWindow, FailedLoadsShowPlaceholdersThenSayTheyFailedUntilARetry) {
    for (const Load& load : kLoads)
        setFault(load, {{"status", 503}, {"delay_ms", 1500}});
    ASSERT_NO_FATAL_FAILURE(open(1200, 1400));
    scene.settle(200ms);
    EXPECT_TRUE(page()->loading());
    EXPECT_TRUE(page()->activityLoading());
    EXPECT_TRUE(page()->conversationsLoading());
    EXPECT_GT(visibleOf("KitLoadingBlock"), 0) << "the panels wait on their placeholders";
    EXPECT_EQ(visibleOf("KitEmptyState"), 0);

    ASSERT_TRUE(scene.settleUntil([&] { return !page()->loading(); }));
    scene.settle(1s);
    EXPECT_FALSE(page()->activityLoading());
    EXPECT_TRUE(page()->activity().isEmpty());
    EXPECT_EQ(page()->conversationCount(), 0);
    EXPECT_TRUE(page()->profileLoaded());
    EXPECT_FALSE(page()->profile());
    EXPECT_EQ(visibleOf("KitLoadingBlock"), 0) << "no panel stays on its placeholder";
    EXPECT_EQ(visibleOf("KitEmptyState"), 0) << "no failed list reads as nothing there";
    std::set<QString> failures;
    for (QQuickItem* failed : shownOf("KitFailedState"))
        failures.insert(failed->property("message").toString());
    for (const QString& panel :
         {u"Couldn't load the medications."_s, u"Couldn't load the recent activity."_s,
          u"Couldn't load the conversations."_s})
        EXPECT_TRUE(failures.count(panel)) << panel.toStdString();
    // No card reads a failed list as nothing noted.
    for (const QVariant& card : page()->statCards()) {
        SCOPED_TRACE(card.toMap().value(u"label"_s).toString().toStdString());
        EXPECT_FALSE(card.toMap().value(u"loading"_s).toBool());
        EXPECT_EQ(card.toMap().value(u"emptyText"_s).toString(), u"Could not load"_s);
        EXPECT_EQ(card.toMap().value(u"value"_s).toString(), QString());
    }
    EXPECT_EQ(page()->layout().source, u"classic") << "the built-in layout stays";
    EXPECT_FALSE(page()->serverDriven());

    clearFaults();
    const auto activityRetry = [&]() -> QQuickItem* {
        for (QQuickItem* failed : shownOf("KitFailedState"))
            if (failed->property("message") == u"Couldn't load the recent activity."_s)
                return failed;
        return nullptr;
    };
    ASSERT_TRUE(activityRetry());
    QMetaObject::invokeMethod(activityRetry(), "action");
    ASSERT_TRUE(scene.settleUntil(
        [&] { return !page()->activity().isEmpty() && !page()->conversationRows().isEmpty(); }));
    scene.settle();
    EXPECT_FALSE(activityRetry());
    EXPECT_FALSE(page()->activityFailed());
    EXPECT_FALSE(page()->conversationsFailed());
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

// Making the cards takes longer than a frame: the page's first frame is
// its outline, and the cards are made after it.
TEST_F(HomePageWindow, TheFirstFrameIsTheOutlineAndTheCardsComeAfterIt) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kMadeLater, {1200, 900}));
    // The outlines and the slots each frame shows.
    std::vector<std::pair<int, int>> frames;
    const QMetaObject::Connection counting =
        QObject::connect(&scene.view(), &QQuickWindow::beforeSynchronizing, [&] {
            frames.emplace_back(visibleOf("HomePageOutline"), visibleOf("HomeSlot"));
        });
    scene.root()->setProperty("made", true);
    const bool loaded = scene.settleUntil([&] { return page() && !page()->loading(); });
    scene.settle();
    // The frames of the fixture's tear-down are not this test's.
    QObject::disconnect(counting);
    ASSERT_TRUE(loaded);

    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames.front(), std::make_pair(1, 0));
    EXPECT_EQ(frames.back().first, 0);
    EXPECT_GT(frames.back().second, 0);
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

TEST_F(HomePageWindow, AFailedReloadKeepsTheServersLayout) {
    ASSERT_NO_FATAL_FAILURE(open(1200, 900));
    ASSERT_TRUE(scene.settleUntil([&] { return serverLayout() && !page()->loading(); }));
    ASSERT_TRUE(page()->serverDriven());
    const QVariantList before = page()->entries();
    for (const auto& fault :
         {boost::json::object{{"status", 500}}, boost::json::object{{"body", "{\"widgets\": 3"}}}) {
        SCOPED_TRACE(boost::json::serialize(fault));
        setFault(kLoads[0], fault);
        QSignalSpy ended(page(), &HomeContentPageState::layoutLoadEnded);
        page()->reload();
        ASSERT_TRUE(ended.wait(10000));
        EXPECT_TRUE(page()->serverDriven());
        EXPECT_EQ(page()->entries(), before);
    }
}

TEST_F(HomePageWindow, EachStarterCardOpensThePageItInvitesTo) {
    actAs(kIoana);
    ASSERT_NO_FATAL_FAILURE(scene.open(kInShell, {1200, 1400}));
    std::vector<QQuickItem*> cards;
    ASSERT_TRUE(scene.settleUntil([&] {
        cards = shownOf("StarterHomeCard");
        return !cards.empty();
    }));
    ASSERT_NO_FATAL_FAILURE(dismissSharedNotice());
    // Each invites with its own icon.
    std::set<QString> icons;
    for (QQuickItem* card : cards) {
        const QString entry = card->property("entryId").toString();
        SCOPED_TRACE(entry.toStdString());
        ASSERT_NO_FATAL_FAILURE(click(card));
        icons.insert(named(card, u"starterIcon"_s)->property("text").toString());
        EXPECT_EQ(scene.root()->property("asked").toString(),
                  HomeContentPageState::starterRoute(entry));
        EXPECT_NE(scene.root()->property("asked").toString(), u"/home"_s);
    }
    EXPECT_EQ(icons.size(), cards.size());
    EXPECT_EQ(icons.count(QString()), 0u);
    EXPECT_EQ(scene.warnings(), "");
}

// The explore tiles and the insight card shrink while pressed, as every
// card of the home does, and open what they lead to once let go.
TEST_F(HomePageWindow, TheTilesAndTheInsightCardShrinkWhilePressed) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kInShell, {1200, 3200}));
    ASSERT_TRUE(scene.settleUntil([&] { return page() && serverLayout() && !page()->loading(); }));
    ASSERT_NO_FATAL_FAILURE(dismissSharedNotice());
    scene.settle(1s);
    const std::vector<QQuickItem*> insight = shownOf("SunweaveCard");
    ASSERT_EQ(insight.size(), 1u);
    const struct {
        QQuickItem* card;
        const char* route;
    } cases[] = {
        {item("explore-medicamente"), "/medications"},
        {item("explore-somn"), "/sleep"},
        {insight.front(), "/chat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        ASSERT_TRUE(c.card && c.card->isVisible());
        ASSERT_NO_FATAL_FAILURE(pressAndRelease(c.card));
        EXPECT_EQ(asked(), QString::fromLatin1(c.route));
    }
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

// The hero's product name runs from blue into indigo in the light theme and
// is one colour in the dark one.
TEST_F(HomePageWindow, TheHerosNameIsPaintedWithAGradientInTheLightTheme) {
    ASSERT_NO_FATAL_FAILURE(open(999, 900));
    ASSERT_TRUE(scene.settleUntil([&] { return !page()->loading(); }));
    // The mean red of the name's ink in its first and its last fifth.
    const auto redAtEnds = [&]() -> std::pair<double, double> {
        QQuickItem* name = item("heroName");
        EXPECT_TRUE(name);
        if (!name)
            return {};
        const QImage shot = scene.view().grabWindow();
        const QRect box = name->mapRectToScene(QRectF(0, 0, name->width(), name->height()))
                              .toAlignedRect()
                              .intersected(shot.rect());
        const int ground = shot.pixelColor(box.topLeft()).lightness();
        const auto meanRed = [&](int from, int to) {
            double sum = 0;
            int count = 0;
            for (int x = from; x < to; ++x)
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    const QColor pixel = shot.pixelColor(x, y);
                    if (std::abs(pixel.lightness() - ground) > 50) {
                        sum += pixel.red();
                        ++count;
                    }
                }
            EXPECT_GT(count, 20) << "ink between " << from << " and " << to;
            return count ? sum / count : 0;
        };
        const int fifth = box.width() / 5;
        return {meanRed(box.left(), box.left() + fifth), meanRed(box.right() - fifth, box.right())};
    };
    scene.settle(1s);
    const auto [lightStart, lightEnd] = redAtEnds();
    EXPECT_GT(lightEnd - lightStart, 15) << "blue into indigo";
    scene.setDark(true);
    scene.settle(1s);
    const auto [darkStart, darkEnd] = redAtEnds();
    EXPECT_NEAR(darkEnd, darkStart, 8);
}

// The hero's fill and blobs are drawn beneath the page's cards, which stand
// still meanwhile; they lie under the hero's card in the first frame that
// shows a scroll, and stand once the card is scrolled out of sight.
TEST_F(HomePageWindow, TheHerosFillFollowsItsCardAndStandsOnceScrolledAway) {
    ASSERT_NO_FATAL_FAILURE(open(1280, 700));
    ASSERT_TRUE(scene.settleUntil([&] { return !page()->loading(); }));
    scene.settle(500ms);
    QQuickItem* hero = item("homeHero");
    QQuickItem* fill = item("heroBackdrop");
    ASSERT_TRUE(hero && fill);
    QQuickItem* scroller = hero->parentItem();
    while (scroller && !scroller->inherits("QQuickFlickable"))
        scroller = scroller->parentItem();
    ASSERT_TRUE(scroller);
    const auto onScene = [](QQuickItem* each) {
        return each->mapRectToScene(QRectF(0, 0, each->width(), each->height()));
    };
    EXPECT_EQ(onScene(fill), onScene(hero));
    const double top =
        hero->mapToItem(scroller->property("contentItem").value<QQuickItem*>(), {0, 0}).y();
    const struct {
        double contentY;
        bool drifting;
    } cases[] = {
        {top + hero->height() / 2, true},
        {top + hero->height() + 40, false},
        {0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contentY);
        QSignalSpy frames(&scene.view(), &QQuickWindow::frameSwapped);
        scroller->setProperty("contentY", c.contentY);
        ASSERT_TRUE(frames.wait(5000));
        EXPECT_EQ(onScene(fill), onScene(hero));
        EXPECT_EQ(fill->property("drifting").toBool(), c.drifting);
    }
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

// The personal profile is Ana's: Elena's age card tells Elena's age, from
// the people, and opens her look sheet, which holds her birth date, in
// place of a page of Ana's; a birth date changed there is the card's.
TEST_F(HomePageWindow, AnotherPersonsAgeCardIsTheirs) {
    for (const auto& [person, age, route] :
         {std::tuple{kElena, "70", ""}, std::tuple{kAna, "38", "/profile"}}) {
        SCOPED_TRACE(person);
        show(person);
        ASSERT_NO_FATAL_FAILURE(scene.open(kInShell, {1200, 900}));
        ASSERT_TRUE(page());
        ASSERT_TRUE(scene.settleUntil([&] { return !page()->loading(); }));
        const auto ageCard = [&]() -> QVariantMap {
            for (const QVariant& card : page()->statCards())
                if (card.toMap().value(u"label"_s) == u"Age"_s)
                    return card.toMap();
            return {};
        };
        EXPECT_EQ(ageCard().value(u"value"_s).toString(), QString::fromLatin1(age));
        EXPECT_EQ(ageCard().value(u"route"_s).toString(), QString::fromLatin1(route));

        // The classic home's band makes its stat cards as an inline kind
        // named for it; the server's layout makes them as they are.
        std::vector<QQuickItem*> shown = shownOf("BandCard");
        for (QQuickItem* card : shownOf("HomeStatCard"))
            shown.push_back(card);
        const auto tile = std::find_if(shown.begin(), shown.end(), [](QQuickItem* card) {
            return card->property("card").toMap().value(u"label"_s) == u"Age"_s;
        });
        ASSERT_NE(tile, shown.end());
        QSignalSpy looks(&PersonSheetRequests::instance(), &PersonSheetRequests::lookRequested);
        scene.root()->setProperty("asked", QString());
        QMetaObject::invokeMethod(*tile, "clicked");
        EXPECT_EQ(asked(), QString::fromLatin1(route));
        ASSERT_EQ(looks.size(), person == kElena ? 1 : 0);
        if (person != kElena)
            continue;
        EXPECT_EQ(looks.at(0).at(0).toInt(), kElena);

        ActiveProfileState::instance().replace(
            PatientProfile::fromJson({{"id", kElena},
                                      {"display_name", "Elena Marin"},
                                      {"relation", "parent"},
                                      {"birth_date", "1966-09-03"}}));
        EXPECT_EQ(ageCard().value(u"value"_s).toString(), u"60"_s);
    }
}

// The shell disables its kept home while another page is shown; back on
// it, what was added there shows, and what it showed stays meanwhile.
TEST_F(HomePageWindow, BackFromAnotherPageTheHomeShowsWhatWasAddedThere) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kInShell, {1200, 900}));
    ASSERT_TRUE(scene.settleUntil([&] { return !page()->loading(); }));
    const auto symptomsCaption = [&] {
        for (const QVariant& card : page()->statCards())
            if (card.toMap().value(u"route"_s) == u"/symptoms"_s)
                return card.toMap().value(u"caption"_s).toString();
        return QString();
    };
    const QString added = T()->lastWhat(u"Knee pain"_s);
    ASSERT_NE(symptomsCaption(), added);
    auto* shell = scene.root()->findChild<DesktopNavigation*>();
    ASSERT_TRUE(shell);

    shell->setEnabled(false);
    syncWait(DioClient::instance().post(
        QStringLiteral("/symptoms/"), boost::json::object{{"name", "Knee pain"}, {"severity", 4}}));
    shell->setEnabled(true);
    EXPECT_FALSE(page()->loading());
    EXPECT_TRUE(scene.settleUntil([&] { return symptomsCaption() == added; }));
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

// "Status" opens the check-in over the home rather than a page, and the
// appointment tile the event editor; what either saves reloads the home.
TEST_F(HomePageWindow, TheCaptureTilesOpenTheirSheetsAndASaveReloadsTheHome) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kWithHosts, {1200, 1400}));
    ASSERT_TRUE(scene.settleUntil([&] { return serverLayout() && !page()->loading(); }));
    ASSERT_NO_FATAL_FAILURE(dismissSharedNotice());
    QSignalSpy reloaded(page(), &HomeContentPageState::layoutLoadEnded);

    ASSERT_NO_FATAL_FAILURE(click(item("capture-status")));
    ASSERT_TRUE(scene.settleUntil([&] { return opened("WellbeingOverlay"); }));
    EXPECT_EQ(asked(), QString()) << "no page of its own";
    QObject* overlay = opened("WellbeingOverlay")->property("overlay").value<QObject*>();
    ASSERT_NE(overlay, nullptr);
    auto* picker =
        qobject_cast<WellbeingPickerState*>(overlay->property("picker").value<QObject*>());
    ASSERT_NE(picker, nullptr);
    picker->tapChip(picker->chipKeys().front());
    picker->save();
    ASSERT_TRUE(scene.settleUntil([&] { return reloaded.count() == 1; }));
    EXPECT_EQ(sent("POST", "/moods"), 1u);
    QObject* shown = opened("WellbeingOverlay");
    QMetaObject::invokeMethod(shown, "close");
    ASSERT_TRUE(scene.settleUntil([&] { return !shown->property("visible").toBool(); }));

    ASSERT_NO_FATAL_FAILURE(click(item("capture-appointment")));
    ASSERT_TRUE(scene.settleUntil([&] { return opened("AddEventModal"); }));
    auto* editor = scene.root()->findChild<EventEditorState*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->conditionIds().isEmpty());
    scene.settle(1s);
    EXPECT_EQ(reloaded.count(), 1) << "an open sheet reloads nothing";
    editor->setProperty("title", u"Control"_s);
    editor->save();
    ASSERT_TRUE(scene.settleUntil([&] { return reloaded.count() == 2; }));
    EXPECT_EQ(sent("POST", "/calendar/events"), 1u);
    EXPECT_FALSE(opened("AddEventModal"));
    EXPECT_EQ(asked(), QString());
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

// A pregnancy in focus opens the companion, its appointment button the
// event editor linked to it; "+ Condition" the condition form. What they
// save reloads the home.
TEST_F(HomePageWindow, APregnancyInFocusOpensTheCompanionAndItsSheets) {
    focusOnThePregnancy();
    ASSERT_NO_FATAL_FAILURE(scene.open(kWithHosts, {1200, 1800}));
    ASSERT_TRUE(scene.settleUntil([&] { return serverLayout() && !page()->loading(); }));
    ASSERT_NO_FATAL_FAILURE(dismissSharedNotice());
    QSignalSpy reloaded(page(), &HomeContentPageState::layoutLoadEnded);

    QQuickItem* appointment = item("newAppointment");
    ASSERT_NE(appointment, nullptr);
    EXPECT_TRUE(appointment->isVisible()) << "a focus without a measure";
    ASSERT_NO_FATAL_FAILURE(click(appointment));
    ASSERT_TRUE(scene.settleUntil([&] { return opened("AddEventModal"); }));
    EXPECT_EQ(asked(), QString()) << "not the calendar";
    auto* editor = scene.root()->findChild<EventEditorState*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->conditionIds(), QVariantList{qint64(1022)});
    editor->setProperty("title", u"Ecografie"_s);
    editor->save();
    ASSERT_TRUE(scene.settleUntil([&] { return reloaded.count() == 1; }));
    EXPECT_EQ(sent("POST", "/calendar/events"), 1u);

    const std::vector<QQuickItem*> cards = shownOf("FocusConditionCard");
    ASSERT_EQ(cards.size(), 1u);
    QTest::mouseClick(&scene.view(), Qt::LeftButton, {},
                      cards.front()->mapToScene(QPointF(cards.front()->width() / 2, 24)).toPoint());
    ASSERT_TRUE(scene.settleUntil([&] { return opened("PregnancyScreen"); }));
    EXPECT_FALSE(opened("ConditionDetailDialog"));
    auto* companion = scene.root()->findChild<PregnancyScreenState*>();
    ASSERT_NE(companion, nullptr);
    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    ASSERT_TRUE(scene.settleUntil([&] { return !opened("PregnancyScreen"); }));

    const std::size_t conditionLoads = sent("GET", "/history/diseases");
    ASSERT_NO_FATAL_FAILURE(click(item("addCondition")));
    ASSERT_TRUE(scene.settleUntil([&] { return opened("ConditionFormSheet"); }));
    EXPECT_EQ(asked(), QString()) << "not the conditions page";
    auto* form = scene.root()->findChild<ConditionFormState*>();
    ASSERT_NE(form, nullptr);
    form->setName(u"Astm"_s);
    form->save();
    ASSERT_TRUE(scene.settleUntil([&] { return reloaded.count() == 2; }));
    ASSERT_TRUE(scene.settleUntil([&] {
        return sent("GET", "/history/diseases") > conditionLoads;
    })) << "the new condition's chip opens it";
    EXPECT_EQ(sent("POST", "/history/diseases"), 1u);
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

// An open dose is an empty circle to tick, not a question.
TEST_F(HomePageWindow, AnOpenDoseIsAnEmptyCircle) {
    ASSERT_NO_FATAL_FAILURE(open(1200, 1400));
    ASSERT_TRUE(scene.settleUntil([&] { return serverLayout() && !page()->loading(); }));
    scene.settle(1s);
    std::vector<QString> marks;
    for (QQuickItem* checklist : shownOf("DoseChecklist"))
        collectGlyphs(checklist, marks);
    EXPECT_NE(std::find(marks.begin(), marks.end(), u"\ue076"_s), marks.end())
        << "Sumatriptan, not yet taken";
    EXPECT_EQ(std::find(marks.begin(), marks.end(), u"\ue082"_s), marks.end());
}

// The focus card in its condition's palette, the phase in its pill with
// its trend, the measure's own icon, the chips' dots and the assistant's
// line of the week; a pregnancy is pink with its bar.
// The capture tiles and the week's numbers show the kit's pictures: each
// loads, the five tiles each have their own and the week's cells theirs;
// the week's frame shows the assistant's picture, the assistant row the
// chat picture without the glyph that stands in for it, and each insight
// tile the icon of its kind.
TEST_F(HomePageWindow, TheCardsShowTheirPicturesAndIcons) {
    ASSERT_NO_FATAL_FAILURE(open(1200, 2400));
    ASSERT_TRUE(scene.settleUntil([&] { return serverLayout() && !page()->loading(); }));
    const auto picturesOf = [](QQuickItem* at) {
        std::set<QString> names;
        for (QQuickItem* picture : zivazivu::testing::shownSceneItemsOf(at, "KitPicture")) {
            EXPECT_EQ(picture->property("status").toInt(), 1)
                << picture->property("name").toString().toStdString();
            names.insert(picture->property("name").toString());
        }
        return names;
    };
    std::set<QString> tiles;
    for (const char* tile : {"capture-status", "capture-symptom", "capture-measure",
                             "capture-document", "capture-appointment"}) {
        ASSERT_TRUE(item(tile)) << tile;
        const std::set<QString> shown = picturesOf(item(tile));
        ASSERT_EQ(shown.size(), 1u) << tile;
        tiles.insert(*shown.begin());
    }
    EXPECT_EQ(tiles.size(), 5u);
    const std::vector<QQuickItem*> weeks = shownOf("HomeWeekNumbers");
    ASSERT_EQ(weeks.size(), 1u);
    EXPECT_GE(picturesOf(weeks.front()).size(), 2u);
    QQuickItem* assistant = named(weeks.front(), u"aiPicture"_s);
    ASSERT_TRUE(assistant);
    EXPECT_EQ(assistant->property("status").toInt(), 1);
    EXPECT_TRUE(assistant->property("source").toUrl().path().endsWith(u"/ai_learned.png"));

    const std::vector<QQuickItem*> rows = shownOf("AssistantRow");
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<QQuickItem*> chat =
        zivazivu::testing::shownSceneItemsOf(rows.front(), "StatsPicture");
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat.front()->property("status").toInt(), 1);
    EXPECT_EQ(chat.front()->property("name").toString(), u"chat"_s);
    std::vector<QString> glyphs;
    collectGlyphs(rows.front(), glyphs);
    EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), Glyphs().messageCircle), 0);

    const std::vector<QQuickItem*> signalTiles = shownOf("SunweaveTile");
    ASSERT_EQ(signalTiles.size(), 2u) << "the demo's sleep and migraine";
    std::set<QString> icons;
    for (QQuickItem* tile : signalTiles) {
        SunweaveSignal signal;
        signal.key = tile->property("tile").toMap().value(u"kind"_s).toString();
        SCOPED_TRACE(signal.key.toStdString());
        QQuickItem* icon = named(tile, u"tileIcon"_s);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->property("text").toString(), signal.icon());
        icons.insert(signal.icon());
    }
    EXPECT_EQ(icons.size(), 2u);
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

TEST_F(HomePageWindow, TheFocusCardDrawsItsConditionAndTheWeekWhatWasLearned) {
    const Glyphs icons;
    const auto glyphsOf = [](QQuickItem* item) {
        std::vector<QString> shown;
        collectGlyphs(item, shown);
        return shown;
    };
    const auto has = [](const std::vector<QString>& shown, const QString& glyph) {
        return std::find(shown.begin(), shown.end(), glyph) != shown.end();
    };
    ASSERT_NO_FATAL_FAILURE(open(999, 2400));
    ASSERT_TRUE(scene.settleUntil([&] { return serverLayout() && !page()->loading(); }));
    ASSERT_NO_FATAL_FAILURE(dismissSharedNotice());
    std::vector<QQuickItem*> cards = shownOf("FocusConditionCard");
    ASSERT_EQ(cards.size(), 1u);
    const QList<QColor> violet = profileColorByKey(u"violet"_s)->colors;
    EXPECT_EQ(cards.front()->property("base").value<QColor>(), violet.last());
    EXPECT_EQ(cards.front()->property("accent").value<QColor>(), violet.first());
    const std::vector<QString> migraine = glyphsOf(cards.front());
    EXPECT_TRUE(has(migraine, icons.trendingDown)) << "improving";
    EXPECT_TRUE(has(migraine, icons.heartPulse)) << "the blood pressure's button";
    EXPECT_FALSE(has(migraine, icons.heart));
    ASSERT_TRUE(item("phasePill") && item("phasePill")->isVisible());
    ASSERT_TRUE(item("targetLine") && item("targetLine")->isVisible());
    EXPECT_EQ(item("targetLine")->property("color").value<QColor>(), violet.first());

    const std::vector<QQuickItem*> chips = shownOf("ConditionChip");
    ASSERT_EQ(chips.size(), 3u) << "two other conditions and the add chip";
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_GT(chips[i]->property("dot").value<QColor>().alpha(), 0) << i;
    EXPECT_EQ(chips[2]->property("dot").value<QColor>().alpha(), 0);

    // The headline, the new mark and the fact run on in one text.
    QQuickItem* learned = item("weekLearnedLine");
    ASSERT_TRUE(learned && learned->isVisible());
    const QString line = learned->property("text").toString();
    EXPECT_TRUE(line.startsWith(T()->aiThisWeek(2) + u"  "_s + T()->aiNew() + u" "_s))
        << line.toStdString();
    EXPECT_TRUE(line.contains(u"Sumatriptan"));
    EXPECT_LE(learned->property("lineCount").toInt(), 2);
    QQuickItem* asked = item("weekQuestionLine");
    ASSERT_TRUE(asked && asked->isVisible());
    EXPECT_TRUE(asked->property("text").toString().startsWith(T()->h2AskToday() + u"  "_s));

    focusOnThePregnancy();
    QSignalSpy reloaded(page(), &HomeContentPageState::layoutLoadEnded);
    page()->reload();
    ASSERT_TRUE(reloaded.wait(10000));
    scene.settle(1s);
    cards = shownOf("FocusConditionCard");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards.front()->property("base").value<QColor>(),
              profileColorByKey(u"pink"_s)->colors.last());
    QQuickItem* bar = item("pregnancyProgress");
    ASSERT_TRUE(bar && bar->isVisible());
    EXPECT_NEAR(bar->width(), bar->parentItem()->width() * 24 / 40, 0.5) << "week 24 of 40";
    EXPECT_FALSE(item("phasePill")->isVisible()) << "no phase";
    shoot(u"home_focus_pregnancy"_s);
    scene.setDark(true);
    shoot(u"home_focus_pregnancy_dark"_s);
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

class HomeMorningWindow : public HomePageWindow {
protected:
    HomeMorningWindow()
        : HomePageWindow(kMorning) {}

    QQuickItem* checkin() { return item("homeSleepCheckin"); }
    SleepCheckinCardState* checkinState() {
        QQuickItem* card = checkin();
        return card ? qobject_cast<SleepCheckinCardState*>(
                          card->property("checkin").value<QObject*>())
                    : nullptr;
    }
    bool checkinIs(SleepCheckinCardState::Phase phase) {
        return checkinState() && checkinState()->phase() == phase;
    }
};

// In the morning the hero asks how the night was until it is answered, and
// folds the question away 2.2 s after the answer; a home made later that
// morning does not ask again.
TEST_F(HomeMorningWindow, TheCheckInAsksThenFoldsAwayAndStaysAwayOnceAnswered) {
    ASSERT_NO_FATAL_FAILURE(open(999, 900));
    ASSERT_TRUE(scene.settleUntil([&] { return checkinIs(SleepCheckinCardState::Phase::Ask); }));
    EXPECT_TRUE(checkinState()->transient());
    ASSERT_TRUE(scene.settleUntil([&] { return !page()->loading() && serverLayout(); }));
    ASSERT_NO_FATAL_FAILURE(dismissSharedNotice());
    scene.settle(2s);
    EXPECT_GT(checkin()->height(), 100);
    shoot(u"home_morning"_s);
    scene.setDark(true);
    shoot(u"home_morning_dark"_s);
    scene.setDark(false);

    ASSERT_NO_FATAL_FAILURE(click(item("answer3")));
    ASSERT_TRUE(
        scene.settleUntil([&] { return checkinIs(SleepCheckinCardState::Phase::Answered); }));
    EXPECT_TRUE(item("answered")->isVisible()) << "the check mark, no change button";
    EXPECT_EQ(sent("POST", "/health/records"), 1u);
    clock.advance(2200ms);
    ASSERT_TRUE(scene.settleUntil([&] { return checkinIs(SleepCheckinCardState::Phase::Gone); }));
    scene.settle(1s);
    EXPECT_EQ(checkin()->height(), 0);
    EXPECT_FALSE(checkin()->isVisible());

    ASSERT_NO_FATAL_FAILURE(open(999, 900));
    ASSERT_TRUE(scene.settleUntil([&] { return checkinIs(SleepCheckinCardState::Phase::Gone); }));
    EXPECT_FALSE(checkin()->isVisible()) << "today is answered";
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

// A night that cannot be read is not asked about: the answer may exist.
TEST_F(HomeMorningWindow, TheCheckInHidesWhenTodayCannotBeRead) {
    setFault({false, "/health/records"}, {{"status", 503}});
    ASSERT_NO_FATAL_FAILURE(open(999, 900));
    ASSERT_TRUE(scene.settleUntil([&] { return checkinIs(SleepCheckinCardState::Phase::Gone); }));
    scene.settle(1s);
    EXPECT_FALSE(checkin()->isVisible());
    EXPECT_EQ(checkin()->height(), 0);
}

// The question in Romanian and right to left in Arabic.
TEST_F(HomeMorningWindow, TheCheckInInRomanianAndArabic) {
    for (const auto& [language, rtl] : {std::pair{"ro", false}, std::pair{"ar", true}}) {
        SCOPED_TRACE(language);
        CurrentLocale::set(QLocale(QString::fromLatin1(language)));
        ASSERT_NO_FATAL_FAILURE(scene.open(kScreen, {999, 900}, {{u"rtl"_s, rtl}}));
        ASSERT_TRUE(page());
        ASSERT_TRUE(scene.settleUntil([&] {
            return checkinIs(SleepCheckinCardState::Phase::Ask) && !page()->loading() &&
                   serverLayout();
        }));
        // The notice of the shared person comes over the first page only.
        if (!rtl) {
            ASSERT_NO_FATAL_FAILURE(dismissSharedNotice());
        }
        scene.settle(2s);
        // The focus cards' captions stand at their start edge, clear of
        // the art at the end.
        const std::vector<QQuickItem*> captions = shownOf("FocusCaption");
        ASSERT_FALSE(captions.empty());
        for (QQuickItem* caption : captions) {
            QQuickItem* card = caption->parentItem();
            const qreal middle = caption->mapToItem(card, QPointF(caption->width() / 2, 0)).x();
            EXPECT_EQ(middle > card->width() / 2, rtl)
                << caption->property("text").toString().toStdString();
        }
        shoot(u"home_morning_"_s + QString::fromLatin1(language));
    }
}

struct Form {
    const char* name;
    qint64 person;
    int width;
    HomeForm form;
    bool wide;
    // The distinct files of the person's documents, which the documents
    // card counts after the other loads.
    int attachments;
};

void PrintTo(const Form& form, std::ostream* out) {
    *out << form.name;
}

const Form kForms[] = {
    {"home_server_one_column", kAna, 999, HomeForm::ServerOneColumn, false, 10},
    {"home_server_two_columns", kAna, 1255, HomeForm::ServerTwoColumns, false, 10},
    {"home_server_wide", kAna, 1256, HomeForm::ServerTwoColumns, true, 10},
    {"home_classic_one_column", kElena, 999, HomeForm::ClassicOneColumn, false, 3},
    {"home_classic_two_columns", kElena, 1000, HomeForm::ClassicTwoColumns, false, 3},
};

class HomePageForm : public HomePageWindow, public ::testing::WithParamInterface<Form> {};

TEST_P(HomePageForm, LightAndDark) {
    const Form& f = GetParam();
    show(f.person);
    ASSERT_NO_FATAL_FAILURE(open(f.width));
    // The page's loads end before the cards' own (the conditions panel's)
    // and before the attachments are counted: the picture waits for all.
    ASSERT_TRUE(scene.settleUntil([&] {
        return !page()->loading() && serverLayout() &&
               page()->pdfCount() + page()->photoCount() == f.attachments &&
               visibleOf("MSkeleton") + visibleOf("KitLoadingBlock") == 0;
    }));
    ASSERT_NO_FATAL_FAILURE(dismissSharedNotice());
    scene.settle(2s);
    EXPECT_EQ(page()->arrangement().form, f.form);
    EXPECT_EQ(page()->wide(), f.wide);
    // Elena's condition and treatment cards in the classic form (her
    // preferences hide the fitness card); Ana's fitness card leads her
    // carousel.
    const bool classic = f.person == kElena;
    EXPECT_EQ(visibleOf("ConditionHomeCard"), classic ? 1 : 0);
    EXPECT_EQ(visibleOf("TreatmentHomeCard"), classic ? 1 : 0);
    EXPECT_EQ(visibleOf("FitnessHomeCard"), classic ? 0 : 1);
    EXPECT_EQ(visibleOf("FocusConditionCard"), classic ? 0 : 1);
    shoot(QString::fromLatin1(f.name));
    scene.setDark(true);
    shoot(QString::fromLatin1(f.name) + u"_dark"_s);
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

INSTANTIATE_TEST_SUITE_P(Forms, HomePageForm, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<Form>& info) {
                             return std::string(info.param.name);
                         });

struct GermanHome {
    const char* name;
    qint64 person;
    int width;
};

void PrintTo(const GermanHome& home, std::ostream* out) {
    *out << home.name;
}

class HomeInGerman : public HomePageWindow, public ::testing::WithParamInterface<GermanHome> {};

// German's long words at the narrowest and the widest home: the condition
// cards' subtitles, the treatment card's medicines and the today list's
// events wrap where they run long, and none is cut.
TEST_P(HomeInGerman, TheCardsTextsReadWhole) {
    const GermanHome& home = GetParam();
    CurrentLocale::set(QLocale(u"de"_s));
    show(home.person);
    ASSERT_NO_FATAL_FAILURE(open(home.width));
    ASSERT_TRUE(scene.settleUntil([&] {
        return !page()->loading() && serverLayout() &&
               visibleOf("MSkeleton") + visibleOf("KitLoadingBlock") == 0;
    }));
    ASSERT_NO_FATAL_FAILURE(dismissSharedNotice());
    scene.settle(2s);
    int read = 0;
    for (const char* card : {"ConditionCard", "TreatmentHomeCard", "HomeTodayList"}) {
        for (QQuickItem* each : shownOf(card)) {
            for (QQuickItem* text : zivazivu::testing::shownSceneItemsOf(each, "QQuickText")) {
                ++read;
                EXPECT_FALSE(text->property("truncated").toBool())
                    << card << ": " << text->property("text").toString().toStdString();
            }
        }
    }
    EXPECT_GT(read, 0) << "the cards are shown";
    EXPECT_EQ(qmlWarnings(scene.warnings()), "");
}

INSTANTIATE_TEST_SUITE_P(Widths, HomeInGerman,
                         ::testing::Values(GermanHome{"classic_999", kElena, 999},
                                           GermanHome{"classic_1600", kElena, 1600},
                                           GermanHome{"server_999", kAna, 999},
                                           GermanHome{"server_1600", kAna, 1600}),
                         [](const ::testing::TestParamInfo<GermanHome>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
