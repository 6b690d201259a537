// The connections screen and the emergency card in real windows against the
// stand-in's demo family: the records and their grants, the card's QR code
// read back from the screen, its public page and a changed link.
#include "features/connections/activity_log_state.h"
#include "features/connections/connections_screen_state.h"
#include "features/connections/emergency_card_screen_state.h"

#include "qml_plugins.h"
#include "state/active_profile_state.h"
#include "support/qr_decode.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::decodeQr;
using zivazivu::testing::shootWindow;

namespace {

// The screen sits in a rectangle with the theme's background, so the scene's root is the rectangle
// and the tests look for the screen among its children.
const QByteArray kConnections = R"(
import QtQuick
import Zivazivu.Features.Connections
import Zivazivu.Theme
Rectangle {
    color: MTokens.background
    ConnectionsScreen { anchors.fill: parent }
}
)";

// Here the screen is the root itself, which lets a test call its functions directly on
// scene.root().
const QByteArray kEmergency = R"(
import QtQuick
import Zivazivu.Features.Connections
EmergencyCardScreen {}
)";

class ConnectionsWindow : public zivazivu::testing::StandinWindow {
protected:
    // The address of the platform server has to be set before a window opens, as the screen sends
    // its first requests while it loads.
    ConnectionsWindow()
        : StandinWindow("en") {
        DeploymentSettings settings = DeploymentSettings::instance();
        settings.platformServer = standin().platform().baseUrl();
        DeploymentSettings::setInstance(settings);
    }

    // The height is the same 1000 pixels for each window and the tests vary the width. A failed
    // ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void open(const QByteArray& qml, int width) {
        ASSERT_NO_FATAL_FAILURE(scene.open(qml, {width, 1000}));
    }

    // Goes back to the light theme at the end, so the steps after it, such as reading the QR code
    // from the screen, do not work on dark colours.
    void shootBothThemes(const char* name) {
        scene.settle();
        shootWindow(scene.view(), QString::fromLatin1(name) + u"_light"_s);
        scene.setDark(true);
        shootWindow(scene.view(), QString::fromLatin1(name) + u"_dark"_s);
        scene.setDark(false);
    }

    // GET of a public page: its status and body.
    std::pair<int, QByteArray> fetch(const QString& url) {
        // The manager is declared before the reply and so is destroyed after it. The other way
        // round the manager would delete the reply as its child and the unique_ptr would delete it
        // again.
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(url))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        EXPECT_TRUE(finished.wait(5000));
        // A request that got no HTTP answer has no status attribute, which reads as 0 and matches
        // no status the tests expect.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->readAll()};
    }
};

TEST_F(ConnectionsWindow, TheFamilysRecordsWithTheirGrants) {
    ASSERT_NO_FATAL_FAILURE(open(kConnections, 1100));
    auto* state = scene.root()->findChild<ConnectionsScreenState*>();
    ASSERT_TRUE(state);
    ASSERT_TRUE(scene.settleUntil([&] { return state->content() == u"shown"; }));
    const QVariantList records = state->records();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records.at(0).toMap().value(u"heading"_s).toString(), u"Record: Ana Popescu"_s);
    const QVariantList grants = records.at(0).toMap().value(u"grants"_s).toList();
    ASSERT_EQ(grants.size(), 3);
    EXPECT_EQ(grants.at(0).toMap().value(u"scopes"_s).toStringList(),
              QStringList{u"Reading your whole medical record"_s});
    // The three grants cover the three states in turn: the first gives access to the whole record,
    // the second has run out and the third was revoked.
    EXPECT_EQ(grants.at(1).toMap().value(u"statusLabel"_s).toString(), u"Expired"_s);
    EXPECT_EQ(grants.at(2).toMap().value(u"statusLabel"_s).toString(), u"Revoked"_s);
    for (const QVariant& record : records)
        EXPECT_FALSE(record.toMap().value(u"own"_s).isNull());
    QQuickItem* list = zivazivu::testing::findSceneItem(scene.view().contentItem(), u"cx-list"_s);
    ASSERT_TRUE(list);
    // The scene's animations run on a clock that the test moves by hand, so the list is measured
    // after they have had a full second.
    scene.animations.advanceBy(1s);
    // The window is 1100 by 1000, so the list has to take up nearly the full width and its items
    // together have to be taller than the window.
    EXPECT_GT(list->width(), 1000) << list->width();
    EXPECT_GT(list->height(), 1000) << list->height();
    shootBothThemes("connections");
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ConnectionsWindow, TheActivityIsABottomSheetBelow700PixelsAndADialogFrom700) {
    // The two widths lie on either side of the limit, and 700 itself already belongs to the
    // dialog.
    for (const auto& [width, wide] : {std::pair{699, false}, std::pair{700, true}}) {
        SCOPED_TRACE(width);
        ASSERT_NO_FATAL_FAILURE(open(kConnections, width));
        auto* state = scene.root()->findChild<ConnectionsScreenState*>();
        ASSERT_TRUE(state);
        ASSERT_TRUE(scene.settleUntil([&] { return state->content() == u"shown"; }));
        // The screen is the one item declared inside the root rectangle, so a search by type
        // without a name finds it.
        QObject* screen = scene.root()->findChild<QQuickItem*>();
        ASSERT_TRUE(screen);
        const QVariant clinic = state->records().at(0).toMap().value(u"grants"_s).toList().at(0);
        // A QML function with untyped parameters takes each of them as a QVariant, and the call
        // fails if the argument is passed as another type.
        ASSERT_TRUE(QMetaObject::invokeMethod(screen, "openActivity", Q_ARG(QVariant, clinic)));
        ActivityLogState* log = nullptr;
        ASSERT_TRUE(scene.settleUntil([&] {
            // The log is looked up again at each poll, because it may not exist yet just after the
            // call. The null check has to come before its status is read.
            log = screen->findChild<ActivityLogState*>();
            return log && log->status() == u"rows";
        }));
        EXPECT_EQ(log->rows().size(), 100);
        QObject* sheet = screen->findChild<QObject*>(u"cx-activity-sheet"_s);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->property("wide").toBool(), wide);
        // The dialog has a fixed size of 520 by 560, while the bottom sheet takes the full width
        // of the window and is 700 high.
        EXPECT_EQ(sheet->property("width").toDouble(), wide ? 520.0 : double(width));
        EXPECT_EQ(sheet->property("height").toDouble(), wide ? 560.0 : 700.0);
        shootWindow(scene.view(), u"connections_activity_"_s + QString::number(width));
    }
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ConnectionsWindow, TheCardsCodeOpensWhatItsSwitchesAllowUntilTheLinkChanges) {
    // The people's state names the active person in every request.
    const auto person = [](qint64 id, const char* name) {
        return PatientProfile::fromJson({{"id", id}, {"display_name", name}});
    };
    // The child, 102, is the active person, so the card read here is hers and not that of Ana,
    // 101.
    ActiveProfileState::instance().setProfilesForTesting(
        {person(101, "Ana Popescu"), person(102, "Ioana Popescu")}, person(102, "Ioana Popescu"));
    ASSERT_NO_FATAL_FAILURE(open(kEmergency, 760));
    auto* state = scene.root()->findChild<EmergencyCardScreenState*>();
    ASSERT_TRUE(state);
    ASSERT_TRUE(
        scene.settleUntil([&] { return !state->card().value(u"link"_s).toString().isEmpty(); }));
    // The allergies leave the card from the keyboard.
    QQuickItem* allergies =
        zivazivu::testing::findSceneItem(scene.view().contentItem(), u"ec-switch-show_allergies"_s);
    ASSERT_TRUE(allergies);
    ASSERT_TRUE(allergies->property("checked").toBool());
    // The key press goes to the item that has the focus, so the switch must hold it before Return
    // is sent.
    allergies->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&scene.view(), Qt::Key_Return);
    ASSERT_TRUE(scene.settleUntil([&] { return !state->busy(); }));
    // The answer's card makes the rows anew.
    ASSERT_TRUE(scene.settleUntil([&] {
        // The pointer found before the change may belong to a row that is gone by now, so the
        // switch is searched for again at each poll.
        const QQuickItem* row = zivazivu::testing::findSceneItem(scene.view().contentItem(),
                                                                 u"ec-switch-show_allergies"_s);
        return row && !row->property("checked").toBool();
    }));
    ASSERT_TRUE(scene.settleUntil([&] {
        return state->card().value(u"caption"_s).toString().endsWith(u"Not opened yet."_s);
    }));
    shootBothThemes("emergency_card");

    const QString link = state->card().value(u"link"_s).toString();
    const QImage screen = zivazivu::testing::captureWindow(scene.view());
    // The code is read from the pixels of the window, so this covers the drawing, its size and its
    // contrast and not just the text handed to the QR item.
    ASSERT_EQ(QString::fromStdString(decodeQr(screen)), link);
    // Fetching the page counts as an opening, which is why the caption can change from "Not opened
    // yet." to "Opened once." further down.
    const auto [status, page] = fetch(link);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(page.contains("Ioana Popescu")) << page.toStdString();
    // The page's headings are Romanian. The allergies were switched off above and are gone, while
    // the treatments stay because their switch was not touched.
    EXPECT_FALSE(page.contains("Alergii"));
    EXPECT_TRUE(page.contains("Tratamente"));

    // The count on the screen was read before the page was fetched, so it takes another load to
    // see the opening.
    state->load();
    ASSERT_TRUE(scene.settleUntil(
        [&] { return state->card().value(u"caption"_s).toString().endsWith(u"Opened once."_s); }));
    QMetaObject::invokeMethod(scene.root(), "showBig");
    // The large page is given a second of animation time before the capture, so that the code is
    // read from its final place and size.
    scene.animations.advanceBy(1s);
    shootWindow(scene.view(), u"emergency_card_big_qr"_s);
    EXPECT_EQ(QString::fromStdString(decodeQr(zivazivu::testing::captureWindow(scene.view()))),
              link);
    state->rotate();
    ASSERT_TRUE(
        scene.settleUntil([&] { return state->card().value(u"link"_s).toString() != link; }));
    // After the change the old address is answered with 404 and the new one with 200, so a printed
    // or copied old code no longer opens the card.
    EXPECT_EQ(fetch(link).first, 404);
    EXPECT_EQ(fetch(state->card().value(u"link"_s).toString()).first, 200);
    // The first read of the child's card is answered 404, which the client logs.
    for (const QString& warning : scene.catcher.warnings())
        EXPECT_TRUE(warning.contains(u"GET /emergency-card → 404"_s)) << warning.toStdString();
    // The people's state is one instance for the whole process and must be emptied for the next
    // test. The window closes first, so that no screen is still bound to it, and syncWait holds
    // the test until the clearing is done.
    scene.close();
    zivazivu::testing::syncWait(ActiveProfileState::instance().clear());
}

// The language is an argument of the base constructor, so a Romanian window needs a fixture of its
// own.
class RomanianCardWindow : public zivazivu::testing::StandinWindow {
protected:
    RomanianCardWindow()
        : StandinWindow("ro") {}
};

// The blood badge's caption, "Grupa sanguină" in Romanian, shows whole in
// the round badge at the card's narrowest.
TEST_F(RomanianCardWindow, TheBloodBadgeShowsItsCaptionWhole) {
    const PatientProfile ana = PatientProfile::fromJson(
        {{"id", 101}, {"display_name", "Ana Popescu"}, {"is_primary", true}});
    ActiveProfileState::instance().setProfilesForTesting({ana}, ana);
    ASSERT_NO_FATAL_FAILURE(scene.open(kEmergency, {600, 1000}));
    auto* state = scene.root()->findChild<EmergencyCardScreenState*>();
    ASSERT_TRUE(state);
    ASSERT_TRUE(scene.settleUntil([&] { return state->status() == u"shown"; }));
    ASSERT_TRUE(state->card().value(u"bloodShown"_s).toBool());
    scene.settle();
    shootWindow(scene.view(), u"emergency_card_ro"_s);
    QQuickItem* badge = zivazivu::testing::findSceneItem(scene.view(), u"ec-blood"_s);
    ASSERT_TRUE(badge);
    // QQuickText is not part of Qt's public headers, so the texts are found by class name and
    // handled as plain items.
    const std::vector<QQuickItem*> texts =
        zivazivu::testing::shownSceneItemsOf(badge, "QQuickText");
    // The badge holds two texts, the blood type and its caption. Without this count the loop below
    // would pass on an empty list.
    ASSERT_EQ(texts.size(), 2U);
    for (QQuickItem* text : texts) {
        EXPECT_FALSE(text->property("truncated").toBool())
            << text->property("text").toString().toStdString();
        // A text may run past the badge without being truncated, so its box is also mapped into
        // the badge's coordinates, where the lower edge must not exceed the badge's height.
        const QRectF box = text->mapRectToItem(badge, QRectF(0, 0, text->width(), text->height()));
        EXPECT_LE(box.bottom(), badge->height()) << "the caption runs out of the badge";
    }
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ConnectionsWindow, TheChildsCardAsksForTheChildsBloodTypeAndStoresItOnHer) {
    const auto person = [](qint64 id, const char* name, bool primary) {
        return PatientProfile::fromJson(
            {{"id", id}, {"display_name", name}, {"is_primary", primary}});
    };
    const PatientProfile child = person(102, "Ioana Popescu", false);
    ActiveProfileState::instance().setProfilesForTesting({person(101, "Ana Popescu", true), child},
                                                         child);
    ASSERT_NO_FATAL_FAILURE(open(kEmergency, 760));
    auto* state = scene.root()->findChild<EmergencyCardScreenState*>();
    ASSERT_TRUE(state);
    ASSERT_TRUE(scene.settleUntil([&] { return state->status() == u"shown"; }));
    ASSERT_FALSE(state->card().value(u"bloodShown"_s).toBool());
    const auto tap = [&](const QString& name) {
        // Hidden items are left out of the search, so a button of a closed sheet cannot be tapped
        // by mistake. The click goes to the middle of the item as it lies at that moment. The
        // ASSERT leaves just the lambda, hence the wrapper around each tap.
        QQuickItem* item = zivazivu::testing::findSceneItem(
            scene.view(), name, zivazivu::testing::SceneSearch::shownOnly);
        ASSERT_TRUE(item) << name.toStdString();
        QTest::mouseClick(
            &scene.view(), Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    };
    // Skipped, the editor reads nothing again.
    ASSERT_NO_FATAL_FAILURE(tap(u"ec-blood"_s));
    // The sheet gets time to come to rest, because a button that is still moving may have left the
    // spot by the time the click lands.
    scene.settle(1200ms);
    ASSERT_NO_FATAL_FAILURE(tap(u"bt-skip"_s));
    scene.settle(500ms);
    // A read would be under way if skipping had started one, so this is checked right after the
    // sheet has gone.
    EXPECT_FALSE(state->refreshing());
    EXPECT_FALSE(zivazivu::testing::findSceneItem(scene.view(), u"bt-title"_s,
                                                  zivazivu::testing::SceneSearch::shownOnly));
    ASSERT_NO_FATAL_FAILURE(tap(u"ec-blood"_s));
    scene.settle(1200ms);
    QQuickItem* title = zivazivu::testing::findSceneItem(scene.view(), u"bt-title"_s,
                                                         zivazivu::testing::SceneSearch::shownOnly);
    ASSERT_TRUE(title);
    // The title carries the given name of the active person, so it is plain whose blood type is
    // being asked for.
    EXPECT_EQ(title->property("text").toString(), u"Blood type · Ioana"_s);
    ASSERT_NO_FATAL_FAILURE(tap(u"bt-group-AB"_s));
    // The last hyphen is the rhesus sign itself, following the prefix "bt-rh-".
    ASSERT_NO_FATAL_FAILURE(tap(u"bt-rh--"_s));
    ASSERT_NO_FATAL_FAILURE(tap(u"bt-save"_s));
    // The card is read again once the sheet has closed with the stored code.
    ASSERT_TRUE(scene.settleUntil(
        [&] { return state->card().value(u"bloodLabel"_s).toString() == u"AB−"_s; }));
    // The stored code keeps the plain hyphen, "AB-", while the label above uses the minus sign.
    // Ana's blood type must stay unset, which shows that the answer went to the active child and
    // not to the primary person.
    EXPECT_EQ(ActiveProfileState::instance().find(102)->bloodType, u"AB-"_s);
    EXPECT_EQ(ActiveProfileState::instance().find(101)->bloodType, std::nullopt);
    for (const QString& warning : scene.catcher.warnings())
        EXPECT_TRUE(warning.contains(u"GET /emergency-card → 404"_s)) << warning.toStdString();
    scene.close();
    zivazivu::testing::syncWait(ActiveProfileState::instance().clear());
}

} // namespace
