// The first screens' fonts kept for the next start: every text's, shown or
// hidden (a frame makes the nodes of both), each font once, one list a screen
// that a later keep replaces, and nothing unreadable read back.
#include "widgets/kept_fonts.h"

#include "support/scene_window.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Exercises the kept fonts through real files: fontsOf gathers font strings from a scene, keep
// writes them under a screen's name, and read gives them back as fonts, for one screen or for all
// together. The tests share one folder on disk, so it is removed both before and after each test;
// a list left over from another test would otherwise turn up in a read without a screen name.
class KeptFontsWindow : public ::testing::Test {
protected:
    KeptFontsWindow() { QDir(KeptFonts::folder()).removeRecursively(); }
    ~KeptFontsWindow() override { QDir(KeptFonts::folder()).removeRecursively(); }

    // Reduces a font to family, pixel size and weight, as in "<family> 22 700" for the bold label,
    // so that lists can be compared as plain strings.
    static QStringList described(const QList<QFont>& fonts) {
        QStringList out;
        for (const QFont& font : fonts)
            out.append(u"%1 %2 %3"_s.arg(font.family()).arg(font.pixelSize()).arg(font.weight()));
        return out;
    }

    SceneWindow scene;
};

TEST_F(KeptFontsWindow, KeepsTheFontOfEveryTextOnce) {
    ASSERT_NO_FATAL_FAILURE(scene.open(R"(
        import QtQuick
        import QtQuick.Controls
        Item {
            Text { text: "a"; font.pixelSize: 14 }
            Text { text: "b"; font.pixelSize: 14 }
            Label { text: "c"; font.pixelSize: 22; font.weight: Font.Bold }
            Text { text: "hidden"; font.pixelSize: 31; visible: false }
            Item {
                visible: false
                Text { text: "under a hidden parent"; font.pixelSize: 33 }
            }
            Text { text: "clear but drawn"; font.pixelSize: 9; opacity: 0 }
        })",
                                       {400, 300}));
    const QStringList fonts = KeptFonts::fontsOf(*scene.root());
    // Six texts give five fonts, because the two at 14 pixels share one. The text with opacity 0
    // and the one under a hidden parent both count.
    EXPECT_EQ(fonts.size(), 5);
    KeptFonts::keep(u"the login page"_s, fonts);
    const QStringList back = described(KeptFonts::read());
    const QString family = QFont().family();
    // The order matters here: the fonts come back as their texts stand in the scene, not sorted by
    // size. No text names a family, so the application's default is expected.
    EXPECT_EQ(back, (QStringList{u"%1 14 400"_s.arg(family), u"%1 22 700"_s.arg(family),
                                 u"%1 31 400"_s.arg(family), u"%1 33 400"_s.arg(family),
                                 u"%1 9 400"_s.arg(family)}));
}

TEST_F(KeptFontsWindow, ALaterKeepReplacesItsScreensListAndEachScreenReadsItsOwn) {
    QFont small;
    small.setPixelSize(11);
    QFont large;
    large.setPixelSize(40);
    QFont middle;
    middle.setPixelSize(20);
    KeptFonts::keep(u"the login page"_s, {small.toString(), large.toString()});
    KeptFonts::keep(u"the person chooser"_s, {large.toString()});
    // This drops 11 and 40 from the login page's list and leaves 20. Size 40 still comes back
    // below because the person chooser keeps it too, so the joint read holds two fonts, 20 and 40.
    KeptFonts::keep(u"the login page"_s, {middle.toString()});
    const QStringList back = described(KeptFonts::read());
    EXPECT_EQ(back.size(), 2) << back.join(u", ").toStdString();
    EXPECT_TRUE(back.contains(u"%1 40 400"_s.arg(small.family())));
    EXPECT_TRUE(back.contains(u"%1 20 400"_s.arg(small.family())));
    EXPECT_EQ(described(KeptFonts::read(u"the person chooser"_s)),
              QStringList{u"%1 40 400"_s.arg(small.family())});
    EXPECT_TRUE(KeptFonts::read(u"a screen never kept"_s).isEmpty());
}

TEST_F(KeptFontsWindow, ALineThatIsNoFontIsLeftOut) {
    QFont kept;
    kept.setPixelSize(13);
    KeptFonts::keep(u"the person chooser"_s, {kept.toString()});
    const QStringList files = QDir(KeptFonts::folder()).entryList({u"*.fonts"_s}, QDir::Files);
    // One screen kept means one file, which makes first() the list just written.
    ASSERT_EQ(files.size(), 1);
    QFile file(KeptFonts::folder() + u'/' + files.first());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Appending leaves the good line in place. The first newline ends that line if it is still
    // open; after it come an empty line, plain words and control bytes, and none of them may
    // become a font.
    file.write("\n\nnot a font at all\n\x01\x02");
    file.close();
    EXPECT_EQ(described(KeptFonts::read()), QStringList{u"%1 13 400"_s.arg(kept.family())});
}

} // namespace
