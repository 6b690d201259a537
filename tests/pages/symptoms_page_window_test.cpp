// The symptom page in a real window against the stand-in, as a new user
// tries it: a note with an intensity, two photos and a condition saved and
// shown first, in the condition's timeline, corrected and deleted; and the
// viewer of one note. Screenshots of both, light and dark.
#include "features/symptoms/normalization_sheet_state.h"
#include "features/symptoms/symptom_photo_images.h"
#include "features/symptoms/symptom_viewer_state.h"
#include "pages/symptoms_page_state.h"

#include "core/network/dio_client.h"
#include "core/theme/bundled_fonts.h"
#include "integrations/file_prompt.h"
#include "l10n/current_locale.h"
#include "qml_plugins.h"
#include "services/conditions_api.h"
#include "theme/m_tokens.h"

#include "services/standin_round_trip_fixture.h"
#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/scene_items.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QAccessible>
#include <QBuffer>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::findSceneItem;
using zivazivu::testing::QmlWarningCatcher;
using zivazivu::testing::shootWindow;
using zivazivu::testing::shownSceneItemsOf;

namespace {

// The smallest host for the page: open() resizes this root to the window, and the page fills it
// over the theme's background, so the screenshots have no bare edge. It declares no required
// property, so open(kPage) needs no second argument.
const QByteArray kPage = R"(
import QtQuick
import Zivazivu.Pages
import Zivazivu.Theme

Rectangle {
    color: MTokens.background
    SymptomsPage { anchors.fill: parent }
}
)";

// `entry` is required, so it has to be among the initial properties given to open(). The binding
// names `root.entry` because a bare `entry` inside SymptomViewer would find the viewer's own
// property and bind it to itself.
const QByteArray kViewer = R"(
import QtQuick
import Zivazivu.Features.Symptoms
import Zivazivu.Theme

Rectangle {
    id: root
    required property var entry
    color: MTokens.background
    SymptomViewer { anchors.fill: parent; entry: root.entry }
}
)";

// As kViewer, but the caller also hands over the list of notes, which the viewer then takes as its
// history in place of the server's list.
const QByteArray kViewerOfNotes = R"(
import QtQuick
import Zivazivu.Features.Symptoms

Item {
    id: root
    required property var entry
    required property var notes
    SymptomViewer { anchors.fill: parent; entry: root.entry; notes: root.notes }
}
)";

// Answers each file request with the next of the photos written for it.
class PhotoPrompt final : public FilePrompt {
public:
    // Registers itself as the application's prompt for as long as it lives and leaves none behind,
    // so a test declares it before the first click that asks for a file.
    PhotoPrompt() { FilePrompt::setInstance(this); }
    ~PhotoPrompt() override { FilePrompt::setInstance(nullptr); }

    // Keeps the patterns of the latest request, then hands out the oldest photo not yet given.
    // With none left it answers an empty list instead of taking from an empty one. The request is
    // taken by value, so the coroutine owns what it reads.
    QCoro::Task<QList<QUrl>> ask(FileRequest request) override {
        patterns = request.patterns;
        co_return files.isEmpty() ? QList<QUrl>{} : QList<QUrl>{files.takeFirst()};
    }

    // Writes a plain 1600 by 1200 picture into the folder and queues its address. The format is
    // passed explicitly, so it need not follow from the name. A failed ASSERT returns from this
    // helper alone: the test is marked failed and goes on with one photo fewer.
    void add(const QString& name, const char* format, const QColor& color) {
        QImage image(1600, 1200, QImage::Format_RGB32);
        image.fill(color);
        const QString path = folder.filePath(name);
        ASSERT_TRUE(image.save(path, format));
        files.append(QUrl::fromLocalFile(path));
    }

    // Removes its files when the prompt goes, so the prompt has to outlive any reading of the
    // photos it handed out.
    QTemporaryDir folder;
    QList<QUrl> files;
    QStringList patterns;
};

// Holds one engine for the whole test and one window at a time. open() replaces the window, while
// page(), find() and click() look their target up in the current one at the moment of the call.
// The member order matters: the view is destroyed first, then the catcher, then the engine both
// depend on.
class SymptomsPageWindow : public zivazivu::testing::StandinRoundTrip {
protected:
    // The language is set before a page is built, since the first test compares English words such
    // as "clear intensity" and others in this suite leave another language set. The import path
    // and the photo images belong to the engine and so serve each window opened on it.
    SymptomsPageWindow() {
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        CurrentLocale::set(QLocale(u"en"_s));
        loadBundledFonts();
        engine.addImportPath(u"qrc:/"_s);
        installSymptomPhotoImages(engine);
    }
    // A test that stops at an ASSERT between its dark and light screenshots would leave the theme
    // dark, so it is put back here. The engine is still alive at this point, as members go after
    // the destructor's body.
    ~SymptomsPageWindow() override {
        if (MTokens* theme = tokens())
            theme->setDark(false);
    }

    // The theme object of this engine, the same one the QML reads, so setDark() recolours the
    // window already open and those opened later.
    MTokens* tokens() {
        return engine.singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    }

    // Closes the former window before building the next, so item and state pointers taken from it
    // are dead after this call. The component is a child of the view and goes with it. Initial
    // properties are set during creation because a required property can't be supplied afterwards.
    // A failed ASSERT ends this helper, not the calling test.
    void open(const QByteArray& qml, const QVariantMap& properties = {}) {
        view.reset();
        view = std::make_unique<QQuickView>(&engine, nullptr);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(1280, 1000);
        auto* component = new QQmlComponent(&engine, view.get());
        component->setData(qml, QUrl(u"qrc:/symptoms_test.qml"_s));
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        view->setContent(QUrl(), component, component->createWithInitialProperties(properties));
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // Searched anew at each call and null while there is none, which is why the waits test page()
    // before its state.
    SymptomsPageState* page() { return view->rootObject()->findChild<SymptomsPageState*>(); }
    QQuickItem* find(const QString& name) { return findSceneItem(view->contentItem(), name); }

    // Sends a real mouse press to the window at the item's point, so whatever lies on top there
    // receives it and an item scrolled out of the window can't be reached. A negative x stands for
    // no point given and means the item's centre.
    void click(QQuickItem* item, QPointF at = {-1, -1}) {
        ASSERT_TRUE(item);
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    }

    // The topmost card as a copy. On an empty history value(0) is an invalid variant and the map
    // comes out empty, so a wait may call this at any moment.
    QVariantMap first() { return page()->history()->views().value(0).toMap(); }

    QQmlEngine engine;
    QmlWarningCatcher catcher{engine};
    std::unique_ptr<QQuickView> view;
};

TEST_F(SymptomsPageWindow, ANoteWithIntensityPhotosAndAConditionIsSavedCorrectedAndDeleted) {
    PhotoPrompt prompt;
    prompt.add(u"rash.jpg"_s, "JPEG", QColor(0xE0, 0x70, 0x70));
    prompt.add(u"rash-close.png"_s, "PNG", QColor(0xC0, 0x50, 0x60));
    open(kPage);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page() && page()->historyState() == SymptomsPageState::History::Ready; },
        10000));
    const int before = page()->history()->views().size();
    shootWindow(*view, u"symptoms_page_no_intensity"_s);
    tokens()->setDark(true);
    shootWindow(*view, u"symptoms_page_no_intensity_dark"_s);
    tokens()->setDark(false);

    // The click gives the field the focus; the keys that follow go to the window and reach
    // whichever item has it.
    click(find(u"symptomName"_s));
    for (const char key : QByteArrayLiteral("Durere de cap de 2 zile"))
        if (key != 0)
            QTest::keyClick(view.get(), key);
    EXPECT_EQ(page()->name(), u"Durere de cap de 2 zile"_s);
    QQuickItem* slider = find(u"intensitySlider"_s);
    // Ten steps share the width, so 0.65 of it falls in the middle of the seventh, between 0.6 and
    // 0.7, where rounding to a whole pixel can't slip into a neighbour.
    click(slider, QPointF(slider->width() * 0.65, slider->height() / 2));
    EXPECT_EQ(page()->intensity(), QVariant(7));
    // Beside "7 strong" the button names what it does, not a reading of its own.
    QQuickItem* clear = find(u"clearIntensity"_s);
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->property("text").toString(), u"clear intensity"_s);
    click(clear);
    // No intensity is an invalid variant, which keeps "not given" apart from a number.
    EXPECT_FALSE(page()->intensity().isValid());
    // Picks the same step again after clearing, both to show that a cleared slider accepts it and
    // so that the saved note carries a 7.
    click(slider, QPointF(slider->width() * 0.65, slider->height() / 2));
    EXPECT_EQ(page()->intensity(), QVariant(7));
    // The prompt gives rash.jpg on the first pass and rash-close.png on the second. Waiting for i
    // + 1 photos lets one finish arriving before the next is asked for.
    for (int i = 0; i < 2; ++i) {
        click(find(u"addPhoto"_s));
        QQuickItem* tile = nullptr;
        // The lambda leaves the found tile in `tile` as it polls. Being found isn't enough: the
        // tile must also be visible to take a click.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (tile = find(u"photoFromFile"_s)) && tile->isVisible(); }));
        click(tile);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page()->photos().size() == i + 1; }));
    }
    EXPECT_TRUE(prompt.patterns.contains(u"*.webp"_s));
    // Set on the state directly, without going through the page's picker. The same id is asked for
    // its timeline after the save.
    page()->setConditionIds({1021});
    shootWindow(*view, u"symptoms_page_intensity_7"_s);
    tokens()->setDark(true);
    shootWindow(*view, u"symptoms_page_intensity_7_dark"_s);
    tokens()->setDark(false);

    click(find(u"saveSymptom"_s));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page()->history()->views().size() == before + 1; }, 10000));
    // A copy taken now, so it keeps the note as first saved while the history changes during the
    // correction below.
    QVariantMap saved = first();
    EXPECT_EQ(saved.value(u"name"_s).toString(), u"Durere de cap de 2 zile"_s);
    EXPECT_EQ(saved.value(u"severity"_s).toInt(), 7);
    EXPECT_EQ(saved.value(u"photos"_s).toList().size(), 2);
    // The reading of the typed name: "Durere de cap" becomes R51 Cefalee, and "2 zile" becomes a
    // duration of 2 days, worded in English because the interface is.
    EXPECT_EQ(saved.value(u"normalization"_s).toMap().value(u"chips"_s).toStringList(),
              (QStringList{u"R51 Cefalee"_s, u"duration: 2 days"_s}));
    EXPECT_TRUE(page()->name().isEmpty());
    EXPECT_TRUE(page()->photos().isEmpty());
    const qint64 id = saved.value(u"id"_s).toLongLong();
    // Asks the server itself and not the page, which proves that the condition was stored with the
    // note. Type and id are compared together, as the timeline's items carry a type of their own.
    const auto timeline = zivazivu::testing::syncWait(ConditionsApi::timeline(1021));
    EXPECT_TRUE(std::any_of(timeline.begin(), timeline.end(), [id](const auto& item) {
        return item.type == u"symptom" && item.id == id;
    }));

    // Opened, the card offers the correction of its reading.
    page()->toggle(id);
    QQuickItem* correct = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (correct = find(u"correctReading"_s)) && correct->isVisible(); }));
    shootWindow(*view, u"symptoms_page_opened_card"_s);
    // Below the fold: pressed as the keyboard would.
    ASSERT_TRUE(QMetaObject::invokeMethod(correct, "clicked"));
    // The sheet's state can be looked up straight away because invokeMethod runs the handler
    // before it returns. Its contents come later, hence the wait for loaded().
    NormalizationSheetState* sheet = view->rootObject()->findChild<NormalizationSheetState*>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->loaded(); }, 10000));
    // The sheet starts from the note's present reading, R51; choosing R42 and saving must then
    // turn the card's label into that code's, Amețeală.
    EXPECT_EQ(sheet->selectedCode(), u"R51"_s);
    sheet->select(u"R42"_s);
    shootWindow(*view, u"symptoms_correction_sheet"_s);
    sheet->save();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return first().value(u"normalization"_s).toMap().value(u"corrected"_s).toBool(); },
        10000));
    EXPECT_EQ(first().value(u"normalization"_s).toMap().value(u"label"_s).toString(),
              u"Amețeală"_s);

    page()->remove(id);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page()->history()->views().size() == before; }, 10000));
    // The count alone would also fit if another note had gone, so the first card must no longer be
    // the deleted one.
    EXPECT_NE(first().value(u"id"_s).toLongLong(), id);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// A card opened from the keyboard keeps the focus, and the other cards stay
// the same items while one opens and another is deleted.
TEST_F(SymptomsPageWindow, OpeningAndDeletingNotesKeepsTheFocusAndTheOtherCards) {
    open(kPage);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page() && page()->historyState() == SymptomsPageState::History::Ready; },
        10000));
    // Gives the cards as pointers in their order, so comparing two such lists checks identity: a
    // card that was rebuilt with equal contents would differ.
    const auto cards = [&] { return shownSceneItemsOf(view->contentItem(), "SymptomHistoryCard"); };
    const auto viewOf = [](QQuickItem* card) { return card->property("view").toMap(); };
    const std::vector<QQuickItem*> before = cards();
    // Three at least: one to open, one to delete and one that neither step touches.
    ASSERT_GE(before.size(), 3u);
    const auto withDetails = std::find_if(before.begin(), before.end(), [&](QQuickItem* card) {
        return viewOf(card).value(u"hasDetails"_s).toBool();
    });
    ASSERT_NE(withDetails, before.end());
    QQuickItem* opened = *withDetails;
    // Focus is given as the Tab key would give it, so the Return below goes to this card without
    // any mouse.
    opened->forceActiveFocus(Qt::TabFocusReason);
    QQuickItem* details = findSceneItem(opened, u"cardDetails"_s);
    ASSERT_TRUE(details);
    QTest::keyClick(view.get(), Qt::Key_Return);
    ASSERT_TRUE(viewOf(opened).value(u"expanded"_s).toBool());
    // The details grow into place rather than appear at once.
    const QQuickItem* grown = details->childItems().front();
    // Read right after the key press, before the event loop has let the growth finish; the wait
    // that follows ends at exactly the content's full height.
    EXPECT_LT(details->height(), grown->implicitHeight());
    ASSERT_TRUE(QTest::qWaitFor([&] { return details->height() == grown->implicitHeight(); }));
    EXPECT_TRUE(opened->hasActiveFocus());
    EXPECT_EQ(cards(), before);

    // Takes the last card unless that is the opened one, then the first. With cards A, B, C and C
    // opened, A goes. With three or more cards the two can't coincide.
    QQuickItem* gone = before.back() == opened ? before.front() : before.back();
    // The id is read before the removal, since the card may be destroyed by it. Afterwards `gone`
    // serves as a bare address to strike from the list and is not followed.
    const qint64 goneId = viewOf(gone).value(u"id"_s).toLongLong();
    page()->remove(goneId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cards().size() == before.size() - 1; }, 10000));
    std::vector<QQuickItem*> kept = before;
    std::erase(kept, gone);
    EXPECT_EQ(cards(), kept);
    EXPECT_TRUE(opened->hasActiveFocus());
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(SymptomsPageWindow, TheViewerShowsOneNoteWithItsHistory) {
    open(kPage);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page() && page()->historyState() == SymptomsPageState::History::Ready; },
        10000));
    QVariant note;
    // Looks for a note that has both a reading and an intensity, so the viewer has both to show.
    // The note is held outside the loop because the next open() destroys this page.
    for (const QVariant& card : page()->history()->views())
        if (card.toMap().value(u"hasNormalization"_s).toBool() &&
            card.toMap().value(u"severity"_s).isValid()) {
            note = page()->noteAt(card.toMap().value(u"id"_s).toLongLong());
            break;
        }
    ASSERT_TRUE(note.isValid());
    for (const bool dark : {false, true}) {
        // Set before the window is built, so the viewer is created in the theme it is photographed
        // in. The theme belongs to the engine and outlasts the change of window.
        tokens()->setDark(dark);
        open(kViewer, {{u"entry"_s, note}});
        auto* viewer = view->rootObject()->findChild<SymptomViewerState*>();
        ASSERT_TRUE(viewer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewer->historyLoaded(); }, 10000));
        EXPECT_GE(viewer->historyCount(), 1);
        shootWindow(*view, dark ? u"symptom_viewer_dark"_s : u"symptom_viewer"_s);
    }
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();

    // The caller's notes are its history: the server's list is not needed.
    zivazivu::testing::syncWait(DioClient::instance().put(
        u"/_standin/faults"_s,
        boost::json::value({{"method", "GET"}, {"path", "/symptoms/"}, {"status", 500}})));
    open(kViewerOfNotes, {{u"entry"_s, note}, {u"notes"_s, QVariantList{note}}});
    auto* viewer = view->rootObject()->findChild<SymptomViewerState*>();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer->historyLoaded(); }, 10000));
    // Exactly the one note passed in, where the server's history above was only known to hold at
    // least one.
    EXPECT_EQ(viewer->historyCount(), 1);
    zivazivu::testing::syncWait(DioClient::instance().delete_(u"/_standin/faults"_s));
}

// At 100 wide, each of the ten steps spans 10 pixels. The handler writes the picked step back as
// the slider's value, and concat assigns a new array to `picks` instead of changing the held one
// in place.
const QByteArray kSlider = R"(
import QtQuick
import Zivazivu.Features.Symptoms

Item {
    property var picks: []
    width: 100
    height: 56
    IntensitySlider {
        objectName: "slider"
        width: 100
        onPicked: step => {
            value = step;
            picks = picks.concat([step]);
        }
    }
}
)";

TEST(IntensitySliderWindow, APressPicksItsStepOnceAndADragReportsEachSegmentOnce) {
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQuickView view(&engine, nullptr);
    QQmlComponent component(&engine);
    component.setData(kSlider, QUrl(u"qrc:/slider_test.qml"_s));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    view.setContent(QUrl(), &component, component.create());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Reads the property afresh at each call, since the handler replaces the array with every
    // pick.
    const auto picks = [&] {
        QList<int> out;
        for (const QVariant& step : view.rootObject()->property("picks").toList())
            out.append(step.toInt());
        return out;
    };
    QQuickItem* slider = findSceneItem(view.contentItem(), u"slider"_s);
    ASSERT_TRUE(slider);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(slider);
    ASSERT_TRUE(spoken && spoken->valueInterface());
    // Two presses at x 30, which counts to the third step. The second finds 3 already chosen and
    // reports nothing, so the list holds a single 3.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(30, 28));
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(30, 28));
    EXPECT_EQ(picks(), (QList<int>{3}));
    // The chosen step is the slider's value, as a screen reader reads it.
    EXPECT_EQ(spoken->valueInterface()->currentValue().toInt(), 3);
    // The press at x 1 picks step 1, and the moves go on in strides of 3 pixels: 1, 4, 7 up to
    // 100. Several land in the same step, yet each step is reported once, giving 1 to 10 after the
    // earlier 3.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(1, 28));
    for (int x = 1; x <= 100; x += 3)
        QTest::mouseMove(&view, QPoint(x, 28));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(99, 28));
    EXPECT_EQ(picks(), (QList<int>{3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

} // namespace

// Both ends of the intensity scale are words of the interface's language.
TEST_F(SymptomsPageWindow, TheScalesEndsReadInTheInterfacesLanguage) {
    const struct {
        const char* language;
        const char* barely;
        const char* unbearable;
    } cases[] = {
        {"en", "barely noticeable", "unbearable"},
        {"de", "kaum spürbar", "unerträglich"},
        {"ro", "abia sesizabil", "insuportabil"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.language);
        // The language is set before open() so that the page is built in it. The codes are plain
        // ASCII, while the expected words need UTF-8 for letters such as ü.
        CurrentLocale::set(QLocale(QString::fromLatin1(expected.language)));
        open(kPage);
        QQuickItem* end = find(u"scaleEnd"_s);
        ASSERT_TRUE(end);
        // The mild end has no name looked up here; it is reached as the first child of the row
        // that holds the severe end.
        const auto* ends = qobject_cast<QQuickItem*>(end->parentItem());
        EXPECT_EQ(ends->childItems().front()->property("text").toString(),
                  QString::fromUtf8(expected.barely));
        EXPECT_EQ(end->property("text").toString(), QString::fromUtf8(expected.unbearable));
    }
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// Right to left, the name's pencil stands on the start side beside a field
// as wide as before; the scale runs from mild on the left to severe on the
// right in either direction, and its two ends' words stand under their ends.
TEST_F(SymptomsPageWindow, TheScalesEndsStandUnderTheirEndsRightToLeft) {
    CurrentLocale::set(QLocale(u"ar"_s));
    // kPage with mirroring switched on. Without childrenInherit it would apply to the rectangle
    // alone and the page inside would stay left to right.
    open(R"(
import QtQuick
import Zivazivu.Pages
import Zivazivu.Theme

Rectangle {
    color: MTokens.background
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    SymptomsPage { anchors.fill: parent }
}
)");
    QQuickItem* end = find(u"scaleEnd"_s);
    QQuickItem* slider = find(u"intensitySlider"_s);
    ASSERT_TRUE(end && slider);
    QQuickItem* mild = end->parentItem()->childItems().front();
    // Compares in scene coordinates, because the words, the slider and the field have different
    // parents and their own x values don't relate.
    const auto box = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    EXPECT_NEAR(box(mild).left(), box(slider).left(), 1);
    EXPECT_NEAR(box(end).right(), box(slider).right(), 1);
    EXPECT_FALSE(box(mild).intersects(box(end)));
    // The name's field keeps its width beside its pencil, on the start side.
    QQuickItem* name = find(u"symptomName"_s);
    ASSERT_TRUE(name);
    const QRectF field = box(name->parentItem());
    // Mirrored, the start side is the right: the field must fill more than half of its row and end
    // over 30 pixels short of the row's right edge, which leaves the pencil its place.
    EXPECT_GT(box(name).width(), field.width() / 2);
    EXPECT_LT(box(name).right(), field.right() - 30);
    CurrentLocale::set(QLocale(u"ro"_s));
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}
