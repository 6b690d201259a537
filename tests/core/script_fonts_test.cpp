/*
 * Checks how ScriptFonts chooses a font family for a locale, loads its regular and bold files and
 * appends the family to a list of base fonts. Files come from a fake HTTP server through
 * FontFiles, which keeps them in a temporary cache folder, or in Hindi's case from inside the
 * program. The loading tests share one order: set the server's replies, call ensureFor, wait for a
 * signal or for loaded(), then look at apply, the request log and the cache. Loading ends after
 * ensureFor has returned, so apply gives the plain base list until then.
 */
#include "core/theme/script_fonts.h"

#include "support/fake_http_server.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zivazivu::FontFiles;
using zivazivu::ScriptFonts;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::FakeReply;

namespace {

const QString kRegular = QStringLiteral("/fonts/arabic/NotoSansArabic-Regular.ttf");
const QString kBold = QStringLiteral("/fonts/arabic/NotoSansArabic-Bold.ttf");
const QLocale kArabic(QStringLiteral("ar_EG"));

// Real fonts are needed because a download that is no font is rejected. They are read from the
// system's Noto folders, so the machine running the tests must have them; a file that cannot be
// opened fails the expectation under its name.
QByteArray installedFont(const char* name, const char* folder = "/usr/share/fonts/truetype/noto/") {
    QFile file(QLatin1String(folder) + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(ScriptFontsFamily, OnlyTheScriptsInterLacksNeedAFamily) {
    struct Case {
        const char* locale;
        const char* family;
    };
    // An empty family stands for a locale that needs none. Greek, Russian and Hebrew are among
    // these, and Chinese maps to one family whatever its script or region.
    const Case cases[] = {
        {"ja_JP", "NotoSansJP"},
        {"ko_KR", "NotoSansKR"},
        {"zh_CN", "NotoSansSC"},
        {"zh_TW", "NotoSansSC"},
        {"zh", "NotoSansSC"},
        {"zh_Hant_HK", "NotoSansSC"},
        {"ar_EG", "NotoSansArabic"},
        {"ar", "NotoSansArabic"},
        {"hi_IN", "NotoSansDevanagari"},
        {"hi", "NotoSansDevanagari"},
        {"ro_RO", ""},
        {"el_GR", ""},
        {"iw_IL", ""},
        {"ru_RU", ""},
        {"tr_CY", ""},
        {"en", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const auto family = ScriptFonts::familyFor(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(family ? family->name.toStdString() : std::string(), c.family);
    }
    // The paths are relative to the server's font folder, regular before bold. The language alone,
    // without a country, is enough to find them.
    EXPECT_EQ(ScriptFonts::familyFor(QLocale(QStringLiteral("ja")))->files,
              QStringList({QStringLiteral("cjk/NotoSansJP-Regular.otf"),
                           QStringLiteral("cjk/NotoSansJP-Bold.otf")}));
    EXPECT_EQ(ScriptFonts::familyFor(kArabic)->files,
              QStringList({QStringLiteral("arabic/NotoSansArabic-Regular.ttf"),
                           QStringLiteral("arabic/NotoSansArabic-Bold.ttf")}));
}

// The order of the members matters. The server and the cache folder must exist before makeFonts
// uses them, and fonts before the spies connect to it. Destruction runs the other way, so fonts
// goes before its server and its folder.
class ScriptFontsTest : public ::testing::Test {
protected:
    // Each call builds a separate instance over the same server and cache folder, which lets a
    // test play a second run of the program.
    std::unique_ptr<ScriptFonts> makeFonts() {
        return std::make_unique<ScriptFonts>(std::make_unique<FontFiles>(
            server.baseUrl(), cache.filePath(QStringLiteral("fonts")), 30s));
    }
    void serveArabic() {
        server.setReply("GET", kRegular, FakeReply{.body = regular});
        server.setReply("GET", kBold, FakeReply{.body = bold});
    }
    // A cached file has a flat name in which the slash of its path becomes an underscore:
    // "arabic/NotoSansArabic-Bold.ttf" is kept as "arabic_NotoSansArabic-Bold.ttf".
    QString cached(const char* name) const {
        return cache.filePath(QStringLiteral("fonts/") + QLatin1String(name));
    }

    const QByteArray regular = installedFont("NotoSansArabic-Regular.ttf");
    const QByteArray bold = installedFont("NotoSansArabic-Bold.ttf");
    QTemporaryDir cache;
    FakeHttpServer server;
    std::unique_ptr<ScriptFonts> fonts = makeFonts();
    QSignalSpy loaded{fonts.get(), &ScriptFonts::loadedChanged};
    QSignalSpy failed{fonts.get(), &ScriptFonts::loadFailed};
};

TEST_F(ScriptFontsTest, LoadsAFamilyOnceAndAddsItAsTheFallback) {
    serveArabic();
    const QStringList base{QStringLiteral("Inter")};

    fonts->ensureFor(kArabic);
    // A second Arabic locale asks while the first load is still under way. It must not start
    // another one: the two requests counted below are the regular and the bold file.
    fonts->ensureFor(QLocale(QStringLiteral("ar_SA")));
    EXPECT_EQ(fonts->apply(base, kArabic), base);
    ASSERT_TRUE(loaded.wait(5000));

    EXPECT_EQ(fonts->loaded(), QSet<QString>{QStringLiteral("NotoSansArabic")});
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(fonts->apply(base, kArabic),
              QStringList({QStringLiteral("Inter"), QStringLiteral("Noto Sans Arabic")}));
    // A loaded family is added only for locales that need it, so Greek keeps the base list even
    // now.
    EXPECT_EQ(fonts->apply(base, QLocale(QStringLiteral("el_GR"))), base);
    EXPECT_TRUE(QFile(cached("arabic_NotoSansArabic-Regular.ttf")).size() == regular.size());
    EXPECT_TRUE(QFile(cached("arabic_NotoSansArabic-Bold.ttf")).size() == bold.size());

    fonts->ensureFor(kArabic);
    // A repeated call would show itself as a new signal or a third request. The short wait gives
    // either one time to arrive.
    EXPECT_FALSE(loaded.wait(200));
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(failed.isEmpty());
}

TEST_F(ScriptFontsTest, ALocaleWithoutAScriptFamilyDownloadsNothing) {
    for (const char* locale : {"ro_RO", "el_GR", "de_AT"})
        fonts->ensureFor(QLocale(QString::fromLatin1(locale)));
    EXPECT_FALSE(loaded.wait(200));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(fonts->loaded().isEmpty());
}

TEST_F(ScriptFontsTest, ALaterRunLoadsFromTheCache) {
    serveArabic();
    fonts->ensureFor(kArabic);
    ASSERT_TRUE(loaded.wait(5000));
    // The replies and requests of the first run are dropped, so the empty log below means that the
    // second instance took both files from the cache.
    server.reset();

    auto later = makeFonts();
    QSignalSpy laterLoaded(later.get(), &ScriptFonts::loadedChanged);
    later->ensureFor(kArabic);
    // The signal may already have come during ensureFor. Waiting without looking at the count
    // first would then miss it and time out.
    ASSERT_TRUE(laterLoaded.count() == 1 || laterLoaded.wait(5000));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(later->loaded().contains(QStringLiteral("NotoSansArabic")));
}

TEST_F(ScriptFontsTest, AFailedLoadIsLoggedAndTriedAgainByTheNextCall) {
    server.setReply("GET", kRegular, FakeReply{.body = regular});
    // One missing file is enough to fail the family: the regular face arrives, yet nothing counts
    // as loaded and apply adds nothing.
    server.setReply("GET", kBold, FakeReply{.status = 404});

    fonts->ensureFor(kArabic);
    ASSERT_TRUE(failed.wait(5000));
    // The signal carries the family's name first, then a message with the file's path and the
    // cause.
    EXPECT_EQ(failed.front().at(0).toString(), QStringLiteral("NotoSansArabic"));
    EXPECT_EQ(failed.front().at(1).toString(),
              QStringLiteral("font arabic/NotoSansArabic-Bold.ttf: HTTP 404"));
    EXPECT_TRUE(fonts->loaded().isEmpty());
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_EQ(fonts->apply({QStringLiteral("Inter")}, kArabic),
              QStringList{QStringLiteral("Inter")});

    serveArabic();
    fonts->ensureFor(kArabic);
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_TRUE(fonts->loaded().contains(QStringLiteral("NotoSansArabic")));
    // Two requests for the bold file are the 404 and the retry, so a failure is not remembered as
    // final.
    EXPECT_EQ(server.requestsTo("GET", kBold).size(), 2u);
}

TEST_F(ScriptFontsTest, ADamagedCacheFileIsDeletedAndFetchedAgain) {
    // The folder is made by hand, since opening a file for writing does not create its parent.
    QDir().mkpath(cache.filePath(QStringLiteral("fonts")));
    QFile damaged(cached("arabic_NotoSansArabic-Regular.ttf"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(60'000, 'x'));
    damaged.close();
    serveArabic();

    fonts->ensureFor(kArabic);
    ASSERT_TRUE(loaded.wait(5000));

    EXPECT_TRUE(fonts->loaded().contains(QStringLiteral("NotoSansArabic")));
    // The one request shows that the damaged file was not accepted, and the size below shows that
    // the good download took its place.
    EXPECT_EQ(server.requestsTo("GET", kRegular).size(), 1u);
    EXPECT_EQ(QFile(cached("arabic_NotoSansArabic-Regular.ttf")).size(), regular.size());
}

TEST_F(ScriptFontsTest, ADownloadThatIsNoFontIsNotKept) {
    server.setReply("GET", kRegular, FakeReply{.body = QByteArray(60'000, 'x')});
    server.setReply("GET", kBold, FakeReply{.body = bold});

    fonts->ensureFor(kArabic);
    ASSERT_TRUE(failed.wait(5000));
    // Only the start of the message is fixed; it must name the file that was no font.
    EXPECT_THAT(failed.front().at(1).toString().toStdString(),
                ::testing::StartsWith("font arabic/NotoSansArabic-Regular.ttf: "));
    // Had the bad bytes stayed in the cache, a later load would find them there.
    EXPECT_FALSE(QFile::exists(cached("arabic_NotoSansArabic-Regular.ttf")));
    EXPECT_TRUE(fonts->loaded().isEmpty());
}

} // namespace

// The stand-in serves the whole CJK collection under every CJK name, so one
// load registers the faces of all its regions, Japanese first.
TEST_F(ScriptFontsTest, AnEastAsianLanguageTakesItsOwnFacesFirst) {
    const QByteArray collectionRegular =
        installedFont("NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto/");
    const QByteArray collectionBold =
        installedFont("NotoSansCJK-Bold.ttc", "/usr/share/fonts/opentype/noto/");
    struct Case {
        const char* locale;
        const char* family;
        const char* ownFace;
    };
    const Case cases[] = {
        {"ja_JP", "NotoSansJP", "Noto Sans CJK JP"},
        {"ko_KR", "NotoSansKR", "Noto Sans CJK KR"},
        // Simplified forms in every Chinese locale, also the traditional ones.
        {"zh_CN", "NotoSansSC", "Noto Sans CJK SC"},
        {"zh_TW", "NotoSansSC", "Noto Sans CJK SC"},
        {"zh_Hant_HK", "NotoSansSC", "Noto Sans CJK SC"},
    };
    // The cases share one fonts object, so the faces of earlier cases are still registered. The
    // locale's own face must come right after Inter all the same.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString family = QString::fromLatin1(c.family);
        server.setReply("GET", QStringLiteral("/fonts/cjk/%1-Regular.otf").arg(family),
                        FakeReply{.body = collectionRegular});
        server.setReply("GET", QStringLiteral("/fonts/cjk/%1-Bold.otf").arg(family),
                        FakeReply{.body = collectionBold});
        const QLocale locale(QString::fromLatin1(c.locale));
        fonts->ensureFor(locale);
        // The state is polled instead of the signal because zh_TW and zh_Hant_HK need the family
        // zh_CN has already loaded, and no new signal need come for them.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fonts->loaded().contains(family); }, 20000));

        const QStringList families = fonts->apply({QStringLiteral("Inter")}, locale);
        // More than two entries means Inter, the locale's own face and at least one other face of
        // the collection.
        ASSERT_GT(families.size(), 2);
        EXPECT_EQ(families.at(0), QStringLiteral("Inter"));
        EXPECT_EQ(families.at(1), QString::fromLatin1(c.ownFace));
        EXPECT_TRUE(families.contains(QStringLiteral("Noto Sans CJK JP")));
        EXPECT_TRUE(families.contains(QStringLiteral("Noto Sans CJK SC")));
    }
    EXPECT_TRUE(failed.isEmpty());
}

TEST_F(ScriptFontsTest, HindiReadsItsBuiltInFontWithoutADownload) {
    const QLocale hindi(QStringLiteral("hi_IN"));
    // Start-up loads ":/fonts" whole; the Devanagari faces stay out of it.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/fonts/NotoSansDevanagari-Regular.ttf")));

    fonts->ensureFor(hindi);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return fonts->loaded().contains(QStringLiteral("NotoSansDevanagari")); }, 5000));

    // No reply was set for Hindi, and none was asked for: the faces come from the program's own
    // resources.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(fonts->apply({QStringLiteral("Inter")}, hindi),
              QStringList({QStringLiteral("Inter"), QStringLiteral("Noto Sans Devanagari")}));
    EXPECT_TRUE(failed.isEmpty());
}
