// The one road by which a new document enters the record: the picked file
// or photos, with what the user confirmed in the form, become one upload to
// the media store and one document on the app server.
#pragma once

#include "features/documents/doc_kinds.h"
#include "integrations/picked_payload.h"
#include "models/medical_document_entry.h"
#include "models/uploaded_media.h"
#include "services/history_api.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace zivazivu {

struct DocumentFormResult {
    QString title;
    DocKind kind = DocKind::other;
    std::optional<QDate> date;
    std::optional<QString> note;
    std::vector<qint64> conditionIds;
};

// What the form opens with, and what is uploaded once it is confirmed.
struct AddSource {
    std::vector<PickedPayload> pages;
    QString heading;
    QString title;
    // The one picked file or photo, sent with its own bytes, name and type.
    bool single = false;
    // Pages from the scan sheet: even one becomes a PDF.
    bool scanned = false;

    DocKind guessedKind() const { return guessKind(title); }
};

// The form's kinds, {kind, label, color} each, in their order.
QVariantList documentFormKinds();
// What the form opens with for a new document: the source's heading, title
// and guessed kind; no date, note or condition.
QVariantMap documentFormFor(const AddSource& source);
// The form's values as saved ("yyyy-MM-dd" date, trimmed texts); none for
// a blank title.
std::optional<DocumentFormResult> documentFormOf(const QString& title, int kind,
                                                 const QString& date, const QString& note,
                                                 const QVariantList& conditionIds);

// Where a new document is kept: the calendar event it belongs to, and the
// person whose record holds it when that is not the chosen one.
struct DocumentPlace {
    std::optional<qint64> eventId;
    std::optional<qint64> profileId;
};

class DocumentAddFlow {
public:
    struct Services {
        std::function<QCoro::Task<UploadedMedia>(QByteArray, QString, QString, QString)> upload;
        std::function<QCoro::Task<MedicalDocumentEntry>(DocumentInput)> create;
    };
    using Notify = std::function<void(const QString&)>;

    static Services server();
    // A stop asked for through `leaving` ends the run before its next step,
    // with nothing more sent and nothing told.
    DocumentAddFlow(Services services, Notify onBusy, Notify onMessage, DocumentPlace place = {},
                    std::stop_token leaving = {});

    static AddSource fromFile(PickedPayload file);
    // One photo as it is, with an empty title; several as one PDF.
    static AddSource fromGallery(QList<PickedPayload> photos);
    static AddSource fromScan(QList<PickedPayload> pages, QDate today);

    // The created entry, or none after a failure (its message sent) or a stop.
    QCoro::Task<std::optional<MedicalDocumentEntry>> save(AddSource source,
                                                          DocumentFormResult form);

private:
    Services m_services;
    Notify m_onBusy;
    Notify m_onMessage;
    DocumentPlace m_place;
    std::stop_token m_leaving;
};

} // namespace zivazivu
