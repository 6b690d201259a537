// A screen's buttons while the language changes at run time, in a real
// window: the texts change at once and the script's font arrives a moment
// later, falling back for text already laid out in the interface's font.
// Each button then lays its label out again, and none of them may size
// itself from the label it is still measuring.
#include "core/theme/font_files.h"
#include "core/theme/script_fonts.h"
#include "state/script_font_loader.h"

#include "support/cached_arabic_font.h"
#include "support/fake_http_server.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/scoped_locale.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kGrantScene = mirroredScene({"Zivazivu.Features.Connections"}, R"(
    GrantCard {
        x: 20
        y: 20
        width: parent.width - 40
        grant: ({id: "g-1", title: "Cabinet Dr. Ionescu", organization: "", status: "active",
                 statusLabel: "Activ", scopes: ["Citire"], grantedAt: "3 iun., 09:00",
                 expiresAt: "niciodată", lastAccess: "niciodată", accessCount: "0",
                 revocable: true, revoking: false})
    })");

class ButtonFaceWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            cacheArabicFont(FontFiles(fontSite.baseUrl(), fontCache.path(), 30s)));
    }

    // The labels of the shown buttons that are cut short.
    QStringList cutLabels() {
        QStringList cut;
        for (QQuickItem* face : shownSceneItemsOf(scene.view().contentItem(), "ButtonFace"))
            for (QQuickItem* text : shownSceneItemsOf(face, "QQuickText"))
                if (text->property("truncated").toBool())
                    cut.append(text->property("text").toString());
        return cut;
    }

    ScopedLocale language;
    FakeHttpServer fontSite;
    QTemporaryDir fontCache;
    ScriptFonts fonts{std::make_unique<FontFiles>(fontSite.baseUrl(), fontCache.path(), 30s)};
    ScriptFontLoader fontLoader{fonts};
    SceneWindow scene;
};

TEST_F(ButtonFaceWindow, ASwitchToArabicLaysTheGrantsButtonsOutAgainWithoutALoop) {
    language.set("ro");
    fontLoader.setLocaleTag(u"ro_RO"_s);
    ASSERT_NO_FATAL_FAILURE(scene.open(kGrantScene, {1000, 520}));
    scene.settle();
    EXPECT_EQ(cutLabels(), QStringList());

    QSignalSpy fontCame(&fontLoader, &ScriptFontLoader::familiesChanged);
    language.set("ar");
    scene.root()->setProperty("rtl", true);
    // From the cache, at once, as on a machine that had it before.
    fontLoader.setLocaleTag(u"ar_EG"_s);
    EXPECT_EQ(fontCame.count(), 1);
    // The card narrows, its revoke label cut short, before the labels have
    // been laid out again in the new font; then it widens.
    scene.root()->setWidth(300);
    scene.settle();
    scene.root()->setWidth(1000);
    scene.settle();
    EXPECT_EQ(cutLabels(), QStringList());
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
