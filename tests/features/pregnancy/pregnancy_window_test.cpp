// The pregnancy companion in a real window against the stand-in's demo
// family on a fixed day: the conditions list opens it as a page pushed on
// the page stack, which the back button and Escape leave; the home panel
// opens it as a card. Pictures of both at week 24 in English and Romanian,
// light and dark, and of the start picker of a pregnancy without dates.
#include "features/pregnancy/pregnancy_screen_state.h"

#include "l10n/current_locale.h"
#include "services/conditions_api.h"
#include "state/pregnancy_requests.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kPregnancyScreen =
    zivazivu::testing::mirroredScene({"QtQuick.Controls", "Zivazivu.Features.Pregnancy"}, R"(
    StackView {
        objectName: "stack"
        anchors.fill: parent
        initialItem: Item {
            PregnancyHost {}
        }
    })");

// A Thursday morning in Bucharest (the tests' time zone): the account
// holder's last period began 163 days before, in week 24.
const QDateTime kPregnancyNow(QDate(2026, 12, 10), QTime(8, 0), Qt::UTC);

class PregnancyWindow : public zivazivu::testing::FixedDayWindow {
protected:
    PregnancyWindow()
        : FixedDayWindow(kPregnancyNow) {}

    void open(const char* language) {
        CurrentLocale::set(QLocale(QString::fromLatin1(language)));
        ASSERT_NO_FATAL_FAILURE(scene.open(kPregnancyScreen, {1280, 1000}));
    }

    // The person's pregnancy as the conditions views hand it over.
    static QVariant pregnancy() {
        for (const ConditionEntry& entry : zivazivu::testing::syncWait(ConditionsApi::list()))
            if (entry.kind == u"pregnancy"_s)
                return QVariant::fromValue(entry);
        return {};
    }

    // The companion's state, in the page or in the card on the overlay.
    PregnancyScreenState* companion() {
        return scene.view().contentItem()->findChild<PregnancyScreenState*>();
    }
    QQuickItem* stack() { return scene.root()->findChild<QQuickItem*>(u"stack"_s); }
    int depth() { return stack()->property("depth").toInt(); }
    QObject* card() {
        for (QObject* popup : scene.view().contentItem()->findChildren<QObject*>())
            if (QByteArray(popup->metaObject()->className()).startsWith("PregnancyScreen_"))
                return popup;
        return nullptr;
    }
    QQuickItem* named(const char* name) {
        return zivazivu::testing::findSceneItem(scene.view(), QString::fromLatin1(name));
    }

    // The page on top of the stack, its overview loaded.
    void openPage(const QVariant& entry) {
        ASSERT_TRUE(entry.isValid());
        PregnancyRequests::instance().openPregnancy(entry, false);
        ASSERT_TRUE(settled([&] { return depth() == 2 && companion() && companion()->loaded(); }));
    }

    // The page's back button is drawn in the pregnancy's gradient.
    void expectTheBackButtonInTheGradient() {
        QQuickItem* back = named("pregnancyBack");
        ASSERT_NE(back, nullptr);
        const QList<QColor> expected = companion()->colors();
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(back->property("colors").value<QList<QColor>>(), expected);
    }

    void shoot(const QString& name) {
        scene.shootAndCompare(name, u"tests/features/pregnancy/reference"_s);
    }
};

TEST_F(PregnancyWindow, TheConditionsListOpensThePageWhichEscapeLeaves) {
    ASSERT_NO_FATAL_FAILURE(open("en"));
    ASSERT_NO_FATAL_FAILURE(openPage(pregnancy()));
    EXPECT_EQ(companion()->currentWeek(), 24);
    EXPECT_TRUE(companion()->hasInfo());
    EXPECT_EQ(card(), nullptr) << "a page, no dialog card";
    QQuickItem* back = named("pregnancyBack");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    expectTheBackButtonInTheGradient();

    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    ASSERT_TRUE(settled([&] { return depth() == 1; }));
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(PregnancyWindow, ThePagesBackButtonReturnsFromTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(open("en"));
    ASSERT_NO_FATAL_FAILURE(openPage(pregnancy()));
    QQuickItem* back = named("pregnancyBack");
    ASSERT_NE(back, nullptr);
    QQuickItem* button = nullptr;
    for (QQuickItem* child : back->childItems())
        if (child->inherits("QQuickAbstractButton"))
            button = child;
    ASSERT_NE(button, nullptr);
    button->forceActiveFocus();
    QTest::keyClick(&scene.view(), Qt::Key_Space);
    ASSERT_TRUE(settled([&] { return depth() == 1; }));
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(PregnancyWindow, TheHomePanelOpensTheCardAndPushesNoPage) {
    ASSERT_NO_FATAL_FAILURE(open("en"));
    PregnancyRequests::instance().openPregnancy(pregnancy());
    ASSERT_TRUE(settled(
        [&] { return card() && card()->property("opened").toBool() && companion()->loaded(); }));
    EXPECT_EQ(depth(), 1) << "a card pushes no page";
    EXPECT_EQ(companion()->currentWeek(), 24);

    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(PregnancyWindow, CardAndPageAtWeek24InEnglishAndRomanianLightAndDark) {
    for (const char* language : {"en", "ro"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(open(language));
        const QVariant entry = pregnancy();
        const QString suffix = u"_"_s + QLatin1String(language);

        PregnancyRequests::instance().openPregnancy(entry);
        ASSERT_TRUE(settled([&] {
            return card() && card()->property("opened").toBool() && companion()->loaded();
        }));
        shoot(u"pregnancy_card"_s + suffix);
        scene.setDark(true);
        shoot(u"pregnancy_card_dark"_s + suffix);
        scene.setDark(false);
        QMetaObject::invokeMethod(card(), "close");
        ASSERT_TRUE(settled([&] { return !card()->property("visible").toBool(); }));

        ASSERT_NO_FATAL_FAILURE(openPage(entry));
        shoot(u"pregnancy_page"_s + suffix);
        scene.setDark(true);
        shoot(u"pregnancy_page_dark"_s + suffix);
        scene.setDark(false);
        EXPECT_EQ(scene.warnings(), "");
    }
}

TEST_F(PregnancyWindow, APregnancyWithoutDatesShowsTheStartPicker) {
    signInAs("demo3@zivazivu.test");
    actAs(301);
    ASSERT_NO_FATAL_FAILURE(open("en"));
    ASSERT_NO_FATAL_FAILURE(openPage(pregnancy()));
    EXPECT_FALSE(companion()->hasInfo());
    expectTheBackButtonInTheGradient();
    shoot(u"pregnancy_start"_s);
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
