// The documents screen with 50 three-page PDFs served from loopback: the
// time from opening the screen until every card shows its rendered first
// page, with an empty page cache and then from the cache's files, and the
// resident memory then, against rendering the same first pages with
// QPdfDocument in a loop (the pages kept, as shown), in one run, as ratios;
// the program ends with 2 when the screen takes more than three times the
// loop's time cold, or twice from disk.
// Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-bench/bench/zivazivu_documents_first_pages_bench
#include "demo_standin.h"
#include "event_loop_wait.h"
#include "frame_stats.h"
#include "ready_images.h"
#include "resident_memory.h"

#include "core/account_cache_dir.h"
#include "core/theme/bundled_fonts.h"
#include "features/documents/pdf_first_page_cache.h"
#include "features/documents/pdf_first_page_images.h"
#include "features/symptoms/symptom_photo_images.h"
#include "http/exchange.h"
#include "http/http_server.h"
#include "qml_plugins.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zivazivu;

using zivazivu::bench::residentMiB;

namespace {

// The images the scene shows from this provider.
const QString kFirstPages = QStringLiteral("image://pdffirstpage/");

constexpr int kDocuments = 50;
constexpr int kPages = 3;
constexpr int kRounds = 3;
// As the cache renders them.
constexpr int kRenderWidth = 640;
// The screen's time over the loop's at most, cold and from disk.
constexpr double kColdGoal = 3;
constexpr double kDiskGoal = 2;

const QByteArray kScreen = R"(
import QtQuick
import Zivazivu.Features.Documents
DocumentsScreen {}
)";

// A lab report of three A4 pages: a heading, a table of values, a footer.
QByteArray labReport(int number) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    writer.setTitle(QStringLiteral("Buletin de analize %1").arg(number));
    QPainter painter(&writer);
    for (int page = 0; page < kPages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRectF(0, 0, 523, 60), QColor(0x25, 0x63, 0xEB));
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Inter"), 18, QFont::Bold));
        painter.drawText(QPointF(16, 38), QStringLiteral("Buletin de analize nr. %1").arg(number));
        painter.setFont(QFont(QStringLiteral("Inter"), 10));
        for (int row = 0; row < 36; ++row) {
            const double y = 90 + row * 19.0;
            painter.setPen(QColor(0xE5, 0xE7, 0xEB));
            painter.drawLine(QPointF(0, y + 5), QPointF(523, y + 5));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(4, y), QStringLiteral("Analiza %1.%2").arg(page + 1).arg(row));
            painter.drawText(QPointF(260, y),
                             QString::number(4.1 + 0.37 * ((row * 7 + number) % 13)));
            painter.drawText(QPointF(380, y), QStringLiteral("3,5 – 9,0 mmol/L"));
        }
        painter.setPen(Qt::gray);
        painter.drawText(QPointF(4, 790),
                         QStringLiteral("Pagina %1 din %2").arg(page + 1).arg(kPages));
    }
    painter.end();
    return bytes;
}

// The app server's answer: the documents with their files on this server;
// `pass` makes each pass's addresses new to the picture cache of the scene
// while the page cache, which ignores the query, keys them alike.
QByteArray documentList(const QUrl& base, int pass) {
    QJsonArray list;
    for (int n = 0; n < kDocuments; ++n) {
        const QString url =
            base.toString() + QStringLiteral("/files/%1.pdf?pass=%2").arg(n).arg(pass);
        list.append(QJsonObject{
            {QStringLiteral("id"), n + 1},
            {QStringLiteral("title"), QStringLiteral("Buletin de analize %1").arg(n + 1)},
            {QStringLiteral("document_type"), QStringLiteral("lab_report")},
            {QStringLiteral("document_date"),
             QDate(2026, 1, 1).addDays(n * 6).toString(Qt::ISODate)},
            {QStringLiteral("files"),
             QJsonArray{QJsonObject{
                 {QStringLiteral("document_id"), QStringLiteral("d%1").arg(n)},
                 {QStringLiteral("url"), url},
                 {QStringLiteral("content_type"), QStringLiteral("application/pdf")}}}}});
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// Resident memory after what was freed went back to the system.
double settledResidentMiB() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return residentMiB();
}

struct Shown {
    double ms = 0;
    double grownMiB = 0;
};

// From the screen's creation to the frame that has every first page.
Shown showScreen(QQmlEngine& engine) {
    const double before = settledResidentMiB();
    QQuickView view(&engine, nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1180, 980);
    QQmlComponent component(&engine);
    component.setData(kScreen, QUrl(QStringLiteral("qrc:/documents_first_pages_bench.qml")));
    QElapsedTimer clock;
    clock.start();
    double done = -1;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (done < 0 && bench::readyImages(view.contentItem(), kFirstPages) >= kDocuments)
            done = double(clock.nsecsElapsed()) / 1e6;
    });
    view.setContent(QUrl(), &component, component.create());
    view.show();
    if (!bench::runUntil([&] { return done >= 0; }, 120'000)) {
        std::fprintf(stderr, "only %d of %d first pages were shown\n",
                     bench::readyImages(view.contentItem(), kFirstPages), kDocuments);
        return {};
    }
    const Shown shown{done, residentMiB() - before};
    view.setContent(QUrl(), nullptr, nullptr);
    return shown;
}

// The page cache alone, without the screen: fetch, render, PNG and file.
double cacheAlone(const QUrl& base, int pass) {
    QElapsedTimer clock;
    clock.start();
    int done = 0;
    for (int n = 0; n < kDocuments; ++n) {
        DocFile file;
        file.url = base.toString() + QStringLiteral("/files/%1.pdf?pass=%2").arg(n).arg(pass);
        file.mimeType = QStringLiteral("application/pdf");
        [](DocFile file, int& done) -> QCoro::Task<void> {
            co_await PdfFirstPageCache::instance().of(std::move(file));
            ++done;
        }(std::move(file), done);
    }
    if (!bench::runUntil([&] { return done == kDocuments; }, 120'000))
        return 0;
    return double(clock.nsecsElapsed()) / 1e6;
}

struct Rendered {
    double ms = 0;
    double grownMiB = 0;
};

// The bare work: each file's first page rendered at the cache's width.
Rendered renderInLoop(const QStringList& files) {
    const double before = settledResidentMiB();
    QElapsedTimer clock;
    clock.start();
    std::vector<QImage> pages;
    for (const QString& path : files) {
        QPdfDocument document;
        if (document.load(path) != QPdfDocument::Error::None)
            return {};
        const QSizeF points = document.pagePointSize(0);
        pages.push_back(document.render(
            0, QSize(kRenderWidth, int(kRenderWidth * points.height() / points.width()))));
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    return {ms, residentMiB() - before};
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    loadBundledFonts();

    QTemporaryDir scratch;
    QStringList files;
    std::vector<QByteArray> pdfs;
    for (int n = 0; n < kDocuments; ++n) {
        pdfs.push_back(labReport(n + 1));
        QFile file(scratch.filePath(QStringLiteral("%1.pdf").arg(n)));
        if (!file.open(QIODevice::WriteOnly) || file.write(pdfs.back()) != pdfs.back().size())
            return 1;
        files.append(file.fileName());
    }

    QUrl base;
    int pass = 0;
    http::Server server([&](http::Exchange& exchange) {
        const QString path = exchange.request().path;
        if (path.startsWith(u"/files/")) {
            const int n = qBound(0, path.mid(7).section(u'.', 0, 0).toInt(), kDocuments - 1);
            exchange.respond(200, {{"Content-Type", "application/pdf"}}, pdfs[std::size_t(n)]);
        } else if (path == u"/history/documents") {
            exchange.respond(200, {{"Content-Type", "application/json"}}, documentList(base, pass));
        } else {
            // Conditions and lab results: none.
            exchange.respond(200, {{"Content-Type", "application/json"}}, "[]");
        }
    });
    if (!server.listen())
        return 1;
    base = server.baseUrl();
    bench::signInDemo(base, base);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    installSymptomPhotoImages(engine);
    installDocumentImages(engine);

    std::vector<double> cacheOnly, cold, disk, bare, coldMiB, diskMiB, bareMiB;
    // Round 0 compiles the screen's QML and is not counted.
    for (int round = 0; round <= kRounds; ++round) {
        // An empty cache in its own account folder.
        const auto emptyCache = [&](const QString& name) {
            const QString folder = AccountCacheDir::folder(
                scratch.filePath(QStringLiteral("%1-%2").arg(name).arg(round)),
                QString::fromLatin1(AccountCacheDir::kDocumentPages), QStringLiteral("u-demo"));
            PdfFirstPageCache::setForTesting({}, {}, [folder] { return folder; });
            return folder;
        };
        const QString folder = emptyCache(QStringLiteral("screen"));
        if (folder.isEmpty())
            return 1;
        ++pass;
        const Shown first = showScreen(engine);
        // The files kept, the memory emptied.
        PdfFirstPageCache::setForTesting({}, {}, [folder] { return folder; });
        ++pass;
        const Shown again = showScreen(engine);
        emptyCache(QStringLiteral("alone"));
        const double alone = cacheAlone(base, ++pass);
        const Rendered loop = renderInLoop(files);
        if (first.ms <= 0 || again.ms <= 0 || alone <= 0 || loop.ms <= 0)
            return 1;
        if (round == 0)
            continue;
        cacheOnly.push_back(alone);
        cold.push_back(first.ms);
        coldMiB.push_back(first.grownMiB);
        disk.push_back(again.ms);
        diskMiB.push_back(again.grownMiB);
        bare.push_back(loop.ms);
        bareMiB.push_back(loop.grownMiB);
    }
    using bench::median;
    std::printf("%d PDFs of %d pages, first pages at %d px, medians of %d rounds:\n"
                "  screen, empty cache: %.0f ms, %.1f MiB more resident\n"
                "  screen, from disk:   %.0f ms, %.1f MiB more resident\n"
                "  page cache alone, empty: %.0f ms\n"
                "  QPdfDocument loop:   %.0f ms, %.1f MiB more resident (pages kept)\n"
                "  ratios to the loop: time %.2f cold, %.2f from disk; memory %.2f cold, "
                "%.2f from disk\n",
                kDocuments, kPages, kRenderWidth, kRounds, median(cold), median(coldMiB),
                median(disk), median(diskMiB), median(cacheOnly), median(bare), median(bareMiB),
                median(cold) / median(bare), median(disk) / median(bare),
                median(coldMiB) / std::max(0.1, median(bareMiB)),
                median(diskMiB) / std::max(0.1, median(bareMiB)));
    const double coldRatio = median(cold) / median(bare);
    const double diskRatio = median(disk) / median(bare);
    std::printf("  goals: at most %.0f cold, %.0f from disk\n", kColdGoal, kDiskGoal);
    return coldRatio <= kColdGoal && diskRatio <= kDiskGoal ? 0 : 2;
}
