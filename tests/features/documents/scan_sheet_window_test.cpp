// The scan sheet in a real window: the photos picked in the gallery come in
// as numbered pages that the user reorders, turns and drops with each
// page's buttons, and "Done" hands them on in the order shown.
#include "features/documents/document_scan_sheet_state.h"
#include "l10n/t.h"
#include "shell/fake_file_prompt.h"
#include "support/drawn_pictures.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

class ScanSheetWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // Three photographed pages of different sizes, so that a turn shows.
    void pickThreePages() {
        for (const QString& name : {u"intai"_s, u"a doua"_s, u"a treia"_s}) {
            const QString path = prompt.folder.filePath(name + u".png"_s);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(textPicture(name));
            prompt.answer.append(QUrl::fromLocalFile(path));
        }
    }

    void open() {
        ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Features.Documents\n"
                                           "Item { DocumentScanSheet { objectName: \"scan\" } }",
                                           {700, 600}));
        QObject* popup = scene.root()->findChild<QObject*>(u"scan"_s);
        ASSERT_TRUE(popup);
        QMetaObject::invokeMethod(popup, "open");
        sheet = popup->findChild<DocumentScanSheetState*>();
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(scene.settleUntil([&] { return tiles().size() == 3; }));
        scene.settle(1s);
    }

    // In the order shown: a list keeps a moved page's item.
    std::vector<QQuickItem*> tiles() {
        std::vector<QQuickItem*> shown =
            shownSceneItemsOf(scene.view().contentItem(), "DocScanPageTile");
        std::sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
        });
        return shown;
    }

    // The page button of `tile` with the tip `tip`.
    QQuickItem* button(QQuickItem* tile, const QString& tip) {
        for (QQuickItem* candidate : shownSceneItemsOf(tile, "GlyphButton"))
            if (candidate->property("tip").toString() == tip)
                return candidate;
        return nullptr;
    }

    void click(QQuickItem* item) {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, centre.toPoint());
        scene.settle(300ms);
        // A frame, as the user sees one before the next click: the list lays
        // a moved page out when it draws.
        (void)scene.view().grabWindow();
    }

    static QStringList names(const QList<PickedPayload>& pages) {
        QStringList out;
        for (const PickedPayload& page : pages)
            out.append(page.name);
        return out;
    }

    FakeFilePrompt prompt;
    SceneWindow scene;
    DocumentScanSheetState* sheet = nullptr;
};

TEST_F(ScanSheetWindow, PagesAreReorderedTurnedAndDroppedWithTheirButtons) {
    ASSERT_NO_FATAL_FAILURE(pickThreePages());
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(prompt.requests.first().multiple) << "the gallery takes several photos at once";
    EXPECT_TRUE(showsSceneText(tiles()[2], u"3"_s)) << "each page shows its place";

    const QString later = T()->dssMutaDupa();
    EXPECT_FALSE(button(tiles()[2], later)->isEnabled()) << "nothing moves past the end";
    click(button(tiles()[0], later));
    click(button(tiles()[2], T()->dssRotesteFoaia()));
    click(button(tiles()[1], T()->dssScoateFoaia()));
    // The dropped page's tile goes once the event loop has run.
    ASSERT_TRUE(scene.settleUntil([&] { return tiles().size() == 2; }));

    const std::vector<QQuickItem*> done =
        shownSceneItemsOf(scene.view().contentItem(), "RecordPrimaryButton");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_LE(done[0]->mapToScene({0, done[0]->height()}).y(), scene.view().height())
        << "the sheet grows with its pages and keeps \"Done\" in the window";
    ASSERT_NO_FATAL_FAILURE(
        scene.shootAndCompare(u"scan_sheet_two_pages"_s, u"tests/features/documents/reference"_s));
    const QList<PickedPayload> pages = sheet->pages();
    EXPECT_EQ(names(pages), (QStringList{u"a doua.png"_s, u"a treia.png"_s}));
    const QImage turned = QImage::fromData(pages[1].bytes);
    const QImage original = QImage::fromData(textPicture(u"a treia"_s));
    EXPECT_EQ(turned.size(), original.size().transposed()) << "the turned page is filed turned";
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
