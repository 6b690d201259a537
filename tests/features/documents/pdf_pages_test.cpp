// Photos as one PDF, read back by poppler's own tools, and the first page
// of a PDF rendered by QtPdf.
#include "features/documents/pdf_first_page_cache.h"
#include "features/documents/pdf_from_images.h"
#include "support/drawn_pictures.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <atomic>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

QImage filled(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A JPEG whose EXIF says to turn it a quarter: a viewer shows it tall.
QByteArray quarterTurnedJpeg(int w, int h) {
    QByteArray jpeg = encoded(filled(w, h, Qt::darkGreen), "JPEG");
    // An APP1 segment with a little-endian TIFF header and one IFD entry:
    // Orientation (0x0112), SHORT, 1 value, 6 (rotate 90° clockwise).
    const QByteArray tiff = QByteArray("II*\0\x08\0\0\0", 8) + QByteArray("\x01\0", 2) +
                            QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12) +
                            QByteArray(4, '\0');
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    const int length = int(payload.size()) + 2;
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    segment += payload;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString saved(const QTemporaryDir& dir, const QByteArray& pdf) {
    const QString path = dir.filePath(u"pagini.pdf"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    return path;
}

// The images of each page of a PDF: {page, width, height}.
std::vector<std::tuple<int, int, int>> pageImages(const QString& path) {
    std::vector<std::tuple<int, int, int>> seen;
    const QStringList lines = run(u"pdfimages"_s, {u"-list"_s, path}).split(u'\n').mid(2);
    for (const QString& line : lines) {
        const QStringList cells = line.simplified().split(u' ');
        if (cells.size() > 5 && cells[2] == u"image")
            seen.emplace_back(cells[0].toInt(), cells[3].toInt(), cells[4].toInt());
    }
    return seen;
}

// The dark runs down the middle column of a page drawn by poppler.
int darkRunsDownTheMiddle(const QString& path, int page) {
    const QString prefix = QFileInfo(path).absolutePath() + u"/page"_s;
    run(u"pdftoppm"_s, {u"-r"_s, u"100"_s, u"-gray"_s, u"-png"_s, u"-f"_s, QString::number(page),
                        u"-l"_s, QString::number(page), u"-singlefile"_s, path, prefix});
    const QImage drawn(prefix + u".png"_s);
    EXPECT_FALSE(drawn.isNull());
    int runs = 0;
    bool dark = false;
    for (int y = 0; y < drawn.height(); ++y) {
        const bool now = qGray(drawn.pixel(drawn.width() / 2, y)) < 90;
        runs += now && !dark;
        dark = now;
    }
    return runs;
}

TEST(PdfFromImages, EachImageIsOneA4PageWithTheDocumentsInformation) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray pdf = writePdfFromImages(
        {encoded(filled(600, 1200, Qt::red), "PNG"), encoded(filled(1500, 500, Qt::blue), "JPEG"),
         quarterTurnedJpeg(800, 400)},
        u"Analize iunie – Synevo"_s, QDateTime(QDate(2025, 6, 3), QTime(9, 7), Qt::UTC));
    const QString path = saved(dir, pdf);

    const QString info = run(u"pdfinfo"_s, {u"-isodates"_s, path});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Title:\\s+Analize iunie – Synevo\\n"_s)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Author:\\s+Zivazivu\\n"_s)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"CreationDate:\\s+2025-06-03T\\d\\d:07"_s)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+3\\n"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(
        QRegularExpression(u"Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"_s)))
        << info.toStdString();

    // Each page holds its one image, the third turned upright.
    EXPECT_EQ(pageImages(path), (std::vector<std::tuple<int, int, int>>{
                                    {1, 600, 1200}, {2, 1500, 500}, {3, 400, 800}}));
}

TEST(PdfFromImages, APageKeepsNoMorePixelsThanItPrintsAt300Dpi) {
    const struct {
        QSize image;
        QSize kept;
    } cases[] = {
        {{600, 1200}, {600, 1200}},   // smaller than its print: as it is
        {{4000, 3000}, {2330, 1748}}, // as wide as the page
        {{3000, 4000}, {2330, 3107}}, // taller, still as wide as the page
        {{1000, 8000}, {420, 3358}},  // as tall as the page
    };
    for (const auto& c : cases)
        EXPECT_EQ(printedSize(QSizeF(c.image)), c.kept)
            << c.image.width() << "x" << c.image.height();
}

// Three photos from a 12-megapixel phone: small enough for the server's
// 10 MB with room to spare, and each line of the page still legible.
TEST(PdfFromImages, ThreePhonePhotosMakeAFewMegabytesThatStillRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int kLines = 30;
    const QByteArray pdf =
        syncWait(buildPdfFromImages({phonePhoto({4000, 3000}, kLines, 1),
                                     phonePhoto({3000, 4000}, kLines, 2),
                                     phonePhoto({4000, 3000}, kLines, 3)},
                                    u"Trei poze"_s, QDateTime(QDate(2026, 12, 27), QTime(10, 0))),
                 std::chrono::seconds(60));
    EXPECT_LT(pdf.size(), 5 * 1024 * 1024);
    const QString path = saved(dir, pdf);
    EXPECT_EQ(pageImages(path), (std::vector<std::tuple<int, int, int>>{
                                    {1, 2330, 1748}, {2, 2330, 3107}, {3, 2330, 1748}}));
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(darkRunsDownTheMiddle(path, page), kLines) << "page " << page;
}

TEST(PdfFromImages, NoImagesOrAnUndecodableOneFail) {
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_THROW(writePdfFromImages({}, u"x"_s, now), PdfPagesFailure);
    EXPECT_THROW(
        writePdfFromImages({encoded(filled(10, 10, Qt::red), "PNG"), "not an image"}, u"x"_s, now),
        PdfPagesFailure);
    EXPECT_THROW(syncWait(buildPdfFromImages({"not an image"}, u"x"_s, now)), PdfPagesFailure)
        << "the worker's failure reaches the caller as it was";
}

TEST(PdfFromImages, AStopAskedForEndsTheBuildBeforeTheNextPage) {
    std::stop_source leaving;
    leaving.request_stop();
    EXPECT_EQ(writePdfFromImages({encoded(filled(10, 10, Qt::red), "PNG"), "not an image"}, u"x"_s,
                                 QDateTime::currentDateTime(), leaving.get_token()),
              QByteArray())
        << "no page is decoded once the screen has gone";
}

TEST(PdfFirstPageRender, TheFirstPageBecomesAWhiteBackedPng) {
    const QByteArray pdf = writePdfFromImages(
        {encoded(filled(400, 800, Qt::red), "PNG"), encoded(filled(400, 800, Qt::blue), "PNG")},
        u"două pagini"_s, QDateTime::currentDateTime());
    const std::optional<QByteArray> png = renderFirstPageNow(pdf);
    ASSERT_TRUE(png);
    const QImage page = QImage::fromData(*png, "PNG");
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(double(page.height()) / page.width(), 841.89 / 595.28, 0.01);
    EXPECT_EQ(page.pixelColor(2, 2), QColor(Qt::white)) << "the margin";
    const QColor middle = page.pixelColor(page.width() / 2, page.height() / 2);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.blue(), 60) << "the first page, not the second";
}

// A server's file may ask for any page size: a page 400 times taller than
// wide would be a picture of 640 × 256,000 pixels.
TEST(PdfFirstPageRender, APageFarTallerThanWideGivesNone) {
    const auto pageOf = [](const char* box) {
        return QByteArray("%PDF-1.4\n1 0 obj <</Type /Catalog /Pages 2 0 R>> endobj\n"
                          "2 0 obj <</Type /Pages /Kids [3 0 R] /Count 1>> endobj\n"
                          "3 0 obj <</Type /Page /Parent 2 0 R /MediaBox [") +
               box + "]>> endobj\ntrailer <</Root 1 0 R>>\n%%EOF\n";
    };
    EXPECT_TRUE(renderFirstPageNow(pageOf("0 0 300 3000"))) << "a long receipt still renders";
    EXPECT_EQ(renderFirstPageNow(pageOf("0 0 10 4000")), std::nullopt);
}

TEST(PdfFirstPageRender, WhatIsNotARenderablePdfGivesNone) {
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("%PDF-1.4\n1 0 obj\n<< /Type /Catalog"),
        QByteArray("<!doctype html><html><body>Not found</body></html>"),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_EQ(renderFirstPageNow(bytes), std::nullopt) << bytes.left(20).toStdString();
}

// The documents of a page whose first two PDFs never finish drawing (a
// hostile file can make such a render): at their limit their slots go to
// the third, which draws at once; the two draw on alone, their answers
// dropped.
TEST(PdfFirstPageRender, AThirdDocumentRendersAfterTwoThatHang) {
    ManualClock clock;
    clock.install();
    QSemaphore stuck;
    std::atomic<int> hung = 0;
    const QByteArray page = writePdfFromImages({encoded(filled(40, 60, Qt::red), "PNG")}, u"x"_s,
                                               QDateTime::currentDateTime());
    PdfFirstPageCache cache(
        [](QUrl url) -> QCoro::Task<std::optional<QByteArray>> {
            co_return url.fileName().toLatin1();
        },
        [&](QByteArray name) {
            return renderOffThread([&, name]() -> std::optional<QByteArray> {
                if (name == "third.pdf")
                    return renderFirstPageNow(page);
                ++hung;
                stuck.acquire();
                return QByteArray("drawn too late");
            });
        },
        [] { return QString(); });
    struct Outcome {
        bool done = false;
        std::optional<QByteArray> png;
    };
    std::array<Outcome, 3> outcomes;
    const char* names[] = {"first.pdf", "second.pdf", "third.pdf"};
    for (std::size_t n = 0; n < outcomes.size(); ++n)
        [](PdfFirstPageCache& c, DocFile file,
           Outcome& out) -> QCoro::Task<void> {
            out.png = co_await c.of(std::move(file));
            out.done = true;
        }(cache,
                         {u"https://docs.test/"_s + QLatin1String(names[n]), u"application/pdf"_s,
                          std::nullopt, std::nullopt, std::nullopt},
                         outcomes[n]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hung == 2; }));
    EXPECT_EQ(cache.waiting(), 1);

    clock.advance(PdfFirstPageCache::kRenderLimit + std::chrono::milliseconds(1));
    EXPECT_TRUE(outcomes[0].done && outcomes[1].done);
    EXPECT_EQ(outcomes[0].png, std::nullopt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcomes[2].done; }))
        << "the third draws without waiting out another limit";
    ASSERT_TRUE(outcomes[2].png);
    EXPECT_FALSE(QImage::fromData(*outcomes[2].png, "PNG").isNull());
    // The two late renders end after their limit: their wait takes the
    // cancelled outcome without reading a result it does not have.
    stuck.release(2);
    renderThreads().waitForDone();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(outcomes[1].png, std::nullopt);
}

// The file is drawn from memory: nothing of it goes to the shared temporary
// folder, so a render works even where that folder cannot be written.
TEST(PdfFirstPageRender, NothingOfTheFileGoesToTheTemporaryFolder) {
    const QByteArray pdf = writePdfFromImages({encoded(filled(40, 60, Qt::red), "PNG")}, u"x"_s,
                                              QDateTime::currentDateTime());
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent/zivazivu-no-temp");
    const std::optional<QByteArray> png = renderFirstPageNow(pdf);
    qputenv("TMPDIR", saved);
    EXPECT_TRUE(png);
}

} // namespace
