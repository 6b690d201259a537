// Photographed pages as one PDF: one A4 page per image, the image as large
// as fits inside 18 pt margins, centred, never cropped or distorted. A page
// keeps no more pixels than it prints at 300 dpi, and the writer compresses
// them: three phone photos stay a few megabytes.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <stdexcept>
#include <stop_token>
#include <vector>

namespace zivazivu {

// An image that does not decode, or no image at all.
class PdfPagesFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The page's content area in points: A4 less the margins.
QRectF scanPageArea();
// Where an image of that size goes inside the area.
QRectF fitInside(const QSizeF& image, const QRectF& area);

// The most pixels an image of that upright size keeps on its page.
QSize printedSize(const QSizeF& image);

// Throws PdfPagesFailure: "No pages" (dpFaraPagini) for an empty list, and
// for bytes that are not an image. EXIF orientation is applied. Decodes one
// page at a time, each straight at its printed size where the format allows;
// a stop asked for ends it between pages with an empty result.
QByteArray writePdfFromImages(const std::vector<QByteArray>& images, const QString& title,
                              const QDateTime& created, std::stop_token stop = {});
// The same on a worker thread.
QCoro::Task<QByteArray> buildPdfFromImages(std::vector<QByteArray> images, QString title,
                                           QDateTime created, std::stop_token stop = {});

} // namespace zivazivu
