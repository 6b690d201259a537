// One medical document: the app server's card, or the platform's entry with
// its files, or the two combined.
#pragma once

#include "models/json_fields.h"
#include "models/platform_file.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct MedicalDocumentEntry {
    qint64 id = 0;
    QString title;
    std::optional<QString> documentType;
    std::optional<QDateTime> documentDate;
    std::optional<QString> note;
    std::optional<QString> issuer;
    std::optional<QString> summary;
    std::vector<qint64> attachments; // media ids
    std::optional<QDateTime> createdAt;
    std::optional<QString> userName;
    std::optional<QString> userEmail;
    std::vector<PlatformFile> files;
    std::vector<qint64> conditionIds;
    std::optional<qint64> eventId;

    // Every "files" element must be an object.
    static MedicalDocumentEntry fromJson(const json::Object& object);

    // This platform entry completed with the app server's card of it: what
    // the user edits comes from the card, the stored files from here.
    MedicalDocumentEntry withCard(const MedicalDocumentEntry& card) const;
};

} // namespace zivazivu
