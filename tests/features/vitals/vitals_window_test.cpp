// The vitals dashboard in a real window against the stand-in's demo family
// on a fixed day, so that its pictures can be kept: today and 30 days, light,
// dark and in Arabic, the period chosen from the keyboard; the floating add
// button covers no text wherever the page is scrolled.
#include "features/vitals/vitals_screen_state.h"

#include "l10n/current_locale.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "widgets/health_period.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

    void open(const char* language, bool rtl, QSize size = {1280, 1500}) {
        CurrentLocale::set(QLocale(QString::fromLatin1(language)));
        ASSERT_NO_FATAL_FAILURE(scene.open(kVitalsScreen, size, {{u"rtl"_s, rtl}}));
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

// The shown texts at or below `item`, each as the box its letters take in
// the window.
void collectTextBoxes(QQuickItem* item, std::vector<QRectF>& boxes) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        const qreal inked = std::min(item->width(), item->property("contentWidth").toReal());
        const int alignment = item->property("effectiveHorizontalAlignment").toInt();
        const qreal start = alignment & Qt::AlignRight     ? item->width() - inked
                            : alignment & Qt::AlignHCenter ? (item->width() - inked) / 2
                                                           : 0;
        boxes.push_back(item->mapRectToScene(QRectF(start, 0, inked, item->height())));
    }
    for (QQuickItem* child : item->childItems())
        collectTextBoxes(child, boxes);
}

// The list scrolled to its middle and to its end, in a window narrower than
// the list's widest and in both directions: text in the button's band of the
// window stands beside the button, none under it.
TEST_F(VitalsWindow, TheAddButtonCoversNoTextWhereverThePageIsScrolled) {
    const struct {
        const char* language;
        bool rtl;
        QSize window;
    } cases[] = {
        {"ro", false, {1280, 700}},
        {"ar", true, {1280, 700}},
        {"en", false, {860, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language + std::string(" ") + std::to_string(c.window.width()));
        ASSERT_NO_FATAL_FAILURE(open(c.language, c.rtl, c.window));
        const std::vector<QQuickItem*> fabs =
            zivazivu::testing::shownSceneItemsOf(scene.view().contentItem(), "AddFab");
        const std::vector<QQuickItem*> scaffolds = zivazivu::testing::shownSceneItemsOf(
            scene.view().contentItem(), "HealthScreenScaffold");
        ASSERT_EQ(fabs.size(), 1u);
        ASSERT_EQ(scaffolds.size(), 1u);
        QQuickItem* list = scaffolds[0]->childItems().value(0);
        ASSERT_TRUE(list && list->inherits("QQuickFlickable"));
        const QRectF fab =
            fabs[0]->mapRectToScene(QRectF(0, 0, fabs[0]->width(), fabs[0]->height()));
        const qreal end = list->property("contentHeight").toReal() - list->height();
        ASSERT_GT(end, 0) << "the page scrolls";
        // From an eighth of the way down to the end, the middle among them;
        // at the end the room kept below the last item stands by the button.
        int beside = 0;
        for (int eighth = 1; eighth <= 8; ++eighth) {
            SCOPED_TRACE(std::to_string(eighth) + "/8 of the way down");
            list->setProperty("contentY", end * eighth / 8);
            scene.settle();
            std::vector<QRectF> texts;
            collectTextBoxes(list, texts);
            const QRectF band(0, fab.top(), c.window.width(), fab.height());
            for (const QRectF& text : texts) {
                if (!text.intersects(band))
                    continue;
                ++beside;
                EXPECT_FALSE(text.intersects(fab))
                    << "text at " << text.x() << "," << text.y() << " under the button";
            }
        }
        EXPECT_GT(beside, 0) << "some text passes the button's height";
    }
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
