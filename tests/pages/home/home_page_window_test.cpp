// The home page in a real window against the stand-in's demo family on a
// fixed day: Ana's server-driven home and Elena's classic one in each of
// their forms, light and dark, and the nine loads failed through the
// frames' fault switch.
#include "pages/home_content_page_state.h"

#include "core/network/dio_client.h"
#include "core/network/http_client.h"
#include "state/active_profile_state.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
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

// The page in the shell's navigation, which keeps the last route asked for.
const QByteArray kInShell =
    zivazivu::testing::mirroredScene({"Zivazivu.Mobile", "Zivazivu.Pages"}, R"(
    property string asked: ""
    DesktopNavigation {
        anchors.fill: parent
        onNavigationRequested: route => parent.asked = route
        HomeContentPage { anchors.fill: parent }
    })");

// A Thursday afternoon in Bucharest (the tests' time zone): no morning
// sleep check-in over the hero.
const QDateTime kNow(QDate(2026, 12, 10), QTime(12, 0), Qt::UTC);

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
    HomePageWindow()
        : FixedDayWindow(kNow, "en") {
        // The people's state puts its own person source in place when first
        // used; made here, so that actAs has the last word.
        ActiveProfileState::instance();
        actAs(kAna);
    }
    ~HomePageWindow() override {
        for (HttpClient* client : {&DioClient::instance(), &DioClient::aiInstance()})
            syncWait(client->delete_(QStringLiteral("/_standin/faults")));
        syncWait(ActiveProfileState::instance().clear());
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
        std::vector<QQuickItem*> found;
        collectShown(scene.root(), QLatin1String(type), found);
        return found;
    }

    static void collectShown(QQuickItem* item, QLatin1String type,
                             std::vector<QQuickItem*>& found) {
        if (!item->isVisible())
            return;
        if (QLatin1String(item->metaObject()->className()).startsWith(type))
            found.push_back(item);
        for (QQuickItem* child : item->childItems())
            collectShown(child, type, found);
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
};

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

TEST_F(HomePageWindow, FailedLoadsShowPlaceholdersThenEmptyStates) {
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
    EXPECT_GE(visibleOf("KitEmptyState"), 2) << "activity and conversations";
    EXPECT_GE(visibleOf("KitFailedState"), 1) << "no empty medicine cabinet for a failed list";
    // No card reads a failed list as nothing noted.
    for (const QVariant& card : page()->statCards()) {
        SCOPED_TRACE(card.toMap().value(u"label"_s).toString().toStdString());
        EXPECT_FALSE(card.toMap().value(u"loading"_s).toBool());
        EXPECT_EQ(card.toMap().value(u"emptyText"_s).toString(), u"Could not load"_s);
        EXPECT_EQ(card.toMap().value(u"value"_s).toString(), QString());
    }
    EXPECT_EQ(page()->layout().source, u"classic") << "the built-in layout stays";
    EXPECT_FALSE(page()->serverDriven());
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
    for (QQuickItem* card : cards) {
        const QString entry = card->property("entryId").toString();
        SCOPED_TRACE(entry.toStdString());
        QMetaObject::invokeMethod(card, "clicked");
        EXPECT_EQ(scene.root()->property("asked").toString(),
                  HomeContentPageState::starterRoute(entry));
        EXPECT_NE(scene.root()->property("asked").toString(), u"/home"_s);
    }
    EXPECT_EQ(scene.warnings(), "");
}

// The personal profile is Ana's: Elena's age card tells Elena's age, from
// the people, and opens no page of Ana's.
TEST_F(HomePageWindow, AnotherPersonsAgeCardIsTheirs) {
    for (const auto& [person, age, route] :
         {std::tuple{kElena, "70", ""}, std::tuple{kAna, "38", "/profile"}}) {
        SCOPED_TRACE(person);
        show(person);
        ASSERT_NO_FATAL_FAILURE(open(1200, 900));
        ASSERT_TRUE(scene.settleUntil([&] { return !page()->loading(); }));
        const QVariantList cards = page()->statCards();
        const auto card = std::find_if(cards.begin(), cards.end(), [](const QVariant& c) {
            return c.toMap().value(u"label"_s) == u"Age"_s;
        });
        ASSERT_NE(card, cards.end());
        EXPECT_EQ(card->toMap().value(u"value"_s).toString(), QString::fromLatin1(age));
        EXPECT_EQ(card->toMap().value(u"route"_s).toString(), QString::fromLatin1(route));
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

} // namespace
