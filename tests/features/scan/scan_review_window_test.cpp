// The scan review in a real window against the stand-in, so that its
// pictures can be kept: what the stand-in's reader made of the demo photos of
// a paracetamol box, a vitamin D supplement, an unknown product and a lab
// report, light, dark and right to left.
#include "ai/services/ai_scan_api.h"
#include "features/scan/scan_review_page_state.h"

#include "l10n/current_locale.h"
#include "services/media_api.h"
#include "standin/scan_demo_photos.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The scene starts with a null extraction; open() passes the real one, together with rtl, under
// these property names. Both bindings wait for a content item because the attached
// Window.contentItem is null until the scene sits in a window, and until then there is no target
// to write to.
const QByteArray kScanReviewPage = zivazivu::testing::mirroredScene({"Zivazivu.Features.Scan"}, R"(
    id: scene

    property var extraction: null
    // Mirrored from the window's content down, as the application does, so
    // that the page in the window's overlay follows.
    Binding {
        target: scene.Window.contentItem
        when: scene.Window.contentItem !== null
        property: "LayoutMirroring.enabled"
        value: scene.rtl
    }
    Binding {
        target: scene.Window.contentItem
        when: scene.Window.contentItem !== null
        property: "LayoutMirroring.childrenInherit"
        value: true
    }
    ScanReviewPage {
        objectName: "page"
        extraction: scene.extraction
    })");

// A Tuesday, 10:30 in Bucharest, the day after the lab report.
const QDateTime kScanReviewNow(QDate(2026, 12, 15), QTime(8, 30), Qt::UTC);

// A test sets the locale, gets an extraction from scanned(), hands it to open(), and then works on
// the page through review() and the scene's items. The locale comes first so that the page is
// built in that language.
class ScanReviewWindow : public zivazivu::testing::FixedDayWindow {
protected:
    ScanReviewWindow()
        : FixedDayWindow(kScanReviewNow) {}
    // The page is closed here, while the photo folder and the base fixture still exist; both are
    // torn down only after this body has run.
    ~ScanReviewWindow() override { scene.close(); }

    // Uploads the demo photos and reads them as the capture sheet does.
    ScanExtraction scanned(const QStringList& photos) {
        // The whole set of demo photos is written on each call, and `photos` picks from it by file
        // name. A name outside the set fails the check in the loop.
        const QStringList written = standin::writeScanDemoPhotos(folder.path());
        std::vector<qint64> ids;
        for (const QString& name : photos) {
            const QString path = QDir(folder.path()).filePath(name);
            // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and
            // so cannot stand in a function that returns one.
            EXPECT_TRUE(written.contains(path)) << name.toStdString();
            QFile photo(path);
            EXPECT_TRUE(photo.open(QIODevice::ReadOnly));
            // Each upload is waited for before the next one starts, so the ids stand in the order
            // of `photos`.
            ids.push_back(
                zivazivu::testing::syncWait(
                    MediaApi::uploadBytes(photo.readAll(), name, u"image/png"_s, u"scan"_s))
                    .id);
        }
        return zivazivu::testing::syncWait(AiScanApi::scan(std::move(ids), std::nullopt), 60s);
    }

    // Returns void so that it can use fatal checks. Those end only this helper, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE; without that a test would run on and use a null review().
    void open(const ScanExtraction& extraction, QSize size, bool rtl = false) {
        ASSERT_NO_FATAL_FAILURE(
            scene.open(kScanReviewPage, size,
                       {{u"rtl"_s, rtl}, {u"extraction"_s, QVariant::fromValue(extraction)}}));
        QObject* page = scene.root()->findChild<QObject*>(u"page"_s);
        ASSERT_TRUE(page);
        QMetaObject::invokeMethod(page, "open");
        // The state may not exist yet at the first looks, hence the null check. Both a product and
        // a person's name are waited for, so photos that yield no product cannot be opened with
        // this helper.
        const bool shown = settled([&] {
            const ScanReviewPageState* state = review();
            return state && !state->products().isEmpty() && !state->personName().isEmpty();
        });
        // In the message, -1 products means that no state was found, while 0 means that it was
        // there but empty.
        ASSERT_TRUE(shown) << (review() ? review()->products().size() : -1) << " products, person "
                           << (review() ? review()->personName().toStdString() : "-");
    }

    // Looked up afresh on each call and null until the page has made its state, so it is safe to
    // dereference only after open() has passed.
    ScanReviewPageState* review() { return scene.root()->findChild<ScanReviewPageState*>(); }

    void shoot(const char* name) {
        scene.shootAndCompare(QString::fromLatin1(name), u"tests/features/scan/reference"_s);
    }

    // The captions and the person's pill sit on the start side of their
    // column: the left one, or the right one when mirrored.
    void expectAtTheStart(bool rtl) {
        struct Case {
            const char* name;
            qreal inset; // the column's own padding
        };
        // The diagnoses caption must be on show too, so the extraction needs a lab report. Its
        // padding of 16 turns a column from 0 to 400 into 16 to 384: the caption then has to start
        // near 16, or end near 384 when mirrored.
        for (const Case& c : {Case{"scan-person", 0}, Case{"scan-section-caption", 0},
                              Case{"scan-diagnoses-caption", 16}}) {
            SCOPED_TRACE(c.name);
            QQuickItem* item =
                zivazivu::testing::findSceneItem(scene.view(), QString::fromLatin1(c.name),
                                                 zivazivu::testing::SceneSearch::shownOnly);
            // A missing item ends this check early and fails the test, but the callers do not stop
            // for it and still take their pictures.
            ASSERT_TRUE(item);
            const QRectF drawn = drawnBox(item);
            const QRectF column = item->parentItem()->mapRectToScene(
                QRectF(QPointF(), item->parentItem()->size()).adjusted(c.inset, 0, -c.inset, 0));
            // Two checks per side: the near edge must touch the column's start within one pixel,
            // and the far edge must not reach the middle. An item drawn across the whole column
            // would pass the first alone.
            if (rtl) {
                EXPECT_NEAR(drawn.right(), column.right(), 1.0);
                EXPECT_GT(drawn.left(), column.center().x());
            } else {
                EXPECT_NEAR(drawn.left(), column.left(), 1.0);
                EXPECT_LT(drawn.right(), column.center().x());
            }
        }
    }

    // A text's drawn part of its box, by its effective alignment.
    static QRectF drawnBox(const QQuickItem* item) {
        QRectF box(QPointF(), item->size());
        const QVariant align = item->property("effectiveHorizontalAlignment");
        // An item without this property is not a text, and its whole box counts as drawn. So does
        // that of a text aligned neither left nor right.
        if (align.isValid()) {
            // The room the words leave free. A text 300 wide with words of 120 has 180 to spare,
            // so it is drawn from 180 to 300 when aligned right and from 0 to 120 when aligned
            // left.
            const qreal spare = item->width() - item->property("contentWidth").toReal();
            if (align.toInt() == Qt::AlignRight)
                box.setLeft(spare);
            else if (align.toInt() == Qt::AlignLeft)
                box.setRight(item->width() - spare);
        }
        return item->mapRectToScene(box);
    }

    QTemporaryDir folder;
};

TEST_F(ScanReviewWindow, BoxesSupplementAndLabReportLightAndDark) {
    CurrentLocale::set(QLocale(u"ro"_s));
    const ScanExtraction extraction =
        scanned({u"cutie-paracetamol.png"_s, u"supliment-vitamina-d3.png"_s,
                 u"produs-necunoscut.png"_s, u"buletin-analize.png"_s});
    // Three products and one document from four photos. Checked before the page opens, so that a
    // different reading fails here and not as a changed picture.
    ASSERT_EQ(extraction.products.size(), 3u);
    ASSERT_EQ(extraction.documents.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(open(extraction, {900, 2150}));
    expectAtTheStart(false);
    shoot("scan_review");
    // The same open page is switched to dark, so the warnings read at the end cover both pictures.
    scene.setDark(true);
    shoot("scan_review_dark");
    EXPECT_EQ(scene.warnings(), "");
}

TEST_F(ScanReviewWindow, InArabicThePageIsMirrored) {
    CurrentLocale::set(QLocale(u"ar"_s));
    const ScanExtraction extraction =
        scanned({u"cutie-paracetamol.png"_s, u"buletin-analize.png"_s});
    // The locale gives the words; the mirroring is asked for separately, by the last argument.
    ASSERT_NO_FATAL_FAILURE(open(extraction, {900, 1400}, true));
    expectAtTheStart(true);
    shoot("scan_review_ar");
    EXPECT_EQ(scene.warnings(), "");
}

// The taken-once switch says the product stays without a schedule: not under
// a schedule just added, and again once the switch is on.
TEST_F(ScanReviewWindow, TheNoteWithoutAScheduleLeavesWhenOneIsAdded) {
    CurrentLocale::set(QLocale(u"ro"_s));
    ASSERT_NO_FATAL_FAILURE(open(scanned({u"cutie-paracetamol.png"_s}), {900, 1400}));
    QQuickItem* add = zivazivu::testing::findSceneItem(scene.view(), u"scan-add-schedule"_s,
                                                       zivazivu::testing::SceneSearch::shownOnly);
    ASSERT_TRUE(add);
    // The note is looked for beside the button, within the same parent, and without shownOnly, so
    // its visibility is a check of its own.
    QQuickItem* panel = add->parentItem();
    QQuickItem* note = zivazivu::testing::findSceneItem(panel, u"scan-taken-once-note"_s);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());

    QTest::mouseClick(&scene.view(), Qt::LeftButton, {},
                      add->mapToScene(QPointF(add->width() / 2, add->height() / 2)).toPoint());
    // The vanished button shows that the click has taken effect; only then does the note's absence
    // mean anything.
    ASSERT_TRUE(settled([&] { return !add->isVisible(); }));
    EXPECT_FALSE(note->isVisible());

    review()->setTakenOnce(0, true);
    ASSERT_TRUE(settled([&] { return note->isVisible(); }));
    EXPECT_EQ(scene.warnings(), "");
}

// The schedule's pickers name the units and frequencies in the interface's
// language and keep the keys the server stores.
TEST_F(ScanReviewWindow, TheSchedulePickersNameTheirChoicesInTheLanguage) {
    CurrentLocale::set(QLocale(u"de"_s));
    ASSERT_NO_FATAL_FAILURE(open(scanned({u"cutie-paracetamol.png"_s}), {900, 1400}));
    review()->openSchedule(0);
    QQuickItem* unit = nullptr;
    QQuickItem* frequency = nullptr;
    // The pickers are searched for at every look, since they come on show only after the schedule
    // has opened.
    ASSERT_TRUE(settled([&] {
        unit = zivazivu::testing::findSceneItem(scene.view(), u"unitChoice"_s,
                                                zivazivu::testing::SceneSearch::shownOnly);
        frequency = zivazivu::testing::findSceneItem(scene.view(), u"frequencyChoice"_s,
                                                     zivazivu::testing::SceneSearch::shownOnly);
        return unit && frequency;
    }));
    EXPECT_EQ(unit->property("displayText").toString(), u"Tablette"_s);
    unit->forceActiveFocus();
    // Three steps down from the first unit, index 0, lead to index 3. The wait reads the index
    // from the page's state, so the choice must have left the picker.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&scene.view(), Qt::Key_Down);
    ASSERT_TRUE(settled(
        [&] { return review()->products().value(0).toMap().value(u"unitIndex"_s).toInt() == 3; }));
    // Found again rather than reused, in case the changed products have rebuilt the picker.
    unit = zivazivu::testing::findSceneItem(scene.view(), u"unitChoice"_s,
                                            zivazivu::testing::SceneSearch::shownOnly);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->property("displayText").toString(), u"Tropfen"_s);

    frequency = zivazivu::testing::findSceneItem(scene.view(), u"frequencyChoice"_s,
                                                 zivazivu::testing::SceneSearch::shownOnly);
    ASSERT_TRUE(frequency);
    frequency->forceActiveFocus();
    // At one step per press, two presses ending on index 1 mean a start at -1, before the first
    // frequency, unlike the unit's start at 0.
    QTest::keyClick(&scene.view(), Qt::Key_Down);
    QTest::keyClick(&scene.view(), Qt::Key_Down);
    ASSERT_TRUE(settled([&] {
        return review()->products().value(0).toMap().value(u"frequencyIndex"_s).toInt() == 1;
    }));
    frequency = zivazivu::testing::findSceneItem(scene.view(), u"frequencyChoice"_s,
                                                 zivazivu::testing::SceneSearch::shownOnly);
    ASSERT_TRUE(frequency);
    EXPECT_EQ(frequency->property("displayText").toString(), u"zweimal täglich"_s);
    EXPECT_EQ(scene.warnings(), "");
}

// The summary where each count decides its noun's form and case: the box and
// the lab report, two photos.
struct SummaryCase {
    // Also becomes part of the picture's name and of the test's name, so it must keep to letters,
    // digits and underscores.
    const char* language;
    const char* summary;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SummaryCase.
void PrintTo(const SummaryCase& c, std::ostream* os) {
    *os << c.language;
}

class ScanSummaryWindow : public ScanReviewWindow,
                          public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(ScanSummaryWindow, CountsProductsDocumentsAndPhotosInItsLanguage) {
    const QString language = QString::fromLatin1(GetParam().language);
    CurrentLocale::set(QLocale(language));
    const ScanExtraction extraction =
        scanned({u"cutie-paracetamol.png"_s, u"buletin-analize.png"_s});
    ASSERT_NO_FATAL_FAILURE(open(extraction, {900, 1400}, language == u"ar"));
    EXPECT_EQ(review()->summary(), QString::fromUtf8(GetParam().summary));
    // The joined string is a temporary that lives until the end of this statement, long enough for
    // shoot() to read it.
    shoot(("scan_summary_" + language.toStdString()).c_str());
    EXPECT_EQ(scene.warnings(), "");
}

// The counts are 1, 1 and 2 throughout. Arabic writes them without digits, with the dual for two
// photos, and Japanese names the photos first, so whole sentences are compared.
INSTANTIATE_TEST_SUITE_P(
    Languages, ScanSummaryWindow,
    ::testing::Values(
        SummaryCase{"ru", "Найдено: 1 продукт и 1 документ на 2 фото. Отметьте, что оставить; всё "
                          "можно исправить."},
        SummaryCase{"cs", "Našli jsme 1 produkt a 1 dokument na 2 fotkách. Zaškrtni, co chceš "
                          "ponechat; cokoli můžeš opravit."},
        SummaryCase{"pl", "Znaleziono 1 produkt i 1 dokument w 2 zdjęciach. Zaznacz, co chcesz "
                          "zachować; możesz wszystko poprawić."},
        SummaryCase{"ar", "وُجد منتج واحد ومستند واحد في صورتين. حدّد ما تريد الإبقاء عليه؛ "
                          "ويمكنك تصحيح أي شيء."},
        SummaryCase{"ja",
                    "2枚の写真から1件の製品と1件の書類が見つかりました。残したいものにチェックを"
                    "入れてください。どれも修正できます。"}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) {
        return std::string(info.param.language);
    });

} // namespace
