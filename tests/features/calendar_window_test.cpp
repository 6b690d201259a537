// The medical calendar in a real window against the stand-in's demo family
// on a fixed day, so that its pictures can be kept: the phone, tablet and
// desktop layouts, light and dark, and the event editor.
#include "features/calendar/calendar_page_state.h"

#include "core/theme/bundled_fonts.h"
#include "l10n/current_locale.h"
#include "services/standin_round_trip_fixture.h"
#include "support/manual_animation_driver.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/window_screenshot.h"
#include "theme/m_tokens.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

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
import Zivazivu.Features.Calendar
import Zivazivu.Theme

Rectangle {
    color: MTokens.background
    CalendarPage { anchors.fill: parent }
}
)";

// A Thursday morning in Bucharest (the tests' time zone).
const QDateTime kNow(QDate(2026, 12, 10), QTime(8, 0), Qt::UTC);

class CalendarWindow : public zivazivu::testing::StandinRoundTrip {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    CalendarWindow()
        : StandinRoundTrip(kNow) {
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        clock.install();
        CurrentLocale::set(QLocale(u"en"_s));
        loadBundledFonts();
        engine.addImportPath(u"qrc:/"_s);
    }
    ~CalendarWindow() override {
        if (MTokens* theme = tokens())
            theme->setDark(false);
        CurrentLocale::set(QLocale(u"ro"_s));
    }

    MTokens* tokens() {
        return engine.singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    }

    void open(int width) {
        view.reset();
        view = std::make_unique<QQuickView>(&engine, nullptr);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(width, 1000);
        auto* component = new QQmlComponent(&engine, view.get());
        component->setData(kScreen, QUrl(u"qrc:/calendar_window_test.qml"_s));
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        view->setContent(QUrl(), component, component->create());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                animations.advanceBy(100ms);
                const CalendarPageState* state = page();
                return state && !state->initialLoading() && !state->loading();
            },
            10000));
        animations.advanceBy(2s);
    }

    CalendarPageState* page() { return view->rootObject()->findChild<CalendarPageState*>(); }

    void shoot(const QString& name) {
        zivazivu::testing::shootAndCompare(*view, name, u"tests/features/calendar/reference"_s);
    }

    ManualClock clock{kNow};
    QQmlEngine engine;
    QmlWarningCatcher catcher{engine};
    ManualAnimationDriver animations;
    std::unique_ptr<QQuickView> view;
};

TEST_F(CalendarWindow, PhoneTabletAndDesktopLightAndDark) {
    for (const int width : {767, 1000, 1400}) {
        SCOPED_TRACE(width);
        ASSERT_NO_FATAL_FAILURE(open(width));
        EXPECT_EQ(page()->errorText(), QString());
        EXPECT_FALSE(page()->upcoming().isEmpty()) << "the family's coming appointments";
        shoot(u"calendar_%1"_s.arg(width));
        tokens()->setDark(true);
        animations.advanceBy(1s);
        shoot(u"calendar_%1_dark"_s.arg(width));
        tokens()->setDark(false);
    }
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(CalendarWindow, TheEventEditorForANewEvent) {
    ASSERT_NO_FATAL_FAILURE(open(1400));
    QQuickItem* calendar = view->rootObject()->childItems().front();
    ASSERT_TRUE(QMetaObject::invokeMethod(
        calendar, "add", Q_ARG(QVariant, QDateTime(QDate(2026, 12, 14), QTime(10, 0)))));
    animations.advanceBy(1s);
    shoot(u"calendar_editor"_s);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

} // namespace
