// Each view of a picture that may not exist (a lab report's page, a
// document's thumbnail, a meal photo, a symptom photo, a profile photo, a
// picked or scanned photo) in a real window: where the picture cannot be
// had it shows its placeholder and nothing warns; where it can, it shows.
#include "features/documents/pdf_first_page_cache.h"
#include "features/documents/pdf_first_page_images.h"
#include "features/symptoms/stored_photo_cache.h"
#include "features/symptoms/symptom_photo_images.h"
#include "support/drawn_pictures.h"
#include "support/scene_window.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Puts nine picture views into one scene and feeds them from three sources: a PDF's first page, a
// stored photo and a picked photo. BrokenPictures::open replaces the downloads and the PDF drawing
// with scripted answers, then opens the scene. The tests wait until each view's Image has either
// failed or loaded, and then check that QML gave no warning.
const QByteArray kPicturesScene = R"(
import QtQuick
import Zivazivu.Features.Documents
import Zivazivu.Features.MedicalHistory
import Zivazivu.Features.Nutrition
import Zivazivu.Features.Scan
import Zivazivu.Features.Symptoms
import Zivazivu.Widgets

Flow {
    id: root
    required property string pdf
    required property string photo
    required property string picked
    spacing: 8
    LabPageThumb { file: ({source: root.pdf, isImage: false, isPdf: true}) }
    LabPageThumb { file: ({source: root.photo, isImage: true, isPdf: false}) }
    DocThumb {
        width: 120; height: 160
        thumb: ({state: "file", source: root.pdf})
        kindColor: "steelblue"; kindGlyph: ""
    }
    DocThumb {
        width: 120; height: 160
        thumb: ({state: "image", source: root.photo})
        kindColor: "steelblue"; kindGlyph: ""
    }
    MealPhoto { width: 160; height: 120; source: root.photo }
    NetworkPhotoThumb { source: root.photo }
    MAvatar { name: "Ana Pop"; size: 64; photoUrl: "https://media.example.org/ana.jpg" }
    ScanPhotoCard { source: root.picked }
    DocScanPageTile { index: 0; source: root.picked; turns: 0 }
}
)";

// Has to match the scene above, with one picture for each view; allAre waits in vain if a view is
// added there and not counted here.
constexpr int kPictures = 9;

class BrokenPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    BrokenPictures() {
        // The engine needs both image sources before a scene is opened that asks for them.
        installDocumentImages(scene.engine);
        installSymptomPhotoImages(scene.engine);
    }

    // Also called by hand between the cases of one test, after the scene is closed.
    void TearDown() override {
        PdfFirstPageCache::setForTesting({}, {}, {});
        StoredPhotoCache::setForTesting({});
        PendingPhotoImages::drop(m_picked);
    }

    // Every download answers `photo` and every PDF draws as `page` (none
    // when empty); the picked photo's bytes are `picked`.
    void open(QByteArray photo, bool pageDrawn, const QByteArray& picked) {
        StoredPhotoCache::setForTesting(
            [photo](QUrl) -> QCoro::Task<std::optional<QByteArray>> { co_return photo; });
        // The first function downloads the file and the second draws its page. The bytes need no
        // real PDF behind their header, since the drawing is scripted too; an answer of nullopt
        // means the page could not be drawn.
        PdfFirstPageCache::setForTesting(
            [](QUrl) -> QCoro::Task<std::optional<QByteArray>> { co_return "%PDF-1.7"; },
            [pageDrawn](QByteArray) -> QCoro::Task<std::optional<QByteArray>> {
                if (!pageDrawn)
                    co_return std::nullopt;
                co_return textPicture(u"page"_s);
            },
            [] { return QString(); });
        // The returned key makes the source handed to the scene and lets TearDown drop the photo
        // again.
        m_picked = PendingPhotoImages::put(picked);
        const DocFile pdf{u"https://docs.example.org/results.pdf"_s, u"application/pdf"_s,
                          std::nullopt, std::nullopt, std::nullopt};
        ASSERT_NO_FATAL_FAILURE(
            scene.open(kPicturesScene, {900, 600},
                       {{u"pdf"_s, pdfFirstPageSource(pdf)},
                        {u"photo"_s, storedPhotoSource(u"https://media.example.org/meal.jpg"_s)},
                        {u"picked"_s, PendingPhotoImages::source(m_picked)}}));
    }

    // The views' images of pictures that may not exist.
    std::vector<QQuickItem*> pictures() {
        std::vector<QQuickItem*> found;
        // The failed property marks the images that can miss their picture; other images in the
        // scene lack it and are left out.
        for (QQuickItem* each : scene.view().contentItem()->findChildren<QQuickItem*>())
            if (each->inherits("QQuickImage") && each->property("failed").isValid())
                found.push_back(each);
        return found;
    }

    [[nodiscard]] bool allAre(const std::function<bool(QQuickItem*)>& done) {
        return scene.settleUntil([&] {
            const std::vector<QQuickItem*> all = pictures();
            // The count matters: all_of is true for an empty list, so without it the wait could
            // end before the views exist. The list is gathered anew at each try.
            return all.size() == std::size_t(kPictures) && std::ranges::all_of(all, done);
        });
    }

    SceneWindow scene;

private:
    QString m_picked;
};

TEST_F(BrokenPictures, APictureThatCannotBeHadShowsItsPlaceholderWithoutAWarning) {
    // One case has bytes that were never a picture, the other the first 40 bytes of a real one,
    // which begin properly and then stop.
    const struct {
        const char* what;
        QByteArray photo;
    } cases[] = {
        {"bytes that are no photo", "an error page, not a photo"},
        {"a photo cut short", textPicture(u"cut"_s).left(40)},
    };
    for (const auto& c : cases) {
        // The page is not drawn either, so the two PDF views fail along with the photos.
        ASSERT_NO_FATAL_FAILURE(open(c.photo, false, c.photo));
        EXPECT_TRUE(allAre([](QQuickItem* image) { return image->property("failed").toBool(); }))
            << c.what;
        for (QQuickItem* image : pictures())
            EXPECT_TRUE(image->property("source").toUrl().isEmpty())
                << c.what << ": the Image was never asked";
        EXPECT_EQ(scene.warnings(), "") << c.what;
        QQuickItem* broken = nullptr;
        for (QQuickItem* each : scene.view().contentItem()->findChildren<QQuickItem*>())
            if (each->objectName() == u"brokenPhoto"_s)
                broken = each;
        ASSERT_TRUE(broken);
        EXPECT_TRUE(broken->isVisible()) << c.what << ": the meal shows its image icon";
        // The scene closes before the scripted answers are taken away, so no view is left that
        // could ask for a picture in between.
        scene.close();
        TearDown();
    }
}

TEST_F(BrokenPictures, APictureThatIsHadIsShown) {
    ASSERT_NO_FATAL_FAILURE(open(drawnPlate(), true, drawnPlate()));
    EXPECT_TRUE(allAre([](QQuickItem* image) {
        // Status 1 is Image.Ready: the picture has loaded, not merely avoided an error.
        return image->property("status").toInt() == 1 && !image->property("failed").toBool();
    }));
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
