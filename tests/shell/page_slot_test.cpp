#include "qml_plugins.h"

#include "support/qml_warning_catcher.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

using zivazivu::testing::QmlWarningCatcher;

namespace {

TEST(PageSlot, PausesThePagesAnimationsWhileOffStage) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Zivazivu.Mobile
        PageSlot {
            property alias spin: spin
            Item {
                NumberAnimation on rotation {
                    id: spin
                    from: 0; to: 360; duration: 1000; loops: Animation.Infinite
                }
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> slot(component.create());
    ASSERT_TRUE(slot) << component.errorString().toStdString();
    auto* spin = slot->property("spin").value<QObject*>();
    ASSERT_TRUE(spin->property("running").toBool());
    slot->setProperty("visible", false);
    EXPECT_TRUE(spin->property("paused").toBool());
    slot->setProperty("visible", true);
    EXPECT_FALSE(spin->property("paused").toBool());
    EXPECT_TRUE(spin->property("running").toBool());
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

} // namespace
