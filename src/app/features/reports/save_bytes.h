// Hands a file meant for the user to the system's save dialog and writes it
// where the user chose.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

namespace zivazivu {

struct FileSaveResult {
    std::optional<QString> path; // absent when the user cancelled
    bool cancelled = false;
};

// The chosen file could not be written; message() says why, in the user's
// language, so that they can choose elsewhere.
class FileNotWritten : public std::runtime_error {
public:
    explicit FileNotWritten(QString message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The dialog proposes fileName; a file that cannot be written fails with
// FileNotWritten.
QCoro::Task<FileSaveResult> saveBytes(QString fileName, QByteArray bytes, QString mimeType);

} // namespace zivazivu
