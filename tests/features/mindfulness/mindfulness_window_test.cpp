// The mindfulness screen in a real window against the stand-in's demo family
// on a fixed day, so that its pictures can be kept: the check-in card, the
// mood dots, the notes by day and the sessions, light and dark.
#include "features/mindfulness/mindfulness_screen_state.h"

#include "l10n/current_locale.h"
#include "support/standin_window.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kMindfulnessScreen =
    zivazivu::testing::mirroredScene({"Zivazivu.Features.Mindfulness"}, R"(
    MindfulnessScreen { anchors.fill: parent })");

// A Thursday evening in Bucharest (the tests' time zone).
const QDateTime kMindfulnessNow(QDate(2026, 12, 10), QTime(18, 0), Qt::UTC);

class MindfulnessWindow : public zivazivu::testing::FixedDayWindow {
protected:
    MindfulnessWindow()
        : FixedDayWindow(kMindfulnessNow) {}

    MindfulnessScreenState* screen() { return scene.root()->findChild<MindfulnessScreenState*>(); }
};

TEST_F(MindfulnessWindow, TheWeekOfNotesAndSessionsLightAndDark) {
    CurrentLocale::set(QLocale(u"en"_s));
    ASSERT_NO_FATAL_FAILURE(scene.open(kMindfulnessScreen, {1280, 1200}));
    ASSERT_TRUE(scene.settleUntil([&] {
        return screen() && !screen()->loading() && !screen()->dots().isEmpty() &&
               !screen()->days().isEmpty();
    }));
    scene.settle(2s);
    scene.shootAndCompare(u"mindfulness_screen"_s, u"tests/features/mindfulness/reference"_s);
    scene.setDark(true);
    scene.shootAndCompare(u"mindfulness_screen_dark"_s, u"tests/features/mindfulness/reference"_s);
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
