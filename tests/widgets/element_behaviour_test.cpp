// What the shared elements do when tapped: run on a real (offscreen) window
// so that presses go through the scene.
#include "qml_plugins.h"

#include "support/qml_warning_catcher.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using zivazivu::testing::QmlWarningCatcher;

namespace {

// Loads `body` inside an Item that counts `root.taps`, shows it and taps the
// centre of the element with objectName "target"; returns the count.
int tapsAfterTap(const QByteArray& body) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlWarningCatcher catcher(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Zivazivu.Widgets\n"
                      "Item { id: root; width: 400; height: 300; property int taps: 0\n" +
                          body + "\n}",
                      QUrl(QStringLiteral("qrc:/behaviour.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    auto* root = qobject_cast<QQuickItem*>(object.get());
    if (!root)
        return -1;
    QQuickWindow window;
    window.resize(400, 300);
    root->setParentItem(window.contentItem());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* target = root->findChild<QQuickItem*>(QStringLiteral("target"));
    EXPECT_TRUE(target);
    if (!target)
        return -1;
    const QPoint centre =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
    return root->property("taps").toInt();
}

TEST(KitButtonTaps, AnActiveButtonReportsItsClick) {
    EXPECT_EQ(tapsAfterTap("KitButton { objectName: 'target'; label: 'A'; "
                           "onClicked: root.taps++ }"),
              1);
}

TEST(KitButtonTaps, APrimaryButtonWithoutActionTakesNoTaps) {
    EXPECT_EQ(tapsAfterTap("KitButton { objectName: 'target'; label: 'A'; actionable: false; "
                           "onClicked: root.taps++ }"),
              0);
}

TEST(KitButtonTaps, TheDisabledVariantTakesNoTapsEvenWithAnAction) {
    EXPECT_EQ(tapsAfterTap("KitButton { objectName: 'target'; label: 'A'; "
                           "variant: KitButtonVariant.Disabled; onClicked: root.taps++ }"),
              0);
}

TEST(KitPillTaps, AnUnavailablePillReportsNothing) {
    EXPECT_EQ(tapsAfterTap("KitPill { objectName: 'target'; label: 'A'; "
                           "pillState: KitPillState.Unavailable; onClicked: root.taps++ }"),
              0);
    EXPECT_EQ(tapsAfterTap("KitPill { objectName: 'target'; label: 'A'; "
                           "onClicked: root.taps++ }"),
              1);
}

TEST(PeriodSelectorTaps, TheCurrentSegmentStillReportsItsPeriod) {
    EXPECT_EQ(tapsAfterTap("PeriodSelector { id: selector; period: HealthPeriod.Today; "
                           "todayLabel: 'Azi'; onChanged: (period) => root.taps += period + 1; "
                           "Component.onCompleted: selector.children[0].objectName = 'target' }"),
              1);
}

TEST(MCardTaps, OnlyAnActionableCardReportsTaps) {
    EXPECT_EQ(tapsAfterTap("MCard { objectName: 'target'; width: 200; height: 100; "
                           "onTapped: root.taps++ }"),
              0);
    EXPECT_EQ(tapsAfterTap("MCard { objectName: 'target'; width: 200; height: 100; "
                           "actionable: true; onTapped: root.taps++ }"),
              1);
}

TEST(KitEmptyStateButton, ShowsOnlyWithBothLabelAndAction) {
    EXPECT_EQ(tapsAfterTap("KitEmptyState { objectName: 'target'; width: 300; message: 'x'; "
                           "actionLabel: 'Adaugă'; "
                           "Component.onCompleted: root.taps = children[0].children[2].visible }"),
              0);
    EXPECT_EQ(tapsAfterTap("KitEmptyState { objectName: 'target'; width: 300; message: 'x'; "
                           "actionLabel: 'Adaugă'; actionable: true; "
                           "Component.onCompleted: root.taps = children[0].children[2].visible }"),
              1);
}

} // namespace
