// The documents library's vocabulary: kinds read from types and titles, the
// body region of a document, the period filter, file sizes, scan names,
// suggested titles and upload names, and where a page image goes.
#include "features/documents/doc_format.h"
#include "features/documents/doc_kinds.h"
#include "features/documents/doc_period.h"
#include "features/documents/pdf_from_images.h"
#include "l10n/current_locale.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// The fields are read in the zone in force at the call, so a test that pins a zone must do so
// first. Noon as the default keeps dates clear of midnight.
QDateTime at(int y, int m, int d, int h = 12, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

// Only the title and the summary are set, so a region found for this entry can come from nowhere
// else.
MedicalDocumentEntry titled(const QString& title, std::optional<QString> summary = {}) {
    MedicalDocumentEntry entry;
    entry.title = title;
    entry.summary = std::move(summary);
    return entry;
}

TEST(DocKinds, ADocumentTypeReadsAsTheFirstRuleThatMatches) {
    // Case and outer spaces don't count, as "Lab_Report " shows, and Romanian letters match with
    // or without their marks. The singular "investigație" is imaging while the plural
    // "investigații" falls to other, so loosening that rule to a shared stem would change a
    // result.
    const struct {
        std::optional<QString> type;
        DocKind kind;
    } cases[] = {
        {std::nullopt, DocKind::other},
        {u""_s, DocKind::other},
        {u"   "_s, DocKind::other},
        {u"Lab_Report "_s, DocKind::lab},
        {u"lab_result"_s, DocKind::lab},
        {u"analize"_s, DocKind::lab},
        {u"analysis"_s, DocKind::lab},
        {u"prescription"_s, DocKind::prescription},
        {u"rețetă"_s, DocKind::prescription},
        {u"reteta"_s, DocKind::prescription},
        {u"discharge"_s, DocKind::letter},
        {u"discharge_note"_s, DocKind::letter},
        {u"Scrisoare medicală"_s, DocKind::letter},
        {u"referral"_s, DocKind::letter},
        {u"cover letter"_s, DocKind::letter},
        {u"scan"_s, DocKind::imaging},
        {u"imaging"_s, DocKind::imaging},
        {u"radiografie"_s, DocKind::imaging},
        {u"ecografie"_s, DocKind::imaging},
        {u"RMN genunchi"_s, DocKind::imaging},
        {u"investigație"_s, DocKind::imaging},
        {u"investigații"_s, DocKind::other},
        {u"report"_s, DocKind::other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(docKindOf(c.type), c.kind) << c.type.value_or(u"(none)"_s).toStdString();
}

TEST(DocKinds, EachKindIsSavedWithAWireTypeThatReadsBackAsItself) {
    const struct {
        DocKind kind;
        const char* wire;
    } cases[] = {{DocKind::lab, "lab_report"},
                 {DocKind::prescription, "prescription"},
                 {DocKind::letter, "discharge_note"},
                 {DocKind::imaging, "imaging"},
                 {DocKind::other, "other"}};
    // Several incoming types share a kind, but each kind is written in one form: a "referral"
    // reads as letter and would be saved as "discharge_note". If docKindOf() stopped knowing one
    // of these words, a saved document would come back as another kind.
    for (const auto& c : cases) {
        EXPECT_EQ(docKindWire(c.kind), QString::fromLatin1(c.wire));
        EXPECT_EQ(docKindOf(docKindWire(c.kind)), c.kind) << c.wire;
    }
}

TEST(DocKinds, ASuggestedTitleGuessesItsKindByPlainSubstrings) {
    // Order matters where a title fits two kinds: "Analize și RMN" names both a lab test and a
    // scan, and lab wins. "CT cerebral" is imaging, but the "ct" that ends "Control ct" is not
    // enough.
    const struct {
        const char* title;
        DocKind kind;
    } cases[] = {
        {"Buletin analize 2024", DocKind::lab},
        {"Analize și RMN", DocKind::lab},
        {"Synevo septembrie", DocKind::lab},
        {"Rețetă compensată", DocKind::prescription},
        {"reteta", DocKind::prescription},
        {"Prescription", DocKind::prescription},
        {"Bilet de externare", DocKind::letter},
        {"CT cerebral", DocKind::imaging},
        {"Ecografie abdominală", DocKind::imaging},
        {"Mamografie", DocKind::imaging},
        {"Control ct", DocKind::other},
        {"control", DocKind::other},
        {"", DocKind::other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(guessKind(QString::fromUtf8(c.title)), c.kind) << c.title;
}

TEST(DocKinds, TheRegionIsTheEarliestStemAfterANonLetter) {
    // In "genunchi drept, apoi control cardio" the knee comes first, so the region is legs and not
    // chest. "Electrocardiograma" holds "cardio" only after a letter, so it gives nothing.
    // "Consult" says nothing by itself and the summary supplies the chest. "Coloană" starts with
    // the same letters as "col" yet must read as back.
    const struct {
        MedicalDocumentEntry document;
        std::optional<BodyRegion> region;
    } cases[] = {
        {titled(u"Ecografie abdominală"_s), BodyRegion::abdomen},
        {titled(u"genunchi drept, apoi control cardio"_s), BodyRegion::legs},
        {titled(u"Electrocardiograma de efort"_s), std::nullopt},
        {titled(u"Consult"_s, u"Inima în limite normale"_s), BodyRegion::chest},
        {titled(u"Papanicolau"_s), BodyRegion::pelvis},
        {titled(u"Control col uterin"_s), BodyRegion::pelvis},
        {titled(u"Analize generale"_s), std::nullopt},
        {titled(u"RMN coloană lombară"_s), BodyRegion::back},
        {titled(u"Tiroidă: ecografie"_s), BodyRegion::neck},
        {titled(u"Dermatologie – alunițe"_s), BodyRegion::skin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(documentRegion(c.document), c.region) << c.document.title.toStdString();
}

TEST(DocPeriods, AMonthPeriodStartsOnTheSameDayBackWithTheCalendarsRollOver) {
    // Declared before any date is built, so the cases and the period's own start are worked out in
    // one zone whatever the machine uses.
    const ScopedTimeZone zone("Europe/Bucharest");
    const DocPeriod month = DocPeriod::lastMonths(1);
    // One month before 31 March 2025 is 31 February, which has 28 days that year, so it runs over
    // by three to 3 March. In 2024 February has 29 days and the start is 2 March.
    // QDate::addMonths() would stop at the end of February instead and fail both cases.
    const struct {
        QDateTime now;
        QDate firstInside;
    } cases[] = {
        {at(2025, 3, 31), QDate(2025, 3, 3)},
        {at(2024, 3, 31), QDate(2024, 3, 2)},
        {at(2025, 1, 15), QDate(2024, 12, 15)},
    };
    // The start is inclusive and falls at midnight: 00:00 on the first day is inside, and 23:59
    // the day before is outside.
    for (const auto& c : cases) {
        EXPECT_TRUE(month.contains(QDateTime(c.firstInside, QTime(0, 0)), c.now))
            << c.now.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(month.contains(QDateTime(c.firstInside.addDays(-1), QTime(23, 59)), c.now))
            << c.now.toString(Qt::ISODate).toStdString();
    }
    EXPECT_TRUE(month.contains(at(2026, 1, 1), at(2025, 3, 31))) << "the future is inside";
    EXPECT_TRUE(DocPeriod::ofYear(2000).contains(at(2000, 1, 1, 0, 0), at(2025, 3, 31)));
    EXPECT_FALSE(DocPeriod::ofYear(2001).contains(at(2000, 12, 31), at(2025, 3, 31)));
}

TEST(DocPeriods, OptionsAreTheMonthsThenEachYearNewestFirst) {
    // The three month periods are offered even when there are no documents.
    EXPECT_EQ(DocPeriod::optionsFor({}),
              (std::vector{DocPeriod::lastMonths(1), DocPeriod::lastMonths(3),
                           DocPeriod::lastMonths(12)}));
    // The two dates in 2023 give one option, and the years come out newest first although the
    // input is not sorted.
    EXPECT_EQ(
        DocPeriod::optionsFor({at(2023, 5, 1), at(2025, 2, 2), at(2023, 9, 9)}),
        (std::vector{DocPeriod::lastMonths(1), DocPeriod::lastMonths(3), DocPeriod::lastMonths(12),
                     DocPeriod::ofYear(2025), DocPeriod::ofYear(2023)}));
    EXPECT_EQ(DocPeriod::lastMonths(3), DocPeriod::lastMonths(3));
    // The same number in a month period and in a year must not compare equal, so equality has to
    // look at the sort of period as well.
    EXPECT_NE(DocPeriod::lastMonths(3), DocPeriod::ofYear(3));
    EXPECT_EQ(DocPeriod::ofYear(2024).label(), u"2024"_s);
    // A key is how a chosen period travels as text, so each option must survive the trip through
    // key() and fromKey(). Text that is no key gives nullopt and not some default period.
    for (const DocPeriod& period : DocPeriod::optionsFor({at(2024, 1, 1)}))
        EXPECT_EQ(DocPeriod::fromKey(period.key()), period);
    EXPECT_EQ(DocPeriod::fromKey(u"x"_s), std::nullopt);
}

TEST(DocFormat, AFileSizeReadsInBytesKilobytesOrMegabytesWithADecimalComma) {
    // Unknown, zero and negative sizes give an empty text. The unit is chosen before rounding:
    // 1048575 is one byte short of a megabyte, so it stays in kilobytes and rounds up to "1024
    // KB". 1536 / 1024 is 1.5 and reads as 2 KB. Megabytes carry one decimal below ten, as in
    // 1572864 / 1048576 = 1.5, and none from 10 MB on.
    const struct {
        std::optional<qint64> bytes;
        const char* text;
    } cases[] = {
        {std::nullopt, ""},
        {0, ""},
        {-5, ""},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "2 KB"},
        {1048575, "1024 KB"},
        {1048576, "1,0 MB"},
        {1572864, "1,5 MB"},
        {10485760, "10 MB"},
        {12582912, "12 MB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFileSize(c.bytes), QString::fromLatin1(c.text)) << c.bytes.value_or(-1);
    // The locale is shared by the whole process, so it is set back to Romanian below; otherwise
    // later tests would read a point where they expect a comma.
    CurrentLocale::set(QStringLiteral("en"), QString());
    EXPECT_EQ(formatFileSize(1572864), QStringLiteral("1.5 MB"));
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
}

TEST(DocFormat, AScanIsNamedByItsLocalTimeWithPaddedFields) {
    const ScopedTimeZone zone("Europe/Bucharest");
    EXPECT_EQ(scanPdfFilename(at(2025, 3, 5, 9, 7)), u"scanare-20250305-0907.pdf"_s);
    EXPECT_EQ(scanPdfFilename(at(2026, 1, 1, 0, 5)), u"scanare-20260101-0005.pdf"_s);
    // Month, day, hour and minute are padded to two digits but the year is not, so year 999 gives
    // the seven digits 9991231.
    EXPECT_EQ(scanPdfFilename(at(999, 12, 31, 23, 59)), u"scanare-9991231-2359.pdf"_s);
    // Bucharest is three hours ahead of UTC in July, so 21:30 on the 1st is 00:30 on the 2nd, and
    // both date and time in the name change.
    EXPECT_EQ(scanPdfFilename(QDateTime(QDate(2025, 7, 1), QTime(21, 30), Qt::UTC)),
              u"scanare-20250702-0030.pdf"_s)
        << "the local fields name it";
}

TEST(DocFormat, APickedNameSuggestsATitleWithoutItsExtension) {
    // Only the last dot starts an extension, so "arhiva.tar.gz" keeps ".tar", and "poza." stays
    // whole because nothing follows its dot. The space after "scrisoare.pdf " keeps the ending
    // from being taken as an extension, and is itself trimmed. Runs of underscores and hyphens
    // become one space, with none left at the ends.
    const struct {
        const char* name;
        const char* title;
    } cases[] = {
        {"Buletin_analize-2024.pdf", "Buletin analize 2024"},
        {"control.final", "control"},
        {"scrisoare.pdf ", "scrisoare.pdf"},
        {"__rețetă--mai__.docx", "rețetă mai"},
        {"poza.", "poza."},
        {"arhiva.tar.gz", "arhiva.tar"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suggestedTitle(QString::fromUtf8(c.name)), QString::fromUtf8(c.title)) << c.name;
}

TEST(DocFormat, APickedNameIsSentAsOnePlainFileName) {
    // Slashes, backslashes, quotes and line breaks each become one underscore, so "\r\n" leaves
    // two. Dots and the colon stay. A name that is blank or just ".." is replaced by "document".
    const struct {
        QString name;
        const char* sent;
    } cases[] = {
        {u"analize.pdf"_s, "analize.pdf"},
        {u"../../etc/passwd"_s, ".._.._etc_passwd"},
        {u"C:\\acte\\rețetă.pdf"_s, "C:_acte_rețetă.pdf"},
        {u"a\"b\".pdf"_s, "a_b_.pdf"},
        {u"linie\r\nnouă.jpg"_s, "linie__nouă.jpg"},
        {u"  "_s, "document"},
        {u".."_s, "document"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeUploadName(c.name), QString::fromUtf8(c.sent)) << c.name.toStdString();
}

TEST(PdfPages, AnImageFillsTheContentAreaOneWayAndIsCentredTheOther) {
    // With 18 added on both sides the area comes to 595.28 by 841.89, the size of an A4 page in
    // points.
    const QRectF area = scanPageArea();
    EXPECT_NEAR(area.width(), 559.28, 0.01);
    EXPECT_NEAR(area.height(), 805.89, 0.01);
    EXPECT_DOUBLE_EQ(area.left(), 18);
    EXPECT_DOUBLE_EQ(area.top(), 18);

    // Filling the width would make this image about 1119 high, more than the 805.89 there is, so
    // the height sets the scale. The width becomes about 402.9 and the rest is split between left
    // and right.
    const QRectF tall = fitInside(QSizeF(1000, 2000), area);
    EXPECT_NEAR(tall.height(), area.height(), 1e-6);
    EXPECT_NEAR(tall.width(), area.height() / 2, 1e-6);
    EXPECT_NEAR(tall.center().x(), area.center().x(), 1e-6);
    EXPECT_NEAR(tall.top(), 18, 1e-6);

    // Here the width sets the scale: 559.28 / 3000 turns a height of 1000 into about 186.4, and
    // the spare room goes above and below.
    const QRectF wide = fitInside(QSizeF(3000, 1000), area);
    EXPECT_NEAR(wide.width(), area.width(), 1e-6);
    EXPECT_NEAR(wide.height(), area.width() / 3, 1e-6);
    EXPECT_NEAR(wide.center().y(), area.center().y(), 1e-6);
    EXPECT_NEAR(wide.left(), 18, 1e-6);
}

} // namespace
