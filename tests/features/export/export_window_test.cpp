// The export and import screens in real windows against the stand-in: the
// new link's QR code read back from the screen, the copied address, and the
// preview of a published bundle; both themes shot.
#include "features/export/export_screen_state.h"
#include "features/export/import_screen_state.h"

#include "features/export/ips_test_data.h"
#include "qml_plugins.h"
#include "state/active_profile_state.h"
#include "support/qr_decode.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/window_screenshot.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::decodeQr;
using zivazivu::testing::shootWindow;

namespace {

// Opens one screen at a time in a real window. Each test then finds the state object that the
// screen made, drives it directly or through a named item, and waits for the answer with
// settleUntil before it checks what the user would see. The locale is fixed to English.
class ExportWindow : public zivazivu::testing::StandinWindow {
protected:
    ExportWindow()
        : StandinWindow("en") {}

    void open(const char* screen) {
        // The screen's type name fills %1. A failed ASSERT in a helper only leaves the helper, so
        // callers wrap open() in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NO_FATAL_FAILURE(
            scene.open(u"import QtQuick\nimport Zivazivu.Features.Export\nimport "
                       u"Zivazivu.Theme\nRectangle {\n color: MTokens.background\n %1 { "
                       u"anchors.fill: parent }\n}\n"_s.arg(QLatin1StringView(screen))
                           .toUtf8(),
                       {900, 1000}));
    }

    // Ends in the light theme again, so two calls in one test both start from light and their file
    // names stay true.
    void shootBothThemes(const QString& name) {
        scene.settle();
        shootWindow(scene.view(), name + u"_light"_s);
        scene.setDark(true);
        shootWindow(scene.view(), name + u"_dark"_s);
        scene.setDark(false);
    }
};

TEST_F(ExportWindow, ANewLinksCodeReadsAsItsAddressWhichCopyAndClosePutsOnTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(open("ExportScreen"));
    auto* state = scene.root()->findChild<ExportScreenState*>();
    ASSERT_TRUE(state);
    // The list of links arrives after the screen opens; without this wait the first shots could
    // show it empty.
    ASSERT_TRUE(scene.settleUntil([&] { return !state->links().isEmpty(); }));
    shootBothThemes(u"export_screen"_s);

    // The spy is attached before createLink, so the signal can't slip by unseen.
    QSignalSpy ready(state, &ExportScreenState::linkReady);
    state->createLink(7, u"Dr. Marvenu"_s);
    ASSERT_TRUE(scene.settleUntil([&] { return ready.size() == 1; }));
    const QString url = ready.at(0).at(0).toMap().value(u"url"_s).toString();
    ASSERT_TRUE(url.startsWith(u"http://127.0.0.1:"_s)) << url.toStdString();
    // The window is captured anew on each try, since the dialog may not be drawn yet. Only a code
    // that decodes to exactly the link's address ends the wait.
    ASSERT_TRUE(scene.settleUntil([&] {
        return decodeQr(zivazivu::testing::captureWindow(scene.view())) == url.toStdString();
    }));
    shootBothThemes(u"export_link_dialog"_s);
    // The share stays busy for as long as the dialog is open; the click on copy below is what
    // clears the key.
    EXPECT_EQ(state->busyKey(), u"share"_s);

    auto* copy = scene.view().findChild<QQuickItem*>(u"link-copy"_s);
    ASSERT_TRUE(copy);
    // Emits the item's clicked signal by name, so no pointer position is involved.
    QMetaObject::invokeMethod(copy, "clicked");
    ASSERT_TRUE(scene.settleUntil([&] { return state->busyKey().isEmpty(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), url);
    EXPECT_EQ(state->links().at(0).toMap().value(u"title"_s), u"Dr. Marvenu"_s);
    EXPECT_EQ(scene.warnings(), "");
}

// The published example is Martha DeLarosa's, not Ana's: the preview says
// so and ticks nothing until Ana says it belongs in her record.
TEST_F(ExportWindow, APublishedBundleOfSomeoneElseIsAddedOnlyOnceConfirmed) {
    const PatientProfile ana = PatientProfile::fromJson({{"id", 101},
                                                         {"display_name", "Ana Popescu"},
                                                         {"is_primary", true},
                                                         {"birth_date", "1988-03-21"}});
    // Ana has to be active before the file is chosen, as the preview compares its patient with
    // her.
    ActiveProfileState::instance().setProfilesForTesting({ana}, ana);
    ASSERT_NO_FATAL_FAILURE(open("ImportScreen"));
    auto* state = scene.root()->findChild<ImportScreenState*>();
    ASSERT_TRUE(state);
    // Hands the path over directly, so no file chooser opens.
    state->chooseFile(zivazivu::testing::ipsFixturePath("Bundle-IPS-examples-Bundle-01.json"));
    ASSERT_TRUE(scene.settleUntil([&] { return state->hasPreview(); }));
    EXPECT_TRUE(state->anotherPerson());
    EXPECT_EQ(state->selectedCount(), 0);
    // Once Ana says the entries belong in her record, they are ticked as
    // for her own file.
    auto* belongs = scene.view().findChild<QQuickItem*>(u"import-confirm-person"_s);
    ASSERT_TRUE(belongs);
    QMetaObject::invokeMethod(belongs, "clicked");
    int importable = 0;
    // Counts by the rule the screen should follow: an item adds 1 only when it is neither skipped
    // nor a duplicate.
    for (const QVariant& item : state->items())
        importable += !item.toMap().value(u"skipped"_s).toBool() &&
                      !item.toMap().value(u"duplicate"_s).toBool();
    EXPECT_GT(importable, 0);
    EXPECT_EQ(state->selectedCount(), importable);
    EXPECT_FALSE(belongs->isVisible());

    // A tick keeps the row the keyboard is on, and the focus with it.
    std::vector<qint64> ticked;
    for (const QVariant& item : state->items())
        if (item.toMap().value(u"checked"_s).toBool())
            ticked.push_back(item.toMap().value(u"key"_s).toLongLong());
    // The focus check below toggles two different rows.
    ASSERT_GE(ticked.size(), 2u);
    const auto keyAt = [&ticked](int i) { return ticked.at(std::size_t(i)); };
    // A QPointer turns null when its item is destroyed. The second ASSERT_TRUE(box), after the
    // toggles, therefore proves that the row was kept and not built again.
    QPointer<QQuickItem> box = zivazivu::testing::findSceneItem(
        scene.view().contentItem(), u"import-item-"_s + QString::number(keyAt(0)));
    ASSERT_TRUE(box);
    box->forceActiveFocus(Qt::TabFocusReason);
    state->toggle(keyAt(0));
    state->toggle(keyAt(1));
    scene.settle();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->hasActiveFocus());
    // Ticks both rows again before the shots and the import.
    state->toggle(keyAt(0));
    state->toggle(keyAt(1));
    shootBothThemes(u"import_preview"_s);
    // Said once: adding asks no second time.
    state->apply();
    // Had apply() asked its question again, no result would come and this wait would fail.
    ASSERT_TRUE(scene.settleUntil([&] { return state->hasResult(); }));
    shootBothThemes(u"import_result"_s);
    // The profile state is a singleton that outlives the test, so it is emptied for the next one.
    ActiveProfileState::instance().setProfilesForTesting({}, std::nullopt);
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
