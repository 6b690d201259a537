// The medications screen in a real window against the stand-in's demo family
// on a fixed morning, so that its pictures can be kept: the three tabs light
// and dark, in Arabic, a narrow window, the detail, add menu and add sheets,
// and the home page's panel.
#include "features/medications/medications_home_model.h"
#include "features/medications/medications_screen_state.h"

#include "l10n/current_locale.h"
#include "services/history_api.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"

#include <QQuickItem>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kMedicationsScreen =
    zivazivu::testing::mirroredScene({"Zivazivu.Features.Medications"}, R"(
    MedicationsScreen { objectName: "screen"; anchors.fill: parent })");

// A Thursday, 10:00 in Bucharest: the morning doses are due, the evening's
// still to come.
const QDateTime kMedicationsNow(QDate(2026, 12, 10), QTime(8, 0), Qt::UTC);

class MedicationsWindow : public zivazivu::testing::FixedDayWindow {
protected:
    MedicationsWindow()
        : FixedDayWindow(kMedicationsNow) {}

    void open(QSize size, bool rtl = false) {
        ASSERT_NO_FATAL_FAILURE(scene.open(kMedicationsScreen, size, {{u"rtl"_s, rtl}}));
        ASSERT_TRUE(settled([&] { return meds() && meds()->loaded() && !meds()->loading(); }));
    }

    MedicationsScreenState* meds() { return scene.root()->findChild<MedicationsScreenState*>(); }
    QQuickItem* screen() { return scene.root()->findChild<QQuickItem*>(u"screen"_s); }

    // The sheet made from the QML type `type`, once it has been opened.
    QObject* sheet(const char* type) {
        for (QObject* object : scene.root()->findChildren<QObject*>())
            if (QString::fromLatin1(object->metaObject()->className())
                    .startsWith(QLatin1String(type)))
                return object;
        return nullptr;
    }

    // Escape, as a person presses it in the active window.
    void escape() {
        scene.view().requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&scene.view()));
        QTest::keyClick(&scene.view(), Qt::Key_Escape);
        scene.settle(2s);
    }

    void shoot(const QString& name) {
        scene.shootAndCompare(name, u"tests/features/medications/reference"_s);
    }
};

TEST_F(MedicationsWindow, TheThreeTabsLightAndDark) {
    ASSERT_NO_FATAL_FAILURE(open({1280, 1100}));
    ASSERT_FALSE(meds()->current().isEmpty()) << "the demo person takes medicines";
    const QString tabs[] = {u"boxes"_s, u"programme"_s, u"history"_s};
    for (const bool dark : {false, true}) {
        scene.setDark(dark);
        for (int tab = 0; tab < 3; ++tab) {
            meds()->setTab(tab);
            scene.settle(1s);
            shoot(u"medications_%1%2"_s.arg(tabs[tab], dark ? u"_dark"_s : QString()));
        }
    }
    EXPECT_EQ(scene.warnings(), "");
}

// Elena is looked after by Ana and Mihai: the dose he gave this morning
// carries his name.
TEST_F(MedicationsWindow, ADoseTheOtherCarerGaveNamesHim) {
    ASSERT_NO_FATAL_FAILURE(open({1280, 1100}));
    meds()->selectProfile(103);
    ASSERT_TRUE(settled([&] {
        const QVariantList current = meds()->current();
        return !meds()->loading() && !current.isEmpty() &&
               current.constFirst().toMap().value(u"name"_s) != u"Levotiroxină"_s;
    }));
    QStringList labels;
    for (const QVariant& medication : meds()->scheduled())
        for (const QVariant& dose : medication.toMap().value(u"doses"_s).toList())
            labels.append(dose.toMap().value(u"label"_s).toString());
    EXPECT_TRUE(labels.contains(u"Luat azi · Mihai"_s)) << labels.join(u", "_s).toStdString();
    meds()->setTab(1);
    scene.settle(1s);
    shoot(u"medications_programme_elena"_s);
    EXPECT_EQ(scene.warnings(), "");
}

// The shell keeps the page while another is shown; back on it, a dose
// taken on the home meanwhile counts as taken.
TEST_F(MedicationsWindow, BackOnThePageADoseTakenElsewhereShows) {
    ASSERT_NO_FATAL_FAILURE(open({1280, 1100}));
    const QVariantList current = meds()->current();
    ASSERT_FALSE(current.isEmpty());
    screen()->setEnabled(false);
    const MedicationIntakeEntry added = zivazivu::testing::syncWait(HistoryApi::markMedicationTaken(
        current.constFirst().toMap().value(u"id"_s).toLongLong(), 1));
    screen()->setEnabled(true);
    EXPECT_TRUE(settled([&] {
        const std::vector<MedicationIntakeEntry>& intakes = meds()->intakes();
        return std::any_of(intakes.begin(), intakes.end(),
                           [&](const MedicationIntakeEntry& i) { return i.id == added.id; });
    }));
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(MedicationsWindow, InArabicTheScreenIsMirrored) {
    CurrentLocale::set(QLocale(u"ar"_s));
    ASSERT_NO_FATAL_FAILURE(open({1280, 1100}, true));
    // A medicine's name, strength and schedule are the server's Latin words:
    // they stand at the start, on the right, as the card does. The box's
    // picture prints them as a box does.
    int latin = 0;
    for (QQuickItem* text : zivazivu::testing::shownSceneItemsOf(screen(), "QQuickText")) {
        const QString words = text->property("text").toString();
        if (zivazivu::testing::sceneAncestorOf(text, "MedBox") ||
            !(words == u"Levotiroxină"_s || words == u"75 mcg"_s ||
              words.startsWith(u"la nevoie"_s)))
            continue;
        ++latin;
        EXPECT_EQ(text->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight))
            << words.toStdString();
    }
    EXPECT_GE(latin, 4) << "the name, the strength, the schedule and today's row";
    shoot(u"medications_boxes_ar"_s);
    meds()->setTab(1);
    scene.settle(1s);
    shoot(u"medications_programme_ar"_s);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(MedicationsWindow, TheHomePanelLightDarkAndRightToLeft) {
    const QByteArray panel = zivazivu::testing::mirroredScene({"Zivazivu.Features.Medications"}, R"(
    MedicationsHomeModel { id: model; Component.onCompleted: load() }
    MedicationsHomePanel { x: 20; y: 20; width: parent.width - 40; home: model })");
    for (const bool rtl : {false, true}) {
        CurrentLocale::set(QLocale(rtl ? u"ar"_s : u"ro"_s));
        ASSERT_NO_FATAL_FAILURE(scene.open(panel, {420, 520}, {{u"rtl"_s, rtl}}));
        auto* model = scene.root()->findChild<MedicationsHomeModel*>();
        ASSERT_TRUE(model);
        ASSERT_TRUE(settled([&] { return model->loaded(); }));
        ASSERT_FALSE(model->cells().isEmpty());
        if (rtl) {
            shoot(u"medications_home_panel_ar"_s);
        } else {
            shoot(u"medications_home_panel"_s);
            scene.setDark(true);
            shoot(u"medications_home_panel_dark"_s);
            scene.setDark(false);
        }
        EXPECT_EQ(scene.warnings(), "");
        scene.close();
    }
}

TEST_F(MedicationsWindow, ANarrowWindowStacksTheSidePanels) {
    ASSERT_NO_FATAL_FAILURE(open({720, 1400}));
    shoot(u"medications_narrow"_s);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(MedicationsWindow, TheDetailAddMenuAndAddSheets) {
    ASSERT_NO_FATAL_FAILURE(open({1280, 1000}));
    const QVariantMap first = meds()->current().constFirst().toMap();
    ASSERT_TRUE(QMetaObject::invokeMethod(screen(), "openDetail",
                                          Q_ARG(int, first.value(u"id"_s).toInt())));
    scene.settle(2s);
    shoot(u"medications_detail"_s);
    ASSERT_TRUE(sheet("MedicationDetailSheet"));
    escape();
    EXPECT_FALSE(sheet("MedicationDetailSheet")->property("visible").toBool());

    ASSERT_TRUE(QMetaObject::invokeMethod(screen(), "openAddMenu"));
    scene.settle(2s);
    shoot(u"medications_add_menu"_s);
    escape();
    EXPECT_FALSE(sheet("MedAddMenu")->property("visible").toBool());

    ASSERT_TRUE(QMetaObject::invokeMethod(screen(), "choose", Q_ARG(QString, u"manual"_s)));
    // The person's conditions arrive after the sheet opens.
    ASSERT_TRUE(settled([&] {
        const QObject* field = sheet("ConditionPickerField");
        return field && field->property("offered").toBool();
    }));
    shoot(u"medications_add"_s);
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
