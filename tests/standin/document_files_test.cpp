// The demo's document files: real bytes behind each document at start, the
// platform's copies of them, the Word file, and the AI server's scan with
// its quota.
#include "standin_fixture.h"

#include "standin/demo_documents.h"
#include "standin/scan_route.h"
#include "support/fake_deployment.h"

#include <boost/json.hpp>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;

namespace {

// The demo account is signed in here and profile starts at person 101. A test on another person's
// documents sets profile to "102" before it calls document() or file(), because both look an id up
// in the list the app server returns at that moment.
class DocumentFilesTest : public StandinTest {
protected:
    DocumentFilesTest() {
        authorization = "Bearer " + FakeDeployment::idToken("u1", "demo@zivazivu.test").toLatin1();
        profile = "101";
    }

    // The list is fetched anew on each call, so the result follows the current profile. An id that
    // is not listed marks the test failed and returns an empty object, on which the callers'
    // at("attachments") then throws and ends the test.
    boost::json::object document(qint64 id) {
        const boost::json::value list =
            call(standin.app(), "GET", QStringLiteral("/history/documents")).json();
        for (const boost::json::value& d : list.as_array())
            if (d.at("id").as_int64() == id)
                return d.as_object();
        // ADD_FAILURE is used because the ASSERT macros return without a value, which a method
        // returning an object does not allow.
        ADD_FAILURE() << "no document " << id;
        return {};
    }

    // The record of the document's attachment at that position, and its bytes.
    std::pair<boost::json::object, QByteArray> file(qint64 documentId, std::size_t at = 0) {
        // A document holds media ids, not files, so the bytes are two requests away: the media
        // record by id, then the url in that record. A position past the last attachment throws.
        const qint64 media = document(documentId).at("attachments").as_array().at(at).as_int64();
        const boost::json::object record =
            call(standin.app(), "GET", QStringLiteral("/media/%1").arg(media)).json().as_object();
        // The record holds an absolute url. Its host is checked to be this machine, and then only
        // its path is handed to call(), which takes the frame to ask as an argument.
        const QUrl url(QString::fromUtf8(record.at("url").as_string().c_str()));
        EXPECT_EQ(url.host(), QStringLiteral("127.0.0.1"));
        return {record, call(standin.app(), "GET", url.path()).body};
    }
};

// The text comes from the external pdftotext program, which must be on the path. It ends each page
// with a form feed, which lets tests count pages. If the program cannot start or prints nothing,
// the result is an empty string.
QString pdfText(const QByteArray& pdf) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("f.pdf")));
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    // Closing flushes the buffered bytes to disk; pdftotext opens the file by name and would
    // otherwise miss them. The directory and its file are removed when dir goes out of scope.
    file.close();
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {file.fileName(), QStringLiteral("-")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(DocumentFilesTest, EachDemoDocumentHasRealFilesOfItsKind) {
    const auto [lab, labBytes] = file(1011);
    EXPECT_EQ(lab.at("mime").as_string(), "application/pdf");
    const QString text = pdfText(labBytes);
    EXPECT_TRUE(text.contains(QStringLiteral("TSH 2,32 mUI/L"))) << text.toStdString();
    // One form feed per page, so three of them mean three pages.
    EXPECT_EQ(text.count(u'\f'), 3) << "three pages";

    const auto [letter, letterBytes] = file(1013);
    EXPECT_EQ(letter.at("mime").as_string(), "image/jpeg");
    // QImage::fromData returns a null image when it cannot decode the bytes, so this checks the
    // content and not just the declared type.
    EXPECT_FALSE(QImage::fromData(letterBytes).isNull());

    // Three attachments for one document: each photographed page has its own media id, and the
    // loop fetches positions 0, 1 and 2 one by one.
    EXPECT_EQ(document(1012).at("attachments").as_array().size(), 3u);
    for (std::size_t page = 0; page < 3; ++page)
        EXPECT_FALSE(QImage::fromData(file(1012, page).second).isNull()) << page;

    const auto [broken, brokenBytes] = file(1010);
    EXPECT_EQ(broken.at("mime").as_string(), "application/pdf");
    // This file is declared a PDF but yields no text. The lab report above went through the same
    // helper and is expected to give text, so the two results can be told apart.
    EXPECT_TRUE(pdfText(brokenBytes).trimmed().isEmpty());

    const auto [ultrasound, ultrasoundBytes] = file(1016);
    EXPECT_EQ(ultrasound.at("mime").as_string(), "image/jpeg");
    EXPECT_FALSE(QImage::fromData(ultrasoundBytes).isNull());

    // Only the list is read here, since file() would throw on an empty attachments array.
    EXPECT_TRUE(document(1017).at("attachments").as_array().empty())
        << "the prescription was kept without a file";
}

// Documents with no file of their own still open: a photographed page for a
// scan or a discharge note, a PDF titled after the document otherwise, one
// for each file the document names.
TEST_F(DocumentFilesTest, EveryOtherDocumentGetsAPaperOfItsKind) {
    const auto [scan, scanBytes] = file(1014);
    EXPECT_EQ(scan.at("mime").as_string(), "image/jpeg");
    EXPECT_FALSE(QImage::fromData(scanBytes).isNull());

    // Two files are expected, and both must carry the laboratory's name in their text.
    EXPECT_EQ(document(1015).at("attachments").as_array().size(), 2u);
    for (std::size_t at = 0; at < 2; ++at) {
        const auto [lab, labBytes] = file(1015, at);
        EXPECT_EQ(lab.at("mime").as_string(), "application/pdf");
        EXPECT_TRUE(pdfText(labBytes).contains(QStringLiteral("Laborator Carpati")));
    }

    // Document 1110 is looked up in the list of person 102, so profile has to change before file()
    // is called.
    profile = "102";
    const auto [card, cardBytes] = file(1110);
    EXPECT_EQ(card.at("mime").as_string(), "application/pdf");
    EXPECT_TRUE(pdfText(cardBytes).contains(QStringLiteral("Fisa de vaccinari")));
}

// A viewer finds a PDF's objects through its cross-reference table: the
// platform's page for a file that is no upload is whole, each entry at its
// object and the table where the trailer says.
TEST_F(DocumentFilesTest, ThePlatformsBlankPageIsAWholePdf) {
    const Answer page = call(standin.platform(), "GET", QStringLiteral("/files/letter.pdf"));
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.header("Content-Type"), "application/pdf");
    const QByteArray& pdf = page.body;
    // The last startxref is the one that counts in a PDF. The keyword and its newline are 10
    // characters, so start + 10 is the first digit of the table's byte offset.
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    ASSERT_GE(start, 0);
    const qsizetype table = pdf.mid(start + 10).split('\n').first().toLongLong();
    // The 0 after xref says that the table's numbering begins at object 0. The row arithmetic
    // below depends on that.
    ASSERT_TRUE(pdf.mid(table).startsWith("xref\n0 ")) << pdf.toStdString();
    const QByteArrayList rows = pdf.mid(table).split('\n');
    // rows[0] is "xref" and rows[1] is "0 N", where N counts the entries including entry 0. That
    // entry heads the list of free objects and has no object behind it, so the loop starts at 1.
    const int count = rows[1].split(' ').last().toInt();
    // A one-page PDF needs at least a catalog, a page tree and a page, which with entry 0 makes
    // four.
    ASSERT_GE(count, 4);
    for (int object = 1; object < count; ++object) {
        // Object 1 is at rows[3], after the two heading rows and entry 0. The first ten characters
        // of an entry are its byte offset padded with zeros, and toLongLong() reads them as
        // decimal.
        const qsizetype at = rows[2 + object].left(10).toLongLong();
        EXPECT_TRUE(pdf.mid(at).startsWith(QByteArray::number(object) + " 0 obj")) << object;
    }
    EXPECT_EQ(pdfText(pdf).count(u'\f'), 1) << "one page";
}

TEST_F(DocumentFilesTest, TheSchoolNoteIsAWordFile) {
    profile = "102";
    const auto [note, bytes] = file(1111);
    EXPECT_EQ(note.at("mime").as_string(),
              "application/vnd.openxmlformats-officedocument.wordprocessingml.document");
    // A Word file is a ZIP archive, and these four bytes open its first entry.
    EXPECT_TRUE(bytes.startsWith("PK\x03\x04"));
    QTemporaryDir dir;
    QFile docx(dir.filePath(QStringLiteral("a.docx")));
    docx.open(QIODevice::WriteOnly);
    docx.write(bytes);
    docx.close();
    QProcess unzip;
    // With -p, unzip prints the entry to standard output instead of writing a file. The text of a
    // Word file is in word/document.xml.
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-p"), docx.fileName(), QStringLiteral("word/document.xml")});
    // The exit code means something only once the process has ended, so a missing program or a
    // timeout stops the test here.
    ASSERT_TRUE(unzip.waitForFinished(10000));
    EXPECT_EQ(unzip.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(unzip.readAllStandardOutput()).contains(QStringLiteral("Ioana")));
}

TEST_F(DocumentFilesTest, AScanReadsTheLabValuesUntilTheQuotaIsUsed) {
    // The scan is asked by media id, so the id of the attachment is needed and not that of the
    // document.
    const qint64 media = document(1011).at("attachments").as_array().at(0).as_int64();
    const QByteArray body =
        "{\"media_ids\":[" + QByteArray::number(media) + "],\"profile_id\":101}";
    const auto first = call(standin.ai(), "POST", QStringLiteral("/ai/scan"), body);
    ASSERT_EQ(first.status, 200) << first.body.toStdString();
    const boost::json::value json = first.json();
    const boost::json::array& documents = json.at("documents").as_array();
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents.at(0).at("document_type").as_string(), "lab_report");
    EXPECT_EQ(documents.at(0).at("media_id"), media);
    const boost::json::array& labs = documents.at(0).at("lab_report").at("items").as_array();
    ASSERT_FALSE(labs.empty());
    EXPECT_EQ(labs.at(0).at("marker").as_string(), "TSH");
    // The paper prints "2,32" with a decimal comma, and the scan must answer the number 2.32.
    EXPECT_DOUBLE_EQ(labs.at(0).at("value").as_double(), 2.32);
    // as_double() throws unless the JSON number is held as floating point, so even a whole bound
    // such as 4 must arrive that way.
    EXPECT_DOUBLE_EQ(labs.at(0).at("ref_high").as_double(), 4);
    EXPECT_TRUE(labs.at(0).at("flag").is_null());
    EXPECT_EQ(json.at("summary").at("photos"), 1);
    // The first scan above already counts, hence the + 1. If 7 of 10 were used at the start, that
    // scan makes 8, and the loop runs for n = 8 and 9 to reach 10. The next request is then the
    // first one over the quota.
    for (int n = standin::kScansUsedAtStart + 1; n < standin::kScanQuota; ++n)
        ASSERT_EQ(call(standin.ai(), "POST", QStringLiteral("/ai/scan"), body).status, 200) << n;
    EXPECT_EQ(call(standin.ai(), "POST", QStringLiteral("/ai/scan"), body).status, 429);
}

// labValuesIn() is called directly, so no server fixture is needed. Of the four lines, the heading
// and the closing remark give no value. The FT4 line shows that leading spaces, a decimal point
// and a missing reference range are accepted.
TEST(DemoScan, LabLinesReadAsValues) {
    const boost::json::array labs =
        standin::labValuesIn(QStringLiteral("Profil tiroidian\nTSH 2,32 mUI/L (0,4 - 4)\n"
                                            "  FT4 1.13 ng/dL\nObservatii fara valori"));
    ASSERT_EQ(labs.size(), 2u);
    EXPECT_EQ(labs[1].at("marker").as_string(), "FT4");
    EXPECT_EQ(labs[1].at("unit").as_string(), "ng/dL");
}

} // namespace
