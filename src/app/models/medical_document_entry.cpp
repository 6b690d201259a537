/*
 * Reads a document entry from JSON and merges two entries of one document field by field. The
 * lenient readers leave a field empty, or 0 for the id, when its key is absent. withCard then
 * relies on that emptiness to decide which side supplies a value.
 */
#include "models/medical_document_entry.h"

#include "models/lenient_fields.h"

namespace zivazivu {
namespace {

template <class T>
std::optional<T> either(const std::optional<T>& first, const std::optional<T>& second) {
    return first ? first : second;
}

std::vector<qint64> eitherList(const std::vector<qint64>& first,
                               const std::vector<qint64>& second) {
    return first.empty() ? second : first;
}

} // namespace

MedicalDocumentEntry MedicalDocumentEntry::fromJson(const json::Object& o) {
    MedicalDocumentEntry e;
    e.id = json::lenientInteger(o, "id");
    e.title = json::text(o, "title", QString());
    e.documentType = json::text(o, "document_type");
    e.documentDate = json::lenientDate(o, "document_date");
    e.note = json::text(o, "note");
    e.issuer = json::text(o, "issuer");
    e.summary = json::text(o, "summary");
    e.attachments = json::lenientIdList(o, "attachments");
    e.createdAt = json::lenientDate(o, "created_at");
    e.userName = json::text(o, "user_name");
    e.userEmail = json::text(o, "user_email");
    for (const json::Object* file : json::objects(o, "files", json::NonObjects::Fail))
        e.files.push_back(PlatformFile::fromJson(*file));
    e.conditionIds = json::lenientIdList(o, "condition_ids");
    e.eventId = json::lenientOptionalInteger(o, "event_id");
    return e;
}

// The argument order decides who wins: this entry's createdAt stands and the card only fills a
// gap, while for note the card's value stands. id and files are not touched, so they stay this
// entry's.
MedicalDocumentEntry MedicalDocumentEntry::withCard(const MedicalDocumentEntry& card) const {
    MedicalDocumentEntry merged = *this;
    merged.attachments = eitherList(attachments, card.attachments);
    merged.createdAt = either(createdAt, card.createdAt);
    merged.userName = either(userName, card.userName);
    merged.userEmail = either(userEmail, card.userEmail);
    merged.title = card.title.isEmpty() ? title : card.title;
    merged.documentType = either(card.documentType, documentType);
    merged.documentDate = either(card.documentDate, documentDate);
    // A present but empty text on the card does replace the one here, because either tests
    // presence and not content; the title above falls back on emptiness instead.
    merged.note = either(card.note, note);
    merged.issuer = either(card.issuer, issuer);
    merged.summary = either(card.summary, summary);
    merged.eventId = either(card.eventId, eventId);
    // An empty list counts as no answer: a card without conditions leaves [3, 5] of this entry in
    // place.
    merged.conditionIds = eitherList(card.conditionIds, conditionIds);
    return merged;
}

} // namespace zivazivu
