#include "features/documents/pdf_first_page_cache.h"

#include "core/account_cache_dir.h"
#include "core/auth/firebase_auth_service.h"
#include "core/network/plain_download.h"
#include "core/with_timeout.h"
#include "state/shared_completion.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace zivazivu {
namespace {

constexpr int kRenderWidth = 640;
// A page far taller than wide (a long receipt is about 1:10) would ask for a
// picture of gigabytes: beyond this the file shows as its tile.
constexpr double kMostAspect = 20;
// Qt's PNG writer takes quality 80 as zlib's fastest level: a page of text
// encodes in about half the default level's time, into fewer bytes.
constexpr int kPngQuality = 80;
constexpr QFile::Permissions kOwnerFile =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

bool decodes(const QByteArray& png) {
    return !QImage::fromData(png, "PNG").isNull();
}

// A picture from an earlier run, or none; one that is a link or no longer
// decodes is removed so that it is rendered anew.
std::optional<QByteArray> readKept(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        QFile::remove(path);
        return std::nullopt;
    }
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray png = file.readAll();
    file.close();
    if (decodes(png))
        return png;
    QFile::remove(path);
    return std::nullopt;
}

// Written under a temporary name and renamed, so that a stopped run leaves
// no half picture under the key.
void keep(const QString& path, const QByteArray& png) {
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(kOwnerFile);
    if (file.write(png) == png.size())
        file.commit();
}

std::unique_ptr<PdfFirstPageCache>& shared() {
    static std::unique_ptr<PdfFirstPageCache> cache;
    return cache;
}

QString accountFolder() {
    return AccountCacheDir::forCurrent(QString::fromLatin1(AccountCacheDir::kDocumentPages));
}

} // namespace

PdfFirstPageCache& PdfFirstPageCache::instance() {
    if (!shared())
        shared() = std::make_unique<PdfFirstPageCache>(fetchPdf, renderFirstPage, accountFolder);
    return *shared();
}

void PdfFirstPageCache::setForTesting(Fetch fetch, Render render, Folder folder) {
    shared() = std::make_unique<PdfFirstPageCache>(fetch ? fetch : Fetch(fetchPdf),
                                                   render ? render : Render(renderFirstPage),
                                                   folder ? folder : Folder(accountFolder));
}

PdfFirstPageCache::PdfFirstPageCache(Fetch fetch, Render render, Folder folder)
    : m_fetch(std::move(fetch))
    , m_render(std::move(render))
    , m_folder(std::move(folder))
    , m_signOut(QObject::connect(&FirebaseAuthService::instance(), &FirebaseAuthService::signedOut,
                                 [this] { clear(); })) {
    m_writes.setMaxThreadCount(1);
}

void PdfFirstPageCache::clear() {
    ++m_epoch;
    m_loads.clear();
    m_writes.waitForDone();
}

PdfFirstPageCache::~PdfFirstPageCache() {
    QObject::disconnect(m_signOut);
}

QString PdfFirstPageCache::keyOf(const DocFile& file) {
    QString text;
    if (file.mediaId) {
        text = QStringLiteral("media:") + QString::number(*file.mediaId);
    } else if (QUrl url(file.url, QUrl::StrictMode); url.isValid()) {
        // An empty query, not none: the text keeps its "?".
        url.setQuery(QStringLiteral(""));
        text = url.toString(QUrl::FullyEncoded);
    } else {
        text = file.url;
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QCoro::Task<std::optional<QByteArray>> PdfFirstPageCache::of(DocFile file) {
    const QString key = keyOf(file);
    return m_loads.of(key, [&] { return produce(key, std::move(file)); });
}

QCoro::Task<std::optional<QByteArray>> PdfFirstPageCache::produce(QString key, DocFile file) {
    const quint64 epoch = m_epoch;
    QString path;
    if (const QString folder = m_folder(); !folder.isEmpty()) {
        path = folder + u'/' + key + QStringLiteral(".png");
        // Read and checked off the UI thread: each picture is decoded once
        // to know it is whole.
        std::optional<QByteArray> kept = co_await QtConcurrent::run(readKept, path);
        if (kept)
            co_return kept;
    }
    co_await takeSlot();
    std::optional<QByteArray> png;
    try {
        const QUrl url(file.url, QUrl::StrictMode);
        std::optional<QByteArray> pdf;
        if (url.isValid())
            pdf = co_await m_fetch(url);
        if (pdf && !pdf->isEmpty() && pdf->size() <= kMaxPdfBytes)
            png = co_await m_render(std::move(*pdf));
    } catch (...) {
        png.reset();
    }
    // Written without waiting: the picture is shown from memory meanwhile.
    if (png && !path.isEmpty() && epoch == m_epoch)
        m_writes.start([path, bytes = *png] { keep(path, bytes); });
    releaseSlot();
    co_return png;
}

QCoro::Task<void> PdfFirstPageCache::takeSlot() {
    if (m_running >= kSlots) {
        auto woken = std::make_shared<SharedCompletion>();
        m_waiting.push_back(woken);
        co_await woken->wait();
    }
    ++m_running;
}

void PdfFirstPageCache::releaseSlot() {
    --m_running;
    if (!m_waiting.empty()) {
        const std::shared_ptr<SharedCompletion> next = m_waiting.front();
        m_waiting.pop_front();
        next->complete();
    }
}

QCoro::Task<std::optional<QByteArray>> fetchPdf(QUrl url) {
    return plainDownload(std::move(url), PdfFirstPageCache::kMaxPdfBytes,
                         PdfFirstPageCache::kDownloadLimit);
}

std::optional<QByteArray> renderFirstPageNow(const QByteArray& pdf) {
    // From memory: the file never lies in a folder other users can read.
    QBuffer source;
    source.setData(pdf);
    source.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&source);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
        return std::nullopt;
    const QSizeF points = document.pagePointSize(0);
    if (points.isEmpty() || points.height() / points.width() > kMostAspect)
        return std::nullopt;
    const QSize size(kRenderWidth, qMax(1, int(kRenderWidth * points.height() / points.width())));
    QImage page = document.render(0, size);
    if (page.isNull())
        return std::nullopt;
    QImage flat(page.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, page);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!flat.save(&buffer, "PNG", kPngQuality))
        return std::nullopt;
    return png;
}

QThreadPool& renderThreads() {
    // Left to the end of the process: waiting for a stuck render at exit
    // would hold the application open.
    static QThreadPool* const threads = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(PdfFirstPageCache::kRenderThreads);
        return pool;
    }();
    return *threads;
}

QCoro::Task<std::optional<QByteArray>>
renderOffThread(std::function<std::optional<QByteArray>()> work) {
    QFuture<std::optional<QByteArray>> future =
        QtConcurrent::run(&renderThreads(), std::move(work));
    try {
        co_return co_await withTimeout(
            [](QFuture<std::optional<QByteArray>> f) -> QCoro::Task<std::optional<QByteArray>> {
                // Awaited as a plain wait: a cancelled render has no result
                // to read, and asking for one is undefined.
                co_await QFuture<void>(f);
                if (f.isCanceled() || f.resultCount() == 0)
                    co_return std::nullopt;
                co_return f.result();
            }(future),
            std::chrono::milliseconds(PdfFirstPageCache::kRenderLimit));
    } catch (...) {
        // A render not yet begun is dropped; one under way ends on its own.
        future.cancel();
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QByteArray>> renderFirstPage(QByteArray pdf) {
    return renderOffThread([bytes = std::move(pdf)] { return renderFirstPageNow(bytes); });
}

} // namespace zivazivu
