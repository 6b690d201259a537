/*
 * Maps the font paths the web site asks for to files found on this machine and serves them. The
 * constructor searches the folder once and fills m_files; the route then only looks paths up in
 * that map and reads the matching file. A font installed later is therefore not seen until a new
 * object is built.
 */
#include "standin/site_fonts.h"

#include "standin/json_io.h"

#include <QDirIterator>
#include <QFile>

#include <array>

namespace zivazivu::standin {
namespace {

// One row of the fixed list. Several paths may name the same installed file.
struct SiteFont {
    const char* path;      // as the web site names it
    const char* installed; // the file Debian's Noto packages install
};

// Debian ships the CJK faces as one collection per weight; it holds the
// Japanese, Korean and Chinese families the site's single files would.
constexpr std::array kSiteFonts{
    SiteFont{"cjk/NotoSansJP-Regular.otf", "NotoSansCJK-Regular.ttc"},
    SiteFont{"cjk/NotoSansJP-Bold.otf", "NotoSansCJK-Bold.ttc"},
    SiteFont{"cjk/NotoSansKR-Regular.otf", "NotoSansCJK-Regular.ttc"},
    SiteFont{"cjk/NotoSansKR-Bold.otf", "NotoSansCJK-Bold.ttc"},
    SiteFont{"cjk/NotoSansSC-Regular.otf", "NotoSansCJK-Regular.ttc"},
    SiteFont{"cjk/NotoSansSC-Bold.otf", "NotoSansCJK-Bold.ttc"},
    SiteFont{"arabic/NotoSansArabic-Regular.ttf", "NotoSansArabic-Regular.ttf"},
    SiteFont{"arabic/NotoSansArabic-Bold.ttf", "NotoSansArabic-Bold.ttf"},
};

// Goes by the requested path, not the installed file: "cjk/NotoSansJP-Regular.otf" is answered as
// font/otf although a .ttc file is read.
QByteArray contentType(const QString& path) {
    return path.endsWith(QLatin1String(".ttf")) ? "font/ttf" : "font/otf";
}

} // namespace

SiteFonts::SiteFonts(const QString& fontsDir) {
    QHash<QString, QString> installed;
    QDirIterator it(fontsDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Keyed by bare file name, so the subfolder does not matter. If two folders hold the same
        // name, the one visited last wins.
        installed.insert(it.fileName(), file);
    }
    for (const SiteFont& font : kSiteFonts) {
        const QString file = installed.value(QString::fromLatin1(font.installed));
        // A font that is not installed gets no entry, and its path answers 404.
        if (!file.isEmpty())
            m_files.insert(QString::fromLatin1(font.path), file);
    }
}

void SiteFonts::addRoutes(Router& router) const {
    // The handler keeps this pointer, so the object must stay in place while the router serves
    // requests.
    router.add("GET", QStringLiteral("/fonts/{folder}/{file}"),
               [this](http::Exchange& exchange, const PathParams& params) {
                   const QString path = params.value(QStringLiteral("folder")) + u'/' +
                                        params.value(QStringLiteral("file"));
                   // The joined path is only a key into the map, not a place on disk. A file that
                   // has gone since the search also ends in the 404.
                   const QString installed = m_files.value(path);
                   QFile file(installed);
                   if (installed.isEmpty() || !file.open(QIODevice::ReadOnly))
                       throw HttpError(404, {{"error", "not_found"}});
                   exchange.respond(200, {{"Content-Type", contentType(path)}}, file.readAll());
               });
}

} // namespace zivazivu::standin
