// Hands a file meant for the user to the system's save dialog and writes it
// where the user chose.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace zivazivu {

struct FileSaveResult {
    std::optional<QString> path; // absent when the user cancelled
    bool cancelled = false;
};

// The dialog proposes fileName; a file that cannot be written fails.
QCoro::Task<FileSaveResult> saveBytes(QString fileName, QByteArray bytes, QString mimeType);

} // namespace zivazivu
