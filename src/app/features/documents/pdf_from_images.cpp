#include "features/documents/pdf_from_images.h"

#include "core/photo_formats.h"
#include "core/worker_result.h"
#include "l10n/t.h"

#include <QBuffer>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace zivazivu {
namespace {

constexpr double kMargin = 18.0;
constexpr double kPrintDpi = 300.0;
constexpr auto kAuthor = "Zivazivu";

// The page's image at no more than its printed size. A JPEG is decoded
// straight at a fraction of its size, so a 12-megapixel photo never lies
// in memory whole.
QImage decoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    limitToPhotoFormats(reader);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (stored.isValid()) {
        const QSize upright = turned ? stored.transposed() : stored;
        const QSize printed = printedSize(QSizeF(upright));
        if (printed.width() < upright.width())
            reader.setScaledSize(turned ? printed.transposed() : printed);
    }
    QImage image = reader.read();
    if (image.isNull())
        throw PdfPagesFailure("page image not decodable");
    // A reader that cannot scale while decoding hands back the full image.
    const QSize printed = printedSize(QSizeF(image.size()));
    if (printed.width() < image.width())
        image = image.scaled(printed, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QByteArray pdfText(const QString& text) {
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

QByteArray pdfDate(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const int offset = local.offsetFromUtc() / 60;
    const QByteArray zone =
        offset == 0 ? QByteArray("Z")
                    : (offset > 0 ? "+" : "-") +
                          QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0') + '\'' +
                          QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0') + '\'';
    return "(D:" + local.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + zone + ')';
}

// The writer has no author field: an incremental update appends a new
// information dictionary and points the trailer at it, leaving every
// offset of the written document valid.
QByteArray withInfo(QByteArray pdf, const QString& title, const QDateTime& created) {
    static const QRegularExpression kSize(QStringLiteral(R"(/Size\s+(\d+))"));
    static const QRegularExpression kRoot(QStringLiteral(R"(/Root\s+(\d+\s+\d+\s+R))"));
    static const QRegularExpression kStart(QStringLiteral(R"(startxref\s+(\d+)\s+%%EOF\s*$)"));
    const QString text = QString::fromLatin1(pdf);
    const qsizetype trailer = text.lastIndexOf(QStringLiteral("trailer"));
    const QRegularExpressionMatch size = kSize.match(text, trailer);
    const QRegularExpressionMatch root = kRoot.match(text, trailer);
    const QRegularExpressionMatch start = kStart.match(text, trailer);
    if (trailer < 0 || !size.hasMatch() || !root.hasMatch() || !start.hasMatch())
        return pdf;
    const int object = size.captured(1).toInt();
    if (!pdf.endsWith('\n'))
        pdf += '\n';
    const qsizetype offset = pdf.size();
    pdf += QByteArray::number(object) + " 0 obj\n<<\n/Title " + pdfText(title) + "\n/Author " +
           pdfText(QString::fromLatin1(kAuthor)) + "\n/Creator " +
           pdfText(QString::fromLatin1(kAuthor)) + "\n/CreationDate " + pdfDate(created) +
           "\n>>\nendobj\n";
    const qsizetype xref = pdf.size();
    pdf += "xref\n" + QByteArray::number(object) + " 1\n" +
           QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " +
           root.captured(1).toLatin1() + "\n/Info " + QByteArray::number(object) + " 0 R\n/Prev " +
           start.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xref) +
           "\n%%EOF\n";
    return pdf;
}

} // namespace

QRectF scanPageArea() {
    // From millimetres: the page size in points is rounded to whole points.
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter) * (72.0 / 25.4);
    return QRectF(kMargin, kMargin, a4.width() - 2 * kMargin, a4.height() - 2 * kMargin);
}

QRectF fitInside(const QSizeF& image, const QRectF& area) {
    if (image.isEmpty())
        return QRectF(area.center(), QSizeF());
    const QSizeF fitted = image.scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.x() + (area.width() - fitted.width()) / 2,
                  area.y() + (area.height() - fitted.height()) / 2, fitted.width(),
                  fitted.height());
}

QSize printedSize(const QSizeF& image) {
    const QSizeF fitted = fitInside(image, scanPageArea()).size() * (kPrintDpi / 72.0);
    if (fitted.width() >= image.width())
        return image.toSize();
    return QSize(qMax(1, int(std::lround(fitted.width()))),
                 qMax(1, int(std::lround(fitted.height()))));
}

QByteArray writePdfFromImages(const std::vector<QByteArray>& images, const QString& title,
                              const QDateTime& created, std::stop_token stop) {
    if (images.empty())
        throw PdfPagesFailure(T()->dpFaraPagini().toStdString());
    QByteArray pdf;
    {
        QBuffer out(&pdf);
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        writer.setTitle(title);
        writer.setCreator(QString::fromLatin1(kAuthor));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(), QPageLayout::Point));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Painter units are points, the full page from its top-left corner.
        painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
        for (std::size_t i = 0; i < images.size(); ++i) {
            if (stop.stop_requested())
                return {};
            const QImage page = decoded(images[i]);
            if (i > 0)
                writer.newPage();
            painter.drawImage(fitInside(page.size(), scanPageArea()), page);
        }
        painter.end();
    }
    return withInfo(std::move(pdf), title, created);
}

// The images are moved into the worker and only the bytes come back. The
// future is made as a statement of its own: GCC 12 runs the destructor of a
// capturing lambda made inside a co_await twice.
QCoro::Task<QByteArray> buildPdfFromImages(std::vector<QByteArray> images, QString title,
                                           QDateTime created, std::stop_token stop) {
    if (images.empty())
        throw PdfPagesFailure(T()->dpFaraPagini().toStdString());
    QFuture<QByteArray> written = QtConcurrent::run(
        [images = std::move(images), title = std::move(title), created = std::move(created),
         stop = std::move(stop)] { return writePdfFromImages(images, title, created, stop); });
    co_return co_await workerResult(std::move(written));
}

} // namespace zivazivu
