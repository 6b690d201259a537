// The application's notice in a real window: shown over an open dialog, not
// under the dialog's dimmer.
#include "qml_plugins.h"
#include "state/app_notice.h"

#include "support/manual_animation_driver.h"
#include "support/qml_warning_catcher.h"
#include "support/scene_items.h"
#include "support/window_screenshot.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::captureWindow;
using zivazivu::testing::findSceneItem;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::QmlWarningCatcher;

namespace {

class SnackBarWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }
    ManualAnimationDriver animations;
};

TEST_F(SnackBarWindow, ANoticeShowsOverAnOpenDialog) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine);
    // The popup is modal and as large as the window, so its white background and its dimmer cover
    // the whole scene; a notice drawn beneath them could not show its own colour at any point.
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport Zivazivu.Pages\n"
                      "Item {\n"
                      "  width: 480; height: 360\n"
                      "  Popup { modal: true; visible: true; width: 480; height: 360\n"
                      "          background: Rectangle { color: \"white\" } }\n"
                      "  AppSnackBar {}\n"
                      "}",
                      QUrl(QStringLiteral("qrc:/snack_bar_scene.qml")));
    // Declared before the scene object, so the object is destroyed first, while window, component
    // and engine still exist.
    QQuickWindow window;
    window.resize(480, 360);
    // Made before it has a window, as the application makes its root.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* root = qobject_cast<QQuickItem*>(object.get());
    ASSERT_TRUE(root);
    // Sets the visual parent only; the unique_ptr goes on owning the root.
    root->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    AppNotice::instance().show(QStringLiteral("Adăugat în calendar: Ecografie"));
    animations.advanceBy(100ms);
    QQuickItem* bar = findSceneItem(window, QStringLiteral("snackBar"));
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->isVisible());
    // Four pixels in from the left edge at half height: on the bar's fill, away from its corners
    // and before its words.
    const QPoint edge = bar->mapToScene(QPointF(4, bar->height() / 2)).toPoint();
    // The comparison is exact, so a dimmer over the bar shows up: half-transparent black would
    // turn 0x32 (50) into about 25.
    EXPECT_EQ(captureWindow(window).pixelColor(edge), QColor(0x32, 0x32, 0x32))
        << "the notice's own fill, undimmed";
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

} // namespace
