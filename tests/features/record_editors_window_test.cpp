// The record editors in a real window against a scripted app and AI
// server: the allergies' remembered fact's card and sheet worked from the
// keyboard, the vaccinations' next dose and sheet on a fixed day, and the
// older diseases' dialog with and without its attachment, with kept
// pictures of them in either theme.
#include "features/allergies/allergies_page_state.h"
#include "pages/medical_history/diseases_page_state.h"
#include "pages/medical_history/immunizations_page_state.h"

#include "core/theme/bundled_fonts.h"
#include "qml_plugins.h"
#include "services/app_server_fixture.h"
#include "shell/fake_file_prompt.h"
#include "support/manual_animation_driver.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/window_screenshot.h"
#include "theme/m_tokens.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Base of the page fixtures below. Each test gets its own view, warning catcher and animation
// driver; show() loads a page by its URL, item() finds what is on screen by object name, and tap()
// and type() send window events instead of calling the page's code. After a step that starts a
// transition the tests call animations.advanceBy(), so that positions, focus and pictures are read
// once it has settled.
class EditorWindow : public AppServerTest {
protected:
    // Runs before the suite's first fixture is constructed, so the render loop is chosen before
    // that fixture's QQuickView member exists.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // The members are built before this body runs, so view.engine() is ready here. Preferences,
    // fonts and settings are in place before show() creates a page that may read them.
    EditorWindow() {
        MemoryPreferencesStore::installFresh();
        loadBundledFonts();
        // Changes a copy and puts it back, so the AI address is the one setting touched here. It
        // names the same scripted server, which is why the tests set replies for "/ai/memory" and
        // "/history/..." on one object.
        DeploymentSettings settings = DeploymentSettings::instance();
        settings.aiServer = server.baseUrl();
        DeploymentSettings::setInstance(settings);
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
    }

    // A failed ASSERT returns from this function alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. The size is set before the source, so the
    // page is laid out at 900 by 900 from the start.
    void show(const QString& page) {
        view.resize(900, 900);
        view.setSource(QUrl(page));
        // Null when the QML did not load or its root is not an item.
        ASSERT_TRUE(view.rootObject());
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Popups hang in the item tree only, under the window's overlay.
    QQuickItem* item(const QString& name) {
        // Walks the items depth first and keeps the first match in child order. isVisible() is
        // also false below a hidden parent, so an item of a closed popup gives null, as an unknown
        // name does.
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> search = [&](QQuickItem* at) {
            if (at->objectName() == name && at->isVisible() && !found)
                found = at;
            for (QQuickItem* child : at->childItems())
                search(child);
        };
        search(view.contentItem());
        return found;
    }

    // Clicks the middle of the item in window coordinates. It neither scrolls nor looks for
    // anything on top, so the item has to be in view and uncovered for the click to reach it.
    void tap(const QString& name) {
        QQuickItem* at = item(name);
        ASSERT_TRUE(at) << name.toStdString();
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          at->mapToScene(QPointF(at->width() / 2, at->height() / 2)).toPoint());
    }

    // Scrolled to its end, the list shows the last card's delete button
    // clear of the floating add button.
    void expectLastDeleteClearOfAdd(const QString& lastCard) {
        QQuickItem* list = item(u"list"_s);
        ASSERT_TRUE(list);
        const auto contentHeight = [list] { return list->property("contentHeight").toReal(); };
        // The cards appear only after the reply has arrived. Without overflow the end position
        // below would be zero or negative, and the test would prove nothing about scrolling.
        ASSERT_TRUE(QTest::qWaitFor([&] { return contentHeight() > list->height(); }, 5000))
            << "the list has to scroll";
        // The largest useful contentY is the content's height less the visible height: content
        // 1500 high in a list 800 high ends at 700.
        list->setProperty("contentY", contentHeight() - list->height());
        animations.advanceBy(1s);
        QQuickItem* card = item(lastCard);
        ASSERT_TRUE(card) << lastCard.toStdString();
        // The search stays within the one card, since the object name "delete" is shared by the
        // cards; item() could return another card's button.
        QQuickItem* remove = nullptr;
        std::function<void(QQuickItem*)> search = [&](QQuickItem* at) {
            if (at->objectName() == u"delete" && at->isVisible())
                remove = at;
            for (QQuickItem* child : at->childItems())
                search(child);
        };
        search(card);
        ASSERT_TRUE(remove);
        QQuickItem* add = item(u"add"_s);
        ASSERT_TRUE(add);
        // The two buttons have different parents, so both rectangles are mapped to the scene
        // before they are compared.
        const QRectF removeRect =
            remove->mapRectToScene(QRectF(0, 0, remove->width(), remove->height()));
        const QRectF addRect = add->mapRectToScene(QRectF(0, 0, add->width(), add->height()));
        // A button still below the window's edge would not meet the add button either, so the
        // overlap check needs this one beside it.
        EXPECT_LE(removeRect.bottom(), view.height());
        EXPECT_FALSE(removeRect.intersects(addRect)) << "the add button covers the last delete";
    }

    // Sends one key per char, so the text has to be ASCII: a letter such as "ă" is two bytes in
    // UTF-8 and would be split into two keys.
    void type(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&view, *c);
    }

    // Takes the theme singleton from the view's own engine, the one the page is drawn with. The
    // callback moves the animations on by a second so that the picture shows a settled page.
    void shoot(const char* name, const QString& referenceDir) {
        auto* theme = view.engine()->singletonInstance<MTokens*>(
            qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
        ASSERT_TRUE(theme);
        shootBothThemes(
            view, *theme, [this] { animations.advanceBy(1s); }, QString::fromLatin1(name),
            referenceDir);
    }

    // Declared before the catcher, which is bound to this view's engine. Members are destroyed in
    // reverse, so the catcher goes before the engine does.
    QQuickView view;
    QmlWarningCatcher catcher{*view.engine()};
    ManualAnimationDriver animations;
};

class AllergiesWindow : public EditorWindow {
protected:
    // Sets the replies before the page is shown, because loading it may send the requests at once.
    // The ids return in the object names: "fact-21", "allergy-1" and the external "allergy-2".
    void open() {
        server.setReply(
            "GET", "/history/allergies",
            jsonReply(200, R"([{"id":1,"substance":"Polen de ambrozie","category":"environment",)"
                           R"("severity":"severe","reaction":"strănut"},)"
                           R"({"id":2,"substance":"Lactoză","kind":"intolerance",)"
                           R"("external":true,"external_source":"Clinica Sfânta Elena"}])"));
        server.setReply(
            "GET", "/ai/memory",
            jsonReply(200, R"([{"id":21,"kind":"allergy",)"
                           R"("text":"Sunt alergică la ibuprofen.","details":{"since":"2019"}}])"));
        ASSERT_NO_FATAL_FAILURE(show(u"qrc:/Zivazivu/Features/Allergies/AllergiesPage.qml"_s));
        page = view.rootObject()->findChild<AllergiesPageState*>();
        ASSERT_TRUE(page);
        // The replies come through the event loop, so the wait has to keep it running; reading the
        // items straight after show() could find none.
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->loaded(); }, 5000));
    }

    // Hides the base's two-argument shoot(), hence the qualified call, and fixes the folder of the
    // kept pictures.
    void shoot(const char* name) {
        EditorWindow::shoot(name, u"tests/features/allergies/reference"_s);
    }

    AllergiesPageState* page = nullptr;
};

TEST_F(AllergiesWindow, TheFactCardAndTheCardsOfTheRecordAreShown) {
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_TRUE(item(u"fact-21"_s));
    EXPECT_TRUE(item(u"allergy-1"_s));
    QQuickItem* external = item(u"allergy-2"_s);
    ASSERT_TRUE(external);
    // An external allergy offers no delete.
    std::function<bool(QQuickItem*)> hasDelete = [&](QQuickItem* at) {
        if (at->objectName() == u"delete" && at->isVisible())
            return true;
        for (QQuickItem* child : at->childItems())
            if (hasDelete(child))
                return true;
        return false;
    };
    EXPECT_FALSE(hasDelete(external));
    // The counter-check: the same search finds the button on the user's own allergy, so the
    // missing one above is not due to a wrong object name.
    EXPECT_TRUE(hasDelete(item(u"allergy-1"_s)));
    shoot("allergies_fact_card");
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(AllergiesWindow, TheLastCardScrollsClearOfTheAddButton) {
    QString list;
    // Builds the JSON array piece by piece: the first entry is led by "[", later ones by ",", and
    // "]" is added in the reply. The second arg() fills both places marked %2, so id 7 becomes
    // "Alergen 7".
    for (int id = 1; id <= 20; ++id)
        list += QStringLiteral(R"(%1{"id":%2,"substance":"Alergen %2","category":"food"})")
                    .arg(id == 1 ? u"["_s : u","_s)
                    .arg(id);
    server.setReply("GET", "/history/allergies", jsonReply(200, (list + u"]"_s).toUtf8()));
    server.setReply("GET", "/ai/memory", jsonReply(200, "[]"));
    ASSERT_NO_FATAL_FAILURE(show(u"qrc:/Zivazivu/Features/Allergies/AllergiesPage.qml"_s));
    page = view.rootObject()->findChild<AllergiesPageState*>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->loaded(); }, 5000));
    expectLastDeleteClearOfAdd(u"allergy-20"_s);
}

TEST_F(AllergiesWindow, TheSheetSavesWithReturnAndEscapeLeavesItUnsaved) {
    ASSERT_NO_FATAL_FAILURE(open());
    QMetaObject::invokeMethod(view.rootObject(), "addNew", Q_ARG(int, -1));
    animations.advanceBy(1s);
    QQuickItem* substance = item(u"substance"_s);
    ASSERT_TRUE(substance);
    // Keys go to the item with the focus, so typing before the field has it would lose the
    // letters.
    ASSERT_TRUE(QTest::qWaitFor([&] { return substance->hasActiveFocus(); }, 2000));
    type("Praf");
    QTest::keyClick(&view, Qt::Key_Escape);
    animations.advanceBy(1s);
    EXPECT_TRUE(server.requestsTo("POST", "/history/allergies").empty());

    server.setReply("POST", "/history/allergies", jsonReply(201, R"({"id":9,"substance":"Praf"})"));
    QMetaObject::invokeMethod(view.rootObject(), "addNew", Q_ARG(int, -1));
    animations.advanceBy(1s);
    // Looked up again, since the item found in the first sheet need not be the one now shown. The
    // field has to start empty: the "Praf" left with Escape must not come back.
    substance = item(u"substance"_s);
    ASSERT_TRUE(substance);
    ASSERT_TRUE(QTest::qWaitFor([&] { return substance->hasActiveFocus(); }, 2000));
    EXPECT_EQ(substance->property("text").toString(), QString());
    // The trailing space is deliberate. The body checked below holds "Praf" without it, so saving
    // has to trim the text.
    type("Praf ");
    shoot("allergy_sheet");
    QTest::keyClick(&view, Qt::Key_Return);
    // The two allergies from open() and the saved one make three.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->items().size() == 3; }, 5000));
    const auto sent = server.requestsTo("POST", "/history/allergies");
    // Counts the requests of both sheets, so a late save from the one left with Escape would show
    // up here too.
    ASSERT_EQ(sent.size(), 1u);
    // Only the start of the body is compared. The category is "other" although the test chose
    // none.
    EXPECT_TRUE(sent[0].body.startsWith(R"({"substance":"Praf","category":"other")"))
        << sent[0].body.toStdString();
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

// A Monday morning in Bucharest (the tests' time zone).
const QDateTime kEditorsNow(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC);

class ImmunizationsWindow : public EditorWindow {
protected:
    // The fixed clock is in place before open() creates the page, so nothing there sees the
    // machine's date.
    ImmunizationsWindow() { clock.install(); }

    void open() {
        // The next dose, on 21 December 2026, is seven days after kEditorsNow, so it is still to
        // come whenever the test is run. The second record is external and has no next dose.
        server.setReply("GET", "/history/immunizations",
                        jsonReply(200, R"([{"id":1,"name":"Tetanos","date":"2019-05-01",)"
                                       R"("next_dose_date":"2026-12-21","dose_number":2,)"
                                       R"("series_doses":3},)"
                                       R"({"id":2,"name":"Gripal","date":"2025-10-01",)"
                                       R"("external":true,"external_source":"Școala 12"}])"));
        ASSERT_NO_FATAL_FAILURE(
            show(u"qrc:/Zivazivu/Pages/MedicalHistory/ImmunizationsPage.qml"_s));
        page = view.rootObject()->findChild<ImmunizationsPageState*>();
        ASSERT_TRUE(page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->loaded(); }, 5000));
    }

    void shoot(const char* name) {
        EditorWindow::shoot(name, u"tests/features/immunizations/reference"_s);
    }

    ManualClock clock{kEditorsNow};
    ImmunizationsPageState* page = nullptr;
};

TEST_F(ImmunizationsWindow, TheNextDoseLeadsAndTheSheetOpensOnToday) {
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_TRUE(page->nextDue().isValid());
    EXPECT_TRUE(item(u"nextDue"_s));
    shoot("immunizations_next_dose");
    QMetaObject::invokeMethod(view.rootObject(), "addNew");
    animations.advanceBy(1s);
    QQuickItem* name = item(u"name"_s);
    ASSERT_TRUE(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasActiveFocus(); }, 2000));
    type("Hepatita B");
    shoot("immunization_sheet");
    QTest::keyClick(&view, Qt::Key_Escape);
    animations.advanceBy(1s);
    EXPECT_TRUE(server.requestsTo("POST", "/history/immunizations").empty());
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

// Follows the older diseases page, whose state is waited for through loading() turning false
// instead of loaded() turning true.
class DiseasesWindow : public EditorWindow {
protected:
    void open() {
        server.setReply("GET", "/history/diseases",
                        jsonReply(200, R"([{"id":4,"name":"Astm","severity":"moderate",)"
                                       R"("status":"chronic","note":"din copilărie"}])"));
        ASSERT_NO_FATAL_FAILURE(show(u"qrc:/Zivazivu/Pages/MedicalHistory/DiseasesPage.qml"_s));
        page = view.rootObject()->findChild<DiseasesPageState*>();
        ASSERT_TRUE(page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page->loading(); }, 5000));
    }

    void shoot(const char* name) {
        // The pointer rests outside the dialog, where nothing shows a hover.
        QTest::mouseMove(&view, {view.width() - 4, 4});
        EditorWindow::shoot(name, u"tests/features/diseases/reference"_s);
    }

    DiseasesPageState* page = nullptr;
};

TEST_F(DiseasesWindow, TheLastCardScrollsClearOfTheAddButton) {
    QString list;
    for (int id = 1; id <= 12; ++id)
        list += QStringLiteral(R"(%1{"id":%2,"name":"Boala %2","status":"active"})")
                    .arg(id == 1 ? u"["_s : u","_s)
                    .arg(id);
    server.setReply("GET", "/history/diseases", jsonReply(200, (list + u"]"_s).toUtf8()));
    ASSERT_NO_FATAL_FAILURE(show(u"qrc:/Zivazivu/Pages/MedicalHistory/DiseasesPage.qml"_s));
    page = view.rootObject()->findChild<DiseasesPageState*>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->loading(); }, 5000));
    // Takes the last card's object name from the page's own list, so the test does not depend on
    // the order in which the page puts the records.
    expectLastDeleteClearOfAdd(page->items().last().toMap().value(u"key"_s).toString());
}

TEST_F(DiseasesWindow, TheDialogEmptyAndWithAPdfOrAPhotoAttached) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Opens the dialog through the button itself, where the other sheets are opened by invoking
    // addNew.
    ASSERT_NO_FATAL_FAILURE(tap(u"add"_s));
    animations.advanceBy(1s);
    QQuickItem* name = item(u"name"_s);
    ASSERT_TRUE(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasActiveFocus(); }, 2000));
    shoot("disease_dialog_empty");
    type("Varicela");

    // The two files differ in their kind: the draft has to mark the .jpg as an image and the .pdf
    // not.
    const struct {
        QString file;
        const char* picture;
        bool image;
    } attached[] = {
        {u"Scrisoare_medicala_externare.pdf"_s, "disease_dialog_pdf", false},
        {u"eruptie_antebrat.jpg"_s, "disease_dialog_photo", true},
    };
    for (const auto& each : attached) {
        SCOPED_TRACE(each.picture);
        // A new prompt for each round, so its list of requests starts empty and the counts below
        // hold for the second file too.
        FakeFilePrompt files;
        files.choose(each.file, 48 * 1024);
        // The attach button offers its one source, a file, in a sheet first.
        ASSERT_NO_FATAL_FAILURE(tap(u"attach"_s));
        animations.advanceBy(500ms);
        EXPECT_TRUE(files.requests.empty());
        ASSERT_NO_FATAL_FAILURE(tap(u"diseaseFile"_s));
        // Waits for this round's file name. In the second round the draft still names the PDF
        // until the photo has replaced it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return page->draft().value(u"name"_s).toString() == each.file; }, 5000));
        EXPECT_EQ(files.requests.size(), 1);
        EXPECT_EQ(page->draft().value(u"image"_s).toBool(), each.image);
        animations.advanceBy(500ms);
        shoot(each.picture);
    }
    QTest::keyClick(&view, Qt::Key_Escape);
    animations.advanceBy(1s);
    EXPECT_TRUE(server.requestsTo("POST", "/history/diseases").empty());
    // Attaching keeps the file in the draft without uploading it, so Escape leaves nothing behind
    // on the server.
    EXPECT_TRUE(server.requestsTo("POST", "/media/upload").empty());
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
