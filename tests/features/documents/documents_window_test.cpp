// The documents screen in a real window against the stand-in's demo family
// on a fixed day, so that its pictures can be kept: the grid with the files'
// real pictures and first pages, the detail of a document of three photos
// and of lab results, and the cards of filters that leave nothing.
#include "features/documents/documents_screen_state.h"
#include "features/documents/pdf_first_page_cache.h"
#include "features/documents/pdf_first_page_images.h"
#include "features/symptoms/symptom_photo_images.h"

#include "l10n/current_locale.h"
#include "qml_plugins.h"
#include "services/history_api.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// In a page stack, as the shell shows it: a lab report is pushed on it.
const QByteArray kDocumentsScreen =
    zivazivu::testing::mirroredScene({"QtQuick.Controls", "Zivazivu.Features.Documents"}, R"(
    StackView {
        objectName: "stack"
        anchors.fill: parent
        initialItem: DocumentsScreen {}
    })");

// Every Image of the scene that has a source or still asks for its
// picture, and how far it got.
std::vector<QQuickItem*> images(QQuickItem* root) {
    std::vector<QQuickItem*> found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickImage") && (!item->property("source").toUrl().isEmpty() ||
                                              (!item->property("picture").toString().isEmpty() &&
                                               !item->property("failed").toBool())))
            found.push_back(item);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    return found;
}

// A Monday morning in Bucharest (the tests' time zone).
const QDateTime kDocumentsNow(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC);

class DocumentsWindow : public zivazivu::testing::FixedDayWindow {
protected:
    DocumentsWindow()
        : FixedDayWindow(kDocumentsNow, "en") {
        PdfFirstPageCache::setForTesting({}, {}, [] { return QString(); });
        installSymptomPhotoImages(scene.engine);
        installDocumentImages(scene.engine);
    }
    ~DocumentsWindow() override { PdfFirstPageCache::setForTesting({}, {}, {}); }

    // The demo holds a broken PDF and two files whose addresses are not
    // whole: they show their placeholders, and no scene warns of anything.
    void TearDown() override {
        EXPECT_TRUE(scene.catcher.warnings().isEmpty())
            << scene.catcher.warnings().join(u'\n').toStdString();
    }

    void open() {
        ASSERT_NO_FATAL_FAILURE(scene.open(kDocumentsScreen, {1180, 980}));
        state = scene.root()->findChild<DocumentsScreenState*>();
        ASSERT_TRUE(state);
    }

    // The first pages of the demo's PDFs take a while to draw.
    [[nodiscard]] bool settleUntil(const std::function<bool()>& done) {
        return scene.settleUntil(done, 20s);
    }

    // No picture of the scene loading any more, and at least `ready` shown.
    [[nodiscard]] bool picturesSettled(int ready) {
        return settleUntil([&] {
            int shown = 0;
            for (QQuickItem* image : images(scene.view().contentItem())) {
                const int status = image->property("status").toInt();
                if (status == 2 || image->property("source").toUrl().isEmpty()) // Loading or asked
                    return false;
                shown += status == 1;
            }
            return shown >= ready;
        });
    }

    void shootBothThemes(const QString& name) {
        ASSERT_TRUE(picturesSettled(0));
        ASSERT_TRUE(scene.tokens());
        zivazivu::testing::shootBothThemes(
            scene.view(), *scene.tokens(), [this] { scene.settle(); }, name,
            u"tests/features/documents/reference"_s);
    }

    DocumentsScreenState* state = nullptr;
};

TEST_F(DocumentsWindow, TheGridShowsThePhotosAndFirstPagesOfTheFiles) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settleUntil([&] { return state->body() == u"list"; }));
    const QVariantList cards = state->cards();
    ASSERT_EQ(cards.size(), 8);
    EXPECT_EQ(state->kindChips().at(0).toMap().value(u"text"_s), u"All · 8"_s);
    // Every file known; the letter a photo, the lab results a PDF.
    ASSERT_TRUE(settleUntil([&] {
        for (const QVariant& card : state->cards())
            if (card.toMap().value(u"thumb"_s).toMap().value(u"state"_s).toString() == u"pending")
                return false;
        return true;
    }));
    QHash<qint64, QString> kinds;
    for (const QVariant& card : state->cards())
        kinds.insert(card.toMap().value(u"id"_s).toLongLong(),
                     card.toMap().value(u"thumb"_s).toMap().value(u"state"_s).toString());
    EXPECT_EQ(kinds.value(1013), u"image"_s);
    EXPECT_EQ(kinds.value(1011), u"file"_s);
    EXPECT_EQ(kinds.value(1012), u"image"_s);
    EXPECT_EQ(kinds.value(1016), u"image"_s) << "the scanned ultrasound page";

    // The letter, the lab results' first page and the photographed letter
    // load; the broken PDF and the incomplete addresses stay placeholders.
    ASSERT_TRUE(picturesSettled(3));
    shootBothThemes(u"documents_grid"_s);
}

// The shell keeps the page while another is shown; back on it, a document
// added elsewhere meanwhile is in the grid.
TEST_F(DocumentsWindow, BackOnThePageADocumentAddedElsewhereShows) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settleUntil([&] { return state->body() == u"list"; }));
    const size_t before = state->documents()->size();
    QQuickItem* page = scene.root()->childItems().at(0);
    page->setEnabled(false);
    const MedicalDocumentEntry added = zivazivu::testing::syncWait(HistoryApi::createDocument(
        {.title = u"Raport pentru medic"_s, .documentType = u"other"_s}));
    page->setEnabled(true);
    ASSERT_TRUE(settleUntil([&] { return state->documents()->size() == before + 1; }));
    EXPECT_TRUE(std::any_of(state->documents()->begin(), state->documents()->end(),
                            [&](const MedicalDocumentEntry& d) { return d.id == added.id; }));
}

// Right to left, a card's title and summary in the document's own Latin
// words stand at its start, with its Arabic details.
TEST_F(DocumentsWindow, InArabicACardsLatinWordsStandAtItsStart) {
    CurrentLocale::set(QLocale(u"ar"_s));
    ASSERT_NO_FATAL_FAILURE(scene.open(kDocumentsScreen, {1180, 980}, {{u"rtl"_s, true}}));
    state = scene.root()->findChild<DocumentsScreenState*>();
    ASSERT_TRUE(state);
    ASSERT_TRUE(settleUntil([&] { return state->body() == u"list"; }));
    QStringList words;
    for (const MedicalDocumentEntry& document : *state->documents()) {
        words.append(document.title);
        if (document.summary && !document.summary->isEmpty())
            words.append(*document.summary);
    }
    int seen = 0;
    for (QQuickItem* text :
         zivazivu::testing::shownSceneItemsOf(scene.view().contentItem(), "QQuickText")) {
        if (!words.contains(text->property("text").toString()))
            continue;
        ++seen;
        EXPECT_EQ(text->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight))
            << text->property("text").toString().toStdString();
    }
    EXPECT_GE(seen, 4);
    CurrentLocale::set(QLocale(u"en"_s));
}

// The detail's one photo: in a 160 px box when it cannot be shown, else as
// tall as it shows at the detail's width, at most 320 px.
TEST_F(DocumentsWindow, TheDetailSizesItsOneFileByWhatItIs) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settleUntil([&] { return state->body() == u"list"; }));
    const struct {
        QString title;
        QString preview;
        std::function<bool(double)> height;
    } cases[] = {
        {u"Radiografie pulmonară"_s, u"image"_s, [](double h) { return h == 160; }},
        {u"Ecografie tiroidiană"_s, u"image"_s, [](double h) { return h > 160 && h <= 320; }},
    };
    for (const auto& c : cases) {
        const auto found = std::find_if(state->documents()->begin(), state->documents()->end(),
                                        [&](const auto& entry) { return entry.title == c.title; });
        ASSERT_NE(found, state->documents()->end()) << c.title.toStdString();
        state->openDocument(found->id);
        ASSERT_TRUE(settleUntil([&] { return state->detail().value(u"filesKnown"_s).toBool(); }));
        EXPECT_EQ(state->detail().value(u"preview"_s), c.preview) << c.title.toStdString();
        QQuickItem* area = zivazivu::testing::findSceneItem(scene.view(), u"filePreview"_s);
        ASSERT_TRUE(area);
        EXPECT_TRUE(settleUntil([&] { return c.height(area->height()); }))
            << c.title.toStdString() << ": " << area->height();
        QTest::keyClick(&scene.view(), Qt::Key_Escape);
        ASSERT_TRUE(settleUntil([&] { return !area->isVisible() || !area->window(); }));
    }
}

TEST_F(DocumentsWindow, ADocumentOfThreePhotosShowsThemPageByPage) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settleUntil([&] { return state->body() == u"list"; }));
    state->openDocument(1012);
    ASSERT_TRUE(settleUntil([&] { return state->detail().value(u"filesKnown"_s).toBool(); }));
    const QVariantMap detail = state->detail();
    EXPECT_EQ(detail.value(u"preview"_s), u"pages"_s);
    EXPECT_TRUE(detail.value(u"filesText"_s).toString().startsWith(u"3 files · "_s))
        << detail.value(u"filesText"_s).toString().toStdString();
    EXPECT_TRUE(detail.value(u"hasAttachments"_s).toBool());
    // The grid's three pictures and the three photos, page by page.
    ASSERT_TRUE(picturesSettled(6));
    QQuickItem* counter = zivazivu::testing::findSceneItem(scene.view(), u"pageCounter"_s);
    ASSERT_TRUE(counter);
    const auto counted = [&] {
        QQuickItem* text = counter->childItems().value(0);
        return text ? text->property("text").toString() : QString();
    };
    EXPECT_EQ(counted(), u"1 / 3"_s);
    shootBothThemes(u"documents_detail_photos"_s);

    // The arrow keys page without a drag; the first and last pages stop them.
    QTest::keyClick(&scene.view(), Qt::Key_Left);
    ASSERT_TRUE(settleUntil([&] { return counted() == u"1 / 3"_s; }));
    QTest::keyClick(&scene.view(), Qt::Key_Right);
    ASSERT_TRUE(settleUntil([&] { return counted() == u"2 / 3"_s; }));
    QTest::keyClick(&scene.view(), Qt::Key_Right);
    QTest::keyClick(&scene.view(), Qt::Key_Right);
    ASSERT_TRUE(settleUntil([&] { return counted() == u"3 / 3"_s; }));

    // So do the arrow buttons, each shown only where there is a page to go to.
    QQuickItem* previous = zivazivu::testing::findSceneItem(scene.view(), u"pagePrevious"_s);
    QQuickItem* next = zivazivu::testing::findSceneItem(scene.view(), u"pageNext"_s);
    ASSERT_TRUE(previous && next);
    const auto click = [&](QQuickItem* button) {
        QTest::mouseClick(
            &scene.view(), Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    };
    EXPECT_FALSE(next->isVisible()) << "the last page";
    click(previous);
    ASSERT_TRUE(settleUntil([&] { return counted() == u"2 / 3"_s; }));
    click(previous);
    ASSERT_TRUE(settleUntil([&] { return counted() == u"1 / 3"_s; }));
    EXPECT_FALSE(previous->isVisible()) << "the first page";
    ASSERT_TRUE(next->isVisible());
    click(next);
    ASSERT_TRUE(settleUntil([&] { return counted() == u"2 / 3"_s; }));
}

// An active filter pill opens its picker again; its "×" alone clears it.
TEST_F(DocumentsWindow, ASetFilterPillOpensItsPickerAndItsCrossClearsIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settleUntil([&] { return state->body() == u"list"; }));
    const QString year =
        state->pickerOptions(u"period"_s).value(0).toMap().value(u"value"_s).toString();
    state->choose(u"period"_s, year);
    ASSERT_TRUE(settleUntil([&] { return !state->pills().isEmpty(); }));
    scene.settle();
    // The pills are made again whenever the filters change: find the set one
    // each time rather than keep a pointer that clearing it deletes.
    const auto activePill = [&] {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"DocFilterPill") &&
                item->property("active").toBool())
                found = item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(scene.view().contentItem());
        return found;
    };
    ASSERT_TRUE(activePill()) << "the period pill is set";
    const auto click = [&](auto at) {
        QQuickItem* pill = activePill();
        ASSERT_TRUE(pill);
        QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, pill->mapToScene(at(pill)).toPoint());
    };
    const auto pickerShown = [&] {
        for (QObject* object : scene.root()->findChildren<QObject*>())
            if (QString::fromLatin1(object->metaObject()->className())
                    .startsWith(u"DocFilterPicker") &&
                object->property("visible").toBool())
                return true;
        return false;
    };
    ASSERT_NO_FATAL_FAILURE(
        click([](QQuickItem* pill) { return QPointF(20, pill->height() / 2); }));
    ASSERT_TRUE(settleUntil(pickerShown)) << "the picker opened";
    EXPECT_TRUE(activePill()) << "the filter is still set";
    shootBothThemes(u"documents_period_picker"_s);
    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    ASSERT_TRUE(settleUntil([&] { return !pickerShown(); }));
    ASSERT_NO_FATAL_FAILURE(
        click([](QQuickItem* pill) { return QPointF(pill->width() - 17, pill->height() / 2); }));
    ASSERT_TRUE(settleUntil([&] { return !activePill(); }));
}

TEST_F(DocumentsWindow, LabResultsOpenTheirReportWithTheDocumentsActions) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settleUntil([&] { return state->body() == u"list"; }));
    ASSERT_TRUE(settleUntil([&] { return state->labReports().contains(1011); }));
    state->openDocument(1011);
    ASSERT_TRUE(settleUntil([&] { return state->detail().value(u"filesKnown"_s).toBool(); }));
    EXPECT_EQ(state->detail().value(u"preview"_s), u"pdf"_s);
    EXPECT_FALSE(state->labValues().isEmpty()) << "the lab results open their report";
    EXPECT_TRUE(state->detail().value(u"filesText"_s).toString().startsWith(u"PDF · "_s));
    QObject* stack = scene.root()->findChild<QObject*>(u"stack"_s);
    ASSERT_TRUE(settleUntil([&] { return stack->property("depth").toInt() == 2; }))
        << "the report is a page of its own";
    // The grid's three pictures, kept below, and the report's first page.
    ASSERT_TRUE(picturesSettled(4));
    shootBothThemes(u"documents_lab_report"_s);
    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    ASSERT_TRUE(settleUntil([&] { return stack->property("depth").toInt() == 1; }));
}

TEST_F(DocumentsWindow, FiltersThatLeaveNothingOfferTheWayBack) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settleUntil([&] { return state->body() == u"list"; }));
    state->chooseKind(int(DocKind::prescription));
    EXPECT_EQ(state->body(), u"kindEmpty"_s);
    shootBothThemes(u"documents_kind_empty"_s);
    state->chooseKind(int(DocKind::lab));
    state->choose(u"period"_s, DocPeriod::ofYear(1999).key());
    EXPECT_EQ(state->body(), u"noMatch"_s);
    shootBothThemes(u"documents_no_match"_s);
}

} // namespace
