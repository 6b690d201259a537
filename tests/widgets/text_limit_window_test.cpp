// A pasted page in a field of the kit: the field keeps the most the servers
// keep of a line, and says that it is full while it has the focus.
#include "support/scene_window.h"
#include "widgets/text_limits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using zivazivu::TextLimits;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::SceneWindow;

namespace {

const QByteArray kFields = zivazivu::testing::mirroredScene({"Zivazivu.Widgets"}, R"(
    Column {
        x: 20
        y: 20
        spacing: 60
        KitTextField { objectName: "name"; width: 300 }
        KitTextField { objectName: "other"; width: 300 }
    })");

class TextLimitWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    QQuickItem* named(const char* name) const {
        return scene.root()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    bool tipShown() const {
        QObject* tip = scene.root()->findChild<QObject*>(QStringLiteral("lengthLimitTip"));
        return tip && tip->property("visible").toBool();
    }

    SceneWindow scene;
};

TEST_F(TextLimitWindow, APastedPageIsCutToALineAndTheFieldSaysItIsFull) {
    ASSERT_NO_FATAL_FAILURE(scene.open(kFields, {400, 300}));
    QQuickItem* field = named("name");
    ASSERT_TRUE(field);
    field->forceActiveFocus();
    EXPECT_FALSE(tipShown()) << "an empty field says nothing";

    QGuiApplication::clipboard()->setText(QString(10'000, u'x'));
    QTest::keyClick(&scene.view(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->property("length").toInt(), TextLimits::kLine);
    EXPECT_TRUE(scene.settleUntil([&] { return tipShown(); }));

    QTest::keyClick(&scene.view(), Qt::Key_Y);
    EXPECT_EQ(field->property("length").toInt(), TextLimits::kLine) << "a key more adds nothing";

    QTest::keyClick(&scene.view(), Qt::Key_Backspace);
    EXPECT_TRUE(scene.settleUntil([&] { return !tipShown(); })) << "no longer full";
    named("other")->forceActiveFocus();
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
