// "image://pdffirstpage/<id>": the first page of a document's PDF, from the
// process-wide first-page cache; an error (so the view keeps its
// placeholder) when the page cannot be had.
#pragma once

#include "features/documents/doc_files.h"

#include <QQuickAsyncImageProvider>

class QQmlEngine;

namespace zivazivu {

class PdfFirstPageImages final : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;
};

// The Image source for a file's first page.
QString pdfFirstPageSource(const DocFile& file);
// The Image source of a file's thumbnail: the photo itself, the PDF's first
// page, or none for any other file.
QString docFileThumbSource(const DocFile& file);

void installDocumentImages(QQmlEngine& engine);

} // namespace zivazivu
