/*
 * Checks that the font a language's script needs is downloaded, put behind Inter as a fallback and
 * asked for again after a failure. The loader turns a locale tag into a need, ScriptFonts fetches
 * the regular and bold files from the fake server, and familiesChanged tells when the list of
 * families is different. The bodies served are the Noto files installed on the machine, so the
 * tests need those fonts. QFont's substitutions belong to the whole process and outlive the loader
 * that set them.
 */
#include "state/script_font_loader.h"

#include "core/theme/script_fonts.h"
#include "support/fake_http_server.h"
#include "support/manual_clock.h"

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
using zivazivu::testing::ManualClock;

namespace {

// Uses EXPECT because gtest's ASSERT macros work only in functions returning void. A missing font
// is reported by name and gives an empty body.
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

    // Romanian is written in Latin letters, which Inter covers, so nothing is requested.
    loader.setLocaleTag(QStringLiteral("ro_RO"));
    EXPECT_TRUE(server.requests().empty());
    loader.setLocaleTag(QStringLiteral("ar_EG"));
    // The list does not name the new family until its files are there.
    EXPECT_EQ(loader.families(), inter);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(loader.families(),
              QStringList({QStringLiteral("Inter"), QStringLiteral("Noto Sans Arabic")}));
    // One request each for the regular and the bold file.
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
    // Once when the Arabic font arrived and once when Greek took it off the list.
    EXPECT_EQ(changed.count(), 2);
}

// A download that failed is tried again after 5 s, then after twice the
// last wait, while the language needs the font; another language stops it.
TEST(ScriptFontLoader, RetriesAFailedFontWithBackOffWhileTheLanguageNeedsIt) {
    ManualClock clock;
    clock.install();
    QTemporaryDir cache;
    FakeHttpServer server;
    const QString regular = QStringLiteral("/fonts/arabic/NotoSansArabic-Regular.ttf");
    const QString bold = QStringLiteral("/fonts/arabic/NotoSansArabic-Bold.ttf");
    for (const QString& path : {regular, bold})
        server.setReply("GET", path, FakeReply{.status = 503});
    ScriptFonts fonts(std::make_unique<FontFiles>(server.baseUrl(), cache.path(), 30s));
    ScriptFontLoader loader(fonts);
    QSignalSpy failed(&fonts, &ScriptFonts::loadFailed);
    QSignalSpy changed(&loader, &ScriptFontLoader::familiesChanged);
    // Counts the regular file alone, so one attempt counts as one even though the bold file is
    // requested too.
    const auto tries = [&] { return server.requestsTo("GET", regular).size(); };

    loader.setLocaleTag(QStringLiteral("ar_EG"));
    // The wait for a retry starts with the failure, so the clock may move only after it has been
    // reported.
    ASSERT_TRUE(failed.wait(5000));
    // One second before the wait is over there must be no new attempt, and at its end exactly one.
    // Each round ends with the next failure, which starts the doubled wait.
    for (const auto wait : {5s, 10s}) {
        const std::size_t before = tries();
        clock.advance(wait - 1s);
        EXPECT_EQ(tries(), before) << wait.count();
        clock.advance(1s);
        // The clock is set by hand but the requests are real, so their arrival has to be waited
        // for.
        ASSERT_TRUE(server.waitForRequests(server.requests().size() + 1)) << wait.count();
        ASSERT_TRUE(failed.wait(5000)) << wait.count();
        EXPECT_EQ(tries(), before + 1) << wait.count();
    }

    // Greek needs no font: nothing more is asked for however long it waits.
    loader.setLocaleTag(QStringLiteral("el_GR"));
    const std::size_t settled = server.requests().size();
    // Far longer than the 20 s that would have been next after 10 s.
    clock.advance(10min);
    EXPECT_EQ(server.requests().size(), settled);

    server.setReply("GET", regular, FakeReply{.body = installedFont("NotoSansArabic-Regular.ttf")});
    server.setReply("GET", bold, FakeReply{.body = installedFont("NotoSansArabic-Bold.ttf")});
    // Coming back to Arabic starts a download at once: the clock is not moved again, so no
    // leftover wait is being served.
    loader.setLocaleTag(QStringLiteral("ar_EG"));
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_TRUE(loader.families().contains(QStringLiteral("Noto Sans Arabic")));
}

} // namespace
