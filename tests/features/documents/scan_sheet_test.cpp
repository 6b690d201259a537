// The scan sheet's pages: what the gallery adds, moving, turning and
// dropping them, and what "Done" hands on.
#include "features/documents/document_scan_sheet_state.h"
#include "state/shared_completion.h"
#include "support/drawn_pictures.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// Draws the name into the picture and also uses it as the file name. A second call with the same
// name serves as the expected value, so a test need not keep the bytes it handed over.
PickedPayload pickedPhoto(const QString& name) {
    return {zivazivu::testing::textPicture(name), name, u"image/png"_s};
}

// A gallery that answers when the test says so.
struct Gallery {
    // Picks not yet answered, oldest first. Each pairs the completion the coroutine waits on with
    // the list it will return. Shared ownership keeps the pair alive for the coroutine once
    // answer() has taken it off the queue.
    std::deque<std::shared_ptr<std::pair<SharedCompletion, QList<PickedPayload>>>> open;

    DocumentScanSheetState::Pick pick() {
        // Everything needed from the gallery is done before the wait. After it only the local
        // `asked` is read, which lives in the coroutine's own frame.
        return [this]() -> QCoro::Task<QList<PickedPayload>> {
            auto asked = std::make_shared<std::pair<SharedCompletion, QList<PickedPayload>>>();
            open.push_back(asked);
            co_await asked->first.wait();
            co_return asked->second;
        };
    }
    // Needs an open pick, since front() on an empty deque is undefined. The photos go in before
    // complete(), because the waiting coroutine may resume inside that call and read them at once.
    void answer(QList<PickedPayload> photos) {
        auto asked = open.front();
        open.pop_front();
        asked->second = std::move(photos);
        asked->first.complete();
    }
};

QStringList names(const QList<PickedPayload>& pages) {
    QStringList out;
    for (const PickedPayload& page : pages)
        out.append(page.name);
    return out;
}

QSize sizeOf(const PickedPayload& page) {
    return QImage::fromData(page.bytes).size();
}

TEST(DocumentScanSheet, OpensOnTheGalleryAndClosesWhenNothingWasPicked) {
    Gallery gallery;
    DocumentScanSheetState sheet(gallery.pick());
    QSignalSpy dismissed(&sheet, &DocumentScanSheetState::dismissed);
    sheet.start();
    ASSERT_EQ(gallery.open.size(), 1u);
    EXPECT_TRUE(sheet.busy());
    sheet.addFromGallery();
    EXPECT_EQ(gallery.open.size(), 1u) << "a second picker waits for the first";
    gallery.answer({});
    EXPECT_FALSE(sheet.busy());
    EXPECT_EQ(dismissed.size(), 1);
}

TEST(DocumentScanSheet, PagesAreMovedTurnedAndDroppedThenHandedOnInThatOrder) {
    Gallery gallery;
    DocumentScanSheetState sheet(gallery.pick());
    QSignalSpy finished(&sheet, &DocumentScanSheetState::finished);
    sheet.finish();
    EXPECT_EQ(finished.size(), 0) << "no page, nothing to hand on";

    sheet.start();
    gallery.answer({pickedPhoto(u"a.png"_s), pickedPhoto(u"b.png"_s)});
    sheet.addFromGallery();
    gallery.answer({pickedPhoto(u"c.png"_s), pickedPhoto(u"d.png"_s)});
    ASSERT_EQ(sheet.count(), 4);
    const QVariant firstId = sheet.data(sheet.index(0), DocumentScanSheetState::PageIdRole);

    // From row 0 up would be row -1, and from row 3 down would be row 4, so both calls must leave
    // the order alone.
    sheet.move(0, -1);
    sheet.move(3, 1);
    EXPECT_EQ(names(sheet.pages()), (QStringList{u"a.png"_s, u"b.png"_s, u"c.png"_s, u"d.png"_s}))
        << "nothing moves past either end";
    // From a b c d the first move gives b a c d and the second b c a d, so a.png ends at row 2.
    sheet.move(0, 1);
    sheet.move(1, 1);
    EXPECT_EQ(names(sheet.pages()), (QStringList{u"b.png"_s, u"c.png"_s, u"a.png"_s, u"d.png"_s}));
    EXPECT_EQ(sheet.data(sheet.index(2), DocumentScanSheetState::PageIdRole), firstId)
        << "a moved page keeps its row";

    // Takes out d.png. The turns below count in what is left: row 0 is b.png, row 1 is c.png, and
    // a.png at row 2 stays unturned.
    sheet.remove(3);
    sheet.rotate(0);
    sheet.rotate(1);
    sheet.rotate(1);
    sheet.rotate(1);
    sheet.rotate(1);
    const QList<PickedPayload> pages = sheet.pages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(sizeOf(pages[0]), sizeOf(pickedPhoto(u"b.png"_s)).transposed()) << "a quarter turn";
    EXPECT_EQ(pages[1].bytes, pickedPhoto(u"c.png"_s).bytes) << "four turns: the file itself";
    EXPECT_EQ(pages[2].bytes, pickedPhoto(u"a.png"_s).bytes);
    sheet.finish();
    EXPECT_EQ(finished.size(), 1);
}

TEST(DocumentScanSheet, OpeningAgainStartsWithNoPage) {
    Gallery gallery;
    DocumentScanSheetState sheet(gallery.pick());
    sheet.start();
    gallery.answer({pickedPhoto(u"a.png"_s)});
    // The sheet still holds a.png here. Starting again must empty it before the new pick is
    // answered, hence the count of 0 while the gallery is still open.
    sheet.start();
    EXPECT_EQ(sheet.count(), 0);
    ASSERT_EQ(gallery.open.size(), 1u);
    gallery.answer({pickedPhoto(u"b.png"_s)});
    EXPECT_EQ(names(sheet.pages()), QStringList{u"b.png"_s});
}

} // namespace
