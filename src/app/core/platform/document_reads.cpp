/*
 * Turns platform documents into the medical document entries of the app by way of a JSON object.
 * documentMap writes an SDK document under a set of keys, and documentsFromPlatform reads objects
 * with those same keys, so a key renamed in one must be renamed in the other. Each object
 * describes one file; files whose identifiers give the same document id are gathered into one
 * entry. The entries come out newest first, and no state is kept between calls.
 */
#include "core/platform/platform_conventions.h"
#include "core/platform/platform_reads.h"
#include "zivazivu_sdk/src/models.h"

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;
using platform::Object;
using platform::Value;

namespace {

// Translates "lab_report" to "lab_result", for example; a kind not listed, and the empty text
// passed for a missing one, becomes "other".
const char* documentType(const QString& kind) {
    if (kind == u"lab_report"_s)
        return "lab_result";
    if (kind == u"prescription"_s)
        return "prescription";
    if (kind == u"imaging_report"_s)
        return "scan";
    if (kind == u"referral"_s)
        return "referral";
    if (kind == u"discharge_summary"_s)
        return "discharge";
    return "other";
}

// A missing key becomes an explicit null, so the objects built below have the same keys whatever
// the source left out.
Value member(const Object& map, std::string_view key) {
    const Value* value = json::member(map, key);
    return value ? *value : Value(nullptr);
}

} // namespace

Object PlatformReads::documentMap(const sdk::Document& document) {
    boost::json::array identifiers;
    for (const QMap<QString, QString>& identifier : document.identifiers) {
        Object item;
        for (auto it = identifier.begin(); it != identifier.end(); ++it)
            item[it.key().toStdString()] = json::toJson(it.value());
        identifiers.push_back(std::move(item));
    }
    Object map;
    map["id"] = json::toJson(document.id);
    map["kind"] = json::toJson(document.kind);
    map["identifiers"] = std::move(identifiers);
    map["title"] = json::orNull(document.title);
    map["description"] = json::orNull(document.description);
    map["date"] = json::orNull(document.date);
    map["content_type"] = json::orNull(document.contentType);
    map["size"] = json::orNull(document.size);
    map["status"] = json::toJson(document.status);
    map["download_url"] = json::orNull(document.downloadUrl);
    map["updated_at"] = json::orNull(document.updatedAt);
    return map;
}

std::vector<MedicalDocumentEntry>
PlatformReads::documentsFromPlatform(const std::vector<Object>& documents) {
    const QString system = platform::identifierSystem("document");
    std::vector<std::pair<qint64, Object>> groups;
    for (const Object& map : documents) {
        // Only a final document that has a download address becomes a file of an entry.
        if (fhir::text(map, "status") != u"final"_s || !json::member(map, "download_url"))
            continue;
        std::optional<qint64> documentId;
        std::optional<qint64> attachmentId;
        for (const Value& item : fhir::array(map, "identifiers")) {
            if (!item.is_object())
                throw TypeFailure("an identifier is not an object");
            const Object& identifier = item.get_object();
            if (fhir::text(identifier, "system") != system)
                continue;
            // The value is "document:attachment": "12:34" gives document 12 and attachment 34,
            // while "12" gives document 12 and no attachment.
            const QString value = fhir::text(identifier, "value").value_or(QString());
            documentId = platform::leadingInteger(value);
            if (value.contains(u':')) {
                bool ok = false;
                const qint64 attachment = value.section(u':', 1, 1).toLongLong(&ok, 10);
                attachmentId = ok ? std::optional<qint64>(attachment) : std::nullopt;
            }
        }
        // Without a document id there is no entry to put the file in.
        if (!documentId)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& entry) { return entry.first == *documentId; });
        // The first file of a document opens its entry and settles the title, type, date and note;
        // later files only add to the two lists.
        if (group == groups.end()) {
            const std::optional<QString> title = fhir::text(map, "title");
            const std::optional<QString> description = fhir::text(map, "description");
            Object opened;
            opened["id"] = *documentId;
            opened["title"] = json::toJson(title.value_or(QString()));
            opened["document_type"] = documentType(fhir::text(map, "kind").value_or(QString()));
            opened["document_date"] = member(map, "date");
            // A description that merely repeats the title is dropped, so the note does not show
            // the same text twice.
            opened["note"] = description == title ? Value(nullptr) : json::orNull(description);
            opened["attachments"] = boost::json::array();
            opened["created_at"] = member(map, "updated_at");
            opened["files"] = boost::json::array();
            // The insertion may move the vector's storage, so the iterator is taken anew from its
            // result.
            group = groups.insert(groups.end(), {*documentId, std::move(opened)});
        }
        if (attachmentId)
            group->second["attachments"].as_array().push_back(*attachmentId);
        group->second["files"].as_array().push_back(Object{
            {"document_id", member(map, "id")},
            {"url", member(map, "download_url")},
            {"content_type", member(map, "content_type")},
            {"title", member(map, "title")},
            {"size", member(map, "size")},
        });
    }
    std::vector<MedicalDocumentEntry> entries;
    for (const auto& [id, map] : groups)
        entries.push_back(MedicalDocumentEntry::fromJson(map));
    // An entry is placed by its document date, else by its creation time; one with neither counts
    // as 1 January 2000 and so sinks below the more recent ones.
    static const QDateTime noTime(QDate(2000, 1, 1), QTime(0, 0));
    const auto key = [](const MedicalDocumentEntry& entry) {
        return entry.documentDate.value_or(entry.createdAt.value_or(noTime));
    };
    // The stable sort leaves entries of equal time in the order in which their first files
    // arrived.
    std::stable_sort(entries.begin(), entries.end(),
                     [&key](const auto& a, const auto& b) { return key(a) > key(b); });
    return entries;
}

} // namespace zivazivu
