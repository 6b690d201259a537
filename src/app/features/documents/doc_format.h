// Texts the documents library writes from files: sizes, the name of a
// scanned PDF, the title a picked file suggests and the name it is sent as.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

// Empty for none or a count of 0 or less; "B", "KB" rounded, then "MB" with
// a decimal comma below 10.
QString formatFileSize(std::optional<qint64> bytes);

// "scanare-YYYYMMDD-HHMM.pdf" from the time's local fields.
QString scanPdfFilename(const QDateTime& time);

// The file name without a final extension (a dot and letters or digits at
// the very end), runs of underscores and hyphens as one blank, trimmed.
QString suggestedTitle(const QString& fileName);

// The picked name as one plain file name: path separators, quotes and
// control characters become "_"; an empty result is "document".
QString safeUploadName(const QString& fileName);

} // namespace zivazivu
