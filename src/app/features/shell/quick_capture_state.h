// The quick-capture composer's own state: the text, up to five photo or
// PDF attachments, dictation and the error shown for four seconds. Its
// owner holds the expanded flag and takes what is sent.
#pragma once

#include "core/clock.h"
#include "mobile/assistant_prompt.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <memory>

namespace zivazivu {

class Dictation;

class QuickCaptureState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // For the chips: {name, isImage, source}; an image's source is the
    // in-memory photo provider's, so that no photo is copied into a URL.
    Q_PROPERTY(QVariantList attachments READ attachmentViews NOTIFY attachmentsChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY dictationChanged)
    Q_PROPERTY(bool transcribing READ transcribing NOTIFY dictationChanged)
    Q_PROPERTY(double level READ level NOTIFY dictationChanged)
    Q_PROPERTY(bool hasInput READ hasInput NOTIFY inputChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY inputChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
public:
    static constexpr int kMaxAttachments = 5;
    static constexpr qint64 kMaxBytes = 12 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kErrorShown{4000};

    explicit QuickCaptureState(QObject* parent = nullptr);
    ~QuickCaptureState() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    const QList<PendingAttachment>& attachmentList() const { return m_attachments; }
    void setAttachments(QList<PendingAttachment> attachments);
    QVariantList attachmentViews() const;
    bool recording() const;
    bool transcribing() const;
    double level() const;
    bool hasInput() const;
    bool canSend() const;
    QString errorText() const { return m_errorText; }

    Q_INVOKABLE void toggleDictation();
    Q_INVOKABLE void attach();
    Q_INVOKABLE void remove(int index);
    // Hands the trimmed text and the attachments to the owner through
    // `sent`; nothing when there is nothing to send.
    Q_INVOKABLE void send();

    QCoro::Task<void> doToggleDictation();
    QCoro::Task<void> doAttach();
    void showError(const QString& message);

Q_SIGNALS:
    void textChanged();
    void attachmentsChanged();
    void dictationChanged();
    void inputChanged();
    void errorTextChanged();
    // The composer wants to be expanded (focus: into its field).
    void openRequested(bool focus);
    void focusReleased();
    // The field's text was replaced from here: the caret goes to its end.
    void textReplaced();
    void sent(const QString& text, const QVariant& attachments);

private:
    void forgetThumbnails();

    Dictation& dictation();
    void insertTranscript(const QString& transcript);
    void reportDictationError();

    QString m_text;
    QList<PendingAttachment> m_attachments;
    // Each image's key in the photo provider, beside its attachment (empty
    // for a PDF).
    QList<QString> m_thumbnails;
    std::unique_ptr<Dictation> m_dictation;
    QString m_errorText;
    std::unique_ptr<ScheduledCall> m_errorCall;
};

} // namespace zivazivu
