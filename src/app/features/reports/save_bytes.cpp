#include "features/reports/save_bytes.h"

#include "integrations/file_prompt.h"
#include "l10n/t.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace zivazivu {

namespace {

// The documents folder where there is one, else the home folder: a dialog
// opened on a folder that does not exist writes nowhere.
QString proposedFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// The reasons a user can act on: another folder, or room on the disk.
QString whyNotWritten(const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    const QString shownFolder = QDir::toNativeSeparators(folder.filePath());
    if (!folder.isDir())
        return T()->saveFolderMissing(shownFolder);
    if (!folder.isWritable())
        return T()->saveFolderRefused(shownFolder);
    return T()->saveNotWritten(QDir::toNativeSeparators(path));
}

} // namespace

FileNotWritten::FileNotWritten(QString message)
    : std::runtime_error(message.toStdString())
    , m_message(std::move(message)) {}

QCoro::Task<FileSaveResult> saveBytes(QString fileName, QByteArray bytes, QString mimeType) {
    Q_UNUSED(mimeType); // the desktop dialog filters by extension
    FileRequest request;
    // The part after the last dot, or the whole name without one.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    request.patterns = {QStringLiteral("*.") + (dot < 0 ? fileName : fileName.mid(dot + 1))};
    request.saveAs = QUrl::fromLocalFile(QDir(proposedFolder()).filePath(fileName));
    request.title = T()->fssSalveazaRaportul();
    const QList<QUrl> chosen = co_await FilePrompt::instance().ask(std::move(request));
    if (chosen.isEmpty() || !chosen.front().isLocalFile())
        co_return FileSaveResult{std::nullopt, true};
    const QString path = chosen.front().toLocalFile();
    QSaveFile file(path);
    // A health record: for the user's eyes only, also where it replaces a
    // file others could read.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.commit())
        throw FileNotWritten(whyNotWritten(path));
    co_return FileSaveResult{path, false};
}

} // namespace zivazivu
