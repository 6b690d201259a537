// The backdrop's ribbons kept from one start to the next: read back whole
// for the same look, never for another, never from a damaged file, and only
// the latest few kept.
#include "features/family/kept_ribbons.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

QImage ribbonPicture(QRgb colour) {
    QImage picture(120, 80, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    picture.setPixel(7, 3, qRgba(10, 20, 30, 40));
    return picture;
}

class KeptRibbonsTest : public ::testing::Test {
protected:
    KeptRibbonsTest() { QDir(KeptRibbons::folder()).removeRecursively(); }
    ~KeptRibbonsTest() override { QDir(KeptRibbons::folder()).removeRecursively(); }

    static QStringList files() {
        return QDir(KeptRibbons::folder()).entryList({QStringLiteral("*.argb")}, QDir::Files);
    }
};

TEST_F(KeptRibbonsTest, APictureComesBackForItsLookOnly) {
    const QImage picture = ribbonPicture(qRgba(40, 80, 120, 200));
    EXPECT_FALSE(KeptRibbons::read("0 ff 1280 820"));
    KeptRibbons::keep("0 ff 1280 820", picture);
    const std::optional<QImage> back = KeptRibbons::read("0 ff 1280 820");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, picture);
    EXPECT_FALSE(KeptRibbons::read("0 ff 1280 821")) << "another size is another look";

    // A look already kept is not written again.
    KeptRibbons::keep("0 ff 1280 820", ribbonPicture(qRgba(0, 0, 0, 255)));
    EXPECT_EQ(KeptRibbons::read("0 ff 1280 820"), picture);
}

TEST_F(KeptRibbonsTest, ADamagedFileIsAMiss) {
    KeptRibbons::keep("1 ee 900 600", ribbonPicture(qRgba(1, 2, 3, 255)));
    const QStringList kept = files();
    ASSERT_EQ(kept.size(), 1);
    QFile file(KeptRibbons::folder() + u'/' + kept.first());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() - 1));
    file.close();
    EXPECT_FALSE(KeptRibbons::read("1 ee 900 600"));

    // A header that promises a picture larger than any window.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray header = QByteArray::fromHex("5a524942"
                                                  "7fffffff"
                                                  "7fffffff");
    file.write(header);
    file.close();
    EXPECT_FALSE(KeptRibbons::read("1 ee 900 600"));
}

TEST_F(KeptRibbonsTest, OnlyTheLatestPicturesAreKept) {
    for (int size = 0; size < 12; ++size)
        KeptRibbons::keep("0 ff " + QByteArray::number(1000 + size), ribbonPicture(qRgb(9, 9, 9)));
    EXPECT_LE(files().size(), 8);
    EXPECT_TRUE(KeptRibbons::read("0 ff 1011")) << "the last one kept went";
}

} // namespace
