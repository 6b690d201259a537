/*
 * Turns picked files, photos or scan pages into one upload and one document that refers to it. The
 * three source builders make an AddSource, documentFormFor turns that into the form's opening
 * values, and documentFormOf checks what comes back. A save then runs in a fixed order: the bytes
 * are prepared, uploaded, and the id from the upload goes into the create call. The stop token is
 * looked at after each of these awaits, so a stopped run returns none and sends no message.
 */
#include "features/documents/document_add_flow.h"

#include "core/clock.h"
#include "core/network/http_failure.h"
#include "features/documents/doc_format.h"
#include "features/documents/pdf_from_images.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/failure_message.h"
#include "services/media_api.h"

#include <QDebug>

namespace zivazivu {
namespace {

constexpr auto kPurpose = "document";

// An exception_ptr can't be inspected directly, so it is thrown again to find its type. Only an
// HttpFailure with status 413, Payload Too Large, counts; any other exception gives false and
// leads to the general failure text.
bool tooLarge(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        return http.status() == 413;
    } catch (...) {
        return false;
    }
}

} // namespace

// The kind goes out as its enum number, the same number documentFormOf takes back when the form is
// submitted.
QVariantList documentFormKinds() {
    QVariantList kinds;
    for (DocKind kind : kDocKinds)
        kinds.append(QVariantMap{{QStringLiteral("kind"), int(kind)},
                                 {QStringLiteral("label"), DocKindInfo::label(kind)},
                                 {QStringLiteral("color"), DocKindInfo::color(kind)}});
    return kinds;
}

// Date and note are empty strings here, not missing values; documentFormOf reads both back as
// unset.
QVariantMap documentFormFor(const AddSource& source) {
    return {{QStringLiteral("heading"), source.heading},
            {QStringLiteral("title"), source.title},
            {QStringLiteral("kind"), int(source.guessedKind())},
            {QStringLiteral("date"), QString()},
            {QStringLiteral("note"), QString()},
            {QStringLiteral("conditionIds"), QVariantList()}};
}

// Turns the form's loose values into typed ones. Only a blank title is refused; a bad kind or date
// falls back instead, so the caller has just one error to tell the user about.
std::optional<DocumentFormResult> documentFormOf(const QString& title, int kind,
                                                 const QString& date, const QString& note,
                                                 const QVariantList& conditionIds) {
    DocumentFormResult form;
    form.title = title.trimmed();
    if (form.title.isEmpty())
        return std::nullopt;
    // A number outside the enum would make a DocKind with no meaning, so -1 or a number past
    // DocKind::other becomes DocKind::other.
    form.kind = kind >= 0 && kind <= int(DocKind::other) ? DocKind(kind) : DocKind::other;
    // An empty or impossible day such as "2023-02-30" parses to an invalid QDate, and the date
    // then stays unset.
    if (const QDate day = QDate::fromString(date, Qt::ISODate); day.isValid())
        form.date = day;
    // A note of spaces only is kept as no note, not as an empty one.
    if (const QString trimmed = note.trimmed(); !trimmed.isEmpty())
        form.note = trimmed;
    for (const QVariant& id : conditionIds)
        form.conditionIds.push_back(id.toLongLong());
    return form;
}

// The upload is wrapped in a lambda to fit the four-argument signature of Services; tests or other
// callers can pass their own pair of functions.
DocumentAddFlow::Services DocumentAddFlow::server() {
    return {[](QByteArray bytes, QString name, QString mime, QString purpose) {
                return MediaApi::uploadBytes(std::move(bytes), std::move(name), std::move(mime),
                                             std::move(purpose));
            },
            HistoryApi::createDocument};
}

DocumentAddFlow::DocumentAddFlow(Services services, Notify onBusy, Notify onMessage,
                                 DocumentPlace place, std::stop_token leaving)
    : m_services(std::move(services))
    , m_onBusy(std::move(onBusy))
    , m_onMessage(std::move(onMessage))
    , m_place(place)
    , m_leaving(std::move(leaving)) {}

// The title is taken from the file name before the file is moved into pages. It also decides the
// kind the form opens with, since guessedKind reads the title.
AddSource DocumentAddFlow::fromFile(PickedPayload file) {
    AddSource source;
    source.heading = T()->dsFisierulAles();
    source.title = suggestedTitle(file.name);
    source.single = true;
    source.pages.push_back(std::move(file));
    return source;
}

// The title stays empty, so the user has to type one before documentFormOf accepts the form. With
// exactly one photo, single is set and the photo keeps its own bytes; with two or more, save
// builds a PDF.
AddSource DocumentAddFlow::fromGallery(QList<PickedPayload> photos) {
    AddSource source;
    source.heading = photos.size() == 1 ? T()->dsPozaAleasa() : T()->plPhotosChosen(photos.size());
    source.single = photos.size() == 1;
    source.pages.assign(photos.begin(), photos.end());
    return source;
}

AddSource DocumentAddFlow::fromScan(QList<PickedPayload> pages, QDate today) {
    const auto t = T();
    AddSource source;
    source.heading = t->dsDocumentulScanat();
    source.title =
        t->dsScanareData(LocaleFormat::current().skeleton(today, QStringLiteral("yMMMd")));
    // Leaves single false, so that a scan of one page still takes the PDF branch in save.
    source.scanned = true;
    source.pages.assign(pages.begin(), pages.end());
    return source;
}

// Both arguments are taken by value because the coroutine goes on after the caller's statement has
// ended. Failures don't leave it as exceptions: they become one message and an empty result.
QCoro::Task<std::optional<MedicalDocumentEntry>> DocumentAddFlow::save(AddSource source,
                                                                       DocumentFormResult form) {
    const auto t = T();
    // Returns before the first busy notice, so there is none to clear.
    if (source.pages.empty())
        co_return std::nullopt;
    m_onBusy(source.pages.size() < 2 ? t->dsSeIncarca() : t->dsSePregatestePdfUl());
    std::optional<MedicalDocumentEntry> created;
    std::exception_ptr failure;
    try {
        QByteArray bytes;
        QString name;
        QString mime;
        // One gallery photo or file has single set and goes to the else branch. Three gallery
        // photos have single false and size 3, and one scanned page has scanned set, so both
        // become a PDF.
        if (!source.single && (source.pages.size() >= 2 || source.scanned)) {
            std::vector<QByteArray> images;
            // Empties each page as its bytes move on, so this run's source doesn't hold on to them
            // while the PDF is built.
            for (PickedPayload& page : source.pages)
                images.push_back(std::exchange(page.bytes, {}));
            // Read once, so the time given to the PDF and the time in its file name agree.
            const QDateTime now = Clock::instance().now();
            bytes = co_await buildPdfFromImages(std::move(images), form.title, now, m_leaving);
            // The upload must not start once a stop was asked for.
            if (m_leaving.stop_requested())
                co_return std::nullopt;
            name = scanPdfFilename(now);
            mime = QStringLiteral("application/pdf");
        } else {
            const PickedPayload& file = source.pages.front();
            bytes = file.bytes;
            name = safeUploadName(file.name);
            mime = file.mimeType;
        }
        m_onBusy(t->dsSeIncarcaFisierul());
        const UploadedMedia media = co_await m_services.upload(
            std::move(bytes), std::move(name), std::move(mime), QString::fromLatin1(kPurpose));
        // A stop during the upload is caught here, before the document is created.
        if (m_leaving.stop_requested())
            co_return std::nullopt;
        DocumentInput input;
        input.title = form.title;
        input.documentType = docKindWire(form.kind);
        input.documentDate = form.date;
        input.note = form.note;
        // However many pages there were, they are one upload by now, so the document gets a single
        // media id.
        input.mediaIds = {media.id};
        input.conditionIds = form.conditionIds;
        input.eventId = m_place.eventId;
        input.profileId = m_place.profileId;
        created = co_await m_services.create(std::move(input));
    } catch (...) {
        failure = std::current_exception();
    }
    // Placed after the try block so that it covers failures too: an error that arrives after a
    // stop is dropped without a message.
    if (m_leaving.stop_requested())
        co_return std::nullopt;
    if (failure) {
        qWarning() << "DocumentAddFlow: the document was not saved";
        m_onMessage(tooLarge(failure) ? t->dsFisierulEPreaMareMax()
                                      : saveFailure(failure, t->dsNuAmPututSalvaDocumentul()).text);
    } else {
        m_onMessage(t->dsDocumentSalvat());
    }
    // The empty text marks the end of the run, after success and failure alike; DocumentAddSession
    // treats it as idle.
    m_onBusy(QString());
    co_return created;
}

} // namespace zivazivu
