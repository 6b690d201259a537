// Reads the text of an attached file with Debian's pdftotext (PDF) or
// tesseract (images, Romanian and English), each run without a shell on a
// copy in a temporary folder of the stand-in's own, within a time limit.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace zivazivu::standin {

inline constexpr std::chrono::seconds kReadLimit{15};

// Empty when the file is of another kind, the tool is missing, fails or
// runs out of time.
QString readMediaText(const QByteArray& bytes, const QString& mime);

} // namespace zivazivu::standin
