#include "features/documents/pdf_from_images.h"

#include "core/photo_formats.h"
#include "l10n/t.h"

#include <QBuffer>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace zivazivu {
namespace {

constexpr double kMargin = 18.0;
constexpr auto kAuthor = "Zivazivu";

QImage decoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    limitToPhotoFormats(reader);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        throw PdfPagesFailure("page image not decodable");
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

QByteArray buildPdfFromImages(const std::vector<QByteArray>& images, const QString& title,
                              const QDateTime& created) {
    if (images.empty())
        throw PdfPagesFailure(T()->dpFaraPagini().toStdString());
    std::vector<QImage> pages;
    pages.reserve(images.size());
    for (const QByteArray& bytes : images)
        pages.push_back(decoded(bytes));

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
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Painter units are points, the full page from its top-left corner.
        painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            painter.drawImage(fitInside(pages[i].size(), scanPageArea()), pages[i]);
        }
        painter.end();
    }
    return withInfo(std::move(pdf), title, created);
}

} // namespace zivazivu
