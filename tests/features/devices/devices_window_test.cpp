// The devices screen in a real window against the stand-in's demo family on
// a fixed day, so that its pictures can be kept: the count rows, and a
// group's list opened and left from the keyboard, light and dark.
#include "features/devices/devices_screen_state.h"
#include "features/devices/imported_list_screen_state.h"

#include "l10n/current_locale.h"
#include "support/standin_window.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kDevicesScreen =
    zivazivu::testing::mirroredScene({"QtQuick.Controls", "Zivazivu.Features.Devices"}, R"(
    StackView {
        objectName: "stack"
        anchors.fill: parent
        initialItem: DevicesScreen {}
    })");

// A Thursday morning in Bucharest (the tests' time zone), the phone last
// synced 18 minutes before.
const QDateTime kDevicesNow(QDate(2026, 12, 10), QTime(8, 0), Qt::UTC);

class DevicesWindow : public zivazivu::testing::FixedDayWindow {
protected:
    DevicesWindow()
        : FixedDayWindow(kDevicesNow) {}

    void open() {
        CurrentLocale::set(QLocale(u"en"_s));
        ASSERT_NO_FATAL_FAILURE(scene.open(kDevicesScreen, {1280, 1000}));
        ASSERT_TRUE(settled([&] { return screen() && screen()->status().has_value(); }));
    }

    DevicesScreenState* screen() { return scene.root()->findChild<DevicesScreenState*>(); }
    QQuickItem* stack() { return scene.root()->findChild<QQuickItem*>(u"stack"_s); }
    int depth() { return stack()->property("depth").toInt(); }
    // Repeated rows hang in the item tree only, not among QObject children.
    static QQuickItem* itemNamed(QQuickItem* from, const QString& name) {
        if (from->objectName() == name)
            return from;
        for (QQuickItem* child : from->childItems())
            if (QQuickItem* found = itemNamed(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* row(const char* group) {
        return itemNamed(scene.root(), u"countRow_"_s + QLatin1String(group));
    }
    ImportedListScreenState* list() { return scene.root()->findChild<ImportedListScreenState*>(); }

    void shoot(const char* name) {
        scene.shootAndCompare(QString::fromLatin1(name), u"tests/features/devices/reference"_s);
    }
};

TEST_F(DevicesWindow, EveryGroupButTheProfileHasARow) {
    ASSERT_NO_FATAL_FAILURE(open());
    for (const char* group : {"heart", "respiratory", "vitals", "body", "sleep", "activity",
                              "nutrition", "cycle", "other"})
        EXPECT_NE(row(group), nullptr) << group;
    EXPECT_EQ(row("profile"), nullptr);
    EXPECT_EQ(scene.warnings(), "");
}

// The cards fill the scaffold's column one under the other, the groups in
// their order, rather than lying on each other at the column's top.
TEST_F(DevicesWindow, TheStatusTheHintAndTheGroupsStackDownTheFullColumn) {
    ASSERT_NO_FATAL_FAILURE(open());
    QQuickItem* status = itemNamed(scene.root(), u"statusCard"_s);
    QQuickItem* hint = itemNamed(scene.root(), u"hintCard"_s);
    QQuickItem* counts = itemNamed(scene.root(), u"countsCard"_s);
    ASSERT_TRUE(status && hint && counts);
    ASSERT_TRUE(status->isVisible() && hint->isVisible() && counts->isVisible());

    const auto top = [](QQuickItem* item) { return item->mapToScene({0, 0}).y(); };
    const auto bottom = [&](QQuickItem* item) { return top(item) + item->height(); };
    // The cards land with the status; the column places them at its next
    // polish, which a column of no width never has.
    ASSERT_TRUE(
        settled([&] { return bottom(status) <= top(hint) && bottom(hint) <= top(counts); }));

    // The column is the window less its margins, at most 1,180 px.
    const qreal column = std::min(scene.root()->width() - 68, 1180.0);
    for (QQuickItem* card : {status, hint, counts}) {
        EXPECT_DOUBLE_EQ(card->width(), column) << card->objectName().toStdString();
        EXPECT_GT(card->height(), 40) << card->objectName().toStdString();
    }
    EXPECT_DOUBLE_EQ(status->mapToScene({0, 0}).x(), (scene.root()->width() - column) / 2);
    EXPECT_GT(top(status), 0);
    EXPECT_LE(bottom(status), top(hint));
    EXPECT_LE(bottom(hint), top(counts));

    qreal previous = top(counts);
    for (const char* group : {"heart", "respiratory", "vitals", "body", "sleep", "activity",
                              "nutrition", "cycle", "other"}) {
        QQuickItem* line = row(group);
        ASSERT_NE(line, nullptr) << group;
        EXPECT_GT(top(line), previous) << group;
        EXPECT_LE(bottom(line), bottom(counts)) << group;
        previous = top(line);
    }
    shoot("devices_screen");
    scene.setDark(true);
    shoot("devices_screen_dark");
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(DevicesWindow, AnEmptyGroupOpensFromTheKeyboardAndEscapeLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    row("heart")->forceActiveFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&scene.view(), Qt::Key_Tab);
    ASSERT_TRUE(row("sleep")->hasActiveFocus()) << "Tab walks the rows in order";
    QTest::keyClick(&scene.view(), Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return depth() == 2 && list() && list()->loaded(); }));
    EXPECT_EQ(list()->group(), u"sleep"_s);
    EXPECT_TRUE(list()->empty());
    shoot("devices_sleep");

    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    ASSERT_TRUE(settled([&] { return depth() == 1; }));
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(DevicesWindow, AGroupsRecordsAndDaysOpenWithSpace) {
    ASSERT_NO_FATAL_FAILURE(open());
    row("respiratory")->forceActiveFocus();
    QTest::keyClick(&scene.view(), Qt::Key_Space);
    ASSERT_TRUE(settled([&] { return depth() == 2 && list() && list()->loaded(); }));
    EXPECT_FALSE(list()->records().isEmpty());
    EXPECT_FALSE(list()->aggregates().isEmpty());
    shoot("devices_respiratory");
    scene.setDark(true);
    shoot("devices_respiratory_dark");
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
