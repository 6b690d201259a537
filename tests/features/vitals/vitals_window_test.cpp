// The vitals dashboard in a real window against the stand-in's demo family
// on a fixed day, so that its pictures can be kept: today and 30 days, light,
// dark and in Arabic, the period chosen from the keyboard.
#include "features/vitals/vitals_screen_state.h"

#include "l10n/current_locale.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "widgets/health_period.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kVitalsScreen = zivazivu::testing::mirroredScene({"Zivazivu.Features.Vitals"}, R"(
    VitalsScreen { anchors.fill: parent })");

// A Thursday morning in Bucharest (the tests' time zone), the watch last
// synced 18 minutes before.
const QDateTime kVitalsNow(QDate(2026, 12, 10), QTime(8, 0), Qt::UTC);

class VitalsWindow : public zivazivu::testing::FixedDayWindow {
protected:
    VitalsWindow()
        : FixedDayWindow(kVitalsNow) {}

    void open(const char* language, bool rtl) {
        CurrentLocale::set(QLocale(QString::fromLatin1(language)));
        ASSERT_NO_FATAL_FAILURE(scene.open(kVitalsScreen, {1280, 1500}, {{u"rtl"_s, rtl}}));
        ASSERT_TRUE(
            settled([&] { return screen() && screen()->bundle() && !screen()->loading(); }));
    }

    VitalsScreenState* screen() { return scene.root()->findChild<VitalsScreenState*>(); }

    // A chosen period changes the screen at once, then again when its
    // bundle lands.
    [[nodiscard]] bool periodLoaded(const QSignalSpy& changed) {
        return settled([&] { return changed.count() >= 2; });
    }

    // The focusable button of each period pill, in their order.
    std::vector<QQuickItem*> periodButtons() {
        std::vector<QQuickItem*> buttons;
        for (QQuickItem* item : scene.root()->findChildren<QQuickItem*>())
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"PeriodSegment"))
                buttons.push_back(item->childItems().front());
        return buttons;
    }

    void shoot(const char* name) {
        scene.shootAndCompare(QString::fromLatin1(name), u"tests/features/vitals/reference"_s);
    }
};

TEST_F(VitalsWindow, TodayAndThirtyDaysChosenFromTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(open("en", false));
    const std::vector<QQuickItem*> buttons = periodButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(screen()->period(), HealthPeriod::Week);

    buttons[0]->forceActiveFocus();
    QSignalSpy today(screen(), &VitalsScreenState::changed);
    QTest::keyClick(&scene.view(), Qt::Key_Space);
    EXPECT_EQ(screen()->period(), HealthPeriod::Today);
    ASSERT_TRUE(periodLoaded(today));
    shoot("vitals_today");

    QTest::keyClick(&scene.view(), Qt::Key_Tab);
    QTest::keyClick(&scene.view(), Qt::Key_Tab);
    ASSERT_TRUE(buttons[2]->hasActiveFocus()) << "Tab walks the pills in order";
    QSignalSpy month(screen(), &VitalsScreenState::changed);
    QTest::keyClick(&scene.view(), Qt::Key_Return);
    EXPECT_EQ(screen()->period(), HealthPeriod::Month);
    ASSERT_TRUE(periodLoaded(month));
    shoot("vitals_month");
    scene.setDark(true);
    shoot("vitals_month_dark");
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(VitalsWindow, ThirtyDaysInArabicRightToLeft) {
    ASSERT_NO_FATAL_FAILURE(open("ar", true));
    const std::vector<QQuickItem*> buttons = periodButtons();
    ASSERT_EQ(buttons.size(), 3u);
    buttons[2]->forceActiveFocus();
    QSignalSpy month(screen(), &VitalsScreenState::changed);
    QTest::keyClick(&scene.view(), Qt::Key_Enter);
    EXPECT_EQ(screen()->period(), HealthPeriod::Month);
    ASSERT_TRUE(periodLoaded(month));
    shoot("vitals_month_ar");
    EXPECT_EQ(scene.warnings(), "");
}

// The hand entry's fields in either direction: the icon on the start side
// and the unit on the end side, apart; the label stands inside the empty
// field until the field takes the focus, then floats above it, never both.
TEST_F(VitalsWindow, TheHandEntrysFieldsKeepTheirIconAndUnitApartInEitherDirection) {
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        ASSERT_NO_FATAL_FAILURE(open(rtl ? "ar" : "en", rtl));
        QQuickItem* vitals = scene.root()->childItems().front();
        ASSERT_TRUE(QMetaObject::invokeMethod(vitals, "addManual"));
        scene.settle();
        const std::vector<QQuickItem*> fields =
            zivazivu::testing::shownSceneItemsOf(scene.view().contentItem(), "VitalsField");
        ASSERT_EQ(fields.size(), 6u);
        for (QQuickItem* field : fields) {
            SCOPED_TRACE(field->property("unit").toString().toStdString());
            const auto span = [&](const QString& text) {
                for (QQuickItem* child : field->childItems())
                    if (child->property("text").toString() == text)
                        return child->mapRectToScene(
                            QRectF(0, 0, child->implicitWidth(), child->height()));
                return QRectF();
            };
            const QRectF box = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
            const QRectF icon = span(field->property("icon").toString());
            const QRectF unit = span(field->property("unit").toString());
            ASSERT_FALSE(icon.isNull());
            ASSERT_FALSE(unit.isNull());
            EXPECT_EQ(icon.center().x() > box.center().x(), rtl);
            EXPECT_EQ(unit.center().x() > box.center().x(), !rtl);
            EXPECT_FALSE(icon.intersects(unit));
        }
        // The sheet gives the first field the focus: the second waits.
        QQuickItem* second = fields[1];
        EXPECT_EQ(second->property("placeholderText").toString(),
                  second->property("label").toString());
        second->forceActiveFocus();
        scene.settle();
        EXPECT_EQ(second->property("placeholderText").toString(), QString());
        EXPECT_TRUE(
            zivazivu::testing::showsSceneText(second, second->property("label").toString()));
        EXPECT_EQ(scene.warnings(), "");
    }
}

} // namespace
