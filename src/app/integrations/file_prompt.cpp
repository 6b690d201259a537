#include "integrations/file_prompt.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QJSEngine>
#include <QKeyEvent>
#include <QQuickItem>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zivazivu {
namespace {

class WindowFilePrompt final : public FilePrompt {
public:
    QCoro::Task<QList<QUrl>> ask(FileRequest request) override {
        return FilePromptHost::instance().ask(std::move(request));
    }
};

FilePrompt* g_override = nullptr;

// Takes Enter in the dialog's name field before the field does. Qt 6.4's own
// dialog reads the field when its editing ends and writes back the bare file
// name, so that a folder typed before the name would be gone by the time the
// field said it was confirmed.
class NameFieldEnter final : public QObject {
public:
    NameFieldEnter(QObject* field, FilePromptHost& host)
        : QObject(field)
        , m_host(host) {
        setObjectName(QStringLiteral("nameFieldEnter"));
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        Q_EMIT m_host.nameEntered();
        return true;
    }

private:
    FilePromptHost& m_host;
};

// The window's dialog joins its folder and a name typed in its field into a
// path without a scheme: "/home/ana/Documente/raport.pdf", with a typed
// absolute path after a double slash ("/home/ana/Documente//tmp/r.pdf") and
// "~" standing for the home folder. Each is the local file the user meant.
QUrl fileMeant(QString path) {
    if (const qsizetype home = path.lastIndexOf(u"/~/"); home >= 0)
        path = QDir::homePath() + path.mid(home + 2);
    else if (const qsizetype root = path.lastIndexOf(u"//"); root >= 0)
        path = path.mid(root + 1);
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

QUrl typedFile(const QUrl& answered) {
    if (!answered.scheme().isEmpty() || answered.path().isEmpty())
        return answered;
    return fileMeant(answered.path());
}

} // namespace

FilePrompt& FilePrompt::instance() {
    static WindowFilePrompt window;
    return g_override ? *g_override : window;
}

void FilePrompt::setInstance(FilePrompt* prompt) {
    g_override = prompt;
}

FilePromptHost& FilePromptHost::instance() {
    static auto* host = new FilePromptHost();
    return *host;
}

FilePromptHost* FilePromptHost::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

// The user takes as long as they like: the dialog is modal and always
// answers, with the files or with a cancel.
QCoro::Task<QList<QUrl>> FilePromptHost::ask(FileRequest request) {
    if (!hasDialog())
        throw std::runtime_error("no file dialog in the window");
    if (m_waiting)
        co_return QList<QUrl>{};
    m_waiting = true;
    // A dialog that cannot be had refuses while it is asked, before the
    // answer is awaited: that answer is kept, or the request would wait for
    // ever and every later one be dropped as if a dialog were still open.
    m_requesting = true;
    Q_EMIT requested(request.patterns, request.multiple, request.saveAs, request.title);
    m_requesting = false;
    QList<QUrl> files;
    if (m_answeredAtOnce)
        files = *std::exchange(m_answeredAtOnce, std::nullopt);
    else
        files = co_await qCoro(this, &FilePromptHost::answered);
    m_waiting = false;
    if (!m_refusal.isEmpty())
        throw std::runtime_error(std::exchange(m_refusal, QString()).toStdString());
    co_return files;
}

void FilePromptHost::answer(const QList<QUrl>& files) {
    QList<QUrl> chosen;
    for (const QUrl& file : files)
        chosen.append(typedFile(file));
    give(chosen);
}

void FilePromptHost::answerTyped(const QUrl& folder, const QString& typed) {
    give({fileMeant(folder.toLocalFile() + u'/' + typed)});
}

QUrl FilePromptHost::typedFolder(const QUrl& folder, const QString& typed) const {
    const QUrl meant = fileMeant(folder.toLocalFile() + u'/' + typed);
    return QFileInfo(meant.toLocalFile()).isDir() ? meant : QUrl();
}

QUrl FilePromptHost::existingTypedFile(const QUrl& folder, const QString& typed) const {
    const QUrl meant = fileMeant(folder.toLocalFile() + u'/' + typed);
    return QFileInfo(meant.toLocalFile()).isFile() ? meant : QUrl();
}

QObject* FilePromptHost::showNameField(QObject* dialog) {
    auto* field =
        qobject_cast<QQuickItem*>(shownPartOf(dialog, QStringLiteral("fileNameTextField")));
    if (!field)
        return nullptr;
    field->setVisible(true);
    if (!field->findChild<QObject*>(QStringLiteral("nameFieldEnter"), Qt::FindDirectChildrenOnly)) {
        // The toolkit takes the field's text for a file to select whenever
        // its editing ends, focus going elsewhere included, and warns of one
        // that is not there; the name is read here instead.
        QObject::disconnect(field, SIGNAL(editingFinished()), nullptr, nullptr);
        field->installEventFilter(new NameFieldEnter(field, *this));
    }
    // The label has no name; it is the field's neighbour in the footer's
    // first row, and without it the field takes the label's column.
    const QList<QQuickItem*> row = field->parentItem()->childItems();
    if (const qsizetype at = row.indexOf(field); at > 0 && row[at - 1]->inherits("QQuickLabel"))
        row[at - 1]->setVisible(true);
    return field;
}

void FilePromptHost::selectTyped(QObject* dialog, const QUrl& folder, const QString& typed) const {
    const QUrl file = existingTypedFile(folder, typed);
    if (QObject* popup = popupOf(dialog); popup && !file.isEmpty())
        popup->setProperty("selectedFile", file);
}

QObject* FilePromptHost::popupOf(QObject* dialog) const {
    QObject* list = shownPartOf(dialog, QStringLiteral("fileDialogListView"));
    return list ? popupAbove(list) : nullptr;
}

void FilePromptHost::fillPathBar(QObject* dialog, const QColor& fill, const QColor& edge) const {
    QObject* popup = popupOf(dialog);
    if (!popup)
        return;
    for (QQuickItem* bar : popup->findChildren<QQuickItem*>())
        if (bar->inherits("QQuickFolderBreadcrumbBar"))
            for (QQuickItem* ground : bar->findChildren<QQuickItem*>())
                if (ground->inherits("QQuickRectangle") && ground->z() < 0) {
                    ground->setProperty("color", fill);
                    if (auto* border = ground->property("border").value<QObject*>())
                        border->setProperty("color", edge);
                }
}

QObject* FilePromptHost::popupAbove(QObject* part) {
    for (QObject* popup = part->parent(); popup; popup = popup->parent())
        if (popup->metaObject()->indexOfProperty("opened") >= 0)
            return popup;
    return nullptr;
}

QObject* FilePromptHost::shownPartOf(QObject* dialog, const QString& name) {
    if (!dialog)
        return nullptr;
    // Qt's own dialog is a popup of the window it opens over, not a child of
    // the dialog: the part is the one in the popup that is showing.
    auto* window = dialog->property("parentWindow").value<QObject*>();
    if (!window)
        return nullptr;
    const auto shown = [](QObject* part) {
        QObject* popup = popupAbove(part);
        return popup && popup->property("visible").toBool();
    };
    const auto parts = window->findChildren<QObject*>(name);
    const auto part = std::find_if(parts.begin(), parts.end(), shown);
    return part == parts.end() ? nullptr : *part;
}

void FilePromptHost::refuse(const QString& reason) {
    m_refusal = reason.isEmpty() ? QStringLiteral("the file dialog cannot be shown") : reason;
    give({});
}

void FilePromptHost::give(const QList<QUrl>& files) {
    if (m_requesting)
        m_answeredAtOnce = files;
    else
        Q_EMIT answered(files);
}

} // namespace zivazivu

#include "moc_file_prompt.cpp"
