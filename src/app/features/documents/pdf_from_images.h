// Photographed pages as one PDF: one A4 page per image, the image as large
// as fits inside 18 pt margins, centred, never cropped or distorted.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <stdexcept>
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

// Throws PdfPagesFailure: "No pages" (dpFaraPagini) for an empty list, and
// for bytes that are not an image. EXIF orientation is applied.
QByteArray buildPdfFromImages(const std::vector<QByteArray>& images, const QString& title,
                              const QDateTime& created = QDateTime::currentDateTime());

} // namespace zivazivu
