/*
 * Keeps the disease list, the attachment looks and one draft attachment, and changes them through
 * coroutines that call the history and media services. Results are announced by signals, while
 * failed loads, saves and deletions also raise a notice. The page may be gone after an await, so a
 * QPointer is tested before members are touched. m_media holds the attachments already known,
 * m_lookingUp the ids being fetched, and m_looks what is shown for each, failures included.
 */
#include "pages/medical_history/diseases_page_state.h"

#include "core/error_text.h"
#include "core/log.h"
#include "features/medical_history/editor_requests.h"
#include "features/medical_history/record_form_values.h"
#include "integrations/media_picker.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "pages/medical_history/disease_views.h"
#include "services/history_api.h"
#include "services/media_api.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

DiseasesPageState::DiseasesPageState(QObject* parent)
    : QObject(parent) {}

void DiseasesPageState::load() {
    fetch(true);
}

void DiseasesPageState::refresh() {
    fetch(false);
}

QCoro::Task<void> DiseasesPageState::fetch(bool first) {
    QPointer<DiseasesPageState> self(this);
    if (first) {
        // Only load() raises the flag; refresh() works behind the list already shown.
        m_loading = true;
        Q_EMIT changed();
    }
    try {
        std::vector<DiseaseEntry> entries = co_await HistoryApi::listDiseases();
        if (!self)
            co_return;
        // Replaced only after a successful answer, so a failed reload keeps the cards already
        // there.
        m_items = std::move(entries);
        // A reload tries the attachments that failed again.
        for (auto it = m_looks.begin(); it != m_looks.end();)
            it = it->toMap().value(u"state"_s).toString() == u"none" ? m_looks.erase(it)
                                                                     : std::next(it);
        Q_EMIT attachmentsChanged();
    } catch (...) {
        if (self)
            report(std::current_exception(),
                   first ? T()->recLoadError() : T()->dpEroareLaActualizare());
    }
    if (!self)
        co_return;
    // Reached after a failure too, so the flag does not stay up.
    if (first)
        m_loading = false;
    Q_EMIT changed();
}

void DiseasesPageState::resolve(qint64 mediaId) {
    // Skips a card without an attachment (-1), an attachment already known and one being fetched,
    // so repeated calls during a lookup send no second request.
    if (mediaId < 0 || m_media.contains(mediaId) || m_lookingUp.contains(mediaId))
        return;
    m_looks.remove(QString::number(mediaId));
    Q_EMIT attachmentsChanged();
    lookUp(mediaId);
}

QCoro::Task<void> DiseasesPageState::lookUp(qint64 mediaId) {
    QPointer<DiseasesPageState> self(this);
    // Inserted before the first await, so a second resolve() already finds it.
    m_lookingUp.insert(mediaId);
    try {
        const UploadedMedia media = co_await MediaApi::getMedia(mediaId);
        if (!self)
            co_return;
        remember(media);
    } catch (...) {
        qCWarning(lcApp).noquote()
            << "DiseasesPage.attachment: " << errorText(std::current_exception());
        if (!self)
            co_return;
        // Nothing is kept: the next build of the card asks again.
        m_looks.insert(QString::number(mediaId), QVariantMap{{u"state"_s, u"none"_s}});
    }
    // Taken out on success and on failure; left in, a failed id could not be tried again.
    m_lookingUp.remove(mediaId);
    Q_EMIT attachmentsChanged();
}

void DiseasesPageState::remember(const UploadedMedia& media) {
    m_media.insert(media.id, media);
    m_looks.insert(QString::number(media.id), attachmentLook(media));
}

void DiseasesPageState::pickAttachment() {
    pick();
}

QCoro::Task<void> DiseasesPageState::pick() {
    QPointer<DiseasesPageState> self(this);
    const PickOutcome outcome = co_await MediaPicker::pickDocument(kMaxAttachmentBytes);
    if (!self)
        co_return;
    // A new pick replaces the draft; an outcome that is neither a payload nor a refusal leaves it
    // as it was.
    if (const auto* picked = std::get_if<PickedPayload>(&outcome)) {
        m_draft = *picked;
        Q_EMIT draftChanged();
    } else if (std::holds_alternative<PickRefused>(outcome)) {
        AppNotice::instance().show(T()->dsFisierulEPreaMareMax(), AppNotice::Tone::Error);
    }
}

void DiseasesPageState::dropAttachment() {
    m_draft.reset();
    Q_EMIT draftChanged();
}

QVariantMap DiseasesPageState::draft() const {
    if (!m_draft)
        return {};
    // Only the name and whether it is an image are given out; the bytes stay in m_draft until
    // add() hands them on.
    return {{u"name"_s, m_draft->name}, {u"image"_s, m_draft->isImage()}};
}

void DiseasesPageState::add(const QVariantMap& values) {
    // Returns before the draft is taken, so a refused call keeps the attachment.
    if (m_adding || values.value(u"name"_s).toString().trimmed().isEmpty())
        return;
    // Moves the draft into the coroutine, so a file picked during the save belongs to the next
    // disease.
    create(values, std::exchange(m_draft, std::nullopt));
    Q_EMIT draftChanged();
}

QCoro::Task<void> DiseasesPageState::create(QVariantMap values,
                                            std::optional<PickedPayload> attachment) {
    QPointer<DiseasesPageState> self(this);
    // Set before the first await, which closes add() to a second press.
    m_adding = true;
    Q_EMIT changed();
    DiseaseInput input;
    input.name = values.value(u"name"_s).toString().trimmed();
    input.severity = record_values::textOrNone(values.value(u"severity"_s));
    input.status = record_values::textOrNone(values.value(u"status"_s));
    input.note = record_values::textOrNone(values.value(u"notes"_s));
    input.onsetDate = record_values::dayOrNone(values.value(u"onset"_s));
    try {
        // The upload comes first because the disease is created with the media id it returns.
        if (attachment) {
            const UploadedMedia uploaded = co_await MediaApi::uploadBytes(
                attachment->bytes, attachment->name, attachment->mimeType);
            if (!self)
                co_return;
            // Remembered at once, so resolve() need not fetch it for the new card.
            remember(uploaded);
            Q_EMIT attachmentsChanged();
            input.attachmentMediaId = uploaded.id;
        }
        DiseaseEntry created = co_await HistoryApi::createDisease(std::move(input));
        if (!self)
            co_return;
        m_items.insert(m_items.begin(), std::move(created));
        AppNotice::instance().show(T()->dpBoalaAFostSalvata());
    } catch (...) {
        if (self)
            report(std::current_exception(), T()->recSaveError());
    }
    if (!self)
        co_return;
    m_adding = false;
    Q_EMIT changed();
}

void DiseasesPageState::remove(qint64 id) {
    drop(id);
}

QCoro::Task<void> DiseasesPageState::drop(qint64 id) {
    QPointer<DiseasesPageState> self(this);
    try {
        co_await HistoryApi::deleteDisease(id);
        if (!self)
            co_return;
        // Erased only once the deletion has succeeded; a failure leaves the card in the list.
        eraseById(m_items, id);
        Q_EMIT changed();
        AppNotice::instance().show(T()->dpSters());
    } catch (...) {
        if (self)
            report(std::current_exception(), T()->recDeleteError());
    }
}

void DiseasesPageState::report(std::exception_ptr failure, const QString& otherText) {
    qCWarning(lcApp).noquote() << "DiseasesPage: " << errorText(failure);
    // `otherText` serves only failures from outside the HTTP client: a time-out while saving shows
    // the network notice, not recSaveError().
    const DiseaseFailure shown = diseaseFailure(failure, otherText);
    AppNotice::instance().show(shown.notice, AppNotice::Tone::Error);
}

QVariantList DiseasesPageState::items() const {
    QVariantList cards;
    // Taken anew at each call, so rebuilt cards follow the current locale; one format serves the
    // whole list.
    const LocaleFormat format = LocaleFormat::current();
    for (const DiseaseEntry& entry : m_items)
        cards.append(diseaseCard(entry, format));
    return cards;
}

} // namespace zivazivu

#include "moc_diseases_page_state.cpp"
