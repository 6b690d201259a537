// The first page of a PDF file as a PNG picture: downloaded with a plain GET
// (at most two at a time, the rest in arrival order), rendered on a worker
// thread, kept in memory for the process and on disk in the signed-in
// account's cache folder. Every failure reads as none.
#pragma once

#include "features/documents/doc_files.h"
#include "state/shared_loads.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace zivazivu {

class PdfFirstPageCache {
public:
    static constexpr qint64 kMaxPdfBytes = 25 * 1024 * 1024;
    static constexpr int kSlots = 2;
    static constexpr std::chrono::seconds kDownloadLimit{25};
    static constexpr std::chrono::seconds kRenderLimit{20};
    // Threads for renders: the slots' own, and room for renders past their
    // limit, which cannot be stopped and are left to end alone.
    static constexpr int kRenderThreads = 16;

    // The body of a 200 answer, or none.
    using Fetch = std::function<QCoro::Task<std::optional<QByteArray>>(QUrl)>;
    // The first page of the PDF as PNG bytes, or none.
    using Render = std::function<QCoro::Task<std::optional<QByteArray>>(QByteArray)>;
    // The folder for the files; empty for memory only.
    using Folder = std::function<QString()>;

    static PdfFirstPageCache& instance();
    PdfFirstPageCache(Fetch fetch, Render render, Folder folder);
    ~PdfFirstPageCache();

    // "media:<id>" for an attachment, else the address with an empty query;
    // as 40 lower-case hex digits of its SHA-1.
    static QString keyOf(const DocFile& file);
    // Shared by every caller asking for the same key; never fails.
    QCoro::Task<std::optional<QByteArray>> of(DocFile file);

    // Forgets the pictures held in memory and waits for the pictures being
    // written; a picture of a load still under way is not written any more.
    // A sign-out does it, before the account's folder goes.
    void clear();

    int running() const { return m_running; }
    int waiting() const { return int(m_waiting.size()); }

    // Test seam: the shared instance with other parts; null keeps one.
    static void setForTesting(Fetch fetch, Render render, Folder folder);

private:
    QCoro::Task<std::optional<QByteArray>> produce(QString key, DocFile file);
    QCoro::Task<void> takeSlot();
    void releaseSlot();

    Fetch m_fetch;
    Render m_render;
    Folder m_folder;
    SharedLoads m_loads;
    std::deque<std::shared_ptr<SharedCompletion>> m_waiting;
    int m_running = 0;
    // Counts the clears: a load begun before one writes nothing.
    quint64 m_epoch = 0;
    // One thread, so that a clear can wait for every write.
    QThreadPool m_writes;
    QMetaObject::Connection m_signOut;
};

// The plain GET: allowed addresses only, none of the app server's headers,
// within the time limit, status 200 with 1 to kMaxPdfBytes bytes.
QCoro::Task<std::optional<QByteArray>> fetchPdf(QUrl url);
// QtPdf on a worker thread within the render limit, from memory.
QCoro::Task<std::optional<QByteArray>> renderFirstPage(QByteArray pdf);
// Work on the renders' own threads within the render limit. A render past
// its limit gives none and frees its slot for the next file; its thread
// draws on alone and its answer is dropped. Once every thread is held by
// such renders, new work waits for one, and work still waiting when its
// caller gave up never starts.
QCoro::Task<std::optional<QByteArray>>
renderOffThread(std::function<std::optional<QByteArray>()> work);
QThreadPool& renderThreads();
// The same work on the calling thread.
std::optional<QByteArray> renderFirstPageNow(const QByteArray& pdf);

} // namespace zivazivu
