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
    : m_fetch(std::move(fetch)) {}

std::optional<std::vector<DocFile>>
DocFilesResolver::platformFiles(const MedicalDocumentEntry& entry) {
    if (entry.files.empty())
        return std::nullopt;
    std::vector<DocFile> files;
    for (std::size_t i = 0; i < entry.files.size(); ++i) {
        const PlatformFile& file = entry.files[i];
        files.push_back(
            {file.url, file.contentType.value_or(QStringLiteral("application/octet-stream")),
             file.size,
             i < entry.attachments.size() ? std::optional(entry.attachments[i]) : std::nullopt,
             file.title});
    }
    return files;
}

QCoro::Task<std::optional<UploadedMedia>> DocFilesResolver::media(qint64 id) {
    auto found = m_cache.find(id);
    if (found == m_cache.end()) {
        auto pending = std::make_shared<Pending>();
        m_cache.emplace(id, pending);
        pending->media = co_await m_fetch(id);
        pending->done.complete();
        co_return pending->media;
    }
    const std::shared_ptr<Pending> pending = found->second;
    co_await pending->done.wait();
    co_return pending->media;
}

QCoro::Task<std::vector<DocFile>> DocFilesResolver::filesOf(MedicalDocumentEntry entry) {
    if (std::optional<std::vector<DocFile>> files = platformFiles(entry))
        co_return std::move(*files);
    std::vector<DocFile> files;
    for (qint64 id : entry.attachments) {
        const std::optional<UploadedMedia> media = co_await this->media(id);
        if (media)
            files.push_back({media->url, media->mime, media->size, media->id, std::nullopt});
    }
    co_return files;
}

} // namespace zivazivu
