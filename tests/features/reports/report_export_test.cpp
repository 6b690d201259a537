// Report file names, the text and ZIP bytes, and the save dialog's answers.
#include "features/reports/report_exporter.h"
#include "features/reports/report_pdf_content.h"
#include "l10n/current_locale.h"
#include "shell/fake_file_prompt.h"
#include "support/scoped_time_zone.h"
#include "support/sync_wait.h"

#include <boost/json.hpp>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::FakeFilePrompt;
using zivazivu::testing::ScopedTimeZone;
using zivazivu::testing::syncWait;

namespace {

// Everything but the label is fixed, so the tests can spell out whole names and texts:
// 21:30:05.250 on 13 December 2026 gives "20261213_2130" in a file name. The content has line
// breaks, "ă" and a dash, so a wrong encoding or escape changes the bytes.
ReportRecord recordOf(QString label) {
    ReportRecord record;
    record.id = u"1797197400000"_s;
    record.generatedAt = QDateTime(QDate(2026, 12, 13), QTime(21, 30, 5, 250));
    record.periodLabel = std::move(label);
    record.includedLabels = {u"Simptome"_s, u"Medici"_s, u"Documente"_s};
    record.content = u"RAPORT ZIVAZIVU\nPerioadă: 30 zile\n- durere în gât — 8 ian. 2025\n"_s;
    return record;
}

// The locale is shared by the whole process, so it is set to Romanian before each test and again
// after it; a test that switches language cannot affect the next. The time zone is held for as
// long as the fixture lives.
class ReportExport : public ::testing::Test {
protected:
    ReportExport() { CurrentLocale::set(u"ro"_s, u"RO"_s); }
    ~ReportExport() override { CurrentLocale::set(u"ro"_s, u"RO"_s); }
    ScopedTimeZone zone{"Europe/Bucharest"};
};

// One case of the file name test. The name ends up in the test's own name, where GoogleTest takes
// only ASCII letters and digits and wants each one unique.
struct Name {
    const char* name;
    QString label;
    ReportFormat format;
    QString expected;
};

// Joins the fixture with the parameter interface, so each label is tried under the same locale and
// time zone.
class ReportFileNames : public ReportExport, public ::testing::WithParamInterface<Name> {};

TEST_P(ReportFileNames, NamesTheFile) {
    const Name& n = GetParam();
    EXPECT_EQ(ReportExporter::fileNameFor(recordOf(n.label), n.format), n.expected);
}

// Labels are put in lower case, Romanian letters lose their marks in both the comma and the
// cedilla form, and a run of other characters becomes one hyphen: "ȘĂÎȚ Ţâ ş" gives "sait-ta-s"
// and the four Chinese characters a single "-". A hyphen at the end stays, as in "personalizat-",
// and an empty label leaves two underscores together. The format decides the extension alone.
INSTANTIATE_TEST_SUITE_P(
    Labels, ReportFileNames,
    ::testing::Values(
        Name{"ThirtyDays", u"30 days"_s, ReportFormat::pdf,
             u"zivazivu_raport_30-days_20261213_2130.pdf"_s},
        Name{"FullHistory", u"Tot istoricul"_s, ReportFormat::archive,
             u"zivazivu_raport_tot-istoricul_20261213_2130.zip"_s},
        Name{"Today", u"Astăzi"_s, ReportFormat::text,
             u"zivazivu_raport_astazi_20261213_2130.txt"_s},
        Name{"UpperCaseRomanian", u"ȘĂÎȚ Ţâ ş"_s, ReportFormat::text,
             u"zivazivu_raport_sait-ta-s_20261213_2130.txt"_s},
        Name{"Chinese", u"全部历史"_s, ReportFormat::pdf, u"zivazivu_raport_-_20261213_2130.pdf"_s},
        Name{"Empty", QString(), ReportFormat::text, u"zivazivu_raport__20261213_2130.txt"_s},
        Name{"TrailingPunctuation", u"Personalizat!"_s, ReportFormat::text,
             u"zivazivu_raport_personalizat-_20261213_2130.txt"_s}),
    [](const ::testing::TestParamInfo<Name>& info) { return std::string(info.param.name); });

// Compares byte for byte, so a byte order mark or changed line ends would fail.
TEST_F(ReportExport, TextBytesAreTheStoredTextInUtf8) {
    const ReportRecord record = recordOf(u"30 zile"_s);
    EXPECT_EQ(syncWait(ReportExporter::buildBytes(record, ReportFormat::text)),
              record.content.toUtf8());
}

// What is read back of one archive member. The attributes have a meaning only together with the
// system that wrote them: for Unix their upper 16 bits are the file mode.
struct Entry {
    QString name;
    QByteArray bytes;
    zip_uint16_t method;
    zip_uint32_t attributes;
    zip_uint8_t system;
    time_t mtime;
};

// Reads the archive from memory. The 0 passed to zip_source_buffer_create leaves the buffer with
// the caller, so bytes has to outlive the archive, which is closed before the return. An archive
// that cannot be opened gives an empty list, and the caller's check of the size then fails.
std::vector<Entry> readZip(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    std::vector<Entry> entries;
    if (!archive)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        // The name belongs to the archive and is copied into a QString before zip_close. The two
        // zeros are placeholders that the next call fills with the attributes and the system.
        Entry entry{QString::fromUtf8(stat.name), {}, stat.comp_method, 0, 0, stat.mtime};
        zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &entry.system,
                                         &entry.attributes);
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        // stat.size is the uncompressed size, and zip_fread writes that many unpacked bytes
        // straight into the array, so it needs its full length first.
        entry.bytes.resize(qsizetype(stat.size));
        zip_fread(file, entry.bytes.data(), stat.size);
        zip_fclose(file);
        entries.push_back(std::move(entry));
    }
    zip_close(archive);
    return entries;
}

TEST_F(ReportExport, ArchiveHoldsTextPdfAndDescription) {
    const ReportRecord record = recordOf(u"30 zile"_s);
    // Not a real PDF: the archive has to store the bytes it is given, whatever they are.
    const QByteArray pdf("%PDF-1.4 made up");
    // Later than the record's own time, to keep the two apart: the member names carry 13 December,
    // when the report was generated, and their modification times 14 December, when it was
    // exported.
    const QDateTime exported(QDate(2026, 12, 14), QTime(8, 15, 0));
    const QByteArray zip = ReportExporter::buildArchive(record, pdf, exported);

    const std::vector<Entry> entries = readZip(zip);
    // Fatal, because the entries are read by index from here on. Their order is part of what is
    // checked: text, PDF, then JSON.
    ASSERT_EQ(entries.size(), 3u);
    const QString base = u"zivazivu_raport_30-zile_20261213_2130"_s;
    EXPECT_EQ(entries[0].name, base + u".txt"_s);
    EXPECT_EQ(entries[1].name, base + u".pdf"_s);
    EXPECT_EQ(entries[2].name, base + u".json"_s);
    EXPECT_EQ(entries[0].bytes, record.content.toUtf8());
    EXPECT_EQ(entries[1].bytes, pdf);
    for (const Entry& entry : entries) {
        EXPECT_EQ(entry.method, ZIP_CM_DEFLATE) << entry.name.toStdString();
        EXPECT_EQ(entry.system, ZIP_OPSYS_UNIX);
        // Octal for a regular file that its owner may write and everyone may read.
        EXPECT_EQ(entry.attributes >> 16, 0100644u);
        // ZIP's basic time fields count seconds in steps of two, so an export time with an odd
        // second could come back changed; 08:15:00 does not.
        EXPECT_EQ(entry.mtime, time_t(exported.toSecsSinceEpoch()));
    }

    const QByteArray json = entries[2].bytes;
    // Checked on the raw bytes, since parsing would hide the indentation. The time keeps its
    // milliseconds and has no zone offset.
    EXPECT_TRUE(json.startsWith("{\n  \"generated_at\": \"2026-12-13T21:30:05.250\",\n"))
        << json.toStdString();
    EXPECT_TRUE(json.contains("\"content\": \"RAPORT ZIVAZIVU\\nPerioadă: 30 zile"))
        << json.toStdString();
    const boost::json::object description = boost::json::parse(json.toStdString()).as_object();
    // Boost.JSON keeps an object's members in the order they were read, so this compares the order
    // of the keys as well as their names.
    std::vector<std::string> keys;
    for (const auto& member : description)
        keys.emplace_back(member.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"generated_at", "period", "included", "source",
                                              "content"}));
    EXPECT_EQ(description.at("source").as_string(), "Zivazivu");
    EXPECT_EQ(description.at("included").as_array().size(), 3u);
    EXPECT_EQ(description.at("included").as_array()[2].as_string(), "Documente");

    QTemporaryDir folder;
    const QString path = folder.filePath(base + u".zip"_s);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(zip);
    // Closing flushes the file, so the separate process below sees the whole archive.
    out.close();
    QProcess unzip;
    // A second reader beside libzip: "unzip -t" unpacks each member and checks its checksum. The
    // program has to be installed, as waitForFinished() also returns false when it could not
    // start.
    unzip.start(u"unzip"_s, {u"-t"_s, path});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
}

// The prompt is given no answer, which export_ reports as cancelled and not as an error. The
// request is still recorded, so the proposed name, pattern and title can be checked.
TEST_F(ReportExport, ACancelledDialogWritesNothing) {
    FakeFilePrompt prompt;
    const ReportExportResult result =
        syncWait(ReportExporter::export_(recordOf(u"30 zile"_s), ReportFormat::text));
    EXPECT_TRUE(result.saveResult.cancelled);
    EXPECT_FALSE(result.saveResult.path);
    ASSERT_EQ(prompt.requests.size(), 1);
    EXPECT_EQ(prompt.requests[0].patterns, QStringList{u"*.txt"_s});
    EXPECT_EQ(prompt.requests[0].title, u"Salvează raportul"_s);
    EXPECT_TRUE(prompt.requests[0].saveAs.toLocalFile().endsWith(
        u"/zivazivu_raport_30-zile_20261213_2130.txt"_s));
}

TEST_F(ReportExport, SavesWhereTheUserChoseAndFailsOnAnUnwritablePlace) {
    FakeFilePrompt prompt;
    const QString path = prompt.folder.filePath(u"raport.txt"_s);
    prompt.answer = {QUrl::fromLocalFile(path)};
    const ReportRecord record = recordOf(u"30 zile"_s);
    const ReportExportResult result = syncWait(ReportExporter::export_(record, ReportFormat::text));
    EXPECT_FALSE(result.saveResult.cancelled);
    // value_or turns a missing path into an empty string, so the check fails with a readable
    // difference instead of throwing.
    EXPECT_EQ(result.saveResult.path.value_or(QString()).toStdString(), path.toStdString());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), record.content.toUtf8());

    // Each refusal says why, so that the user knows where to save instead.
    const QString missing = prompt.folder.filePath(u"no/such/folder"_s);
    prompt.answer = {QUrl::fromLocalFile(missing + u"/r.txt"_s)};
    try {
        // syncWait passes on the exception of the awaited export, so the next line is reached only
        // if the export went through. An exception of another type would leave the test and fail
        // it too.
        syncWait(ReportExporter::export_(record, ReportFormat::text));
        ADD_FAILURE() << "a missing folder was written to";
    } catch (const FileNotWritten& refused) {
        EXPECT_EQ(refused.message(), u"Folderul "_s + missing + u" nu există. Alege alt folder."_s);
    }
    const QString taken = prompt.folder.filePath(u"taken"_s);
    // A folder of the file's own name cannot be opened for writing whatever the user's rights are,
    // whereas a read-only folder would not stop an administrator.
    ASSERT_TRUE(QDir().mkpath(taken + u"/r.txt"_s)) << "a folder where the file should go";
    prompt.answer = {QUrl::fromLocalFile(taken + u"/r.txt"_s)};
    try {
        syncWait(ReportExporter::export_(record, ReportFormat::text));
        ADD_FAILURE() << "a folder was overwritten";
    } catch (const FileNotWritten& refused) {
        EXPECT_EQ(
            refused.message(),
            u"Fișierul "_s + taken +
                u"/r.txt nu a putut fi scris. Verifică spațiul liber sau alege alt folder."_s);
    }
}

// One case of the medications' line; n serves for both the taken and the ended.
struct Count {
    const char* language;
    qint64 n;
    QString expected;
};

// The measurements', conversations' and family conditions' lines are each
// one counted message of the language, Romanian's "de" and the Slavic
// genitives among them.
TEST_F(ReportExport, TheCountedLinesTakeTheLanguagesForms) {
    // A section with a key and n default items, since the line depends here on the key and the
    // count alone.
    const auto section = [](const char16_t* key, int n) {
        ReportSection counted;
        counted.key = QString::fromUtf16(key);
        counted.items.resize(std::size_t(n));
        return counted;
    };
    // The numbers pick different plural forms: Romanian puts "de" after 20 but not after 2, and
    // Polish has "rozmów" for 5 but "rozmowy" for 22, which ends in 2 and is not 12.
    const struct {
        const char* language;
        const char16_t* key;
        int n;
        const char16_t* expected;
    } cases[] = {
        {"ro", u"parametri", 1, u"1 măsurătoare"},
        {"ro", u"parametri", 20, u"20 de măsurători"},
        {"ro", u"antecedente", 2, u"2 boli în familie"},
        {"en", u"antecedente", 1, u"1 condition in the family"},
        {"ru", u"conversatii", 5, u"5 бесед"},
        {"pl", u"conversatii", 5, u"5 rozmów"},
        {"pl", u"conversatii", 22, u"22 rozmowy"},
    };
    for (const auto& c : cases) {
        // Names the number too, because a language comes up more than once.
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.n));
        CurrentLocale::set(QString::fromLatin1(c.language), {});
        EXPECT_EQ(ReportPdf::summaryLine(section(c.key, c.n)), QString::fromUtf16(c.expected));
    }
}

// The title's accent word stands where the language writes it, the word
// spaces between the pieces kept only where the language has them.
TEST_F(ReportExport, TheTitlePutsItsAccentWordWhereTheLanguageWritesIt) {
    const struct {
        const char* language;
        const char16_t* expected; // the accent word in brackets
    } cases[] = {
        {"ro", u"Raport [medical]"},    {"en", u"[Medical] report"},
        {"ru", u"[Медицинский] отчёт"}, {"de", u"[Medizinischer] Bericht"},
        {"ar", u"تقرير [طبي]"},         {"ja", u"[医療]レポート"},
        {"zh", u"[医疗]报告"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        CurrentLocale::set(QString::fromLatin1(c.language), {});
        QString shown;
        // Puts the pieces back together with the accent in brackets: Romanian gives "Raport" and
        // then " [medical]" with its space, Japanese "[医療]" and "レポート" with none. A space before
        // the first piece would show and fail the comparison.
        for (const ReportTitle::Piece& piece : ReportTitle::current().pieces)
            shown += (piece.spaceBefore ? u" "_s : QString()) +
                     (piece.accent ? u"["_s + piece.text + u"]"_s : piece.text);
        EXPECT_EQ(shown, QString::fromUtf16(c.expected));
    }
}

// The period follows the summary's separator as the language writes it.
TEST_F(ReportExport, TheHeroLineKeepsThePeriodAsWritten) {
    CurrentLocale::set(u"de"_s, {});
    // The label is already German and has to appear unchanged at the end of the line, capitals
    // included.
    const ReportPdfContent content = ReportPdf::contentOf(recordOf(u"Gesamter Verlauf"_s));
    EXPECT_TRUE(content.heroLine.endsWith(u" · Gesamter Verlauf"_s))
        << content.heroLine.toStdString();
    // The title's pieces have to stand in the collected text as one phrase, with the space between
    // them.
    EXPECT_TRUE(content.allText().contains(u"Medizinischer Bericht"_s));
}

// The block labels take the capitals of their language.
TEST_F(ReportExport, TheBlockLabelsTakeTheirLanguagesCapitals) {
    // Greek drops its accents in capitals, so "Αναλυτικά" has to become "ΑΝΑΛΥΤΙΚΑ"; a
    // letter-by-letter conversion would leave "Ά" at the end.
    const struct {
        const char* language;
        const char16_t* inShort;
        const char16_t* inDetail;
    } cases[] = {
        {"el", u"ΜΕ ΛΙΓΑ ΛΟΓΙΑ", u"ΑΝΑΛΥΤΙΚΑ"},
        {"de", u"KURZ GESAGT", u"IM DETAIL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        CurrentLocale::set(QString::fromLatin1(c.language), {});
        const ReportPdfContent content = ReportPdf::contentOf(recordOf(u"30 Tage"_s));
        EXPECT_EQ(content.inShort, QString::fromUtf16(c.inShort));
        EXPECT_EQ(content.inDetail, QString::fromUtf16(c.inDetail));
    }
}

// The medications' line counts the taken and the ended each in its own form.
TEST_F(ReportExport, TheMedicationsLineCountsTheTakenAndTheEndedInTheirLanguage) {
    // The first items are the taken ones and the rest the ended: section(2, 2) holds four, of
    // which the first two are active.
    const auto section = [](int active, int ended) {
        ReportSection medications;
        medications.key = u"medicamente"_s;
        for (int i = 0; i < active + ended; ++i) {
            ReportItem item;
            item.active = i < active;
            medications.items.push_back(item);
        }
        return medications;
    };
    // Both counts are the same in a case, so each half of the line has to find its own form: for
    // 20 in Romanian, "de" stands in both.
    const Count cases[] = {{"ro", 1, u"1 activ · 1 încheiat"_s},
                           {"ro", 2, u"2 active · 2 încheiate"_s},
                           {"ro", 20, u"20 de active · 20 de încheiate"_s},
                           {"en", 1, u"1 active · 1 ended"_s},
                           {"ru", 2, u"2 активных · 2 завершённых"_s}};
    for (const Count& c : cases) {
        SCOPED_TRACE(c.language);
        CurrentLocale::set(QString::fromLatin1(c.language), {});
        EXPECT_EQ(ReportPdf::summaryLine(section(int(c.n), int(c.n))), c.expected);
    }
}

} // namespace
