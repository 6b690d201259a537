// The nutrition screen and the meal photo page in real windows against the
// stand-in's demo family on a fixed day: the day's energy, the week and the
// meals; a photo read stage by stage, a portion chosen from the keyboard and
// the meal saved into the day's totals; and each way a reading can end.
#include "features/nutrition/meal_photo_page_state.h"
#include "features/nutrition/nutrition_screen_state.h"
#include "features/symptoms/symptom_photo_images.h"

#include "core/network/dio_client.h"
#include "l10n/current_locale.h"
#include "services/health_api.h"
#include "support/drawn_pictures.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"

#include <QFile>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::drawnPlate;
using zivazivu::testing::syncWait;
using zivazivu::testing::textPicture;

namespace {

// Each test opens a mirrored QML scene in a window whose day is fixed, then checks it from three
// sides: the state objects found below the scene's root, the items found by name in the visual
// tree, and the records read back through HealthApi. Everything after opening is asynchronous, so
// tests wait for a state, a stage or the focus before they send the next key or compare a picture.
// A photo is read as soon as its page opens, which is why a fault must be on the server
// beforehand. Each test ends by expecting no warnings from the scene.
const QByteArray kNutritionScreen =
    zivazivu::testing::mirroredScene({"Zivazivu.Features.Nutrition"}, R"(
    NutritionScreen { anchors.fill: parent })");

// The screen on the stack it pushes its meal page onto.
const QByteArray kScreenOnStack =
    zivazivu::testing::mirroredScene({"QtQuick.Controls", "Zivazivu.Features.Nutrition"}, R"(
    StackView {
        anchors.fill: parent
        initialItem: NutritionScreen {}
    })");

// The page as the screen opens it: on a stack, given a photo, the targets and
// the kcal eaten today.
const QByteArray kPage =
    zivazivu::testing::mirroredScene({"QtQuick.Controls", "Zivazivu.Features.Nutrition"}, R"(
    id: root
    property var photo
    property var targets
    property int closings: 0
    property bool saved: false
    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
        Component.onCompleted: stack.push(page)
    }
    Component {
        id: page
        MealPhotoPage {
            photo: root.photo
            targets: root.targets
            eatenTodayKcal: 1500
            onClosed: saved => { root.closings += 1; root.saved = saved; }
        }
    })");

// A Tuesday lunchtime in Bucharest.
const QDateTime kNutritionNow(QDate(2026, 12, 8), QTime(11, 0), Qt::UTC);

// Gives empty bytes when the resource cannot be opened and does not fail the test itself, so a
// mistyped name shows only later, in what the page makes of an empty photo.
QByteArray plate(const char* name) {
    QFile file(QStringLiteral(":/standin/plates/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class NutritionWindow : public zivazivu::testing::FixedDayWindow {
protected:
    NutritionWindow()
        : FixedDayWindow(kNutritionNow) {
        // Done in the constructor so that the engine has the images before any test opens a scene.
        installSymptomPhotoImages(scene.engine);
    }
    // A destructor also runs when an assertion has ended the test early, so a fault set by the
    // test is taken back either way.
    ~NutritionWindow() override { syncWait(DioClient::instance().delete_(u"/_standin/faults"_s)); }

    // The locale is set before the scene is opened, so the texts are made in that language from
    // the start. A failed ASSERT leaves only this helper, not the test; callers therefore wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void openScreen(const char* language, bool rtl) {
        CurrentLocale::set(QLocale(QString::fromLatin1(language)));
        ASSERT_NO_FATAL_FAILURE(scene.open(kNutritionScreen, {1280, 1100}, {{u"rtl"_s, rtl}}));
        // An end of loading is not enough: tests take the first meal of the list, so the wait also
        // asks for at least one.
        ASSERT_TRUE(settled([&] {
            auto* state = scene.root()->findChild<NutritionScreenState*>();
            return state && !state->loading() && !state->meals().isEmpty();
        }));
    }

    // The media type follows the file name: "buletin.png" is sent as image/png, any other ending
    // as image/jpeg. This returns once the scene is open, without waiting for the reading, so
    // callers go on with reached() or settled().
    void openPage(const QByteArray& photo, const char* name, bool rtl = false) {
        CurrentLocale::set(QLocale(u"en"_s));
        const QVariant picked = QVariant::fromValue(PickedPayload{
            photo, QString::fromLatin1(name),
            QString::fromLatin1(QByteArray(name).endsWith(".png") ? "image/png" : "image/jpeg")});
        // Together with the 1500 kcal in kPage this gives the day's line: a meal of 233 kcal makes
        // 1,733 of 2,000.
        QVariantMap targets{{u"kcal"_s, 2000}};
        ASSERT_NO_FATAL_FAILURE(scene.open(
            kPage, {760, 1150}, {{u"rtl"_s, rtl}, {u"photo"_s, picked}, {u"targets"_s, targets}}));
    }

    // Looked up afresh on each call and null while no page is on the stack. Do not keep the
    // pointer across a close; a test can instead take null as the sign that the page has gone.
    MealPhotoPageState* page() { return scene.root()->findChild<MealPhotoPageState*>(); }

    // The page may not exist yet when the wait begins, so it is looked up inside the condition and
    // checked for null each time.
    [[nodiscard]] bool reached(MealPhotoPageState::Stage stage) {
        return settled([&] { return page() && page()->stage() == stage; });
    }

    // A condition that never comes true is reported only by the returned false, so the result has
    // to be asserted.
    [[nodiscard]] bool settled(const std::function<bool()>& done) {
        return FixedDayWindow::settled(done, 1s);
    }

    // Through the visual tree: delegates and popups are no object children.
    QQuickItem* named(const char* name) {
        return zivazivu::testing::findSceneItem(scene.view(), QString::fromLatin1(name));
    }

    // A zero leaves its key out. fault(503) sends a status and no delay; fault(0, 1500) sends only
    // the delay, so the reading is late but still succeeds.
    static void fault(int status, int delayMs = 0) {
        boost::json::object fault{{"method", "POST"}, {"path", "/nutrition/analyze"}};
        if (status)
            fault["status"] = status;
        if (delayMs)
            fault["delay_ms"] = delayMs;
        // Waited for, so that the fault is in place before the page posts its photo.
        syncWait(DioClient::instance().put(u"/_standin/faults"_s, boost::json::value(fault)));
    }

    void shoot(const char* name) {
        scene.shootAndCompare(QString::fromLatin1(name), u"tests/features/nutrition/reference"_s);
    }
};

TEST_F(NutritionWindow, TheDayTheWeekAndTheMeals) {
    ASSERT_NO_FATAL_FAILURE(openScreen("en", false));
    auto* state = scene.root()->findChild<NutritionScreenState*>();
    EXPECT_TRUE(state->connected());
    EXPECT_FALSE(state->targets().value(u"isDefault"_s).toBool());
    EXPECT_EQ(state->week().value(u"days"_s).toList().size(), 7);
    shoot("nutrition_screen");
    // The theme changes on the scene already open, so the second picture also shows that the
    // colours follow without a reload.
    scene.setDark(true);
    shoot("nutrition_screen_dark");
    EXPECT_EQ(scene.warnings(), "");
}

// The screen's meal page is built by the stack, outside the screen's bound
// components; the meal saved there is among the screen's meals once back.
TEST_F(NutritionWindow, APickedPlateOpensTheMealPageWhoseSavedMealTheScreenShows) {
    CurrentLocale::set(QLocale(u"en"_s));
    ASSERT_NO_FATAL_FAILURE(scene.open(kScreenOnStack, {1280, 1100}));
    auto* state = scene.root()->findChild<NutritionScreenState*>();
    ASSERT_TRUE(state);
    ASSERT_TRUE(settled([&] { return !state->loading() && !state->meals().isEmpty(); }));
    // Counted before the page opens, because the demo family already has meals; the save is then
    // checked as one more than this.
    const qsizetype meals = state->meals().size();
    // The state's parent is the screen item itself, the object that has the openMealPage function.
    // The QML function takes its argument as a QVariant, hence the wrapped payload.
    QObject* screen = state->parent();
    const QVariant picked = QVariant::fromValue(
        PickedPayload{plate("vegetable_soup.jpg"), u"supa.jpg"_s, u"image/jpeg"_s});
    ASSERT_TRUE(QMetaObject::invokeMethod(screen, "openMealPage", Q_ARG(QVariant, picked)));
    ASSERT_TRUE(reached(MealPhotoPageState::Result)) << scene.warnings();
    page()->save();
    // Both halves matter: the page must have left the stack, and the screen below it, which has
    // lived on throughout, must have taken in the new meal.
    ASSERT_TRUE(settled([&] { return page() == nullptr && state->meals().size() == meals + 1; }));
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(NutritionWindow, AMealEnteredByHandIsDeletedFromItsDetailsByKeyboard) {
    ASSERT_NO_FATAL_FAILURE(openScreen("en", false));
    auto* state = scene.root()->findChild<NutritionScreenState*>();
    // A copy, since the list is replaced after the deletion and the id is still needed then. The
    // test relies on the first row found below being this meal's.
    const QVariantMap first = state->meals().front().toMap();
    ASSERT_TRUE(first.value(u"manual"_s).toBool());
    QQuickItem* row = named("mealRow");
    ASSERT_TRUE(row);
    // The row's button, under its press feedback.
    row->childItems().front()->forceActiveFocus();
    QTest::keyClick(&scene.view(), Qt::Key_Return);
    // Return goes to whatever holds the focus. Sent before the delete button has it, the second
    // key would land elsewhere.
    ASSERT_TRUE(settled([&] {
        QQuickItem* remove = named("deleteMeal");
        return remove && remove->hasActiveFocus();
    }));
    QTest::keyClick(&scene.view(), Qt::Key_Return);
    ASSERT_TRUE(settled([&] {
        for (const QVariant& meal : state->meals())
            if (meal.toMap().value(u"id"_s) == first.value(u"id"_s))
                return false;
        return !state->loading();
    }));
    // Asked of the server as well, since a row can vanish from the screen while its record
    // remains. The span runs from a day before the fixed time to 300 seconds after it.
    const std::vector<HealthRecord> left = syncWait(
        HealthApi::records(kNutritionNow.addDays(-1), {u"meal"_s}, kNutritionNow.addSecs(300)));
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [&](const HealthRecord& meal) {
        return meal.id == first.value(u"id"_s).toLongLong();
    }));
    EXPECT_EQ(scene.warnings(), "");
}

// German names carbohydrates with a word twice as long as the English one.
TEST_F(NutritionWindow, TheLegendsLabelsAreWholeAndItsSharesInOneColumnInGerman) {
    ASSERT_NO_FATAL_FAILURE(openScreen("de", false));
    std::vector<qreal> shareEdges;
    for (int row = 0; row < 3; ++row) {
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid while named() uses it.
        QQuickItem* label = named(QByteArray("label" + QByteArray::number(row)).constData());
        QQuickItem* share = named(QByteArray("share" + QByteArray::number(row)).constData());
        ASSERT_TRUE(label && share);
        EXPECT_FALSE(label->property("truncated").toBool())
            << label->property("text").toString().toStdString();
        // The right edge in scene coordinates. Shares differ in width, so their left edges could
        // differ even in a straight column.
        shareEdges.push_back(share->mapToScene({share->width(), 0}).x());
    }
    // Shows that the German text is really there; otherwise the check for cut labels would have
    // passed on a shorter word.
    EXPECT_EQ(named("label1")->property("text").toString(), u"Kohlenhydrate"_s);
    EXPECT_EQ(shareEdges[0], shareEdges[1]);
    EXPECT_EQ(shareEdges[1], shareEdges[2]);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(NutritionWindow, TheScreenInArabicRightToLeft) {
    ASSERT_NO_FATAL_FAILURE(openScreen("ar", true));
    shoot("nutrition_screen_ar");
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(NutritionWindow, AMealReadAtThreeQuartersLandsInTheDaysTotals) {
    // Held a little so that the reading can be seen.
    fault(0, 1500);
    ASSERT_NO_FATAL_FAILURE(openPage(plate("vegetable_soup.jpg"), "supa.jpg"));
    ASSERT_TRUE(settled(
        [&] { return page() && named("stageReading") && named("stageReading")->isVisible(); }));
    shoot("meal_reading");
    ASSERT_TRUE(reached(MealPhotoPageState::Result));
    EXPECT_EQ(page()->result().value(u"title"_s), u"Ciorbă de legume"_s);
    shoot("meal_result");

    QQuickItem* slider = named("portionSlider");
    ASSERT_TRUE(slider);
    slider->forceActiveFocus();
    // A single step must bring the portion to 0.75, a value a double holds exactly, so comparing
    // with == is sound.
    QTest::keyClick(&scene.view(), Qt::Key_Left);
    ASSERT_TRUE(settled([&] { return page()->portion() == 0.75; }));
    EXPECT_EQ(page()->result().value(u"kcal"_s), u"233"_s);
    EXPECT_EQ(page()->result().value(u"dayLine"_s),
              u"With this meal you reach 1,733 of 2,000 kcal today."_s);
    shoot("meal_result_portion");
    scene.setDark(true);
    shoot("meal_result_dark");

    named("addMeal")->forceActiveFocus();
    QTest::keyClick(&scene.view(), Qt::Key_Space);
    // The page's closed handler counts the closing and notes whether a meal was saved. Exactly one
    // closing is expected, so a signal sent twice can be noticed.
    ASSERT_TRUE(settled([&] { return scene.root()->property("closings").toInt() == 1; }));
    EXPECT_TRUE(scene.root()->property("saved").toBool());

    const std::vector<HealthRecord> meals = syncWait(
        HealthApi::records(kNutritionNow.addDays(-1), {u"meal"_s}, kNutritionNow.addSecs(300)));
    // The fixed clock lets the new meal be found by its exact start; being manual sets it apart
    // from meals of other sources.
    const auto saved = std::find_if(meals.begin(), meals.end(), [](const HealthRecord& meal) {
        return meal.isManual() && meal.start == kNutritionNow;
    });
    ASSERT_NE(saved, meals.end());
    // The record holds the energy of the chosen portion, the same 233 the page showed.
    EXPECT_EQ(saved->value, 233);
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(NutritionWindow, EachOtherEndingOfTheReadingShows) {
    // The arrangement is a function because it must run inside the loop, after the previous fault
    // has been cleared, and not while the table is being built.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QByteArray photo;
        const char* file;
        MealPhotoPageState::Stage stage;
    } cases[] = {
        {"meal_not_food", [] {}, textPicture(u"Buletin de analize medicale pentru pacient"_s),
         "buletin.png", MealPhotoPageState::NotFood},
        {"meal_failed", [] { fault(503); }, plate("vegetable_soup.jpg"), "supa.jpg",
         MealPhotoPageState::Failed},
        {"meal_quota", [] { fault(429); }, plate("vegetable_soup.jpg"), "supa.jpg",
         MealPhotoPageState::Quota},
        {"meal_simple", [] {}, drawnPlate(), "farfurie.jpg", MealPhotoPageState::Result},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the 429 of the quota case would also meet the plain plate after it, which
        // has to reach a result.
        syncWait(DioClient::instance().delete_(u"/_standin/faults"_s));
        c.arrange();
        ASSERT_NO_FATAL_FAILURE(openPage(c.photo, c.file));
        ASSERT_TRUE(reached(c.stage));
        shoot(c.name);
        // Closed so that page() in the next turn cannot find this case's page, with its stage
        // already reached.
        scene.close();
    }
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(NutritionWindow, AFailedReadingIsRetriedFromTheKeyboardRightToLeft) {
    fault(503);
    ASSERT_NO_FATAL_FAILURE(openPage(plate("vegetable_soup.jpg"), "supa.jpg", true));
    ASSERT_TRUE(reached(MealPhotoPageState::Failed));
    // Cleared before the retry, which would otherwise get the same 503 again.
    syncWait(DioClient::instance().delete_(u"/_standin/faults"_s));
    // Searched for below the failed view, so the button found is that view's own.
    QQuickItem* retry = named("stageFailed")->findChild<QQuickItem*>(u"outcomeRetry"_s);
    ASSERT_TRUE(retry);
    EXPECT_TRUE(retry->hasActiveFocus()) << "the failed view's retry takes the focus";
    QTest::keyClick(&scene.view(), Qt::Key_Return);
    ASSERT_TRUE(reached(MealPhotoPageState::Result));
    shoot("meal_result_rtl");
    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    // The root's saved property starts as false, so only the counted closing proves that Escape
    // closed the page and that the false below is its answer.
    ASSERT_TRUE(settled([&] { return scene.root()->property("closings").toInt() == 1; }));
    EXPECT_FALSE(scene.root()->property("saved").toBool());
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
