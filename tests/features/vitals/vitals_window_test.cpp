// The vitals dashboard in a real window against the stand-in's demo family
// on a fixed day, so that its pictures can be kept: today and 30 days, light,
// dark and in Arabic, the period chosen from the keyboard.
#include "features/vitals/vitals_screen_state.h"

#include "core/theme/bundled_fonts.h"
#include "l10n/current_locale.h"
#include "services/standin_round_trip_fixture.h"
#include "support/manual_animation_driver.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/window_screenshot.h"
#include "theme/m_tokens.h"
#include "widgets/health_period.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::ManualClock;
using zivazivu::testing::QmlWarningCatcher;

namespace {

const QByteArray kScreen = R"(
import QtQuick
import Zivazivu.Features.Vitals
import Zivazivu.Theme

Rectangle {
    property bool rtl: false
    color: MTokens.background
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    VitalsScreen { anchors.fill: parent }
}
)";

// A Thursday morning in Bucharest (the tests' time zone), the watch last
// synced 18 minutes before.
const QDateTime kNow(QDate(2026, 12, 10), QTime(8, 0), Qt::UTC);

class VitalsWindow : public zivazivu::testing::StandinRoundTrip {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    VitalsWindow()
        : StandinRoundTrip(kNow) {
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        clock.install();
        loadBundledFonts();
        engine.addImportPath(u"qrc:/"_s);
    }
    ~VitalsWindow() override {
        if (MTokens* theme = tokens())
            theme->setDark(false);
        CurrentLocale::set(QLocale(u"ro"_s));
    }

    MTokens* tokens() {
        return engine.singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    }

    void open(const char* language, bool rtl) {
        CurrentLocale::set(QLocale(QString::fromLatin1(language)));
        view.reset();
        view = std::make_unique<QQuickView>(&engine, nullptr);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(1280, 1500);
        auto* component = new QQmlComponent(&engine, view.get());
        component->setData(kScreen, QUrl(u"qrc:/vitals_window_test.qml"_s));
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        view->setContent(QUrl(), component,
                         component->createWithInitialProperties({{u"rtl"_s, rtl}}));
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        ASSERT_TRUE(
            settled([&] { return screen() && screen()->bundle() && !screen()->loading(); }));
    }

    VitalsScreenState* screen() { return view->rootObject()->findChild<VitalsScreenState*>(); }

    [[nodiscard]] bool settled(const std::function<bool()>& done) {
        const bool ended = QTest::qWaitFor(
            [&] {
                animations.advanceBy(100ms);
                return done();
            },
            10000);
        animations.advanceBy(2s);
        return ended;
    }

    // A chosen period changes the screen at once, then again when its
    // bundle lands.
    [[nodiscard]] bool periodLoaded(const QSignalSpy& changed) {
        return settled([&] { return changed.count() >= 2; });
    }

    // The focusable button of each period pill, in their order.
    std::vector<QQuickItem*> periodButtons() {
        std::vector<QQuickItem*> buttons;
        for (QQuickItem* item : view->rootObject()->findChildren<QQuickItem*>())
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"PeriodSegment"))
                buttons.push_back(item->childItems().front());
        return buttons;
    }

    void shoot(const char* name) {
        zivazivu::testing::shootAndCompare(*view, QString::fromLatin1(name),
                                           u"tests/features/vitals/reference"_s);
    }

    ManualClock clock{kNow};
    QQmlEngine engine;
    QmlWarningCatcher catcher{engine};
    ManualAnimationDriver animations;
    std::unique_ptr<QQuickView> view;
};

TEST_F(VitalsWindow, TodayAndThirtyDaysChosenFromTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(open("en", false));
    const std::vector<QQuickItem*> buttons = periodButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(screen()->period(), HealthPeriod::Week);

    buttons[0]->forceActiveFocus();
    QSignalSpy today(screen(), &VitalsScreenState::changed);
    QTest::keyClick(view.get(), Qt::Key_Space);
    EXPECT_EQ(screen()->period(), HealthPeriod::Today);
    ASSERT_TRUE(periodLoaded(today));
    shoot("vitals_today");

    QTest::keyClick(view.get(), Qt::Key_Tab);
    QTest::keyClick(view.get(), Qt::Key_Tab);
    ASSERT_TRUE(buttons[2]->hasActiveFocus()) << "Tab walks the pills in order";
    QSignalSpy month(screen(), &VitalsScreenState::changed);
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(screen()->period(), HealthPeriod::Month);
    ASSERT_TRUE(periodLoaded(month));
    shoot("vitals_month");
    tokens()->setDark(true);
    animations.advanceBy(1s);
    shoot("vitals_month_dark");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(VitalsWindow, ThirtyDaysInArabicRightToLeft) {
    ASSERT_NO_FATAL_FAILURE(open("ar", true));
    const std::vector<QQuickItem*> buttons = periodButtons();
    ASSERT_EQ(buttons.size(), 3u);
    buttons[2]->forceActiveFocus();
    QSignalSpy month(screen(), &VitalsScreenState::changed);
    QTest::keyClick(view.get(), Qt::Key_Enter);
    EXPECT_EQ(screen()->period(), HealthPeriod::Month);
    ASSERT_TRUE(periodLoaded(month));
    shoot("vitals_month_ar");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

} // namespace
