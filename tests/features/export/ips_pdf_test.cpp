// The IPS PDF read back with poppler's tools.
#include "features/export/ips_pdf.h"

#include "features/export/ips_test_data.h"
#include "l10n/current_locale.h"
#include "models/read_failure.h"
#include "support/sync_wait.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ipsFixture;
using zivazivu::testing::jsonObject;
using zivazivu::testing::syncWait;

namespace {

// Writes a PDF to a temporary folder and reads it back through pdfinfo, pdftotext and pdffonts,
// which have to be on the PATH. The tests look for English words, so the fixture also switches the
// language.
class IpsPdf : public ::testing::Test {
protected:
    IpsPdf() { CurrentLocale::set(QLocale(u"en"_s)); }
    // The locale is set for the whole process and outlives the test, so it is put back to Romanian
    // for the tests that run after.
    ~IpsPdf() override { CurrentLocale::set(u"ro"_s, u"RO"_s); }

    // The output of a poppler tool run on the PDF.
    QString run(const QString& tool, const QByteArray& pdf, QStringList arguments = {}) {
        // Calls within one test share this name; opening with WriteOnly truncates, so a later PDF
        // replaces the earlier one.
        const QString path = folder.filePath(u"ips.pdf"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        // Closed before the tool starts, so that the buffered bytes are on disk when the other
        // process reads them.
        file.close();
        QProcess process;
        arguments << path;
        // Without an output name pdftotext would write a text file beside the PDF and print
        // nothing. The dash has to follow the path.
        if (tool == u"pdftotext")
            arguments << u"-"_s; // to standard output
        process.start(tool, arguments);
        // Waits up to 30 seconds; a tool that is not installed fails here too. EXPECT is used
        // because gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir folder;
    // A fixed time, so that the "Generated" line can be matched word for word.
    const QDateTime printed{QDate(2026, 12, 15), QTime(9, 30)};
};

// A problem list of n conditions, referenced by "urn:uuid:" addresses.
boost::json::object problems(int n) {
    // The two strings grow together: c-1 to c-n are listed in the section and follow as Conditions
    // with the same addresses.
    std::string entries;
    std::string references;
    for (int i = 1; i <= n; ++i) {
        const std::string id = std::to_string(i);
        // The comma comes first because a Condition follows the Composition's entry; in the
        // reference list the first item goes without one.
        entries += R"(,{"fullUrl":"urn:uuid:c-)" + id +
                   R"(","resource":{"resourceType":"Condition","id":"c-)" + id +
                   R"(","code":{"text":"Condition number )" + id +
                   R"("},"clinicalStatus":{"coding":[{"code":"active"}]}}})";
        references += std::string(i > 1 ? "," : "") + R"({"reference":"urn:uuid:c-)" + id + "\"}";
    }
    return jsonObject(R"({"resourceType":"Bundle","entry":[{"resource":{"resourceType":)"
                      R"("Composition","section":[{"title":"Problem List","entry":[)" +
                      references + "]}]}}" + entries +
                      R"(,{"resource":{"resourceType":"Patient","name":[{"given":["Ana"],)"
                      R"("family":"Popescu"}],"birthDate":"1988-03-21"}}]})");
}

// Drawn on a worker, as the export screen draws it.
TEST_F(IpsPdf, ALongSectionFlowsOverPagesEachFootedWithItsNumberAndTheCount) {
    const QByteArray pdf = syncWait(renderIpsPdf(problems(90), printed));
    const QString info = run(u"pdfinfo"_s, pdf);
    // The word boundary keeps 30 or more pages from matching. Fatal, because the pages are indexed
    // below.
    ASSERT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+3\\b"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(u"Patient summary (IPS)"_s)) << info.toStdString();
    // pdftotext ends a page with a form feed, so the split gives three pages and an empty rest.
    // With -layout the cells of a row stay on one line, which the header pattern below relies on.
    const QStringList pages = run(u"pdftotext"_s, pdf, {u"-layout"_s}).split(u'\f');
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const QString& page = pages.at(n - 1);
        EXPECT_TRUE(page.contains(
            u"Zivazivu · International Patient Summary (IPS) · page %1 of 3"_s.arg(n)))
            << page.toStdString();
        // The header opens every page the table continues on.
        EXPECT_TRUE(page.contains(QRegularExpression(u"Name\\s+Code\\s+Date\\s+Status"_s)));
    }
    EXPECT_TRUE(pages[0].contains(u"Patient summary"_s));
    EXPECT_TRUE(pages[0].contains(u"Ana Popescu, born 1988-03-21"_s));
    EXPECT_TRUE(
        pages[0].contains(u"Generated December 15, 2026 at 09:30 from the Zivazivu record."_s));
    // The section's title was given as "Problem List"; the page sets it in capitals.
    EXPECT_TRUE(pages[0].contains(u"PROBLEM LIST"_s));
    // The last of the 90 conditions is on the last page, so the table was not cut off.
    EXPECT_TRUE(pages[2].contains(u"Condition number 90"_s));
}

TEST_F(IpsPdf, ThePublishedExampleShowsItsTablesWithInterEmbedded) {
    const QByteArray pdf = buildIpsPdf(ipsFixture("Bundle-IPS-examples-Bundle-01.json"), printed);
    const QString text = run(u"pdftotext"_s, pdf, {u"-layout"_s});
    EXPECT_TRUE(text.contains(u"ALLERGIES AND INTOLERANCES"_s));
    EXPECT_TRUE(text.contains(u"PLAN OF CARE"_s));
    EXPECT_TRUE(text.contains(u"No information"_s));
    EXPECT_TRUE(text.contains(u"page 1 of 1"_s));
    const QString fonts = run(u"pdffonts"_s, pdf);
    EXPECT_TRUE(fonts.contains(u"Inter"_s)) << fonts.toStdString();
    // The pattern reads pdffonts' columns emb, sub and uni and the object number after them: a
    // "no" followed by two more yes or no values and a digit is a font that is not embedded.
    EXPECT_FALSE(fonts.contains(QRegularExpression(u"\\bno\\s+(yes|no)\\s+(yes|no)\\s+\\d"_s)))
        << "a face is not embedded:\n"
        << fonts.toStdString();
}

// The section's entry is a string where a list of references belongs.
TEST_F(IpsPdf, AWronglyTypedBundleFailsAndAnUnreadableFontToo) {
    EXPECT_THROW(buildIpsPdf(jsonObject(R"({"entry":[{"resource":{"resourceType":"Composition",
        "section":[{"entry":"Condition/1"}]}}]})"),
                             printed),
                 TypeFailure);
    // A font source that returns no bytes stops the drawing instead of falling back to another
    // face.
    EXPECT_THROW(buildIpsPdf(problems(1), printed, [](const QString&) { return QByteArray(); }),
                 std::runtime_error);
    // The same bundle through the worker: the exception has to reach the caller that waits, with
    // its type kept.
    EXPECT_THROW(syncWait(renderIpsPdf(jsonObject(R"({"entry":[{"resource":{
        "resourceType":"Composition","section":[{"entry":"Condition/1"}]}}]})"),
                                       printed)),
                 TypeFailure);
}

TEST_F(IpsPdf, FontsComeFromTheGivenSource) {
    // Records the paths in the order they are asked for. The comparison below also fails on a font
    // asked for twice or on a fourth one.
    QStringList asked;
    const QByteArray pdf = buildIpsPdf(problems(1), printed, [&asked](const QString& path) {
        asked.append(path);
        return bundledFont(path);
    });
    EXPECT_EQ(asked, QStringList({u"assets/fonts/Inter-Regular.ttf"_s,
                                  u"assets/fonts/Inter-SemiBold.ttf"_s,
                                  u"assets/fonts/Inter-Bold.ttf"_s}));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
}

} // namespace
