/*
 * Resolves a document entry to its viewable files, taking the platform's own when there are some
 * and otherwise looking up the attachment ids one after another. Lookups share a map of Pending
 * entries: the first request for an id fetches and completes its entry, later ones wait on it and
 * read the stored result. The lookup coroutines are static and hold the cache by shared_ptr, so
 * they don't touch the resolver itself.
 */
#include "features/documents/doc_files.h"

#include "services/media_api.h"
#include "state/shared_completion.h"

namespace zivazivu {
namespace {

QCoro::Task<std::optional<UploadedMedia>> fromServer(qint64 id) {
    try {
        co_return co_await MediaApi::getMedia(id);
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace

struct DocFilesResolver::Pending {
    SharedCompletion done;
    std::optional<UploadedMedia> media;
};

DocFilesResolver::DocFilesResolver()
    : DocFilesResolver(fromServer) {}

DocFilesResolver::DocFilesResolver(Fetch fetch)
    : m_cache(std::make_shared<Cache>(Cache{std::move(fetch), {}})) {}

std::optional<std::vector<DocFile>>
DocFilesResolver::platformFiles(const MedicalDocumentEntry& entry) {
    if (entry.files.empty())
        return std::nullopt;
    std::vector<DocFile> files;
    for (std::size_t i = 0; i < entry.files.size(); ++i) {
        const PlatformFile& file = entry.files[i];
        // Attachment ids are paired with files by index; with three files and two attachments, the
        // third file gets no media id.
        files.push_back(
            {file.url, file.contentType.value_or(QStringLiteral("application/octet-stream")),
             file.size,
             i < entry.attachments.size() ? std::optional(entry.attachments[i]) : std::nullopt,
             file.title});
    }
    return files;
}

QCoro::Task<std::optional<UploadedMedia>> DocFilesResolver::media(std::shared_ptr<Cache> cache,
                                                                  qint64 id) {
    std::shared_ptr<Pending> pending;
    if (const auto found = cache->media.find(id); found != cache->media.end()) {
        pending = found->second;
        co_await pending->done.wait();
    } else {
        pending = std::make_shared<Pending>();
        // Stored before the fetch is awaited, so that a request for the same id arriving meanwhile
        // finds the entry and doesn't fetch again.
        cache->media.emplace(id, pending);
        try {
            pending->media = co_await cache->fetch(id);
        } catch (...) {
            pending->media.reset();
        }
        // Reached after success and failure alike, so waiters are released either way. A failure
        // stays cached as none.
        pending->done.complete();
    }
    // A copy: the task's promise moves from what it is handed.
    std::optional<UploadedMedia> media = pending->media;
    co_return media;
}

QCoro::Task<std::vector<DocFile>> DocFilesResolver::attachments(std::shared_ptr<Cache> cache,
                                                                std::vector<qint64> ids) {
    std::vector<DocFile> files;
    for (qint64 id : ids) {
        const std::optional<UploadedMedia> media = co_await DocFilesResolver::media(cache, id);
        if (media)
            files.push_back({media->url, media->mime, media->size, media->id, std::nullopt});
    }
    co_return files;
}

QCoro::Task<std::vector<DocFile>> DocFilesResolver::filesOf(MedicalDocumentEntry entry) {
    // Wraps the ready list in a task. It is passed as a parameter, not captured, because
    // parameters live in the coroutine's frame while the lambda object is gone after this
    // statement.
    if (std::optional<std::vector<DocFile>> files = platformFiles(entry))
        return [](std::vector<DocFile> found) -> QCoro::Task<std::vector<DocFile>> {
            co_return found;
        }(std::move(*files));
    return attachments(m_cache, entry.attachments);
}

} // namespace zivazivu
