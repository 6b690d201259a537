/*
 * Fetches script fonts from the site server and compares each answer byte for byte with the Noto
 * file installed on the machine, then asks for paths that must end in a 404. Requests go through
 * the fixture's call(), so they reach the running server over HTTP. The font files must be present
 * under /usr/share/fonts for the first test to pass.
 */
#include "standin_fixture.h"

#include <QFile>

using zivazivu::testing::StandinTest;

namespace {

QByteArray installed(const char* path) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(StandinTest, TheSiteServesTheScriptFontsFromTheInstalledNotoFiles) {
    struct Case {
        const char* path;
        const char* file;
        const char* type;
    };
    // The KR path is answered with the whole CJK collection, a .ttc file, yet its type is still
    // font/otf.
    const Case cases[] = {
        {"/fonts/arabic/NotoSansArabic-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", "font/ttf"},
        {"/fonts/arabic/NotoSansArabic-Bold.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", "font/ttf"},
        {"/fonts/cjk/NotoSansKR-Bold.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
         "font/otf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto answer = call(standin.site(), "GET", QString::fromLatin1(c.path));
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.header("Content-Type"), c.type);
        const QByteArray expected = installed(c.file);
        // installed() gives empty bytes for a file it cannot open; without this check a missing
        // font and an empty answer would compare equal.
        ASSERT_GT(expected.size(), 50'000);
        EXPECT_TRUE(answer.body == expected);
    }
    EXPECT_EQ(standin.site().recordedRequests().size(), std::size(cases));
}

TEST_F(StandinTest, TheSiteServesNoOtherPath) {
    for (const char* path : {
             "/fonts/arabic/NotoSansArabic-Italic.ttf",
             "/fonts/truetype/DejaVuSans.ttf",
             "/fonts/noto/NotoSansArabic-Regular.ttf",
             "/fonts/arabic%2F..%2F..%2Fetc/passwd",
             "/fonts/..%2F..%2Fetc%2Fpasswd",
             "/fonts/cjk/NotoSansJP-Regular.otf/more",
             "/NotoSansJP-Regular.otf",
         }) {
        SCOPED_TRACE(path);
        const auto answer = call(standin.site(), "GET", QString::fromLatin1(path));
        EXPECT_EQ(answer.status, 404);
        EXPECT_EQ(answer.body, R"({"error":"not_found"})");
    }
}

} // namespace
