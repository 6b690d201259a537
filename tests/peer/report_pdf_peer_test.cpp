// The report PDF read back with poppler's tools: the document information,
// the embedded faces, a footer on every page, a page-tall note, and the
// first page against its kept picture.
#include "features/reports/report_pdf.h"
#include "features/reports/report_pdf_content.h"
#include "l10n/current_locale.h"
#include "support/reference_image.h"
#include "support/scoped_time_zone.h"
#include "support/sync_wait.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ScopedTimeZone;
using zivazivu::testing::syncWait;

namespace {

// Each test builds a PDF, saves it in a temporary folder and reads it back with poppler's command
// line tools, which must be on the PATH. Texts are checked as a reader of the file would extract
// them, not as the drawing code was given them.
class ReportPdfPeer : public ::testing::Test {
protected:
    // The expected texts, such as "pagina 1 din 1", are Romanian, so the locale must not depend on
    // the machine.
    ReportPdfPeer() { CurrentLocale::set(u"ro"_s, u"RO"_s); }

    // The file is closed when the QFile leaves scope, so the bytes are on disk before a tool opens
    // the path. A second call in one test overwrites the first PDF.
    QString write(const QByteArray& pdf) {
        const QString path = folder.filePath(u"raport.pdf"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        return path;
    }

    // Runs a tool to its end and returns what it printed. A tool that is not installed also fails
    // waitForFinished; the checks are not fatal, so the caller then goes on with an empty text.
    static QString run(const QString& tool, QStringList arguments) {
        QProcess process;
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Reads the number out of a line such as "Pages:   3". Without a match the captured text is
    // empty and the result is 0, which fails the callers' page checks.
    static int pages(const QString& path) {
        const QRegularExpressionMatch found =
            QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(run(u"pdfinfo"_s, {path}));
        return found.captured(1).toInt();
    }

    // The same number as first and last page limits the text to that page; "-" sends it to
    // standard output, where run picks it up.
    static QString pageText(const QString& path, int page) {
        return run(u"pdftotext"_s,
                   {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), path, u"-"_s});
    }

    // The records' generatedAt is a local time, so the zone is fixed too.
    ScopedTimeZone zone{"Europe/Bucharest"};
    QTemporaryDir folder;
};

// The second argument lands in date whatever it says: the family history row passes a relative
// there instead of a day. An omitted note or severity stays unset.
ReportItem item(QString title, QString date, std::optional<QString> note = {},
                std::optional<qint64> severity = {}) {
    ReportItem made;
    made.title = std::move(title);
    made.date = std::move(date);
    made.note = std::move(note);
    made.severity = severity;
    return made;
}

// A record with structured data and no text content, the opposite of the text-only record further
// down. Name and blood group are looked for in the PDF, so changing them here means changing the
// checks.
ReportRecord recordWith(std::vector<ReportSection> sections) {
    ReportRecord record;
    record.id = u"1797197400000"_s;
    record.generatedAt = QDateTime(QDate(2026, 12, 13), QTime(21, 30));
    record.periodLabel = u"30 zile"_s;
    record.includedLabels = {u"Simptome"_s, u"Antecedente"_s, u"Medici"_s};
    ReportData data;
    data.person = ReportPerson{u"Ana Popescu"_s, 34, u"AB+"_s, true, {0xFF3B5BDB, 0xFF3CCFA8}};
    data.sections = std::move(sections);
    record.data = std::move(data);
    return record;
}

ReportSection section(QString key, QString title, std::vector<ReportItem> items) {
    return {std::move(key), std::move(title), std::move(items), std::nullopt};
}

TEST_F(ReportPdfPeer, NamesItselfEmbedsItsFacesAndNumbersEveryPage) {
    // Seventy rows are enough to run over several pages. The severity i % 11 walks through 0 to 10
    // and starts again: row 10 has 10, row 11 has 0, row 70 has 4.
    std::vector<ReportItem> symptoms;
    for (int i = 1; i <= 70; ++i)
        symptoms.push_back(item(u"durere de cap "_s + QString::number(i), u"8 ian. 2025"_s,
                                u"după-amiaza, după cafea"_s, i % 11));
    // The Arabic, Devanagari and Chinese characters in these rows make the report use the Noto
    // faces that the font check expects beside Inter.
    ReportItem arabic;
    arabic.title = u"داء السكري"_s;
    arabic.subtitle = u"الجدة"_s;
    arabic.tag = u"E11"_s;
    ReportItem devanagari;
    devanagari.title = u"डॉ. अनीता शर्मा"_s;
    devanagari.tag = u"Medic de familie"_s;
    const ReportRecord record = recordWith({section(u"simptome"_s, u"Simptome"_s, symptoms),
                                            section(u"antecedente"_s, u"Antecedente în familie"_s,
                                                    {arabic, item(u"高血圧"_s, u"祖父"_s)}),
                                            section(u"medici"_s, u"Medici"_s, {devanagari})});
    const QString path = write(syncWait(ReportPdf::build(record), std::chrono::seconds(60)));

    const QString info = run(u"pdfinfo"_s, {path});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Title:\\s+Raport · 30 zile"_s)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Author:\\s+Zivazivu"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(u"595 x 842 pts (A4)"_s)) << info.toStdString();

    const QString fonts = run(u"pdffonts"_s, {path});
    // Looks for the name anywhere in the list, because an embedded subset is listed with a prefix
    // before the face's name.
    for (const char* face : {"Inter-Regular", "Inter-Bold", "Inter-SemiBold", "NotoSansArabic",
                             "NotoSansDevanagari", "NotoSansCJK"})
        EXPECT_TRUE(fonts.contains(QLatin1StringView(face))) << face << "\n" << fonts.toStdString();
    // The first two lines of pdffonts are the column titles and a rule. In the others the pattern
    // reads from the end of the line: embedded, subset, unicode, then the two numbers of the
    // object id, as in "yes yes yes 12 0". Only the first of the three has to be yes.
    for (const QString& line : fonts.split(u'\n').mid(2)) {
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(line.contains(
                QRegularExpression(u"\\syes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"_s)))
                << "not embedded: " << line.toStdString();
        }
    }

    const int count = pages(path);
    // Fatal, because with a count of 0 the loop below would check no page at all.
    ASSERT_GE(count, 3);
    for (int page = 1; page <= count; ++page) {
        const QString text = pageText(path, page);
        EXPECT_TRUE(text.contains(u"pagina %1 din %2"_s.arg(page).arg(count)))
            << "page " << page << "\n"
            << text.toStdString();
    }
    // The record says "durere de cap 70" and the page "Durere de cap 70": the drawing raises the
    // first letter. Row 70 is the last, so finding it shows that the table was drawn to its end.
    const QString all = run(u"pdftotext"_s, {path, u"-"_s});
    for (const char* text : {"Raport", "Ana Popescu", "AB+", "Durere de cap 70", "داء السكري",
                             "अनीता", "Datele tale, sub controlul tău", "cod 1797197400000"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text << "\n" << all.toStdString();
}

TEST_F(ReportPdfPeer, PlacesANoteTallerThanAPage) {
    // One single note of 140 sentences, so the row itself has to be divided between pages; moving
    // it whole to a new page would not make it fit.
    QStringList sentences;
    for (int i = 1; i <= 140; ++i)
        sentences.append(u"Propoziția %1 a notei, despre somn și durerea de spate."_s.arg(i));
    const ReportRecord record =
        recordWith({section(u"simptome"_s, u"Simptome"_s,
                            {item(u"durere de spate"_s, u"2 dec. 2026"_s, sentences.join(u' '), 5),
                             item(u"tuse"_s, u"3 dec. 2026"_s)})});
    const QString path = write(syncWait(ReportPdf::build(record), std::chrono::seconds(60)));
    ASSERT_GE(pages(path), 2);
    // Lines wrap inside sentences, so simplified turns each line break into a single space before
    // the search.
    const QString all = run(u"pdftotext"_s, {u"-raw"_s, path, u"-"_s}).simplified();
    // Beginning, middle and end of the note, each exactly once: 0 would mean text lost at a page
    // break, 2 text drawn on both sides of it. The words after the number keep 1 from matching 10
    // or 140.
    for (int i : {1, 70, 140})
        EXPECT_EQ(all.count(u"Propoziția %1 a notei"_s.arg(i)), 1) << i;
    // The row after the tall note must still be drawn.
    EXPECT_TRUE(all.contains(u"Tuse"_s));
}

TEST_F(ReportPdfPeer, DrawsATextOnlyRecordAndMatchesItsFirstPage) {
    // Only content is set and data stays empty, so the page has to be drawn from the plain text.
    ReportRecord record;
    record.id = u"1797197400000"_s;
    record.generatedAt = QDateTime(QDate(2026, 12, 13), QTime(21, 30));
    record.periodLabel = u"30 zile"_s;
    record.includedLabels = {u"Documente"_s, u"Simptome"_s, u"Medici"_s};
    record.content = u"RAPORT ZIVAZIVU\nGenerat: 13 decembrie 2026, 21:30\nPerioadă: 30 zile\n"
                     u"Include: Documente, Simptome, Medici\n"
                     u"============================================\n\n"
                     u"DOCUMENTE\n- Hemoleucogramă (Analize) — 5 dec. 2026\n\n"
                     u"SIMPTOME\n- 8 dec. 2026: durere de cap · intensitate 6/10 — după-amiaza\n\n"
                     u"MEDICI\nNiciun medic trecut.\n"_s;
    const QString path = write(syncWait(ReportPdf::build(record), std::chrono::seconds(60)));
    EXPECT_EQ(pages(path), 1);
    EXPECT_TRUE(pageText(path, 1).contains(u"pagina 1 din 1"_s));
    // With -singlefile the picture is named page.png, without a page number. At 60 dots per inch
    // an A4 page is about 496 by 702 pixels; another resolution would no longer fit the kept
    // picture.
    run(u"pdftoppm"_s,
        {u"-png"_s, u"-r"_s, u"60"_s, u"-singlefile"_s, path, folder.filePath(u"page"_s)});
    const QImage page(folder.filePath(u"page.png"_s));
    ASSERT_FALSE(page.isNull());
    zivazivu::testing::expectLooksLikeReference(page,
                                                u"tests/peer/reference/report_pdf_page1.png"_s);
}

} // namespace

namespace {

// The pages are drawn off the calling thread: the task is still running when
// build returns, and the bytes it hands back are a whole document.
TEST_F(ReportPdfPeer, DrawsThePagesOnAWorker) {
    std::vector<ReportItem> symptoms;
    for (int i = 1; i <= 40; ++i)
        symptoms.push_back(item(u"tuse "_s + QString::number(i), u"3 dec. 2026"_s));
    QCoro::Task<QByteArray> drawing =
        ReportPdf::build(recordWith({section(u"simptome"_s, u"Simptome"_s, symptoms)}));
    // Checked before anything waits for the task: had build drawn the pages during the call, the
    // task would already be ready here.
    EXPECT_FALSE(drawing.isReady());
    // The task can only be moved, and syncWait takes it over; drawing must not be used after this.
    const QString path = write(syncWait(std::move(drawing), std::chrono::seconds(60)));
    EXPECT_GE(pages(path), 1);
    EXPECT_TRUE(run(u"pdftotext"_s, {path, u"-"_s}).contains(u"Tuse 40"_s));
}

} // namespace
