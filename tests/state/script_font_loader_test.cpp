#include "state/script_font_loader.h"

#include "core/theme/script_fonts.h"
#include "support/fake_http_server.h"

#include <QFile>
#include <QFont>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zivazivu::FontFiles;
using zivazivu::ScriptFontLoader;
using zivazivu::ScriptFonts;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::FakeReply;

namespace {

QByteArray installedFont(const char* name) {
    QFile file(QStringLiteral("/usr/share/fonts/truetype/noto/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(ScriptFontLoader, MakesTheLocalesScriptFontTheFallbackOfInterOnceLoaded) {
    QTemporaryDir cache;
    FakeHttpServer server;
    for (const char* name : {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"})
        server.setReply("GET", QStringLiteral("/fonts/arabic/") + QLatin1String(name),
                        FakeReply{.body = installedFont(name)});
    ScriptFonts fonts(std::make_unique<FontFiles>(server.baseUrl(), cache.path(), 30s));
    ScriptFontLoader loader(fonts);
    QSignalSpy changed(&loader, &ScriptFontLoader::familiesChanged);
    const QStringList inter{QStringLiteral("Inter")};
    EXPECT_EQ(loader.families(), inter);

    loader.setLocaleTag(QStringLiteral("ro_RO"));
    EXPECT_TRUE(server.requests().empty());
    loader.setLocaleTag(QStringLiteral("ar_EG"));
    EXPECT_EQ(loader.families(), inter);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(loader.families(),
              QStringList({QStringLiteral("Inter"), QStringLiteral("Noto Sans Arabic")}));
    EXPECT_EQ(server.requests().size(), 2u);
    // The font database keeps family names in lower case.
    EXPECT_EQ(QFont::substitutes(QStringLiteral("Inter")),
              QStringList{QStringLiteral("noto sans arabic")});

    // The fallback stays: taken away, it would scramble the glyphs of text
    // laid out with it, and Greek text takes nothing of it.
    loader.setLocaleTag(QStringLiteral("el_GR"));
    EXPECT_EQ(loader.families(), inter);
    EXPECT_EQ(QFont::substitutes(QStringLiteral("Inter")),
              QStringList{QStringLiteral("noto sans arabic")});
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
