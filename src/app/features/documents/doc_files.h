// A document's viewable files, whichever way it names them: the platform's
// files with their addresses, or the app server's attachment ids, whose
// records are fetched from the media store once per resolver.
#pragma once

#include "models/medical_document_entry.h"
#include "models/uploaded_media.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zivazivu {

struct DocFile {
    QString url;
    QString mimeType;
    std::optional<qint64> size;
    std::optional<qint64> mediaId;
    std::optional<QString> name;

    bool isPdf() const { return mimeType.toLower() == u"application/pdf"; }
    bool isImage() const { return mimeType.toLower().startsWith(u"image/"); }
    friend bool operator==(const DocFile&, const DocFile&) = default;
};

class DocFilesResolver {
public:
    // None for a record that cannot be had.
    using Fetch = std::function<QCoro::Task<std::optional<UploadedMedia>>(qint64 mediaId)>;

    DocFilesResolver();
    explicit DocFilesResolver(Fetch fetch);

    // None when the entry has no platform files.
    static std::optional<std::vector<DocFile>> platformFiles(const MedicalDocumentEntry& entry);
    // Never fails: an attachment whose record is missing is left out.
    QCoro::Task<std::vector<DocFile>> filesOf(MedicalDocumentEntry entry);

private:
    struct Pending;
    // Shared with the lookups under way, which may outlive the resolver.
    struct Cache {
        Fetch fetch;
        std::unordered_map<qint64, std::shared_ptr<Pending>> media;
    };
    static QCoro::Task<std::optional<UploadedMedia>> media(std::shared_ptr<Cache> cache, qint64 id);
    static QCoro::Task<std::vector<DocFile>> attachments(std::shared_ptr<Cache> cache,
                                                         std::vector<qint64> ids);

    std::shared_ptr<Cache> m_cache;
};

} // namespace zivazivu
