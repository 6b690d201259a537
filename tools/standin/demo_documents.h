// The files of the demo's documents. Uploads live in memory only, so at
// each start the account holder's documents whose files are gone get real
// ones drawn anew: a three-page lab PDF, a scanned letter and ultrasound
// report, three photographed pages, a broken PDF and, for her daughter's
// school note, a Word file; every other document gets a plain page of its
// kind for each file it names.
#pragma once

#include "standin/json_store.h"
#include "standin/media_library.h"

#include <QByteArray>

#include <vector>

namespace zivazivu::standin {

void addDemoDocuments(JsonStore& store, MediaLibrary& media);

// An A4 PDF of these pages, each its lines of text, titled as given.
QByteArray textPdf(const std::vector<std::vector<QByteArray>>& pages, const QByteArray& title);

// A Word document (.docx) whose body is these paragraphs.
QByteArray wordDocument(const QStringList& paragraphs);

} // namespace zivazivu::standin
