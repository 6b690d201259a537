// The export and import screens in real windows against the stand-in: the
// new link's QR code read back from the screen, the copied address, and the
// preview of a published bundle; both themes shot.
#include "features/export/export_screen_state.h"
#include "features/export/import_screen_state.h"

#include "core/theme/bundled_fonts.h"
#include "features/export/ips_test_data.h"
#include "l10n/current_locale.h"
#include "qml_plugins.h"
#include "services/standin_round_trip_fixture.h"
#include "support/manual_animation_driver.h"
#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/qr_decode.h"
#include "support/window_screenshot.h"
#include "theme/m_tokens.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::decodeQr;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::shootWindow;

namespace {

class ExportWindow : public zivazivu::testing::StandinRoundTrip {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    ExportWindow() {
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        CurrentLocale::set(QLocale(u"en"_s));
        loadBundledFonts();
        engine.addImportPath(u"qrc:/"_s);
    }
    ~ExportWindow() override {
        if (MTokens* theme = tokens())
            theme->setDark(false);
        CurrentLocale::set(QLocale(u"ro"_s));
    }

    MTokens* tokens() {
        return engine.singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    }

    void open(const char* screen) {
        view = std::make_unique<QQuickView>(&engine, nullptr);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(900, 1000);
        auto* component = new QQmlComponent(&engine, view.get());
        component->setData(u"import QtQuick\nimport Zivazivu.Features.Export\nimport "
                           u"Zivazivu.Theme\nRectangle {\n color: MTokens.background\n %1 { "
                           u"anchors.fill: parent }\n}\n"_s.arg(QLatin1StringView(screen))
                               .toUtf8(),
                           QUrl(u"qrc:/export_test.qml"_s));
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        view->setContent(QUrl(), component, component->create());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    [[nodiscard]] bool settleUntil(const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                animations.advanceBy(100ms);
                return done();
            },
            10000);
    }

    void shootBothThemes(const QString& name) {
        animations.advanceBy(1s);
        shootWindow(*view, name + u"_light"_s);
        tokens()->setDark(true);
        animations.advanceBy(1s);
        shootWindow(*view, name + u"_dark"_s);
        tokens()->setDark(false);
        animations.advanceBy(1s);
    }

    QQmlEngine engine;
    zivazivu::testing::QmlWarningCatcher catcher{engine};
    ManualAnimationDriver animations;
    std::unique_ptr<QQuickView> view;
};

TEST_F(ExportWindow, ANewLinksCodeReadsAsItsAddressWhichCopyAndClosePutsOnTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(open("ExportScreen"));
    auto* state = view->rootObject()->findChild<ExportScreenState*>();
    ASSERT_TRUE(state);
    ASSERT_TRUE(settleUntil([&] { return !state->links().isEmpty(); }));
    shootBothThemes(u"export_screen"_s);

    QSignalSpy ready(state, &ExportScreenState::linkReady);
    state->createLink(7, u"Dr. Marvenu"_s);
    ASSERT_TRUE(settleUntil([&] { return ready.size() == 1; }));
    const QString url = ready.at(0).at(0).toMap().value(u"url"_s).toString();
    ASSERT_TRUE(url.startsWith(u"http://127.0.0.1:"_s)) << url.toStdString();
    ASSERT_TRUE(settleUntil(
        [&] { return decodeQr(zivazivu::testing::captureWindow(*view)) == url.toStdString(); }));
    shootBothThemes(u"export_link_dialog"_s);
    EXPECT_EQ(state->busyKey(), u"share"_s);

    auto* copy = view->contentItem()->window()->findChild<QQuickItem*>(u"link-copy"_s);
    ASSERT_TRUE(copy);
    QMetaObject::invokeMethod(copy, "clicked");
    ASSERT_TRUE(settleUntil([&] { return state->busyKey().isEmpty(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), url);
    EXPECT_EQ(state->links().at(0).toMap().value(u"title"_s), u"Dr. Marvenu"_s);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join(u'\n').toStdString();
}

TEST_F(ExportWindow, APublishedBundlesPreviewShowsWhatGoesInAndWhatIsSkipped) {
    ASSERT_NO_FATAL_FAILURE(open("ImportScreen"));
    auto* state = view->rootObject()->findChild<ImportScreenState*>();
    ASSERT_TRUE(state);
    state->chooseFile(zivazivu::testing::ipsFixturePath("Bundle-IPS-examples-Bundle-01.json"));
    ASSERT_TRUE(settleUntil([&] { return state->hasPreview(); }));
    EXPECT_GT(state->selectedCount(), 0);
    shootBothThemes(u"import_preview"_s);
    state->apply();
    ASSERT_TRUE(settleUntil([&] { return state->hasResult(); }));
    shootBothThemes(u"import_result"_s);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join(u'\n').toStdString();
}

} // namespace
