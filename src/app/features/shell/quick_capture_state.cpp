/*
 * Gathers typed text, dictated text and files into one message and emits it through sent(),
 * leaving the fields filled until a setter or remove() changes them. Dictation and file picking
 * are coroutines: the object may be destroyed while they wait, so they check a QPointer before
 * touching members again. m_attachments and m_thumbnails are parallel lists that must change
 * together, before attachmentsChanged() is emitted. Failures meet in showError(), which shows one
 * message at a time.
 */
#include "features/shell/quick_capture_state.h"

#include "features/shell/dictation.h"
#include "features/symptoms/symptom_photo_images.h"
#include "integrations/media_picker.h"
#include "l10n/t.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

namespace zivazivu {
namespace {

Q_LOGGING_CATEGORY(lcCapture, "zivazivu.quick_capture")

bool attachable(const QString& mimeType) {
    // Lower-cased first, so that "IMAGE/PNG" is accepted like "image/png".
    const QString mime = mimeType.toLower();
    return mime.startsWith(u"image/") || mime == u"application/pdf";
}

} // namespace

QuickCaptureState::QuickCaptureState(QObject* parent)
    : QObject(parent) {
    // hasInput and canSend are derived from the text, the attachments and the dictation phase, so
    // a change in one of the three must announce both.
    connect(this, &QuickCaptureState::textChanged, this, &QuickCaptureState::inputChanged);
    connect(this, &QuickCaptureState::attachmentsChanged, this, &QuickCaptureState::inputChanged);
    connect(this, &QuickCaptureState::dictationChanged, this, &QuickCaptureState::inputChanged);
}

QuickCaptureState::~QuickCaptureState() {
    // The photo provider holds the images under these keys, so they have to be dropped before the
    // keys are lost with this object.
    forgetThumbnails();
    if (m_dictation) {
        // Disconnected before cancel(), so that signals sent while cancelling do not reach an
        // object that is being destroyed.
        m_dictation->disconnect(this);
        if (m_dictation->phase() == Dictation::Phase::Recording)
            m_dictation->cancel();
    }
}

void QuickCaptureState::setText(const QString& text) {
    // Setting the same text again emits nothing, which also stops a two-way binding from looping.
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

namespace {

// The bytes are shared with the attachment, not copied.
QString thumbnailOf(const PendingAttachment& attachment) {
    // A PDF gets an empty key rather than none, which keeps the indexes of the two lists aligned.
    return attachment.isImage() ? PendingPhotoImages::put(attachment.payload.bytes) : QString();
}

} // namespace

void QuickCaptureState::setAttachments(QList<PendingAttachment> attachments) {
    if (m_attachments == attachments)
        return;
    // The old keys go first; the loop below then adds one key for each new attachment, in the same
    // order.
    forgetThumbnails();
    m_attachments = std::move(attachments);
    for (const PendingAttachment& attachment : m_attachments)
        m_thumbnails.append(thumbnailOf(attachment));
    Q_EMIT attachmentsChanged();
}

void QuickCaptureState::forgetThumbnails() {
    for (const QString& key : std::as_const(m_thumbnails))
        PendingPhotoImages::drop(key);
    m_thumbnails.clear();
}

QVariantList QuickCaptureState::attachmentViews() const {
    QVariantList views;
    for (qsizetype i = 0; i < m_attachments.size(); ++i) {
        const PickedPayload& file = m_attachments[i].payload;
        QVariantMap view{{QStringLiteral("name"), file.name},
                         {QStringLiteral("isImage"), file.isImage()}};
        if (file.isImage())
            view.insert(QStringLiteral("source"), PendingPhotoImages::source(m_thumbnails[i]));
        views.append(view);
    }
    return views;
}

Dictation& QuickCaptureState::dictation() {
    // Created on first use and connected only once. recording(), transcribing() and level() read
    // m_dictation directly, so merely showing the composer creates no dictation.
    if (!m_dictation) {
        m_dictation = Dictation::create();
        connect(m_dictation.get(), &Dictation::changed, this, &QuickCaptureState::dictationChanged);
        // A recording that ran into its time limit still ends in the field.
        connect(m_dictation.get(), &Dictation::stoppedByItself, this, [this](const QString& text) {
            // An empty transcript may mean a failure or too little audio; a message appears only
            // if the dictation has one.
            if (!text.isEmpty())
                insertTranscript(text);
            else
                reportDictationError();
        });
    }
    return *m_dictation;
}

bool QuickCaptureState::recording() const {
    return m_dictation && m_dictation->phase() == Dictation::Phase::Recording;
}

bool QuickCaptureState::transcribing() const {
    return m_dictation && m_dictation->phase() == Dictation::Phase::Transcribing;
}

double QuickCaptureState::level() const {
    return m_dictation ? m_dictation->level() : 0;
}

bool QuickCaptureState::hasInput() const {
    return !m_text.trimmed().isEmpty() || !m_attachments.isEmpty();
}

bool QuickCaptureState::canSend() const {
    // Sending waits for dictation to finish, since its transcript would otherwise arrive after the
    // message had gone.
    return hasInput() && !recording() && !transcribing();
}

void QuickCaptureState::toggleDictation() {
    // The task is not awaited: a QCoro task starts at once and runs on after its handle is
    // discarded. The coroutine therefore catches its own exceptions.
    doToggleDictation();
}

QCoro::Task<void> QuickCaptureState::doToggleDictation() {
    QPointer<QuickCaptureState> self(this);
    try {
        Dictation& source = dictation();
        // The phase decides the direction: a running recording is stopped and its transcript
        // inserted, otherwise a new recording is started.
        if (recording()) {
            const QString transcript = co_await source.stop();
            if (!self)
                co_return;
            if (!transcript.isEmpty()) {
                insertTranscript(transcript);
                co_return;
            }
        } else {
            Q_EMIT openRequested(false);
            Q_EMIT focusReleased();
            co_await source.start();
            if (!self)
                co_return;
        }
        // Reached after a start and after a stop without a transcript. A start that succeeded
        // shows nothing as long as errorMessage() is empty.
        reportDictationError();
    } catch (const std::exception& error) {
        qCWarning(lcCapture) << "dictation:" << error.what();
        // The exception may arrive after a wait, when this object may already be gone.
        if (self)
            showError(T()->dcNuSAPututPorni());
    }
}

void QuickCaptureState::insertTranscript(const QString& transcript) {
    QString text = m_text;
    if (!text.trimmed().isEmpty()) {
        // Trailing white space is cut so that exactly one space joins the parts: "Fever  " and
        // "since Monday" give "Fever since Monday". A field holding only white space is replaced
        // altogether.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        text += u' ' + transcript;
    } else {
        text = transcript;
    }
    // The new text is announced first, so the caret is moved in the text that already includes the
    // transcript.
    setText(text);
    Q_EMIT textReplaced();
}

void QuickCaptureState::reportDictationError() {
    if (m_dictation && !m_dictation->errorMessage().isEmpty())
        showError(m_dictation->errorMessage());
}

void QuickCaptureState::attach() {
    doAttach();
}

QCoro::Task<void> QuickCaptureState::doAttach() {
    // Checked before the picker opens, so the user is not asked to choose a file that cannot be
    // added.
    if (m_attachments.size() >= kMaxAttachments) {
        showError(T()->ccCelMultP1FisierePe(QString::number(kMaxAttachments)));
        co_return;
    }
    QPointer<QuickCaptureState> self(this);
    const PickOutcome outcome = co_await MediaPicker::pickDocument(kMaxBytes);
    if (!self)
        co_return;
    if (const auto* refused = std::get_if<PickRefused>(&outcome)) {
        // A refused file of an accepted type is reported as too large; for other types the message
        // names the accepted kinds.
        showError(attachable(refused->mimeType) ? T()->ccFisierulEPreaMareMax()
                                                : T()->ccPotiAtasaPozeSauPdf());
        co_return;
    }
    const auto* file = std::get_if<PickedPayload>(&outcome);
    // An outcome that is neither a refusal nor a file ends without a message.
    if (!file)
        co_return;
    if (!attachable(file->mimeType)) {
        showError(T()->ccPotiAtasaPozeSauPdf());
        co_return;
    }
    m_attachments.append(PendingAttachment{*file});
    // Taken from the stored attachment, after the append, so the new key has the same index as its
    // file.
    m_thumbnails.append(thumbnailOf(m_attachments.back()));
    Q_EMIT attachmentsChanged();
    Q_EMIT openRequested(false);
}

void QuickCaptureState::remove(int index) {
    if (index < 0 || index >= m_attachments.size())
        return;
    m_attachments.removeAt(index);
    // takeAt() removes the key at the same index as the attachment, keeping later pairs matched.
    PendingPhotoImages::drop(m_thumbnails.takeAt(index));
    Q_EMIT attachmentsChanged();
}

void QuickCaptureState::send() {
    if (!canSend())
        return;
    Q_EMIT sent(m_text.trimmed(), QVariant::fromValue(m_attachments));
}

void QuickCaptureState::showError(const QString& message) {
    // The earlier message's call is given up first, so that it does not clear the new text early:
    // after errors at 0 s and 3 s, the text is cleared at 7 s.
    m_errorCall.reset();
    m_errorText = message;
    Q_EMIT errorTextChanged();
    m_errorCall = Clock::instance().callAfter(kErrorShown, [this] {
        m_errorCall.reset();
        m_errorText.clear();
        Q_EMIT errorTextChanged();
    });
}

} // namespace zivazivu

#include "moc_quick_capture_state.cpp"
