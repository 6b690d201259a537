// The platform's file chooser, asked by the media picker and the file saves. The real one is
// the window's file dialog; tests answer with files of their own.
#pragma once

#include <QColor>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

struct FileRequest {
    // Name filters of the dialog ("*.pdf").
    QStringList patterns;
    bool multiple = false;
    // Set: a save dialog proposing this file.
    QUrl saveAs;
    // The dialog's title; empty keeps the platform's own.
    QString title;
};

class FilePrompt {
public:
    virtual ~FilePrompt() = default;
    // The chosen files, empty on a cancel.
    virtual QCoro::Task<QList<QUrl>> ask(FileRequest request) = 0;

    static FilePrompt& instance();
    // Test seam: null puts the window's dialog back.
    static void setInstance(FilePrompt* prompt);
};

// The window's side of the prompt: the application root holds one
// FilePromptHost whose file dialog answers the requests.
class FilePromptHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static FilePromptHost& instance();
    static FilePromptHost* create(QQmlEngine*, QJSEngine*);

    QCoro::Task<QList<QUrl>> ask(FileRequest request);
    bool hasDialog() const { return m_dialogs > 0; }

    // The dialog's side.
    Q_INVOKABLE void attach() { ++m_dialogs; }
    Q_INVOKABLE void detach() { --m_dialogs; }
    Q_INVOKABLE void answer(const QList<QUrl>& files);
    // A name, or a path, typed in the save dialog's name field while it
    // showed `folder`.
    Q_INVOKABLE void answerTyped(const QUrl& folder, const QString& typed);
    // The folder a name or path typed while the dialog showed `folder`
    // names; empty when it names none.
    Q_INVOKABLE QUrl typedFolder(const QUrl& folder, const QString& typed) const;
    // The file a name or path typed while the dialog showed `folder` names;
    // empty when no such file is there.
    Q_INVOKABLE QUrl existingTypedFile(const QUrl& folder, const QString& typed) const;
    // Shows the file name field of Qt 6.4's own dialog with its label, which
    // that dialog shows only to save, and gives the field; none in a dialog
    // without one. Enter in the field is then told by nameEntered, with what
    // was typed still in the field.
    Q_INVOKABLE QObject* showNameField(QObject* dialog);
    // Selects in the shown dialog the file a name or path typed while it
    // showed `folder` names, when it is there, so that its own button opens
    // it as it opens one picked in its list.
    Q_INVOKABLE void selectTyped(QObject* dialog, const QUrl& folder, const QString& typed) const;
    // The popup the shown dialog draws in, whose palette its rows take.
    Q_INVOKABLE QObject* popupOf(QObject* dialog) const;
    // Fills the grounds of the shown dialog's bar that holds the folder's
    // path and its field: Qt 6.4's own dialog draws them in the colours of
    // its palette before it is placed in the window, and keeps them.
    Q_INVOKABLE void fillPathBar(QObject* dialog, const QColor& fill, const QColor& edge) const;
    // The dialog cannot be shown: the request fails with the reason.
    Q_INVOKABLE void refuse(const QString& reason);

Q_SIGNALS:
    void requested(const QStringList& patterns, bool multiple, const QUrl& saveAs,
                   const QString& title);
    void answered(const QList<QUrl>& files);
    // Enter in the name field of the dialog shown.
    void nameEntered();

private:
    FilePromptHost() = default;
    static QObject* shownPartOf(QObject* dialog, const QString& name);
    static QObject* popupAbove(QObject* part);
    void give(const QList<QUrl>& files);

    int m_dialogs = 0;
    bool m_waiting = false;
    bool m_requesting = false;
    std::optional<QList<QUrl>> m_answeredAtOnce;
    QString m_refusal;
};

} // namespace zivazivu
